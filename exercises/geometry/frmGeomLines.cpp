/*
 * Runs the exercise in which the pupil works out the length of a drawn polyline from the lengths
 * of its sides. A problem travels through the shared gProblem record: MakeProblem fills it,
 * DrawProblem copies it into lengths_ and full_, and everything after that works from those two.
 * With n sides, boxes 0 to n-1 take the terms, box n the sum and box 6 the answer; the short form
 * shows box 6 alone. A check gathers the visible texts, has them judged and keeps the result in
 * verdict_, which ShowSolution then reads, so the check has to come first.
 */
#include "exercises/geometry/frmGeomLines.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "exercises/geometry/FigureLook.h"
#include "exercises/geometry/MeasureBoard.h"
#include "shell/frame/ScreenLook.h"
#include "platform/ui/Keys.h"
#include "problems/NewProblem.h"
#include "problems/draw/Random.h"
#include "problems/geometry/GeometryScreens.h"
#include "state/DispatchState.h"
#include "state/ProblemRecord.h"

namespace ard {

using namespace geometry;

namespace {

constexpr uint32_t kHinted = 8454143;   // light yellow
// The low byte is red: 33023 is 0x0080FF, that is red 255, green 128, blue 0.
constexpr uint32_t kOrange = 33023;
// Indexed by box number and shared by the boxes and the revealed numbers, so a number centred in
// its label is also centred under its box.
constexpr int kBoxWidths[] = {945, 975, 1005, 1005, 975, 1005, 1035};
// Limits both the box itself and the frame's digit typing, so the two agree; 9999 is the largest
// number that fits.
constexpr int kBoxLength = 4;
// Side i, counted from 1, takes entry i - 1. The five names go with the limit of five sides in
// DrawProblem, which has to hold for this lookup to stay in range.
constexpr const char* kNames[] = {"a", "b", "c", "d", "e"};

// The problem and its headings; the notes of the sides (two columns, the last under the first);
// the line of boxes with their signs and revealed answers (their lefts follow the line), the
// answer's box under it; the drawing's panel with its point and measure; the pad under the
// longest line of boxes.
constexpr LayoutRow kLayout[] = {
    {"lblcauhoi", 0, 360, 300, 1500, 420, Look::Heading, 15.75, kBoardYellow},
    {"lblcauhoi", 1, 570, 840, 5600, 990, Look::BoardLabel, 13.5, 12648384},
    {"lblcauhoi", 2, 330, 3210, 1500, 420, Look::Heading, 15.75, kBoardYellow},
    {"lblcauhoi", 3, 900, 5250, 1300, 420, Look::Heading, 18, kBoardYellow},
    {"LblQuestion", -1, 330, 3660, 4500, 400, Look::BoardLabel, 13.5, kBoardTyped, false},
    {"lbNot", Indices(1, 2, 0, 360), 1980, 2160, 1800, 330, Look::BoardLabel, 13.5, kBoardTyped, false},
    {"lbNot", Indices(3, 4, 0, 360), 3870, 2160, 1800, 330, Look::BoardLabel, 13.5, kBoardTyped, false},
    {"lbNot", 5, 1980, 2850, 1800, 330, Look::BoardLabel, 13.5, kBoardTyped, false},
    {"TxtNum", 0, 0, 4122, kBoxWidths[0], 495},
    {"TxtNum", 1, 0, 4122, kBoxWidths[1], 495},
    {"TxtNum", 2, 0, 4122, kBoxWidths[2], 495},
    {"TxtNum", 3, 0, 4122, kBoxWidths[3], 495},
    {"TxtNum", 4, 0, 4122, kBoxWidths[4], 495},
    {"TxtNum", 5, 0, 4122, kBoxWidths[5], 495},
    {"TxtNum", 6, 2520, 5200, kBoxWidths[6], 495},  // the answer's box
    {"lbldau", Indices(0, 6), 0, 4200, 300, 420, Look::BoardLabel, 16, kBoardTyped},
    {"lblda", 0, 0, 4680, kBoxWidths[0], 420, CentredBoardText(16, kBoardYellow)},
    {"lblda", 1, 0, 4680, kBoxWidths[1], 420, CentredBoardText(16, kBoardYellow)},
    {"lblda", 2, 0, 4680, kBoxWidths[2], 420, CentredBoardText(16, kBoardYellow)},
    {"lblda", 3, 0, 4680, kBoxWidths[3], 420, CentredBoardText(16, kBoardYellow)},
    {"lblda", 4, 0, 4680, kBoxWidths[4], 420, CentredBoardText(16, kBoardYellow)},
    {"lblda", 5, 0, 4680, kBoxWidths[5], 420, CentredBoardText(16, kBoardYellow)},
    {"lblda", 6, 0, 4680, kBoxWidths[6], 420, CentredBoardText(16, kBoardYellow)},
    {"Picnen", -1, 6810, 150, 3825, 3825},
    {"Shpoint", 0, 0, 0, 75, 165},
    {"lb", 0, 0, 0, 240, 330, Look::BoardLabel, 13.5, kBoardTyped, false},
    {"swfdayso", -1, 6900, 4630, 3600, 1150},
};

// Levels count from 1: 1 is m, 2 is dm, 3 is cm. Another level gives an empty unit, so the lengths
// then stand without one.
std::string UnitOf(int level) {
  static const char* const kUnits[] = {"m", "dm", "cm"};
  return level >= 1 && level <= 3 ? kUnits[level - 1] : "";
}

}  // namespace

// The array elements are added before LayOut, whose rows address them by index. Element 0 of
// Line1, Shpoint and lb carries the look; DrawPolyline loads the visible pieces from index 1 on.
frmGeomLines::frmGeomLines() : ExerciseForm(std::string(kWindowName), BoardConfig("mangso.swf", 2, kBoardWrong)) {
  for (int i = 0; i < 4; ++i) lblcauhoi.Add(i);
  for (int i = 0; i <= 5; ++i) lbNot.Add(i);
  for (int i = 0; i < kPolylineBoxes; ++i) {
    // Pushed in index order, so a position in AnswerBoxes is also the box's index in TxtNum,
    // lbldau and lblda.
    AnswerBoxes.push_back(&TxtNum.Add(i));
    lbldau.Add(i);
    lblda.Add(i);
  }
  Shpoint.Add(0);
  lb.Add(0);
  LayOut(kLayout);
  PutOnBoard(*this, Pic, 600);
  SetUpHeadings(lblcauhoi);
  LblQuestion.SetAutoSize(true);  // as wide as its words: the feedback may stand right of them
  LblQuestion.SetCaption("Độ dài đường gấp khúc là:");
  // Note 0 is never shown: notes 1 to 5 carry the numbers of their sides.
  lbNot[0].SetVisible(false);
  for (int i = 1; i <= 5; ++i) {
    lbNot[i].SetAutoSize(true);
    lbNot[i].SetVisible(false);
  }
  for (int i = 0; i < kPolylineBoxes; ++i) {
    StyleAnswerBox(TxtNum[i], kBoardBack, kBoardTyped, 18);
    TxtNum[i].SetMaxLength(kBoxLength);
    lbldau[i].SetAutoSize(true);
    lbldau[i].SetVisible(false);
    lblda[i].SetVisible(false);
  }
  Picnen.SetBackColor(kDrawingBack);
  StyleDot(Shpoint[0], kOrange);
  StyleSide(Line1.Add(0));
  OnPlainPatch(lb[0], kDrawingBack);
  lb[0].SetVisible(false);

  // The frame types the boxes: digits while they fit, waiting after a check; a full box hands on
  // along the sum (NextInputBox).
  AnswerKinds.assign(AnswerBoxes.size(), BoxKind::Digits(kBoxLength, KeyWait::AfterCheck).Walking());
  // CurrentBox follows the focus because RevealHint fills whichever box it names.
  TxtNum.On(&ui::TextBox::GotFocus, [this](int i) { CurrentBox = i; });
  TxtNum.On(&ui::TextBox::KeyDown, [this](int i, int& k, int) { KeyDownIn(i, k); });
  AnswerForeColor = kBoardTyped;
}

// Adds the lengths as DrawProblem corrected them, so the hint, the solution and the record all
// give the same total.
int frmGeomLines::Total() const { return std::accumulate(lengths_.begin(), lengths_.end(), 0); }

void frmGeomLines::Form_Activate() { MoveInput(FirstBox(), true); }

// A full term hands on to the next term and the last term to the sum; the sum and the answer
// hand on to nothing.
int frmGeomLines::NextInputBox(int box) const { return box < Count() ? box + 1 : -1; }

// --- the problem -------------------------------------------------------------------------------

void frmGeomLines::MakeProblem() {
  // The record is renewed first; the draws below then set its fields. Type 1 is the staircase
  // figure, question kind 0 the full form with terms and sum, and the unit level stays within the
  // 1 to 3 that UnitOf knows.
  NewProblem(gDispatch.CurrentSubCode);
  ProblemRecord& p = gProblem;
  p.ProblemType = static_cast<int16_t>(RandomNumber(0, 1));
  p.QuestionKind = static_cast<int16_t>(RandomNumber(0, 1));
  p.UnitLevel = static_cast<int16_t>(RandomNumber(1, 3));
  RandomGeomLines1(std::clamp<int16_t>(p.ProblemOption, 2, 5));
}

// Rebuilds the screen from the record alone. The order matters: lengths_ and full_ are set first,
// DrawPolyline and Total need lengths_, and LayRows needs both.
void frmGeomLines::DrawProblem() {
  ProblemRecord& p = gProblem;
  // Five is the most the row can hold: the terms then fill boxes 0 to 4 and the sum box 5, leaving
  // box 6 for the answer.
  const int n = std::clamp<int>(p.ProblemOption, 1, 5);
  // The lengths of this problem only: the entries after them are not read.
  lengths_.assign(p.LengthList.begin() + 1, p.LengthList.begin() + 1 + n);
  // A side of zero or less would have no extent to draw, so it counts as 1 in the figure, the
  // notes and the total alike.
  for (int& l : lengths_) l = std::max(l, 1);
  full_ = p.QuestionKind == 0;
  for (int i = 0; i < kPolylineBoxes; ++i) {
    TxtNum[i].SetText("");
    TxtNum[i].SetVisible(false);
    TxtNum[i].SetForeColor(kBoardTyped);
    lbldau[i].SetVisible(false);
    lblda[i].SetVisible(false);
  }
  for (int i = 1; i <= 5; ++i) lbNot[i].SetVisible(false);
  const std::string u = UnitOf(p.UnitLevel);
  DrawPolyline();
  // The total goes in the entry after the last side: sides 4, 6 and 5 lie in entries 1 to 3 and 15
  // goes in entry 4. It is capped at 32767, the largest value the 16-bit entry holds.
  p.LengthList[static_cast<size_t>(n + 1)] = static_cast<int16_t>(std::min(Total(), 32767));
  std::string sentence = "Tính độ dài đường gấp khúc với các đoạn có độ dài là: ";
  for (int i = 1; i <= n; ++i) {
    const std::string length = std::to_string(lengths_[static_cast<size_t>(i - 1)]) + " " + u;
    lbNot[i].SetCaption(std::string(kNames[i - 1]) + ": " + length);
    lbNot[i].SetVisible(true);
    sentence += (i > 1 ? ", " : "") + length;
  }
  lblcauhoi[1].SetWidth(5600);
  lblcauhoi[1].SetCaption(sentence + "?");
  LayRows(u);
  CurrentBox = FirstBox();
}

// Turns the lengths into n lines, n letters and n + 1 dots. The old figure is unloaded first
// because the new pieces take the same indices from 1 up.
void frmGeomLines::DrawPolyline() {
  UnloadFigure(Shpoint);
  UnloadFigure(Line1);
  UnloadFigure(lb);
  const bool staircase = gProblem.ProblemType == 1;
  // Only the staircase starts at a random distance from the left.
  const int startX = staircase ? static_cast<int>(RandomNumber(10, 700)) : 0;
  figure_ = PlacePolyline(lengths_, staircase, Picnen.Width(), Picnen.Height(), startX);
  const int n = Count();
  for (int i = 1; i <= n; ++i) {
    ui::Line& line = Line1.Load(i);
    // The points are the top left corners of the dots. A dot is 75 by 165, so adding 40 and 70
    // makes the lines meet inside the dots rather than at their corners.
    line.SetPoints(figure_.x[static_cast<size_t>(i - 1)] + 40, figure_.y[static_cast<size_t>(i - 1)] + 70,
                   figure_.x[static_cast<size_t>(i)] + 40, figure_.y[static_cast<size_t>(i)] + 70);
    line.SetVisible(true);
    ui::Label& letter = lb.Load(i);
    letter.SetCaption(kNames[i - 1]);
    const int midX = (figure_.x[static_cast<size_t>(i - 1)] + figure_.x[static_cast<size_t>(i)]) / 2;
    const int midY = (figure_.y[static_cast<size_t>(i - 1)] + figure_.y[static_cast<size_t>(i)]) / 2;
    letter.Move(midX - (staircase ? 130 : 50), midY - (staircase ? 50 : 0));
    letter.SetVisible(true);
  }
  // One dot more than there are sides, since both ends are marked. Point j takes dot j + 1, as dot
  // 0 is the pattern, and comes to the front so that the line ends lie beneath it.
  for (int j = 0; j <= n; ++j) {
    ui::Shape& mark = Shpoint.Load(j + 1);
    mark.Move(figure_.x[static_cast<size_t>(j)], figure_.y[static_cast<size_t>(j)]);
    mark.SetVisible(true);
    mark.ZOrder(0);
  }
}

void frmGeomLines::LayRows(const std::string& unit) {
  const int n = Count();
  LblQuestion.SetVisible(full_);
  lblcauhoi[2].SetVisible(full_);
  lbldau[6].SetCaption("(" + unit + ")");
  if (full_) {
    // Five sides need the whole row: the six boxes alone take 5910 and the gaps another 360 before
    // any sign is counted, so the row starts further left.
    int x = n == 5 ? 300 : 550;
    for (int i = 0; i <= 5; ++i) {
      TxtNum[i].SetLeft(x);
      // With three sides the row reads box + box + box = box (cm): signs 0 and 1 are pluses, sign
      // 2 the equals sign and sign 3 the unit after the sum. The caption is set before Right() is
      // read, because the label sizes itself to its text and the next box starts from that edge.
      lbldau[i].SetCaption(i < n - 1 ? " + " : i == n - 1 ? " = " : "(" + unit + ")");
      lbldau[i].SetLeft(TxtNum[i].Right() + 30);
      x = lbldau[i].Right() + 30;
      lblda[i].SetLeft(TxtNum[i].Left() + (TxtNum[i].Width() - lblda[i].Width()) / 2);
      // Boxes 0 to n are the terms and the sum; those after them are placed too but stay hidden.
      const bool shown = i <= n;
      TxtNum[i].SetVisible(shown);
      lbldau[i].SetVisible(shown);
    }
    lblcauhoi[3].SetTop(5250);
    TxtNum[6].SetTop(5200);
    // The line and its worked numbers fill the board's width: the feedback takes the free
    // room right of the caption and of the listed lengths, smaller, clear of all of it.
    imgWR.Move(4250, 3250, 1320, 850);
    swfWR.Move(5420, 1860, 1350, 1350);
  } else {
    lblcauhoi[3].SetTop(3700);
    TxtNum[6].SetTop(3700);
    imgWR.Move(6500, 4300, 2220, 1425);
    swfWR.Move(8750, 3980, 1800, 1800);  // whole on the board, beside the picture
  }
  TxtNum[6].SetVisible(true);
  // Only the top of box 6 differs between the two forms, so its unit and revealed total are placed
  // here, once that top is settled.
  lbldau[6].Move(TxtNum[6].Right() + 30, TxtNum[6].Top());
  lbldau[6].SetVisible(true);
  lblda[6].SetTop(lbldau[6].Top() + 20);
  PutWordAfter(lblda[6], lbldau[6]);
}

// --- check, hint, reset ------------------------------------------------------------------------

PolylineTexts frmGeomLines::Texts() const {
  // A hidden box counts as empty, so the judge receives only what the pupil can see; in the short
  // form that is box 6 alone.
  PolylineTexts t;
  for (int i = 0; i < kPolylineBoxes; ++i) t[static_cast<size_t>(i)] = TxtNum[i].Visible() ? TxtNum[i].Text() : "";
  return t;
}

bool frmGeomLines::CompareAnswers() {
  // The verdict is kept because ShowSolution takes from it both the wrong boxes and the lengths
  // left over.
  verdict_ = JudgePolyline(lengths_, full_, Texts());
  return verdict_.right;
}

void frmGeomLines::ShowSolution() {
  // The k-th wrong term shows the k-th length no term matched; the sums show the total.
  size_t k = 0;
  const int n = Count();
  for (int i = 0; i < kPolylineBoxes; ++i) {
    if (!verdict_.wrong[static_cast<size_t>(i)]) continue;
    std::string shown = std::to_string(Total());
    // k moves on only at a wrong term, so each leftover length is shown once. If boxes 0 and 2 are
    // wrong and 3 and 5 are left, box 0 shows 3 and box 2 shows 5. Should the leftovers run out,
    // the label stays blank.
    if (full_ && i < n) shown = k < verdict_.left.size() ? std::to_string(verdict_.left[k++]) : "";
    lblda[i].SetCaption(shown);
    lblda[i].SetVisible(true);
    TxtNum[i].SetForeColor(kBoardWrong);
  }
}

void frmGeomLines::RevealHint() {
  const int c = CurrentBox;
  // Without a visible current box there is nothing to fill.
  if (!TxtNum.Exists(c) || !TxtNum[c].Visible()) return;
  const int n = Count();
  TxtNum[c].SetForeColor(kHinted);
  int next = c;
  if (c < n) {
    // The length is chosen from all the texts typed so far, not from the box's position. A
    // negative result means there is none to give: the text stays and the input still moves on.
    const int length = HintLength(lengths_, Texts());
    if (length >= 0) TxtNum[c].SetText(std::to_string(length));
    next = c + 1;
  } else {
    TxtNum[c].SetText(std::to_string(Total()));
    // After the sum comes the answer in box 6; from box 6 itself the input stays where it is.
    if (c == n) next = 6;
  }
  MoveInput(next, true);
  if (TxtNum[next].Visible()) TxtNum[next].SetForeColor(kHinted);
}

// Clears the pupil's work only: the problem, its figure and the layout remain for another try.
void frmGeomLines::ResetScreen() {
  swfdayso.SetVisible(true);
  for (int i = 0; i < kPolylineBoxes; ++i) {
    TxtNum[i].SetText("");
    lblda[i].SetVisible(false);
  }
  MoveInput(FirstBox(), true);
}

void frmGeomLines::NextProblem() {
  ExerciseForm::NextProblem();
  // The base call may leave the form unloaded, and then there is no box to move to.
  if (Loaded()) MoveInput(FirstBox(), true);
}

void frmGeomLines::TeacherDialogDone(bool) {
  if (Loaded()) MoveInput(FirstBox(), true);
}

// --- typing ------------------------------------------------------------------------------------

void frmGeomLines::KeyDownIn(int i, int& keyCode) {
  const int n = Count();
  // False in the short form, where box n is hidden; Left and Up from the answer then lead nowhere.
  const bool sumShown = n < 6 && TxtNum[n].Visible();
  int target = -1;
  // Left leaves a box only with the caret at its start, so within a number it still moves the
  // caret. From box 0 the target becomes -1, which the check below turns away.
  if (keyCode == ui::VK_LEFT && TxtNum[i].SelStart() == 0) target = i == 6 ? (sumShown ? n : -1) : i - 1;
  if (keyCode == ui::VK_RIGHT && i < n) target = i + 1;
  if (keyCode == ui::VK_DOWN && i != 6) target = 6;
  if (keyCode == ui::VK_UP && i == 6 && sumShown) target = n;
  if (target < 0 || !TxtNum[target].Visible()) return;
  // The key is used up here, so it does not also act in a text box after the move.
  keyCode = 0;
  MoveInput(target, true);
}

}  // namespace ard
