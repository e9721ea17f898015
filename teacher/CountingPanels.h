#pragma once
// The fixed panels of the coded data dialog: the count of pictures with its range (codes "45"
// and "46") and the place-value analysis of a number (code "47"). The count's check is a plain
// function; the analysis takes the code's own check.
#include <string>

#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/Lists.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "teacher/InputDataCodes.h"
#include "teacher/PanelDialog.h"

namespace ard::teacher {

// The typed count within the range of list entry `rangeIndex` (5, 10, 15, 20), held at `mostCount`
// where that is set; writes ProblemOption (the count) and ProblemMax (the range).
bool CheckCountData(const std::string& count, int rangeIndex, int mostCount, ProblemRecord& r, std::string& message);

class CountingPanel : public DialogPanel {
 public:
  CountingPanel(ui::Form& dialog, InputDataLayout layout);

  ui::PictureBox picForm;
  ui::Label lblNameCount;
  ui::TextBox txtValueCount;
  ui::Label lblNamePV;
  ui::ComboBox cmbPhamVi;
  ui::Label lblMessageCount;

  void Load() override;
  bool Check(ProblemRecord& record, std::string& message) override;
  void ShowRefusal(const std::string& message) override;

 private:
  InputDataLayout layout_;
};

class AnalysisPanel : public DialogPanel {
 public:
  AnalysisPanel(ui::Form& dialog, InputDataLayout layout);

  ui::PictureBox picPhantichCT;
  ui::Label Label3;
  ui::TextBox txtSoPtCt;
  ui::ControlArray<ui::OptionButton> optKieuPhantich;
  ui::Label lblLoiPtCt;

  void Load() override;
  bool Check(ProblemRecord& record, std::string& message) override;
  void ShowRefusal(const std::string& message) override;

  // 1 by places, 2 by classes, 3 by both.
  int AnalysisKind() const { return analysisKind_; }

 private:
  InputDataLayout layout_;
  int analysisKind_ = 3;
};

}  // namespace ard::teacher
