// Unit tables and the arithmetic of two-unit quantities.
#include <gtest/gtest.h>

#include <string>

#include "generator_test_support.h"
#include "problems/draw/Draw.h"
#include "problems/units/Units.h"

namespace ard {
namespace {

// Exercises CalcCompound, which works on amounts written in a larger and a smaller unit, and the
// lookup tables for unit steps and names. Calc turns the function's two output references into one
// returned Quantity. Fixed cases pin carries, borrows and dropped remainders, while the random
// test converts each amount to its smaller unit and compares with plain integer arithmetic. The
// remaining tests cover arguments that have no result and table indexes outside the named entries.
struct Quantity {
  int32_t major, minor;
};

// Both fields start at -777, so a call that writes nothing can be told from one that writes 0.
// NoResultWithoutOne relies on this, and no expected result here is negative.
Quantity Calc(int16_t kind, int16_t level, int16_t op, Quantity a, Quantity b, int16_t factor) {
  Quantity r{-777, -777};
  CalcCompound(kind, level, op, a.major, a.minor, b.major, b.minor, factor, r.major, r.minor);
  return r;
}

TEST(CalcCompound, WorkedExamples) {
  struct Case {
    // The op codes are 0 add, 1 subtract, 2 multiply and 3 divide. The first two combine a and b,
    // the last two apply factor to a. The borrow row runs 5 2 as 52 and 1 7 as 17, giving 35,
    // which is 3 5.
    int16_t kind, level, op;
    Quantity a, b;
    int16_t factor;
    Quantity expected;
  } cases[] = {
      {1, 1, 0, {3, 7}, {2, 5}, 0, {6, 2}},     // 3 m 7 dm + 2 m 5 dm
      {4, 1, 1, {5, 2}, {1, 7}, 0, {3, 5}},     // mass with a borrow
      {3, 1, 2, {2, 600}, {0, 0}, 3, {7, 800}},  // volume times 3
      {1, 1, 3, {7, 4}, {0, 0}, 3, {2, 4}},     // what remains is dropped
      {2, 1, 0, {1, 99}, {0, 1}, 0, {2, 0}},
      {2, 0, 0, {5, 0}, {8, 0}, 0, {13, 0}},    // one unit: plain arithmetic
      {3, 0, 2, {4, 0}, {0, 0}, 6, {24, 0}},
  };
  for (const Case& c : cases) {
    const Quantity r = Calc(c.kind, c.level, c.op, c.a, c.b, c.factor);
    EXPECT_EQ(r.major, c.expected.major) << c.kind << "/" << c.op;
    EXPECT_EQ(r.minor, c.expected.minor) << c.kind << "/" << c.op;
  }
}

// Against arithmetic in the smallest unit, over many random quantities of every kind.
TEST(CalcCompound, AgreesWithSmallestUnitArithmetic) {
  gentest::ForSeeds([](uint32_t) {
    const int16_t kind = static_cast<int16_t>(RandomInt(1, 4));
    const int16_t level = static_cast<int16_t>(RandomInt(0, 3));
    // At level 0 there is one unit, so a base of 1 makes small() return major and makes normal()
    // demand a minor of 0.
    const int32_t base = level == 0 ? 1 : UnitStep(kind);
    auto draw = [&] { return Quantity{RandomInt(0, 5000), level == 0 ? 0 : RandomInt(0, base - 1)}; };
    Quantity a = draw(), b = draw();
    const int16_t factor = static_cast<int16_t>(RandomInt(1, 99));
    auto small = [&](Quantity q) { return static_cast<int64_t>(q.major) * base + q.minor; };
    // Comparing totals alone would accept 3 17 in place of 4 7 when the step is 10, so each result
    // must also keep its minor part below the step.
    auto normal = [&](Quantity r) { return r.minor >= 0 && r.minor < base; };

    Quantity sum = Calc(kind, level, 0, a, b, 0);
    EXPECT_EQ(small(sum), small(a) + small(b));
    EXPECT_TRUE(normal(sum));

    // Ordering the pair keeps the difference at 0 or more. The multiplication and division below
    // then use the swapped a as well.
    if (small(a) < small(b)) std::swap(a, b);
    Quantity diff = Calc(kind, level, 1, a, b, 0);
    EXPECT_EQ(small(diff), small(a) - small(b));
    EXPECT_TRUE(normal(diff));

    Quantity prod = Calc(kind, level, 2, a, b, factor);
    EXPECT_EQ(small(prod), small(a) * factor);
    EXPECT_TRUE(normal(prod));

    // Division keeps the whole quotient and drops the rest.
    Quantity quot = Calc(kind, level, 3, a, b, factor);
    EXPECT_EQ(small(quot), small(a) / factor);
    EXPECT_TRUE(normal(quot));
  });
}

TEST(CalcCompound, NoResultWithoutOne) {
  // An unknown operation, an unknown kind with two units, a negative level, a zero divisor.
  struct Case {
    // Each row spoils a single argument and the operands 7 3 and 2 1 stay ordinary, so the
    // untouched -777 can be put down to that argument.
    int16_t kind, level, op, factor;
  } cases[] = {{1, 1, 4, 1}, {5, 1, 0, 1}, {0, 2, 0, 1}, {1, -1, 0, 1}, {1, 1, 3, 0}};
  for (const Case& c : cases) {
    const Quantity r = Calc(c.kind, c.level, c.op, {7, 3}, {2, 1}, c.factor);
    EXPECT_EQ(r.major, -777);
    EXPECT_EQ(r.minor, -777);
  }
  // Amounts that would pass 32 bits saturate instead of wrapping.
  const Quantity big = Calc(1, 0, 2, {2000000000, 0}, {0, 0}, 3);
  // 2000000000 times 3 is 6000000000, so the result stops at the largest signed 32-bit value.
  EXPECT_EQ(big.major, 2147483647);
}

TEST(UnitTables, Values) {
  // Indexed by kind. Kinds 0 and 5 lie outside the known 1 to 4 and give a step of 0.
  const int16_t step[] = {0, 10, 100, 1000, 10, 0};
  for (int16_t k = 0; k < 6; ++k) EXPECT_EQ(UnitStep(k), step[k]);
  const char* names[] = {"giây", "phút", "giờ", "ngày", "tuần", "tháng", "năm", "thế kỷ", ""};
  // Entry u tells how many of unit u make the next one: 60 giây make a phút and 7 ngày a tuần. The
  // 0 after tuần marks that weeks do not divide evenly into months.
  const int16_t factor[] = {60, 60, 24, 7, 0, 12, 100, 0, 0};
  const int16_t most[] = {10000, 10000, 10000, 10000, 10000, 10000, 10000, 1000, 0};
  for (int16_t u = 0; u < 9; ++u) {
    EXPECT_EQ(TimeUnitName(u), names[u]);
    EXPECT_EQ(TimeUnitFactor(u), factor[u]);
    EXPECT_EQ(TimeUnitMax(u), most[u]);
  }
  EXPECT_EQ(TimeUnitName(-1), "");
}

TEST(UnitTables, Names) {
  struct Case {
    int16_t kind, index, alternative;
    const char* symbol;
    const char* fullName;
  } cases[] = {
      {1, 0, 0, "mm", "milimét"},          {1, 6, 1, "km", "kilômét"},
      {2, 5, 0, "hm", "hectomet vuông"},    {2, 5, 1, "ha", "ha"},
      {3, 3, 1, "m", "met khối"},           {4, 3, 0, "kg", "kilôgam"},
      {4, 3, 1, "lit", "lít"},              {4, 4, 1, "yến", "yến"},
      {4, 6, 0, "tấn", "tấn"},              {3, 4, 0, "", "unchanged"},
      {0, 1, 0, "", "unchanged"},           {5, 1, 0, "", "unchanged"},
      {1, 7, 0, "", "unchanged"},           {1, -1, 0, "", "unchanged"},
  };
  for (const Case& c : cases) {
    std::string full = "unchanged";
    // The preset text shows whether the full name was written: an unknown kind or index must
    // return an empty symbol and leave the string alone.
    EXPECT_EQ(UnitName(c.kind, c.index, full, c.alternative), c.symbol) << c.kind << "/" << c.index;
    EXPECT_EQ(full, c.fullName) << c.kind << "/" << c.index;
  }
}

}  // namespace
}  // namespace ard
