#pragma once
// The number-puzzle panel of the multi-panel data dialog (mode 8): five columns of two numbers
// and their result, drawn for an operation, range and carrying or typed. Its arithmetic and its
// check are plain functions (teacher/NumberTriples.h).
#include <string>

#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/Lists.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "teacher/PanelDialog.h"

namespace ard::teacher {

class TriplesPanel : public DialogPanel {
 public:
  explicit TriplesPanel(ui::Form& dialog);

  ui::PictureBox Picarr3chieu;
  ui::Label lblopt;
  ui::ComboBox Cboopt;
  ui::Label lblPv;
  ui::ComboBox CmbPv;
  ui::Frame fraKieuSinh;
  ui::ControlArray<ui::OptionButton> OptChon;
  ui::ControlArray<ui::OptionButton> OptChon2;
  ui::PictureBox Pichoa;
  ui::ControlArray<ui::Label> lblchuhoa;
  ui::ControlArray<ui::TextBox> Txtsohoa;
  ui::CommandButton Command5;
  ui::CommandButton Command4;
  ui::Label lblErrpic3Chieu;

  void Load() override;
  bool Check(ProblemRecord& record, std::string& message) override;
  void ShowRefusal(const std::string& message) override;

  int Operation() const { return operation_; }
  int Range() const { return range_; }
  int Carrying() const { return carrying_; }

 private:
  void EmptyBoxes();
  void EnableCarrying();

  int operation_ = 0, range_ = 1, carrying_ = 1;
};

}  // namespace ard::teacher
