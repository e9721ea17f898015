// The random source and the numeric helpers every generator stands on.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <vector>

#include "generator_test_support.h"
#include "problems/arithmetic/Grade1.h"
#include "problems/arithmetic/Grade2.h"
#include "problems/arithmetic/Grade3MulDiv.h"
#include "problems/draw/Draw.h"
#include "state/AppState.h"

namespace ard {
namespace {

using gentest::ForSeeds;

// A scripted value of r, to check RandomNumber's formula at exact points.
double gScriptedR = 0;
double ScriptedR() { return gScriptedR; }

class ScriptedRandom : public ::testing::Test {
 protected:
  void SetUp() override { SetRandomUnitSource(&ScriptedR); }
  void TearDown() override { SetRandomUnitSource(nullptr); }
  static double At(double r, double min, double max) {
    gScriptedR = r;
    return RandomNumber(min, max);
  }
};

constexpr double kTopR = 1.0 - 1.0 / 16777216.0;  // the largest single-precision r below 1

TEST_F(ScriptedRandom, FormulaAtTheEndsOfR) {
  struct Case {
    double r, min, max, expected;
  } cases[] = {
      {0, 5, 5, 5},          {kTopR, 5, 5, 5},             // one value
      {0, 1, 0, 1},          {kTopR, 1, 0, 1},             // max one below min: the factor is 0
      {0, 3, 1, 3},          {kTopR, 3, 1, 2},             // crossed: between max + 1 and min
      {0, 0, 1, 0},          {kTopR, 0, 1, 1},             // both bounds reachable
      {kTopR, 1, 2.5, 3},    {0, 1.5, 4, 1},               // fractional bounds as they stand
      {kTopR, 1e9, 1e10, 9999999464.0},                    // the top of a wide range never comes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "r=" << c.r << " [" << c.min << ", " << c.max << "]");
    EXPECT_EQ(At(c.r, c.min, c.max), c.expected);
  }
}

// A scripted sequence of r values, one per draw, in the order the draws are made.
std::vector<double> gScript;
size_t gNext = 0;
double NextScripted() { return gNext < gScript.size() ? gScript[gNext++] : 0.0; }

class ScriptedSequence : public ::testing::Test {
 protected:
  void SetUp() override { SetRandomUnitSource(&NextScripted); }
  void TearDown() override { SetRandomUnitSource(nullptr); }
  static void Script(std::vector<double> r) {
    gScript = std::move(r);
    gNext = 0;
  }
  static size_t Used() { return gNext; }
};

// r in the middle of the slot that gives v from [min, max].
double For(double v, double min, double max) { return (v - min + 0.5) / (max - min + 1); }

TEST_F(ScriptedSequence, DrawsComeInTheWrittenOrder) {
  // Random2105b: a, the units, g, h, then the choice, whose value above 5 takes the first form.
  Script({For(4, 1, 10), For(7, 0, 8), For(8, 8, 9), For(1, 1, 3), For(10, 1, 10)});
  int32_t a, b, s;
  Random2105b(a, b, s);
  EXPECT_EQ(Used(), 5u);
  EXPECT_EQ(s, 47);
  EXPECT_EQ(a, 38);
  EXPECT_EQ(b, 9);
  Script({For(4, 1, 10), For(7, 0, 8), For(8, 8, 9), For(1, 1, 3), For(1, 1, 10)});
  Random2105b(a, b, s);
  EXPECT_EQ(a, 18);
  EXPECT_EQ(b, 29);

  // Random1207 with a given sum of 47: c, d, then the even choice (1 to 5 takes the first form).
  Script({For(3, 0, 7), For(2, 1, 4), For(5, 1, 10)});
  s = 47;
  Random1207(a, b, s, 1);
  EXPECT_EQ(Used(), 3u);
  EXPECT_EQ(a, 43);
  EXPECT_EQ(b, 4);
  Script({For(3, 0, 7), For(2, 1, 4), For(6, 1, 10)});
  Random1207(a, b, s, 1);
  EXPECT_EQ(a, 23);
  EXPECT_EQ(b, 24);

  // Random3117a: q, then the units digit from RoundUp(10/q), then the tens.
  Script({For(8, 2, 8), 0.0, 0.0});
  int32_t n, q, p;
  Random3117a(n, q, p);
  EXPECT_EQ(q, 8);
  EXPECT_EQ(n, 12);
  EXPECT_EQ(p, 96);
}

TEST(RandomSource, SingleSpreadAndSeeding) {
  // Values are single-precision: 24 bits in [0, 1).
  SeedRandom(1);
  for (int i = 0; i < 1000; ++i) {
    const double r = RandomUnit();
    ASSERT_GE(r, 0.0);
    ASSERT_LT(r, 1.0);
    ASSERT_EQ(r, static_cast<double>(static_cast<float>(r)));
    ASSERT_EQ(std::fmod(r * 16777216.0, 1.0), 0.0);
  }
  // The same seed gives the same sequence; successive draws do differ.
  SeedRandom(42);
  const double a = RandomNumber(1, 1000), b = RandomNumber(1, 1000), c = RandomNumber(1, 1000);
  SeedRandom(42);
  EXPECT_EQ(RandomNumber(1, 1000), a);
  EXPECT_EQ(RandomNumber(1, 1000), b);
  EXPECT_EQ(RandomNumber(1, 1000), c);
  std::set<double> seen;
  for (int i = 0; i < 50; ++i) seen.insert(RandomNumber(1, 1000));
  EXPECT_GT(seen.size(), 40u);
}

TEST(RandomSource, WholeRangeEvenlyAndNothingOutside) {
  SeedRandom(7);
  int counts[6] = {};
  for (int i = 0; i < 60000; ++i) {
    const double v = RandomNumber(0, 5);
    ASSERT_EQ(v, std::floor(v));
    ASSERT_GE(v, 0);
    ASSERT_LE(v, 5);
    ++counts[static_cast<int>(v)];
  }
  for (int c : counts) EXPECT_NEAR(c, 10000, 600);
  // Crossed bounds stay between max + 1 and min.
  for (int i = 0; i < 1000; ++i) {
    const double v = RandomNumber(3, 1);
    ASSERT_TRUE(v == 2 || v == 3) << v;
  }
}

TEST(DrawHelpers, RoundingTable) {
  struct Case {
    double x, intPart, roundUp;
    int32_t intBelow;
  } cases[] = {{2, 2, 2, 1},       {2.1, 2, 3, 2},    {10.0 / 3, 3, 4, 3}, {-2.5, -2, -1, -2},
               {3, 3, 3, 2},       {3.5, 3, 4, 3},    {10.0 / 4, 2, 3, 2}, {0, 0, 0, -1},
               {-2.7, -2, -1, -2}, {2.7, 2, 3, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(IntPart(c.x), c.intPart);
    EXPECT_EQ(RoundUp(c.x), c.roundUp);
    EXPECT_EQ(IntBelow(c.x), c.intBelow);
  }
}

TEST(DrawHelpers, FractionBoundsAreExact) {
  // 1 - 7/10 - 3/10 is 0: in floating point it is 5.6e-17, and IntBelow would say 0, not -1.
  EXPECT_EQ(IntBelow(Frac(1) - Frac(7, 10) - Frac(3, 10)), -1);
  EXPECT_EQ(RoundUp(Frac(1) - Frac(7, 10) - Frac(3, 10)), 0);
  EXPECT_NE(IntBelow(1.0 - 0.7 - 0.3), -1);  // the fault the exact form avoids
  // 10/q - t/10 - u/100 for every q, t, u, against a whole-number restatement.
  for (int q = 2; q <= 9; ++q)
    for (int t = 0; t <= 9; ++t)
      for (int u = 0; u <= 9; ++u) {
        const int64_t num = 1000 - 10 * q * t - q * u, den = 100 * q;  // the same value
        const int64_t floorDiv = num >= 0 ? num / den : -((-num + den - 1) / den);
        const int64_t truncated = num / den;
        const bool whole = num % den == 0;
        const Fraction v = Frac(10, q) - Frac(t, 10) - Frac(u, 100);
        ASSERT_EQ(IntBelow(v), whole ? truncated - 1 : truncated) << q << t << u;
        ASSERT_EQ(RoundUp(v), whole ? truncated : truncated + 1) << q << t << u;
        ASSERT_EQ(IntPart(v), truncated);
        (void)floorDiv;
      }
}

TEST(DrawHelpers, LogarithmKeepsItsInexactPowersOfTen) {
  EXPECT_EQ(IntPart(Log10(1000)), 2);
  EXPECT_EQ(IntPart(Log10(999)), 2);
  EXPECT_EQ(IntPart(Log10(100)), 2);
  EXPECT_EQ(IntPart(Log10(10000)), 4);
  EXPECT_EQ(IntPart(Log10(100000)), 5);
  EXPECT_EQ(Log10(1000), 2.9999999999999996);
  EXPECT_EQ(Log10(1000000), 5.999999999999999);
}

TEST(DrawHelpers, DigitTables) {
  const int16_t lead[] = {9, 9, 4, 3, 2, 1, 0, 0};
  for (int16_t k = 0; k < 8; ++k) EXPECT_EQ(MaxLeadDigit(k), lead[k]) << k;
  EXPECT_EQ(MaxLeadDigit(-1), 0);

  struct Case {
    int32_t n;
    int16_t k, digit;
  } digits[] = {{4072, 0, 2}, {4072, 1, 7}, {4072, 2, 0}, {4072, 3, 4}, {4072, 4, 0}, {0, 0, 0},
                {-45, 1, 4},  {-45, 0, 5},  {7, 1, 0},    {2147483647, 9, 2}, {-2147483647 - 1, 9, 2}, {5, -1, 0}};
  for (const Case& c : digits) EXPECT_EQ(DigitAt(c.n, c.k), c.digit) << c.n << " place " << c.k;

  EXPECT_TRUE(LastDigitIn(123, "3"));
  EXPECT_FALSE(LastDigitIn(120, "123456789"));
  EXPECT_FALSE(LastDigitIn(7, ""));
  EXPECT_TRUE(LastDigitIn(-9, "1379"));
}

TEST(DrawHelpers, GradeAndLevelTables) {
  const int32_t grade[] = {100000, 100, 1000, 10000, 100000, 100000};
  for (short g = 0; g <= 5; ++g) {
    gActivity.ActivityClass = g;
    EXPECT_EQ(GradeMaxNumber(), grade[g]) << g;
  }
  gActivity = ActivityState{};
  const int32_t level[] = {10, 20, 50, 100, 200, 500, 1000, 5000, 10000};
  for (int16_t l = 1; l <= 9; ++l) EXPECT_EQ(LevelMax(l), level[l - 1]);
  EXPECT_EQ(LevelMax(10), 0);
  EXPECT_EQ(LevelMax(-1), 0);
  std::set<int32_t> drawn;
  ForSeeds([&](uint32_t) { drawn.insert(LevelMax(0)); }, 500);
  EXPECT_EQ(drawn, std::set<int32_t>(std::begin(level), std::end(level)));
}

TEST(DrawHelpers, EndingDraws) {
  SeedRandom(3);
  EXPECT_EQ(RandomNotEndingZero(10, 10), 9);  // the lower bound is not checked
  EXPECT_EQ(RandomEnding1379(4, 6), 3);
  ForSeeds([](uint32_t) {
    const double a = RandomNotEndingZero(1, 99);
    ASSERT_GE(a, 1);
    ASSERT_LE(a, 99);
    ASSERT_NE(std::fmod(a, 10), 0);
    const double b = RandomEnding1379(11, 99);
    ASSERT_LE(b, 99);
    ASSERT_GE(b, 8);
    const int last = static_cast<int>(std::fmod(b, 10));
    ASSERT_TRUE(last == 1 || last == 3 || last == 7 || last == 9) << b;
  });
}

TEST(DrawHelpers, ConversionsSaturate) {
  EXPECT_EQ(ToI32(3e10), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(ToI32(-3e10), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(ToI32(std::nan("")), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(ToI16(40000.0), 32767);
  EXPECT_EQ(ToI32(2.5), 2);  // halves to even
  EXPECT_EQ(ToI32(3.5), 4);
  EXPECT_EQ(GreatestCommonDivisor(12, 18), 6);
  EXPECT_EQ(GreatestCommonDivisor(0, 7), 7);
  EXPECT_EQ(GreatestCommonDivisor(7, 0), 7);
  EXPECT_EQ(AllNinesOf(0), 0);
  EXPECT_EQ(AllNinesOf(3), 999);
  EXPECT_EQ(AllNinesOf(9), 999999999);
}

}  // namespace
}  // namespace ard
