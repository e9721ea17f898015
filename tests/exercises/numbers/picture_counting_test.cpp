// The layouts and rules of the grade-1 picture screens, without their controls.
#include <gtest/gtest.h>

#include "exercises/numbers/PictureCounting.h"

namespace ard::numbers {
namespace {

TEST(PictureCounting, CountingGridGrowsWithTheCount) {
  const struct {
    int n, rows, columns, side;
  } cases[] = {{1, 1, 1, 1500}, {2, 1, 2, 1500},  {3, 2, 2, 1500},  {6, 2, 3, 1500}, {8, 2, 4, 1500},
               {9, 3, 3, 750},  {12, 3, 4, 750},  {13, 3, 5, 750},  {16, 4, 4, 750}, {17, 4, 5, 750},
               {20, 4, 5, 750}};
  for (const auto& c : cases) {
    const CountingGrid g = CountingGridFor(c.n);
    EXPECT_EQ(g.shape, (GridShape{c.rows, c.columns})) << c.n;
    EXPECT_EQ(g.side, c.side) << c.n;
    EXPECT_GE(g.shape.rows * g.shape.columns, c.n);
  }
}

TEST(PictureCounting, GridSpotsAreCentredAndFillTheLastRowFromTheLeft) {
  // 13 small pictures in the 3 x 5 grid of the counting frame.
  const auto spots = GridSpots(13, {3, 5}, 750, 750, 350, 200, 8100, 4350);
  ASSERT_EQ(spots.size(), 13u);
  EXPECT_EQ(spots[0], (Spot{(8100 - (5 * 750 + 4 * 350)) / 2, (4350 - (3 * 750 + 2 * 200)) / 2}));
  EXPECT_EQ(spots[5].left, spots[0].left);
  EXPECT_EQ(spots[5].top, spots[0].top + 950);
  EXPECT_EQ(spots[12].left, spots[0].left + 2 * 1100);  // the last row holds three
  // 20 in the 4 x 5 grid all lie inside the frame; a 21st has no cell.
  const auto full = GridSpots(21, {4, 5}, 750, 750, 350, 200, 8100, 4350);
  ASSERT_EQ(full.size(), 20u);
  for (const Spot& s : full) {
    EXPECT_GE(s.left, 0);
    EXPECT_LE(s.left + 750, 8100);
    EXPECT_LE(s.top + 750, 4350);
  }
}

TEST(PictureCounting, CompareAndSumGrids) {
  EXPECT_EQ(CompareGridFor(0), (GridShape{1, 2}));
  EXPECT_EQ(CompareGridFor(11), (GridShape{4, 3}));
  EXPECT_EQ(CompareGridFor(20), (GridShape{5, 4}));
  EXPECT_EQ(ComparePictureSize(CompareGridFor(4)), 100);
  EXPECT_EQ(ComparePictureSize(CompareGridFor(5)), 50);
  EXPECT_EQ(SumGridFor(1), (GridShape{1, 1}));
  EXPECT_EQ(SumGridFor(3), (GridShape{2, 2}));
  EXPECT_EQ(SumGridFor(10), (GridShape{3, 4}));
  EXPECT_EQ(SumGridFor(20), (GridShape{4, 5}));
}

TEST(PictureCounting, SignsClicksAndHintFrames) {
  EXPECT_EQ(CompareSign(0, 20), "<");
  EXPECT_EQ(CompareSign(20, 20), "=");
  EXPECT_EQ(CompareSign(99, 10), ">");
  // The sign question and "which has fewer": the clicked frame has fewer.
  EXPECT_EQ(PickGroupSign(AskMode::Sign, true), "<");
  EXPECT_EQ(PickGroupSign(AskMode::Fewer, false), ">");
  EXPECT_EQ(PickGroupSign(AskMode::More, true), ">");
  EXPECT_EQ(PickGroupSign(AskMode::More, false), "<");
  // Clicking the frame the question asks for writes the right sign, whichever side it is on.
  for (AskMode mode : {AskMode::Sign, AskMode::More, AskMode::Fewer})
    for (auto [a, b] : {std::pair{3, 11}, std::pair{11, 3}}) {
      const HintFrames h = HintFramesFor(mode, a, b);
      EXPECT_NE(h.left, h.right);
      EXPECT_EQ(PickGroupSign(mode, h.left), CompareSign(a, b));
    }
  const HintFrames equal = HintFramesFor(AskMode::Sign, 7, 7);
  EXPECT_TRUE(equal.left && equal.right);
}

TEST(PictureCounting, RodsAndCubes) {
  const int w = 4150, h = 4800, rodW = 180, rodH = 1500, cubeW = 180;
  int rows = 0;
  // 70 against 45: 70 needs two rows; 45 keeps them: four rods, then five cubes.
  const RodsAndCubes seventy = LayoutRodsAndCubes(70, w, h, rodW, rodH, cubeW, rows);
  EXPECT_EQ(rows, 2);
  EXPECT_EQ(seventy.rods.size(), 7u);
  EXPECT_TRUE(seventy.cubes.empty());
  EXPECT_EQ(seventy.rods[5].left, seventy.rods[0].left);
  EXPECT_EQ(seventy.rods[5].top, seventy.rods[0].top + rodH + 100);
  const RodsAndCubes fortyFive = LayoutRodsAndCubes(45, w, h, rodW, rodH, cubeW, rows);
  EXPECT_EQ(rows, 2);
  EXPECT_EQ(fortyFive.rods.size(), 4u);
  ASSERT_EQ(fortyFive.cubes.size(), 5u);
  EXPECT_EQ(fortyFive.rods[0].top, seventy.rods[0].top);
  EXPECT_EQ(fortyFive.cubes[0].top, fortyFive.rods[0].top + rodH + 100);
  EXPECT_EQ(fortyFive.cubes[1].left - fortyFive.cubes[0].left, 200);
  // 96: five rods, four in a second row, six cubes in a third; everything inside the frame.
  rows = 0;
  const RodsAndCubes ninetySix = LayoutRodsAndCubes(96, w, h, rodW, rodH, cubeW, rows);
  EXPECT_EQ(rows, 3);
  EXPECT_EQ(ninetySix.rods.size(), 9u);
  EXPECT_EQ(ninetySix.cubes.size(), 6u);
  EXPECT_GE(ninetySix.rods[0].top, 0);
  EXPECT_LE(ninetySix.cubes.back().top + cubeW, h);
  EXPECT_LE(ninetySix.cubes.back().left + cubeW, w);
  // 10: one rod, centred.
  rows = 0;
  const RodsAndCubes ten = LayoutRodsAndCubes(10, w, h, rodW, rodH, cubeW, rows);
  EXPECT_EQ(rows, 1);
  EXPECT_EQ(ten.rods.size(), 1u);
  EXPECT_EQ(ten.rods[0].left, (w - rodW) / 2);
}

TEST(PictureCounting, SumHintCountsOnOrCrossesOut) {
  using Steps = std::vector<CountStep>;
  EXPECT_EQ(SumHintSteps(0, 2, 1), (Steps{{0, 0, 1}, {0, 1, 2}, {1, 0, 3}}));
  EXPECT_EQ(SumHintSteps(0, 0, 2), (Steps{{1, 0, 1}, {1, 1, 2}}));
  EXPECT_EQ(SumHintSteps(1, 3, 2), (Steps{{0, 0, 0}, {0, 1, 0}, {1, 0, 1}}));
  EXPECT_EQ(SumHintSteps(1, 5, 5).size(), 5u);
  EXPECT_TRUE(SumHintSteps(2, 3, 3).empty());
  // The teacher's 20 + 20 numbers up to 40.
  EXPECT_EQ(SumHintSteps(0, 20, 20).back(), (CountStep{1, 19, 40}));
}

}  // namespace
}  // namespace ard::numbers
