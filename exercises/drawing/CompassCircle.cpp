#include "exercises/drawing/CompassCircle.h"

#include <algorithm>
#include <bitset>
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
  const bool nearEast = cx + r - kArcBand < x && x < cx + r + kArcBand;
  const bool nearWest = cx - r - kArcBand <= x && x <= cx - r + kArcBand;
  if (nearEast || nearWest) {
    const double d = std::hypot(x - cx, y - cy);
    if (d == 0) return std::nullopt;
    e = cx + (x - cx) * r / d;
  }
  // On the circle e never lies beyond the radius; the clamp only absorbs rounding.
  const double under = std::max(0.0, static_cast<double>(r) * r - (e - cx) * (e - cx));
  const double f = y <= cy ? cy - std::sqrt(under) : cy + std::sqrt(under);
  return CirclePoint{e, f};
}

void NoteArcPoint(Cardinals& c, CirclePoint pen, double x, double cx, int r) {
  const double e = pen.x, f = pen.y;
  const bool level = kCentreDotTop - 100 <= f && f <= kCentreDotTop + 100;
  const bool upright = kCentreDotLeft - 100 <= e && e <= kCentreDotLeft + 100;
  if (level && cx - r - 750 <= x && x <= cx - r + 750) c.west = true;
  if (level && cx + r - 750 < x && x < cx + r + 750) c.east = true;
  if (upright && f < kCentreDotTop - 3.0 * r / 4) c.north = true;
  if (upright && f > kCentreDotTop + 3.0 * r / 4) c.south = true;
}

void ScanTrail(Cardinals& c, const std::vector<CirclePoint>& trail, double cx, int r) {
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

double AngleAbout(const CirclePoint& p, double cx, double cy) { return std::atan2(p.y - cy, p.x - cx); }

}  // namespace

int SectorsVisited(const std::vector<CirclePoint>& trail, double cx, double cy) {
  constexpr int kSectors = 36;
  std::bitset<kSectors> visited;
  for (const CirclePoint& p : trail) {
    const double turns = AngleAbout(p, cx, cy) / (2 * std::numbers::pi);
    const double fromEast = turns - std::floor(turns);
    visited.set(static_cast<size_t>(std::min(kSectors - 1, static_cast<int>(fromEast * kSectors))));
  }
  return static_cast<int>(visited.count());
}

double WidestUnbrokenArc(const std::vector<CirclePoint>& trail, double cx, double cy) {
  double widest = 0, turned = 0, least = 0, most = 0;
  for (size_t i = 1; i < trail.size(); ++i) {
    double step = AngleAbout(trail[i], cx, cy) - AngleAbout(trail[i - 1], cx, cy);
    // The short way round.
    if (step > std::numbers::pi) step -= 2 * std::numbers::pi;
    if (step < -std::numbers::pi) step += 2 * std::numbers::pi;
    if (std::abs(step) > std::numbers::pi / 2) {
      turned = least = most = 0;  // a jump: a new run starts here
      continue;
    }
    // Going back over the run's own arc widens nothing.
    turned += step;
    least = std::min(least, turned);
    most = std::max(most, turned);
    widest = std::max(widest, most - least);
  }
  return widest * 180 / std::numbers::pi;
}

bool GoesRound(const std::vector<CirclePoint>& trail, double cx, double cy, int r) {
  for (const CirclePoint& p : trail)
    if (std::abs(std::hypot(p.x - cx, p.y - cy) - r) > 50) return false;
  return SectorsVisited(trail, cx, cy) >= 31 || WidestUnbrokenArc(trail, cx, cy) >= 300;
}

bool RadiusRight(int radiusLength, double R) { return std::abs(radiusLength - 840 * R) <= 50; }

bool CircleRight(const std::vector<CirclePoint>& trail, int radiusLength, double R) {
  return RadiusRight(radiusLength, R) && GoesRound(trail, kCentreX, kCentreY, radiusLength);
}

std::string WrongCircleMessage(const Cardinals& c, int radiusLength, double R) {
  if (!RadiusRight(radiusLength, R)) {
    if (!c.west && !c.east) return "Bạn chưa vẽ được đường tròn";
    return "Bạn vẽ sai bán kính rồi";
  }
  return "Bạn chưa vẽ được đường tròn hoàn chỉnh";
}

std::string RadiusText(double R) {
  const long tenths = std::lround(R * 10);
  if (tenths % 10 == 0) return std::to_string(tenths / 10);
  return std::to_string(tenths / 10) + "," + std::to_string(tenths % 10);
}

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
