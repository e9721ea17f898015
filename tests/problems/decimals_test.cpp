// Grade-5 decimals: places and mantissas, differences that stay positive, products and
// quotients by powers of ten, and divisions whose decimal quotient is exact.
#include <gtest/gtest.h>

#include <vector>

#include "generator_test_support.h"
#include "problems/draw/Draw.h"
#include "problems/fractions/DecimalPatterns.h"
#include "problems/fractions/Decimals.h"

namespace ard {
namespace {

using namespace gentest;

// Runs the decimal generators over many seeds and checks their results as integers, without
// floating point. A decimal is a mantissa with a count of places, so 125 with 2 places means 1.25.
// Tables hold the limits for generators of the same signature, and CheckDivision gathers the rules
// shared by the terminating divisions. This helper spots mantissas whose last place is
// superfluous, which most of the tests forbid.
bool EndsInZero(int64_t m) { return m % 10 == 0; }

using Pair4 = void (*)(int32_t&, int16_t&, int32_t&, int16_t&);
struct TwoDecimals {
  const char* name;
  Pair4 gen;
  int16_t placesLo, placesHi;
  int64_t mantissaHi;
  // When set, the first decimal must be strictly larger, so a difference of zero is refused too.
  bool positiveDifference;
};

TEST(GradeFiveDecimals, PairsOfDecimals) {
  const TwoDecimals cases[] = {
      {"5101a", &Random5101a, 1, 2, 99999, false},     {"5101b", &Random5101b, 1, 5, 99999999, false},
      {"5102a", &Random5102a, 1, 2, 9999999, false},   {"5102b", &Random5102b, 1, 5, 999999999, false},
      {"Calculate1", &RandomCalculate1, 1, 5, 999999999, false},
      {"5104a", &Random5104a, 1, 5, 99999999, true},   {"5104b", &Random5104b, 1, 5, 999999999, true},
      {"5104c", &Random5104c, 1, 5, 999999999, true},  {"5104", &Random5104, 1, 5, 999999999, true},
  };
  ForSeeds([&](uint32_t) {
    for (const TwoDecimals& c : cases) {
      SCOPED_TRACE(c.name);
      // Starting at -1 makes an output that the generator leaves unset fail the range checks
      // below.
      int32_t a = -1, b = -1;
      int16_t pa = -1, pb = -1;
      c.gen(a, pa, b, pb);
      ASSERT_TRUE(pa >= c.placesLo && pa <= c.placesHi && pb >= c.placesLo && pb <= c.placesHi) << pa << " " << pb;
      ASSERT_TRUE(a >= 1 && a <= c.mantissaHi && b >= 1 && b <= c.mantissaHi) << a << " " << b;
      ASSERT_FALSE(EndsInZero(a) || EndsInZero(b)) << a << " " << b << ": the places are exact";
      if (c.positiveDifference) { ASSERT_EQ(CompareDecimals(a, pa, b, pb), 1) << a << "/" << pa << " - " << b << "/" << pb; }
    }
    int32_t a, b, c;
    int16_t pa, pb, pc;
    Random5103a(a, pa, b, pb, c, pc, 0);
    for (int16_t p : {pa, pb, pc}) ASSERT_TRUE(p == 1 || p == 2);
    // The lower bound of 11 asks for at least two digits, so the smallest value with 2 places is
    // 0.11.
    for (int32_t m : {a, b, c}) ASSERT_TRUE(m >= 11 && m <= 99999 && !EndsInZero(m));
    Random5103b(a, pa, b, pb, c, pc, 0);
    for (auto [m, p] : {std::pair{a, pa}, {b, pb}, {c, pc}}) {
      ASSERT_TRUE(p >= 1 && p <= 5);
      // A mantissa of at least 10^(p - 1) has p digits or more: with 3 places, 125 passes as
      // 0.125, while 25 would be 0.025 and fails.
      ASSERT_TRUE(m >= IntPower(10, p - 1) && m <= 999999 && !EndsInZero(m)) << m << " with " << p;
    }
    // The unequal-place differences: the longer number really has its places.
    Random5104b(a, pa, b, pb);
    ASSERT_GT(pa, pb);
    Random5104c(a, pa, b, pb);
    ASSERT_GT(pb, pa);
  });
}

using Times3 = void (*)(int32_t&, int16_t&, int32_t&);
TEST(GradeFiveDecimals, ProductsByWholeNumbers) {
  struct Case {
    const char* name;
    Times3 gen;
    int32_t factorLo, factorHi;
    int16_t placesLo;
    bool powerOfTen, placesWithinDigits;
    // 0 means that the product is not checked.
    int64_t productHi;
  } cases[] = {
      {"5105", &Random5105, 10, 100000, 1, true, false, 0},   {"5105a", &Random5105a, 10, 10, 1, true, false, 0},
      {"5105b", &Random5105b, 100, 100, 2, true, false, 0},   {"5105c", &Random5105c, 1000, 1000, 3, true, false, 0},
      {"5106a", &Random5106a, 1, 9, 1, false, true, 999999999}, {"5106b", &Random5106b, 1, 99, 1, false, true, 999999999},
      {"5106c", &Random5106c, 11, 999, 1, false, true, 999999999},
      {"5106d", &Random5106d, 1, 9999, 1, false, true, 999999999},
  };
  ForSeeds([&](uint32_t) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      int32_t a = -1, f = -1;
      int16_t p = -1;
      c.gen(a, p, f);
      ASSERT_TRUE(f >= c.factorLo && f <= c.factorHi) << f;
      // For the fixed factors 10, 100 and 1000 the least number of places equals the zeros of the
      // factor, so multiplying never has to append zeros: 125 with 2 places times 100 is 125.
      ASSERT_GE(p, c.placesLo);
      ASSERT_LE(p, 9);
      ASSERT_FALSE(EndsInZero(a)) << a;
      if (c.powerOfTen) { ASSERT_TRUE(f == 10 || f == 100 || f == 1000 || f == 10000 || f == 100000) << f; }
      if (c.placesWithinDigits) { ASSERT_LE(p, Digits(a)); }
      if (c.productHi) { ASSERT_LE(int64_t{a} * f, c.productHi); }
    }
    int32_t a, b;
    int16_t pa, pb;
    Random5107a(a, pa, b, pb);
    ASSERT_TRUE(pa == 1 && pb == 1);
    ASSERT_LE(int64_t{a} * b, 999999999);
    Random5107(a, pa, b, pb);
    // The product has pa + pb places before any shortening, which is why their sum is limited as
    // well.
    ASSERT_TRUE(pb >= 1 && pb <= Digits(b) && pa >= 1 && pa <= Digits(a) && pa + pb <= 9);
    ASSERT_LE(int64_t{a} * b, 999999999);
  });
}

