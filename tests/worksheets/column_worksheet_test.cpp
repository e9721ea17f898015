// The column worksheet: texts, the comma column, the sign and bar, and the boxes of the answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "worksheets/ColumnWorksheet.h"

namespace ard::arith {
namespace {

// The geometry of the two screens.
const ColumnGeometry kTwoRows{.commaColumn = 4500, .digitWidth = 210, .commaWidth = 200, .emptyCommaWidth = 0,
                              .barToAnswerDecimals = true};
const ColumnGeometry kThreeRows{.commaColumn = 5000, .digitWidth = 240, .commaWidth = 240, .emptyCommaWidth = 240,
                                .barToAnswerDecimals = false};
constexpr int kPlusWidth = 345, kMinusWidth = 260;

TEST(ColumnWorksheet, AnswerTextsAndBoxes) {
  struct Case {
    std::vector<ScaledNumber> numbers;
    bool subtract;
    std::string answer;
    std::vector<std::string> chars;  // left to right
  } cases[] = {
      {{{3, 0}, {4, 0}}, false, "7", {"7"}},
      {{{125, 2}, {275, 2}}, false, "4,00", {"4", ",", "0", "0"}},      // keeps every decimal
      {{{125, 1}, {375, 2}}, false, "16,25", {"1", "6", ",", "2", "5"}},
      {{{25, 1}, {3, 0}}, false, "5,5", {"5", ",", "5"}},
      {{{4827, 0}, {356, 0}}, true, "4471", {"4", "4", "7", "1"}},
      {{{150, 2}, {1, 0}}, false, "2,50", {"2", ",", "5", "0"}},        // a teacher's 1,50 + 1
      // An answer below one keeps its places too, so its digits stand in the numbers' columns.
      {{{35, 2}, {15, 2}}, true, "0,20", {"0", ",", "2", "0"}},
      {{{35, 2}, {3, 1}}, true, "0,05", {"0", ",", "0", "5"}},
      {{{15, 1}, {15, 1}}, true, "0,0", {"0", ",", "0"}},
      {{{12, 0}, {345, 0}, {6, 0}}, false, "363", {"3", "6", "3"}},
      {{{45, 1}, {1225, 2}, {3, 0}}, false, "19,75", {"1", "9", ",", "7", "5"}},
  };
  for (const Case& c : cases) {
    const ColumnWorksheet w(c.numbers, c.subtract, c.numbers.size() == 3 ? kThreeRows : kTwoRows, kPlusWidth);
    EXPECT_EQ(w.AnswerText(), c.answer);
    EXPECT_EQ(w.AnswerChars(), c.chars) << c.answer;
    ASSERT_EQ(w.BoxCount(), static_cast<int>(c.chars.size()));
    // Box 0 is the rightmost box, under the answer's last character.
    EXPECT_EQ(w.Expected(0), c.chars.back()) << c.answer;
    EXPECT_EQ(w.Expected(w.BoxCount() - 1), c.chars.front()) << c.answer;
  }
}

TEST(ColumnWorksheet, CommasStandInOneColumn) {
  // 12,5 + 3,75: the 5 of 12,5 stands above the 7.
  const ColumnWorksheet w({{125, 1}, {375, 2}}, false, kTwoRows, kPlusWidth);
  const NumberRow& first = w.Rows()[0];
  const NumberRow& second = w.Rows()[1];
  EXPECT_EQ(first.part[2], "12");
  EXPECT_EQ(first.part[1], ",");
  EXPECT_EQ(first.part[0], "5");
  EXPECT_EQ(second.part[2], "3");
  EXPECT_EQ(second.part[0], "75");
  EXPECT_EQ(first.left[1], 4500);
  EXPECT_EQ(second.left[1], 4500);
  EXPECT_EQ(first.left[0], second.left[0]);  // the decimals start in one column
  EXPECT_EQ(first.left[0], 4700);
  EXPECT_EQ(first.left[2] + first.width[2], 4500);  // the whole parts end at the comma
  EXPECT_EQ(second.left[2], 4500 - 210);
  // The sign stands 100 before the widest number, the bar runs from the sign to the end of the
  // answer's decimals, and box 0 ends there.
  EXPECT_EQ(w.SignLeft(), 4080 - kPlusWidth - 100);
  EXPECT_EQ(w.BarRight(), w.AnswerRow().left[0] + w.AnswerRow().width[0]);
  EXPECT_EQ(w.BarRight(), 4700 + 2 * 210);
  EXPECT_EQ(w.BoxLeft(0, 220), w.BarRight() - 220);
  EXPECT_EQ(w.BoxLeft(4, 220), w.BarRight() - 5 * 220);
}

TEST(ColumnWorksheet, ATeachersTrailingZeroIsNotWrittenOnItsRow) {
  const ColumnWorksheet w({{150, 2}, {1, 0}}, false, kTwoRows, kPlusWidth);
  EXPECT_EQ(w.Rows()[0].part[0], "5");
  EXPECT_EQ(w.Rows()[0].width[0], 210);
  EXPECT_EQ(w.Rows()[1].part[1], "");
  EXPECT_EQ(w.Rows()[1].width[1], 0);  // no comma label on the two-row screen
  EXPECT_EQ(w.AnswerText(), "2,50");
}

TEST(ColumnWorksheet, WholeNumbersEndAtTheCommaColumn) {
  const ColumnWorksheet minus({{4827, 0}, {356, 0}}, true, kTwoRows, kMinusWidth);
  EXPECT_EQ(minus.BarRight(), 4500);
  EXPECT_EQ(minus.SignLeft(), 4500 - 4 * 210 - kMinusWidth - 100);
  EXPECT_EQ(minus.BarWidth(), 4 * 210 + kMinusWidth + 100);
  const ColumnWorksheet three({{12, 0}, {345, 0}, {6, 0}}, false, kThreeRows, kPlusWidth);
  EXPECT_EQ(three.BarRight(), 5000);
  EXPECT_EQ(three.Rows()[0].width[1], 240);  // the three-row screen keeps its comma column
  EXPECT_EQ(three.SignLeft(), 5000 - 3 * 240 - kPlusWidth - 100);
}

TEST(ColumnWorksheet, ThreeRowBarCoversTheWidestWholePartAndEveryDecimalColumn) {
  // 4,5 + 12,25 + 3: the bar reaches one comma column and two decimal columns past the whole parts.
  const ColumnWorksheet w({{45, 1}, {1225, 2}, {3, 0}}, false, kThreeRows, kPlusWidth);
  EXPECT_EQ(w.Places(), 2);
  EXPECT_EQ(w.BarRight(), 5000 + 240 + 2 * 240);
  EXPECT_EQ(w.BarLeft(), 5000 - 2 * 240 - kPlusWidth - 100);
}

TEST(ColumnWorksheet, SplitIntoCharsKeepsMultiByteCharactersWhole) {
  EXPECT_EQ(SplitIntoChars("1,5"), (std::vector<std::string>{"1", ",", "5"}));
  EXPECT_EQ(SplitIntoChars("dư"), (std::vector<std::string>{"d", "ư"}));
  EXPECT_TRUE(SplitIntoChars("").empty());
}

}  // namespace
}  // namespace ard::arith
