// Grade-1 and grade-2 number facts, the table options and the nine-digit sum: the sums,
// differences, ranges and carry or borrow patterns each generator promises, over many seeds.
#include <gtest/gtest.h>

#include <vector>

#include "generator_test_support.h"
#include "problems/arithmetic/DigitPatterns.h"
#include "problems/arithmetic/Grade1.h"
#include "problems/arithmetic/Grade2.h"
#include "problems/arithmetic/TableOptions.h"
#include "problems/draw/Draw.h"
#include "state/AppState.h"

namespace ard {
namespace {

using namespace gentest;

// All bits set, so as a column mask it covers every column, where Col(0) picks out the units
// alone.
constexpr unsigned kAll = ~0u;

// One step of a within-100 expression without carrying or borrowing; a sum of exactly 10 is the
// grade-1 fact that the splits within 10 allow.
bool CleanStep(int64_t x, int16_t op, int64_t y) {
  // An op of 0 adds and any other value subtracts. The allowance for 10 belongs to addition only:
  // 4 + 6 passes although its units carry, while 14 + 6 = 20 carries as well and fails.
  return op == 0 ? AddCarries(x, y) == 0 || x + y == 10 : SubBorrows(x, y) == 0;
}

std::vector<Property> GradeOneAndTwo() {
  // Generators with a fourth parameter are wrapped in a lambda that passes 0, which leaves the
  // result to the generator. With 1 they keep the result handed in, as GivenDifferencesAreKept
  // checks further down.
  std::vector<Property> p = {
      Addition("Random1103", [](int32_t& a, int32_t& b, int32_t& s) { Random1103(a, b, s, 0); }, {1, 5}),
      Subtraction("Random1104", [](int32_t& a, int32_t& b, int32_t& d) { Random1104(a, b, d, 0); }, {0, 5},
                  [](int32_t a, int32_t, int32_t) { ASSERT_LE(a, 5); }),
      Addition("Random1105", [](int32_t& a, int32_t& b, int32_t& s) { Random1105(a, b, s, 0); }, {1, 10}),
      Subtraction("Random1106", [](int32_t& a, int32_t& b, int32_t& d) { Random1106(a, b, d, 0); }, {0, 10},
                  [](int32_t a, int32_t, int32_t) { ASSERT_LE(a, 10); }),
      Addition("Random1203", &Random1203, {1, 19},
               [](int32_t a, int32_t b, int32_t s) {
                 // Above 10 the larger part must come first and the ones must stay below 10: 13 +
                 // 4 passes, while 4 + 13 and 9 + 4 both fail.
                 if (s > 10) { ASSERT_TRUE(a >= 10 && b < 10) << a << " + " << b; }
               }),
      Subtraction("Random1204", &Random1204, {0, 19},
                  [](int32_t a, int32_t, int32_t d) { ASSERT_LE(a, d > 9 ? 19 : 10); }),
      // A sum of 10 is split like the sums below it (4 + 6): the one sum that may carry.
      Addition("Random1207", [](int32_t& a, int32_t& b, int32_t& s) { Random1207(a, b, s, 0); }, {1, 99},
               [](int32_t a, int32_t b, int32_t s) {
                 if (s != 10) { ASSERT_EQ(AddCarries(a, b), 0u) << a << " + " << b; }
               }),
      Addition("Random1207a", &Random1207a, {20, 90, 2, 2, 0, kAll},
               [](int32_t a, int32_t b, int32_t) { ASSERT_TRUE(a % 10 == 0 && b % 10 == 0); }),
      Subtraction("Random1208", [](int32_t& a, int32_t& b, int32_t& d) { Random1208(a, b, d, 0); },
                  {0, 99, 0, 0, 0, kAll}, [](int32_t a, int32_t, int32_t) { ASSERT_LT(a, 100); }),
      Subtraction("Random1208a", &Random1208a, {0, 80, 2, 2},
                  [](int32_t a, int32_t b, int32_t) { ASSERT_TRUE(a % 10 == 0 && b % 10 == 0); }),
      Addition("Random2101", &Random2101, {11, 18, 1, 1, Col(0)}),
      Subtraction("Random2102", &Random2102, {1, 19},
                  [](int32_t a, int32_t b, int32_t) {
                    if (a != 20) {
                      ASSERT_LE(b, 9);
                      // This shows a borrow only because b was held to one digit just before: 13 -
                      // 5 has 3 < 5. With a two-digit b, 15 - 13 would pass here (5 < 13) without
                      // borrowing.
                      ASSERT_LT(a % 10, b) << "the units borrow";
                    }
                  }),
      Addition("Random2103", &Random2103, {1, 20, 0, 0, 0, 0, 1}),
      Subtraction("Random2104", &Random2104, {0, 19}, [](int32_t a, int32_t, int32_t) { ASSERT_LE(a, 20); }),
      Addition("Random2105a", &Random2105a, {20, 90, 0, 0, 0, 0, 1, 1},
               [](int32_t a, int32_t b, int32_t s) {
                 ASSERT_EQ(s % 10, 0);
                 // As the sum is round, the two units digits must add up to exactly 10, as in 37 +
                 // 43 = 80. This rules out the other way to a round sum, 30 + 50.
                 ASSERT_TRUE(a % 10 != 0 && b % 10 != 0) << a << " + " << b;
               }),
      Addition("Random2105b", &Random2105b, {10, 100, 0, 0, 0, 0, 1, 0},
               [](int32_t a, int32_t b, int32_t s) {
                 // Two units digits that carry add up to 18 at most, so a carried sum can end in 8
                 // but never in 9.
                 ASSERT_TRUE(s == 100 || s % 10 <= 8) << s;
                 // Round sums are let off the carry, since adding round tens such as 30 + 50 has
                 // none; 47 + 25 = 72 must show one.
                 if (s % 10 != 0) { ASSERT_TRUE(AddCarries(a, b) & Col(0)) << a << " + " << b; }
               }),
      Addition("Random2105d", &Random2105d, {11, 99, 2, 1, Col(0)}),
      Subtraction("Random2106a", &Random2106a, {1, 99},
                  [](int32_t a, int32_t, int32_t) { ASSERT_TRUE(a % 10 == 0 && a <= 100) << a; }),
      Subtraction("Random2106b", &Random2106b, {1, 99},
                  [](int32_t a, int32_t, int32_t d) { ASSERT_TRUE(a == 100 && d % 10 != 0); }),
      Subtraction("Random2106c", &Random2106c, {11, 99, 0, 0, Col(0)}, [](int32_t a, int32_t, int32_t) {
        ASSERT_LE(a, 100);
      }),
      Subtraction("Random2106e", &Random2106e, {11, 98, 2, 1, Col(0)}),
      Addition("Random2109", &Random2109, {1, 100, 0, 0, 0, 0, 1}),
      Subtraction("Random2110", &Random2110, {1, 99}, [](int32_t a, int32_t, int32_t) { ASSERT_LE(a, 100); }),
      Addition("Random2210a", &Random2210a, {200, 999, 3, 3, 0, kAll}),
      Addition("Random2210b", &Random2210b, {110, 999, 3, 2, 0, kAll}),
      Addition("Random2210c", &Random2210c, {102, 999, 3, 1, 0, kAll, 0, 1}),
      Addition("Random2210", &Random2210, {102, 999, 3, 0, 0, kAll, 0, 1}),
      Subtraction("Random2211a", &Random2211a, {0, 899, 3, 3, 0, kAll}),
      Subtraction("Random2211b", &Random2211b, {0, 989, 3, 2, 0, kAll}),
      Subtraction("Random2211c", &Random2211c, {0, 998, 3, 1, 0, kAll, 0, 1}),
      Subtraction("Random2211", &Random2211, {0, 998, 3, 0, 0, kAll, 0, 1}),
      ExactDivision("Random2213", &Random2213, {1, 5, 1, 25}),
      Product("Random22120", &Random22120, {0, 1, 5}),
      Addition("SplitBigSum", &SplitBigSum, {200000, 999999999, 0, 0, 0, 0, 100000, 100000}),
  };
  // The units digit k of the first term starts at 1, because a 0 there could not carry with any
  // digit.
  for (int16_t k = 1; k <= 9; ++k) {
    // k is captured by value because the check runs long after this loop has ended. Appending it
    // gives each digit a property name of its own.
    p.push_back({"Random2105c" + std::to_string(k), [k] {
                   int32_t a, b, s;
                   Random2105c9(a, b, s, k);
                   ASSERT_EQ(a + b, s);
                   ASSERT_EQ(a % 10, k);
                   ASSERT_TRUE(AddCarries(a, b) & Col(0));
                   ASSERT_LT(s, 100);
                   ASSERT_LE(s % 10, 8);
                 }});
  }
  // Stops at 8: a minuend ending in 9 has no larger digit to be borrowed for. At k = 8 the other
  // number has to end in 9, as in 38 - 19.
  for (int16_t k = 1; k <= 8; ++k) {
    p.push_back({"Random2106d" + std::to_string(k), [k] {
                   int32_t a, b, d;
                   Random2106d1(a, b, d, k);
                   ASSERT_EQ(a - b, d);
                   ASSERT_GE(d, 0);
                   ASSERT_EQ(a % 10, k);
                   ASSERT_TRUE(SubBorrows(a, b) & Col(0)) << a << " - " << b;
                 }});
  }
  return p;
}

class GradeOneAndTwoFacts : public ::testing::TestWithParam<Property> {};
// A failed ASSERT returns only from the function it stands in, so it ends that one run of the
// property and not the test body.
TEST_P(GradeOneAndTwoFacts, HoldOverManySeeds) { ForSeeds([&](uint32_t) { GetParam().run(); }); }
// ValuesIn copies the properties, so the temporary vector need not outlive this statement.
INSTANTIATE_TEST_SUITE_P(Generators, GradeOneAndTwoFacts, ::testing::ValuesIn(GradeOneAndTwo()), NameOf);

// Three-term problems: the value, every partial result, and the column patterns promised.
TEST(GradeOneAndTwoThreeTerms, HoldOverManySeeds) {
  ForSeeds([](uint32_t) {
    int32_t a, b, c, r;
    // 9 is neither the 0 of a plus nor the 1 of a minus, so Random1108, the first to receive
    // these, cannot pass off an unwritten operator as a chosen one. The later generators find the
    // values of the one before.
    int16_t o1 = 9, o2 = 9;
    Random1107(a, b, c, r);
    // Random1107 reports no operators, so both are given here as 0, a sum of three terms.
    CheckThreeTerms(a, b, c, r, 0, 0, 10);

    Random1108(a, b, c, r, o1, o2);
    CheckThreeTerms(a, b, c, r, o1, o2, 10);
    ASSERT_FALSE(o1 == 0 && o2 == 0);

    Random1205(a, b, c, r);
    CheckThreeTerms(a, b, c, r, 0, 0, 19);
    ASSERT_GE(r, 1);
    // The comparisons count as 0 or 1, so exactly one term may hold the ten: 12 + 3 + 2 passes, 5
    // + 6 + 4 = 15 has none and fails.
    if (r > 10) { ASSERT_EQ((a >= 10) + (b >= 10) + (c >= 10), 1) << a << " " << b << " " << c; }

    Random1209(a, b, c, r);
    CheckThreeTerms(a, b, c, r, 0, 0, 99);
    ASSERT_TRUE(ColumnsStayDigits(a, 0, b, 0, c));

    Random1210(a, b, c, r, o1, o2);
    CheckThreeTerms(a, b, c, r, o1, o2, 99);
    ASSERT_FALSE(o1 == 0 && o2 == 0);
    // The second step starts from the partial result and not from a: for 23 + 14 - 5 the steps
    // checked are 23 + 14 and then 37 - 5.
    const int64_t m = o1 == 0 ? a + b : a - b;
    ASSERT_TRUE(CleanStep(a, o1, b) && CleanStep(m, o2, c)) << a << " " << b << " " << c;

    Random1210a(a, b, c, r);
    CheckThreeTerms(a, b, c, r, 1, 1, 99);
    ASSERT_TRUE(ColumnsStayDigits(a, 1, b, 1, c)) << a << " " << b << " " << c;

    Random2108(a, b, c, r, o1, o2);
    CheckThreeTerms(a, b, c, r, o1, o2, 100);
    ASSERT_FALSE(o1 == 0 && o2 == 0);
    if (o1 == 1) { ASSERT_TRUE(SubBorrows(a, b) & Col(0)) << a << " - " << b; }  // the first step borrows
  });
}

TEST(GradeOneAndTwoNumbers, Ranges) {
  struct Range {
    const char* name;
    void (*gen)(int32_t&);
    int32_t lo, hi;
  } singles[] = {{"1201", &Random1201, 11, 20}, {"1211", &Random1211, 0, 100}, {"2206", &Random2206, 10, 999}};
  struct PairRange {
    const char* name;
    void (*gen)(int32_t&, int32_t&);
    // Each value must be a multiple of step: with 10, a 45 fails although it lies between 10 and
    // 90. A step of 1 leaves only the range to check.
    int32_t lo, hi, step;
  } pairs[] = {{"1102", &Random1102, 0, 10, 1},    {"1202", &Random1202, 11, 20, 1},
               {"1213g", &Random1213g, 10, 90, 10}, {"1214", &Random1214, 10, 99, 1},
               {"2207", &Random2207, 100, 900, 100}, {"2208", &Random2208, 100, 990, 10},
               {"2209", &Random2209, 100, 999, 1}};
  ForSeeds([&](uint32_t) {
    for (const Range& r : singles) {
      // -1 lies outside all the ranges, so a generator that writes nothing fails.
      int32_t v = -1;
      r.gen(v);
      ASSERT_TRUE(v >= r.lo && v <= r.hi) << r.name << " " << v;
    }
    for (const PairRange& r : pairs) {
      int32_t a = -1, b = -1;
      r.gen(a, b);
      for (int32_t v : {a, b}) ASSERT_TRUE(v >= r.lo && v <= r.hi && v % r.step == 0) << r.name << " " << v;
    }
    // Indexed by digits - 1. The loop starts at two digits, so the first row only fills the place
    // of one digit.
    const int32_t bounds[][2] = {{0, 0}, {10, 99}, {100, 999}, {1000, 9999}};
    for (int16_t digits = 2; digits <= 4; ++digits) {
      int32_t v = -1;
      Random1212(v, digits);
      ASSERT_TRUE(v >= bounds[digits - 1][0] && v <= bounds[digits - 1][1]) << v;
    }
    // Five digits is past what the loop covers; here the variable starts at 0 and must still be 0
    // after the call.
    int32_t untouched = 0;
    Random1212(untouched, 5);
    ASSERT_EQ(untouched, 0);
    // Row 0 spans everything up to three digits; rows 1 to 3 hold the numbers of that many digits,
    // with 0 counted as a one-digit number.
    const int32_t kinds[][2] = {{0, 999}, {0, 9}, {10, 99}, {100, 999}};
    for (int16_t kind = 0; kind <= 3; ++kind) {
      int32_t v = -1;
      Random2205a(v, kind);
      ASSERT_TRUE(v >= kinds[kind][0] && v <= kinds[kind][1]) << kind << " " << v;
    }
  });
}

TEST(GradeOneAndTwoNumbers, ClockHoursByGradeAndLengthsToCompare) {
  for (short grade : std::initializer_list<short>{1, 2, 5}) {
    // Random1226 takes no grade, so the grade is set in the shared activity state before the runs.
    gActivity.ActivityClass = grade;
    ForSeeds([&](uint32_t) {
      int16_t h = -1, m = -1;
      Random1226(h, m);
      ASSERT_EQ(m, 0);
      ASSERT_GE(h, 1);
      ASSERT_LE(h, grade == 1 ? 12 : 24);
    }, 500);
  }
  // Puts the shared state back so that grade 5 does not leak into later tests. A failed ASSERT
  // above leaves only its lambda, so this line is still reached.
  gActivity = ActivityState{};
  ForSeeds([](uint32_t) {
    int16_t type, unit, kind, size, d1 = 5, d2 = 5;
    // The minor amounts start at 9 and the decimals at 5 so that the zeros asserted below must
    // have been written by the generator.
    int32_t a1, m1 = 9, a2, m2 = 9;
    Random1243(type, unit, kind, size, a1, m1, a2, m2, d1, d2);
    ASSERT_TRUE(type == 1 && unit == 1 && kind == 1 && size == 1);
    ASSERT_TRUE(a1 >= 1 && a1 <= 100 && a2 >= 1 && a2 <= 100);
    ASSERT_TRUE(m1 == 0 && m2 == 0 && d1 == 0 && d2 == 0);
  }, 500);
}

TEST(GradeOneAndTwoFixedDifference, GivenDifferencesAreKept) {
  // The helpers that build around a given result keep it and keep their promise.
  ForSeeds([](uint32_t) {
    const int32_t given = RandomInt(0, 99);
    int32_t a, b, s = given;
    // The 1 makes s an input: the generator must split this sum and leave it as it is.
    Random1207(a, b, s, 1);
    ASSERT_EQ(s, given);
    ASSERT_EQ(a + b, given);
    // CleanStep and not a plain test for carries, because a given sum of 10 may be split as 4 + 6.
    ASSERT_TRUE(CleanStep(a, 0, b)) << a << " + " << b;
    int32_t d = given;
    Random1208(a, b, d, 1);
    ASSERT_EQ(d, given);
    ASSERT_EQ(a - b, given);
    ASSERT_LT(a, 100);
    ASSERT_EQ(SubBorrows(a, b), 0u) << a << " - " << b;
    const int32_t withBorrow = RandomInt(1, 99);
    d = withBorrow;
    RandomBorrowSubtraction(a, b, d);
    ASSERT_EQ(a - b, withBorrow);
    ASSERT_LE(a, 100);
    // A round difference means equal units digits, as in 70 - 30 = 40, so nothing can be borrowed
    // there. Any other must borrow, even at the top of the range: 100 - 1 = 99.
    if (withBorrow % 10 != 0) { ASSERT_TRUE(SubBorrows(a, b) & Col(0)) << a << " - " << b; }
  });
  // A difference of 40 gives round tens on both sides (the empty draws give 10).
  ForSeeds([](uint32_t) {
    // Set anew for each seed, since d is passed by reference. Equal units digits would be enough
    // for a difference of 40, as in 73 - 33; the check asks for 0 in both.
    int32_t a, b, d = 40;
    RandomBorrowSubtraction(a, b, d);
    ASSERT_TRUE(a % 10 == 0 && b % 10 == 0) << a << " - " << b;
  }, 200);
}

TEST(TableOptions, ValuesOfTheTableSubCodes) {
  struct Case {
    void (*set)(int16_t&);
    // The setters with five-digit codes give their last digit, with 0 standing for 10: 31096 gives
    // 6 and 31090 gives 10. Those with four digits give -1, 0 or 1.
    int16_t value;
  } cases[] = {{&SetTable22012, 2},  {&SetTable22013, 3},  {&SetTable22014, 4},  {&SetTable22015, 5},
               {&SetTable2202, -1},  {&SetTable22032, 2},  {&SetTable22033, 3},  {&SetTable22034, 4},
               {&SetTable22035, 5},  {&SetTable2204, -1},  {&SetTable31096, 6},  {&SetTable31097, 7},
               {&SetTable31098, 8},  {&SetTable31099, 9},  {&SetTable31090, 10}, {&SetTable3110, 0},
               {&SetTable3111, 1},   {&SetTable31126, 6},  {&SetTable31127, 7},  {&SetTable31128, 8},
               {&SetTable31129, 9},  {&SetTable31120, 10}, {&SetTable3113, 0},   {&SetTable3114, 1}};
  for (const Case& c : cases) {
    // 99 is not among the expected values, so a setter that leaves the option alone is noticed.
    int16_t option = 99;
    c.set(option);
    EXPECT_EQ(option, c.value);
  }
}

TEST(TableOptions, BigSumTopsAreEquallyLikely) {
  // Counts sums by their number of digits. Ten places are enough, as the largest sum, 999999999,
  // has nine.
  int digits[10] = {};
  ForSeeds([&](uint32_t) {
    int32_t a, b, s;
    SplitBigSum(a, b, s);
    ++digits[Digits(s)];
  });
  // Six-digit sums come from every top and from the six-digit top alone: more than a quarter.
  EXPECT_GT(digits[6], kRuns / 4);
  // Nine-digit sums can come from the largest top alone, so their share is smaller than that of
  // the six-digit ones; the lower bound leaves room for chance.
  EXPECT_GT(digits[9], kRuns / 8);
}

}  // namespace
}  // namespace ard
