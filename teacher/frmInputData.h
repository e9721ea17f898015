#pragma once
// The coded data dialog: the teacher types the numbers (and operator signs) of the next problem
// of a screen that names a code in InputDataCode. Most codes get rows of a caption and a box,
// built at load from the code table (teacher/InputDataCodes.h); the counting codes "45" and "46"
// and the place-value analysis "47" have panels of their own.
#include <string>
#include <string_view>

#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/Lists.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "teacher/DialogFrame.h"
#include "teacher/InputDataCodes.h"

namespace ard::teacher {

class frmInputData : public DialogFrame {
 public:
  static constexpr std::string_view kWindowName = "frmInputData";
  frmInputData();

  ui::ControlArray<ui::TextBox> txtValue{this, "txtValue"};
  ui::ControlArray<ui::Label> lblName{this, "lblName"};
  ui::Label lblChuy{this, "lblChuy"};
  ui::Label lblMessage{this, "lblMessage"};

  ui::PictureBox picForm{this, "picForm"};
  ui::Label lblNameCount{&picForm, "lblNameCount"};
  ui::TextBox txtValueCount{&picForm, "txtValueCount"};
  ui::Label lblNamePV{&picForm, "lblNamePV"};
  ui::ComboBox cmbPhamVi{&picForm, "cmbPhamVi"};
  ui::Label lblMessageCount{&picForm, "lblMessageCount"};

  ui::PictureBox picPhantichCT{this, "picPhantichCT"};
  ui::Label Label3{&picPhantichCT, "Label3"};
  ui::TextBox txtSoPtCt{&picPhantichCT, "txtSoPtCt"};
  ui::ControlArray<ui::OptionButton> optKieuPhantich{&picPhantichCT, "optKieuPhantich"};
  ui::Label lblLoiPtCt{&picPhantichCT, "lblLoiPtCt"};

  // The rows shown (0 for the counting and analysis panels) and the analysis kind (1 to 3).
  int RowCount() const { return rows_; }
  int AnalysisKind() const { return analysisKind_; }

 protected:
  void LoadPanel() override;
  int LeftOffset() const override { return layout_.leftOffset; }
  bool CheckPanel(ProblemRecord& record, std::string& message) override;
  void ShowRefusal(const std::string& message) override;

 private:
  void LoadRows();
  bool CheckCount(ProblemRecord& record, std::string& message);

  InputDataLayout layout_;
  int rows_ = 0;
  int analysisKind_ = 3;
};

}  // namespace ard::teacher
