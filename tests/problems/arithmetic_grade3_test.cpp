// Grade-3 numbers: carry and borrow patterns column by column, three-term expressions, products
// by a digit with carries out of chosen columns, and divisions built backwards.
#include <gtest/gtest.h>

#include <vector>

#include "generator_test_support.h"
#include "problems/arithmetic/Grade3AddSub.h"
#include "problems/arithmetic/Grade3MulDiv.h"
#include "problems/draw/Draw.h"
#include "problems/arithmetic/DigitPatterns.h"

namespace ard {
namespace {

using namespace gentest;

// Column sets are unsigned masks joined with | and cut down with & ~. kAll has every bit set, so
// kAll & ~U means every column except the units, and kAll & ~(U | T) leaves out the tens as well.
constexpr unsigned kAll = ~0u;
constexpr unsigned U = Col(0), T = Col(1), H = Col(2), TH = Col(3), TTH = Col(4);

// Each row ties a generator to the limits its results must meet, so a new generator is covered by
// adding a row. The two column masks in a row never overlap. Where they are X and kAll & ~X, the
// row settles every column. Pairs such as H with TH | TTH leave the units and tens open, and 0
// with 0 sets no column rule at all.
std::vector<Property> AdditionsAndSubtractions() {
  return {
      Addition("Random3103a", &Random3103a, {100, 999, 3, 3, U, kAll & ~U}),
      Addition("Random3103b", &Random3103b, {100, 999, 3, 2, U, kAll & ~U}),
      Addition("Random3103c", &Random3103c, {100, 999, 3, 1, U, kAll & ~U}),
      Addition("Random3103", &Random3103, {100, 999, 3, 0, U, kAll & ~U}),
      Addition("Random3104a", &Random3104a, {100, 999, 3, 3, U | T, kAll & ~(U | T)}),
      Addition("Random3104b", &Random3104b, {100, 999, 3, 2, U | T, kAll & ~(U | T)}),
      Addition("Random3104", &Random3104, {100, 999, 3, 0, U | T, kAll & ~(U | T)}),
      Subtraction("Random3105a", &Random3105a, {0, 999, 3, 3, U, kAll & ~U}),
      Subtraction("Random3105b", &Random3105b, {0, 999, 3, 2, U, kAll & ~U}),
      Subtraction("Random3105c", &Random3105c, {0, 999, 3, 1, U, kAll & ~U}),
      Subtraction("Random3105", &Random3105, {0, 999, 3, 0, U, kAll & ~U}),
      Subtraction("Random3106a", &Random3106a, {0, 999, 3, 3, U | T, kAll & ~(U | T)}),
      Subtraction("Random3106b", &Random3106b, {0, 999, 3, 2, U | T, kAll & ~(U | T)}),
      Subtraction("Random3106", &Random3106, {0, 999, 3, 0, U | T, kAll & ~(U | T)}),
      Addition("Random3204a", &Random3204a, {2000, 9999, 4, 4, 0, kAll}),
      Addition("Random3204b", &Random3204b, {1000, 9999, 4, 3, 0, kAll}),
      Addition("Random3204c", &Random3204c, {1000, 9999, 4, 2, 0, kAll}),
      Addition("Random3204", &Random3204, {1000, 9999, 4, 0, 0, kAll}),
      Subtraction("Random3205a", &Random3205a, {0, 9999, 4, 4, 0, kAll}),
      Subtraction("Random3205b", &Random3205b, {0, 9999, 4, 3, 0, kAll}),
      Subtraction("Random3205c", &Random3205c, {0, 9999, 4, 2, 0, kAll}),
      Subtraction("Random3205", &Random3205, {0, 9999, 4, 0, 0, kAll}),
      Addition("Random3206a", &Random3206a, {1000, 9999, 4, 4, H, TH | TTH}),
      Addition("Random3206b", &Random3206b, {1000, 9999, 4, 4, T | H, TH | TTH}),
      Addition("Random3206", &Random3206, {1000, 9999, 4, 4, H, TH | TTH}),
      Subtraction("Random3207a", &Random3207a, {0, 9999, 4, 4, U, TH}),
      Subtraction("Random3207b", &Random3207b, {0, 9999, 4, 4, U | T, TH}),
      Subtraction("Random3207", &Random3207, {0, 9999, 4, 4, U, TH}),
      Addition("Random3217a", &Random3217a, {20000, 99999, 5, 5, 0, kAll}),
      Addition("Random3217b", &Random3217b, {10000, 99999, 5, 5, U, TTH}),
      Addition("Random3217c", &Random3217c, {2, 99999, 0, 0, 0, 0, 1, 1}),
      Addition("Random3217", &Random3217, {2, 99999, 0, 0, 0, 0, 1, 1}),
      Subtraction("Random3218a", &Random3218a, {0, 99999, 5, 5, 0, kAll}),
      Subtraction("Random3218b", &Random3218b, {0, 99999, 5, 5, U, TTH}),
      Subtraction("Random3218c", &Random3218c, {0, 99999, 5, 0, 0, 0, 0, 1}),
      Subtraction("Random3218", &Random3218, {0, 99999, 5, 0, 0, 0, 0, 1}),
  };
}

// The fixture has no state of its own. It only carries one Property per test case, so each
// generator is reported as a separate test.
class GradeThreeSums : public ::testing::TestWithParam<Property> {};
// The lambda ignores the seed it is handed and just runs the property again. A failed ASSERT
// inside run() returns from that callable, not from the test body.
TEST_P(GradeThreeSums, HoldOverManySeeds) { ForSeeds([&](uint32_t) { GetParam().run(); }); }
// ValuesIn copies the rows, so the temporary vector may die right after this expression.
// GoogleTest needs the names returned by NameOf to be unique within the suite and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Generators, GradeThreeSums, ::testing::ValuesIn(AdditionsAndSubtractions()), NameOf);

TEST(GradeThreeNumbers, Ranges) {
  ForSeeds([](uint32_t) {
    // Both start outside every range below. The ranges tested on v also never overlap from one
    // call to the next (three, four, five, then four digits), so a generator that left v unwritten
    // would fail on the stale value. Keep neighbouring calls on different digit counts if you add
    // one.
    int32_t v = -1, w = -1;
    Random3101a(v);
    ASSERT_TRUE(v >= 100 && v <= 999);
    Random3201(v);
    ASSERT_TRUE(v >= 1000 && v <= 9999);
    Random3215(v);
    ASSERT_TRUE(v >= 10000 && v <= 99999);
    Random3203(v, w);
    ASSERT_TRUE(v >= 1000 && v <= 9999 && w >= 1000 && w <= 9999);
  }, 1000);
}

TEST(GradeThreeThreeTerms, HoldOverManySeeds) {
  using Three = void (*)(int32_t&, int32_t&, int32_t&, int32_t&);
  // low is the least value allowed for each of the three addends and is tested in the loop, while
  // top is handed on to CheckThreeTerms. For 3107b, low = 10 means that no addend may have a
  // single digit.
  struct Addends {
    const char* name;
    Three gen;
    int32_t low, top;
  } addends[] = {{"3107a", &Random3107a, 100, 999}, {"3107b", &Random3107b, 10, 999}, {"3107c", &Random3107c, 1, 999},
                 {"3107", &Random3107, 1, 999},     {"3230a", &Random3230a, 1000, 9999},
                 {"3230b", &Random3230b, 1, 9999},  {"3230", &Random3230, 1, 9999}};
  using Mixed = void (*)(int32_t&, int32_t&, int32_t&, int32_t&, int16_t&, int16_t&);
  // These generators also draw the two operators, so their signature has two int16_t outputs more
  // than the sums above. There is no low here, because a lower limit on the terms is tested just
  // for the row with the flag set.
  struct Expressions {
    const char* name;
    Mixed gen;
    int32_t top;
    // Set for 3219a alone. It turns on the column by column check and the demand for exactly five
    // digits in each term.
    bool noColumnCarries;
  } mixed[] = {{"3108a", &Random3108a, 999, false}, {"3108b", &Random3108b, 999, false},
               {"3108c", &Random3108c, 999, false}, {"3108", &Random3108, 999, false},
               {"3208b", &Random3208b, 9999, false}, {"3219a", &Random3219a, 99999, true},
               {"3219b", &Random3219b, 99999, false}, {"3219c", &Random3219c, 99999, false},
               {"3219", &Random3219, 99999, false}};
  // All generators of both tables run inside one callback, so a failed ASSERT in it skips the
  // remaining rows for that seed.
  ForSeeds([&](uint32_t) {
    for (const Addends& g : addends) {
      // This test is not split by generator, so the trace is what puts the generator's name into a
      // failure message. It lasts until the end of the loop pass.
      SCOPED_TRACE(g.name);
      int32_t a, b, c, s;
      g.gen(a, b, c, s);
      // Operator code 0 is plus, so 0, 0 states that the result is a + b + c.
      CheckThreeTerms(a, b, c, s, 0, 0, g.top);
      ASSERT_TRUE(a >= g.low && b >= g.low && c >= g.low) << a << " " << b << " " << c;
    }
    for (const Expressions& g : mixed) {
      SCOPED_TRACE(g.name);
      int32_t a, b, c, r;
      // The operator codes are 0 and 1. Starting from 9 makes an operator that was never written
      // differ from both.
      int16_t o1 = 9, o2 = 9;
      g.gen(a, b, c, r, o1, o2);
      CheckThreeTerms(a, b, c, r, o1, o2, g.top);
      if (g.noColumnCarries) {
        // Terms and operators alternate in the arguments, in the order the expression is read: a
        // o1 b o2 c.
        ASSERT_TRUE(ColumnsStayDigits(a, o1, b, o2, c)) << a << " " << b << " " << c;
        // The bound of 99999 is a ceiling and would not rule out a short term. A term such as 345
        // is rejected here.
        ASSERT_TRUE(Digits(a) == 5 && Digits(b) == 5 && Digits(c) == 5) << a << " " << b << " " << c;
      }
    }
  });
}

// Tests the building block for one column by itself, over all four operator pairs, with the
// operators as inputs instead of drawn outputs.
TEST(GradeThreeThreeTerms, ColumnDigitsStayDigits) {
  ForSeeds([](uint32_t) {
    for (int16_t o1 = 0; o1 <= 1; ++o1)
      for (int16_t o2 = 0; o2 <= 1; ++o2) {
        int32_t a, b, c, r;
        RandomColumnDigits(a, b, c, r, o1, o2);
        ASSERT_TRUE(a >= 0 && a <= 9 && b >= 0 && b <= 9 && c >= 0 && c <= 9);
        ASSERT_TRUE(ColumnsStayDigits(a, o1, b, o2, c));
        // Code 0 adds and any other value subtracts, working from left to right. With o1 = 1 and
        // o2 = 0, the digits 7, 5, 4 must give r = 7 - 5 + 4 = 6.
        ASSERT_EQ((o1 ? a - b : a + b) + (o2 ? -c : c), r);
      }
  });
  // With operators minus, minus and a result digit of 9 the column is 9 - 0 - 0.
  for (int i = 0; i < 200; ++i) {
    int32_t a, b, c, r;
    RandomColumnDigits(a, b, c, r, 1, 1);
    // Since a is at most 9 and b and c are at least 0, a - b - c can reach 9 in just this one way.
    // Draws with another result digit assert nothing, which is why the draw is repeated.
    if (r == 9) { ASSERT_TRUE(a == 9 && b == 0 && c == 0); }
  }
}

// Product rows and division rows share one list because both builders return a Property. In the
// division rows the first pair of numbers bounds the divisor and the second pair the dividend.
// Random3222 starts at 20000 because its quotients have five digits, and the smallest case is 2 x
// 10000.
std::vector<Property> ProductsAndDivisions() {
  return {
      Product("Random3115", &Random3115, {2, 2, 5, 0, kAll}),
      Product("Random3116", &Random3116, {3, 2, 5, 0, kAll}),
      Product("Random3209", &Random3209, {4, 2, 5, 0, kAll}),
      Product("Random3220", &Random3220, {5, 2, 5, 0, kAll}),
      Product("Random3117a", &Random3117a, {2, 2, 8, U, kAll & ~U, 2, 2}),
      Product("Random3117b", &Random3117b, {2, 2, 9, U | T, kAll & ~(U | T), 3, 3}),
      Product("Random3117c", &Random3117c, {2, 2, 9, U, 0, 2, 3}),
      Product("Random3117", &Random3117, {2, 2, 9, U, 0, 2, 3}),
      Product("Random3118a", &Random3118a, {3, 2, 9, U, kAll & ~U, 3, 3}),
      Product("Random3118b", &Random3118b, {3, 2, 8, U | T, kAll & ~(U | T), 3, 3}),
      Product("Random3118c", &Random3118c, {3, 2, 8, U, H, 3, 3}),
      Product("RandomThreeDigitTimesDigit", &RandomThreeDigitTimesDigit, {3, 2, 9, U, H, 3, 3}),
      Product("Random3210a", &Random3210a, {4, 2, 9, U, kAll & ~U, 4, 4}),
      Product("Random3210b", &Random3210b, {4, 2, 8, H, kAll & ~H, 4, 4}),
      Product("Random3210c", &Random3210c, {4, 2, 9, U | T, kAll & ~(U | T), 4, 4}),
      Product("Random3210d", &Random3210d, {4, 2, 8, U | T | H, kAll & ~(U | T | H), 4, 4}),
      Product("Random3210e", &Random3210e, {4, 2, 8, U, TH, 4, 4}),
      Product("Random3210f", &Random3210f, {4, 2, 9, H | TH, 0, 5, 5}),
      Product("Random3210", &Random3210, {4, 2, 9, 0, 0, 4, 5}),
      Product("Random3221a", &Random3221a, {5, 2, 9, U, kAll & ~U, 5, 5}),
      Product("Random3221b", &Random3221b, {5, 2, 9, U | T, kAll & ~(U | T), 5, 5}),
      Product("Random3221c", &Random3221c, {5, 2, 9, U | T | H, kAll & ~(U | T | H), 5, 5}),
      Product("Random3221d", &Random3221d, {5, 2, 8, U | T | H | TH, TTH, 5, 5}),
      Product("Random3221e", &Random3221e, {5, 2, 8, U, TTH, 5, 5}),
      Product("Random3221f", &Random3221f, {5, 2, 9, U | TTH, 0, 6, 6}),
      Product("Random3221", &Random3221, {5, 2, 9, U, 0, 5, 6}),
      ExactDivision("Random3119", &Random3119, {2, 9, 10, 99}),
      ExactDivision("Random3121", &Random3121, {2, 9, 10, 99}),
      ExactDivision("Random3120", &Random3120, {2, 9, 100, 999}),
      ExactDivision("Random3211", &Random3211, {2, 9, 1000, 9999}),
      ExactDivision("Random3222", &Random3222, {2, 9, 20000, 99999}),
      ExactDivision("Random3226", &Random3226, {2, 9, 10, 9999}),
      Division("Random3122", &Random3122, {2, 9, 10, 99, true}),
      Division("Random3123", &Random3123, {2, 9, 100, 999, true}),
      Division("Random3124", &Random3124, {2, 9, 10, 999, true}),
      Division("Random3212", &Random3212, {2, 9, 1000, 9999, true}),
      Division("Random3223", &Random3223, {2, 9, 10000, 99999, true}),
      Division("Random3227", &Random3227, {2, 9, 10, 9999, true}),
      Division("Random3125", &Random3125, {2, 9, 10, 999, false, true}),
      Division("Random3225", &Random3225, {2, 9, 1000, 9999, false, true}),
  };
}

class GradeThreeProducts : public ::testing::TestWithParam<Property> {};
TEST_P(GradeThreeProducts, HoldOverManySeeds) { ForSeeds([&](uint32_t) { GetParam().run(); }); }
INSTANTIATE_TEST_SUITE_P(Generators, GradeThreeProducts, ::testing::ValuesIn(ProductsAndDivisions()), NameOf);

// The parameterized suite is registered as Generators/GradeThreeProducts, so this plain TEST can
// use the same name without mixing two fixtures in one suite.
TEST(GradeThreeProducts, NarrowDigitRanges) {
  // With the largest digit the carry bounds leave a single factor or a short run of them.
  ForSeeds([](uint32_t) {
    int32_t n, q, p;
    Random3115(n, q, p);
    // No column may carry: 5 x 11 = 55 is fine, but 5 x 12 already carries 1 out of the units.
    // Draws with a smaller digit are passed over.
    if (q == 5) { ASSERT_TRUE(n == 10 || n == 11) << n; }
    Random3117a(n, q, p);
    // The units must carry and the product must keep two digits. 8 x 11 = 88 has no carry and 8 x
    // 13 = 104 is too long, which leaves 8 x 12 = 96.
    if (q == 8) { ASSERT_EQ(n, 12); }
    Random3118a(n, q, p);
    // 9 x 102 = 918 is the first product with a units carry and 9 x 109 = 981 the last. 110 and
    // 111 give no units carry, and 9 x 112 = 1008 has four digits.
    if (q == 9) { ASSERT_TRUE(n >= 102 && n <= 109) << n; }
    Random3222(n, q, p);
    // For this division the three outputs are dividend, divisor and quotient, so q is the divisor
    // and p the quotient. 9 x 11111 = 99999 is the largest five-digit dividend, and 9 x 11112
    // would need six digits.
    if (q == 9) { ASSERT_TRUE(p >= 10000 && p <= 11111) << p; }
    // The sizes are limited so that the product fits in int32_t: 9999 x 99999 = 999890001. Five
    // digits for both factors could reach 9999800001, which does not fit.
    int16_t m = static_cast<int16_t>(RandomInt(1, 4)), k = static_cast<int16_t>(RandomInt(1, 5));
    RandomSizedProduct(n, q, p, m, k);
    ASSERT_EQ(Digits(n), m);
    ASSERT_EQ(Digits(q), k);
    // Widening n first makes the multiplication run in 64 bits, so a product that overflowed in
    // the generator cannot match by wrapping the same way.
    ASSERT_EQ(int64_t{n} * q, p);
  });
}

}  // namespace
}  // namespace ard
