#pragma once
// The key rules of a written column calculation's answer boxes, shared by the time and the
// quantity column screens: boxes 0 and 1 the column results (larger and smaller unit), typed from
// their units digit leftwards, boxes 2 and 3 the normalised answer line, typed left to right; a
// full box drops the digit and the input goes on to the next empty box of the screen's path
// (0 -> 1; 1 -> 2, else back to 0; 2 -> 3, else back to 1; 3 -> 2), else stays, the caret at the
// start of a column result and at the end of the answer line. Every box shown and two digits
// long.
#include <vector>

#include "tests/support/KeyRows.h"

namespace ard::screentest {

inline std::vector<KeyRow> ColumnResultRows() {
  return {
      {"a column result typed at the start reads from the right", {}, 1, 0, "07", false, {"", "70"}, 1, 0},
      {"with the caret past a digit the digit goes in at the caret", {"7"}, 0, 1, "4", false, {"74"}, 0, 2},
      {"the answer line is typed left to right", {}, 3, 0, "10", false, {"", "", "", "10"}, 3, 2},
      {"a digit at the start of the answer line goes in there", {"", "", "8"}, 2, 0, "4", false, {"", "", "48"}, 2, 1},
      {"any other key is swallowed", {"4"}, 0, 0, "a+.", false, {"4"}, 0, 0},
      {"Backspace is the box's own", {"47"}, 0, 2, "\b", false, {"4"}, 0, 1},
      {"a full box 0 drops the digit: on to box 1", {"47"}, 0, 2, "5", false, {"47"}, 1, 0},
      {"a full box 1: on to box 2", {"", "70"}, 1, 0, "5", false, {"", "70"}, 2, 0},
      {"a full box 1 with box 2 filled: back to box 0", {"", "70", "48"}, 1, 0, "5", false, {"", "70", "48"}, 0, 0},
      {"a full box 1 with boxes 2 and 0 filled stays, caret at the start",
       {"47", "70", "48"}, 1, 2, "5", false, {"47", "70", "48"}, 1, 0},
      {"a full box 2: on to box 3", {"", "", "48"}, 2, 0, "5", false, {"", "", "48"}, 3, 0},
      {"a full box 2 with box 3 filled: back to box 1", {"", "", "48", "10"}, 2, 0, "5", false, {"", "", "48", "10"}, 1, 0},
      {"a full box 3: on to box 2", {"", "", "", "10"}, 3, 0, "5", false, {"", "", "", "10"}, 2, 0},
      {"a full box 3 with box 2 filled stays, caret at the end",
       {"", "", "48", "10"}, 3, 0, "5", false, {"", "", "48", "10"}, 3, 2},
      {"a pad key goes in front of a column result wherever the caret is", {"", "0"}, 1, 1, "7", true, {"", "70"}, 1, 0},
      {"a pad key goes behind the answer line's text", {"", "", "", "1"}, 3, 0, "0", true, {"", "", "", "10"}, 3, 2},
      {"a pad key for a full box is dropped: on to the next box", {"47"}, 0, 0, "5", true, {"47"}, 1, 0},
      {"a pad key for a full box 3 with box 2 filled stays, caret at the end",
       {"", "", "48", "10"}, 3, 0, "5", true, {"", "", "48", "10"}, 3, 2},
  };
}

// The rows on the screen's four boxes, each with the input in its box first.
inline void ExpectColumnResultRows(ard::testing::Driver& driver, ScreenFrame& s, const std::vector<ui::TextBox*>& boxes) {
  for (const KeyRow& row : ColumnResultRows()) {
    s.CurrentBox = row.box;
    ExpectKeyRows(driver, s, boxes, {row});
  }
  // A selection is not replaced: the digit goes in at its start.
  EXPECT_EQ(TypeOverSelection(driver, *boxes[0], "7", 0, 1, "4"), "47");
  EXPECT_EQ(TypeOverSelection(driver, *boxes[2], "8", 0, 1, "4"), "48");
}

}  // namespace ard::screentest
