// The picture board without its controls: cells, the limit, moves and deletions, the palette.
#include <gtest/gtest.h>

#include <set>

#include "exercises/numbers/PictureBoard.h"
#include "problems/draw/Random.h"

namespace ard::numbers {
namespace {

TEST(PictureBoard, CellsTakenOncePicturesMovedAndRemoved) {
  // Cells are 950 apart both ways and the board takes three pictures. Add returns the new
  // picture's index, or -1 when it refuses.
  PictureBoard board(950, 950, 3);
  EXPECT_EQ(board.CellAt(0, 0), (PictureBoard::Cell{30, 30}));
  // 949.4 rounds to 949, still column 0, so left is 30; 1900 / 950 = 2 gives top 2 * 950 + 30 =
  // 1930.
  EXPECT_EQ(board.CellAt(949.4, 1900), (PictureBoard::Cell{30, 1930}));
  EXPECT_EQ(board.CellAt(949.6, 1899.6), (PictureBoard::Cell{980, 1930}));  // rounded first
  EXPECT_EQ(board.Add(100, 100, "a"), 0);
  EXPECT_EQ(board.Add(900, 10, "b"), -1);  // the same cell
  EXPECT_EQ(board.Add(1000, 10, "b"), 1);
  EXPECT_FALSE(board.Move(1, 1100, 100));  // its own cell: it stays
  EXPECT_FALSE(board.Move(1, 100, 100));   // a taken cell
  EXPECT_TRUE(board.Move(1, 2000, 2000));
  EXPECT_EQ(board.Pictures()[1].left, 1930);
  EXPECT_FALSE(board.Move(5, 0, 0));
  EXPECT_EQ(board.Add(5000, 10, "c"), 2);
  EXPECT_TRUE(board.Full());
  // This cell is free, so it is the limit of three alone that refuses the picture.
  EXPECT_EQ(board.Add(6000, 10, "d"), -1);
  // Removing picture 0 moves the last one into its place.
  EXPECT_TRUE(board.Remove(0));
  ASSERT_EQ(board.Count(), 2);
  EXPECT_EQ(board.Pictures()[0].file, "c");
  EXPECT_EQ(board.Pictures()[1].file, "b");
  // Index 2 was valid before the removal; with two pictures left it is one past the end.
  EXPECT_FALSE(board.Remove(2));
  EXPECT_FALSE(board.Remove(-1));
  EXPECT_EQ(board.Count(), 2);
}

TEST(PictureBoard, PaletteHoldsDistinctKindsInTwoVariants) {
  for (uint32_t seed = 1; seed <= 50; ++seed) {
    SeedRandom(seed);
    for (int kinds : {2, 4}) {
      const auto files = PalettePictures(kinds);
      // The pair loop reads files[i + 1], so a wrong size has to stop the test here.
      ASSERT_EQ(static_cast<int>(files.size()), 2 * kinds);
      std::set<std::string> stems;
      for (size_t i = 0; i < files.size(); i += 2) {
        const std::string first = files[i], second = files[i + 1];
        // The last five characters are the variant digit and ".gif"; what precedes them must match
        // within a pair.
        EXPECT_EQ(first.substr(0, first.size() - 5), second.substr(0, second.size() - 5));
        EXPECT_EQ(first.substr(first.size() - 5), "1.gif");
        EXPECT_EQ(second.substr(second.size() - 5), "2.gif");
        stems.insert(first);
        const std::string digits = first.substr(std::string("AnhDem\\50x50\\").size());
        // Dropping those five characters leaves the kind: "121.gif" gives 12.
        const int kind = std::stoi(digits.substr(0, digits.size() - 5));
        EXPECT_GE(kind, 1);
        EXPECT_LE(kind, 14);
      }
      // A kind drawn twice would collapse in the set and leave fewer stems than kinds.
      EXPECT_EQ(static_cast<int>(stems.size()), kinds);
    }
  }
}

}  // namespace
}  // namespace ard::numbers
