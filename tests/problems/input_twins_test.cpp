// The teacher-limited twins: the unit pairs they serve, the ranges they draw from, and the
// relation between the numbers they write.
#include <gtest/gtest.h>

#include <cmath>

#include "problems/draw/Random.h"
#include "problems/units/InputTwins.h"
#include "problems/units/Units.h"

namespace ard {
namespace {

struct Comparison {
  int32_t a1Major = 0, a1Minor = 0, a2Major = 0, a2Minor = 0;
  int16_t d1 = 0, d2 = 0;
  bool Empty() const { return !a1Major && !a1Minor && !a2Major && !a2Minor; }
};

Comparison Compare(FsuTwin* twin, int16_t unit1, int16_t unit2) {
  Comparison c;
  twin(1, unit1, unit2, 1, c.a1Major, c.a1Minor, c.a2Major, c.a2Minor, c.d1, c.d2);
  return c;
}

struct Conversion {
  int32_t operand1 = 0, result = 0, operand2 = 0, operand3 = 0;
  int16_t d1 = 0, d2 = 0;
  bool Empty() const { return !operand1 && !result && !operand2 && !operand3 && !d1 && !d2; }
};

Conversion Convert(FcuTwin* twin, int16_t from, int16_t to, int16_t kind = 1) {
  Conversion c;
  twin(2, from, to, kind, c.operand1, c.result, c.d1, c.operand2, c.operand3, c.d2);
  return c;
}

class InputTwinsTest : public ::testing::Test {
 protected:
  void SetUp() override { SeedRandom(31337); }
};

TEST_F(InputTwinsTest, ComparisonRanges) {
  for (int i = 0; i < 500; ++i) {
    // Equal units 6 and 6: the second becomes 5.
    Comparison c = Compare(&InputFSU4112, 6, 6);
    EXPECT_GE(c.a1Major, 1);
    EXPECT_LE(c.a1Major, 10000);
    EXPECT_EQ(c.a1Minor, 0);
    EXPECT_GE(c.a2Major, 10);
    EXPECT_LE(c.a2Major, 100000);
    // Without a top unit, equal units give two whole quantities.
    c = Compare(&InputFSU3101, 2, 2);
    EXPECT_GE(c.a1Major, 10);
    EXPECT_LE(c.a1Major, 1000);
    EXPECT_GE(c.a2Major, 10);
    EXPECT_LE(c.a2Major, 1000);
    // A compound quantity in the larger unit, whichever of the two it is.
    c = Compare(&InputFSU4106, 1, 3);
    EXPECT_GE(c.a2Major, 1);
    EXPECT_LE(c.a2Major, 1000);
    EXPECT_GE(c.a2Minor, 1);
    EXPECT_LE(c.a2Minor, 99);
    EXPECT_GE(c.a1Major, 100);
    EXPECT_EQ(c.a1Minor, 0);
  }
  EXPECT_TRUE(Compare(&InputFSU4109, 4, 4).Empty());  // above its top unit 3
  EXPECT_TRUE(Compare(&InputFSU4102, 0, 3).Empty());  // it draws nothing three units apart
  EXPECT_TRUE(Compare(&InputFSU4106, 0, 5).Empty());  // five units apart
}

TEST_F(InputTwinsTest, SmallUnitRangeDependsOnWhichUnitIsLarger) {
  int32_t lowFirstLarger = 1 << 30, lowSecondLarger = 1 << 30;
  for (int i = 0; i < 2000; ++i) {
    lowFirstLarger = std::min(lowFirstLarger, Compare(&InputFSU2202, 3, 1).a2Major);
    lowSecondLarger = std::min(lowSecondLarger, Compare(&InputFSU2202, 1, 3).a1Major);
  }
  EXPECT_GE(lowFirstLarger, 100);
  EXPECT_LT(lowSecondLarger, 100);
  EXPECT_GE(lowSecondLarger, 10);
}

TEST_F(InputTwinsTest, ConversionTotalsAgreeWithTheParts) {
  for (int i = 0; i < 500; ++i) {
    // 3 m 5 dm = 35 dm from the larger unit; 35 dm = 3 m 5 dm from the smaller.
    Conversion c = Convert(&InputFCU4115, 5, 3);
    EXPECT_EQ(c.operand2, c.operand1 * 100 + c.result);
    EXPECT_EQ(c.operand3, 0);
    c = Convert(&InputFCU4115, 3, 5);
    EXPECT_EQ(c.operand1, c.operand2 * 100 + c.operand3);
    EXPECT_EQ(c.result, 0);
    // km² to dm²: a whole conversion by 100000000.
    c = Convert(&InputFCU4201, 6, 2);
    EXPECT_EQ(c.operand2, c.operand1 * 100000000);
    EXPECT_GE(c.operand1, 1);
    EXPECT_LE(c.operand1, 10);
    c = Convert(&InputFCU4202, 2, 6);
    EXPECT_EQ(c.operand1, static_cast<int64_t>(c.operand2) * 100000000 + c.operand3);
    // The fixed-unit twins read the conversion kind.
    c = Convert(&InputFCU5102, 5, 5, 1);  // a whole conversion to unit 5 goes to unit 4
    EXPECT_EQ(c.operand2, c.operand1 * 100);
    // Volume with a decimal: the decimal in the larger unit times 1000^k is the whole number.
    c = Convert(&InputFCU5205, 2, 1);
    EXPECT_DOUBLE_EQ(c.operand1 / std::pow(10.0, c.d1) * 1000, c.operand2);
    EXPECT_EQ(c.d2, 0);
    c = Convert(&InputFCU5205, 1, 3);
    EXPECT_DOUBLE_EQ(c.operand2 / std::pow(10.0, c.d2) * 1000000, c.operand1);
    EXPECT_EQ(c.d1, 0);
  }
  EXPECT_TRUE(Convert(&InputFCU5101, 3, 1).Empty());  // serves from unit 4 only
  EXPECT_TRUE(Convert(&InputFCU5101, 4, 4).Empty());
  EXPECT_TRUE(Convert(&InputFCU5102, 5, 5, 3).Empty());  // compound to the same unit
  EXPECT_TRUE(Convert(&InputFCU5103, 2, 1).Empty());     // neither unit is 0
  EXPECT_TRUE(Convert(&InputFCU5103, 0, 2, 2).Empty());  // kind 2 is not served
  EXPECT_TRUE(Convert(&InputFCU4201, 6, 4).Empty());
  EXPECT_TRUE(Convert(&InputFCU4201, 0, 3).Empty());  // three apart
}

struct Calculation {
  int32_t a1Major = 0, a2Major = 0, a1Minor = 0, a2Minor = 0, resultMajor = -5, resultMinor = -5;
  int16_t factor = -5;
};

Calculation Calculate(FtuTwin* twin, int16_t kind, int16_t level, int16_t operation) {
  Calculation c;
  twin(kind, level, operation, 1, 0, c.a1Major, c.a2Major, c.a1Minor, c.a2Minor, c.factor, c.resultMajor,
       c.resultMinor);
  return c;
}

// No carrying in addition and no borrowing in subtraction, digit by digit and between the units.
TEST_F(InputTwinsTest, CalculationsKeepEveryColumnWithinTen) {
  auto noCarry = [](int32_t a, int32_t b) {
    for (; a || b; a /= 10, b /= 10)
      if (a % 10 + b % 10 > 9) return false;
    return true;
  };
  auto noBorrow = [](int32_t a, int32_t b) {
    for (; a || b; a /= 10, b /= 10)
      if (a % 10 < b % 10) return false;
    return true;
  };
  for (int i = 0; i < 1000; ++i) {
    Calculation c = Calculate(&InputFTU2104, 1, 3, 0);
    EXPECT_TRUE(noCarry(c.a1Major, c.a2Major)) << c.a1Major << " + " << c.a2Major;
    EXPECT_LE(c.a1Minor + c.a2Minor, 9);
    EXPECT_EQ(c.resultMajor, c.a1Major + c.a2Major);
    EXPECT_EQ(c.resultMinor, c.a1Minor + c.a2Minor);
    EXPECT_EQ(c.factor, 1);
    c = Calculate(&InputFTU2104, 4, 3, 1);
    EXPECT_GT(c.a1Minor, c.a2Minor);
    EXPECT_GE(c.a1Major, c.a2Major);
    EXPECT_EQ(c.resultMinor, c.a1Minor - c.a2Minor);
    c = Calculate(&InputFTU2201, 1, 0, 0);
    EXPECT_TRUE(c.a1Major + c.a2Major <= 100 || noCarry(c.a1Major, c.a2Major));
    EXPECT_EQ(c.a1Minor, 0);
    EXPECT_EQ(c.resultMajor, c.a1Major + c.a2Major);
    c = Calculate(&InputFTU2201, 1, 0, 1);
    EXPECT_TRUE(c.a1Major <= 100 || noBorrow(c.a1Major, c.a2Major));
    EXPECT_GT(c.a1Major, c.a2Major);
    EXPECT_EQ(c.resultMajor, c.a1Major - c.a2Major);
  }
  const Calculation untouched = Calculate(&InputFTU2104, 1, 3, 2);  // multiplication is not served
  EXPECT_EQ(untouched.a1Major, 0);
  EXPECT_EQ(untouched.resultMajor, -5);
  EXPECT_EQ(untouched.factor, -5);
}

}  // namespace
}  // namespace ard
