// Parallel and perpendicular drawing as plain data: the judge's verdicts on joined segments
// against dot and cross products on the grid, the free line through C, the given segment under
// C, the hint's solutions, the free points and line, and the ruler's pull-back rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "exercises/drawing/ParallelDrawing.h"
#include "exercises/drawing/SetSquare.h"

namespace ard::drawing {
namespace {

// Grid point (column, row).
int At(int column, int row) { return 10 * row + column; }

struct PairCase {
  int a1c, a1r, a2c, a2r, b1c, b1r, b2c, b2r;
  bool right;
  const char* why;
};

void ExpectPairs(int relation, std::initializer_list<PairCase> cases) {
  const RelationJudge judge(relation);
  for (const PairCase& k : cases)
    EXPECT_EQ(judge.Segments(GridSegment(At(k.a1c, k.a1r), At(k.a2c, k.a2r)), GridSegment(At(k.b1c, k.b1r), At(k.b2c, k.b2r))),
              k.right)
        << k.why;
}

// Verdicts worked out on squared paper: directions in whole cells, at a right angle when
// their dot product is 0, parallel when their cross product is.
TEST(RelationJudge, PerpendicularSegmentsByTheirDirectionsInGridSteps) {
  ExpectPairs(kPerpendicular, {
      {0, 0, 0, 2, 3, 5, 7, 5, true, "vertical and horizontal need not meet"},
      {3, 5, 7, 5, 0, 0, 0, 2, true, "horizontal, then vertical"},
      {0, 0, 1, 1, 1, 1, 2, 0, true, "the two diagonals of square cells: (1,1).(1,-1) = 0"},
      {1, 1, 2, 0, 0, 0, 1, 1, true, "the same drawn the other way round"},
      {0, 0, 1, 1, 3, 1, 4, 0, true, "at a right angle, far apart"},
      {0, 0, 1, 2, 1, 2, 3, 1, true, "(1,2).(2,-1) = 0"},
      {0, 1, 1, 0, 0, 1, 1, 2, true, "(1,-1).(1,1) = 0"},
      {0, 2, 2, 0, 0, 2, 1, 3, true, "(2,-2).(1,1) = 0"},
      {4, 4, 1, 5, 2, 0, 3, 3, true, "(-3,1).(1,3) = 0, drawn backwards"},
      {0, 1, 2, 0, 0, 1, 2, 2, false, "(2,-1).(2,1) = 3"},
      {1, 1, 2, 3, 0, 0, 1, 1, false, "(1,2).(1,1) = 3, though they meet"},
      {0, 0, 3, 1, 0, 0, 6, 2, false, "one line, not a right angle"},
      {0, 0, 3, 0, 1, 1, 2, 3, false, "horizontal with slanted"},
      {1, 1, 2, 3, 0, 4, 5, 4, false, "slanted with horizontal"},
      {0, 0, 0, 2, 4, 1, 4, 3, false, "two verticals"},
      {0, 0, 3, 0, 0, 2, 3, 2, false, "two horizontals"},
  });
}

TEST(RelationJudge, ParallelSegmentsByTheirDirectionsInGridSteps) {
  ExpectPairs(kParallel, {
      {0, 0, 3, 0, 1, 4, 5, 4, true, "horizontals in different rows"},
      {2, 0, 2, 3, 6, 1, 6, 5, true, "two verticals"},
      {0, 0, 2, 0, 4, 0, 6, 0, true, "on one line"},
      {0, 0, 2, 0, 1, 0, 3, 0, true, "on one line, overlapping"},
      {0, 0, 2, 1, 1, 2, 3, 3, true, "slanted"},
      {0, 0, 2, 1, 3, 3, 1, 2, true, "slanted, the second drawn backwards"},
      {0, 0, 2, 1, 5, 3, 9, 5, true, "(2,1) x (4,2) = 0: of different lengths"},
      {0, 1, 1, 0, 1, 0, 2, 1, false, "a chain of two equal segments at a right angle"},
      {1, 1, 2, 3, 0, 0, 1, 1, false, "s2 ends where s1 begins, (1,2) x (1,1) = -1"},
      {0, 0, 2, 1, 2, 1, 0, 0, false, "one segment drawn twice"},
      {0, 0, 3, 0, 0, 2, 3, 3, false, "horizontal and slanted"},
      {0, 0, 2, 1, 0, 2, 1, 4, false, "two slants"},
      {0, 0, 1, 1, 0, 2, 1, 3, true, "two diagonals of square cells"},
      {0, 0, 3, 2, 0, 1, 2, 3, false, "(3,2) x (2,2) = 2: close, not parallel"},
  });
}

// Every ordered pair of segments between distinct points of the 60-point grid, against the
// definition on grid steps worked out here from the points' columns and rows.
TEST(RelationJudge, AgreesWithDotAndCrossProductsOnEveryPairOfGridSegments) {
  struct Drawn {
    BoardSegment twips;
    int from, to, dx, dy;  // grid indexes, and the direction in whole cells
  };
  std::vector<Drawn> segments;
  for (int p = 0; p < kGridDots; ++p)
    for (int q = 0; q < kGridDots; ++q)
      if (p != q) segments.push_back({GridSegment(p, q), p, q, q % 10 - p % 10, q / 10 - p / 10});
  ASSERT_EQ(segments.size(), 60u * 59u);
  const RelationJudge perpendicular(kPerpendicular), parallel(kParallel);
  int64_t rightAngles = 0, parallels = 0;
  for (const Drawn& s : segments)
    for (const Drawn& t : segments) {
      const bool atRightAngle = s.dx * t.dx + s.dy * t.dy == 0;
      const bool same = (s.from == t.from && s.to == t.to) || (s.from == t.to && s.to == t.from);
      const bool alongside = s.dx * t.dy - s.dy * t.dx == 0 && !same;
      ASSERT_EQ(perpendicular.Segments(s.twips, t.twips), atRightAngle) << s.from << "-" << s.to << " / " << t.from << "-" << t.to;
      ASSERT_EQ(parallel.Segments(s.twips, t.twips), alongside) << s.from << "-" << s.to << " / " << t.from << "-" << t.to;
      rightAngles += atRightAngle;
      parallels += alongside;
    }
  EXPECT_GT(rightAngles, 0);
  EXPECT_GT(parallels, 0);
}

TEST(RelationJudge, ThroughPointFreeLine) {
  // C at (3, 2); AB in row 0, its y 1600.
  const ThroughPointTask task = *TaskThrough(At(3, 2));
  const DotPlace c = GridDot(task.c);
  const int abY = task.AbY();
  ASSERT_EQ(abY, 1600);
  struct Case {
    int relation;
    DotPlace p, q;  // p placed last
    bool right;
    const char* why;
  };
  const Case cases[] = {
      {kPerpendicular, {c.left, 1500}, c, true, "from C up past AB"},
      {kPerpendicular, {c.left + 40, 1600}, c, true, "40 twips aside, on AB's y"},
      {kPerpendicular, {c.left + 41, 1500}, c, false, "41 twips aside"},
      {kPerpendicular, {c.left, 1601}, c, false, "stops short of AB"},
      {kPerpendicular, {c.left, 1500}, {c.left + 40, 4000}, true, "from below C up past AB, 40 twips aside"},
      {kPerpendicular, {c.left, 1500}, {c.left - 41, 4000}, false, "the earlier point 41 twips aside"},
      {kPerpendicular, {c.left, 1500}, {c.left + 2000, 4000}, false, "slanted, the last point in C's column"},
      {kPerpendicular, {c.left + 2000, 4000}, {c.left, 1500}, false, "slanted, the last point far from C's column"},
      {kPerpendicular, {c.left, c.top}, {c.left, c.top}, false, "no height"},
      {kParallel, {c.left + 900, c.top + 40}, c, true, "right of C, 40 twips lower"},
      {kParallel, {c.left - 900, c.top - 40}, c, true, "left of C"},
      {kParallel, {c.left + 900, c.top + 41}, c, false, "41 twips off"},
      {kParallel, {c.left + 900, c.top}, {c.left - 900, c.top - 40}, true, "across C, the earlier point 40 twips higher"},
      {kParallel, {c.left + 900, c.top}, {c.left - 900, c.top + 800}, false, "slanted, the last point in C's row"},
      {kParallel, {c.left - 300, c.top}, {c.left - 900, c.top}, false, "both ends left of C"},
      {kParallel, {c.left + 300, c.top}, {c.left + 900, c.top}, false, "both ends right of C"},
      {kParallel, {c.left, c.top + 900}, c, false, "no width"},
  };
  for (const Case& k : cases) EXPECT_EQ(RelationJudge(k.relation, c, abY).FreeLine(k.p, k.q), k.right) << k.why;
}

TEST(ThroughPoint, GivenSegmentAndHintPoint) {
  for (int c = 0; c < 50; ++c) {
    const auto task = TaskThrough(c);
    const int row = c / 10, column = c % 10;
    if (column == 9) {
      EXPECT_FALSE(task) << c;
      continue;
    }
    ASSERT_TRUE(task) << c;
    const int abRow = row == 0 ? 1 : 0;
    EXPECT_EQ(task->a, At(0, abRow)) << c;
    EXPECT_EQ(task->b, At(column + 1, abRow)) << c;
    // The hint's D always makes a line the judge takes.
    for (int relation : {kPerpendicular, kParallel}) {
      const int d = HintPointD(relation, *task);
      EXPECT_NE(d, c);
      EXPECT_TRUE(RelationJudge(relation, GridDot(c), task->AbY()).HintLine(GridDot(d))) << c;
    }
  }
  struct Case {
    int relation, c, d;
    const char* why;
  };
  const Case cases[] = {
      {kPerpendicular, At(4, 3), At(4, 0), "below AB: AB's row"},
      {kPerpendicular, At(0, 3), At(0, 0), "below AB in column 0: A itself"},
      {kPerpendicular, At(4, 0), At(4, 2), "above AB: one row past it"},
      {kParallel, At(4, 3), At(0, 3), "the first point of C's row"},
      {kParallel, At(0, 3), At(1, 3), "C is that point: the next one"},
  };
  for (const Case& k : cases) EXPECT_EQ(HintPointD(k.relation, *TaskThrough(k.c)), k.d) << k.why;
}

TEST(HintSegments, ChosenAsTheirRulesSayAndJudgedRight) {
  // Points (column, row): A (1,0), B (2,1), C (5,1), D (3,2), E (2,4), F (3,5), G (4,5).
  const std::vector<int> points = {At(1, 0), At(2, 1), At(5, 1), At(3, 2), At(2, 4), At(3, 5), At(4, 5)};
  using P = std::pair<int, int>;
  // Perpendicular: BC, then the first point above or on BC's row within its span with a point
  // of its column at or below: B with E.
  EXPECT_EQ(HintSegments(kPerpendicular, points), (std::vector<P>{{1, 2}, {1, 4}}));
  EXPECT_EQ(HintSegments(kParallel, points), (std::vector<P>{{1, 2}, {5, 6}}));
  // No column crosses the first segment's row inside its span: only that segment.
  EXPECT_EQ(HintSegments(kPerpendicular, {At(1, 0), At(5, 0), At(7, 3)}), (std::vector<P>{{0, 1}}));
  EXPECT_EQ(HintSegments(kParallel, {At(1, 0), At(5, 0), At(7, 3)}), (std::vector<P>{{0, 1}}));

  // Random point sets as the screen draws them: two segments, when found, are judged right.
  std::mt19937 gen(7);
  for (int round = 0; round < 500; ++round) {
    std::vector<int> all(kGridDots);
    std::iota(all.begin(), all.end(), 0);
    std::shuffle(all.begin(), all.end(), gen);
    std::vector<int> given(all.begin(), all.begin() + 10 + round % 11);
    std::sort(given.begin(), given.end());
    for (int relation : {kPerpendicular, kParallel}) {
      const auto hint = HintSegments(relation, given);
      ASSERT_FALSE(hint.empty()) << "ten points always put two in one row";
      if (hint.size() < 2) continue;
      const auto seg = [&](P p) { return GridSegment(given[size_t(p.first)], given[size_t(p.second)]); };
      EXPECT_TRUE(RelationJudge(relation).Segments(seg(hint[0]), seg(hint[1]))) << round;
    }
  }
}

TEST(FreeDrawing, PointsAndTheOneLine) {
  const DotPlace c{2980, 3150};
  FreeDrawing f;
  EXPECT_FALSE(f.StartLine(0)) << "no point yet";
  ASSERT_TRUE(f.Place(1000, 1000, c));
  EXPECT_EQ(f.Points()[0].dot, (DotPlace{980, 940}));
  EXPECT_EQ(f.Points()[0].letter, 'E');
  EXPECT_FALSE(f.Place(2000, 2000, c)) << "the second point needs a line to fix";
  ASSERT_TRUE(f.StartLine(0));
  EXPECT_FALSE(f.Finished()) << "a line following the mouse is not a drawing yet";
  EXPECT_FALSE(f.Track(5000, 3000));
  EXPECT_EQ(f.EndX(), 5000);
  // Out of the margins the line is given up; a click places nothing until it starts again.
  EXPECT_TRUE(f.Track(9300, 3000));
  EXPECT_FALSE(f.HasLine());
  EXPECT_EQ(f.Count(), 1);
  EXPECT_FALSE(f.Place(4000, 4000, c));
  ASSERT_TRUE(f.StartLine(0));
  f.Track(3000, 3200);
  EXPECT_TRUE(f.Cancel()) << "the pointer left the board";
  ASSERT_TRUE(f.StartLine(0));
  f.Track(3030, 3190);
  // Placed within 100 twips of C's dot: onto it, without a letter; the line ends at the mouse.
  ASSERT_TRUE(f.Place(3030, 3190, c));
  EXPECT_EQ(f.Points()[1].dot, c);
  EXPECT_TRUE(f.Points()[1].onC);
  EXPECT_EQ(f.Points()[1].letter, 'F');
  EXPECT_TRUE(f.Finished());
  EXPECT_EQ(f.EndX(), 3030);
  EXPECT_FALSE(f.Cancel()) << "a fixed line stays";
  EXPECT_FALSE(f.Track(9400, 100));
  EXPECT_TRUE(f.HasLine());
  EXPECT_FALSE(f.StartLine(1)) << "one line only";
  EXPECT_FALSE(f.Place(5000, 5000, c)) << "never a third point";
  EXPECT_EQ(f.Points().size(), 2u);
}

TEST(RulerBoardDrop, RulesInTheirOrder) {
  struct Case {
    ToolSpot dropped, expected;
  };
  const Case cases[] = {
      {{4000, 300}, {4000, 1000}},      // above the board: down
      {{9000, 300}, {7900, 1000}},      // above, off the right: to the top right-hand spot
      {{-7000, 300}, {-6300, 1000}},    // above, far to the left: to the top left-hand spot
      {{-3000, 300}, {-3000, 1000}},    // above, a little to the left: only down
      {{4000, 6000}, {4000, 5500}},     // below the board: up
      {{9000, 3000}, {7900, 3000}},     // off the right: in
      {{9000, 6000}, {7900, 5500}},     // below, off the right: to the bottom right-hand spot
      {{-7000, 3000}, {-6300, 3000}},   // far off the left: in
      {{-6450, 6000}, {-6300, 5500}},   // below, far to the left: to the bottom left-hand spot
      {{-6450, 3000}, {-6450, 3000}},   // beside the board the pull from the left starts beyond -6500
      {{-3000, 6000}, {-3000, 5500}},   // below, a little to the left: only up
      {{8100, 300}, {8100, 300}},       // exactly 8100: the bounds are strict, nothing moves
      {{0, 300}, {0, 300}},             // exactly 0: nothing moves
      {{4000, 3000}, {4000, 3000}},     // on the board: left where it is
  };
  for (const Case& k : cases) EXPECT_EQ(RulerBoardDrop(k.dropped), k.expected) << k.dropped.left << ", " << k.dropped.top;
}

// Dropped anywhere over and far beyond the drawing board, each tool in each of its shapes ends
// with a grip's worth of it on the board, whatever its rules did.
TEST(RulerBoardDrop, EveryToolEndsWithinReach) {
  constexpr int kW = 9495, kH = 6045;
  struct Tool {
    ToolDrag::DropRule rule;
    int width, height;
  };
  const Tool tools[] = {{&RulerBoardDrop, 7575, 600}, {&RulerBoardDrop, 615, 5895}, {&RulerBoardDrop, 4590, 4590},
                        {&LinePairBoardDrop, 1605, 1290}};
  for (const Tool& t : tools)
    for (int left = -14000; left <= 20000; left += 250)
      for (int top = -12000; top <= 16000; top += 250) {
        const ToolSpot at = KeepOnBoard(t.rule({float(left), float(top)}), t.width, t.height, kW, kH);
        ASSERT_GE(at.left + float(t.width), float(kToolGrip)) << left << ", " << top;
        ASSERT_LE(at.left, float(kW - kToolGrip)) << left << ", " << top;
        ASSERT_GE(at.top + float(t.height), float(kToolGrip)) << left << ", " << top;
        ASSERT_LE(at.top, float(kH - kToolGrip)) << left << ", " << top;
      }
}

}  // namespace
}  // namespace ard::drawing
