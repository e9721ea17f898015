#include "exercises/geometry/frmGeomCircle.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "exercises/geometry/MeasureBoard.h"
#include "exercises/geometry/FigureProblems.h"
#include "platform/ui/Keys.h"
#include "problems/NewProblem.h"
#include "problems/draw/Random.h"
#include "state/DispatchState.h"
#include "state/ProblemRecord.h"

namespace ard {

using namespace geometry;

namespace {

constexpr uint32_t kOrange = 33023;
constexpr int kBoxWidths[] = {1605, 1725, 1815};
constexpr int kBoxLength = 8;
// The drawing's measure: the plain sans face, regular, centred.
constexpr TextStyle kMeasure{.face = kPlainFace,
                             .size = 14,
                             .bold = false,
                             .fore = kBoardTyped,
                             .transparent = true,
                             .alignment = ui::kAlignCenter};

// The design: the question and its line on the board, the drawing's panel above the answer line
// (its circle, centre and measure placed when drawn), the pad and the feedback on the board (the
// movie moved along its row when the line is laid); the hint's formula clear under the answers a
// wrong check shows.
constexpr LayoutRow kLayout[] = {
    {"lblcauhoi", 0, 1140, 300, 4215, 480, Look::SerifText, 18, kBoardYellow},
    {"lblcauhoi", 1, 630, 1020, 5700, 1200, Look::BoardLabel, 13.5, 12648384},
    {"lblcauhoi", 2, 2580, 2430, 1500, 420, Look::Heading, 15.75, kBoardYellow},
    {"lbldau", 0, 630, 3000, 4500, 435, Look::BoardLabel, 13.5, kBoardTyped, false},
    {"lbldau", Indices(1, 4), 0, 0, 300, 480, Look::BoardLabel, 18, kBoardTyped},
    {"lblmu", -1, 0, 0, 150, 270, Look::BoardLabel, 10, kBoardTyped},
    {"TxtNum", 0, 0, 0, kBoxWidths[0], 555},
    {"TxtNum", 1, 0, 0, kBoxWidths[1], 555},
    {"TxtNum", 2, 0, 0, kBoxWidths[2], 555},
    {"lblda", 0, 0, 0, kBoxWidths[0], 450, CentredBoardText(18, kBoardYellow)},
    {"lblda", 1, 0, 0, kBoxWidths[1], 450, CentredBoardText(18, kBoardYellow)},
    {"lblda", 2, 0, 0, kBoxWidths[2], 450, CentredBoardText(18, kBoardYellow)},
    {"lblHelp", -1, 1140, 4620, 2800, 435, Look::BoardLabel, 15, kBoardYellow},
    {"Picnen", -1, 7100, 120, 3300, 3300},
    {"Shpoint", -1, 0, 0, 75, 165},
    {"lb", -1, 0, 0, 1800, 360, kMeasure},
    {"swfdayso", -1, 6900, 4400, 3600, 1260},
    {"swfWR", -1, 5000, 4200, 1500, 1500},
    {"imgWR", -1, 8200, 4300, 2220, 1425},
};

}  // namespace

frmGeomCircle::frmGeomCircle() : ExerciseForm(std::string(kWindowName), BoardConfig("mangsophay.swf", 2, kBoardWrong)) {
  for (int i = 0; i < 3; ++i) lblcauhoi.Add(i);
  for (int i = 0; i <= 4; ++i) lbldau.Add(i);
  for (int i = 0; i < 3; ++i) {
    AnswerBoxes.push_back(&TxtNum.Add(i));
    lblda.Add(i);
  }
  LayOut(kLayout);
  PutOnBoard(*this, Pic, 600);
  lblcauhoi[0].SetAutoSize(true);
  lblcauhoi[1].SetWordWrap(true);
  lblcauhoi[2].SetCaption("Lời giải:");
  for (int i = 1; i <= 4; ++i) lbldau[i].SetAutoSize(true);
  lblmu.SetCaption("2");
  for (int i = 0; i < 3; ++i) {
    StyleAnswerBox(TxtNum[i], kBoardBack, kBoardTyped, 18);
    TxtNum[i].SetMaxLength(kBoxLength);
    lblda[i].SetVisible(false);
  }
  lblHelp.SetVisible(false);
  Timer1.SetInterval(500);
  Timer1.SetEnabled(false);
  Timer1.Tick = [this](int) { FadeHint(); };
  Picnen.SetBackColor(kDrawingBack);
  ShCircle.SetShape(ui::kShapeCircle);
  ShCircle.SetBorderColor(kBoardYellow);
  ShCircle.SetBorderWidth(2);
  Shpoint.SetShape(ui::kShapeCircle);
  Shpoint.SetFillStyle(ui::kFillSolid);
  Shpoint.SetFillColor(kOrange);
  Shpoint.SetBorderColor(kOrange);
  Line1.SetBorderColor(kBoardYellow);
  Line1.SetBorderWidth(2);
  // The measure stands on a patch of the drawing as wide as its words: where it meets the circle,
  // the circle passes under it.
  lb.SetAutoSize(true);
  OnPlainPatch(lb, kDrawingBack);

  TxtNum.On(&ui::TextBox::GotFocus, [this](int i) { CurrentBox = i; });
  TxtNum.On(&ui::TextBox::KeyDown, [this](int i, int& k, int) { KeyDownIn(i, k); });
  // The fading hint stops with the screen.
  Unloading = [this](int&) { Timer1.SetEnabled(false); };
  // Digits and the comma ('.' is no key here) until the check; a full box hands on to the next
  // shown box; the pad's erase key empties the box.
  AnswerKinds.assign(AnswerBoxes.size(), BoxKind::Chars(",", KeyWait::AfterCheck).Walking());
  AnswerForeColor = kBoardTyped;
}

void frmGeomCircle::MakeProblem() {
  NewProblem(gDispatch.CurrentSubCode);
  ProblemRecord& p = gProblem;
  p.UnitLevel = static_cast<int16_t>(RandomNumber(0, 3));
  const double a = RandomNumber(1, 100);
  p.Operation = static_cast<int16_t>(a);
  p.RealValue1 = a / 2;
  p.RealValue2 = a / 2 * 2 * 3.14;
  p.RealValue3 = (a / 2) * (a / 2) * 3.14;
}

void frmGeomCircle::DrawProblem() {
  ProblemRecord& p = gProblem;
  const std::optional<CircleKind> kind = CircleKindOf(p.ProblemType, p.QuestionKind);
  for (int i = 0; i < 3; ++i) {
    TxtNum[i].SetText("");
    TxtNum[i].SetVisible(false);
    TxtNum[i].SetForeColor(kBoardTyped);
    lblda[i].SetVisible(false);
  }
  for (int i = 1; i <= 4; ++i) lbldau[i].SetVisible(false);
  lblmu.SetVisible(false);
  if (!kind) return;
  // A diameter (the teacher's too) is drawn with its own radius.
  if (*kind == CircleKind::Diameter) p.RealValue1 = p.Operation / 2.0;
  const std::string unit = UnitSymbol(p.UnitLevel);
  const double result = *kind == CircleKind::Area ? p.RealValue3 : p.RealValue2;
  line_ = MakeCircleLine(*kind, p.RealValue1, p.Operation, result, unit);
  lblcauhoi[1].SetWidth(5700);
  lblcauhoi[1].SetCaption(line_.sentence);
  lblcauhoi[0].SetCaption(line_.title);
  lbldau[0].SetCaption(line_.caption);
  DrawCircle(p.RealValue1, *kind, unit);
  LayLine();
  CurrentBox = 0;
}

void frmGeomCircle::DrawCircle(double radius, CircleKind kind, const std::string& unit) {
  const int w = Picnen.Width(), h = Picnen.Height();
  const int c = static_cast<int>(std::lround((h - 350) / 4.0));
  // A large radius still keeps the circle inside its panel.
  const int r = std::clamp(static_cast<int>(std::lround(radius * 20)) + c, 100, std::min(w, h) / 2 - 30);
  ShCircle.Move(w / 2 - r, h / 2 - r, 2 * r, 2 * r);
  Shpoint.Move(w / 2, h / 2);
  const int y = Shpoint.Top() + Shpoint.Height() / 2;
  const int right = w / 2 + r - 15;
  if (kind == CircleKind::Diameter) {
    Line1.SetPoints(w / 2 - r + 15, y, right, y);
    lb.SetCaption("D=" + std::to_string(gProblem.Operation) + unit);
  } else {
    Line1.SetPoints(Shpoint.Right(), y, right, y);
    lb.SetCaption("R=" + SolutionLines::NumberText(radius) + unit);
  }
  const int middle = (Line1.X1() + Line1.X2()) / 2;
  lb.Move(std::clamp(middle - lb.Width() / 2, 0, w - lb.Width()), y - 80 - lb.Height());
  lb.ZOrder(0);
}

void frmGeomCircle::LayLine() {
  const int top = lbldau[0].Top() + lbldau[0].Height() + 150;
  TxtNum[0].Move(lblcauhoi[1].Left() + (line_.kind == CircleKind::Radius ? 150 : 200), top);
  TxtNum[0].SetVisible(true);
  int x = TxtNum[0].Right() + 50;
  int label = 1;
  for (const std::string& item : line_.labels) {
    if (item.size() == 2 && item[0] == '#') {
      ui::TextBox& box = TxtNum[item[1] - '0'];
      box.Move(x, top);
      box.SetVisible(true);
      x = box.Right() + 50;
    } else if (item == "^2") {
      lblmu.Move(lbldau[label - 1].Right() + 20, lbldau[label - 1].Top() - 50);
      lblmu.SetVisible(true);
      x = lblmu.Right();
    } else {
      ui::Label& l = lbldau[label++];
      l.SetCaption(item);
      l.Move(x, item == ")" && lblmu.Visible() ? lbldau[label - 2].Top() : top + 50);
      l.SetVisible(true);
      x = l.Right() + 50;
    }
  }
  for (int i = 0; i <= line_.lastBox; ++i) {
    lblda[i].SetCaption(line_.expected[static_cast<size_t>(i)]);
    lblda[i].Move(TxtNum[i].Left() + (TxtNum[i].Width() - lblda[i].Width()) / 2, TxtNum[0].Top() + TxtNum[0].Height());
  }
  PlaceFeedback();
}

// The feedback movie stands on the row of the answers a wrong check shows, in the widest room
// between the boxes' columns (or between the last box and the feedback picture), clear of the
// hint's formula: no shown answer is under it, whichever kind of line.
void frmGeomCircle::PlaceFeedback() {
  int best = -1, bestWidth = -1;
  int from = lblHelp.Right();
  for (int i = 0; i <= line_.lastBox + 1; ++i) {
    const int to = i <= line_.lastBox ? TxtNum[i].Left() : imgWR.Left();
    if (to - from > bestWidth) {
      best = from;
      bestWidth = to - from;
    }
    if (i <= line_.lastBox) from = std::max(from, TxtNum[i].Right());
  }
  swfWR.SetLeft(best + (bestWidth - swfWR.Width()) / 2);
}

bool frmGeomCircle::CompareAnswers() {
  std::array<std::string, 3> typed;
  for (int i = 0; i < 3; ++i) typed[static_cast<size_t>(i)] = TxtNum[i].Visible() ? TxtNum[i].Text() : "";
  verdict_ = JudgeCircle(line_, typed);
  for (int i = 0; i < 3; ++i)
    if (verdict_.wrong[static_cast<size_t>(i)]) TxtNum[i].SetForeColor(kBoardWrong);
  return verdict_.right;
}

void frmGeomCircle::ShowSolution() {
  for (int i = 0; i <= line_.lastBox; ++i) {
    if (TxtNum[i].ForeColor() != kBoardWrong) continue;
    lblda[i].SetCaption(verdict_.shown[static_cast<size_t>(i)]);
    lblda[i].SetVisible(true);
  }
}

void frmGeomCircle::RevealHint() {
  // The formula, no box filled; it fades away over four seconds.
  lblHelp.SetCaption(line_.formula);
  lblHelp.SetForeColor(kBoardYellow);
  lblHelp.SetVisible(true);
  Timer1.SetInterval(1000);
  Timer1.SetEnabled(true);
}

void frmGeomCircle::FadeHint() {
  const std::optional<uint32_t> next = FadeStep(lblHelp.ForeColor());
  if (next) {
    lblHelp.SetForeColor(*next);
    return;
  }
  lblHelp.SetVisible(false);
  Timer1.SetEnabled(false);
}

void frmGeomCircle::ResetScreen() {
  swfdayso.SetVisible(true);
  for (int i = 0; i < 3; ++i) {
    lblda[i].SetVisible(false);
    if (i == 2 && gProblem.QuestionKind == 2) continue;
    TxtNum[i].SetText("");
  }
}

void frmGeomCircle::KeyDownIn(int i, int& keyCode) {
  if (keyCode == ui::VK_LEFT && TxtNum[i].SelStart() == 0 && i > 0) {
    keyCode = 0;
    MoveInput(i - 1, true);
  } else if (keyCode == ui::VK_RIGHT && i < line_.lastBox) {
    keyCode = 0;
    MoveInput(i + 1, true);
  }
}

}  // namespace ard
