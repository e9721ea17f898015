#pragma once
// The two decimal comparison screens: two numbers side by side with a one-character box between
// them for "=", ">" or "<". frmSoSanhTP compares whole numbers and decimals, frmSoSanhTPLTy whole
// numbers of ten or eleven digits; both hold every mantissa in 64 bits and compare exactly.
#include <cstdint>
#include <string>

#include "exercises/fractions/DecimalNumber.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Shapes.h"
#include "platform/ui/TextBox.h"
#include "shell/frame/ExerciseForm.h"

namespace ard::decimals {

// ">" when a is greater, "<" when it is smaller, "=" when the values are equal (2,5 = 2,50).
std::string ComparisonSign(DecimalNumber a, DecimalNumber b);
// The question over the numbers, by their places: both whole, both decimal, or one of each.
std::string ComparisonQuestion(int places1, int places2);
// A mantissa the record holds as a double, as the whole number it is.
int64_t WholeMantissa(double value);

class DecimalComparison : public ExerciseForm {
 public:
  ui::PictureBox picTable{this, "picTable"};
  ui::Label lblCauHoi{&picTable, "lblCauHoi"};  // the question
  ui::Label lblSS{&picTable, "lblSS"};          // first number
  ui::TextBox txtKetQua{&picTable, "txtKetQua"};
  ui::Label lblSS1{&picTable, "lblSS1"};        // second number
  ui::Shape Shape1{&picTable, "Shape1"};        // the frame around the box
  ui::Label lblKQDung{&picTable, "lblKQDung"};  // the expected sign, after a wrong check
  ui::Image imgAnimal{this, "imgAnimal"};
  ui::Image imgbtnOut{this, "imgbtnOut"};

 protected:
  DecimalComparison(std::string name, std::string teacherCode);
  void DrawProblem() override;
  void RevealHint() override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByCode("frmInputData", teacherCode_); }

 private:
  const std::string teacherCode_;
};

}  // namespace ard::decimals
