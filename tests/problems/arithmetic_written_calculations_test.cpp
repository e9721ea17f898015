// Numbers of written and horizontal calculations: the stored result is the value of the stored
// expression, and the digits carry or borrow exactly where the exercise wants them to.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "problems/arithmetic/DigitPatterns.h"
#include "problems/arithmetic/WrittenCalculations.h"
#include "problems/draw/Random.h"
#include "problems/fractions/DecimalPatterns.h"

namespace ard {
namespace {

// Draws written and horizontal calculations from many seeds and recomputes them independently of
// the generators. Digit and DigitCount take numbers apart, so that the tests can follow carrying
// and borrowing column by column. Three-term expressions run through a table of families, each
// with its value range and an optional column rule, while the other tests call their generators
// directly. Stored results are compared with values computed from the operands, mostly in 64 bits,
// so that a wrapped 32-bit result cannot agree by accident.
constexpr uint32_t kSeeds = 2000;

// Place 0 is the units. Places beyond the leading digit give 0, so numbers of different length
// compare as if padded: Digit(407, 1) and Digit(407, 5) are both 0.
int64_t Digit(int64_t n, int place) {
  for (int i = 0; i < place; ++i) n /= 10;
  return n % 10;
}

// Starting at 1 makes 0 count as a one-digit number.
int DigitCount(int64_t n) {
  int c = 1;
  while (n >= 10) n /= 10, ++c;
  return c;
}

struct ThreeTerms {
  int32_t a = 0, b = 0, c = 0, result = 0;
  // 0 stands for plus and 1 for minus. The initial -1 is neither, so a generator that leaves an
  // operator unset fails the operator check.
  int16_t op1 = -1, op2 = -1;
};

int64_t Value(const ThreeTerms& t) {
  const int64_t first = t.op1 == 0 ? int64_t{t.a} + t.b : int64_t{t.a} - t.b;
  return t.op2 == 0 ? first + t.c : first - t.c;
}

using ThreeTermGenerator = void (*)(int32_t&, int32_t&, int32_t&, int32_t&, int16_t&, int16_t&);

struct ThreeTermFamily {
  const char* name;
  ThreeTermGenerator generate;
  int64_t lowest, highest;                         // every term, partial result and result within these
  // An empty function means that the family has no column rule to check.
  std::function<bool(const ThreeTerms&)> columns;  // the carrying rule of the family
};

// No column of a op1 b op2 c carries or borrows, taken left to right digit by digit.
bool NoColumnCarries(const ThreeTerms& t) {
  // Five places cover terms up to 99999, the upper limit of the families that use this rule.
  for (int place = 0; place < 5; ++place) {
    int64_t s = Digit(t.a, place);
    s = t.op1 == 0 ? s + Digit(t.b, place) : s - Digit(t.b, place);
    // The column is checked after the first operation too, because the final digit can hide a
    // carry: 3 + 8 - 5 ends at 6 but passes through 11.
    if (s < 0 || s > 9) return false;
    s = t.op2 == 0 ? s + Digit(t.c, place) : s - Digit(t.c, place);
    if (s < 0 || s > 9) return false;
  }
  return true;
}

TEST(WrittenCalculations, ThreeTermExpressionsEvaluateToTheirStoredResult) {
  const std::vector<ThreeTermFamily> families = {
      {"Random1206", &Random1206, 0, 20, nullptr},
      {"Random3208a", &Random3208a, 0, 19998, nullptr},
      {"Random3219a", &Random3219a, 0, 99999, &NoColumnCarries},
      {"Random3219b", &Random3219b, 0, 99999, [](const ThreeTerms& t) { return !NoColumnCarries(t); }},
      {"Random3219c", &Random3219c, 0, 99999, nullptr},
  };
  for (const auto& f : families)
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
      SeedRandom(seed);
      ThreeTerms t;
      f.generate(t.a, t.b, t.c, t.result, t.op1, t.op2);
      const std::string what = std::string(f.name) + ": " + std::to_string(t.a) + (t.op1 ? " - " : " + ") +
                               std::to_string(t.b) + (t.op2 ? " - " : " + ") + std::to_string(t.c) + " = " +
                               std::to_string(t.result);
      ASSERT_TRUE((t.op1 == 0 || t.op1 == 1) && (t.op2 == 0 || t.op2 == 1)) << what;
      ASSERT_EQ(Value(t), t.result) << what;
      // The partial result needs its own range check, since 3 - 5 + 9 gives an acceptable 7 but
      // goes below zero on the way.
      const int64_t partial = t.op1 == 0 ? int64_t{t.a} + t.b : int64_t{t.a} - t.b;
      for (int64_t v : {int64_t{t.a}, int64_t{t.b}, int64_t{t.c}, partial, int64_t{t.result}}) {
        ASSERT_GE(v, f.lowest) << what;
        ASSERT_LE(v, f.highest) << what;
      }
      // Calling an empty std::function throws, so families without a rule must be skipped here.
      if (f.columns) {
        ASSERT_TRUE(f.columns(t)) << what;
      }
    }
}

TEST(WrittenCalculations, FiveDigitTermsHaveFiveDigits) {
  for (ThreeTermGenerator g : {&Random3219a, &Random3219b})
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
      SeedRandom(seed);
      ThreeTerms t;
      g(t.a, t.b, t.c, t.result, t.op1, t.op2);
      EXPECT_EQ(DigitCount(t.a), 5);
      EXPECT_EQ(DigitCount(t.b), 5);
      EXPECT_EQ(DigitCount(t.c), 5);
    }
}

