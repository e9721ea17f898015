/*
 * Turns grid indexes into twips and builds problems, hints and verdicts from those places. GridDot
 * is the base of the task and hint searches, which scan indexes row by row and take the first
 * match. RelationJudge keeps only the relation, C and AB's height, and changes nothing when asked.
 * FreeDrawing is a small state machine driven by Place, StartLine and Place again, with Track
 * supplying the mouse between them. RulerBoardDrop stands apart and only corrects a position.
 */
#include "exercises/drawing/ParallelDrawing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace ard::drawing {

// Index 23 is column 3 of row 2, so its dot lies at 460 + 2520 = 2980, 1550 + 1600 = 3150.
DotPlace GridDot(int index) {
  return {460 + kColumnStep * (index % kGridColumns), 1550 + kRowStep * (index / kGridColumns)};
}

BoardSegment GridSegment(int from, int to) {
  const DotPlace a = GridDot(from), b = GridDot(to);
  return {a.left + 50, a.top + 50, b.left + 50, b.top + 50};
}

std::optional<ThroughPointTask> TaskThrough(int c) {
  const DotPlace dc = GridDot(c);
  const int row = c / kGridColumns;
  // The first row that is not C's supplies A, and the first dot right of C in that row is B. For C
  // = 23 this gives A = 0 and B = 4.
  for (int i = 0; i + 1 < kGridDots; ++i) {
    if (i / kGridColumns == row || GridDot(i).left > dc.left) continue;
    for (int j = i + 1; j < kGridDots && j / kGridColumns == i / kGridColumns; ++j)
      if (GridDot(j).left > dc.left) return ThroughPointTask{c, i, j};
  }
  return std::nullopt;
}

int HintPointD(int relation, const ThroughPointTask& task) {
  const DotPlace c = GridDot(task.c);
  const int y = task.AbY();
  for (int i = 0; i < kGridDots; ++i) {
    const DotPlace p = GridDot(i);
    if (relation == kPerpendicular) {
      if (p.left != c.left) continue;
      // AbY is 50 below the dots of AB's row, so that row passes the first test but not the
      // second. C = 23 over y 1600 gives D = 3; C = 3 over y 2400 skips dot 13 (top 2350) and
      // gives 23.
      if (c.top > y ? p.top <= y : p.top >= y) return i;
    } else if (p.top == c.top) {
      return p.left < c.left ? i : i + 1;
    }
  }
  return task.c;  // not reached: C's own column and row always hold such a point
}

std::vector<std::pair<int, int>> HintSegments(int relation, const std::vector<int>& points) {
  const int n = static_cast<int>(points.size());
  const auto at = [&](int k) { return GridDot(points[static_cast<size_t>(k)]); };
  std::vector<std::pair<int, int>> out;
  int i = -1, j = -1;
  // Increasing indexes make i the left end and j the right end, which the width test below relies
  // on. Points {2, 10, 14, 22} give the pair (1, 2), and for a perpendicular then (0, 3), dots 2
  // and 22 in one column.
  for (int p = 0; p < n && i < 0; ++p)
    for (int q = p + 1; q < n; ++q)
      if (at(q).top == at(p).top) {
        i = p, j = q;
        break;
      }
  if (i < 0) return out;
  out.emplace_back(i, j);
  const DotPlace pi = at(i);
  const int xi = pi.left, xj = at(j).left;
  if (relation == kPerpendicular) {
    for (int p = 0; p + 1 < n; ++p) {
      const DotPlace pp = at(p);
      if (pp.left < xi || pp.left > xj || pp.top > pi.top) continue;
      for (int q = p + 1; q < n; ++q)
        if (at(q).left == pp.left && at(q).top >= pi.top) {
          out.emplace_back(p, q);
          return out;
        }
    }
    return out;
  }
  for (int p = 0; p < n; ++p) {
    if (at(p).top == pi.top) continue;
    for (int q = p + 1; q < n; ++q)
      if (at(q).top == at(p).top) {
        out.emplace_back(p, q);
        return out;
      }
  }
  return out;
}

namespace {

// A segment's direction in grid steps, (dx / 840, dy / 800), scaled by 840 x 800 so that it
// stays whole. Directions are compared in steps because the pupil sees the cells as squares:
// the two diagonals of a cell are at a right angle there, though not in twips.
struct GridDirection {
  int64_t x = 0, y = 0;
  bool None() const { return x == 0 && y == 0; }
};

GridDirection DirectionOf(const BoardSegment& s) {
  // The diagonals (840, 800) and (840, -800) become (672000, 672000) and (672000, -672000), whose
  // dot product is 0. Such products pass 32 bits, hence int64_t.
  return {int64_t{s.x2 - s.x1} * kRowStep, int64_t{s.y2 - s.y1} * kColumnStep};
}

bool SameSegment(const BoardSegment& a, const BoardSegment& b) {
  const bool forwards = a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
  const bool backwards = a.x1 == b.x2 && a.y1 == b.y2 && a.x2 == b.x1 && a.y2 == b.y1;
  return forwards || backwards;
}

}  // namespace

