// The caret's walk over a row of answer boxes: after a box is filled, and by key.
#include <gtest/gtest.h>

#include <string>

#include "shell/frame/BoxWalk.h"

namespace ard {
namespace {

// Boxes written as a string, one character each, '.' for an empty box: "1.." is box 0 filled.
int Next(BoxOrder order, const std::string& row, int box) {
  return BoxWalk(order, static_cast<int>(row.size())).NextBox(box, [&](int i) { return row[static_cast<size_t>(i)] == '.'; });
}

TEST(BoxWalk, HorizontalRowRunsRightThenBackToAnEmptyBox) {
  struct Case {
    const char* row;
    int filled, next;
  } cases[] = {
      {"7", 0, 0},      // one box: the caret stays
      {"1.", 0, 1},     // 12 + 7: "1" goes on to the second box
      {"19", 0, 0},     // box 1 is full: box 0 stays
      {"19", 1, 1},     // the row is full: stay
      {"1.3.", 2, 3},   // right first
      {"..3", 2, 1},    // the last box goes back left when that one is empty
      {".23", 2, 2},    // and stays when it is not
      {".2..", 1, 2},   // a box filled out of turn goes on to the right
  };
  for (const Case& c : cases) EXPECT_EQ(Next(BoxOrder::LeftToRight, c.row, c.filled), c.next) << c.row << " @" << c.filled;
}

TEST(BoxWalk, ColumnRowRunsFromTheUnitsLeftwards) {
  // Box 0 is the rightmost box; in these strings box 0 comes first as well.
  struct Case {
    const char* row;
    int filled, next;
  } cases[] = {
      {"4", 0, 0},     // 3 + 4: one box, the caret stays on it
      {"5..", 0, 1},   // the units typed: on to the tens
      {"58.", 1, 2},   // the tens typed: on to the hundreds
      {"581", 2, 2},   // all typed: stay
      {".8.", 1, 0},   // a box typed out of turn sends the caret to its empty right neighbour
      {"58..", 1, 2},  // the right neighbour is full: on to the left
      {"5.", 0, 1},
      {"55", 0, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Next(BoxOrder::RightToLeft, c.row, c.filled), c.next) << c.row << " @" << c.filled;
}

TEST(BoxWalk, KeysMoveByScreenSideNotByIndex) {
  const BoxWalk line(BoxOrder::LeftToRight, 4), column(BoxOrder::RightToLeft, 4);
  struct Case {
    BoxKey key;
    int from;
    int lineTo, columnTo;  // -1: the key does not move
  } cases[] = {
      {BoxKey::Right, 1, 2, 0}, {BoxKey::Left, 1, 0, 2}, {BoxKey::Right, 3, -1, 2}, {BoxKey::Right, 0, 1, -1},
      {BoxKey::Left, 0, -1, 1}, {BoxKey::Left, 3, 2, -1}, {BoxKey::Home, 2, 0, 3},  {BoxKey::End, 1, 3, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(line.KeyTarget(c.key, c.from).value_or(-1), c.lineTo) << static_cast<int>(c.key) << " @" << c.from;
    EXPECT_EQ(column.KeyTarget(c.key, c.from).value_or(-1), c.columnTo) << static_cast<int>(c.key) << " @" << c.from;
  }
}

TEST(BoxWalk, BackspaceEmptiesTheNextBoxWhenItHoldsText) {
  const std::string row = "12.4";
  const BoxWalk walk(BoxOrder::LeftToRight, 4);
  auto empty = [&](int i) { return row[static_cast<size_t>(i)] == '.'; };
  EXPECT_EQ(walk.BackspaceTarget(0, empty), 1);
  EXPECT_FALSE(walk.BackspaceTarget(1, empty));  // box 2 is empty
  EXPECT_EQ(walk.BackspaceTarget(2, empty), 3);
  EXPECT_FALSE(walk.BackspaceTarget(3, empty));  // the last box
}

}  // namespace
}  // namespace ard
