// The set squares of the angle board: the pull-back rules, the promise that a dropped tool is
// always within reach, and the drawn picture.
#include <gtest/gtest.h>

#include "exercises/drawing/SetSquare.h"

namespace ard::drawing {
namespace {

constexpr int kBoardW = 10320, kBoardH = 6030, kToolW = 1740, kToolH = 1380;

TEST(AngleBoardDrop, RulesInTheirOrder) {
  struct Case {
    ToolSpot dropped, expected;
  };
  const Case cases[] = {
      {{100, -2000}, {8020, -1400}},    // above, within 265 of the left edge: down, and over to the right
      {{300, -2000}, {300, -1400}},     // above the board: only down
      {{-5000, -2000}, {-3000, -1400}}, // above, far to the left: to the top left-hand spot
      {{9000, 6000}, {7900, 4500}},     // below, off the right: up and in
      {{-2000, 6000}, {300, 4500}},     // below, off the left: up and in
      {{4000, 6000}, {4000, 4500}},     // below the board: only up
      {{9000, -2000}, {7900, -1400}},   // above, off the right: the pull from the right takes it in and down
      {{9000, 1000}, {7900, 1000}},     // off the right: in
      {{-2500, 1000}, {-600, 1000}},    // off the left: in
      {{-1800, 1000}, {-1800, 1000}},   // within reach: left where it is
      {{-4000, -2000}, {-600, -2000}},  // above at exactly -4000: both pulls from above have strict bounds,
                                        // so only the pull from the left moves it
  };
  for (const Case& c : cases)
    EXPECT_EQ(AngleBoardDrop(c.dropped), c.expected) << c.dropped.left << ", " << c.dropped.top;
}

// Dropped anywhere over and far beyond the board, the tool ends with a grip's worth of it on
// the board in both directions, whatever the rules did.
TEST(AngleBoardDrop, EveryDropEndsWithinReach) {
  for (int left = -14000; left <= 22000; left += 250)
    for (int top = -12000; top <= 16000; top += 250) {
      const ToolSpot at = KeepOnBoard(AngleBoardDrop({float(left), float(top)}), kToolW, kToolH, kBoardW, kBoardH);
      ASSERT_GE(at.left + kToolW, kToolGrip) << left << ", " << top;
      ASSERT_LE(at.left, kBoardW - kToolGrip) << left << ", " << top;
      ASSERT_GE(at.top + kToolH, kToolGrip) << left << ", " << top;
      ASSERT_LE(at.top, kBoardH - kToolGrip) << left << ", " << top;
    }
  // A tool within reach is left where it is.
  EXPECT_EQ(KeepOnBoard({-600, 1000}, kToolW, kToolH, kBoardW, kBoardH), (ToolSpot{-600, 1000}));
  // The rules' own place above the board would hide the tool: it comes down to the grip.
  EXPECT_EQ(KeepOnBoard({300, -1400}, kToolW, kToolH, kBoardW, kBoardH), (ToolSpot{300, float(kToolGrip - kToolH)}));
}

TEST(SetSquarePicture, EveryTurnIsADrawingOfItsSize) {
  for (int turn = 0; turn < 6; ++turn) {
    ui::PicturePtr p = SetSquarePicture(kToolW, kToolH, turn);
    ASSERT_TRUE(p) << turn;
    EXPECT_TRUE(p->IsVector());
    EXPECT_EQ(p->WidthTwips(), kToolW);
    EXPECT_EQ(p->HeightTwips(), kToolH);
  }
  // The right angle lies in its corner: opaque there, clear in the opposite corner.
  ui::PicturePtr bottomLeft = SetSquarePicture(kToolW, kToolH, 0);
  EXPECT_TRUE(bottomLeft->IsOpaqueAt(90, kToolH - 90));
  EXPECT_FALSE(bottomLeft->IsOpaqueAt(kToolW - 90, 90));
  ui::PicturePtr topRight = SetSquarePicture(kToolW, kToolH, 2);
  EXPECT_TRUE(topRight->IsOpaqueAt(kToolW - 90, 90));
  EXPECT_FALSE(topRight->IsOpaqueAt(90, kToolH - 90));
}

}  // namespace
}  // namespace ard::drawing
