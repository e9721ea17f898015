#pragma once
// The numerical-expression panel of the calculation data dialog (mode 9): the kind and form of
// the expression, the ranges of its terms and factors, and its numbers and signs, drawn or typed.
// Its check is CheckExpressionData, whose verdict the panel shows: a pass in green, a refusal in
// the refusal ink.
#include <cstdint>
#include <string>

#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/Lists.h"
#include "platform/ui/TextBox.h"
#include "teacher/CalculationChecks.h"
#include "teacher/PanelDialog.h"

namespace ard::teacher {

class NumericalExpressionPanel : public BoxPanel {
 public:
  explicit NumericalExpressionPanel(ui::Form& dialog);

  ui::ControlArray<ui::Label> lblBT{&Pic, "lblBT"};
  ui::ComboBox CboKieuBT{&Pic, "CboKieuBT"};
  ui::ComboBox CboDangCuthe{&Pic, "CboDangCuthe"};
  ui::ComboBox CboPvi1{&Pic, "CboPvi1"};
  ui::ControlArray<ui::TextBox> TxtPvi1{&Pic, "TxtPvi1"};
  ui::ComboBox CboPvi2{&Pic, "CboPvi2"};
  ui::ControlArray<ui::TextBox> TxtPvi2{&Pic, "TxtPvi2"};
  ui::ControlArray<ui::TextBox> txtSoBT{&Pic, "txtSoBT"};
  ui::ControlArray<ui::TextBox> txtDauBT{&Pic, "txtDauBT"};
  ui::Label LblErrMathExpres{&Pic, "LblErrMathExpres"};
  ui::CommandButton Command7{&Pic, "Command7"};
  ui::CommandButton CmdMathExpresTestData{&Pic, "CmdMathExpresTestData"};

  int16_t Kind() const { return kind_; }
  int16_t Form() const { return form_; }

  void Load() override;
  void Activate() override;
  bool Check(ProblemRecord& record, std::string& message) override;
  void ShowRefusal(const std::string& message) override;

 private:
  void ChooseKind();
  void ChooseForm();
  void ChooseAddRange();
  void ChooseMulRange();
  // The lowest and highest value of a range's boxes for the digit choices.
  void ShowRange(ui::ControlArray<ui::TextBox>& boxes, int most);
  void EmptyNumbers();
  void Fill();
  ExpressionEntry Entry() const;
  // The check, its verdict shown in the panel's label.
  bool Test(std::string& message);

  int16_t kind_ = 0, form_ = 1, addDigits_ = 0, mulDigits_ = 0;
};

}  // namespace ard::teacher
