/*
 * Turns an improper fraction into a mixed number (variant 1) or back (variant 2), typed into
 * numbered boxes. MakeProblem leaves the variant, numerator and denominator in gProblem;
 * DrawProblem reads them back, sets the expected answers and places the row from measured widths.
 * Box numbers 0 whole part, 1 numerator and 2 denominator are shared by the bindings, the expected
 * answers, the answer labels and the moves between boxes. Whether txtDiv is visible carries the
 * variant on to ShowSolution.
 */
#include "exercises/fractions/frmChuyendoiHS.h"

#include <algorithm>

#include "exercises/fractions/FractionText.h"
#include "platform/ui/Keys.h"
#include "problems/NewProblem.h"
#include "problems/arithmetic/OperationDrills.h"
#include "problems/draw/Random.h"
#include "state/AppState.h"
#include "state/DispatchState.h"
#include "state/ProblemRecord.h"
#include "shell/frame/ScreenLook.h"

namespace ard::fractions {
namespace {
constexpr int kPerDigit = kDigitWidth;

// The design: the question; the number (whole part, numerator, bar, denominator), "=" and the
// answer's boxes on one line (their lefts set when drawn); the expected answer under them after a
// wrong check with its bar; the pad under the table, the feedback right of it.
constexpr LayoutRow kLayout[] = {
    kTableRow,
    kAnimalRow,
    {"lblQuestion", -1, 180, 180, 7740, 480},
    {"lblDiv", -1, 0, 1410, kKeep, kKeep, NumberLook, kNumberSize, kBoxText},
    {"lblTu", -1, 0, 1095, kKeep, kKeep, NumberLook, kNumberSize, kBoxText},
    {"lblMau", -1, 0, 1725, kKeep, kKeep, NumberLook, kNumberSize, kBoxText},
    {"lblGach", Indices(0, 1), 0, 1620, kKeep, 45, Look::Board, 0, kBoxText},
    {"lblGach", 2, 0, 2910, kKeep, 45, Look::Board, 0, kAnswerGreen},
    {"lblDauBang", -1, 0, 1395, 315, 555, EqualsLook, 0, kBoxText},
    {"txtDiv", -1, 0, 1395, 220, 495},
    {"txtTu", -1, 0, 1160, 220, 440},
    {"txtMau", -1, 0, 1680, 220, 440},
    {"lblDivKQ", -1, 0, 2700, kKeep, kKeep, NumberLook, kNumberSize, kAnswerGreen},
    {"lblTuKQ", -1, 0, 2400, kKeep, kKeep, NumberLook, kNumberSize, kAnswerGreen},
    {"lblMauKQ", -1, 0, 3000, kKeep, kKeep, NumberLook, kNumberSize, kAnswerGreen},
    {"swfdayso", -1, 960 + 4560, 1400 + 4100, 3315, 1275},
    {"swfWR", -1, 9360, 1560, 1935, 1935},
    {"imgWR", -1, 9480, 3600, 2220, 1425},
};

}  // namespace

frmChuyendoiHS::frmChuyendoiHS()
    : FractionScreen(std::string(kWindowName), FractionConfig(1, "mangso.swf", 1), "Pictable") {
  // Bar 0 belongs to the given number, bar 1 to the answer boxes, bar 2 to the solution; kLayout
  // addresses them by these indices, so they are added before LayOut.
  lblGach.Add(0);
  lblGach.Add(1);
  lblGach.Add(2);
  LayOut(kLayout);
  lblQuestion.SetBackStyle(0);
  lblQuestion.SetForeColor(kBoxText);
  lblQuestion.SetFont({kSerifFace, 16, true});
  lblDauBang.SetCaption("=");
  BindBox(0, txtDiv);
  BindBox(1, txtTu);
  BindBox(2, txtMau);
  // Same order as the boxes bound above.
  AnswerLabels = {&lblDivKQ, &lblTuKQ, &lblMauKQ};
  for (ui::Label* label : AnswerLabels) label->SetVisible(false);
  lblGach[2].SetVisible(false);
}

void frmChuyendoiHS::MakeProblem() {
  if (!gDispatch.CurrentSubCode.empty()) {
    NewProblem(gDispatch.CurrentSubCode);
    return;
  }
  // Drawn here without a sub-code: not counted.
  gProblem.ProblemMax = 50;
  // Both variants start from the same kind of draw, an improper fraction; variant 2 merely shows
  // it split into whole part and remainder.
  gProblem.ProblemVariant = static_cast<int16_t>(RandomNumber(1, 2));
  RandomImproperFraction(50, gProblem.Numerator, gProblem.Denominator);
}

void frmChuyendoiHS::DrawProblem() {
  // Any value other than 1 counts as 2, so the steps, the captions and the placing below agree on
  // one variant.
  const int variant = gProblem.ProblemVariant == 1 ? 1 : 2;
  const int64_t N = gProblem.Numerator, D = gProblem.Denominator;
  // With 17/5, variant 1 shows 17 over 5 and asks for 3, 2 and 5; variant 2 shows 3 and 2/5 and
  // asks for 17 and 5.
  const MixedSteps steps = MixedConversion(variant, N, D);
  for (int i = 0; i < 3; ++i) SetExpected(i, steps.box[static_cast<size_t>(i)].expected);
  txtDiv.SetVisible(variant == 1);
  if (variant == 1) {
    lblQuestion.SetCaption("Chuyển phân số sau về dạng hỗn số:");
    lblDiv.SetVisible(false);
    SetNumber(lblTu, NumText(N), kPerDigit);
    SetNumber(lblMau, NumText(D), kPerDigit);
    SizeBox(0, kPerDigit);
  } else {
    lblQuestion.SetCaption("Chuyển hỗn số sau về dạng phân số:");
    lblDiv.SetVisible(true);
    SetNumber(lblDiv, NumText(steps.W), kPerDigit);
    SetNumber(lblTu, NumText(steps.R), kPerDigit);
    SetNumber(lblMau, NumText(D), kPerDigit);
  }
  SizeBox(1, kPerDigit);
  SizeBox(2, kPerDigit);
  // Bars are sized after the numbers and boxes, since each takes the wider of its pair plus 100.
  lblGach[0].SetWidth(std::max(lblTu.Width(), lblMau.Width()) + 100);
  lblGach[1].SetWidth(std::max(txtTu.Width(), txtMau.Width()) + 100);
  lblGach[2].SetWidth(lblGach[1].Width());
  // 450 is the three gaps of 150 in variant 2. With a table of 8000, bars of 500, "=" of 315 and a
  // whole part of 300, L is 6235 and left is 2967.
  const int L = PicTable.Width() - (lblGach[0].Width() + lblGach[1].Width() + lblDauBang.Width() + 450);
  const int left = (L - (variant == 1 ? txtDiv.Width() : lblDiv.Width())) / 2;
  // Each piece starts from the right edge of the one before, so the order of these calls matters.
  if (variant == 2) {
    lblDiv.SetLeft(left);
    lblGach[0].SetLeft(lblDiv.Right() + 150);
    lblDauBang.SetLeft(lblGach[0].Right() + 150);
    lblGach[1].SetLeft(lblDauBang.Right() + 150);
  } else {
    lblGach[0].SetLeft(left);
    lblDauBang.SetLeft(lblGach[0].Right() + 150);
    txtDiv.SetLeft(lblDauBang.Right() + 150);
    lblGach[1].SetLeft(txtDiv.Right() + 100);
    lblDivKQ.SetLeft(txtDiv.Left());
  }
  // Numbers and boxes follow their bars, so this waits until the bars have their final place.
  CenterOn(lblTu, lblGach[0]);
  CenterOn(lblMau, lblGach[0]);
  CenterOn(txtTu, lblGach[1]);
  CenterOn(txtMau, lblGach[1]);
  lblGach[2].SetLeft(lblGach[1].Left());
  lblTuKQ.SetLeft(txtTu.Left());
  lblMauKQ.SetLeft(txtMau.Left());
}

// From the numerator and denominator the moves alternate between 1 and 2; the whole part is left
// once and not returned to.
int frmChuyendoiHS::NextBox(int box) const {
  if (box == 0) return BoxShown(1) ? 1 : 0;
  return box == 1 ? 2 : 1;
}

// Follows the picture: the whole part stands left of the fraction, the numerator above the
// denominator. No value means the key has no target.
std::optional<int> frmChuyendoiHS::ArrowTarget(int box, int keyCode) const {
  switch (box) {
    case 0:
      // Left at the start of the whole part has nowhere to go: it stays.
      if (keyCode == ui::VK_RIGHT || keyCode == ui::VK_UP) return 1;
      if (keyCode == ui::VK_DOWN) return 2;
      return std::nullopt;
    case 1:
      if (keyCode == ui::VK_LEFT) return 0;
      if (keyCode == ui::VK_DOWN) return 2;
      return std::nullopt;
    case 2:
      if (keyCode == ui::VK_LEFT) return 0;
      if (keyCode == ui::VK_UP) return 1;
      return std::nullopt;
    default: return std::nullopt;
  }
}

void frmChuyendoiHS::RevealHint() {
  // Kept before the base call, so the test below concerns the box just hinted even if CurrentBox
  // changes meanwhile.
  const int hinted = CurrentBox;
  FractionScreen::RevealHint();
  // After the denominator the hints start again from the first box.
  if (hinted == 2) MoveTo(FirstBox());
}

void frmChuyendoiHS::ShowSolution() {
  lblTuKQ.SetVisible(true);
  lblMauKQ.SetVisible(true);
  lblGach[2].SetVisible(true);
  // Variant 2 has no whole part in its answer, so its label stays hidden along with the box.
  lblDivKQ.SetVisible(txtDiv.Visible());
}

void frmChuyendoiHS::ClearScreen() {
  FractionScreen::ClearScreen();
  // The solution's bar is not among AnswerLabels, so it is hidden here separately.
  lblGach[2].SetVisible(false);
}

}  // namespace ard::fractions
