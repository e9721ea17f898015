#pragma once
// The number-notation panels of the points dialog: the start, length, step and blanks of a
// counting sequence, the number of a Roman-numeral exercise, and the two ends of a comparison
// chain with its range and representation. Their checks are in teacher/SequenceChecks.h.
#include <string>

#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/Lists.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "teacher/PanelDialog.h"

namespace ard::teacher {

class SequencePanel : public BoxPanel {
 public:
  explicit SequencePanel(ui::Form& dialog);

  ui::ControlArray<ui::Label> lblCaption;
  ui::ComboBox CboArr, cboBuocNhay, CboSoVTthieu;
  ui::TextBox TxtNoMin;
  ui::Label LblLoiDienSo;

  void Load() override;
  bool Check(ProblemRecord& record, std::string& message) override;
  void ShowRefusal(const std::string& message) override;
};

class RomanPanel : public BoxPanel {
 public:
  explicit RomanPanel(ui::Form& dialog);

  ui::Frame Frmchon;
  ui::ControlArray<ui::OptionButton> Option1;
  ui::Label lblSo;
  ui::TextBox TxtSo;
  ui::Label LblTb;

  void Load() override;
  bool Check(ProblemRecord& record, std::string& message) override;
  void ShowRefusal(const std::string& message) override;
};

class ChainPanel : public BoxPanel {
 public:
  explicit ChainPanel(ui::Form& dialog);

  ui::ControlArray<ui::Label> lblCaption;
  ui::ControlArray<ui::TextBox> txtPutNumCorr;
  ui::ComboBox cboPviPutNumcorr;
  ui::Frame fraDangPT;
  ui::ControlArray<ui::OptionButton> OptDangPT;
  ui::Frame fraKieuBieuDien;
  ui::ControlArray<ui::OptionButton> OptKieuBieuDien;
  ui::Label lblErrPutNumCorr;

  void Load() override;
  bool Check(ProblemRecord& record, std::string& message) override;
  void ShowRefusal(const std::string& message) override;
};

}  // namespace ard::teacher
