// The dot grid alone: which clicks join points, how points in line share their joins, and the
// delete marks.
#include <gtest/gtest.h>

#include "exercises/drawing/DotFigures.h"
#include "exercises/drawing/DotGrid.h"

namespace ard::drawing {
namespace {

DotGrid Square() {
  DotGrid g;
  g.SetPoints({{0, 0, 'A'}, {840, 0, 'B'}, {840, 800, 'C'}, {0, 800, 'D'}});
  return g;
}

DotGrid Figure(int set) {
  DotGrid g;
  g.SetPoints(GridPointsOf(JoinFigureSet(set).points), JoinFigureSet(set).triples);
  return g;
}

int Draw(DotGrid& g, char a, char b) {
  g.Start(g.Find(a));
  return g.Finish(g.Find(b)).value_or(-1);
}

bool Joined(const DotGrid& g, char a, char b) { return g.Joined(g.Find(a), g.Find(b)); }

TEST(DotGridTest, AJoinedPairOrTheSamePointCancelsTheSegment) {
  DotGrid g = Square();
  EXPECT_EQ(Draw(g, 'A', 'A'), -1);
  EXPECT_FALSE(g.Drawing());
  EXPECT_EQ(Draw(g, 'A', 'B'), 0);
  EXPECT_EQ(Draw(g, 'B', 'A'), -1);
  EXPECT_EQ(Draw(g, 'A', 'B'), -1);
  EXPECT_EQ(g.JoinLetters(0), "AB");
  EXPECT_EQ(g.JoinLetters(1), "BA");
  EXPECT_EQ(g.ShownSegments(), 1);
  // A deleted segment's points stay joined for the rest of the problem.
  g.DeleteMarked(g.Mark(0, kMarkRed));
  EXPECT_EQ(g.ShownSegments(), 0);
  EXPECT_EQ(Draw(g, 'A', 'B'), -1);
}

TEST(DotGridTest, PointsInLineShareTheirJoins) {
  struct Case {
    int set;
    std::vector<const char*> drawn;
    std::vector<const char*> joined, apart;
  };
  const Case cases[] = {
      {1, {"AC"}, {"AI", "IC", "AC"}, {"BI"}},
      {2, {"BE", "ED"}, {"BD"}, {"AE"}},
      {4, {"AK", "KL"}, {"AL"}, {"LF"}},
      {4, {"AF"}, {"AF"}, {"AK", "KL", "LF"}},
      // Both pieces of the axis in at once: the long joins follow at once, whatever the order.
      {4, {"AK", "KF"}, {"KL", "LF", "AL"}, {"AF"}},
      // A side drawn over a hidden middle point joins it too.
      {1, {"AD"}, {"AE", "ED"}, {}},
  };
  for (const Case& c : cases) {
    DotGrid g = Figure(c.set);
    for (const char* d : c.drawn) ASSERT_GE(Draw(g, d[0], d[1]), 0) << d;
    for (const char* j : c.joined) EXPECT_TRUE(Joined(g, j[0], j[1])) << c.set << " " << j;
    for (const char* a : c.apart) EXPECT_FALSE(Joined(g, a[0], a[1])) << c.set << " " << a;
  }
  // A pair joined this way cannot be drawn, and the letters follow the worked example.
  DotGrid g = Figure(1);
  Draw(g, 'A', 'C');
  EXPECT_EQ(g.JoinLetters(g.Find('A')), "ACI");
  EXPECT_EQ(g.JoinLetters(g.Find('C')), "CAI");
  EXPECT_EQ(g.JoinLetters(g.Find('I')), "IAC");
  EXPECT_EQ(Draw(g, 'A', 'I'), -1);
}

TEST(DotGridTest, EachMarkDeletesItsOwnSegment) {
  // The diagonals of a parallelogram share their midpoint.
  DotGrid g;
  g.SetPoints({{0, 0, 'A'}, {1680, 0, 'B'}, {2520, 800, 'C'}, {840, 800, 'D'}});
  const int ac = Draw(g, 'A', 'C'), bd = Draw(g, 'B', 'D');
  ASSERT_EQ(g.MidX(ac), g.MidX(bd));
  ASSERT_EQ(g.MidY(ac), g.MidY(bd));
  const int onAc = g.Mark(ac, kMarkRed), onBd = g.Mark(bd, kMarkRed);
  EXPECT_TRUE(g.DeleteMarked(onBd));
  EXPECT_FALSE(g.Segments()[static_cast<size_t>(bd)].visible);
  EXPECT_TRUE(g.Segments()[static_cast<size_t>(ac)].visible);
  EXPECT_FALSE(g.DeleteMarked(onBd)) << "a mark deletes once";
  EXPECT_TRUE(g.Segments()[static_cast<size_t>(ac)].visible);
  EXPECT_TRUE(g.DeleteMarked(onAc));
  EXPECT_EQ(g.ShownSegments(), 0);
}

TEST(DotGridTest, StruckAndGivenSegmentsDoNotCount) {
  DotGrid g = Square();
  g.AddSegment(0, 1, kGivenMagenta, true);
  Draw(g, 'A', 'C');
  Draw(g, 'B', 'D');
  EXPECT_EQ(g.CountedSegments(), 2);
  EXPECT_EQ(g.LastShownSegment(), 2);
  EXPECT_EQ(g.LastShownSegment(1), 1);
  EXPECT_EQ(g.LastShownSegment(2), -1) << "the given side is never taken";
  g.Strike(2);
  EXPECT_EQ(g.CountedSegments(), 1);
  EXPECT_EQ(g.ShownSegments(), 3);
}

TEST(DotGridTest, MarginsCancelOutsideTheInnerBoard) {
  const BoardMargins m;
  const struct {
    float x, y;
    bool inside;
  } cases[] = {{100, 300, true}, {99, 1000, false}, {8540, 5800, true}, {8541, 1000, false}, {500, 5801, false},
               {500, 299, false}};
  for (const auto& c : cases) EXPECT_EQ(m.Inside(c.x, c.y), c.inside) << c.x << "," << c.y;
}

}  // namespace
}  // namespace ard::drawing
