/*
 * Sets a count of segments to draw, scatters enough points on a ten by six grid, and judges the
 * drawing by its segment count alone. MakeProblem leaves the count in gProblem, DrawProblem turns
 * it into required_ and places the points, and the joining itself runs in Board. Solution and hint
 * both start from required_ minus the counted segments: a positive difference is filled with
 * random free pairs, a negative one picks out the latest segments. hintGiven_ links the steps:
 * once set, it blocks new segments and a second hint or solution until the screen is cleared or a
 * problem is drawn.
 */
#include "exercises/drawing/frmNoiDiemDT.h"

#include <algorithm>
#include <string>

#include "platform/movie/Palette.h"
#include "problems/draw/Random.h"
#include "shell/services/RandomData.h"
#include "state/AppState.h"
#include "state/ProblemRecord.h"

namespace ard {

using namespace drawing;

namespace {

constexpr int kColumns = 10, kDots = 60;
constexpr uint32_t kTextColour = 0x0040C0;

// Places run row by row from 0 to 59. Place 23 is column 3, row 2, so its dot stands at 2980, 3150
// and its hit area starts at 2900, 3115.
FigurePoint GridPlace(int index) {
  const int c = index % kColumns, r = index / kColumns;
  const int left = 460 + 840 * c, top = 1550 + 800 * r;
  FigurePoint p;
  p.dotLeft = left;
  p.dotTop = top;
  p.hitLeft = left - 80;
  p.hitTop = top - 35;
  // The letter stands up and to the left of its dot, a few pixels clear of the dot's disc.
  p.letterLeft = left - 280;
  p.letterTop = top - 150;
  return p;
}

// The board with the task; the feedback stands in the right margin, beside the board.
constexpr LayoutRow kLayout[] = {
    {"Pic", -1, 840, 1320, 8640, 6030},
    {"LblYc", -1, 1350, 285, 6000, 420, Look::BoardLabel, 13.5, kTextColour},
    {"swfWR", -1, 9600, 2400, 1800, 1800},
    {"imgWR", -1, 9600, 4400, 1800, 1200},
};

// The lower bounds leave enough pairs to join: three points have three pairs for one or two
// segments, four points have six for up to five.
int PointsFor(int n) {
  if (n == 1) return static_cast<int>(RandomNumber(3, 4));
  if (n == 2) return static_cast<int>(RandomNumber(3, 5));
  return static_cast<int>(RandomNumber(4, 6));
}

}  // namespace

frmNoiDiemDT::frmNoiDiemDT() : JoinScreen(std::string(kWindowName), Config().Counting(ProblemCounting::AfterFirst), "ImgNhan") {
  LayOut(kLayout);
  Pic.SetBackColor(kBoardLavender);
  PlainBacking(LblYc);
  Board.BuildPoints(6);
  Board.StartLocked = [this] { return hintGiven_ || swfWR.Visible(); };
  // Marks still answer after the hint, unlike new segments, so struck extras can be removed.
  Board.MarkClicked = [this](int) { return !swfWR.Visible(); };
}

void frmNoiDiemDT::MakeProblem() {
  gProblem.ProblemType = static_cast<int16_t>(RandomNumber(1, 5));
}

void frmNoiDiemDT::DrawProblem() {
  swfdayso.SetVisible(false);
  hintGiven_ = false;
  // Out-of-range counts are pulled in: 0 becomes 1, 9 becomes 5.
  required_ = std::clamp<int>(gProblem.ProblemType, 1, 5);
  LblYc.SetCaption("Hãy nối các điểm thành " + std::to_string(required_) + " đoạn thẳng");
  LblYc.SetVisible(true);
  const int count = PointsFor(required_);
  gProblem.ChoiceList.clear();
  places_.clear();
  for (int k = 0; k < count; ++k) {
    int c = 0;
    do {
      c = static_cast<int>(RandomNumber(0, kDots - 1));
    } while (std::find(places_.begin(), places_.end(), c) != places_.end() || !IsUnrelatedToList(c, k));
    places_.push_back(c);
    gProblem.ChoiceList.push_back(c);
  }
  std::vector<FigurePoint> points;
  for (int c : places_) points.push_back(GridPlace(c));
  DrawBoardGrid(Pic);
  Board.ShowPoints(points);
}

bool frmNoiDiemDT::CompareAnswers() { return Board.Grid.CountedSegments() == required_; }

void frmNoiDiemDT::AddMissing(int count, uint32_t colour) {
  const int n = static_cast<int>(Board.Grid.Points().size());
  for (int added = 0; added < count; ++added) {
    // Rebuilt on every pass, since the segment just added uses up a pair.
    std::vector<std::pair<int, int>> open;
    for (int p = 0; p < n; ++p)
      for (int q = p + 1; q < n; ++q)
        if (!Board.Grid.Joined(p, q)) open.emplace_back(p, q);
    if (open.empty()) return;
    const auto& pick = open[static_cast<size_t>(RandomNumber(0, static_cast<double>(open.size()) - 1))];
    Board.Grid.AddSegment(pick.first, pick.second, colour);
  }
}

void frmNoiDiemDT::ShowSolution() {
  if (hintGiven_) return;
  const int d = required_ - Board.Grid.CountedSegments();
  if (d > 0) AddMissing(d, kGivenMagenta);
  std::vector<int> extra;
  // With 3 asked and 5 drawn, d is -2, so j takes 0 and 1; with d at zero or above the loop does
  // not run.
  for (int j = 0; j < -d; ++j) extra.push_back(Board.Grid.LastShownSegment(j));
  for (int k : extra)
    if (k >= 0) Board.Grid.Mark(k, kMarkRed);
  Board.Sync();
}

void frmNoiDiemDT::RevealHint() {
  if (hintGiven_) return;
  const int d = required_ - Board.Grid.CountedSegments();
  if (d > 0) AddMissing(d, kHintGreen);
  // The latest segments are struck, from the last one back.
  std::vector<int> struck;
  // Collected before any is struck, so each step back counts from the same drawing.
  for (int j = 0; j < -d; ++j) struck.push_back(Board.Grid.LastShownSegment(j));
  for (int k : struck) {
    if (k < 0) continue;
    Board.Grid.Strike(k);
    Board.Grid.Mark(k, kStruckGrey);
  }
  hintGiven_ = true;
  Board.Sync();
}

void frmNoiDiemDT::ClearScreen() {
  ClearDrawing();
  hintGiven_ = false;
}

void frmNoiDiemDT::ResetScreen() { ClearScreen(); }

}  // namespace ard
