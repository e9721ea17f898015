#pragma once
// The money panel of the calculation data dialog (mode 4): a range of sums, the operation, two or
// three sums to add or subtract, or one sum and a factor. Its check is CheckMoneyData.
#include <cstdint>
#include <string>

#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/Lists.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "teacher/PanelDialog.h"

namespace ard::teacher {

class MoneyOperationPanel : public BoxPanel {
 public:
  explicit MoneyOperationPanel(ui::Form& dialog);

  // The sums of money 4 and 5, and 6 in picAdd.
  ui::ControlArray<ui::TextBox> txtTimeAdd{&Pic, "txtTimeAdd"};
  ui::ControlArray<ui::Label> lblTien{&Pic, "lblTien"};
  ui::Frame Frame6{&Pic, "Frame6"};
  ui::ControlArray<ui::OptionButton> optTien{&Frame6, "optTien"};
  ui::ControlArray<ui::Label> lblMucTien{&Frame6, "lblMucTien"};
  ui::ComboBox cmbPTTien{&Pic, "cmbPTTien"};
  ui::Frame Frame4{&Pic, "Frame4"};
  ui::ControlArray<ui::OptionButton> optKPT{&Frame4, "optKPT"};
  ui::PictureBox picAdd{&Pic, "picAdd"};
  ui::PictureBox picMult{&Pic, "picMult"};
  ui::Label lblNhan{&picMult, "lblNhan"};
  ui::TextBox txtNhan{&picMult, "txtNhan"};
  ui::Label Label1{&Pic, "Label1"};
  ui::CommandButton cmdTudongsinh{&Pic, "cmdTudongsinh"};

  int16_t Operation() const { return operation_; }

  void Load() override;
  void Activate() override;
  bool Check(ProblemRecord& record, std::string& message) override;
  void ShowRefusal(const std::string& message) override;

 private:
  void ChooseOperation();
  void Fill();

  int16_t operation_ = 0, range_ = 1, terms_ = 0;
};

}  // namespace ard::teacher
