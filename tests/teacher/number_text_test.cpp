// Numbers read and written without the locale: comparisons by digits whatever the length, the
// leading-number reading, and the exact texts of scaled sums, products and quotients.
#include <gtest/gtest.h>

#include <clocale>

#include "teacher/NumberText.h"

namespace ard::teacher {
namespace {

TEST(NumberText, ComparesByDigitsWhateverTheLength) {
  EXPECT_EQ(CompareNatural("19", "15"), 1);
  EXPECT_EQ(CompareNatural("007", "7"), 0);
  EXPECT_EQ(CompareNatural("99999999999999999999999", "100000000000000000000000"), -1);
  EXPECT_TRUE(NaturalAbove("4294967297", 10));  // 2^32 + 1 wraps to 1 in 32 bits
  EXPECT_FALSE(NaturalAbove("10", 10));
  EXPECT_TRUE(NaturalBelow("0", 1));
  EXPECT_EQ(CompareDecimal("0.5", "0.45"), 1);
  EXPECT_EQ(CompareDecimal("3,5", "3.50"), 0);
  EXPECT_EQ(CompareDecimal("3.25", "3.5"), -1);
  EXPECT_EQ(CompareDecimal("12", "9.99"), 1);
}

TEST(NumberText, LeadingValue) {
  for (const char* zero : {"", "0", "00", "0.0", "+", "-0", ".", "0x5"}) EXPECT_TRUE(LeadingValueIsZero(zero)) << zero;
  for (const char* other : {"07", "0.5", "-3", "1x"}) EXPECT_FALSE(LeadingValueIsZero(other)) << other;
}

TEST(NumberText, ScaledTexts) {
  EXPECT_EQ(ScaledText(100000000, 3, false), "100000,000");
  EXPECT_EQ(ScaledText(100000000, 3, true), "100000");
  EXPECT_EQ(ScaledText(12340, 2, true), "123,4");
  EXPECT_EQ(ScaledText(5, 2, false), "0,05");
  EXPECT_EQ(ScaledText(50, 3, false), "0,05");
  EXPECT_EQ(ScaledText(-25, 1, true), "-2,5");
  EXPECT_EQ(ScaledText(999999998000000001, 0, true), "999999998000000001");  // 999999999^2, exact
}

TEST(NumberText, QuotientsIgnoreTheLocale) {
  // A locale that writes a decimal comma changes nothing.
  const char* old = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
  EXPECT_EQ(QuotientText(10, 0, 4, 0), "2.5");
  EXPECT_EQ(QuotientText(1, 0, 3, 0), "0.3333333333");
  EXPECT_EQ(QuotientText(2, 0, 3, 0), "0.6666666667");
  EXPECT_EQ(QuotientText(15, 1, 25, 2), "6");
  EXPECT_EQ(QuotientText(999999999, 0, 1, 8), "99999999900000000");
  EXPECT_EQ(QuotientText(1, 0, 256, 0), "0.00390625");
  if (old) std::setlocale(LC_NUMERIC, "C");
}

}  // namespace
}  // namespace ard::teacher
