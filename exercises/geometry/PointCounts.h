#pragma once
// What the two counting screens count, without controls: the pictures of named points joined by
// segments (how many segments each shows, which picture a problem draws), and the ten lines with
// their sixty dots (which dots lie on a line).
#include <string>
#include <vector>

namespace ard::geometry {

// --- points and segments ---

// The segments picture `variant` of `points` points shows; 0 for a picture that does not exist.
int SegmentCount(int points, int variant);
// The picture a problem of `points` points draws: for five points the first problem of a visit
// never draws picture 3, a later one never picture 6.
int DrawPictureVariant(int points, bool firstProblem);
// "53.gif" for five points, picture 3 (under Common\khac\hinh1\).
std::string SegmentPictureFile(int points, int variant);

// --- dots on a line ---

struct LineEnds {
  int x1, y1, x2, y2;
};
struct DotPlace {
  int left, top;
};
constexpr int kLineCount = 10, kDotCount = 60, kDotsPerLine = 6;

// Line `line` as a straight line, as a segment and its two end ticks; dot i (its box's corner;
// dots 6L to 6L + 5 lie on line L and inside its segment).
const LineEnds& StraightLine(int line);
const LineEnds& SegmentOf(int line);
const LineEnds& SegmentTick(int line, int end);  // end 0 or 1
const DotPlace& Dot(int dot);
// How many of `dots` (each counted once) lie on `line`.
int DotsOnLine(const std::vector<int>& dots, int line);

}  // namespace ard::geometry
