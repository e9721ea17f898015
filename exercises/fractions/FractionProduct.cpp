/*
 * Runs the screen for multiplying or dividing two fractions, or a fraction and a whole number.
 * StepsOfRecord turns the problem record into the steps of the solution, and DrawProblem stores
 * them in steps_, sets the expected answers and lays out the row from left to right. The box order
 * and the arrow keys read the same steps_, so they match the boxes on show only after DrawProblem
 * has run. In the mixed activity a random sub-code may pass the next problem to the other screen.
 */
#include "exercises/fractions/FractionProduct.h"

#include <algorithm>

#include "dispatch/RunAction.h"
#include "exercises/fractions/frmPSNguyen.h"
#include "exercises/fractions/frmPSNhanChia.h"
#include "platform/ui/Keys.h"
#include "problems/draw/Random.h"
#include "state/DispatchState.h"
#include "state/ProblemRecord.h"

namespace ard::fractions {
namespace {

// The five sub-codes of the mixed activity and the screen that shows each.
struct Share {
  const char* subCode;
  // Compared with a screen's two_ to tell whether that screen can show the sub-code.
  bool twoFractions;
};
constexpr Share kShared[] = {{"4209", true}, {"4212", false}, {"4210", true}, {"4210a", false}, {"4210b", false}};

// The design, the table standing at `tableLeft`: the step row, the whole number (with one
// fraction) and the sign between the factors (their lefts set when drawn).
constexpr auto ProductLayout(int tableLeft) {
  return StepRowLayout(
      tableLeft, 1350, 5600,
      {1200, 1815, 1710, 1470, {1230, 1230, 1830, 1830, 1470}, {2430, 2400, 3015, 3045, 2670}, 2940, 2910, 2670},
      std::array<LayoutRow, 2>{{
          {"lblSo", -1, 0, 1485, kKeep, kKeep, NumberLook, kNumberSize, kBoxText},
          {"lblDauPT", -1, 0, 1425, 345, 555, SignLook, 0, kBoxText},
      }});
}
constexpr auto kTwoFractionsLayout = ProductLayout(800);
constexpr auto kWholeNumberLayout = ProductLayout(855);

}  // namespace

FractionProduct::FractionProduct(std::string name, bool twoFractions)
    : FractionStepRow(std::move(name), "PicTable"), two_(twoFractions) {
  LayOut(twoFractions ? kTwoFractionsLayout : kWholeNumberLayout);
  lblDauPT.SetCaption("x");
  // The whole number takes the place of the second fraction, so exactly one of the two is visible.
  lblSo.SetVisible(!twoFractions);
  lblTu[0].SetVisible(twoFractions);
  lblMau[0].SetVisible(twoFractions);
  lblGach[1].SetVisible(twoFractions);
}

TeacherDialog FractionProduct::TeacherDataDialog() const {
  return TeacherDialog::ByCode("frmInputData", two_ ? "16" : "17");
}

ProductSteps FractionProduct::StepsOfRecord() const {
  // P over Q is the result before it is reduced.
  int64_t P = 0, Q = 1;
  if (two_)
    TwoFractionTerms(gProblem.Fraction1Num, gProblem.Fraction1Den, gProblem.Fraction2Num, gProblem.Fraction2Den,
                     gProblem.Operation, P, Q);
  else
    WholeNumberTerms(gProblem.Numerator, gProblem.Denominator, gProblem.Result, gProblem.Operation == 2 ? 2 : 3,
                     gProblem.ProblemOption == 1, P, Q);
  return ProductOf(P, Q);
}

// A teacher's problem is accepted only if its steps are defined.
bool FractionProduct::TakeTeacherProblem() { return StepsOfRecord().defined; }

void FractionProduct::DrawProblem() {
  steps_ = StepsOfRecord();
  const bool multiply = gProblem.Operation == 2;
  const int perDigit = kDigitWidth;
  // The bar is sized by the digits of the larger term: 7 over 12 gets two digits' width plus 200.
  auto barWidth = [perDigit](int64_t x, int64_t y) { return perDigit * Digits(std::max(x, y)) + 200; };
  lblDauPT.SetCaption(multiply ? "x" : ":");
  int64_t a = 0, b = 1;
  if (two_) {
    a = gProblem.Fraction1Num;
    b = gProblem.Fraction1Den;
    SetNumber(lblTu[0], NumText(gProblem.Fraction2Num), perDigit);
    SetNumber(lblMau[0], NumText(gProblem.Fraction2Den), perDigit);
    lblGach[1].SetWidth(barWidth(gProblem.Fraction2Num, gProblem.Fraction2Den));
  } else {
    a = gProblem.Numerator;
    b = gProblem.Denominator;
    // Here Result holds the whole number of the problem, not the answer.
    SetNumber(lblSo, NumText(gProblem.Result), perDigit);
  }
  SetNumber(lblTu[1], NumText(a), perDigit);
  SetNumber(lblMau[1], NumText(b), perDigit);
  // Boxes 0 and 3 are the unreduced numerator and denominator, 1 and 2 the reduced ones, and 4 the
  // result when it is a whole number.
  for (int i = 0; i < 5; ++i) {
    SetExpected(i, steps_.box[static_cast<size_t>(i)].expected);
    SizeBox(i, kBoxPerDigit);
    txtSo[i].SetVisible(steps_.box[static_cast<size_t>(i)].shown);
  }
  lblGach[0].SetWidth(barWidth(a, b));
  lblGach[2].SetWidth(barWidth(steps_.P, steps_.Q));
  lblGach[3].SetWidth(barWidth(steps_.N, steps_.D));
  // Bars 4 and 5 repeat the widths of the unreduced and the reduced bar.
  lblGach[4].SetWidth(lblGach[2].Width());
  lblGach[5].SetWidth(lblGach[3].Width());
  // The unreduced step is left out when the fraction is already in lowest terms.
  const bool middle = !steps_.lowestTerms, whole = steps_.wholeResult;
  lblGach[2].SetVisible(middle);
  lblDauBang[0].SetVisible(middle);
  lblGach[3].SetVisible(!whole);
  // Only a product gets a random order of its factors. In a division the option decides which
  // number is divided, so it stays as recorded. It must be settled before the placing below reads
  // it.
  if (!two_ && multiply) gProblem.ProblemOption = static_cast<int16_t>(RandomNumber(0, 1));

  const int second = two_ ? lblGach[1].Width() : lblSo.Width();
  // The closing constant is the sum of the gaps of 200: six with the unreduced step, 1200, and
  // four without it, 800.
  const int L = lblGach[0].Width() + second + (middle ? lblGach[2].Width() + lblDauBang[0].Width() : 0) +
                lblGach[3].Width() + lblDauBang[1].Width() + (whole ? txtSo[4].Width() + 50 : 0) +
                (middle ? 1200 : 800);
  const int x0 = (PicTable.Width() - L) / 2;
  // From here x holds the right edge of what has been placed, so each part must be placed before
  // the next one.
  int x = 0;
  if (two_) {
    lblGach[0].SetLeft(x0);
    lblDauPT.SetLeft(lblGach[0].Right() + 200);
    lblGach[1].SetLeft(lblDauPT.Right() + 200);
    CenterOn(lblTu[0], lblGach[1]);
    CenterOn(lblMau[0], lblGach[1]);
    x = lblGach[1].Right();
  } else if (gProblem.ProblemOption == 1) {
    lblSo.SetLeft(x0);
    lblDauPT.SetLeft(lblSo.Right() + 200);
    lblGach[0].SetLeft(lblDauPT.Right() + 200);
    x = lblGach[0].Right();
  } else {
    lblGach[0].SetLeft(x0);
    lblDauPT.SetLeft(lblGach[0].Right() + 200);
    lblSo.SetLeft(lblDauPT.Right() + 200);
    x = lblSo.Right();
  }
  CenterOn(lblTu[1], lblGach[0]);
  CenterOn(lblMau[1], lblGach[0]);
  if (middle) {
    lblDauBang[0].SetLeft(x + 200);
    lblGach[2].SetLeft(lblDauBang[0].Right() + 200);
    CenterOn(txtSo[0], lblGach[2]);
    CenterOn(txtSo[3], lblGach[2]);
    x = lblGach[2].Right();
  }
  lblDauBang[1].SetLeft(x + 200);
  x = lblDauBang[1].Right() + 200;
  if (whole) {
    txtSo[4].SetLeft(x);
  } else {
    lblGach[3].SetLeft(x);
    CenterOn(txtSo[1], lblGach[3]);
    CenterOn(txtSo[2], lblGach[3]);
  }
  PlaceSolutionRow();
}

// Starts at the leftmost box in use: the unreduced numerator if that step is shown, otherwise the
// whole result or the reduced numerator.
int FractionProduct::FirstBox() const {
  if (!steps_.lowestTerms) return 0;
  return steps_.wholeResult ? 4 : 1;
}

// With the unreduced step the order is 0, 3, 1, 2, ending at 2, or 0, 3, 4 and back to 0 for a
// whole result. Without it, box 4 is the only one and leads to itself.
int FractionProduct::NextBox(int box) const {
  switch (box) {
    case 0: return 3;
    case 3: return steps_.wholeResult ? 4 : 1;
    case 1: return 2;
    case 2: return 2;
    case 4: return steps_.lowestTerms ? 4 : 0;
    default: return box;
  }
}

// Follows the boxes as they stand: 0 above 3, with 1 above 2 or the single box 4 to their right.
// Nothing is returned where a key has no target.
std::optional<int> FractionProduct::ArrowTarget(int box, int keyCode) const {
  const bool whole = steps_.wholeResult, middle = !steps_.lowestTerms;
  switch (box) {
    case 0:
      if (keyCode == ui::VK_RIGHT) return whole ? 4 : 1;
      if (keyCode == ui::VK_DOWN) return 3;
      return std::nullopt;
    case 3:
      if (keyCode == ui::VK_LEFT || keyCode == ui::VK_UP) return 0;
      if (keyCode == ui::VK_RIGHT) return whole ? 4 : 2;
      return std::nullopt;
    case 1:
      // Without the unreduced step nothing stands to the left, so the key goes to the reduced
      // denominator.
      if (keyCode == ui::VK_LEFT) return middle ? 0 : 2;
      if (keyCode == ui::VK_RIGHT || keyCode == ui::VK_DOWN) return 2;
      return std::nullopt;
    case 2:
      if (keyCode == ui::VK_LEFT) return middle ? 3 : 1;
      if (keyCode == ui::VK_UP) return 1;
      return std::nullopt;
    case 4:
      if (keyCode == ui::VK_LEFT && middle) return 3;
      return std::nullopt;
    default: return std::nullopt;
  }
}

bool FractionProduct::HandOverNextProblem() {
  if (gDispatch.CurrentAction != "N5104") return false;
  // The clamp keeps k - 1 within the five entries of the table.
  const int k = std::clamp(static_cast<int>(RandomNumber(1, 5)), 1, 5);
  const Share& share = kShared[k - 1];
  // Set before the screens are compared, because whichever screen goes on needs the new sub-code.
  // Drawing k = 2 gives "4212", which belongs to the whole-number screen.
  gDispatch.CurrentSubCode = share.subCode;
  // This screen can show the sub-code itself, so it stays open and reports that nothing was handed
  // over.
  if (share.twoFractions == two_) return false;
  // The other screen owns this sub-code: it opens in this one's place and makes the problem.
  Unload();
  // share refers to the static table and not to a member, so it can still be read after Unload.
  HandOverScreen(share.twoFractions ? frmPSNhanChia::kWindowName : frmPSNguyen::kWindowName);
  return true;
}

}  // namespace ard::fractions
