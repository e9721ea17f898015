#include "exercises/geometry/PointFigures.h"

#include <algorithm>
#include <cstdlib>

#include "platform/movie/Palette.h"

namespace ard::geometry {

namespace {

using i64 = long long;

i64 Sq(i64 v) { return v * v; }

constexpr Candidate kCandidates[kCandidateCount] = {
    {{1665, 2085}, {1455, 1965}}, {{1560, 1200}, {1320, 1080}}, {{2040, 2640}, {1800, 2520}},
    {{2400, 2160}, {2400, 1920}}, {{2760, 2280}, {2640, 2040}}, {{3720, 2640}, {3480, 2520}},
    {{960, 2640}, {720, 2520}},   {{2040, 2880}, {1800, 2760}}, {{1560, 2760}, {1440, 2520}},
    {{600, 3000}, {480, 2760}},   {{465, 1605}, {240, 1440}},   {{2400, 2640}, {2160, 2520}},
    {{600, 1200}, {480, 960}},    {{3360, 2040}, {3120, 1920}}, {{2025, 2250}, {1800, 2040}},
    {{3240, 3000}, {3000, 2880}}, {{3240, 1320}, {3000, 1200}}, {{3600, 1920}, {3360, 1680}},
    {{960, 2040}, {720, 1920}},   {{2160, 1920}, {1920, 1800}}, {{465, 2325}, {240, 2160}},
    {{2520, 1320}, {2280, 1200}}, {{1920, 2400}, {1680, 2280}}, {{1080, 1320}, {840, 1200}},
};

// The right-angled triangle with its right angle at (left, base) under the vertex (left, top),
// and its far corner C at (right, base): P lies on the inner side of the slanted side when the
// sine at C of the angle from the base to P is at most that of the slanted side,
// |base - y| / |PC| <= (base - top) / |AC|, squared and multiplied out.
bool WithinSlant(int left, int top, int right, int base, int x, int y) {
  const i64 ac2 = Sq(right - left) + Sq(base - top);
  const i64 pc2 = Sq(right - x) + Sq(base - y);
  return Sq(base - y) * ac2 <= Sq(base - top) * pc2;
}

// The distance from (x, y) to the centre rounded to a whole number (never a half: the squared
// distance is whole) is below `limit` exactly when the squared distance is at most
// (limit - 1/2)^2 rounded down.
bool RoundedBelow(i64 d2, i64 limit) { return 4 * d2 < Sq(2 * limit - 1); }
bool RoundedAtMost(i64 d2, i64 limit) { return 4 * d2 < Sq(2 * limit + 1); }

}  // namespace

LineEnds TemplateSide(FigureLayout layout) {
  return layout == FigureLayout::Large ? LineEnds{2160, 1640, 5520, 1640} : LineEnds{1320, 1640, 3000, 1640};
}

uint32_t OutlineColour(FigureLayout layout) {
  return layout == FigureLayout::Large ? movie::Rgb(0xFF, 0x00, 0xFF) : movie::Rgb(0xC0, 0x00, 0xC0);
}

FigureOutline Outline(int kind, FigureLayout layout) {
  FigureOutline o;
  const bool large = layout == FigureLayout::Large;
  const LineEnds top = TemplateSide(layout);
  const int bottom = top.y1 + (large ? (kind == kSquare ? 3200 : 2400) : 1600);
  const int far = large ? 5520 : (kind == kTriangle ? 3840 : 3000);
  o.colour = OutlineColour(layout);
  switch (kind) {
    case kTriangle:
      o.sides = {{top.x1, top.y1, top.x1, bottom}, {top.x1, bottom, far, bottom}, {top.x1, top.y1, far, bottom}};
      break;
    case kSquare:
      o.sides = {top, {top.x1, top.y1, top.x1, bottom}, {top.x1, bottom, far, bottom}, {top.x2, top.y1, top.x2, bottom}};
      break;
    case kCircle:
      o.circle = true;
      if (large) {
        o.centreX = 3820, o.centreY = 3220, o.radius = 1600;
      } else {
        o.centreX = 2140, o.centreY = 2410, o.radius = 840;
        o.colour = movie::Rgb(0xC0, 0x40, 0x00);
      }
      break;
    default: break;
  }
  return o;
}

ClickPlace ClassifyClick(int kind, int x, int y) {
  switch (kind) {
    case kTriangle: {
      if ((x >= 2005 && x <= 2200) || (y >= 3845 && y <= 4055)) return ClickPlace::Refused;
      // The refused wedge about the slanted side: 0.54571 <= sine <= 0.7, squared.
      const i64 dy2 = Sq(4040 - y), pc2 = Sq(5520 - x) + Sq(4040 - y);
      if (dy2 * 10000000000LL >= Sq(54571) * pc2 && dy2 * 100 <= 49 * pc2) return ClickPlace::Refused;
      const bool inside = x > 2160 && x < 5520 && y < 4040 && WithinSlant(2160, 1640, 5520, 4040, x, y);
      return inside ? ClickPlace::Inside : ClickPlace::Outside;
    }
    case kSquare: {
      if ((x >= 2005 && x <= 2300) || (y >= 1440 && y <= 1790) || (y >= 4640 && y <= 5040) ||
          (x >= 5340 && x <= 5620))
        return ClickPlace::Refused;
      return x > 2160 && x < 5520 && y > 1640 && y < 4840 ? ClickPlace::Inside : ClickPlace::Outside;
    }
    case kCircle: {
      const i64 d2 = Sq(x - 3820) + Sq(y - 3220);
      if (!RoundedBelow(d2, 1300) && RoundedAtMost(d2, 1800)) return ClickPlace::Refused;
      return RoundedBelow(d2, 1600) ? ClickPlace::Inside : ClickPlace::Outside;
    }
    default: return ClickPlace::Refused;
  }
}

const Candidate& CandidatePoint(int i) { return kCandidates[std::clamp(i, 0, kCandidateCount - 1)]; }

bool CandidateInside(int kind, int i) {
  const DotPlace p = CandidatePoint(i).dot;
  switch (kind) {
    case kTriangle: return p.left > 1320 && WithinSlant(1320, 1640, 3840, 3240, p.left, p.top);
    case kSquare: return p.left > 1320 && p.left < 3000 && p.top > 1640 && p.top < 3240;
    // Judged against a centre 40 twips right of the drawn one; for every candidate the outcome
    // is that of the drawn circle.
    case kCircle: return RoundedBelow(Sq(p.left - 2180) + Sq(p.top - 2410), 840);
    default: return false;
  }
}

}  // namespace ard::geometry
