#include "exercises/measure/frmchangeUnit.h"

#include <algorithm>
#include <vector>

#include "exercises/measure/MeasureLook.h"
#include "platform/movie/Palette.h"
#include "platform/ui/Fonts.h"
#include "problems/NewProblem.h"
#include "problems/draw/Random.h"
#include "shell/services/Helpers.h"
#include "state/DispatchState.h"
#include "state/ProblemRecord.h"

namespace ard {

using namespace measure;

namespace {
constexpr uint32_t kWrongText = 16777088;  // &HFFFF80
constexpr int kGap = 200, kBoxHeight = 560, kMargin = 150;
constexpr int kBoardLeft = 360, kBoardTop = 1440, kBoardWidth = 9000, kBoardHeight = 3900;

// The design: the dark board with the pad under it; the line's amounts, units, powers, boxes and
// answers take their places on the board when the problem is drawn.
namespace pal = movie::palette;
constexpr LayoutRow kLayout[] = {
    {"picTable", -1, kBoardLeft, kBoardTop, kBoardWidth, kBoardHeight, Look::DarkBoard},
    {"LblBang", -1, 0, 0, kKeep, kKeep, Look::Label, 20, pal::kYellow},
    {"lblvaluenew", 0, 0, 0, kKeep, kKeep, Look::Label, 20, pal::kWhite},
    {"lblmu", 0, 0, 0, kKeep, kKeep, Look::Label, 11, pal::kWhite},
    {"lblvaluenew", 1, 0, 0, kKeep, kKeep, Look::Label, 20, pal::kWhite},
    {"lblmu", 1, 0, 0, kKeep, kKeep, Look::Label, 11, pal::kWhite},
    {"lblvaluenew", 2, 0, 0, kKeep, kKeep, Look::Label, 20, pal::kWhite},
    {"lblmu", 2, 0, 0, kKeep, kKeep, Look::Label, 11, pal::kWhite},
    {"txtKetQua", -1, 0, 0, kKeep, kKeep, Look::DarkBox, 20, kNormalText},
    {"Txtketqua2", -1, 0, 0, kKeep, kKeep, Look::DarkBox, 20, kNormalText},
    {"lblDA", -1, 0, 0, kKeep, kKeep, Look::Label, 20, pal::kGreen},
    {"LblDA2", -1, 0, 0, kKeep, kKeep, Look::Label, 20, pal::kGreen},
    {"swfdayso", -1, 2760, 5640, 4200, 1260},
};
}  // namespace

frmchangeUnit::frmchangeUnit()
    : TwoBoxLineScreen(std::string(kWindowName), MeasureConfig("mangsophay.swf", kWrongText),
                       {}) {
  for (int i = 0; i < 3; ++i) {
    lblvaluenew.Add(i);
    lblmu.Add(i);
  }
  LayOut(kLayout);
  LblBang.SetCaption("=");
  for (ui::Label* answer : {&lblDA, &LblDA2}) answer->SetVisible(false);
  Txtketqua2.SetVisible(false);
  // Digits and the comma at the end of the text; a full box 1 hands a key on to the end of box 2,
  // and so does the pad key that fills it; the pad's erase key empties the current box.
  BindBoxes(txtKetQua, Txtketqua2,
            BoxKind::Chars(",", KeyWait::AfterCheck).WalkingToEnd().TypedAtEnd().PadMovesOnWhenItFills());
  AnswerLabels = {&lblDA, &LblDA2};
}

void frmchangeUnit::MakeProblem() {
  // Only the sub-codes that ask for hectares set the other unit names.
  gProblem.AltUnitNames = 0;
  NewProblem(gDispatch.CurrentSubCode);
  gProblem.ProblemOption = static_cast<int16_t>(RandomNumber(1, 2));
}

void frmchangeUnit::DrawProblem() {
  line_ = BuildConversionLine(ConversionFromRecord());
  Txtketqua2.SetVisible(line_.boxes == 2);
  for (int i = 0; i < 2; ++i) {
    ui::TextBox& box = BoxAt(i);
    const int length = ui::CharCount(line_.expected[i]);
    SetExpected(i, line_.expected[i]);
    box.SetText("");
    box.SetForeColor(kNormalText);
    box.SetMaxLength(length + 1);
  }
  lblDA.SetVisible(false);
  LblDA2.SetVisible(false);
  // Long lines (a two-unit measure of area in the smallest units) take a smaller face.
  for (double size : {20.0, 17.0, 14.5, 12.5}) {
    for (ui::Label& l : lblvaluenew) l.SetFontSize(size);
    for (ui::Label* l : {&LblBang, &lblDA, &LblDA2}) l->SetFontSize(size);
    for (ui::TextBox* b : {&txtKetQua, &Txtketqua2}) b->SetFontSize(size);
    // A box is 250 twips a character of the expected text and 250 more, or as wide as that text
    // takes in the box's face with the same 250 to spare: nine digits at 20 points outgrew 2,500.
    for (int i = 0; i < 2; ++i) {
      ui::TextBox& box = BoxAt(i);
      const int length = ui::CharCount(line_.expected[i]);
      box.SetWidth(std::max(250 * length + 250, ui::TextWidthTwips(box.Font(), line_.expected[i]) + 250));
    }
    if (LayOutLine()) break;
  }
}

bool frmchangeUnit::LayOutLine() {
  const int lineTop = 1500;
  const int centre = picTable.Width() / 2;
  LblBang.Move(centre - LblBang.Width() / 2, lineTop);
  for (ui::Label& l : lblvaluenew) l.SetVisible(false);
  for (ui::Label& l : lblmu) l.SetVisible(false);
  std::vector<ui::Control*> placed;
  int labelIndex = 0;
  auto control = [&](const LineItem& item) -> ui::Control& {
    if (item.box >= 0) return BoxAt(item.box);
    ui::Label& l = lblvaluenew[labelIndex];
    l.SetCaption(item.text);
    l.SetVisible(true);
    ui::Label& mu = lblmu[labelIndex];
    mu.SetCaption(line_.exponent);
    mu.SetVisible(item.exponent);
    ++labelIndex;
    return l;
  };
  // The room an item takes after it: its exponent sits inside the gap.
  auto gapAfter = [&](const LineItem& item) { return item.exponent ? kGap + 160 : kGap; };
  std::vector<std::pair<ui::Control*, const LineItem*>> left;
  for (const LineItem& item : line_.left) left.emplace_back(&control(item), &item);
  int x = LblBang.Left();
  for (auto it = left.rbegin(); it != left.rend(); ++it) {
    x -= gapAfter(*it->second) + it->first->Width();
    it->first->SetLeft(x);
    placed.push_back(it->first);
  }
  x = LblBang.Right() + kGap;
  std::vector<std::pair<ui::Control*, const LineItem*>> right;
  for (const LineItem& item : line_.right) right.emplace_back(&control(item), &item);
  for (auto& [c, item] : right) {
    c->SetLeft(x);
    x = c->Right() + gapAfter(*item);
    placed.push_back(c);
  }
  placed.push_back(&LblBang);
  for (ui::Control* c : placed) {
    const bool box = c == &txtKetQua || c == &Txtketqua2;
    c->SetTop(box ? lineTop - (kBoxHeight - LblBang.Height()) / 2 : lineTop);
    if (box) c->SetHeight(kBoxHeight);
  }
  // A long line moves as a whole to stay on the board.
  int first = picTable.Width(), last = 0;
  for (const ui::Control* c : placed) {
    first = std::min(first, c->Left());
    last = std::max(last, c->Right());
  }
  for (int i = 0; i < 3; ++i)
    if (lblmu[i].Visible()) last = std::max(last, lblvaluenew[i].Right() + 160);
  const bool fits = last - first <= picTable.Width() - 2 * kMargin;
  int shift = 0;
  if (last > picTable.Width() - kMargin) shift = picTable.Width() - kMargin - last;
  if (first + shift < kMargin) shift = kMargin - first;
  for (ui::Control* c : placed) c->SetLeft(c->Left() + shift);
  for (int i = 0; i < 3; ++i) lblmu[i].Move(lblvaluenew[i].Right() + 10, lineTop - 80);
  lblDA.SetCaption(line_.expected[0]);
  LblDA2.SetCaption(line_.expected[1]);
  // Each expected text stands over its box, 20 twips in from the box's left edge.
  lblDA.Move(txtKetQua.Left() + 20, txtKetQua.Top() - lblDA.Height());
  LblDA2.Move(Txtketqua2.Left() + 20, Txtketqua2.Top() - LblDA2.Height());
  return fits;
}

bool frmchangeUnit::CompareAnswers() {
  bool right = true;
  for (int i = 0; i < line_.boxes; ++i) {
    ui::TextBox& box = BoxAt(i);
    if (!SameDecimal(box.Text(), line_.expected[i])) {
      box.SetForeColor(kWrongText);
      right = false;
    }
  }
  return right;
}

void frmchangeUnit::ShowSolution() {
  lblDA.SetVisible(true);
  if (Txtketqua2.Visible() && !SameDecimal(Txtketqua2.Text(), line_.expected[1])) LblDA2.SetVisible(true);
}

}  // namespace ard