TEST(GradeFiveDecimals, QuotientsByPowersOfTen) {
  using Over = void (*)(int32_t&, int16_t&, int32_t&, int32_t&, int16_t&);
  struct Case {
    Over gen;
    int32_t divisor;  // 0: 10, 100 or 1000
  } cases[] = {{&Random5108, 0}, {&Random5108a, 10}, {&Random5108b, 100}, {&Random5108c, 1000}};
  ForSeeds([&](uint32_t) {
    for (const Case& c : cases) {
      int32_t a, d, q;
      int16_t pa, pq;
      c.gen(a, pa, d, q, pq);
      if (c.divisor) { ASSERT_EQ(d, c.divisor); }
      ASSERT_TRUE(d == 10 || d == 100 || d == 1000);
      // Dividing by a power of ten only moves the comma, so the mantissa stays the same: 12.5 :
      // 100 = 0.125 keeps 125 while the places grow from 1 to 3.
      ASSERT_EQ(q, a);
      ASSERT_TRUE(QuotientExact(a, pa, d, 0, q, pq));
      ASSERT_LE(pq, 9);
      ASSERT_FALSE(EndsInZero(a));
    }
  });
}

// Every division: dividend = divisor x quotient exactly, mantissas below 10^9, places sane.
void CheckDivision(int32_t a, int16_t pa, int32_t d, int16_t pd, int32_t q, int16_t pq) {
  // A failed ASSERT leaves only this helper, so the calling test goes on with its own checks after
  // a failure here.
  ASSERT_TRUE(a > 0 && d > 0 && q > 0) << a << " " << d << " " << q;
  ASSERT_LT(a, 1000000000);
  ASSERT_LT(d, 1000000000);
  ASSERT_LT(q, 1000000000);
  // Dividend and divisor may be whole numbers, but the quotient needs at least one decimal place.
  ASSERT_TRUE(pa >= 0 && pd >= 0 && pq >= 1 && pq <= 9) << pa << " " << pd << " " << pq;
  ASSERT_TRUE(QuotientExact(a, pa, d, pd, q, pq)) << a << "/" << pa << " : " << d << "/" << pd << " = " << q << "/" << pq;
  // Together with exactness this fixes the length of the quotient: 3 : 8 must be stored as 375
  // with 3 places, not as 3750 with 4.
  ASSERT_FALSE(EndsInZero(q)) << "the quotient's last place is not 0";
}

