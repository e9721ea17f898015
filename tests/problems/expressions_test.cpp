// Expression terms: every expression the generators make, evaluated with the order of
// operations (or its brackets), divides exactly and never goes below 0; with ranges that leave
// room, its value and its terms stay within the caller's bounds.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "problems/draw/Random.h"
#include "problems/expressions/Expressions.h"

namespace ard {
namespace {

enum class Shape { Precedence, BracketRight, BracketLeft };

struct Evaluation {
  bool exact = true;        // every division exact, never by 0
  bool nonNegative = true;  // every partial result at least 0
  int64_t value = 0;
};

int64_t Apply(int64_t a, int16_t op, int64_t b, Evaluation& e) {
  int64_t r = 0;
  switch (op) {
    case 0:
      r = a + b;
      break;
    case 1:
      r = a - b;
      break;
    case 2:
      r = a * b;
      break;
    default:
      if (b == 0 || a % b != 0) {
        e.exact = false;
        return 0;
      }
      r = a / b;
  }
  if (r < 0) e.nonNegative = false;
  return r;
}

// x op1 y op2 z: multiplication and division before addition and subtraction, else left to
// right; a bracket changes that.
Evaluation Evaluate(Shape shape, int64_t x, int16_t op1, int64_t y, int16_t op2, int64_t z) {
  Evaluation e;
  const bool rightFirst = shape == Shape::BracketRight || (shape == Shape::Precedence && op2 >= 2 && op1 <= 1);
  if (rightFirst)
    e.value = Apply(x, op1, Apply(y, op2, z, e), e);
  else
    e.value = Apply(Apply(x, op1, y, e), op2, z, e);
  return e;
}

using Generator = void (*)(int32_t, int32_t, int32_t, int32_t, int16_t, int16_t, int32_t&, int32_t&, int32_t&);

void ThreeTerms(int32_t min, int32_t max, int32_t, int32_t, int16_t op1, int16_t op2, int32_t& x, int32_t& y,
                int32_t& z) {
  RandomThreeTerms(min, max, op1, op2, x, y, z);
}

struct Family {
  const char* name;
  Generator generate;
  Shape shape;
  std::vector<int16_t> ops1, ops2;
};

const std::vector<Family>& Families() {
  static const std::vector<Family> f = {
      {"RandomThreeTerms", &ThreeTerms, Shape::Precedence, {0, 1}, {0, 1}},
      {"RandomThreeTermsMulDiv", &RandomThreeTermsMulDiv, Shape::Precedence, {2, 3}, {2, 3}},
      {"RandomMathExpres1", &RandomMathExpres1, Shape::Precedence, {0, 1}, {2, 3}},
      {"RandomMathExpres2", &RandomMathExpres2, Shape::Precedence, {2, 3}, {0, 1}},
      {"RandomMathExpres3", &RandomMathExpres3, Shape::BracketRight, {2, 3}, {2, 3}},
      {"RandomMathExpres4", &RandomMathExpres4, Shape::BracketLeft, {0, 1}, {2, 3}},
      {"RandomBracketTermsMulDiv", &RandomBracketTermsMulDiv, Shape::BracketRight, {2, 3}, {0, 1}},
  };
  return f;
}

struct Ranges {
  int32_t min, max, lo, hi;
};

std::string Describe(const Family& f, const Ranges& r, int16_t op1, int16_t op2, int32_t x, int32_t y, int32_t z) {
  return std::string(f.name) + " [" + std::to_string(r.min) + ", " + std::to_string(r.max) + "] factors [" +
         std::to_string(r.lo) + ", " + std::to_string(r.hi) + "] ops " + std::to_string(op1) + "," +
         std::to_string(op2) + ": " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(z);
}

// Every range the expression screens pass.
TEST(Expressions, DivideExactlyAndStayAtOrAboveZeroForEveryScreenRange) {
  const std::vector<int32_t> maxima = {99, 999, 9999, 99999, 999999};
  const std::vector<std::pair<int32_t, int32_t>> factors = {{1, 9}, {10, 99}, {1, 99}};
  for (const Family& f : Families())
    for (int32_t max : maxima)
      for (auto [lo, hi] : factors)
        for (int16_t op1 : f.ops1)
          for (int16_t op2 : f.ops2)
            for (uint32_t seed = 1; seed <= 60; ++seed) {
              SeedRandom(seed);
              int32_t x = -1, y = -1, z = -1;
              const Ranges r{10, max, lo, hi};
              f.generate(r.min, r.max, r.lo, r.hi, op1, op2, x, y, z);
              const Evaluation e = Evaluate(f.shape, x, op1, y, op2, z);
              ASSERT_TRUE(e.exact) << Describe(f, r, op1, op2, x, y, z);
              ASSERT_TRUE(e.nonNegative) << Describe(f, r, op1, op2, x, y, z);
              ASSERT_TRUE(x >= 0 && y >= 0 && z >= 0) << Describe(f, r, op1, op2, x, y, z);
            }
}

// Ranges wide enough that no draw comes out empty: the value and the terms stay within the
// bounds (one above max in the one case the table allows, x = s + 1 when s is max).
TEST(Expressions, KeepValueAndTermsWithinRoomyBounds) {
  const std::vector<Ranges> ranges = {{10, 9999, 1, 9}, {10, 99999, 1, 9}, {10, 999999, 1, 9}, {1, 999999, 1, 99}};
  for (const Family& f : Families())
    for (const Ranges& r : ranges)
      for (int16_t op1 : f.ops1)
        for (int16_t op2 : f.ops2)
          for (uint32_t seed = 1; seed <= 150; ++seed) {
            SeedRandom(seed);
            int32_t x = 0, y = 0, z = 0;
            f.generate(r.min, r.max, r.lo, r.hi, op1, op2, x, y, z);
            const Evaluation e = Evaluate(f.shape, x, op1, y, op2, z);
            const std::string what = Describe(f, r, op1, op2, x, y, z);
            ASSERT_TRUE(e.exact && e.nonNegative) << what;
            ASSERT_LE(e.value, r.max) << what;
            ASSERT_LE(x, int64_t{r.max} + 1) << what;
            ASSERT_LE(y, r.max) << what;
            ASSERT_LE(z, r.max) << what;
          }
}

TEST(Expressions, LeaveTheTermsAloneForAnOperatorPairOutsideTheShape) {
  for (const Family& f : Families())
    for (int16_t op1 = 0; op1 <= 4; ++op1)
      for (int16_t op2 = 0; op2 <= 4; ++op2) {
        const bool inShape = std::find(f.ops1.begin(), f.ops1.end(), op1) != f.ops1.end() &&
                             std::find(f.ops2.begin(), f.ops2.end(), op2) != f.ops2.end();
        if (inShape) continue;
        int32_t x = 7, y = 8, z = 9;
        f.generate(10, 999, 1, 9, op1, op2, x, y, z);
        EXPECT_TRUE(x == 7 && y == 8 && z == 9) << f.name << " " << op1 << "," << op2;
      }
}

// A teacher may type a factor range from 0, or the wrong way round; no divisor may come out 0.
TEST(Expressions, NeverDivideByZeroWhateverTheFactorRange) {
  const std::vector<std::pair<int32_t, int32_t>> factors = {{0, 0}, {0, 9}, {9, 1}, {-5, 3}};
  for (const Family& f : Families())
    for (auto [lo, hi] : factors)
      for (int16_t op1 : f.ops1)
        for (int16_t op2 : f.ops2)
          for (uint32_t seed = 1; seed <= 40; ++seed) {
            SeedRandom(seed);
            int32_t x = 0, y = 0, z = 0;
            f.generate(0, 999, lo, hi, op1, op2, x, y, z);
            EXPECT_TRUE(Evaluate(f.shape, x, op1, y, op2, z).exact) << Describe(f, {0, 999, lo, hi}, op1, op2, x, y, z);
          }
}

TEST(Expressions, PlusTimesAlwaysMultipliesByNine) {
  for (uint32_t seed = 1; seed <= 50; ++seed) {
    SeedRandom(seed);
    int32_t x = 0, y = 0, z = 0;
    RandomMathExpres1(10, 999, 1, 9, 0, 2, x, y, z);
    EXPECT_EQ(z, 9);
  }
}

}  // namespace
}  // namespace ard
