/*
 * Runs the exercise in which a fraction is simplified. DrawProblem takes the fraction from
 * gProblem, lets Simplify work out the steps, and hands each of the five boxes its expected text
 * and visibility. It then places the parts from left to right, with the green answer parts at the
 * same lefts as the boxes they answer. FirstBox, NextBox and ArrowTarget move between boxes by
 * which are shown, so they rely on DrawProblem having run. ShowSolution and ClearScreen turn the
 * green row on and off.
 */
#include "exercises/fractions/frmPSRutGon.h"

#include <algorithm>

#include "platform/ui/Keys.h"
#include "state/ProblemRecord.h"

namespace ard::fractions {
namespace {
constexpr int kPerDigit = kDigitWidth;

// The design: the heading; the fraction, "=" and the answer's boxes on one line (their lefts set
// when drawn): the whole number, the fraction, "=" and the reduced fraction; the expected answer
// under them after a wrong check with its bars and "="; the feedback right of the table, the pad
// under it.
constexpr LayoutRow kLayout[] = {
    kTableRow,
    kAnimalRow,
    {"lblHeading", -1, 240, 180, kKeep, kKeep, Look::Label, 15, kBoxText},
    {"lblTu", -1, 0, 1095, kKeep, kKeep, NumberLook, kNumberSize, kBoxText},
    {"lblMau", -1, 0, 1725, kKeep, kKeep, NumberLook, kNumberSize, kBoxText},
    {"lblGach", Indices(0, 1), 0, 1620, kKeep, 45, Look::Board, 0, kBoxText},
    {"lblGach", 2, 0, 2910, kKeep, 45, Look::Board, 0, kAnswerGreen},
    {"lblGach", 3, 0, 2865, kKeep, 45, Look::Board, 0, kAnswerGreen},
    {"lblGach", 4, 0, 1635, kKeep, 45, Look::Board, 0, kBoxText},
    {"lblDauBang1", -1, 0, 1395, 315, 555, EqualsLook, 0, kBoxText},
    {"lblDauBang", -1, 0, 1395, 315, 555, EqualsLook, 0, kBoxText},
    {"lblDauBangKQ", -1, 0, 2580, 315, 555, EqualsLook, 0, kAnswerGreen},
    {"txtDiv", -1, 0, 1395, kPerDigit, 495},
    {"txtTu", -1, 0, 1140, kPerDigit, 450},
    {"txtMau", -1, 0, 1740, kPerDigit, 450},
    {"txtTu1", -1, 0, 1155, kPerDigit, 450},
    {"txtMau1", -1, 0, 1755, kPerDigit, 450},
    {"lblDivKQ", -1, 0, 2640, kKeep, kKeep, NumberLook, kNumberSize, kAnswerGreen},
    {"lblTuKQ", -1, 0, 2400, kKeep, kKeep, NumberLook, kNumberSize, kAnswerGreen},
    {"lblMauKQ", -1, 0, 3000, kKeep, kKeep, NumberLook, kNumberSize, kAnswerGreen},
    {"lblTuKQ1", -1, 0, 2355, kKeep, kKeep, NumberLook, kNumberSize, kAnswerGreen},
    {"lblMauKQ1", -1, 0, 2955, kKeep, kKeep, NumberLook, kNumberSize, kAnswerGreen},
    {"swfWR", -1, 9360, 1560, 1935, 1935},
    {"imgWR", -1, 9480, 3600, 2220, 1425},
    {"swfdayso", -1, 960 + 4560, 1400 + 4100, 3315, 1275},
};

}  // namespace

frmPSRutGon::frmPSRutGon() : FractionScreen(std::string(kWindowName), FractionConfig(1, "mangso.swf", 1), "PicTable") {
  // The five bars are created before LayOut, whose rows address them by index.
  for (int i = 0; i < 5; ++i) lblGach.Add(i);
  LayOut(kLayout);
  lblHeading.SetCaption("Rút gọn phân số sau:");
  for (ui::Label* sign : {&lblDauBang1, &lblDauBang, &lblDauBangKQ}) sign->SetCaption("=");
  // These numbers are the box indices used by steps_.box, FirstBox, NextBox and ArrowTarget, and
  // AnswerLabels below follows the same order. Changing one means changing all of them.
  BindBox(0, txtDiv);
  BindBox(1, txtTu);
  BindBox(2, txtMau);
  BindBox(3, txtTu1);
  BindBox(4, txtMau1);
  AnswerLabels = {&lblDivKQ, &lblTuKQ, &lblMauKQ, &lblTuKQ1, &lblMauKQ1};
  frmPSRutGon::ClearScreen();  // the solution row waits for a check from the first problem on
}

void frmPSRutGon::DrawProblem() {
  const int64_t t = gProblem.Numerator, m = gProblem.Denominator;
  steps_ = Simplify(t, m, gProblem.ProblemOption);
  // Visibility has to be settled in this loop, because the layout below reads it back from txtTu
  // and txtDiv.
  for (int i = 0; i < 5; ++i) {
    SetExpected(i, steps_.box[static_cast<size_t>(i)].expected);
    SizeBox(i, kPerDigit);
    Box(i)->SetVisible(steps_.box[static_cast<size_t>(i)].shown);
  }
  SetNumber(lblTu, NumText(t), kPerDigit);
  SetNumber(lblMau, NumText(m), kPerDigit);
  lblGach[0].SetWidth(std::max(lblTu.Width(), lblMau.Width()) + 100);
  // Bars 1 and 2 share the width of the final answer's labels, bars 3 and 4 that of the reduced
  // fraction's. The wider of numerator and denominator counts, plus 100: labels 400 and 600 wide
  // give a bar of 700.
  lblGach[1].SetWidth(std::max(lblTuKQ.Width(), lblMauKQ.Width()) + 100);
  lblGach[2].SetWidth(lblGach[1].Width());
  lblGach[3].SetWidth(std::max(lblTuKQ1.Width(), lblMauKQ1.Width()) + 100);
  lblGach[4].SetWidth(lblGach[3].Width());
  const bool fraction = txtTu.Visible(), whole = txtDiv.Visible(), reduce = steps_.reduceStep;
  lblGach[1].SetVisible(fraction);
  lblGach[4].SetVisible(reduce);
  lblDauBang1.SetVisible(reduce);

  // The row is as wide as all its parts, shown or not, so that it stands still between problems
  // of one kind.
  const int T = lblGach[0].Width() + lblGach[1].Width() + lblDauBang.Width() + 300 +
                (whole ? txtDiv.Width() + 20 : 0) + lblGach[4].Width() + lblDauBang1.Width() + 300;
  // Half of the space left over goes before the row: a table 10000 wide and a row of 6000 start it
  // at 2000.
  lblGach[0].SetLeft((PicTable.Width() - T) / 2);
  CenterOn(lblTu, lblGach[0]);
  CenterOn(lblMau, lblGach[0]);
  // From here x is the left edge of the next part; each optional part that is shown moves it on.
  int x = lblGach[0].Right() + 150;
  // The reduced fraction with its own "=" goes between the given fraction and the last "=", and
  // its green counterparts copy the lefts.
  if (reduce) {
    lblDauBang1.SetLeft(x);
    lblGach[4].SetLeft(lblDauBang1.Right() + 150);
    CenterOn(txtTu1, lblGach[4]);
    CenterOn(txtMau1, lblGach[4]);
    x = lblGach[4].Right() + 150;
    lblGach[3].SetLeft(lblGach[4].Left());
    lblTuKQ1.SetLeft(txtTu1.Left());
    lblMauKQ1.SetLeft(txtMau1.Left());
  }
  lblDauBang.SetLeft(x);
  lblDauBangKQ.SetLeft(x);
  x = lblDauBang.Right() + 150;
  if (whole) {
    txtDiv.SetLeft(x);
    x = txtDiv.Right() + 20;
    lblDivKQ.SetLeft(txtDiv.Left());
  }
  if (fraction) {
    lblGach[1].SetLeft(x);
    CenterOn(txtTu, lblGach[1]);
    CenterOn(txtMau, lblGach[1]);
    lblTuKQ.SetLeft(txtTu.Left());
    lblMauKQ.SetLeft(txtMau.Left());
    lblGach[2].SetLeft(lblGach[1].Left());
  }
}

// The reduced fraction is filled in first when it is asked for, then the whole number, then the
// numerator.
int frmPSRutGon::FirstBox() const {
  if (BoxShown(3)) return 3;
  return BoxShown(0) ? 0 : 1;
}

// A mixed number with a reduce step runs 3, 4, 0, 1, 2. After that, boxes 1 and 2 pass to each
// other, and a whole number standing alone keeps the focus.
int frmPSRutGon::NextBox(int box) const {
  switch (box) {
    case 3: return 4;
    case 4: return BoxShown(0) ? 0 : 1;
    case 0: return BoxShown(1) ? 1 : 0;
    case 1: return 2;
    case 2: return 1;
    default: return box;
  }
}

std::optional<int> frmPSRutGon::ArrowTarget(int box, int keyCode) const {
  // Takes the nearer box if it is shown, otherwise the one beyond it, otherwise no move.
  auto either = [this](int first, int second) -> std::optional<int> {
    if (BoxShown(first)) return first;
    if (BoxShown(second)) return second;
    return std::nullopt;
  };
  switch (box) {
    case 0:
      if (keyCode == ui::VK_LEFT) return 3;
      if (keyCode == ui::VK_RIGHT || keyCode == ui::VK_UP) return 1;
      if (keyCode == ui::VK_DOWN) return 2;
      return std::nullopt;
    case 1:
      if (keyCode == ui::VK_LEFT) return either(0, 3);
      if (keyCode == ui::VK_DOWN) return 2;
      return std::nullopt;
    case 2:
      if (keyCode == ui::VK_LEFT) return either(0, 4);
      if (keyCode == ui::VK_UP) return 1;
      return std::nullopt;
    case 3:
      if (keyCode == ui::VK_RIGHT) return either(0, 1);
      if (keyCode == ui::VK_DOWN) return 4;
      return std::nullopt;
    case 4:
      if (keyCode == ui::VK_RIGHT) return either(0, 1);
      if (keyCode == ui::VK_UP) return 3;
      return std::nullopt;
    default: return std::nullopt;
  }
}

// The visible boxes decide which green parts appear. The green "=" is switched on in both of the
// first two branches, since the answer may have a fraction, a whole number or both.
void frmPSRutGon::ShowSolution() {
  if (txtTu.Visible()) {
    for (ui::Label* l : {&lblDauBangKQ, &lblTuKQ, &lblMauKQ}) l->SetVisible(true);
    lblGach[2].SetVisible(true);
  }
  if (txtDiv.Visible()) {
    lblDauBangKQ.SetVisible(true);
    lblDivKQ.SetVisible(true);
  }
  if (txtTu1.Visible()) {
    lblTuKQ1.SetVisible(true);
    lblMauKQ1.SetVisible(true);
    lblGach[3].SetVisible(true);
  }
}

void frmPSRutGon::ClearScreen() {
  FractionScreen::ClearScreen();
  // These bars and the "=" are not in AnswerLabels, so they are hidden here by name.
  lblGach[2].SetVisible(false);
  lblGach[3].SetVisible(false);
  lblDauBangKQ.SetVisible(false);
}

}  // namespace ard::fractions
