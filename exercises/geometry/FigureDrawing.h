#pragma once
// The figure of a perimeter-and-area problem drawn to scale in its panel: the outline (a box for
// the square and rectangle, lines for the others), the dotted heights and diagonals, and the
// letters of the sentence. Coordinates are twips in the panel, x right and y down.
#include <string>
#include <vector>

#include "exercises/geometry/SolutionLines.h"

namespace ard::geometry {

struct Segment {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool dotted = false;
};

struct Letter {
  std::string text;
  int left = 0, top = 0;
  bool centred = false;  // left is the centre of the letter
  Segment side;          // the side, diagonal or height it names
};

struct FigurePicture {
  bool box = false;  // ShpHinh: the square or rectangle
  int boxLeft = 0, boxTop = 0, boxWidth = 0, boxHeight = 0;
  std::vector<Segment> lines;  // Line1(0), Line1(1), ...
  std::vector<Letter> letters;  // lb(0), lb(1), lb(2)
  double scale = 0;            // twips per unit of measure
};

// Twips per unit for a figure of extent x by y units in a w by h panel: the whole part of the
// largest scale that keeps the figure within half the panel each way, or that scale itself when
// the figure is too large for one twip per unit. 0 when an extent is not positive.
double FigureScale(int w, int h, double x, double y);

// The figure of a problem (a, b, h as the solution lines take them) in a w by h panel.
FigurePicture DrawFigure(FigureKind figure, Question question, double a, double b, double h, int panelWidth,
                         int panelHeight);

}  // namespace ard::geometry
