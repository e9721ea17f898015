#pragma once
// The triangle, square and circle of the two inside/outside screens, in the large layout (the
// pupil draws points) and the small one (five lettered points are judged), and the tests that
// place a point inside or outside them. Everything is in whole twips of the drawing area, origin
// at its top-left corner, y downward; the tests compare exact integer products, never roots.
#include <cstdint>
#include <vector>

#include "exercises/geometry/PointCounts.h"

namespace ard::geometry {

enum FigureKind { kTriangle = 1, kSquare = 2, kCircle = 3 };
enum class FigureLayout { Large, Small };
enum class ClickPlace { Refused, Inside, Outside };

struct FigureOutline {
  std::vector<LineEnds> sides;  // none for the circle and for a kind that is no figure
  bool circle = false;
  int centreX = 0, centreY = 0, radius = 0;
  uint32_t colour = 0;
};
// What `kind` draws in `layout`: sides 0 to 3 take the places of Line1(0) to Line1(3), side 0
// (the top of the square) is absent from the triangle.
FigureOutline Outline(int kind, FigureLayout layout);
// The top side as Line1(0) stands at design time, the template of the other sides.
LineEnds TemplateSide(FigureLayout layout);
uint32_t OutlineColour(FigureLayout layout);

// Large layout: a click whose reference point (the new dot's corner) is (x, y). Clicks in whole
// strips along the sides (and a wedge about the triangle's slanted side) are refused, so that a
// point is never placed on the outline; a kind that is no figure refuses every click.
ClickPlace ClassifyClick(int kind, int x, int y);

// Small layout: the 24 fixed candidates (dot corner and letter corner) and whether the dot lies
// inside the figure.
constexpr int kCandidateCount = 24;
struct Candidate {
  DotPlace dot, letter;
};
const Candidate& CandidatePoint(int i);
bool CandidateInside(int kind, int i);

}  // namespace ard::geometry
