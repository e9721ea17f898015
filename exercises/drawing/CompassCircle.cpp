/*
 * Does the geometry of drawing a circle with a compass: it projects the mouse onto the circle,
 * records which sides the pen has reached, and measures how much of the circle the trail covers.
 * The verdict combines the radius test with the coverage of the trail, while the recorded sides
 * only choose the wording of a failure. Coordinates are twips with y growing downwards, so north
 * means a smaller y.
 */
#include "exercises/drawing/CompassCircle.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace ard::drawing {

bool OutsideArcBand(double x, double cx, int r) { return x < cx - r - kArcBand || x > cx + r + kArcBand; }

bool WithinArcBand(double x, double y, double cx, double cy, int r) {
  return !OutsideArcBand(x, cx, r) && !OutsideArcBand(y, cy, r);
}

std::optional<CirclePoint> ArcPoint(double x, double y, double cx, double cy, int r) {
  if (OutsideArcBand(x, cx, r)) return std::nullopt;
  double e = x;
  // Near the two sides the mouse may be beyond the radius, where no vertical line through it meets
  // the circle, so x is taken from the ray instead. With the centre at (0, 0), r = 840 and the
  // mouse at (900, 1200), d is 1500, e is 504 and f becomes 672.
  const bool nearEast = cx + r - kArcBand < x && x < cx + r + kArcBand;
  const bool nearWest = cx - r - kArcBand <= x && x <= cx - r + kArcBand;
  if (nearEast || nearWest) {
    const double d = std::hypot(x - cx, y - cy);
    if (d == 0) return std::nullopt;
    e = cx + (x - cx) * r / d;
  }
  // On the circle e never lies beyond the radius; the clamp only absorbs rounding.
  const double under = std::max(0.0, static_cast<double>(r) * r - (e - cx) * (e - cx));
  // The mouse's height only picks the upper or lower half; level with the centre counts as upper.
  const double f = y <= cy ? cy - std::sqrt(under) : cy + std::sqrt(under);
  return CirclePoint{e, f};
}

void NoteArcPoint(Cardinals& c, CirclePoint pen, double x, double cx, int r) {
  const double e = pen.x, f = pen.y;
  // Both tolerances are measured from the corner of the centre dot, not from its middle.
  const bool level = kCentreDotTop - 100 <= f && f <= kCentreDotTop + 100;
  const bool upright = kCentreDotLeft - 100 <= e && e <= kCentreDotLeft + 100;
  // West and east test the mouse's x, while the height comes from the pen point.
  if (level && cx - r - 750 <= x && x <= cx - r + 750) c.west = true;
  if (level && cx + r - 750 < x && x < cx + r + 750) c.east = true;
  // The upright test holds at the top and the bottom alike; the three-quarter limit tells them
  // apart. For r = 840 the pen must be above 2550 to count as north.
  if (upright && f < kCentreDotTop - 3.0 * r / 4) c.north = true;
  if (upright && f > kCentreDotTop + 3.0 * r / 4) c.south = true;
}

void ScanTrail(Cardinals& c, const std::vector<CirclePoint>& trail, double cx, int r) {
  // Flags already set by NoteArcPoint are kept, and here the dot's own position serves for both
  // directions.
  for (size_t i = 29; i < trail.size() && !c.All(); ++i) {
    const double L = trail[i].x, T = trail[i].y;
    const bool level = kCentreDotTop - 100 <= T && T <= kCentreDotTop + 100;
    const bool upright = kCentreDotLeft - 100 <= L && L <= kCentreDotLeft + 100;
    if (level && cx - r - 750 <= L && L <= cx - r + 750) c.west = true;
    if (upright && T < kCentreDotTop - 3.0 * r / 4) c.north = true;
    if (level && cx + r - 750 <= L && L <= cx + r + 750) c.east = true;
    if (upright && T > kCentreDotTop + 3.0 * r / 4) c.south = true;
  }
}

namespace {

double DegreesAbout(const CirclePoint& p, double cx, double cy) {
  return std::atan2(p.y - cy, p.x - cx) * 180 / std::numbers::pi;
}

// The turn from one point to the next round the centre, the short way: -180 to 180 degrees.
double TurnBetween(const CirclePoint& from, const CirclePoint& to, double cx, double cy) {
  const double turn = DegreesAbout(to, cx, cy) - DegreesAbout(from, cx, cy);
  // Removes whole turns: from 170 to -170 degrees the raw difference is -340, which becomes 20.
  return turn - 360 * std::round(turn / 360);
}

}  // namespace

