#pragma once
// What the midpoint screen measures with, without the controls: the segment of each kind laid
// out for a half-length, the ruler's three pictures with the top edge of their body, the test
// whether a press lies above that edge, the snap of the pupil's mark and its judgement, and the
// pull-back of a dropped ruler.
#include <string>

#include "shell/services/ToolDrag.h"

namespace ard::drawing {

struct RulerPoint {
  double x = 0, y = 0;
};

// One segment on the board: its two halves meet at `middle`; the dots are placed by the
// top-left corner of their 75 x 135 boxes.
struct MidpointLayout {
  RulerPoint start, middle, end;
  RulerPoint startDot, middleDot, endDot;
  RulerPoint startLetter, endLetter, middleLetter;
};

constexpr int kMarkWidth = 75, kMarkHeight = 135;
// Twips per unit on the rulers: a centimetre (the millimetre ruler counts in tens of
// millimetres) or a decimetre.
int MidpointUnitTwips(const std::string& unit);
// Kind 0 slants down to the right, kind 1 up, kind 2 is level; `halfUnits` is the half-length
// in units of `unit`.
MidpointLayout LayOutMidpointSegment(int kind, const std::string& unit, int halfUnits);

// The body of every ruler picture is ten centimetres long (562 pixels) and 600 twips wide.
constexpr int kMidpointRulerLength = 8430;
// The ruler picture `n` (1 level, 2 falling, 3 rising) of the unit, under the Common folder.
std::string MidpointRulerPicture(const std::string& unit, int n);
// The top edge of the ruler's body in picture n, relative to its top-left corner: the first end
// and the second (upper) end.
struct Edge {
  RulerPoint first, second;
};
Edge MidpointRulerEdge(int picture, int pictureWidth);
// A press at p lies above the edge when the line from the edge's upper end to p is flatter
// than the edge; a press on that end is on the ruler.
bool PressAboveEdge(const Edge& edge, RulerPoint p);

// The mark snaps onto the midpoint dot when it lies within `tolerance` along both axes.
bool MarkSnaps(RulerPoint mark, RulerPoint dot, int tolerance);
// Right when the mark's box lies within half a millimetre (42 twips, the distance rounded to a
// whole number, halves to the even one) of the midpoint dot's box.
bool MidpointRight(RulerPoint mark, RulerPoint dot);

// The pull-back rules of the dropped ruler, tested in order on its place.
ToolSpot MidpointRulerDrop(ToolSpot at);
// Moves the ruler of picture n the least needed so that the middle of its body stays
// kToolGrip twips inside the board: the body, not only the clear part of the picture.
ToolSpot KeepMidpointRulerOnBoard(ToolSpot at, int picture, int pictureWidth, int boardWidth, int boardHeight);

}  // namespace ard::drawing