TEST(WrittenCalculations, SubtractionsBorrowWhereTheExerciseSays) {
  for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
    SeedRandom(seed);
    int32_t a = 0, b = 0, r = 0;
    Random1208(a, b, r, 0);  // below 100, no borrowing
    ASSERT_EQ(a - b, r);
    ASSERT_TRUE(r >= 0 && r <= 99 && a <= 99);
    // With no digit of b larger than the digit of a above it, neither column can borrow.
    ASSERT_TRUE(Digit(a, 0) >= Digit(b, 0) && Digit(a, 1) >= Digit(b, 1)) << a << " - " << b;

    Random3207a(a, b, r);  // four digits, borrowing in the units and nowhere else in the second form
    ASSERT_EQ(a - b, r);
    ASSERT_GE(r, 0);
    ASSERT_EQ(DigitCount(a), 4);
    // A larger units digit in b forces the borrow: 4231 - 1018 needs one because 8 > 1.
    ASSERT_GT(Digit(b, 0), Digit(a, 0)) << a << " - " << b;
  }
  // A given difference is kept.
  for (int32_t given : {0, 7, 40, 99}) {
    int32_t a = 0, b = 0, r = given;
    // With 1 as the last argument r is an input, the difference to keep, whereas the call with 0
    // above fills it in.
    Random1208(a, b, r, 1);
    EXPECT_EQ(r, given);
    EXPECT_EQ(a - b, given);
  }
}

TEST(WrittenCalculations, ProductsByADigitCarryAsAsked) {
  for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
    SeedRandom(seed);
    int32_t a = 0, q = 0, p = 0;
    Random3221d(a, q, p);  // every column carries, the product stays below 100000
    ASSERT_EQ(int64_t{a} * q, p);
    ASSERT_TRUE(q >= 2 && q <= 8 && DigitCount(a) == 5 && p < 100000) << a << " x " << q;
    int64_t carry = 0;
    // The loop stops before the leading digit, which cannot carry while the product stays below
    // 100000. For 15555 x 2 the columns give 10, 11, 11 and 11, and the leading one gives 3.
    for (int place = 0; place < 4; ++place) {
      const int64_t column = Digit(a, place) * q + carry;
      ASSERT_GE(column, 10) << a << " x " << q << " column " << place;
      carry = column / 10;
    }

    for (int16_t size : {int16_t{1}, int16_t{0}}) {  // no column carries
      Random4151(a, q, p, size);
      ASSERT_EQ(int64_t{a} * q, p);
      ASSERT_TRUE(q >= 2 && q <= 5);
      const int digits = DigitCount(a);
      ASSERT_TRUE(size == 1 ? digits == 6 : digits >= 7 && digits <= 9) << a;
      // When no digit times q exceeds 9, no carry ever arises, so none has to be added in. For q =
      // 3 this limits the digits to 0 to 3.
      for (int place = 0; place < DigitCount(a); ++place) ASSERT_LE(Digit(a, place) * q, 9) << a << " x " << q;
    }
  }
}

