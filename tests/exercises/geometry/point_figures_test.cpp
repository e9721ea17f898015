// The figures of the inside/outside screens: the given clicks of each figure, agreement with an
// independent point-in-polygon test over a dense grid of the drawing area, and the fixed
// candidates of the small layout.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "exercises/geometry/PointFigures.h"

namespace ard::geometry {
namespace {

struct V {
  double x, y;
};

// Crossing-number test: a ray to the right of p crosses the polygon's edges an odd number of
// times when p is inside.
bool InPolygon(const std::vector<V>& poly, double x, double y) {
  bool in = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const V a = poly[i], b = poly[j];
    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

TEST(PointFigures, ClicksOfEachFigure) {
  const auto R = ClickPlace::Refused, I = ClickPlace::Inside, O = ClickPlace::Outside;
  struct Case {
    int kind, x, y;
    ClickPlace expected;
  } cases[] = {
      {kTriangle, 3000, 3000, I}, {kTriangle, 5000, 3800, I}, {kTriangle, 4800, 2200, O},
      {kTriangle, 3000, 4500, O}, {kTriangle, 4000, 2900, R}, {kTriangle, 2100, 3000, R},
      {kTriangle, 3000, 3900, R}, {kTriangle, 7000, 3900, R}, {kTriangle, 5520, 4040, R},
      {kTriangle, 2004, 3000, O}, {kTriangle, 2201, 3000, I},
      {kSquare, 3000, 1700, R},   {kSquare, 7000, 1700, R},   {kSquare, 7000, 3000, O},
      {kSquare, 3000, 3000, I},   {kSquare, 2301, 4639, I},   {kSquare, 5339, 1791, I},
      {kSquare, 5621, 3000, O},   {kSquare, 3000, 5041, O},
      // Whole distances from the centre (3820, 3220).
      {kCircle, 3820 + 1299, 3220, I}, {kCircle, 3820 + 1300, 3220, R}, {kCircle, 3820, 3220 + 1800, R},
      {kCircle, 3820 - 1801, 3220, O}, {kCircle, 3820, 3220, I},
      {0, 3000, 3000, R},         {4, 3000, 3000, R},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ClassifyClick(c.kind, c.x, c.y), c.expected) << c.kind << " (" << c.x << ", " << c.y << ")";
  // Halves: 1299.5 and 1800.5 are never reached by whole coordinates, but just inside them are.
  EXPECT_EQ(ClassifyClick(kCircle, 3820 + 780, 3220 + 1040), R) << "a distance of exactly 1300";
  EXPECT_EQ(ClassifyClick(kCircle, 3820 + 1080, 3220 + 1440), R) << "exactly 1800";
}

TEST(PointFigures, InsideAgreesWithAPointInPolygonTestOnADenseGrid) {
  const std::vector<V> triangle = {{2160, 1640}, {2160, 4040}, {5520, 4040}};
  const std::vector<V> square = {{2160, 1640}, {5520, 1640}, {5520, 4840}, {2160, 4840}};
  int judged[4] = {}, refused[4] = {};
  for (int x = 0; x <= 8640; x += 15) {
    for (int y = 0; y <= 6030; y += 15) {
      for (int kind : {kTriangle, kSquare, kCircle}) {
        const ClickPlace place = ClassifyClick(kind, x, y);
        if (place == ClickPlace::Refused) {
          ++refused[kind];
          continue;
        }
        ++judged[kind];
        const bool in = kind == kTriangle ? InPolygon(triangle, x, y)
                        : kind == kSquare ? InPolygon(square, x, y)
                                          : std::hypot(x - 3820.0, y - 3220.0) < 1600;
        ASSERT_EQ(place == ClickPlace::Inside, in) << kind << " (" << x << ", " << y << ")";
      }
    }
  }
  for (int kind : {kTriangle, kSquare, kCircle}) {
    EXPECT_GT(judged[kind], refused[kind]) << "most of the area takes points, kind " << kind;
    EXPECT_GT(refused[kind], 0);
  }
}

TEST(PointFigures, CandidatesOfTheSmallLayout) {
  // Inside the triangle, the square, the circle, for candidates 0 to 23.
  const char* const expected[3] = {"101000011001001100000010", "101110011001001000010010",
                                   "101110011001001000010010"};
  const std::vector<V> triangle = {{1320, 1640}, {1320, 3240}, {3840, 3240}};
  const std::vector<V> square = {{1320, 1640}, {3000, 1640}, {3000, 3240}, {1320, 3240}};
  for (int kind : {kTriangle, kSquare, kCircle}) {
    for (int i = 0; i < kCandidateCount; ++i) {
      const bool in = CandidateInside(kind, i);
      EXPECT_EQ(in, expected[kind - 1][i] == '1') << "kind " << kind << " candidate " << i;
      // The drawn figure says the same about the dot's corner.
      const DotPlace p = CandidatePoint(i).dot;
      const bool drawn = kind == kTriangle ? InPolygon(triangle, p.left, p.top)
                         : kind == kSquare ? InPolygon(square, p.left, p.top)
                                           : std::hypot(p.left - 2140.0, p.top - 2410.0) < 840;
      EXPECT_EQ(in, drawn) << "kind " << kind << " candidate " << i;
    }
    EXPECT_FALSE(CandidateInside(0, 0));
  }
}

TEST(PointFigures, OutlinesOfBothLayouts) {
  const FigureOutline t = Outline(kTriangle, FigureLayout::Large);
  ASSERT_EQ(t.sides.size(), 3u);
  EXPECT_EQ(t.sides[2].x2, 5520);
  EXPECT_EQ(t.sides[2].y2, 4040);
  const FigureOutline s = Outline(kSquare, FigureLayout::Small);
  ASSERT_EQ(s.sides.size(), 4u);
  EXPECT_EQ(s.sides[3].x1, 3000);
  EXPECT_EQ(s.sides[3].y2, 3240);
  const FigureOutline c = Outline(kCircle, FigureLayout::Small);
  EXPECT_TRUE(c.circle && c.sides.empty());
  EXPECT_EQ(c.radius, 840);
  EXPECT_TRUE(Outline(7, FigureLayout::Large).sides.empty());
  EXPECT_FALSE(Outline(7, FigureLayout::Large).circle);
}

}  // namespace
}  // namespace ard::geometry
