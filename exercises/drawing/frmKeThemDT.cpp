/*
 * Runs a join-the-dots exercise in which extra segments cut a given outline into shapes.
 * MakeProblem picks the figure, then DrawProblem settles its variant, loads its points and joins
 * them into the outline. The pupil's segments go into the same grid, where CompareAnswers judges
 * them and DrawSolution marks the wrong ones and adds the missing ones. The flag solutionShown_
 * ties the hint to the rest: it locks new segments and keeps the solution from being drawn twice
 * until the screen is cleared.
 */
#include "exercises/drawing/frmKeThemDT.h"

#include <string>

#include "problems/draw/Random.h"
#include "state/AppState.h"
#include "state/ProblemRecord.h"

namespace ard {

using namespace drawing;

namespace {

constexpr uint32_t kTextBlue = 16711680;

// The board; the task in two lines (the longer texts are wider than the board; the outlines
// begin well below them); the feedback in the right margin, beside the board.
constexpr LayoutRow kLayout[] = {
    {"Pic", -1, 810, 1170, 8640, 6030},
    {"LblYc", -1, 480, 360, 7800, 600, Look::BoardLabel, 12, kTextBlue},
    {"swfWR", -1, 9600, 2400, 1800, 1800},
    {"imgWR", -1, 9600, 4400, 1800, 1200},
};

bool PairJoined(const DotGrid& g, char a, char b) { return g.Joined(g.Find(a), g.Find(b)); }

}  // namespace

frmKeThemDT::frmKeThemDT() : JoinScreen(std::string(kWindowName), Config().Counting(ProblemCounting::AfterFirst), "ImgThua") {
  LayOut(kLayout);
  Pic.SetBackColor(kBoardLavender);
  Board.BuildPoints(8);
  Board.Margins = {100, 300, 8540, 6000};
  Board.StartLocked = [this] {
    // With a figure whose count is 2, the second extra segment locks the board; taking one away
    // brings the count down to 1 and lifts that condition.
    return swfWR.Visible() || solutionShown_ || ExtraSegmentCount() >= CutFigureOf(figure_, variant_).count;
  };
  // The mark of the figure of two squares stays live while the feedback shows.
  Board.MarkClicked = [this](int) { return figure_ == 8 || !swfWR.Visible(); };
}

bool frmKeThemDT::IsAnswered() const { return ExtraSegmentCount() > 0; }

void frmKeThemDT::MakeProblem() {
  gProblem.ProblemOption = 0;
  gProblem.ProblemType = static_cast<int16_t>(RandomNumber(1, kCutFigures));
}

void frmKeThemDT::DrawProblem() {
  swfdayso.SetVisible(false);
  figure_ = gProblem.ProblemType;
  // Figure 2 alone draws its variant at random, and a variant already set to 1 or 2 is kept.
  // MakeProblem's 0 is what asks for a fresh draw.
  if (figure_ == 2 && gProblem.ProblemOption != 1 && gProblem.ProblemOption != 2)
    gProblem.ProblemOption = static_cast<int16_t>(RandomNumber(1, 2));
  variant_ = gProblem.ProblemOption;
  solutionShown_ = false;
  LblYc.SetCaption(CutProblemText(figure_, variant_));
  LblYc.SetVisible(true);
  DrawBoardGrid(Pic);
  // This must come before CutFigureOf: a figure outside 1 to kCutFigures leaves an empty board.
  if (figure_ < 1 || figure_ > kCutFigures) {
    Board.HideAllPoints();
    Board.Grid.SetPoints({});
    Board.Sync();
    return;
  }
  const CutFigure& f = CutFigureOf(figure_, variant_);
  Board.FinishedColour = f.finishedColour;
  Board.ShowPoints(f.points, {}, false);
  DrawGivenSides();
}

void frmKeThemDT::DrawGivenSides() {
  const int n = static_cast<int>(Board.Grid.Points().size());
  // The remainder closes the outline: with 5 points, point 4 is joined back to point 0.
  for (int i = 0; i < n; ++i) Board.Grid.AddSegment(i, (i + 1) % n, kGivenMagenta, true);
  Board.Sync();
}

bool frmKeThemDT::CompareAnswers() { return JudgeCutFigure(Board.Grid, figure_, variant_, ExtraSegmentCount()); }

void frmKeThemDT::DrawSolution(bool fromCheck) {
  if (figure_ < 1 || figure_ > kCutFigures) return;
  DotGrid& g = Board.Grid;
  const CutFigure& f = CutFigureOf(figure_, variant_);
  // A segment matches in either direction, since the pupil may draw A to B or B to A.
  auto accepted = [&](const JoinedSegment& s) {
    for (const AcceptedSegments& a : f.alternatives)
      for (const std::string& p : a.pairs) {
        const int x = g.Find(p[0]), y = g.Find(p[1]);
        if ((s.from == x && s.to == y) || (s.from == y && s.to == x)) return true;
      }
    return false;
  };
  std::vector<int> examined;
  if (f.onlyLastExamined) {
    if (const int k = g.LastShownSegment(); k >= 0) examined.push_back(k);
  } else {
    // The number already collected is passed as the argument, so each call reaches a further
    // segment until a negative index ends the loop.
    for (int k; (k = g.LastShownSegment(static_cast<int>(examined.size()))) >= 0;) examined.push_back(k);
  }
  // Marking comes before the solution is added, so the solution's own segments are never examined.
  for (int k : examined) {
    if (accepted(g.Segments()[static_cast<size_t>(k)])) continue;
    int dx = 0, dy = 0;
    if (f.sideMarks) {
      // The two diagonals cross at the middle of the missing segment: marks stand beside it.
      if (!PairJoined(g, 'A', 'D')) dx = -350, dy = 150;
      if (!PairJoined(g, 'B', 'E')) dx = 300, dy = 100;
    }
    g.Mark(k, kMarkRed, dx, dy);
  }
  for (const OutlineSolutionStep& step : f.solution) {
    // The letters are read in pairs: "ABCD" drops the step if A-B or C-D is joined, and an empty
    // text tests the step's own two ends.
    const std::string unless = step.unlessJoined.empty() ? std::string{step.from, step.to} : step.unlessJoined;
    bool needless = false;
    for (size_t i = 0; i + 1 < unless.size(); i += 2) needless = needless || PairJoined(g, unless[i], unless[i + 1]);
    if (!needless) g.AddSegment(g.Find(step.from), g.Find(step.to), fromCheck ? step.checkColour : step.hintColour);
  }
  Board.Sync();
}

void frmKeThemDT::ShowSolution() {
  if (!solutionShown_) DrawSolution(true);
}

void frmKeThemDT::RevealHint() {
  if (solutionShown_) return;
  DrawSolution(false);
  // Set only after drawing, as ShowSolution and a second hint both stop on it.
  solutionShown_ = true;
}

void frmKeThemDT::ClearScreen() {
  ClearDrawing();
  solutionShown_ = false;
}

void frmKeThemDT::ResetScreen() {
  ClearScreen();
  // The figure and variant stay as they were, so the pupil starts again on the same outline.
  if (figure_ >= 1 && figure_ <= kCutFigures) DrawGivenSides();
}

}  // namespace ard