bool RelationJudge::FreeLine(DotPlace p, DotPlace q) const {
  if (relation_ == kPerpendicular) {
    if (p.top == q.top) return false;
    const int upper = std::min(p.top, q.top), lower = std::max(p.top, q.top);
    // The line must reach both C and AB, not merely stand in the right column; either end may be
    // the upper one.
    if (!(upper <= c_.top && c_.top <= lower && upper <= abY_ && abY_ <= lower)) return false;
    // Both ends in C's column: a line through C that leans aside is not upright.
    return std::abs(p.left - c_.left) <= 40 && std::abs(q.left - c_.left) <= 40;
  }
  if (p.left == q.left) return false;
  const int west = std::min(p.left, q.left), east = std::max(p.left, q.left);
  if (!(west <= c_.left && c_.left <= east)) return false;
  return std::abs(p.top - c_.top) <= 40 && std::abs(q.top - c_.top) <= 40;
}

bool RelationJudge::HintLine(DotPlace d) const {
  return relation_ == kPerpendicular ? d.left == c_.left : d.top == c_.top;
}

bool RelationJudge::Segments(const BoardSegment& s1, const BoardSegment& s2) const {
  return relation_ == kPerpendicular ? Perpendicular(s1, s2) : Parallel(s1, s2);
}

bool RelationJudge::Perpendicular(const BoardSegment& s1, const BoardSegment& s2) const {
  const GridDirection a = DirectionOf(s1), b = DirectionOf(s2);
  // A segment without length has a zero product with every direction and would otherwise count as
  // perpendicular to anything.
  if (a.None() || b.None()) return false;
  return a.x * b.x + a.y * b.y == 0;
}

bool RelationJudge::Parallel(const BoardSegment& s1, const BoardSegment& s2) const {
  const GridDirection a = DirectionOf(s1), b = DirectionOf(s2);
  if (a.None() || b.None() || SameSegment(s1, s2)) return false;
  return a.x * b.y - a.y * b.x == 0;
}

void FreeDrawing::Clear() { *this = FreeDrawing{}; }

bool FreeDrawing::Place(float x, float y, DotPlace c) {
  // count_ is the stage, not just the number of points: a second point needs a line started from
  // the first, and GiveUp sets the stage back to 1.
  const bool first = points_.empty() && count_ < 1;
  const bool second = count_ == 1 && line_ && points_.size() == 1;
  if (!first && !second) return false;
  count_ += 1;
  Point p;
  p.dot = {static_cast<int>(std::lround(x)) - (count_ == 2 ? 60 : 20), static_cast<int>(std::lround(y)) - 60};
  p.letter = points_.empty() ? 'E' : 'F';
  // With C at 2980, 3150, a first click at 3050, 3200 gives 3030, 3140. Both differences are
  // within 100, so the point takes C's exact place and later tolerance tests see no error from it.
  if (std::abs(p.dot.left - c.left) <= 100 && std::abs(p.dot.top - c.top) <= 100) {
    p.dot = c;
    p.onC = true;
  }
  points_.push_back(p);
  // The line ends at the last tracked mouse position, not at the new dot's corner. begun_ stays
  // true, so StartLine refuses another line once this one is fixed.
  if (begun_ && tracking_) {
    tracking_ = false;
    endX_ = mouseX_;
    endY_ = mouseY_;
  }
  return true;
}

bool FreeDrawing::StartLine(int k) {
  if (begun_ || tracking_ || k < 0 || k >= static_cast<int>(points_.size())) return false;
  const DotPlace d = points_[static_cast<size_t>(k)].dot;
  // All three positions start equal, so the line has no length until the mouse moves and the end
  // is defined even if no Track call follows.
  startX_ = endX_ = mouseX_ = static_cast<float>(d.left + 50);
  startY_ = endY_ = mouseY_ = static_cast<float>(d.top + 60);
  line_ = begun_ = tracking_ = true;
  return true;
}

bool FreeDrawing::Track(float x, float y) {
  if (!line_) return false;
  mouseX_ = x;
  mouseY_ = y;
  // A fixed line gets past the first test, but only the remembered mouse position changes; its end
  // stays put.
  if (!(begun_ && tracking_)) return false;
  endX_ = x;
  endY_ = y;
  if (InMargins(x, y)) return false;
  GiveUp();
  return true;
}

bool FreeDrawing::Cancel() {
  if (!(line_ && tracking_)) return false;
  GiveUp();
  return true;
}

void FreeDrawing::GiveUp() {
  line_ = begun_ = tracking_ = false;
  // The first point survives, so StartLine works again and the next Place can still add the
  // second.
  count_ = 1;
}

ToolSpot RulerBoardDrop(ToolSpot at) {
  const float L = at.left, T = at.top;
  // L and T keep the dropped position, so the tests never see a corrected value. A drop at 9000,
  // 300 goes to 7900, 1000. The corrected values lie inside the limits, so dropping there again
  // moves nothing.
  if (T < 600 && 0 < L && L < 8100) {
    at.top = 1000;
  } else if (T < 600 && L > 8100) {
    at = {7900, 1000};
  } else if (T < 600 && L < -6400) {
    at = {-6300, 1000};
  } else if (T < 600 && -6400 < L && L < 0) {
    at.top = 1000;
  } else if (T > 5700 && 0 < L && L < 8100) {
    at.top = 5500;
  } else if (L > 8100 && T < 5700) {
    at.left = 7900;
  } else if (L > 8100 && T > 5700) {
    at = {7900, 5500};
  } else if (L < -6500 && T < 5700) {
    at.left = -6300;
  } else if (L < -6400 && T > 5700) {
    at = {-6300, 5500};
  } else if (-6400 < L && T > 5700) {
    at.top = 5500;
  }
  return at;
}

}  // namespace ard::drawing
