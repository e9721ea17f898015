#pragma once
// The fixed line-pair drawings of the parallel and perpendicular screen: sixteen pairs for
// perpendicular lines, twelve figures of two lines and a crossing one for parallel lines, and
// the answer each figure expects.
#include <string>

namespace ard::drawing {

struct BoardLine {
  int x1, y1, x2, y2;
};
struct NamedLine {
  BoardLine line;
  const char* name;  // "d1" .. "d4"
  int labelLeft, labelTop;
};

// Perpendicular figure k (0..15): lines Linev(2k), Linev(2k + 1) and their labels. Figures 0..7
// stand on the left half, 8..15 on the right.
struct PerpendicularFigure {
  NamedLine first, second;
};
const PerpendicularFigure& PerpendicularFigureOf(int k);

// Parallel figure g (1, 4, .., 34): lines Lines(g - 1), Lines(g), Lines(g + 1), the two named
// ones and the one crossing them; labels LblNames(2j), LblNames(2j + 1) with j = (g - 1) / 3.
struct ParallelFigure {
  NamedLine first, second;
  BoardLine crossing;
};
const ParallelFigure& ParallelFigureOf(int g);

// The expected answer of a figure in perpendicular mode (mode not 0) or parallel mode (0);
// empty for a number that is no figure of the mode.
std::string showAnser(int mode, int figure);

}  // namespace ard::drawing
