/*
 * Shows two fractions or two mixed numbers with a sign box between them and works out the sign
 * expected in it. The constructor fixes what depends on the form, MakeProblem fills the shared
 * problem record, and DrawProblem reads that record to set the expected sign and the positions.
 * Positions are worked outwards from the sign box, which stays where the layout put it.
 */
#include "exercises/fractions/FractionComparison.h"

#include <array>

#include "exercises/fractions/FractionText.h"
#include "problems/NewProblem.h"
#include "problems/arithmetic/WrittenCalculations.h"
#include "state/AppState.h"
#include "state/DispatchState.h"
#include "state/ProblemRecord.h"

namespace ard::fractions {
namespace {
constexpr int kPerDigit = kDigitWidth;

// The design, the sign's box standing at `boxLeft`: the heading; the sign's box with its outline
// and the right sign under it; each number's numerator, bar, denominator and whole part (their
// lefts set when drawn); the pad and the feedback.
constexpr std::array<LayoutRow, 13> ComparisonLayout(int boxLeft) {
  // The outline and the right sign are placed relative to boxLeft and move with the box. The
  // outline leaves 30 on every side: 440 + 60 = 500 wide and 495 + 60 = 555 high.
  return {{
      kTableRow,
      kAnimalRow,
      {"lblHeading", -1, 240, 180, kKeep, kKeep, Look::Label, 15, kBoxText},
      {"txtDau", -1, boxLeft, 1440, 440, 495, kAnswerBoxStyle},
      {"Shape1", -1, boxLeft - 30, 1425 - 30, 500, 555},
      {"lblTu", Indices(0, 1), 0, 1200, kKeep, kKeep, NumberLook, kNumberSize, kBoxText},
      {"lblMau", Indices(0, 1), 0, 1920, kKeep, kKeep, NumberLook, kNumberSize, kBoxText},
      {"lblGach", Indices(0, 1), 0, 1755, kKeep, 40, Look::Board, 0, kBoxText},
      {"lblDiv", Indices(0, 1), 0, 1530, kKeep, kKeep, NumberLook, kNumberSize, kBoxText},
      {"lblDau", -1, boxLeft + 45, 2010, 345, 555, SignLook, 0, kAnswerGreen},
      {"swfdayso", -1, 960 + 3120, 1400 + 3120, 2235, 675},
      {"swfWR", -1, 9360, 1560, 1935, 1935},
      {"imgWR", -1, 9480, 3600, 2220, 1425},
  }};
}
constexpr auto kFractionsLayout = ComparisonLayout(3960);
constexpr auto kMixedLayout = ComparisonLayout(3570);

}  // namespace

FractionComparison::FractionComparison(std::string name, bool mixed)
    : FractionScreen(std::move(name), FractionConfig(1, "SoSanh.swf", 1), "PicTable"), mixed_(mixed) {
  // The array elements are created before LayOut, whose rows address them by index 0 and 1.
  for (int i = 0; i < 2; ++i) {
    lblTu.Add(i);
    lblMau.Add(i);
    lblGach.Add(i);
    lblDiv.Add(i);
  }
  LayOut(mixed ? kMixedLayout : kFractionsLayout);
  lblHeading.SetCaption(mixed ? "So sánh 2 hỗn số sau:" : "So sánh hai phân số sau:");
  txtDau.SetBackColor(0);
  txtDau.SetMaxLength(1);
  Shape1.SetBorderColor(8454143);  // &H80FFFF
  Shape1.SetBorderWidth(2);
  // Whole parts exist in both forms but are shown only for mixed numbers.
  for (int i = 0; i < 2; ++i) lblDiv[i].SetVisible(mixed);
  lblDau.SetVisible(false);
  AnswerBoxes = {&txtDau};
  AnswerKinds = {BoxKind::Sign(KeyWait::AfterCheck)};  // taken until the check
  AnswerLabels = {&lblDau};
}

TeacherDialog FractionComparison::TeacherDataDialog() const {
  return mixed_ ? TeacherDialog::ByMode("frmInputTQTimer", 9) : TeacherDialog::ByCode("frmInputData", "14");
}

void FractionComparison::MakeProblem() {
  // Only mixed numbers without a sub-code are drawn here; plain fractions go through NewProblem
  // even when the sub-code is empty.
  if (!mixed_ || !gDispatch.CurrentSubCode.empty()) {
    NewProblem(gDispatch.CurrentSubCode);
    return;
  }
  // Drawn here without a sub-code: not counted.
  gProblem.ProblemMax = 50;
  RandomMixedPair(50, gProblem.Operand1, gProblem.Fraction1Num, gProblem.Fraction1Den, gProblem.Operand2,
                  gProblem.Fraction2Num, gProblem.Fraction2Den);
}

void FractionComparison::DrawProblem() {
  const int64_t a = gProblem.Fraction1Num, b = gProblem.Fraction1Den, c = gProblem.Fraction2Num,
                d = gProblem.Fraction2Den;
  // The record keeps the whole parts in Operand1 and Operand2, which plain fractions leave out of
  // the comparison.
  SetExpected(0, mixed_ ? CompareMixed(gProblem.Operand1, a, b, gProblem.Operand2, c, d) : CompareFractions(a, b, c, d));
  SetNumber(lblTu[0], NumText(a), kPerDigit);
  SetNumber(lblMau[0], NumText(b), kPerDigit);
  SetNumber(lblTu[1], NumText(c), kPerDigit);
  SetNumber(lblMau[1], NumText(d), kPerDigit);
  // The bar spans the wider of its two terms plus 100, so the numbers must have been set first.
  for (int i = 0; i < 2; ++i) lblGach[i].SetWidth(std::max(lblTu[i].Width(), lblMau[i].Width()) + 100);
  // The left side is placed from the box towards the left: with the box at 3960 and a bar 500
  // wide, the bar starts at 3960 - 250 - 500 = 3210.
  lblGach[0].SetLeft(txtDau.Left() - 250 - lblGach[0].Width());
  if (mixed_) {
    SetNumber(lblDiv[0], NumText(gProblem.Operand1), kPerDigit);
    SetNumber(lblDiv[1], NumText(gProblem.Operand2), kPerDigit);
    lblDiv[0].SetLeft(lblGach[0].Left() - lblDiv[0].Width() - 100);
    // On the right the whole part comes first and the bar follows from its right edge, so these
    // two lines cannot change places.
    lblDiv[1].SetLeft(txtDau.Right() + 250);
    lblGach[1].SetLeft(lblDiv[1].Right() + 100);
  } else {
    lblGach[1].SetLeft(txtDau.Right() + 250);
  }
  // The terms are centred last, once both bars have their final width and left.
  for (int i = 0; i < 2; ++i) {
    CenterOn(lblTu[i], lblGach[i]);
    CenterOn(lblMau[i], lblGach[i]);
  }
}

}  // namespace ard::fractions
