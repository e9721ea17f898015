#pragma once
// The polyline screen without its controls: the vertices of a zigzag of 45-degree segments or of
// a staircase (right, up, right, down, right) scaled to fit the drawing area, and the judge of
// the sum line whose terms may come in any order.
#include <array>
#include <string>
#include <vector>

namespace ard::geometry {

struct PolylineFigure {
  std::vector<int> x, y;  // vertices 0..n, twips in the drawing area, y down
  double scale = 0;       // twips per unit of length
};

// The vertices of the segments `lengths` (1..n of them) in a w by h area. The staircase starts
// at `startX`. The scale is the largest whole one (down to 2) at which every vertex keeps its
// margins, and below 2 whatever keeps a teacher's long segment inside.
PolylineFigure PlacePolyline(const std::vector<int>& lengths, bool staircase, int w, int h, int startX);

constexpr int kPolylineBoxes = 7;  // boxes 0..5 of the line, box 6 the answer
using PolylineTexts = std::array<std::string, kPolylineBoxes>;

struct PolylineVerdict {
  bool right = true;
  std::array<bool, kPolylineBoxes> wrong{};
  std::vector<int> left;  // the lengths no term matched, in list order
};

// Full kind: boxes 0..n-1 are the terms in any order, box n their sum; both kinds: box 6 the
// total. A term or sum must be a plain whole number.
PolylineVerdict JudgePolyline(const std::vector<int>& lengths, bool full, const PolylineTexts& typed);
// The first length equal to the value of none of boxes 0..5 (an empty box is 0); -1 for none.
int HintLength(const std::vector<int>& lengths, const PolylineTexts& typed);

}  // namespace ard::geometry
