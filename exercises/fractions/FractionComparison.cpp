#include "exercises/fractions/FractionComparison.h"

#include "exercises/fractions/FractionText.h"
#include "problems/NewProblem.h"
#include "problems/arithmetic/WrittenCalculations.h"
#include "state/AppState.h"
#include "state/DispatchState.h"
#include "state/ProblemRecord.h"

namespace ard::fractions {
namespace {
constexpr int kPerDigit = kDigitWidth;
}  // namespace

FractionComparison::FractionComparison(std::string name, bool mixed)
    : FractionScreen(std::move(name), FractionConfig(1, "SoSanh.swf", 1), "PicTable"), mixed_(mixed) {
  StyleHeading(lblHeading, mixed ? "So sánh 2 hỗn số sau:" : "So sánh hai phân số sau:");
  lblHeading.Move(240, 180);
  const int boxLeft = mixed ? 3570 : 3960;
  txtDau.Move(boxLeft, 1440, 440, 495);
  StyleBox(txtDau, 1440, 495);
  txtDau.SetBackColor(0);
  txtDau.SetMaxLength(1);
  Shape1.SetBorderColor(8454143);  // &H80FFFF
  Shape1.SetBorderWidth(2);
  Shape1.Move(boxLeft - 30, 1425 - 30, 500, 555);
  for (int i = 0; i < 2; ++i) {
    StyleNumber(lblTu.Add(i));
    lblTu[i].SetTop(1200);
    StyleNumber(lblMau.Add(i));
    lblMau[i].SetTop(1920);
    StyleBar(lblGach.Add(i), 1755, 40);
    StyleNumber(lblDiv.Add(i));
    lblDiv[i].SetTop(1530);
    lblDiv[i].SetVisible(mixed);
  }
  StyleSign(lblDau, "", kAnswerGreen);
  lblDau.Move(boxLeft + 45, 2010, 345, 555);
  lblDau.SetVisible(false);
  swfdayso.Move(960 + 3120, 1400 + 3120, 2235, 675);
  swfWR.Move(9360, 1560, 1935, 1935);
  imgWR.Move(9480, 3600, 2220, 1425);
  AnswerBoxes = {&txtDau};
  AnswerKinds = {BoxKind::Sign(KeyWait::AfterCheck)};  // taken until the check
  AnswerLabels = {&lblDau};
}

TeacherDialog FractionComparison::TeacherDataDialog() const {
  return mixed_ ? TeacherDialog::ByMode("frmInputTQTimer", 9) : TeacherDialog::ByCode("frmInputData", "14");
}

void FractionComparison::MakeProblem() {
  if (!mixed_ || !gDispatch.CurrentSubCode.empty()) {
    NewProblem(gDispatch.CurrentSubCode);
    return;
  }
  // Drawn here without a sub-code: counted as NewProblem counts, so that the question still comes.
  gScore.ProblemCount += 1;
  gProblem.ProblemMax = 50;
  RandomMixedPair(50, gProblem.Operand1, gProblem.Fraction1Num, gProblem.Fraction1Den, gProblem.Operand2,
                  gProblem.Fraction2Num, gProblem.Fraction2Den);
}

void FractionComparison::DrawProblem() {
  const int64_t a = gProblem.Fraction1Num, b = gProblem.Fraction1Den, c = gProblem.Fraction2Num,
                d = gProblem.Fraction2Den;
  SetExpected(0, mixed_ ? CompareMixed(gProblem.Operand1, a, b, gProblem.Operand2, c, d) : CompareFractions(a, b, c, d));
  SetNumber(lblTu[0], NumText(a), kPerDigit);
  SetNumber(lblMau[0], NumText(b), kPerDigit);
  SetNumber(lblTu[1], NumText(c), kPerDigit);
  SetNumber(lblMau[1], NumText(d), kPerDigit);
  for (int i = 0; i < 2; ++i) lblGach[i].SetWidth(std::max(lblTu[i].Width(), lblMau[i].Width()) + 100);
  lblGach[0].SetLeft(txtDau.Left() - 250 - lblGach[0].Width());
  if (mixed_) {
    SetNumber(lblDiv[0], NumText(gProblem.Operand1), kPerDigit);
    SetNumber(lblDiv[1], NumText(gProblem.Operand2), kPerDigit);
    lblDiv[0].SetLeft(lblGach[0].Left() - lblDiv[0].Width() - 100);
    lblDiv[1].SetLeft(txtDau.Right() + 250);
    lblGach[1].SetLeft(lblDiv[1].Right() + 100);
  } else {
    lblGach[1].SetLeft(txtDau.Right() + 250);
  }
  for (int i = 0; i < 2; ++i) {
    CenterOn(lblTu[i], lblGach[i]);
    CenterOn(lblMau[i], lblGach[i]);
  }
}

}  // namespace ard::fractions
