#pragma once
// Measures the geometry screens draw for themselves: sides of triangles and quadrilaterals, a
// triangle's base and height, the parts of a broken line, the edges of a cube and a box, and the
// angle whose cosine is given.
#include <cstdint>

namespace ard {

// kind 1 draws; any other kind leaves the sides as they are.
void RandomGeomTriangle1(int16_t& side1, int16_t& side2, int16_t& side3, int16_t& side4, int16_t kind);
void RandomGeomTriangle2(int16_t& side1, int16_t& side2, int16_t& side3, int16_t kind);
// A base of 1 to 100 and a height making base x height even; choice 0 or 1.
void RandomGeomTriangle3(double& base, int16_t& height, int32_t& choice);
// The lengths of a broken line of `count` parts into LengthList(1..count).
void RandomGeomLines1(int16_t count);
void RandomGeomCube1(double& edge);
void RandomGeomCube2(double& length, double& width, double& height);

// The angle in degrees whose cosine is x; x is first replaced by the value of its 15-digit text.
// Outside [-1, 1] it warns in a message box and gives 0.
double ArcCosDeg(double& x);

}  // namespace ard
