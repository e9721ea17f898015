/*
 * Runs an exercise with one answer box on the perimeter of a triangle or quadrilateral or the area
 * of a triangle. MakeProblem settles only the question and the unit; DrawProblem then has
 * BuildFigure draw or take over the measures, which go to gProblem, while the finished shape goes
 * to figure_. The sentence, notes, drawing, accepted keys, judgement, solution and hint formula
 * are all derived from figure_, so BuildFigure has to run before them. The sides, letters and
 * points are control copies loaded anew for each drawing, and a side's line and letter share one
 * index. Timer1 fades the hint independently of the rest.
 */
#include "exercises/geometry/frmGeomTriangle.h"

#include <algorithm>
#include <string>
#include <vector>

#include "exercises/geometry/CircleLine.h"
#include "exercises/geometry/FigureLook.h"
#include "exercises/geometry/MeasureBoard.h"
#include "exercises/geometry/SideLetters.h"
#include "problems/NewProblem.h"
#include "problems/draw/Random.h"
#include "problems/geometry/GeometryScreens.h"
#include "state/DispatchState.h"
#include "state/ProblemRecord.h"

namespace ard {

using namespace geometry;

namespace {

constexpr uint32_t kLightGreen = 12648384;
// The least length limit of the box; DrawProblem raises it when the answer is longer.
constexpr int kBoxLength = 6;
// Indexed like lblHelp: the left part of the formula at 5190, then the numerator at 5010 and the
// denominator at 5370, above and below it.
constexpr int kHelpLeft[] = {1650, 2190, 2460}, kHelpTop[] = {5190, 5010, 5370};

// The problem and its heading; the notes of the sides (two columns); the answer line with its
// sign, exponent and revealed answer; the hint's formula; the drawing's panel with its frame,
// point and measure; the pad and the feedback on the board (the feedback movie clear of the
// longest formula).
constexpr LayoutRow kLayout[] = {
    {"lblcauhoi", 0, 360, 510, 1500, 420, Look::Heading, 15.75, kBoardYellow},
    {"lblcauhoi", 1, 510, 1080, 4700, 1380, Look::BoardLabel, 12.75, kLightGreen},
    {"lblcauhoi", 3, 720, 4060, 1300, 420, Look::Heading, 15.75, kBoardYellow},
    {"lbNot", Indices(1, 2, 0, 360), 1800, 2520, 1700, 330, Look::BoardLabel, 13.5, kBoardTyped, false},
    {"lbNot", Indices(3, 4, 0, 360), 3690, 2520, 1700, 330, Look::BoardLabel, 13.5, kBoardTyped, false},
    {"TxtNum", -1, 2250, 4020, 1425, 495},
    {"lbldau", -1, 3750, 4050, 525, 420, Look::BoardLabel, 15, kLightGreen},
    {"Lblmu", 0, 0, 3980, 135, 240, Look::BoardLabel, 9, kLightGreen},
    {"lblda", -1, 0, 0, 1425, 420, CentredBoardText(16, kBoardYellow)},
    {"lblHelp", 0, kHelpLeft[0], kHelpTop[0], 300, 360, Look::BoardLabel, 15, kBoardYellow},
    {"lblHelp", 1, kHelpLeft[1], kHelpTop[1], 300, 360, Look::BoardLabel, 15, kBoardYellow},
    {"lblHelp", 2, kHelpLeft[2], kHelpTop[2], 300, 360, Look::BoardLabel, 15, kBoardYellow},
    {"Picnen", -1, 5460, 300, 4965, 3855},
    {"Shape1", -1, 15, 15, 4935, 3825},
    {"Shpoint", 0, 0, 0, kMarkWidth, kMarkHeight},
    {"lb", 0, 0, 0, 240, 435, Look::BoardLabel, 18, kBoardTyped, false},
    {"swfdayso", -1, 6600, 4520, 3600, 1260},
    {"swfWR", -1, 5000, 4200, 1500, 1500},
    {"imgWR", -1, 7300, 4300, 2220, 1425},
};

}  // namespace

// The array elements are added before LayOut because the rows of kLayout name them by index.
// lblcauhoi has no element 2, so a loop from 0 to 3 over it would meet a gap. TxtNum is the only
// answer box, which is why SetExpected and FocusBox are given 0.
frmGeomTriangle::frmGeomTriangle() : ExerciseForm(std::string(kWindowName), BoardConfig("mangso.swf", 1, kBoardWrong)) {
  for (int i : {0, 1, 3}) lblcauhoi.Add(i);
  for (int i = 0; i <= 4; ++i) lbNot.Add(i);
  Lblmu.Add(0);
  for (int i = 0; i < 3; ++i) lblHelp.Add(i);
  Shpoint.Add(0);
  lb.Add(0);
  LayOut(kLayout);
  PutOnBoard(*this, Pic, 600);
  SetUpHeadings(lblcauhoi);
  lbNot[0].SetVisible(false);
  for (int i = 1; i <= 4; ++i) lbNot[i].SetVisible(false);
  StyleAnswerBox(TxtNum, kBoardBack, kBoardTyped, 18);
  TxtNum.SetMaxLength(kBoxLength);
  TxtNum.SetVisible(true);
  AnswerBoxes.push_back(&TxtNum);
  lbldau.SetAutoSize(true);
  Lblmu[0].SetCaption("2");
  Lblmu[0].SetVisible(false);
  lblda.SetVisible(false);
  AnswerLabels.push_back(&lblda);
  lblHelp[1].SetFontUnderline(true);  // the fraction's bar under a x h
  for (int i = 0; i < 3; ++i) {
    lblHelp[i].SetAutoSize(true);
    lblHelp[i].SetVisible(false);
  }
  Timer1.SetInterval(1000);
  Timer1.SetEnabled(false);
  Timer1.Tick = [this](int) { FadeHint(); };
  Picnen.SetBackColor(kDrawingBack);
  Shape1.SetShape(ui::kShapeRectangle);
  Shape1.SetBorderColor(49152);
  Shape1.SetBorderWidth(2);
  StyleDot(Shpoint[0], kBoardYellow);
  StyleSide(Line1.Add(0));
  lb[0].SetAutoSize(true);
  OnPlainPatch(lb[0], kDrawingBack);
  lb[0].SetVisible(false);

  // Digits up to the box's length (a full box and the pad lose the key); a half unit of area
  // takes one decimal comma.
  AnswerKinds = {BoxKind::Chars(",", KeyWait::AfterCheck).FullBoxLosesPadKey().Only([this](int, int keyAscii) {
    // Tested when a key is typed, so it follows the question then in figure_. With "12,5" in an
    // area's box a second comma is refused; for a perimeter the first one is refused already.
    return keyAscii != ',' ||
           (figure_.question == PlaneQuestion::TriangleArea && TxtNum.Text().find(',') == std::string::npos);
  })};
  // The fading hint stops with the screen.
  Unloading = [this](int&) { Timer1.SetEnabled(false); };
  AnswerForeColor = kBoardTyped;
}

// --- the problem -------------------------------------------------------------------------------

void frmGeomTriangle::MakeProblem() {
  NewProblem(gDispatch.CurrentSubCode);
  gProblem.UnitLevel = static_cast<int16_t>(RandomNumber(1, 3));
}

// Draws the measures unless the teacher gave them, so each call for an ordinary problem makes new
// ones. It fills figure_ and keeps gProblem in step with it.
void frmGeomTriangle::BuildFigure() {
  ProblemRecord& p = gProblem;
  auto& l = p.LengthList;
  // The teacher's measures stand as given; otherwise the generators draw them.
  switch (PlaneQuestionOf(p.ProblemType, p.QuestionKind)) {
    case PlaneQuestion::TrianglePerimeter:
      if (!Round().FromTeacher()) RandomGeomTriangle2(l[1], l[2], l[3], 1);
      figure_ = TriangleFromSides(l[1], l[2], l[3]);
      break;
    case PlaneQuestion::TriangleArea:
      if (!Round().FromTeacher()) {
        double height = 0;
        int32_t places = 0;
        // The generator returns the height as a double, so it is kept in RealValue1 and only the
        // base goes into the list of lengths. The number of places is not used here.
        RandomGeomTriangle3(height, l[1], places);
        p.RealValue1 = height;
      }
      figure_ = TriangleFromBase(l[1], p.RealValue1, AreaFoot(l[1]));
      break;
    case PlaneQuestion::QuadrilateralPerimeter: {
      // Stays empty for the teacher's sides, so they cannot be swapped for random ones; if they do
      // not close, DrawFigure leaves the panel without a figure.
      SideDraw redraw;
      if (!Round().FromTeacher())
        redraw = [](PlaneSides& s) {
          int16_t a = 0, b = 0, c = 0, d = 0;
          RandomGeomTriangle1(a, b, c, d, 1);
          s = {a, b, c, d};
        };
      figure_ = QuadrilateralFromSides({l[1], l[2], l[3], l[4]}, redraw);
      // A redraw changes only the sides handed to it, not the record. Copying them back keeps
      // gProblem equal to the figure that is shown and judged.
      const PlaneSides& s = figure_.sides;
      l[1] = static_cast<int16_t>(s.a);
      l[2] = static_cast<int16_t>(s.b);
      l[3] = static_cast<int16_t>(s.c);
      l[4] = static_cast<int16_t>(s.d);
      break;
    }
  }
  // The perimeter is capped at 32767, the largest value an int16_t holds, before the cast. An area
  // is not stored here, as it can end in a half that the cast would cut off.
  if (figure_.question != PlaneQuestion::TriangleArea)
    l[5] = static_cast<int16_t>(std::min(PlaneAnswer(figure_), 32767.0));
  // Comes last because the drawing uses x and y directly as positions on the panel.
  PlaceOnPanel(figure_, Picnen.Width(), Picnen.Height());
}

void frmGeomTriangle::DrawProblem() {
  ProblemRecord& p = gProblem;
  // The dialog passes its unit in the option.
  if (Round().FromTeacher()) p.UnitLevel = p.ProblemOption;
  // A hint of the previous problem may still be fading; its timer and labels are stopped before
  // the new figure is built.
  Timer1.SetEnabled(false);
  for (ui::Label& l : lblHelp) l.SetVisible(false);
  BuildFigure();
  const std::string unit = PlaneUnit(p.UnitLevel);
  ShowMeasures(unit);
  DrawFigure();
  const std::string answer = PlaneAnswerText(figure_);
  SetExpected(0, answer);
  // An answer such as "12345,5" has seven characters and raises the limit from 6 to 7; a shorter
  // one leaves it at 6, so the limit does not give its length away.
  TxtNum.SetMaxLength(std::max<int>(kBoxLength, static_cast<int>(answer.size())));
  TxtNum.SetText("");
  TxtNum.SetForeColor(kBoardTyped);
  lblda.SetVisible(false);
  CurrentBox = 0;
}

void frmGeomTriangle::ShowMeasures(const std::string& unit) {
  lblcauhoi[1].SetWidth(4700);
  lblcauhoi[1].SetCaption(PlaneSentence(figure_, unit));
  const std::vector<std::string> notes = PlaneNotes(figure_, unit);
  for (int i = 1; i <= 4; ++i) {
    // Notes count from 0 and labels from 1. With three notes, label 4 gets an empty caption and is
    // hidden, and notes[3] is not read.
    const bool shown = static_cast<size_t>(i) <= notes.size();
    lbNot[i].SetCaption(shown ? notes[static_cast<size_t>(i - 1)] : "");
    lbNot[i].SetVisible(shown);
  }
  lbldau.SetCaption(unit);
  const bool area = figure_.question == PlaneQuestion::TriangleArea;
  // lbldau sizes itself to its caption, so the exponent can be placed only after the unit is set.
  Lblmu[0].Move(lbldau.Right() + 15, lbldau.Top() - 60);
  Lblmu[0].SetVisible(area);
}

// Adds one side between two points of figure_, given by index, together with its letter. A hidden
// letter is loaded too: without it the later letters would slip out of step with their lines, and
// PlaceLetters pairs lb[i] with Line1[i].
void frmGeomTriangle::Side(int from, int to, const char* letter, bool lettered) {
  const auto& x = figure_.x;
  const auto& y = figure_.y;
  const size_t p = static_cast<size_t>(from), q = static_cast<size_t>(to);
  ui::Line& line = Line1.Load(Line1.UBound() + 1);
  // x and y are the top left corners of the point marks, so the ends are shifted from there: a
  // mark at 1000, 2000 gives a line end at 1040, 2070.
  line.SetPoints(x[p] + 40, y[p] + 70, x[q] + 40, y[q] + 70);
  line.SetVisible(true);
  ui::Label& l = lb.Load(lb.UBound() + 1);
  l.SetCaption(letter);
  const int midX = (x[p] + x[q]) / 2, midY = (y[p] + y[q]) / 2;
  // Left of the side's middle, the height's right of it; PlaceLetters moves a letter that
  // would touch a side or a point.
  l.Move(from == 3 && to == 2 ? midX + 50 : midX - 50, midY);
  l.SetVisible(lettered);
  l.ZOrder(0);
}

void frmGeomTriangle::PlaceLetters() {
  std::vector<SideLine> sides;
  for (const ui::Line& line : Line1)
    if (line.Visible()) sides.push_back({line.X1(), line.Y1(), line.X2(), line.Y2()});
  std::vector<LetterBox> marks;
  // The mean centre of the visible marks stands for the inside of the figure. With no marks it
  // stays at 0, 0 and the division by zero is avoided.
  double cx = 0, cy = 0;
  for (const ui::Shape& m : Shpoint) {
    if (!m.Visible()) continue;
    marks.push_back({m.Left(), m.Top(), m.Width(), m.Height()});
    cx += m.Left() + m.Width() / 2.0;
    cy += m.Top() + m.Height() / 2.0;
  }
  if (!marks.empty()) cx /= static_cast<double>(marks.size()), cy /= static_cast<double>(marks.size());
  SideLetters letters(Picnen.Width(), Picnen.Height(), sides, marks);
  for (int i = 1; i <= lb.UBound(); ++i) {
    ui::Label& l = lb[i];
    if (!l.Visible()) continue;
    const ui::Line& line = Line1[i];
    const SideLine side{line.X1(), line.Y1(), line.X2(), line.Y2()};
    // The letters of the outline go outside the figure; the height's (the area's fourth line)
    // to its right.
    const bool height = figure_.question == PlaneQuestion::TriangleArea && i == 4;
    // The last two arguments are the point a letter should keep away from. For a height at x =
    // 3000 that is x = 2000, level with its middle, which sends the letter to the right.
    const auto [left, top] = letters.Place({l.Left(), l.Top(), l.Width(), l.Height()}, InkOf(l), side, height ? line.X1() - 1000 : cx,
                                           height ? (line.Y1() + line.Y2()) / 2.0 : cy);
    l.Move(left, top);
  }
}

void frmGeomTriangle::DrawFigure() {
  UnloadFigure(Shpoint);
  UnloadFigure(Line1);
  UnloadFigure(lb);
  if (!figure_.closed) return;  // four sides that make no quadrilateral: the measures only
  const bool quad = figure_.question == PlaneQuestion::QuadrilateralPerimeter;
  const bool area = figure_.question == PlaneQuestion::TriangleArea;
  if (quad) {
    Side(0, 1, "a", true);
    Side(3, 0, "b", true);
    Side(5, 1, "d", true);
    Side(3, 5, "c", true);
  } else {
    Side(0, 1, "a", true);
    Side(3, 0, area ? "h" : "b", !area);
    Side(3, 1, area ? "" : "c", !area);
    // Has to remain the fourth call of Side, since PlaceLetters knows the height by index 4.
    if (area) Side(3, 2, "h", true);
  }
  const int points = quad ? 6 : 4;
  for (int i = 0; i < points; ++i) {
    ui::Shape& mark = Shpoint.Load(i + 1);
    mark.Move(figure_.x[static_cast<size_t>(i)], figure_.y[static_cast<size_t>(i)]);
    // The feet of the heights are not drawn, but for the height of the area.
    mark.SetVisible(quad ? i != 2 && i != 4 : i != 2 || area);
    mark.ZOrder(0);
  }
  // Runs after the marks are placed, because it reads the visible lines and marks to keep the
  // letters clear of them.
  PlaceLetters();
}

// --- check, hint, reset ------------------------------------------------------------------------

bool frmGeomTriangle::CompareAnswers() { return JudgePlaneAnswer(TxtNum.Text(), PlaneAnswer(figure_)); }

void frmGeomTriangle::ShowSolution() {
  lblda.SetCaption(PlaneAnswerText(figure_));
  lblda.Move(TxtNum.Left() + (TxtNum.Width() - lblda.Width()) / 2, TxtNum.Top() + TxtNum.Height());
  lblda.SetVisible(true);
  TxtNum.SetForeColor(kBoardWrong);
}

// Setting all three labels back to yellow restarts the fade when a hint is asked for again before
// the last one has gone.
void frmGeomTriangle::RevealHint() {
  // The formula, no box filled; it fades away over four seconds.
  const std::array<std::string, 3> hint = PlaneHint(figure_.question);
  for (int i = 0; i < 3; ++i) {
    lblHelp[i].SetForeColor(kBoardYellow);
    lblHelp[i].SetCaption(hint[static_cast<size_t>(i)]);
    // The left part is always shown; a formula without a fraction leaves the other two empty, and
    // they are hidden.
    lblHelp[i].SetVisible(i == 0 || !hint[static_cast<size_t>(i)].empty());
  }
  Timer1.SetInterval(1000);
  Timer1.SetEnabled(true);
  FocusBox(0);
}

// Each tick moves the three labels one colour on. They share a colour, so the first one tells how
// far the fade has come; when FadeStep gives no further colour, the labels are hidden and the
// timer stops.
void frmGeomTriangle::FadeHint() {
  const std::optional<uint32_t> next = FadeStep(lblHelp[0].ForeColor());
  if (next) {
    for (ui::Label& l : lblHelp) l.SetForeColor(*next);
    return;
  }
  for (ui::Label& l : lblHelp) l.SetVisible(false);
  Timer1.SetEnabled(false);
}

}  // namespace ard