TEST(GradeFiveDecimals, TerminatingDivisions) {
  ForSeeds([](uint32_t) {
    for (int16_t level = 0; level <= 3; ++level) {
      SCOPED_TRACE(level);
      int32_t a, d, q;
      int16_t pa, pd, pq;
      for (int16_t draw : {int16_t{-1}, int16_t{0}}) {
        RandomDecimalDivision(a, d, q, pq, level, draw);
        CheckDivision(a, 0, d, 0, q, pq);
        // A mantissa of at least 10^pq means a quotient of 1 or more: 125 with 2 places passes
        // since 125 >= 100.
        ASSERT_GE(q, IntPower(10, pq)) << "a digit before the comma";
        // Levels 1 and 3 allow at most 2 places, levels 0 and 2 up to 4.
        ASSERT_LE(pq, level == 1 || level == 3 ? 2 : 4);
        RandomDecimalDivision2(a, d, q, pq, level, draw);
        CheckDivision(a, 0, d, 0, q, pq);
        // Here the quotient must begin with 0 before the comma: 375 with 3 places passes since 375
        // < 1000.
        ASSERT_LT(q, IntPower(10, pq)) << "below 1";
        ASSERT_GE(pq, 2);
        ASSERT_LE(pq, level == 1 || level == 3 ? 4 : 5);
      }
      Random51090(a, pa, d, q, pq, level);
      // The 0 passed for the divisor's places states that only the dividend is a decimal here.
      // Random51110 below is the reverse case.
      CheckDivision(a, pa, d, 0, q, pq);
      ASSERT_GE(pa, 1);
      Random51100(a, d, q, pq, level, -1);
      CheckDivision(a, 0, d, 0, q, pq);
      Random51110(a, d, pd, q, pq, level);
      CheckDivision(a, 0, d, pd, q, pq);
      ASSERT_GE(pd, 1);
      // The next three generators differ in how the places compare: equal on both sides, more in
      // the dividend, then more in the divisor.
      Random5112a4(a, pa, d, pd, q, pq, level);
      CheckDivision(a, pa, d, pd, q, pq);
      ASSERT_EQ(pa, pd);
      Random5112b4(a, pa, d, pd, q, pq, level);
      CheckDivision(a, pa, d, pd, q, pq);
      ASSERT_GT(pa, pd);
      Random5112c0(a, pa, d, pd, q, pq, level);
      CheckDivision(a, pa, d, pd, q, pq);
      ASSERT_GT(pd, pa);
      Random51120(a, pa, d, pd, q, pq, level, 0);
      CheckDivision(a, pa, d, pd, q, pq);
    }
  }, 1500);
  // Without the power draw the divisor is a multiplier prime to 10 times powers of one prime.
  ForSeeds([](uint32_t) {
    int32_t a, d, q;
    int16_t p;
    RandomDecimalDivision(a, d, q, p, 0, 0);
    // Factors of 2 or of 5 may occur, but not both, so 8 and 25 pass while 40 fails.
    ASSERT_FALSE(d % 2 == 0 && d % 5 == 0) << d;
  }, 1000);
  // A level outside 0 to 3 gives nothing to divide and leaves the places.
  int32_t a = 5, d = 5, q = 5;
  // The nonzero starting values tell the two outcomes apart: the numbers must be overwritten with
  // 0, and the 7 must survive.
  int16_t p = 7;
  RandomDecimalDivision(a, d, q, p, 4, -1);
  EXPECT_TRUE(a == 0 && d == 0 && q == 0 && p == 7);
}

}  // namespace
}  // namespace ard