TEST(WrittenCalculations, DecimalMantissasNeverEndInZeroAndStayInRange) {
  struct Case {
    const char* name;
    void (*generate)(int32_t&, int16_t&, int32_t&, int16_t&);
    int16_t maxPlaces;
    int64_t maxProduct;
  };
  // A maxProduct of -1 turns off both the product limit and the check of places against digits.
  const Case cases[] = {{"Random5102b", &Random5102b, 5, -1},
                        {"Random5107b", &Random5107b, 2, 999999999},
                        {"Random5107c", &Random5107c, 3, 999999999}};
  for (const Case& c : cases)
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
      SeedRandom(seed);
      int32_t a = 0, b = 0;
      int16_t pa = -1, pb = -1;
      c.generate(a, pa, b, pb);
      const std::string what = std::string(c.name) + ": " + std::to_string(a) + "/" + std::to_string(pa) + ", " +
                               std::to_string(b) + "/" + std::to_string(pb);
      // A mantissa ending in 0 would make its last place superfluous: 340 with 2 places is 3.40,
      // which 34 with 1 place already expresses.
      ASSERT_TRUE(a >= 1 && b >= 1 && a % 10 != 0 && b % 10 != 0) << what;
      ASSERT_TRUE(pa >= 1 && pa <= c.maxPlaces && pb >= 1 && pb <= c.maxPlaces) << what;
      if (c.maxProduct > 0) {
        ASSERT_LE(int64_t{a} * b, c.maxProduct) << what;
        // The places may use up all digits but not more: 75 with 2 places is 0.75 and passes,
        // while 7 with 2 places would be 0.07 and fails.
        ASSERT_TRUE(pa <= DigitCount(a) && pb <= DigitCount(b)) << what;
      }
    }
}

TEST(WrittenCalculations, MixedNumbersHaveProperFractionsOfTheirPattern) {
  // Counts pairs over all seeds, because a single pair may rightly share nothing. If the four
  // patterns are equally likely, about 1500 of 2000 pairs share a part, well above the required
  // 1000.
  int samePart = 0;
  for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
    SeedRandom(seed);
    int32_t w1 = 0, n1 = 0, d1 = 0, w2 = 0, n2 = 0, d2 = 0;
    RandomMixedPair(50, w1, n1, d1, w2, n2, d2);
    const std::string what = std::to_string(w1) + " " + std::to_string(n1) + "/" + std::to_string(d1) + " vs " +
                             std::to_string(w2) + " " + std::to_string(n2) + "/" + std::to_string(d2);
    for (int32_t w : {w1, w2}) ASSERT_TRUE(w >= 1 && w <= 50) << what;
    ASSERT_TRUE(n1 >= 1 && n1 < d1 && d1 <= 50) << what;
    ASSERT_TRUE(n2 >= 1 && n2 < d2 && d2 <= 50) << what;
    // Sharing means equal whole parts or the identical fraction. Equal values written differently,
    // such as 1/2 and 2/4, do not count.
    if (w1 == w2 || (n1 == n2 && d1 == d2)) ++samePart;
  }
  // Three patterns of four keep a part in common.
  EXPECT_GT(samePart, static_cast<int>(kSeeds) / 2);
}

}  // namespace
}  // namespace ard
