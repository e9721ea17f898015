// The reading of the time, money and number dialog's boxes as numbers.
#include <gtest/gtest.h>

#include <string>

#include "teacher/TimerDialogParts.h"

namespace ard::teacher {
namespace {

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, while 2.51 gives 3. Reading stops
// at the first character that cannot continue the number, and 99999999999999999999 is capped at
// 1000000000000.
TEST(TimerDialogParts, ReadsTheLeadingNumberWhole) {
  const struct {
    const char* text;
    int64_t value;
  } cases[] = {
      {"", 0},        {"abc", 0},      {"12", 12},     {"007", 7},     {"3+4", 3},      {"12a5", 12},
      {"2.5", 2},     {"3.5", 4},      {"2.51", 3},    {"2,5001", 3},  {"2.49", 2},     {"0.5", 0},
      {"-2.5", -2},   {"-7", -7},      {"+8", 8},      {" 9", 9},      {"1.2.3", 1},    {"4.", 4},
      {"99999999999999999999", 1000000000000LL},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadWhole(c.text), c.value) << c.text;
}

// Stricter than ReadWhole: the text must be a number to its end, so "3+4" fails here although
// ReadWhole gives 3.
TEST(TimerDialogParts, WhatCountsAsANumber) {
  for (const char* yes : {"0", "12", "007", "2.5", "2,5", "-3", "+4", " 5 ", ".5", "5."})
    EXPECT_TRUE(IsNumberText(yes)) << yes;
  for (const char* no : {"", " ", "-", ".", "1x", "1.2.3", "1 2", "abc", "3+4"}) EXPECT_FALSE(IsNumberText(no)) << no;
}

}  // namespace
}  // namespace ard::teacher
