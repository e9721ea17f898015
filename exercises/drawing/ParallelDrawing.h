#pragma once
// Drawing parallel and perpendicular segments on the 60-point dot grid, as plain data: the
// places of the grid, the given segment AB under (or over) a point C, the pupil's free points
// and the one free line drawn from them, the hint's solutions, and the judge that decides
// whether a drawing holds the asked relation. Joined segments are judged exactly on their
// directions in grid steps; the free line, drawn by hand, within a fixed tolerance.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "shell/services/ToolDrag.h"

namespace ard::drawing {

// The relation a problem asks for.
enum RelationKind { kPerpendicular = 1, kParallel = 2 };

// The grid: point i = 10 x row + column, rows 0..5, columns 0..9. Columns stand 840 twips
// apart and rows 800; the pupil sees the cells as squares.
constexpr int kGridColumns = 10, kGridRows = 6, kGridDots = kGridColumns * kGridRows;
constexpr int kColumnStep = 840, kRowStep = 800;

// A dot's place (its top-left corner); its anchor, where segments meet it, is 50 twips right
// and down.
struct DotPlace {
  int left = 0, top = 0;
  bool operator==(const DotPlace&) const = default;
};
DotPlace GridDot(int index);

// A segment from its first end (the point pressed first) to its second end, in twips.
struct BoardSegment {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
BoardSegment GridSegment(int from, int to);  // between the anchors of two grid points

// The given segment of a draw-through-a-point problem: A, B (grid indexes) and C. AB lies in
// row 0 (row 1 when C is in row 0), from column 0 to one column right of C; nullopt when C is
// in the last column, where no B fits.
struct ThroughPointTask {
  int c = 0, a = 0, b = 0;
  int AbY() const { return GridDot(a).top + 50; }
};
std::optional<ThroughPointTask> TaskThrough(int c);

// The point D that the hint joins to C: perpendicular, AB's row in C's column when C lies below
// AB, else the row after AB's; parallel, the first point of C's row (the second when C is it).
int HintPointD(int relation, const ThroughPointTask& task);

// The hint's segments among given points (grid indexes in increasing order), as pairs of list
// positions: two points of one row, then for a perpendicular a column's two points that span
// that row inside the first segment's width, for a parallel two points of another row. Holds
// one pair (or none) when no second segment exists.
std::vector<std::pair<int, int>> HintSegments(int relation, const std::vector<int>& points);

class RelationJudge {
 public:
  explicit RelationJudge(int relation, DotPlace c = {}, int abY = 0) : relation_(relation), c_(c), abY_(abY) {}

  // A free line through C: p is the point placed last, q the one before it. Perpendicular: the
  // line spans C's top and AB's y, and both ends lie within 40 twips of C's left (so it stands
  // upright, as AB lies level); parallel: it spans C's left and both ends lie within 40 twips
  // of C's top.
  bool FreeLine(DotPlace p, DotPlace q) const;
  // The hint's line from C to D: D in C's column (perpendicular) or row (parallel).
  bool HintLine(DotPlace d) const;
  // Two joined segments, by their directions in grid steps (dx1, dy1) and (dx2, dy2):
  // perpendicular when dx1 dx2 + dy1 dy2 = 0, parallel when dx1 dy2 - dy1 dx2 = 0 and they are
  // not one segment drawn twice. Segments need not meet; two on one line are parallel.
  bool Segments(const BoardSegment& s1, const BoardSegment& s2) const;

 private:
  bool Perpendicular(const BoardSegment& s1, const BoardSegment& s2) const;
  bool Parallel(const BoardSegment& s1, const BoardSegment& s2) const;
  int relation_;
  DotPlace c_;
  int abY_;
};

// The pupil's free points (E and F) and the free line drawn from one of them: a click places E,
// a press on a free point starts the line, which follows the mouse, and the next click places F
// and fixes the line there. The line is given up when the pointer leaves the board's margins
// (or the board), after which a press on a free point starts it again. Two points at most.
class FreeDrawing {
 public:
  struct Point {
    DotPlace dot;
    char letter = 'E';
    bool onC = false;  // moved onto C's dot; its own letter is hidden
  };

  void Clear();
  // A click on the board at x, y; C's dot draws a point placed close by onto it. False when no
  // point is placed (two placed, or one placed with no line following the mouse).
  bool Place(float x, float y, DotPlace c);
  // A press on free point k (0-based); false when a line was begun already.
  bool StartLine(int k);
  // The mouse at x, y over the board. The line follows while it is tracking; out of the
  // margins it is given up (true).
  bool Track(float x, float y);
  // The pointer left the board or a button is pressed: a line following the mouse is given up.
  bool Cancel();

  const std::vector<Point>& Points() const { return points_; }
  bool HasLine() const { return line_; }
  bool Tracking() const { return tracking_; }
  bool Begun() const { return begun_; }
  int Count() const { return count_; }
  // The line fixed by a second point: what the judge looks at.
  bool Finished() const { return line_ && !tracking_ && points_.size() == 2; }
  float StartX() const { return startX_; }
  float StartY() const { return startY_; }
  float EndX() const { return endX_; }
  float EndY() const { return endY_; }

  // The free line's margins on the board.
  static bool InMargins(float x, float y) { return !(x < 30 || x > 9290 || y < 30 || y > 5780); }

 private:
  void GiveUp();
  std::vector<Point> points_;
  int count_ = 0;
  bool line_ = false, begun_ = false, tracking_ = false;
  float startX_ = 0, startY_ = 0, endX_ = 0, endY_ = 0, mouseX_ = 0, mouseY_ = 0;
};

// The pull-back rules of the drawing screen's ruler (board 9495 x 6045), tested in order on the
// dropped position; the first that holds is applied.
ToolSpot RulerBoardDrop(ToolSpot at);

}  // namespace ard::drawing
