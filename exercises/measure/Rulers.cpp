/*
 * Computes the numbers behind the length screens without touching a control. Problem drawing picks
 * length codes, required lengths and segments at random; geometry turns a code or a radius step
 * into twips; expectation and judgement turn the same inputs into the answer. A unit travels as a
 * string, and the scale functions treat one other than "mm" or "dm" as centimetres. Codes,
 * expected lengths and segment geometry depend on each other, so a change of scale has to reach
 * all three.
 */
#include "exercises/measure/Rulers.h"

#include <cmath>

#include "problems/draw/Random.h"
#include "problems/time/Calendar.h"
#include "shell/services/Layout.h"

namespace ard::rulers {

namespace {
int Draw(int low, int high) { return static_cast<int>(RandomNumber(low, high)); }
}  // namespace

std::string MeasuringRulerPicture(const std::string& unit, int n) {
  return CommonPath("Khac\\Rulers\\thuoc" + unit + std::to_string(n) + ".gif");
}

std::string DrawingRulerPicture(const std::string& unit) { return CommonPath("Khac\\Rulers\\thuoc" + unit + ".gif"); }

// Tests use L and T, the position as dropped, so a changed `at` never influences a later branch. A
// drop at (9000, 4000) meets the bottom rule first and becomes (8200, 3255), while (9000, 0)
// reaches the right-hand rule and only its left changes, to 7900.
ToolSpot MeasuringRulerDrop(ToolSpot at) {
  const float L = at.left, T = at.top;
  if (T < -1650 && -4000 < L && L < 8200) {
    at.top = -1400;
  } else if (T < -1650 && L < -4000) {
    at = {-3000, -1400};
  } else if (T > 3255) {
    if (L > 8200) at.left = 8200;
    at.top = 3255;
  } else if (L > 8200) {
    at.left = 7900;  // the top stays, also above the board
  } else if (L < -4000) {
    at.left = -3000;
  }
  return at;
}

// The landing place lies inside the limit that was crossed: a top of 500 goes to 1000, not to 600.
// The left limit is -6400 in the top and bottom branches but -6500 between them, so a left of
// -6450 stays at top 3000 and becomes -6300 at top 500.
ToolSpot DrawingRulerDrop(ToolSpot at) {
  const float L = at.left, T = at.top;
  if (T < 600) {
    at.top = 1000;
    if (L > 8100) at.left = 7900;
    else if (L < -6400) at.left = -6300;
  } else if (T > 5700) {
    at.top = 5500;
    if (L > 8100) at.left = 7900;
    else if (L < -6400) at.left = -6300;
  } else if (L > 8100) {
    at.left = 7900;
  } else if (L < -6500) {
    at.left = -6300;
  }
  return at;
}

// Decimetre codes are odd because two code steps make one decimetre: 1, 3 and 5 give exactly 1, 2
// and 3 dm in ExpectedLength, where an even code would lose a half.
std::array<int, 4> DrawLengthCodes(const std::string& unit, int set) {
  if (unit == "dm") {
    if (set == 2) return {RandomItem({1, 3, 5}), RandomItem({1, 3, 5}), RandomItem({1, 3, 5}), RandomItem({1, 3, 5})};
    return {RandomItem({1, 3, 5}), RandomItem({1, 3}), RandomItem({1, 3, 5}), RandomItem({1, 3})};
  }
  if (set == 2) return {Draw(1, 4), Draw(1, 5), Draw(1, 4), Draw(1, 4)};
  return {Draw(1, 5), Draw(1, 3), Draw(1, 4), Draw(1, 4)};
}

int ExpectedLength(const std::string& unit, int code) {
  if (unit == "mm") return 10 * (code + 1);
  if (unit == "dm") return (code + 1) / 2;
  return code + 1;
}

// The fixed gap between start and end offset is about one step, which is why a code measures code
// + 1 centimetres. Segment 3 with code 3 runs from x 720 to 1560 + 2520 = 4080, that is 3360 twips
// or 4 cm. Rising segments subtract the sine part because y grows downwards.
Segment FigureSegment(int index, int code) {
  // The slants of the falling segments (two slightly different angles) and of the rising ones.
  static const double c1 = std::cos(0.5756667), s1 = std::sin(0.5573333);
  static const double c2 = std::cos(0.5233333), s2 = std::sin(0.5233333);
  const double d = 840.0 * code;
  const auto at = [](double x, double y) { return Point{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))}; };
  switch (index) {
    case 0: return {{4080, 1080}, at(4770 + c1 * d, 1510 + s1 * d)};
    case 1: return {{1575, 990}, at(2263 + c1 * d, 1450 + s1 * d)};
    case 2: return {{840, 2400}, at(1630 + d, 2400)};
    case 3: return {{720, 3360}, at(1560 + d, 3360)};
    case 4: return {{3840, 2880}, at(4570 + c1 * d, 3340 + s1 * d)};
    case 5: return {{720, 4200}, at(1560 + d, 4200)};
    case 6: return {{480, 5520}, at(1190 + c2 * d, 5090 - s2 * d)};
    case 7: return {{4575, 5490}, at(5250 + c2 * d, 5080 - s2 * d)};
    default: return {};
  }
}

