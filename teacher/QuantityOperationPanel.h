#pragma once
// The measure-quantity panel of the calculation data dialog (modes 0 to 3, the mode being the
// screen's operation): the kind of quantity, the larger unit, the operation, one unit or two,
// carrying or not, and two quantities or a quantity and a factor. Its check is CheckMeasureData.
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

class QuantityOperationPanel : public BoxPanel {
 public:
  explicit QuantityOperationPanel(ui::Form& dialog);

  // The quantity boxes: 0 and 1 the first quantity, 2 and 3 (in picConAdd) the second.
  ui::ControlArray<ui::TextBox> txtTimeAdd{&Pic, "txtTimeAdd"};
  ui::ControlArray<ui::Label> lblCaption{&Pic, "lblCaption"};
  ui::Frame Frame1{&Pic, "Frame1"};
  ui::ControlArray<ui::OptionButton> optTime{&Frame1, "optTime"};
  ui::ComboBox cmbDVdo{&Pic, "cmbDVdo"};
  ui::CheckBox Check1{&Pic, "Check1"};
  ui::ComboBox cmbPT{&Pic, "cmbPT"};
  ui::Frame Frame2{&Pic, "Frame2"};
  ui::ControlArray<ui::OptionButton> optKDTT{&Frame2, "optKDTT"};
  ui::Frame Frame3{&Pic, "Frame3"};
  ui::ControlArray<ui::OptionButton> optPTDL{&Frame3, "optPTDL"};
  ui::ControlArray<ui::Label> lblChu{&Pic, "lblChu"};
  ui::ControlArray<ui::Label> lblMu{&Pic, "lblMu"};
  ui::PictureBox picConAdd{&Pic, "picConAdd"};
  ui::Label lblSecond{&picConAdd, "lblSecond"};
  ui::PictureBox picconDiv{&Pic, "picconDiv"};
  ui::Label lblNhantu{&picconDiv, "lblNhantu"};
  ui::TextBox txtNhantu{&picconDiv, "txtNhantu"};
  ui::Label lblChuyAdd{&Pic, "lblChuyAdd"};
  ui::CommandButton Command3{&Pic, "Command3"};

  int16_t Kind() const { return kind_; }
  int16_t Operation() const { return operation_; }

  void Load() override;
  void Activate() override;
  bool Check(ProblemRecord& record, std::string& message) override;
  void ShowRefusal(const std::string& message) override;

 private:
  void ChooseKind(int16_t kind);
  void ChooseUnit();
  void ChooseFormat(int16_t compound);
  void ChooseOperation();
  void TickAltUnit();
  void ShowUnitLabels();
  void EmptyQuantities();
  void Fill();
  // The right arrow at the end of a box goes on to the next box shown.
  void NextBox(int box, int& key);

  int16_t kind_ = 1, level_ = 0, compound_ = 0, carry_ = 0, alt_ = 0, operation_ = 0;
  std::string larger_, smaller_;
};

}  // namespace ard::teacher
