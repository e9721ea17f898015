#include "problems/geometry/GeometryScreens.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/ui/MsgBox.h"
#include "problems/draw/Draw.h"
#include "state/ProblemRecord.h"

namespace ard {

void RandomGeomTriangle1(int16_t& side1, int16_t& side2, int16_t& side3, int16_t& side4, int16_t kind) {
  if (kind != 1) return;
  side1 = ToI16(RandomNumber(1, 25));
  side2 = ToI16(RandomNumber(1, side1));
  side3 = ToI16(RandomNumber(1, side1));
  side4 = ToI16(RandomNumber(std::max(side1 - side2 - side3, 1), side1));
}

void RandomGeomTriangle2(int16_t& side1, int16_t& side2, int16_t& side3, int16_t kind) {
  if (kind != 1) return;
  // side1 is the longest and side2 + side3 > side1: always a triangle.
  side1 = ToI16(RandomNumber(1, 33));
  side2 = ToI16(RandomNumber(1, side1));
  side3 = ToI16(RandomNumber(side1 - side2 + 1, side1));
}

void RandomGeomTriangle3(double& base, int16_t& height, int32_t& choice) {
  choice = RandomInt(0, 1);
  const int32_t b = RandomInt(1, 100);
  base = b;
  if (b % 2 != 0) height = ToI16(2 * RandomNumber(RoundUp(Frac(b, 10)), RoundUp(Frac(5 * b, 2))));
  else height = ToI16(RandomNumber(RoundUp(Frac(b, 5)), 5 * b));
}

void RandomGeomLines1(int16_t count) {
  const int32_t a = RandomInt(10, 1000 / std::max<int32_t>(1, count));
  // The list holds 31 lengths after its unused first entry; longer lines draw on but keep 31.
  auto& lengths = gProblem.LengthList;
  for (int32_t i = 1; i <= count; ++i) {
    const int16_t v = ToI16(std::nearbyint(RandomNumber(a / 4.0, 5.0 * a / 4.0)));
    if (i < static_cast<int32_t>(lengths.size())) lengths[static_cast<size_t>(i)] = v;
  }
}

void RandomGeomCube1(double& edge) {
  if (RandomInt(0, 1) == 0) edge = RandomNumber(20, 50);
  else edge = RandomNumber(200, 500) / 10;
}

void RandomGeomCube2(double& length, double& width, double& height) {
  // Two thirds and four fifths of the length as exact quotients, used as real bounds.
  if (RandomInt(0, 1) == 0) {
    const double l = RandomNumber(20, 50);
    length = l;
    width = RandomNumber(2 * l / 3, 4 * l / 5);
    height = RandomNumber(2 * l / 3, 4 * l / 5);
  } else {
    const double e = RandomNumber(300, 500);
    length = e / 10;
    width = RandomNumber(2 * e / 3, 4 * e / 5) / 10;
    height = RandomNumber(2 * e / 3, 4 * e / 5) / 10;
  }
}

double ArcCosDeg(double& x) {
  char text[40];
  std::snprintf(text, sizeof text, "%.15g", x);
  x = std::strtod(text, nullptr);  // drops the rounding noise of the last digits
  const double under = 1 - x * x;
  if (under < 0) {
    ui::MsgBox("Invalid procedure call or argument", ui::vbExclamation);
    return 0;
  }
  double r = std::sqrt(under);
  if (r == 0) r = 1e-30;
  const double pi = 4 * std::atan(1.0);
  return (std::atan(-x / r) + 2 * std::atan(1.0)) * 180 / pi;
}

}  // namespace ard
