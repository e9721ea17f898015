#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "platform/text/Tcvn3.h"
#include "problems/draw/Random.h"
#include "shell/Helpers.h"

namespace ard {
namespace {

TEST(ShellHelpers, RandomBetweenTakesTheLargerBoundFirstAndStaysInside) {
  SeedRandom(7);
  std::set<double> seen;
  for (int i = 0; i < 2000; ++i) {
    const double v = RandomBetween(8, 1);
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 8);
    ASSERT_EQ(v, static_cast<int>(v));
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 8u);
}

TEST(ShellHelpers, ArithmeticHelpers) {
  EXPECT_EQ(Gcd(12, 18), 6);
  EXPECT_EQ(Gcd(0, 7), 7);
  EXPECT_EQ(Gcd(7, 0), 7);
  EXPECT_EQ(Gcd(17, 17), 17);
  EXPECT_EQ(Gcd(1, 2147483647), 1);  // would take two billion subtractions
  EXPECT_EQ(Lcm(4, 6), 12);
  EXPECT_EQ(Lcm(0, 5), 0);
  EXPECT_EQ(Lcm(0, 0), 0);
  EXPECT_THROW(Lcm(65536, 65537), std::overflow_error);
  EXPECT_EQ(AllNines(0), 0);
  EXPECT_EQ(AllNines(3), 999);
  EXPECT_EQ(AllNines(9), 999999999);
  EXPECT_THROW(AllNines(10), std::overflow_error);
  EXPECT_DOUBLE_EQ(Pow10Times(1.5, 3), 1500);
  EXPECT_DOUBLE_EQ(Log2(8), 3);
  EXPECT_NEAR(Log5(125), 3, 1e-12);
}

TEST(ShellHelpers, ExtremesReturnTheFirstOfEqualValues) {
  const std::vector<int> a{3, 1, 1};
  int at = -1;
  EXPECT_EQ(ArrayMinAt<int>(at, a), 1);
  EXPECT_EQ(at, 1);
  const std::vector<int> b{1, 3};
  EXPECT_EQ(ArrayMinAt<int>(at, b), 1);
  EXPECT_EQ(at, 0);
  const std::vector<int> c{2, 9, 4, 9};
  EXPECT_EQ(ArrayMaxAt<int>(at, c), 9);
  EXPECT_EQ(at, 1);
  const std::vector<std::string> words{"mèo", "bò", "chó"};
  EXPECT_EQ(ArrayMin<std::string>(words), "bò");
  EXPECT_EQ(ArrayMax<std::string>(words), "mèo");
  EXPECT_THROW(ArrayMin<int>(std::vector<int>{}), std::out_of_range);
  const std::vector<double> oneBased{99, 7, 4, 4, 8};
  EXPECT_EQ(ArrayMinOfFirst(oneBased, 4), 4);
  EXPECT_EQ(ArrayMinOfFirst(oneBased, 1), 7);
}

TEST(ShellHelpers, SortAscendingExchangesThroughASixteenBitValue) {
  std::array<int, 4> a{5, 2, 9, 1};
  SortAscending<int>(4, a);
  EXPECT_EQ(a, (std::array<int, 4>{1, 2, 5, 9}));
  std::array<int, 4> part{5, 2, 9, 1};
  SortAscending<int>(2, part);
  EXPECT_EQ(part, (std::array<int, 4>{2, 5, 9, 1}));
  // The value moving to the later place is rounded (half to even) on its way.
  std::array<double, 2> d{2.5, 1};
  SortAscending<double>(2, d);
  EXPECT_EQ(d, (std::array<double, 2>{1, 2}));
}

TEST(ShellHelpers, DecimalTextHelpers) {
  EXPECT_EQ(DecimalCount("12,75"), 2);
  EXPECT_EQ(DecimalCount("3.5"), 1);
  EXPECT_EQ(DecimalCount("40"), 0);
  EXPECT_EQ(ParseIntNoSeparators("1.234,5"), 12345);
  EXPECT_EQ(ParseIntNoSeparators("123456789"), 123456789);
  EXPECT_EQ(ParseIntNoSeparators("1234567890"), -1);
  EXPECT_EQ(AppendZeros(3, "12"), "12000");
  EXPECT_EQ(StripTrailingZeros("1200"), "12");
  EXPECT_EQ(StripTrailingZeros("000"), "");
  EXPECT_EQ(CountTrailingZeros(1200), 2);
  EXPECT_EQ(CountTrailingZeros(12), 0);
  EXPECT_EQ(CountTrailingZeros(0), 1);

  struct Case {
    double m;
    int n;
    bool strip;
    const char* text;
  };
  const Case cases[] = {
      {12345, 2, false, "123,45"}, {12300, 2, true, "123"},  {12300, 2, false, "123,00"},
      {5, 2, false, "0,05"},       {50, 2, false, "0,5"},    {0, 2, false, "0"},
      {7, 0, false, "7"},          {1250, 3, true, "1,25"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatScaledDecimal(c.m, c.n, c.strip), c.text) << c.m << " " << c.n;

  EXPECT_EQ(IntPartText("12,5", 0), "12");
  EXPECT_EQ(IntPartText("12.5", 0), "12");
  EXPECT_EQ(IntPartText("1234", 1), "12");
  EXPECT_EQ(IntPartText("1234", -1), "1234");
  EXPECT_EQ(FracPartText("12,5", 0), "5");
  EXPECT_EQ(FracPartText("1234", 2), "34");
  EXPECT_EQ(FracPartText("1234", 0), "");
  EXPECT_EQ(IntPartValue(45, 2), 0);
  EXPECT_EQ(IntPartValue(145, 2), 1);
  EXPECT_EQ(IntPartValue(12.75, 0), 12);
  EXPECT_EQ(FracPartValue(145, 2), 45);
  EXPECT_EQ(FracPartValue(5, 2), 5);
  EXPECT_EQ(FracPartValue(12.75, 0), 75);
}

TEST(ShellHelpers, TypedAnswerTests) {
  struct Case {
    const char* text;
    bool digits;
    bool decimal;
  };
  const Case cases[] = {
      {"0", true, true},      {"12", true, true},     {"007", false, false}, {"", false, false},
      {"1a", false, false},   {"0,5", false, true},   {"12.75", false, true}, {"05", false, false},
      {".5", false, false},   {"5.", false, false},   {"1.2.3", false, false}, {"-5", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsDigitsOnly(c.text), c.digits) << c.text;
    EXPECT_EQ(IsDecimalText(c.text), c.decimal) << c.text;
  }
  EXPECT_TRUE(NotInSet("x", "+-"));
  EXPECT_FALSE(NotInSet("-", "+-"));
  EXPECT_FALSE(NotInSet("đ", "ađb"));
}

TEST(ShellHelpers, TextNormalisation) {
  EXPECT_EQ(NormalizeAnswerText("  12.345,6   met  "), "123456 MET");
  EXPECT_EQ(NormalizeAnswerText("a   b"), "A B");
  // Both sides of a comparison fold alike, whatever the byte rule does to toned letters.
  EXPECT_EQ(NormalizeAnswerText("ba mươi"), NormalizeAnswerText(" BA  mươi "));
  EXPECT_EQ(TrimTabs("  \tab\tc  "), "abc");
  EXPECT_EQ(TrimTabs(" \t x \t "), " x ");  // blanks inside the tabs stay

  // ư and the small letters follow the rule; the toned ờ has no capital in the font.
  EXPECT_EQ(TCVNUcaseStr("đường"), "ĐƯờNG");
  EXPECT_EQ(TCVNUcaseStr("âăôêươđ xyz"), "ÂĂÔÊƯƠĐ XYZ");
  EXPECT_EQ(TCVNUcaseStr("á"), "á");
  EXPECT_EQ(TCVNUcaseStr(""), "");
  // The same mapping on TCVN3 bytes: A9 A8 AB AA AD AC AE to A2 A1 A4 A3 A6 A5 A7.
  const unsigned char lower[] = {0xA9, 0xA8, 0xAB, 0xAA, 0xAD, 0xAC, 0xAE};
  const unsigned char upper[] = {0xA2, 0xA1, 0xA4, 0xA3, 0xA6, 0xA5, 0xA7};
  for (int i = 0; i < 7; ++i) {
    const std::string from = text::Tcvn3ToUtf8(std::string(1, static_cast<char>(lower[i])));
    EXPECT_EQ(text::Utf8ToTcvn3(TCVNUcaseStr(from)), std::string(1, static_cast<char>(upper[i]))) << i;
  }
}

}  // namespace
}  // namespace ard