bool JoinedStep(const CirclePoint& from, const CirclePoint& to, double cx, double cy) {
  return std::abs(TurnBetween(from, to, cx, cy)) <= kLongestJoinedStep;
}

double CoveredArc(const std::vector<CirclePoint>& trail, double cx, double cy) {
  // The joined steps as arcs of degrees from 0 to 360, one across 0 cut in two; then merged.
  std::vector<std::pair<double, double>> arcs;
  for (size_t i = 1; i < trail.size(); ++i) {
    if (!JoinedStep(trail[i - 1], trail[i], cx, cy)) continue;
    const double turn = TurnBetween(trail[i - 1], trail[i], cx, cy);
    // A backward step is stored from its end point, so every arc runs upwards whichever way the
    // pen moved.
    const double start = DegreesAbout(turn < 0 ? trail[i] : trail[i - 1], cx, cy);
    // Brings the start into 0 to 360: -170 becomes 190. A 10-degree step from 355 then ends at 365
    // and is split into 355–360 and 0–5.
    const double from = start - 360 * std::floor(start / 360), to = from + std::abs(turn);
    if (to > 360) {
      arcs.emplace_back(from, 360);
      arcs.emplace_back(0, to - 360);
    } else {
      arcs.emplace_back(from, to);
    }
  }
  // Sorting by start lets the single value `reach` stand for everything covered so far.
  std::sort(arcs.begin(), arcs.end());
  double covered = 0, reach = 0;
  for (const auto& [from, to] : arcs) {
    // Only the part beyond `reach` counts: 0–10 followed by 5–15 adds 10 and then 5.
    covered += std::max(0.0, to - std::max(from, reach));
    reach = std::max(reach, to);
  }
  return covered;
}

bool GoesRound(const std::vector<CirclePoint>& trail, double cx, double cy, int r) {
  for (const CirclePoint& p : trail)
    if (std::abs(std::hypot(p.x - cx, p.y - cy) - r) > 50) return false;
  // Gaps may add up to 60 degrees. An empty trail passes the distance loop but covers 0 and fails
  // here.
  return CoveredArc(trail, cx, cy) >= 300;
}

// For R = 1.5 the target is 1260, so lengths from 1210 to 1310 pass.
bool RadiusRight(int radiusLength, double R) { return std::abs(radiusLength - 840 * R) <= 50; }

bool CircleRight(const std::vector<CirclePoint>& trail, int radiusLength, double R) {
  return RadiusRight(radiusLength, R) && GoesRound(trail, kCentreX, kCentreY, radiusLength);
}

std::string WrongCircleMessage(const Cardinals& c, int radiusLength, double R) {
  // The radius is tested first, so a wrong radius with neither side reached is reported as no
  // circle at all.
  if (!RadiusRight(radiusLength, R)) {
    if (!c.west && !c.east) return "Bạn chưa vẽ được đường tròn";
    return "Bạn vẽ sai bán kính rồi";
  }
  return "Bạn chưa vẽ được đường tròn hoàn chỉnh";
}

std::string RadiusText(double R) {
  // Rounding to tenths first keeps binary fractions out of the text: 1.5 gives 15 and "1,5", 1.96
  // gives 20 and "2".
  const long tenths = std::lround(R * 10);
  if (tenths % 10 == 0) return std::to_string(tenths / 10);
  return std::to_string(tenths / 10) + "," + std::to_string(tenths % 10);
}

// The first matching rule wins, so the corner cases come ahead of the plain side rules: a ruler
// dropped at (9000, 300) goes to (7900, 1000).
ToolSpot CompassRulerDrop(ToolSpot at) {
  const float L = at.left, T = at.top;
  if (T < 600 && 0 < L && L < 8100) return {L, 1000};
  if (T < 600 && L > 8100) return {7900, 1000};
  if (T < 600 && L < -6400) return {-6300, 1000};
  if (T < 600 && -6400 < L && L < 0) return {L, 1000};
  if (T > 5700 && 0 < L && L < 8100) return {L, 5500};
  if (L > 8100 && T < 5700) return {7900, T};
  if (L > 8100 && T > 5700) return {7900, 5500};
  if (L < -6500 && T < 5700) return {-6300, T};
  if (L < -6400 && T > 5700) return {-6300, 5500};
  if (-6400 < L && T > 5700) return {L, 5500};
  return at;
}

}  // namespace ard::drawing
