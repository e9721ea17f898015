#include "exercises/drawing/ParallelDrawing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace ard::drawing {

DotPlace GridDot(int index) { return {460 + 840 * (index % kGridColumns), 1550 + 800 * (index / kGridColumns)}; }

BoardSegment GridSegment(int from, int to) {
  const DotPlace a = GridDot(from), b = GridDot(to);
  return {a.left + 50, a.top + 50, b.left + 50, b.top + 50};
}

std::optional<ThroughPointTask> TaskThrough(int c) {
  const DotPlace dc = GridDot(c);
  const int row = c / kGridColumns;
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

int64_t SquaredLength(int x1, int y1, int x2, int y2) {
  const int64_t dx = x2 - x1, dy = y2 - y1;
  return dx * dx + dy * dy;
}

bool RelationJudge::FreeLine(DotPlace p, DotPlace q) const {
  if (relation_ == kPerpendicular) {
    if (p.top == q.top) return false;
    const int upper = std::min(p.top, q.top), lower = std::max(p.top, q.top);
    if (!(upper <= c_.top && c_.top <= lower && upper <= abY_ && abY_ <= lower)) return false;
    return std::abs(p.left - c_.left) <= 40;  // the other end may lie anywhere sideways
  }
  if (p.left == q.left) return false;
  const int west = std::min(p.left, q.left), east = std::max(p.left, q.left);
  if (!(west <= c_.left && c_.left <= east)) return false;
  return std::abs(p.top - c_.top) <= 40;
}

bool RelationJudge::HintLine(DotPlace d) const {
  return relation_ == kPerpendicular ? d.left == c_.left : d.top == c_.top;
}

bool RelationJudge::Segments(const BoardSegment& s1, const BoardSegment& s2) const {
  return relation_ == kPerpendicular ? Perpendicular(s1, s2) : Parallel(s1, s2);
}

bool RelationJudge::Perpendicular(const BoardSegment& s1, const BoardSegment& s2) const {
  const bool vertical1 = s1.x1 == s1.x2, vertical2 = s2.x1 == s2.x2;
  const bool level1 = s1.y1 == s1.y2, level2 = s2.y1 == s2.y2;
  if (vertical1) return level2;
  if (vertical2) return level1;
  if (level1 || level2) return false;
  // Both slanted. The ratio of whole squared lengths is compared exactly: as a quotient of
  // rounded square roots it would be 0.2, 0.5 or 0.8 only when the rounding happened to agree.
  const int leftX = s1.x1 < s1.x2 ? s1.x1 : s1.x2, leftY = s1.x1 < s1.x2 ? s1.y1 : s1.y2;
  const int rightX = s2.x1 > s2.x2 ? s2.x1 : s2.x2, rightY = s2.x1 > s2.x2 ? s2.y1 : s2.y2;
  const int64_t c2 = SquaredLength(leftX, leftY, rightX, rightY);
  const int64_t sum = SquaredLength(s1.x1, s1.y1, s1.x2, s1.y2) + SquaredLength(s2.x1, s2.y1, s2.x2, s2.y2);
  if (c2 == 0 || 5 * c2 == sum || 2 * c2 == sum || 5 * c2 == 4 * sum) return true;
  return sum <= c2 && 20 * c2 < 21 * sum;  // 1 <= r < 1.05
}

bool RelationJudge::Parallel(const BoardSegment& s1, const BoardSegment& s2) const {
  const int64_t d2 = SquaredLength(s1.x1, s1.y1, s2.x2, s2.y2);
  if (d2 == 0) return true;  // s2 ends where s1 begins: no angle to compare
  const int64_t a2 = SquaredLength(s1.x1, s1.y1, s1.x2, s1.y2), b2 = SquaredLength(s2.x1, s2.y1, s2.x2, s2.y2);
  const int64_t e2 = SquaredLength(s1.x2, s1.y2, s2.x2, s2.y2), f2 = SquaredLength(s1.x1, s1.y1, s2.x1, s2.y1);
  const double d = std::sqrt(static_cast<double>(d2));
  const double k1 = static_cast<double>(d2 + a2 - e2) / (2 * d * std::sqrt(static_cast<double>(a2)));
  const double k2 = static_cast<double>(d2 + b2 - f2) / (2 * d * std::sqrt(static_cast<double>(b2)));
  return std::abs(std::cos(k1) - std::cos(k2)) <= 5e-7;
}

void FreeDrawing::Clear() { *this = FreeDrawing{}; }

bool FreeDrawing::Place(float x, float y, DotPlace c) {
  const bool first = points_.empty() && count_ < 1;
  const bool second = count_ == 1 && line_ && points_.size() == 1;
  if (!first && !second) return false;
  count_ += 1;
  Point p;
  p.dot = {static_cast<int>(std::lround(x)) - (count_ == 2 ? 60 : 20), static_cast<int>(std::lround(y)) - 60};
  p.letter = points_.empty() ? 'E' : 'F';
  if (std::abs(p.dot.left - c.left) <= 100 && std::abs(p.dot.top - c.top) <= 100) {
    p.dot = c;
    p.onC = true;
  }
  points_.push_back(p);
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
  startX_ = endX_ = mouseX_ = static_cast<float>(d.left + 50);
  startY_ = endY_ = mouseY_ = static_cast<float>(d.top + 60);
  line_ = begun_ = tracking_ = true;
  return true;
}

bool FreeDrawing::Track(float x, float y) {
  if (!line_) return false;
  mouseX_ = x;
  mouseY_ = y;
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
  count_ = 1;
}

ToolSpot RulerBoardDrop(ToolSpot at) {
  const float L = at.left, T = at.top;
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
