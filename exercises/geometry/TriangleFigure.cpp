/*
 * Works out plane figures from their lengths, scales them to the panel, and supplies the matching
 * answer, sentence, notes and hint. A figure is first built in length units, with A at the origin
 * and the base along x; PlaceOnPanel then turns it into panel coordinates, so it must run after
 * the shape is filled in. The quadrilateral is found by trial: TryOffset tests one position of D,
 * random ones first and evenly spaced ones after. The answer and the texts need no panel
 * coordinates.
 */
#include "exercises/geometry/TriangleFigure.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "exercises/geometry/SolutionLines.h"
#include "problems/draw/Draw.h"
#include "problems/draw/Random.h"
#include "shell/services/Helpers.h"

namespace ard::geometry {

namespace {

constexpr double kDegree = 3.14159265358979323846 / 180;
constexpr int kLeft = 500, kBaseY = 3200;

// The clamp keeps a ratio that rounding pushed just past 1 or -1 from giving NaN.
double AcosDeg(double x) { return std::acos(std::clamp(x, -1.0, 1.0)) / kDegree; }

struct Placement {
  double foot = 0, height = 0, angleB = 0;  // angle ABC in degrees
};

// D at offset u along the base, then C on the far side of the diagonal BD. The strict rule keeps
// the angle DBC above 10 degrees and the angle B below 170; the loose one only needs C above
// the base.
std::optional<Placement> TryOffset(const PlaneSides& s, double u, bool strict) {
  // Here a is AB, b is AD, c is CD and d is BC. With a = 4, b = 3, c = 4, d = 3 and u = 0, the
  // height is 3 and BD is 5; the two angles at B are about 36.9 and 53.1 degrees, 90 together,
  // which is a rectangle.
  const double a = s.a, b = s.b, c = s.c, d = s.d;
  if (a <= 0 || b <= 0 || c <= 0 || d <= 0 || std::fabs(u) >= b) return std::nullopt;
  const double h = std::sqrt(b * b - u * u);
  if (!(h > 0)) return std::nullopt;
  const double bd = std::hypot(h, a - u);
  const double abd = AcosDeg((a - u) / bd);
  const double cosDbc = (bd * bd + d * d - c * c) / (2 * bd * d);
  // Outside [-1, 1] the triangle BCD does not close.
  if (!(cosDbc < 1 && cosDbc >= -1)) return std::nullopt;
  const double dbc = AcosDeg(cosDbc);
  const bool ok = strict ? dbc > 10 && abd + dbc < 170 : dbc > 0 && abd + dbc < 180;
  if (!ok) return std::nullopt;
  return Placement{u, h, abd + dbc};
}

std::optional<Placement> SearchOffsets(const PlaneSides& s, double from, double to, bool strict) {
  constexpr int kSteps = 2000;
  // Both ends are included, 2001 offsets in all, and the first that works is taken, so equal sides
  // give an equal figure.
  for (int k = 0; k <= kSteps; ++k)
    if (auto p = TryOffset(s, from + (to - from) * k / kSteps, strict)) return p;
  return std::nullopt;
}

// Points 0..5 in length units, x to the right of A, y up from the base.
struct UnitPoint {
  double x = 0, y = 0;
};

// Point 0 is A and keeps its zeros, 1 is B, and 2 and 4 are the feet of the heights from 3 and 5.
std::array<UnitPoint, 6> UnitPoints(const PlaneFigure& f) {
  const double a = f.sides.a;
  std::array<UnitPoint, 6> p{};
  p[1] = {a, 0};
  p[2] = {f.foot, 0};
  p[3] = {f.foot, f.height};
  // rightOffset carries no sign, so obtuseB decides whether the foot of C lies beyond B or before
  // it.
  const double cx = f.obtuseB ? a + f.rightOffset : a - f.rightOffset;
  p[4] = {cx, 0};
  p[5] = {cx, f.rightHeight};
  return p;
}

int PointCount(const PlaneFigure& f) { return f.question == PlaneQuestion::QuadrilateralPerimeter ? 6 : 4; }

}  // namespace

PlaneQuestion PlaneQuestionOf(int figure, int question) {
  if (figure == 1) return PlaneQuestion::QuadrilateralPerimeter;
  return question == 1 ? PlaneQuestion::TriangleArea : PlaneQuestion::TrianglePerimeter;
}

PlaneFigure TriangleFromSides(int a, int b, int c) {
  PlaneFigure f;
  f.sides = {a, b, c, 0};
  // The law of cosines: sides 5, 4, 3 give a foot of 3.2 and a height of 2.4. The foot is negative
  // when the angle at A is obtuse. Converting before multiplying keeps large lengths from
  // overflowing int.
  if (a > 0) f.foot = (double(a) * a + double(b) * b - double(c) * c) / (2.0 * a);
  // Three lengths that make no triangle lie flat on the base.
  f.height = std::sqrt(std::max(0.0, double(b) * b - f.foot * f.foot));
  return f;
}

PlaneFigure TriangleFromBase(int a, double h, double foot) {
  PlaneFigure f;
  f.question = PlaneQuestion::TriangleArea;
  // The zeros do no harm to the area question, whose answer, sentence and notes read only the base
  // and the height.
  f.sides = {a, 0, 0, 0};
  f.height = h;
  f.foot = foot;
  return f;
}

double AreaFoot(int a) {
  const double q = RoundUp(a / 4.0);
  return RandomNumber(q, RoundUp(3 * q / 4));
}

PlaneFigure QuadrilateralFromSides(PlaneSides sides, const SideDraw& redraw) {
  PlaneFigure f;
  f.question = PlaneQuestion::QuadrilateralPerimeter;
  std::optional<Placement> placed;
  for (int attempt = 0; attempt < kQuadrilateralTries && !placed; ++attempt) {
    // Each try may change the sides in place; the sweeps below and f.sides then use the last set
    // drawn.
    if (redraw) redraw(sides);
    const double a = sides.a, b = sides.b, c = sides.c, d = sides.d;
    // A base of zero would be divided by below.
    if (a <= 0) continue;
    // The offsets of D for which the diagonal BD can close the triangle BCD.
    const double lo = std::max(0.0, RoundUp((a * a + b * b - (c + d) * (c + d)) / (2 * a)));
    // BD squared is a * a + b * b - 2 * a * u and must lie between (c - d) squared and (c + d)
    // squared; solved for u, that gives hi and lo. Sides 4, 3, 4, 3 give hi = 3, and lo = -3
    // raised to 0.
    const double hi = std::min(b, IntPart((a * a + b * b - (c - d) * (c - d)) / (2 * a)));
    placed = TryOffset(sides, RandomNumber(lo, hi), true);
  }
  // An even sweep follows when the random offsets have all failed. The second sweep also tries D
  // to the left of A and drops the strict angle limits.
  if (!placed) placed = SearchOffsets(sides, 0, sides.b, true);
  if (!placed) placed = SearchOffsets(sides, -sides.b, sides.b, false);
  f.sides = sides;
  // The sides are already stored, so the perimeter and the sentence can still be given for a
  // figure that does not close.
  if (!placed) {
    f.closed = false;
    return f;
  }
  f.foot = placed->foot;
  f.height = placed->height;
  const double angle = placed->angleB * kDegree;
  f.obtuseB = placed->angleB > 90;
  // With d = 4 and an angle of 120 degrees the offset is 2, and C stands above a point 2 beyond B.
  f.rightOffset = sides.d * std::fabs(std::cos(angle));
  f.rightHeight = sides.d * std::sin(angle);
  return f;
}

void PlaceOnPanel(PlaneFigure& f, int panelWidth, int panelHeight) {
  const std::array<UnitPoint, 6> p = UnitPoints(f);
  const int n = PointCount(f);
  const double w = panelWidth, h = panelHeight;
  const double big = std::numeric_limits<double>::max();
  // A length of zero sets no limit on the scale.
  auto part = [big](double room, double length) { return length > 0 ? IntPart(room / length) : big; };
  double scale = 0;
  if (f.question == PlaneQuestion::QuadrilateralPerimeter)
    scale = std::min(part(h - 500, std::max(f.height, f.rightHeight)), part(w - 500, f.sides.a + f.sides.d)) - 20;
  else
    scale = std::min(part(h - 700, f.height), part(w - 700, f.sides.a));
  // Tests each point together with the room of a mark to its right and below it.
  auto fits = [&](double s, double left) {
    for (int i = 0; i < n; ++i) {
      const double x = left + p[static_cast<size_t>(i)].x * s, y = kBaseY - p[static_cast<size_t>(i)].y * s;
      if (x < 0 || y < 0 || x + kMarkWidth > w || y + kMarkHeight > h) return false;
    }
    return true;
  };
  double left = kLeft;
  if (!(scale > 0 && scale < big && fits(scale, left))) {
    // Too large, too small or reaching left of A: the largest scale that keeps it on the panel.
    double minX = 0, maxX = 0, maxY = 0;
    for (int i = 0; i < n; ++i) {
      minX = std::min(minX, p[static_cast<size_t>(i)].x);
      maxX = std::max(maxX, p[static_cast<size_t>(i)].x);
      maxY = std::max(maxY, p[static_cast<size_t>(i)].y);
    }
    scale = std::min(maxX > minX ? (w - 700) / (maxX - minX) : big, maxY > 0 ? (kBaseY - 200) / maxY : big);
    // Both limits stay at big when the points all coincide, and any finite scale serves then.
    if (!(scale < big)) scale = 1;
    // With minX = -2 and a scale of 100, A moves to 700 so that the leftmost point stands at 500.
    left = kLeft - minX * scale;
  }
  f.scale = scale;
  // All six points are converted, though the fit of a triangle looks at the first four only.
  // Heights are subtracted because y grows downward on the panel.
  for (size_t i = 0; i < 6; ++i) {
    f.x[i] = static_cast<int>(std::lround(left + p[i].x * scale));
    f.y[i] = static_cast<int>(std::lround(kBaseY - p[i].y * scale));
  }
}

double PlaneAnswer(const PlaneFigure& f) {
  const PlaneSides& s = f.sides;
  switch (f.question) {
    case PlaneQuestion::TriangleArea: return s.a * f.height / 2;
    case PlaneQuestion::QuadrilateralPerimeter: return double(s.a) + s.b + s.c + s.d;
    case PlaneQuestion::TrianglePerimeter: break;
  }
  return double(s.a) + s.b + s.c;
}

std::string PlaneAnswerText(const PlaneFigure& f) { return SolutionLines::NumberText(PlaneAnswer(f)); }

bool JudgePlaneAnswer(std::string_view typed, double expected) {
  const size_t comma = typed.find(',');
  if (comma == std::string_view::npos) {
    if (!IsDigitsOnly(typed)) return false;
  } else {
    const std::string_view whole = typed.substr(0, comma), fraction = typed.substr(comma + 1);
    // The empty test must come before back(), which needs a character. "12," is refused, and so is
    // "12,50", although its value equals that of "12,5".
    if (!IsDigitsOnly(whole) || !IsDigitsOnly("1" + std::string(fraction)) || fraction.empty() ||
        fraction.back() == '0')
      return false;
  }
  // The tolerance absorbs rounding in the expected value, which may come from a computed height.
  return std::fabs(SolutionLines::ValueOf(typed) - expected) < 1e-9;
}

std::string PlaneUnit(int level) {
  static const char* const kUnits[] = {"m", "dm", "cm"};
  // The range test also guards the index; other levels have an empty unit.
  return level >= 1 && level <= 3 ? kUnits[level - 1] : "";
}

std::string PlaneSentence(const PlaneFigure& f, const std::string& unit) {
  const PlaneSides& s = f.sides;
  auto with = [&unit](double v) { return SolutionLines::NumberText(v) + " " + unit; };
  switch (f.question) {
    case PlaneQuestion::TriangleArea:
      return "Tam giác có chiều cao là " + with(f.height) + ", cạnh đáy là " + with(s.a) +
             ". Hãy tính diện tích tam giác đó?";
    case PlaneQuestion::QuadrilateralPerimeter:
      return "Các cạnh của tứ giác có chiều dài là: " + with(s.a) + ", " + with(s.b) + ", " + with(s.c) + ", " +
             with(s.d) + ". Hãy tính chu vi tứ giác đó?";
    case PlaneQuestion::TrianglePerimeter: break;
  }
  return "Các cạnh của tam giác có chiều dài là: " + with(s.a) + ", " + with(s.b) + ", " + with(s.c) +
         ". Hãy tính chu vi tam giác đó?";
}

std::vector<std::string> PlaneNotes(const PlaneFigure& f, const std::string& unit) {
  const PlaneSides& s = f.sides;
  auto note = [&unit](const char* name, double v) {
    return std::string(name) + "= " + SolutionLines::NumberText(v) + " " + unit;
  };
  switch (f.question) {
    case PlaneQuestion::TriangleArea: return {note("a", s.a), note("h", f.height)};
    case PlaneQuestion::QuadrilateralPerimeter:
      return {note("a", s.a), note("b", s.b), note("c", s.c), note("d", s.d)};
    case PlaneQuestion::TrianglePerimeter: break;
  }
  return {note("a", s.a), note("b", s.b), note("c", s.c)};
}

// Only the area formula uses all three parts, with the divisor in the last; a perimeter formula
// stands whole in the first.
std::array<std::string, 3> PlaneHint(PlaneQuestion q) {
  switch (q) {
    case PlaneQuestion::TriangleArea: return {"S=", "a x h", "2"};
    case PlaneQuestion::QuadrilateralPerimeter: return {"chu vi = a+b+c +d", "", ""};
    case PlaneQuestion::TrianglePerimeter: break;
  }
  return {"chu vi = a+b+c", "", ""};
}

}  // namespace ard::geometry
