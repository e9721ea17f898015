/*
 * Lays out a sum or difference of two fractions as one centred row and steers the input through
 * its answer boxes. DrawProblem computes steps_ from gProblem, sizes the parts, adds up the row's
 * width and then places the parts from left to right. FirstBox, NextBox and ArrowTarget read the
 * same steps_, so they fit the drawn row only after DrawProblem has run. Boxes 0 and 3 hold the
 * unreduced fraction, 1 and 2 the reduced one, each numerator first, and box 4 the whole number.
 */
#include "exercises/fractions/frmPSCongTru.h"

#include <algorithm>

#include "platform/ui/Keys.h"
#include "problems/NewProblem.h"
#include "problems/draw/Random.h"
#include "state/DispatchState.h"
#include "state/ProblemRecord.h"

namespace ard::fractions {
namespace {

constexpr int kPerDigit = kDigitWidth, kGap = 200;

// A bar is as wide as the longer of its two numbers plus 200: for 5 over 12 that is two digit
// widths and 200.
int BarWidth(int64_t x, int64_t y) { return kPerDigit * Digits(std::max(x, y)) + 200; }

// The design: the step row on its table, and the two signs, one of which shows ("+" or the minus
// bar; their lefts set when drawn).
constexpr auto kLayout = StepRowLayout(
    800, 1335, 5655,
    {1170, 1785, 1680, 1440, {1215, 1215, 1800, 1800, 1440}, {2400, 2370, 2985, 3000, 2640}, 2910, 2880, 2640},
    std::array<LayoutRow, 2>{{
        {"lblDauCong", 0, 0, 1455, 345, 555, SignLook, 0, kBoxText},
        {"lblDauTru", 0, 0, 1680, 260, 60, Look::Board, 0, kBoxText},
    }});

}  // namespace

frmPSCongTru::frmPSCongTru() : FractionStepRow(std::string(kWindowName), "picTable") {
  // The signs must exist before LayOut places them by index.
  lblDauCong.Add(0);
  lblDauTru.Add(0);
  LayOut(kLayout);
  lblDauCong[0].SetCaption("+");
}

void frmPSCongTru::MakeProblem() {
  // Joins a stem and a last digit into the sub-code: draws of 2 and 5 give "42075". It overwrites
  // the global sub-code, so the next problem draws again; under other actions the code is used as
  // it stands.
  if (gDispatch.CurrentAction == "N5103") {
    static const char* const kStems[] = {"4205", "4207", "4206", "4208"};
    const int k = static_cast<int>(RandomNumber(1, 4));
    // The clamp keeps the index within the four stems whatever is drawn.
    gDispatch.CurrentSubCode = std::string(kStems[std::clamp(k, 1, 4) - 1]) +
                               std::to_string(static_cast<int>(RandomNumber(1, 9)));
  }
  NewProblem(gDispatch.CurrentSubCode);
}

void frmPSCongTru::DrawProblem() {
  const int64_t a = gProblem.Fraction1Num, b = gProblem.Fraction1Den, c = gProblem.Fraction2Num,
                d = gProblem.Fraction2Den;
  const bool add = gProblem.Operation == 0;
  steps_ = SumOrDifference(a, b, c, d, gProblem.Operation);
  // The indices run against the reading order: label 1 is the first fraction and label 0 the
  // second, while bars 0 and 1 follow the row.
  SetNumber(lblTu[1], NumText(a), kPerDigit);
  SetNumber(lblMau[1], NumText(b), kPerDigit);
  SetNumber(lblTu[0], NumText(c), kPerDigit);
  SetNumber(lblMau[0], NumText(d), kPerDigit);
  // Hidden boxes get their expected text and size too; box 4's width is needed for the row's total
  // below.
  for (int i = 0; i < 5; ++i) {
    SetExpected(i, steps_.box[static_cast<size_t>(i)].expected);
    SizeBox(i, kPerDigit);
    txtSo[i].SetVisible(steps_.box[static_cast<size_t>(i)].shown);
  }
  lblGach[0].SetWidth(BarWidth(a, b));
  lblGach[1].SetWidth(BarWidth(c, d));
  lblGach[2].SetWidth(BarWidth(steps_.N, steps_.L));
  lblGach[3].SetWidth(BarWidth(steps_.n, steps_.m));
  // Bars 4 and 5 copy the widths of 2 and 3, so they have to follow them.
  lblGach[4].SetWidth(lblGach[2].Width());
  lblGach[5].SetWidth(lblGach[3].Width());
  ui::Control& sign = add ? static_cast<ui::Control&>(lblDauCong[0]) : lblDauTru[0];
  lblDauCong[0].SetVisible(add);
  lblDauTru[0].SetVisible(!add);
  const bool raw = !steps_.skipRawStep;
  lblGach[2].SetVisible(raw);
  lblDauBang[0].SetVisible(raw);
  lblGach[3].SetVisible(steps_.reducedShown);

  // Must count the same parts and gaps as the placing below, or the row is off centre: six gaps
  // with the unreduced step, four without it. All widths are final by now.
  int X = lblGach[0].Width() + lblGach[1].Width() + 3 * kGap + sign.Width();
  if (raw) X += kEquals + lblGach[2].Width() + 2 * kGap;
  X += kEquals + kGap;
  if (steps_.wholeResult) X += txtSo[4].Width() + 50;
  X += lblGach[3].Width();  // counted even when the reduced fraction is not asked

  lblGach[0].SetLeft((PicTable.Width() - X) / 2);
  sign.SetLeft(lblGach[0].Right() + kGap);
  lblGach[1].SetLeft(sign.Right() + kGap);
  int x = lblGach[1].Right();
  if (raw) {
    lblDauBang[0].SetLeft(x + kGap);
    lblGach[2].SetLeft(lblDauBang[0].Right() + kGap);
    x = lblGach[2].Right();
  }
  lblDauBang[1].SetLeft(x + kGap);
  x = lblDauBang[1].Right() + kGap;
  // The whole number stands where the reduced fraction would begin and pushes its bar right by its
  // own width and 50.
  if (steps_.wholeResult) {
    txtSo[4].SetLeft(x);
    x = txtSo[4].Right() + 50;
  }
  lblGach[3].SetLeft(x);
  // The signs differ in height, so their tops differ to bring both near the fraction bars: the
  // plus, 555 high, has its middle at about 1732, the minus, 60 high, at 1710.
  sign.SetTop(add ? 1455 : 1680);
  // Numbers and boxes are centred on their bars, so this waits until the bars have their final
  // lefts.
  CenterOn(lblTu[1], lblGach[0]);
  CenterOn(lblMau[1], lblGach[0]);
  CenterOn(lblTu[0], lblGach[1]);
  CenterOn(lblMau[0], lblGach[1]);
  CenterOn(txtSo[0], lblGach[2]);
  CenterOn(txtSo[3], lblGach[2]);
  CenterOn(txtSo[1], lblGach[3]);
  CenterOn(txtSo[2], lblGach[3]);
  PlaceSolutionRow();
}

// Without the unreduced step, input starts straight at the whole number or the reduced numerator.
int frmPSCongTru::FirstBox() const {
  if (!steps_.skipRawStep) return 0;
  return steps_.wholeResult ? 4 : 1;
}

// Follows the order of writing: 1/6 + 1/3 gives 3/6, then 1/2, so the input goes 0, 3, 1, 2. Box 2
// returns itself as the end of the row, and so does box 4 unless a reduced fraction is shown.
int frmPSCongTru::NextBox(int box) const {
  switch (box) {
    case 0: return 3;
    case 3: return !steps_.box[4].expected.empty() || steps_.box[1].expected == "0" ? 4 : 1;
    case 1: return 2;
    case 2: return 2;
    case 4: return steps_.reducedShown ? 1 : 4;
    default: return 0;
  }
}

// Left and right link the two fractions at the same level, 0 with 1 and 3 with 2, but pass through
// box 4 when the result is whole. With no unreduced step, Left swaps 1 and 2, as no box stands
// further left. An empty result means the key has no target from that box.
std::optional<int> frmPSCongTru::ArrowTarget(int box, int keyCode) const {
  const bool whole = steps_.wholeResult, skip = steps_.skipRawStep;
  switch (keyCode) {
    case ui::VK_LEFT:
      if (box == 1) return whole ? 4 : skip ? 2 : 0;
      if (box == 2) return whole ? 4 : skip ? 1 : 3;
      if (box == 4) return skip ? 4 : 3;
      return std::nullopt;
    case ui::VK_RIGHT:
      if (box == 0) return whole ? 4 : 1;
      if (box == 3) return whole ? 4 : 2;
      if (box == 1) return 2;
      return std::nullopt;
    case ui::VK_UP:
      if (box == 2) return 1;
      if (box == 3) return 0;
      return std::nullopt;
    case ui::VK_DOWN:
      if (box == 0) return 3;
      if (box == 1) return 2;
      return std::nullopt;
    default: return std::nullopt;
  }
}

void frmPSCongTru::RevealHint() {
  // A hint fills only an empty box; on a filled one it has cost its point and shows nothing.
  if (BoxShown(CurrentBox) && txtSo[CurrentBox].Text().empty())
    FractionScreen::RevealHint();
  else
    MoveTo(CurrentBox);
}

}  // namespace ard::fractions
