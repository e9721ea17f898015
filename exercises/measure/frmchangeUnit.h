#pragma once
// frmchangeUnit: a measure of length, area, volume or mass converted into another unit, the
// missing number typed into one or two boxes on either side of "=" ("? cm = 7 dm",
// "2350 kg = ? tấn ? kg", "? m³ = 12345 dm³" with the answer 12,345). The line and what each
// box expects come from ConversionLine (tested alone); a box must hold a decimal number, and is
// right when that number equals the expected one (comma or point, trailing zeros alike).
#include <string_view>

#include "exercises/measure/ConversionLine.h"
#include "exercises/measure/TwoBoxLineScreen.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"

namespace ard {

class frmchangeUnit : public measure::TwoBoxLineScreen {
 public:
  static constexpr std::string_view kWindowName = "frmchangeUnit";
  frmchangeUnit();

  ui::PictureBox picTable{this, "picTable"};
  ui::Label LblBang{&picTable, "LblBang"};
  ui::ControlArray<ui::Label> lblvaluenew{&picTable, "lblvaluenew"};  // 0..2
  ui::ControlArray<ui::Label> lblmu{&picTable, "lblmu"};              // 0..2
  ui::TextBox txtKetQua{&picTable, "txtKetQua"};
  ui::TextBox Txtketqua2{&picTable, "Txtketqua2"};
  ui::Label lblDA{&picTable, "lblDA"};
  ui::Label LblDA2{&picTable, "LblDA2"};

  const measure::ConversionLine& Line() const { return line_; }

 protected:
  void MakeProblem() override;
  void DrawProblem() override;
  bool CompareAnswers() override;
  void ShowSolution() override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByCode("frmInputCalenders", "05").KeepingSubCode(); }

 private:
  bool LayOutLine();

  measure::ConversionLine line_;
};

}  // namespace ard
