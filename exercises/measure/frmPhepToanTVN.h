#pragma once
// frmPhepToanTVN: a calculation with amounts of money on one line, each followed by "đồng": a
// sum or difference of two or three amounts, or an amount times or divided by 2 to 9; the pupil
// types the result, which must equal its digits exactly.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "shell/frame/ExerciseForm.h"

namespace ard {

namespace money {
// The result of the record's operation on its amounts (Operation, TermCountOption, Operand1..3,
// ProblemOption); nothing for an unknown operation or a division by 0.
bool OperationResult(int16_t operation, bool twoTerms, int64_t a, int64_t b, int64_t c, int64_t factor,
                     int64_t& result);
}  // namespace money

class frmPhepToanTVN : public ExerciseForm {
 public:
  static constexpr std::string_view kWindowName = "frmPhepToanTVN";
  frmPhepToanTVN();

  ui::PictureBox pic{this, "pic"};
  ui::Label lblTH1{&pic, "lblTH1"};
  ui::Label lblTH2{&pic, "lblTH2"};
  ui::Label lblTH3{&pic, "lblTH3"};
  ui::ControlArray<ui::Label> lblChu{&pic, "lblChu"};    // 0..2 after the amounts, 3 after the box
  ui::ControlArray<ui::Label> lblDau1{&pic, "lblDau1"};  // "+", or "x" / ":"
  ui::ControlArray<ui::Label> lblDau2{&pic, "lblDau2"};  // the minus signs
  ui::Label lblDauBang{&pic, "lblDauBang"};
  ui::TextBox txtKetQua{&pic, "txtKetQua"};
  ui::Label lblDA{&pic, "lblDA"};

  const std::string& Expected() const { return expected_; }

 protected:
  void DrawProblem() override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByMode("frmInputTinhtoanDL", 4); }

 private:
  bool LayOutLine();
  std::string expected_;
};

}  // namespace ard
