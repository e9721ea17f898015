#pragma once
// What the length screens measure and draw with rulers, without the controls: the figure of
// segments with their length codes and expected numbers, the pull-back of a dropped ruler, the
// judgement of a drawn segment, and the circle of the radius screen. Lengths on the boards are
// 840 twips per centimetre, 84 per millimetre and 1680 per decimetre.
#include <array>
#include <string>
#include <vector>

#include "shell/services/ToolDrag.h"

namespace ard::rulers {

// The measuring ruler picture `n` (1 falling to the right, 2 level, 3 rising) of `unit`, and the
// level drawing ruler, as paths under the Common folder.
std::string MeasuringRulerPicture(const std::string& unit, int n);
std::string DrawingRulerPicture(const std::string& unit);
// The ruler pictures in the order the double-click turns them: 1, 2, 3, 1, ...
constexpr int NextRulerPicture(int n) { return n >= 3 ? 1 : n + 1; }

// The pull-back rules of the measuring ruler (the figure and the circle boards) and of the
// drawing ruler, tested in order on the dropped position; the first that holds is applied.
ToolSpot MeasuringRulerDrop(ToolSpot at);
ToolSpot DrawingRulerDrop(ToolSpot at);

// --- measuring a figure of segments ---
// Segment set 1 holds segments 0, 2, 4, 6, set 2 segments 1, 3, 5, 7; slot k of the length codes
// belongs to segment 2k (set 1) or 2k + 1 (set 2).
constexpr int SegmentOfSlot(int set, int slot) { return 2 * slot + (set == 2 ? 1 : 0); }
// The length codes of one problem drawn at random for the unit and the set.
std::array<int, 4> DrawLengthCodes(const std::string& unit, int set);
// The whole number a segment with length code `code` measures in `unit`.
int ExpectedLength(const std::string& unit, int code);

struct Point {
  int x = 0, y = 0;
};
struct Segment {
  Point start, end;
};
// n distinct elements of `list` in random order.
std::vector<int> ElseRandom2(int n, std::vector<int> list);
// Segment `index` (0..7) drawn for length code `code`: a code step is 840 twips.
Segment FigureSegment(int index, int code);

// --- drawing a segment of a given length ---
// The drawing scale of the unit: twips per unit.
int DrawingScale(const std::string& unit);
// Whether a drawn segment `d` twips long (between the two dots) is right for N units. The
// judgement converts with 830 twips per centimetre and 1640 per decimetre, each with its
// tolerance.
bool DrawnLengthRight(const std::string& unit, int n, double d);
// A required length drawn at random for the unit: 1..10 cm, 1..5 dm, 10..100 mm.
int DrawRequiredLength(const std::string& unit);

// --- the circle ---
// The circle's radius on the board for r ruler steps of the unit, and the left of its centre
// (its leftmost point lies at 5000, 4000 or 3400 twips).
int CircleRadius(const std::string& unit, int r);
int CircleCentreX(const std::string& unit, int r);
// The number asked: question 1 the radius, 2 the diameter, in the unit; 0 for any other
// question.
int CircleExpected(const std::string& unit, int r, int question);

}  // namespace ard::rulers
