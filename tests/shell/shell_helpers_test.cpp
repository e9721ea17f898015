#include <gtest/gtest.h>

#include <array>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/Tcvn3.h"
#include "problems/draw/Random.h"
#include "shell/services/Helpers.h"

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
  EXPECT_EQ(NormalizeAnswerText("ba mươi"), NormalizeAnswerText(" BA  mươi "));
  EXPECT_EQ(NormalizeAnswerText(" Ba  mươi, lăm. "), "BA MƯƠI LĂM");
  EXPECT_EQ(TrimTabs("  \tab\tc  "), "abc");
  EXPECT_EQ(TrimTabs(" \t x \t "), " x ");  // blanks inside the tabs stay

  // Toned letters have their capitals too: UTF-8 holds them, though TCVN3 does not.
  EXPECT_EQ(TCVNUcaseStr("đường"), "ĐƯỜNG");
  EXPECT_EQ(TCVNUcaseStr("âăôêươđ xyz"), "ÂĂÔÊƯƠĐ XYZ");
  EXPECT_EQ(TCVNUcaseStr("á"), "Á");
  EXPECT_EQ(TCVNUcaseStr("Abc 12-+*/:,.?"), "ABC 12-+*/:,.?");
  EXPECT_EQ(TCVNUcaseStr("a\xFF\xC3"), "A\xFF\xC3");  // ill-formed bytes stay as they were
  EXPECT_EQ(TCVNUcaseStr(""), "");
  // The same mapping on TCVN3 bytes: A9 A8 AB AA AD AC AE to A2 A1 A4 A3 A6 A5 A7.
  const unsigned char lower[] = {0xA9, 0xA8, 0xAB, 0xAA, 0xAD, 0xAC, 0xAE};
  const unsigned char upper[] = {0xA2, 0xA1, 0xA4, 0xA3, 0xA6, 0xA5, 0xA7};
  for (int i = 0; i < 7; ++i) {
    const std::string from = text::Tcvn3ToUtf8(std::string(1, static_cast<char>(lower[i])));
    EXPECT_EQ(text::Utf8ToTcvn3(TCVNUcaseStr(from)), std::string(1, static_cast<char>(upper[i]))) << i;
  }
}

// Every Vietnamese letter, written out with its capital: the twelve vowels with no tone and the
// five tones (grave, acute, hook, tilde, dot below), đ and the other consonants of a-z.
struct LetterPair {
  const char* lower;
  const char* upper;
};
constexpr LetterPair kVietnameseLetters[] = {
    {"a", "A"}, {"à", "À"}, {"á", "Á"}, {"ả", "Ả"}, {"ã", "Ã"}, {"ạ", "Ạ"},
    {"ă", "Ă"}, {"ằ", "Ằ"}, {"ắ", "Ắ"}, {"ẳ", "Ẳ"}, {"ẵ", "Ẵ"}, {"ặ", "Ặ"},
    {"â", "Â"}, {"ầ", "Ầ"}, {"ấ", "Ấ"}, {"ẩ", "Ẩ"}, {"ẫ", "Ẫ"}, {"ậ", "Ậ"},
    {"e", "E"}, {"è", "È"}, {"é", "É"}, {"ẻ", "Ẻ"}, {"ẽ", "Ẽ"}, {"ẹ", "Ẹ"},
    {"ê", "Ê"}, {"ề", "Ề"}, {"ế", "Ế"}, {"ể", "Ể"}, {"ễ", "Ễ"}, {"ệ", "Ệ"},
    {"i", "I"}, {"ì", "Ì"}, {"í", "Í"}, {"ỉ", "Ỉ"}, {"ĩ", "Ĩ"}, {"ị", "Ị"},
    {"o", "O"}, {"ò", "Ò"}, {"ó", "Ó"}, {"ỏ", "Ỏ"}, {"õ", "Õ"}, {"ọ", "Ọ"},
    {"ô", "Ô"}, {"ồ", "Ồ"}, {"ố", "Ố"}, {"ổ", "Ổ"}, {"ỗ", "Ỗ"}, {"ộ", "Ộ"},
    {"ơ", "Ơ"}, {"ờ", "Ờ"}, {"ớ", "Ớ"}, {"ở", "Ở"}, {"ỡ", "Ỡ"}, {"ợ", "Ợ"},
    {"u", "U"}, {"ù", "Ù"}, {"ú", "Ú"}, {"ủ", "Ủ"}, {"ũ", "Ũ"}, {"ụ", "Ụ"},
    {"ư", "Ư"}, {"ừ", "Ừ"}, {"ứ", "Ứ"}, {"ử", "Ử"}, {"ữ", "Ữ"}, {"ự", "Ự"},
    {"y", "Y"}, {"ỳ", "Ỳ"}, {"ý", "Ý"}, {"ỷ", "Ỷ"}, {"ỹ", "Ỹ"}, {"ỵ", "Ỵ"},
    {"đ", "Đ"},
    {"b", "B"}, {"c", "C"}, {"d", "D"}, {"f", "F"}, {"g", "G"}, {"h", "H"}, {"j", "J"},
    {"k", "K"}, {"l", "L"}, {"m", "M"}, {"n", "N"}, {"p", "P"}, {"q", "Q"}, {"r", "R"},
    {"s", "S"}, {"t", "T"}, {"v", "V"}, {"w", "W"}, {"x", "X"}, {"z", "Z"},
};

TEST(ShellHelpers, AnswersCompareWithoutCaseButKeepEveryLetterToneAndMark) {
  ASSERT_EQ(std::size(kVietnameseLetters), 12u * 6u + 1u + 20u);
  using Fold = std::string (*)(std::string_view);
  const struct {
    const char* name;
    Fold fold;
  } folds[] = {{"TCVNUcaseStr", &TCVNUcaseStr}, {"NormalizeAnswerText", &NormalizeAnswerText}};
  for (const auto& f : folds) {
    SCOPED_TRACE(f.name);
    for (const LetterPair& a : kVietnameseLetters) {
      EXPECT_EQ(f.fold(a.lower), a.upper) << a.lower;
      EXPECT_EQ(f.fold(a.upper), a.upper) << a.upper;
      for (const LetterPair& b : kVietnameseLetters) {
        if (&a == &b) continue;
        EXPECT_NE(f.fold(a.lower), f.fold(b.lower)) << a.lower << " " << b.lower;
        EXPECT_NE(f.fold(a.lower), f.fold(b.upper)) << a.lower << " " << b.upper;
        EXPECT_NE(f.fold(a.upper), f.fold(b.upper)) << a.upper << " " << b.upper;
      }
    }
  }
  // Words whose letters differ only in a tone or a mark stay apart in any case.
  const struct {
    const char* typed;
    const char* expected;
  } apart[] = {{"mẫt", "Một"}, {"bẩn", "bốn"}, {"chýn", "Chín"}, {"phốy", "PHẨY"}, {"ĐI", "di"}, {"ử", "Ệ"}};
  for (const auto& c : apart) EXPECT_NE(NormalizeAnswerText(c.typed), NormalizeAnswerText(c.expected)) << c.typed;
}

}  // namespace
}  // namespace ard
