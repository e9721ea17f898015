#pragma once
// The checks of the polyline, triangle and circle panels of the points and measures dialog, as
// plain functions of what the teacher typed. Each returns true when the data passes and writes
// the record then; otherwise it leaves the message the panel shows.
#include <array>
#include <cstdint>
#include <string>

#include "state/ProblemRecord.h"

namespace ard::teacher {

// A polyline of `count` (2 to 5) segments in `unit` (1 m, 2 dm, 3 cm); representation 0 or 1,
// 2 while none is chosen; style 0 full, 1 short.
struct PolylineEntry {
  int count = 2, representation = 2, style = 0, unit = 1;
  std::array<std::string, 5> lengths;
};
bool CheckPolylineData(const PolylineEntry& e, ProblemRecord& r, std::string& message);

// The sides turned cyclically so that the longest stands first; with equal longest sides the
// second wins over the third, the third over the fourth, and any of them over the first.
std::array<int16_t, 3> RotateTriangleSides(int16_t a, int16_t b, int16_t c);
std::array<int16_t, 4> RotateQuadSides(int16_t a, int16_t b, int16_t c, int16_t d);

// Where the fourth vertex of a quadrilateral with base a, left side b and the other sides c, d
// may fall along the base so that the diagonal from the base's far end closes the last
// triangle: the whole offsets lo to hi (none when lo > hi). a must be above 0.
struct QuadOffsets {
  double lo = 0, hi = 0;
};
QuadOffsets QuadrilateralOffsets(double a, double b, double c, double d);
// Four sides, longest first, of which a quadrilateral stands up: some whole offset of the
// fourth vertex closes the figure with a height that is not 0.
bool QuadrilateralStands(const std::array<int16_t, 4>& sides);

// figure 0 triangle, 1 quadrilateral; question 0 perimeter, 1 area (a triangle's only);
// decimals 1 or 2; unit 1 m, 2 dm, 3 cm. The area reads the height from box 0 and the base
// from box 1.
struct PlaneFigureSides {
  int figure = 0, question = 0, decimals = 1, unit = 1;
  std::array<std::string, 4> values;
};
// The check alone (the "check data" button): the measures it reads go to `r`.
bool CheckFigureSides(const PlaneFigureSides& e, ProblemRecord& r, std::string& message);
// The check of OK, which also writes the unit, figure, question and decimals.
bool CheckFigureData(const PlaneFigureSides& e, ProblemRecord& r, std::string& message);

// problem 1 circumference, 2 area; given 1 radius, 2 diameter; unit 0 mm, 1 cm, 2 dm, 3 m.
struct CircleEntry {
  int problem = 1, given = 1, unit = 1;
  std::string value;
};
bool CheckCircleData(const CircleEntry& e, ProblemRecord& r, std::string& message);

}  // namespace ard::teacher
