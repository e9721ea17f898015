#include "exercises/geometry/CuboidDrawing.h"

#include <algorithm>
#include <cmath>

#include "problems/draw/Draw.h"

namespace ard::geometry {

namespace {

// To the nearest whole twip, halves to even.
int Whole(double v) { return static_cast<int>(std::nearbyint(v)); }

// Twips per unit, decided by the length: finer below 30 units.
int ScaleFor(double length, int height) { return Whole(height / (length < 30 ? 60.0 : 100.0)); }

// The corners for receding offsets (across, up) in units at scale s; `centredUp` rounds the
// top margin up as the cube does.
CuboidPicture Corners(double a, double c, double across, double up, int s, int width, int height, bool cube) {
  CuboidPicture p;
  p.scale = s;
  p.across = across;
  p.up = up;
  const double A = a * s, C = c * s, H = across * s, V = up * s;
  const int x0 = Whole((width - (A + H)) / 2);
  const int top = cube ? Whole(RoundUp((height - (C + V)) / 2)) : Whole((height - (C + V)) / 2);
  const int y0 = Whole(top + C + V - 50);
  const int x1 = Whole(x0 + A), yTop = Whole(y0 - C);
  const int x4 = Whole(x0 + H), x5 = Whole(x1 + H);
  const int yBackTop = Whole(yTop - V), yBack = Whole(y0 - V);
  p.x = {x0, x1, x1, x0, x4, x5, x5, x4};
  p.y = {y0, y0, yTop, yTop, yBackTop, yBackTop, yBack, yBack};
  return p;
}

bool Fits(const CuboidPicture& p, int width, int height) {
  const auto [xl, xr] = std::minmax_element(p.x.begin(), p.x.end());
  const auto [yt, yb] = std::minmax_element(p.y.begin(), p.y.end());
  return *xl >= 0 && *xr <= width && *yt >= 0 && *yb <= height;
}

template <class Make>
CuboidPicture Fitted(int scale, int width, int height, Make make) {
  // A solid too deep or too tall for the panel at its scale is drawn smaller.
  int s = std::max(scale, 1);
  CuboidPicture p = make(s);
  while (s > 1 && !Fits(p, width, height)) p = make(--s);
  return p;
}

}  // namespace

CuboidPicture DrawCubePicture(double edge, int width, int height) {
  const double depth = RoundUp(edge * (std::sqrt(3.0) - 1) / 2);
  return Fitted(ScaleFor(edge, height), width, height,
                [&](int s) { return Corners(edge, edge, depth, depth, s, width, height, true); });
}

CuboidPicture DrawCuboidPicture(double length, double widthOfSolid, double heightOfSolid, int width, int height) {
  const double a = length, b = widthOfSolid, c = heightOfSolid;
  double across = 0, up = 0;
  if (b <= c || b < 5 * c / 4) {
    across = b <= c ? std::min(a / 3, b / 3) : std::min(a / 4, b / 3);
    up = std::sqrt(std::max(0.0, b * b - across * across));
  } else {
    up = c + (b - c) / 3;
    across = std::sqrt(std::max(0.0, b * b - up * up));
  }
  return Fitted(ScaleFor(a, height), width, height,
                [&](int s) { return Corners(a, c, across, up, s, width, height, false); });
}

}  // namespace ard::geometry
