// Calculations written on one line: results, remainders, styles, and the three-number line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "worksheets/HorizontalCalc.h"

namespace ard::arith {
namespace {

using Chars = std::vector<std::string>;

// Boxes take one character each, the result's first and then the remainder's, so 17 : 5 expects 3,
// 2. In these rows pictures go with an empty remainder and at most four digits in each number:
// 9999 + 1 loses them through its result, 10000.
TEST(HorizontalProblem, ResultRemainderAndStyle) {
  struct Case {
    int operation;
    int64_t a, b;
    const char* result;
    const char* remainder;
    bool pictures;
    Chars expected;
  } cases[] = {
      {kDivide, 17, 5, "3", "2", false, {"3", "2"}},   // a remainder: the plain style
      {kAdd, 12, 7, "19", "", true, {"1", "9"}},
      {kAdd, 12345, 1, "12346", "", false, {"1", "2", "3", "4", "6"}},  // five digits: plain
      {kAdd, 9999, 1, "10000", "", false, {"1", "0", "0", "0", "0"}},   // the result counts too
      {kSubtract, 7, 3, "4", "", true, {"4"}},
      {kMultiply, 25, 4, "100", "", true, {"1", "0", "0"}},
      {kDivide, 2400, 300, "8", "", true, {"8"}},
      {kDivide, 12, 4, "3", "", true, {"3"}},
      {kMultiply, 99999999, 9, "899999991", "", false, {"8", "9", "9", "9", "9", "9", "9", "9", "1"}},
  };
  for (const Case& c : cases) {
    const HorizontalProblem p = MakeHorizontalProblem(c.operation, c.a, c.b);
    // The rows share these checks, so the message names the calculation; the first row would print
    // 17:5.
    EXPECT_EQ(p.result, c.result) << c.a << OperatorSymbol(c.operation) << c.b;
    EXPECT_EQ(p.remainder, c.remainder) << c.a << OperatorSymbol(c.operation) << c.b;
    EXPECT_EQ(p.pictureStyle, c.pictures) << c.a << OperatorSymbol(c.operation) << c.b;
    EXPECT_EQ(p.expected, c.expected) << c.a << OperatorSymbol(c.operation) << c.b;
  }
}

// Integer division by zero is undefined in C++, so the zero divisor has to be caught before
// dividing. The remainder is then empty, not 17.
TEST(HorizontalProblem, DivisionByZeroGivesNoCrashAndAZeroQuotient) {
  // Only a sub-code without generator leaves a zero divisor in the record.
  const HorizontalProblem p = MakeHorizontalProblem(kDivide, 17, 0);
  EXPECT_EQ(p.result, "0");
  EXPECT_EQ(p.remainder, "");
}

// EXPECT_STREQ compares the characters; EXPECT_EQ on two char pointers would compare addresses.
TEST(HorizontalProblem, OperatorSymbols) {
  EXPECT_STREQ(OperatorSymbol(kAdd), "+");
  EXPECT_STREQ(OperatorSymbol(kSubtract), "-");
  EXPECT_STREQ(OperatorSymbol(kMultiply), "x");
  EXPECT_STREQ(OperatorSymbol(kDivide), ":");
}

TEST(ThreeTermLine, AnswersInTheirShortestForm) {
  struct Case {
    // The digits without their comma, then how many of them stand after it: {225, 2} is 2,25.
    ScaledNumber n[3];
    // The codes count as a pair: (0, 1) is plus then minus, (1, 0) minus then plus. In (2, 0) the
    // second code is 0, yet both signs are minus: 50 - 20 - 5 = 25.
    int op1, op2;
    const char* answer;
    bool minus1, minus2;
    Chars expected;
  } cases[] = {
      {{{25, 0}, {13, 0}, {8, 0}}, 0, 1, "30", false, true, {"3", "0"}},
      {{{15, 1}, {225, 2}, {25, 2}}, 0, 0, "4", false, false, {"4"}},  // 1,5 + 2,25 + 0,25
      {{{1, 1}, {1, 1}, {2, 1}}, 0, 0, "0,4", false, false, {"0", ",", "4"}},
      {{{50, 0}, {20, 0}, {5, 0}}, 1, 0, "35", true, false, {"3", "5"}},
      // Every other pair is two minus signs.
      {{{50, 0}, {20, 0}, {5, 0}}, 1, 1, "25", true, true, {"2", "5"}},
      {{{50, 0}, {20, 0}, {5, 0}}, 2, 0, "25", true, true, {"2", "5"}},
      {{{125, 2}, {5, 1}, {1, 0}}, 0, 1, "0,75", false, true, {"0", ",", "7", "5"}},
  };
  for (const Case& c : cases) {
    const ThreeTermLine line = MakeThreeTermLine(c.n, c.op1, c.op2);
    EXPECT_EQ(line.answer, c.answer);
    EXPECT_EQ(line.minus[0], c.minus1) << c.answer;
    EXPECT_EQ(line.minus[1], c.minus2) << c.answer;
    EXPECT_EQ(line.expected, c.expected) << c.answer;
    // Only the answer decides about the comma: 1,5 + 2,25 + 0,25 makes 4, so none is allowed
    // although every term has one.
    EXPECT_EQ(line.CommaAllowed(), std::string(c.answer).find(',') != std::string::npos);
  }
}

// Only zeros after the comma go: 1,50 becomes 1,5, and 3,0 loses its comma too.
TEST(ThreeTermLine, NumbersDropTheirTrailingZeros) {
  const ScaledNumber n[3] = {{150, 2}, {2, 0}, {30, 1}};
  const ThreeTermLine line = MakeThreeTermLine(n, 0, 0);
  EXPECT_EQ(line.text[0], "1,5");
  EXPECT_EQ(line.text[1], "2");
  EXPECT_EQ(line.text[2], "3");
  EXPECT_EQ(line.answer, "6,5");
}

}  // namespace
}  // namespace ard::arith