// The list is a copy, so erasing a picked element leaves the caller's list alone. Asking for more
// than it holds returns all of it, shuffled.
std::vector<int> ElseRandom2(int n, std::vector<int> list) {
  std::vector<int> picked;
  for (int i = 0; i < n && !list.empty(); ++i) {
    const size_t at = static_cast<size_t>(Draw(0, static_cast<int>(list.size()) - 1));
    picked.push_back(list[at]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
  }
  return picked;
}

int DrawingScale(const std::string& unit) {
  if (unit == "mm") return 84;
  if (unit == "dm") return 1680;
  return 840;
}

// Drawing at 840 twips per centimetre and judging at 830 adds about 0.12 mm per centimetre, so the
// tolerance must grow with n. A true 10 cm is 8400 twips, read as 101.2 mm, inside 1.4; a true 3
// cm reads 30.36 mm, inside 0.4.
bool DrawnLengthRight(const std::string& unit, int n, double d) {
  if (unit == "cm") {
    const double a = d / 830 * 10;  // millimetres
    return std::abs(10.0 * n - a) <= (n > 3 ? 1.4 : 0.4);
  }
  if (unit == "dm") {
    const double b = d / 1640 * 10;  // centimetres
    return std::abs(10.0 * n - b) <= (n > 2 ? 2.0 : 1.0);
  }
  if (unit == "mm") {
    const double a = d / 830 * 10;
    return std::abs(n - a) <= (n >= 40 ? 1.3 : 0.5);
  }
  return true;
}

// The upper bounds agree on the board: 5 dm, 100 mm and 10 cm are each 8400 twips in DrawingScale.
int DrawRequiredLength(const std::string& unit) {
  if (unit == "dm") return Draw(1, 5);
  if (unit == "mm") return Draw(10, 100);
  return Draw(1, 10);
}

// Millimetres share the centimetre step, since one step then stands for 10 mm, as CircleExpected
// counts it.
int CircleRadius(const std::string& unit, int r) { return (unit == "dm" ? 1680 : 840) * r; }

int CircleCentreX(const std::string& unit, int r) {
  // The biggest circle stands far enough right that its arc passes right of the answer line's
  // unit.
  const int leftmost = r == 1 ? 5000 : r == 2 ? 4000 : 3400;
  return leftmost + CircleRadius(unit, r);
}

int CircleExpected(const std::string& unit, int r, int question) {
  const int radius = unit == "mm" ? 10 * r : r;
  if (question == 1) return radius;
  if (question == 2) return 2 * radius;
  return 0;
}

}  // namespace ard::rulers
