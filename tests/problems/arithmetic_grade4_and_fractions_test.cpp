// Grade-4 whole numbers and fractions: large sums and differences, products by numbers of two
// and three digits, divisions with their digit ranges, and fraction terms bounded by level.
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "generator_test_support.h"
#include "problems/arithmetic/Grade3MulDiv.h"
#include "problems/fractions/Fractions.h"
#include "problems/arithmetic/Grade4Whole.h"
#include "problems/draw/Draw.h"

namespace ard {
namespace {

using namespace gentest;

// Every digit of the multiplicand times every digit of the multiplier is at most 9.
bool DigitProductsAtMostNine(int64_t n, int64_t m) {
  // Peels digits off with % 10 and / 10, starting again on m for each digit of n. 24 x 13 fails
  // because 4 x 3 = 12. The rule covers single digit products and not the adding of partial
  // products: 33 x 33 passes, although 99 + 990 carries. If either number is 0, its loop does not
  // run and the result is true.
  for (int64_t a = n; a > 0; a /= 10)
    for (int64_t b = m; b > 0; b /= 10)
      if ((a % 10) * (b % 10) > 9) return false;
  return true;
}

// Builds a property for a generator whose factors have fixed digit counts. The lambda captures gen
// and the counts by value because it runs long after this call has returned. It must not use name,
// which has already been moved from when the captures are made.
Property NoCarryProduct(std::string name, ThreeResultGen gen, int nDigits, int mDigits) {
  return {std::move(name), [=] {
            int32_t n, m, p;
            gen(n, m, p);
            ASSERT_EQ(int64_t{n} * m, p);
            ASSERT_EQ(Digits(n), nDigits) << n;
            ASSERT_EQ(Digits(m), mDigits) << m;
            ASSERT_TRUE(DigitProductsAtMostNine(n, m)) << n << " x " << m;
          }};
}

// The multiplicand and the multiplier's units digit come from a grade-3 product with carrying
// (out of the units for most patterns, out of the hundreds only for one of the four-digit ones).
Property CarryProduct(std::string name, ThreeResultGen gen, int mDigits, int nDigitsLo, int nDigitsHi) {
  // The multiplier has one fixed length, but the multiplicand gets a range, because the mixed
  // generators choose among several lengths: 2 to 6 digits for Random4110, against exactly 2 for
  // Random4110a.
  return {std::move(name), [=] {
            int32_t n, m, p;
            gen(n, m, p);
            ASSERT_EQ(int64_t{n} * m, p);
            ASSERT_EQ(Digits(m), mDigits) << m;
            ASSERT_GE(Digits(n), nDigitsLo);
            ASSERT_LE(Digits(n), nDigitsHi);
            // A carry is demanded just for the multiplier's units digit, and in no particular
            // column. For 25 x 43 the part tested is 25 x 3, where 5 x 3 = 15 carries out of the
            // units.
            ASSERT_NE(ProductCarries(n, m % 10), 0u) << n << " x " << m % 10;
            // Multiplying by 0 or 1 never carries, so a smaller units digit could not belong to a
            // carrying product.
            ASSERT_GE(m % 10, 2);
          }};
}

// Combines the shared builders with properties written in place, for generators whose rules do not
// fit a builder's limits.
std::vector<Property> WholeNumbers() {
  // In the first row, 999899999 is 999999999 - 100000, the largest nine-digit number less the
  // smallest six-digit one. The extra lambda adds a limit on the minuend itself.
  return {
      Subtraction("Random4107", &Random4107, {0, 999899999, 0, 0, 0, 0, 100000, 100000},
                  [](int32_t a, int32_t, int32_t) { ASSERT_LE(a, 999999999); }),
      NoCarryProduct("Random4109a", &Random4109a, 2, 2), NoCarryProduct("Random4109b", &Random4109b, 3, 2),
      NoCarryProduct("Random4109c", &Random4109c, 4, 2), NoCarryProduct("Random4109d", &Random4109d, 5, 2),
      NoCarryProduct("Random4109e", &Random4109e, 6, 2), NoCarryProduct("Random4111a", &Random4111a, 3, 3),
      NoCarryProduct("Random4111b", &Random4111b, 4, 3), NoCarryProduct("Random4111c", &Random4111c, 5, 3),
      NoCarryProduct("Random4111d", &Random4111d, 6, 3),
      {"Random4109", [] {
         // Random4109 has no fixed multiplicand length to compare with, so just the product and
         // the digit rule are tested, without digit counts.
         int32_t n, m, p;
         Random4109(n, m, p);
         ASSERT_EQ(int64_t{n} * m, p);
         ASSERT_TRUE(DigitProductsAtMostNine(n, m));
       }},
      {"Random4111", [] {
         int32_t n, m, p;
         Random4111(n, m, p);
         ASSERT_EQ(int64_t{n} * m, p);
         ASSERT_TRUE(DigitProductsAtMostNine(n, m));
       }},
      CarryProduct("Random4110a", &Random4110a, 2, 2, 2), CarryProduct("Random4110b", &Random4110b, 2, 3, 3),
      CarryProduct("Random4110c", &Random4110c, 2, 4, 4), CarryProduct("Random4110d", &Random4110d, 2, 5, 5),
      CarryProduct("Random4110e", &Random4110e, 2, 6, 6), CarryProduct("Random4110", &Random4110, 2, 2, 6),
      CarryProduct("Random4112a", &Random4112a, 3, 3, 3), CarryProduct("Random4112b", &Random4112b, 3, 4, 4),
      CarryProduct("Random4112c", &Random4112c, 3, 5, 5), CarryProduct("Random4112d", &Random4112d, 3, 6, 6),
      CarryProduct("Random4112", &Random4112, 3, 3, 6),
      Product("Random4152", [](int32_t& n, int32_t& q, int32_t& p) { Random4152(n, q, p, 1); }, {6, 2, 9, Col(0)}),
      {"Random4113", [] {
         int32_t n, m, p;
         Random4113(n, m, p);
         ASSERT_EQ(int64_t{n} * m, p);
         // Numbers of i and j digits have a product below 10 to the power i + j. A digit total of
         // at most 9 therefore keeps p under 1000000000 and inside int32_t.
         ASSERT_LE(Digits(n) + Digits(m), 9);
       }},
      ExactDivision("Random4114a", &Random4114a, {10, 99, 100, 999}),
      ExactDivision("Random4114b", &Random4114b, {10, 99, 1000, 9999}),
      ExactDivision("Random4114c", &Random4114c, {10, 99, 10000, 99999}),
      ExactDivision("Random4114", &Random4114, {10, 99, 100, 99999}),
      ExactDivision("Random4116d", &Random4116d, {10, 99, 100000, 999999999}),
      ExactDivision("Random4116", &Random4116, {10, 99, 100, 999999999}),
      ExactDivision("Random4118a", &Random4118a, {100, 999, 1000, 9999}),
      ExactDivision("Random4118b", &Random4118b, {100, 999, 10000, 99999}),
      ExactDivision("Random4118c", &Random4118c, {100, 999, 100000, 999999}),
      ExactDivision("Random4118", &Random4118, {100, 999, 1000, 999999}),
      ExactDivision("Random4120c", &Random4120c, {100, 999, 100000, 999999999}),
      ExactDivision("Random4120", &Random4120, {100, 999, 1000, 999999999}),
      ExactDivision("Random4122a", &Random4122a, {2, 499999999, 4, 999999999}),
      ExactDivision("Random4130", &Random4130, {10, 999, 20, 999999999}),
      Division("Random4115a", &Random4115a, {10, 99, 100, 999, true}),
      Division("Random4115b", &Random4115b, {10, 99, 1000, 9999, true}),
      Division("Random4115c", &Random4115c, {10, 99, 10000, 99999, true}),
      Division("Random4115", &Random4115, {10, 99, 100, 99999, true}),
      Division("Random4117d", &Random4117d, {10, 99, 100000, 999999999, true}),
      Division("Random4117", &Random4117, {10, 99, 100, 999999999, true}),
      Division("Random4119a", &Random4119a, {100, 999, 1000, 9999, true}),
      Division("Random4119b", &Random4119b, {100, 999, 10000, 99999, true}),
      Division("Random4119c", &Random4119c, {100, 999, 100000, 999999, true}),
      Division("Random4119", &Random4119, {100, 999, 1000, 999999, true}),
      Division("Random4121c", &Random4121c, {100, 999, 100000, 999999999, true}),
      Division("Random4121", &Random4121, {100, 999, 1000, 999999999, true}),
      Division("Random4122b", &Random4122b, {2, 499999999, 5, 999999999, true}),
      Division("Random4122", &Random4122, {2, 499999999, 4, 999999999, false, true}),
      Division("Random4131", &Random4131, {10, 999, 21, 999999999, true}),
      Division("Random4155", &Random4155, {2, 9, 10, 999999999, false, true}),
      Product("Random4125", [](int32_t& n, int32_t& q, int32_t& p) { Random4125(n, q, p, 0); }, {0, 10, 99}),
      Product("Random4126", [](int32_t& n, int32_t& q, int32_t& p) { Random4126(n, q, p, 0); }, {0, 100, 999}),
      Product("Random4150", &Random4150, {0, 2, 9, 0, 0, 4, 9}),
      {"Random4153", [] {
         int32_t n, m, p;
         Random4153(n, m, p, 0);
         ASSERT_EQ(int64_t{n} * m, p);
         // The multiplier must be a power of ten from 10 to 10000. With the limit of 999999999 on
         // p, a multiplier of 10000 allows n up to 99999.
         ASSERT_TRUE(m == 10 || m == 100 || m == 1000 || m == 10000) << m;
         ASSERT_GE(n, 11);
         ASSERT_LE(p, 999999999);
       }},
      {"Random4156", [] {
         // r starts at 77 as a marker. These divisions are exact, and the check below demands that
         // the generator leaves the remainder output alone. k starts outside its valid range of 1
         // to 4, so an unwritten k is noticed.
         int32_t a, d, q, r = 77;
         int16_t k = -1;
         Random4156(a, d, q, r, k);
         ASSERT_TRUE(k >= 1 && k <= 4);
         ASSERT_EQ(r, 77);
         const int32_t p = static_cast<int32_t>(IntPower(10, k));
         ASSERT_EQ(d % p, 0);
         // The divisor must be one digit from 2 to 9 followed by exactly k zeros. d = 7000 with k
         // = 3 gives 7 and passes, while d = 300 with k = 1 gives 30 and fails.
         ASSERT_TRUE(d / p >= 2 && d / p <= 9);
         ASSERT_TRUE(q >= 2 && q <= 10000);
         ASSERT_EQ(int64_t{d} * q, a);
       }},
  };
}

// Holds one Property per case, as in the grade-3 suites. The instantiated suite gets the prefix
// Generators/, which keeps it apart from the plain TEST of the same name below.
class GradeFourWholeNumbers : public ::testing::TestWithParam<Property> {};
TEST_P(GradeFourWholeNumbers, HoldOverManySeeds) { ForSeeds([&](uint32_t) { GetParam().run(); }); }
INSTANTIATE_TEST_SUITE_P(Generators, GradeFourWholeNumbers, ::testing::ValuesIn(WholeNumbers()), NameOf);

TEST(GradeFourWholeNumbers, LargeNumbersAndThreeTerms) {
  ForSeeds([](uint32_t) {
    // A double is needed because the values run up to 1e10, beyond the int32_t limit of
    // 2147483647.
    double v = -1;
    Random4104a(v);
    // Three separate bands are allowed: five digits, seven digits, and nine or ten digits. A
    // six-digit or eight-digit value fails.
    ASSERT_TRUE((v >= 10000 && v <= 99999) || (v >= 1000000 && v <= 9999999) || (v >= 1e8 && v < 1e10)) << v;
    // Whole numbers of this size are exact in a double, so plain equality is a valid test that
    // there is no fractional part.
    ASSERT_EQ(v, IntPart(v));
    int32_t a, b, c, r;
    int16_t o1, o2;
    Random4108(a, b, c, r, o1, o2);
    CheckThreeTerms(a, b, c, r, o1, o2, 999999999);
    // At least one of the two operators must be a minus, so a pure sum is not accepted.
    ASSERT_FALSE(o1 == 0 && o2 == 0);
    ASSERT_TRUE(a >= 100000 && b >= 100000 && c >= 100000) << a << " " << b << " " << c;
  });
  // A divisor of 99 leaves the three-digit dividends only quotients 2 to 10.
  ForSeeds([](uint32_t) {
    int32_t a, d, q;
    Random4114a(a, d, q);
    // 99 x 2 = 198 and 99 x 10 = 990 have three digits, while 99 x 1 = 99 is too short and 99 x 11
    // = 1089 too long. Draws with another divisor assert nothing.
    if (d == 99) { ASSERT_TRUE(q >= 2 && q <= 10) << q; }
  }, 1000);
}

TEST(GradeFourFractions, TermsWithinTheLevelBound) {
  ForSeeds([](uint32_t) {
    const int16_t level = static_cast<int16_t>(RandomInt(1, 9));
    // The limits below are written in terms of m and not as fixed numbers, so they follow LevelMax
    // if its values change.
    const int32_t m = LevelMax(level);
    int32_t n1, n2, d1, d2, n, d, w;

    Random4200(n, d);
    ASSERT_TRUE(d >= 2 && d <= 10 && n >= 1 && n < d);

    RandomFractionsSameDen(n1, n2, d1, level);
    // The numerators are bounded by m and not by d1, so improper fractions are accepted here.
    ASSERT_TRUE(d1 >= 2 && d1 <= m && n1 >= 1 && n1 <= m && n2 >= 1 && n2 <= m);

    RandomFractionsTwoDen(n1, n2, d1, d2, level, 0);
    ASSERT_NE(d1, d2);
    ASSERT_TRUE(d1 >= 2 && d1 <= m && d2 >= 2 && d2 <= m + 1) << d1 << " " << d2;
    // The second denominator may pass the level bound by one, but just when the first already sits
    // on the bound. This leaves room for the two to differ.
    if (d2 == m + 1) { ASSERT_EQ(d1, m); }
    // For a first denominator of 3 this rules out 2 as the second: 2 then 3 is accepted, 3 then 2
    // is not.
    if (d1 <= 3) { ASSERT_GT(d2, d1); }

    Random42081(n1, n2, d1, d2, level, 0);
    // Cross multiplication compares the fractions without rounding, given positive denominators:
    // 3/4 comes before 2/3 because 3 x 3 = 9 is at least 2 x 4 = 8. Equal fractions pass.
    ASSERT_GE(int64_t{n1} * d2, int64_t{n2} * d1) << "the larger fraction first";
    Random42071(n1, n2, d1, level);
    // With a shared denominator the numerators alone decide the order, and equal ones are allowed.
    ASSERT_GE(n1, n2);

    Random42091(n1, n2, d1, d2, level);
    for (int32_t t : {n1, n2, d1, d2}) ASSERT_TRUE(t >= 2 && t <= m);

    Random4209a1(n, d, w, level);
    ASSERT_TRUE(d >= m / 2 && d <= m && n >= 1);
    ASSERT_GE(w, 2);
    // Since w is at least 2, n must stay below half of d. 2/7 times 3 gives 6/7 and passes, but
    // 3/7 times 3 gives 9/7 and fails.
    ASSERT_LT(int64_t{n} * w, d) << "the product stays proper";

    Random4209b1(n, d, w, level);
    ASSERT_TRUE(n >= 1 && n < d && d <= m && w >= 2 && w <= m);

    Random4209c1(n1, n2, d1, d2, level);
    ASSERT_TRUE(n1 >= 1 && n1 < d1 && n2 >= 1 && n2 < d2);

    Random4210(n1, n2, d1, d2, level);
    // d2 has a lower limit only, so unlike d1 it is not held to m here.
    ASSERT_TRUE(n1 >= 1 && n1 <= m && d1 >= 2 && d1 <= m && d2 >= 2);

    Random4210a1(n, d, w, level);
    ASSERT_TRUE(d >= 2 && n >= 1 && n <= m && w >= 1 && w <= m);

    Random42121(n, d, w, level);
    ASSERT_TRUE(w >= 2 && w <= 100);
  });
}

TEST(GradeFourFractions, ReducibleAndMixedForms) {
  ForSeeds([](uint32_t) {
    int32_t n, d;
    Random4203b(n, d, 0);
    // A common divisor of at least 2 means that the fraction can be reduced, as 4/6 can by 2.
    ASSERT_GE(std::gcd(n, d), 2) << n << "/" << d;
    Random4203a(n, d, 0);
    ASSERT_TRUE(n >= 2 && d >= 2);
    Random4204(n, d, 0);
    ASSERT_GT(n, 2 * d) << "a whole part of at least 2";
    // Together with the line above this demands a true mixed number: 7/3 is 2 and 1/3, while 9/3
    // would pass the size test but has no fractional part.
    ASSERT_NE(n % d, 0);
    Random4204a(n, d, 0);
    ASSERT_GT(n, 2 * d);
    // 11/4 leaves 3/4, whose gcd is 1. A whole number would fail for any d above 1, because gcd(0,
    // d) is d.
    ASSERT_EQ(std::gcd(n % d, d), 1) << n << "/" << d << ": the proper part is reduced";
    Random4204b(n, d, 0);
    // n and d share the same common divisors as n % d and d, so the proper part is reducible too:
    // 14/6 is 2 and 2/6.
    ASSERT_GE(std::gcd(n, d), 2);
    ASSERT_GT(n, 2 * d);
  });
  // At level 1 the reducible fraction can only be 2e/2e.
  ForSeeds([](uint32_t) {
    int32_t n, d;
    Random4203b(n, d, 1);
    ASSERT_EQ(n, d);
    ASSERT_EQ(n % 2, 0);
    Random4204b(n, d, 1);  // b from the empty range [2, 1] is 2, so the proper part is 1/2
    // Tests for one half without dividing: 10/4 leaves 2, and 2 x 2 = 4. A zero remainder cannot
    // pass, since d is not 0.
    ASSERT_EQ(2 * (n % d), d);
  }, 500);
}

}  // namespace
}  // namespace ard
