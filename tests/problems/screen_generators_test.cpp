// The generators the practice, word-problem and geometry screens call for themselves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "generator_test_support.h"
#include "platform/testing/Gtest.h"
#include "problems/arithmetic/PracticeScreens.h"
#include "problems/draw/Draw.h"
#include "problems/geometry/GeometryScreens.h"
#include "problems/time/Calendar.h"
#include "problems/wordproblems/PieCharts.h"
#include "problems/wordproblems/WordProblems.h"
#include "state/ProblemRecord.h"

namespace ard {
namespace {

using namespace gentest;

// Draws problems from each generator under many seeds and checks the relations that make them
// solvable: ranges, exact divisions, matching sums and ratios. Most generators answer through
// reference arguments that the tests reuse, so each assertion has to follow its own call before
// the next one overwrites the values. RandomGeomLines1 answers through the global gProblem
// instead, which is why that test resets the record at its end. Decimal results go through
// OneDecimalAtMost, which scales by ten and allows a small tolerance because most tenths have no
// exact binary form. The arccosine test also reads the message boxes recorded by the test driver.
bool OneDecimalAtMost(double v) { return std::fabs(v * 10 - std::nearbyint(v * 10)) < 1e-6; }

TEST(PracticeScreens, MultiplicationProperties) {
  const int32_t his[] = {99, 999, 9999, 99999, 999999};
  const int32_t factorHis[] = {9, 99, 999};
  ForSeeds([&](uint32_t) {
    const int32_t hi1 = his[RandomInt(0, 4)], hi2 = factorHis[RandomInt(0, 2)], limit = 999999999;
    int32_t x, y, z;
    RandomOperation1_1(10, hi1, x, y);
    ASSERT_TRUE(x >= 10 && x <= hi1 && y >= 10 && y <= hi1);
    RandomOperation2_1(2, hi2, x, y, limit);
    // The product is widened before the comparison, since a 32-bit product that wrapped could come
    // out below the limit and pass.
    ASSERT_TRUE(x >= 2 && x <= hi2 && y >= 2 && y <= hi2 && int64_t{x} * y <= limit);
    RandomOperation2_2(2, hi1, 2, hi2, x, y, z, limit);
    ASSERT_TRUE(x >= 2 && y >= 2 && z >= 2 && x <= hi1 && y <= hi2 && z <= hi2);
    RandomOperation2_4(2, hi1, 2, hi2, x, y, z, limit);
    // Two terms of at least 2 add up to at least 4, hence the floor in the bound. With hi2 at 9 or
    // more the bound is hi2 itself.
    ASSERT_TRUE(y >= 2 && z >= 2 && y + z <= std::max(hi2, 4));
    RandomOperation2_5(2, hi1, x, y, limit);
    ASSERT_EQ((y - 1) % 10, 0);
    // Factors one above a power of ten allow the shortcut x * 101 = x * 100 + x.
    ASSERT_TRUE(y == 11 || y == 101 || y == 1001 || y == 10001 || y == 100001 || y == 1000001) << y;
    ASSERT_LE(int64_t{x} * y, limit);
    RandomOperation2_7(2, hi1, x, y, limit);
    // The counterpart one below a power of ten: x * 99 = x * 100 - x.
    ASSERT_TRUE(y == 9 || y == 99 || y == 999 || y == 9999 || y == 99999 || y == 999999) << y;
    RandomOperation2_6(2, hi1, 2, hi2, x, y, z, 999);
    // An empty range for z gives its lower bound, so y can pass hi2 by that bound.
    ASSERT_TRUE(y > z && z >= 2 && y <= hi2 + 2) << y << " " << z;
    RandomOperation2_8(2, hi1, 2, hi2, x, y, z, limit);
    // With both x and y divisible by z, (x + y) : z and x : z + y : z are both whole, as with 12,
    // 8 and 4.
    ASSERT_TRUE(x % z == 0 && y % z == 0 && x <= 999999 && y <= 999999);
    RandomOperation2_9(2, hi1, 2, hi2, x, y, z, limit);
    // Holding y to x - z leaves a difference of at least z: for x = 12 and z = 4, y is at most 8.
    // When x equals z that bound would be 0, so y may be z and the difference is 0.
    ASSERT_TRUE(x % z == 0 && y % z == 0 && y <= std::max(x - z, z));
    RandomOperation2_10(2, hi1, 2, hi2, x, y, z, limit);
    // Divisibility by the whole product keeps x : (y * z) and x : y : z exact, as in 60 : (3 * 4)
    // = 5.
    ASSERT_EQ(x % (int64_t{y} * z), 0);
    ASSERT_LE(x, hi1);
    RandomOperation2_12(2, hi1, 2, hi2, x, y, z, limit);
    // The two divisors multiply to a round number, such as 4 and 25 for 100, so dividing by them
    // in turn equals one division by a power of ten.
    ASSERT_TRUE(int64_t{y} * z == 10 || int64_t{y} * z == 100 || int64_t{y} * z == 1000) << y << " " << z;
    ASSERT_EQ(x % (y * z), 0);
    RandomOperation2_15(2, hi1, 2, hi2, x, y, z, limit);
    ASSERT_TRUE(z >= 1 && x >= 1 && y >= 1);
  });
}

TEST(PracticeScreens, ExpressionTermsStayInRange) {
  const int32_t his[] = {99, 999, 9999, 99999, 999999};
  ForSeeds([&](uint32_t) {
    const int32_t L = 10, H = his[RandomInt(0, 4)];
    // The starting -1 lies below L, so a generator that writes nothing fails the first range
    // check.
    int32_t a = -1, b = -1, c = -1;
    const int16_t op = static_cast<int16_t>(RandomInt(0, 1));
    RandomTwoTerms(L, H, op, a, b);
    ASSERT_TRUE(a >= L && b >= L);
    // For a sum the total is what must stay within H. For a difference it is the first term, and a
    // >= b keeps the result from going negative.
    ASSERT_TRUE(op == 0 ? a + b <= H : a >= b && a <= H);
    const int16_t md = static_cast<int16_t>(RandomInt(2, 3));
    RandomMulDivTerms(L, H, 1, 9, md, a, b);
    ASSERT_TRUE(b >= 1 && b <= 9);
    // In a multiplication the range applies to the product, not to a: a = 2 with b = 5 gives 10
    // and is accepted although a is below L.
    if (md == 2) { ASSERT_TRUE(int64_t{a} * b >= L && int64_t{a} * b <= H); }
    if (md == 3) { ASSERT_TRUE(a % b == 0 && a >= L && a <= H) << a << " : " << b; }
    const int16_t o1 = static_cast<int16_t>(RandomInt(0, 1)), o2 = static_cast<int16_t>(RandomInt(0, 1));
    RandomBracketTerms(L, H, o1, o2, a, b, c);
    const int64_t inner = o2 == 0 ? int64_t{b} + c : int64_t{b} - c;
    // For instance 5 - (20 - 17) has an inner value of 3 and a result of 2, so it passes with a
    // first term below L = 10.
    const int64_t value = o1 == 0 ? a + inner : a - inner;
    // The first term of a - (b - c) only has to keep the value from going below 0.
    ASSERT_TRUE((a >= L || (o1 == 1 && o2 == 1)) && b >= L && c >= L) << a << " " << b << " " << c;
    ASSERT_TRUE(inner >= 0 && inner <= H && value >= 0 && value <= H) << a << " " << b << " " << c;
  });
  // An operator outside a shape's two writes nothing.
  int32_t a = 5, b = 6;
  RandomTwoTerms(10, 99, 2, a, b);
  RandomMulDivTerms(10, 99, 1, 9, 0, a, b);
  EXPECT_TRUE(a == 5 && b == 6);
}

TEST(PracticeScreens, NumberPuzzleAndDivisibility) {
  const int32_t pairs[][2] = {{2, 3}, {2, 5}, {2, 9}, {3, 5}, {5, 9}};
  ForSeeds([&](uint32_t) {
    int32_t a, b, c;
    RandomProduct(a, b, c);
    ASSERT_TRUE(a >= 1 && a <= 9 && b >= 2 && b <= 9 && c == a * b);
    RandomQuotient(a, b, c);
    ASSERT_TRUE(c >= 1 && c <= 9 && b >= 2 && b <= 8 + 1 && a == b * c);
    RandomDienSo3chieu1(a, b, c);
    // The units digit times b must reach 10, which forces a carry: 27 x 4 qualifies because 7 x 4
    // is 28.
    ASSERT_TRUE(b >= 2 && b <= 8 && c == a * b && (a % 10) * b >= 10) << a << " x " << b;

    const int32_t lo = RandomInt(10, 100), hi = RandomInt(1000, 9999);
    // The two numbers come from separately drawn rows, so they can be equal, as with 3 and 3. The
    // largest product is 45, and lo to hi spans at least 900 numbers, so a common multiple exists
    // in every range.
    const auto [p, q] = std::pair{pairs[RandomInt(0, 4)][0], pairs[RandomInt(0, 4)][1]};
    int32_t n = -1;
    RandomCommonMultiple(p, q, lo, hi, n);
    ASSERT_TRUE(n % (p * q) == 0 && n >= lo && n <= hi) << n;
    RandomMultipleOfNeither(p, q, lo, hi, n);
    ASSERT_TRUE(n % p != 0 && n % q != 0 && n >= lo && n <= hi) << n;
    // With equal numbers a multiple of the first is also a multiple of the second, so "first only"
    // has no answer to draw.
    if (p != q) {
      RandomMultipleOfFirstOnly(p, q, lo, hi, n);
      ASSERT_TRUE(n % p == 0 && n % (p * q) != 0 && n >= lo && n <= hi) << p << " " << q << " " << n;
    }

    int32_t d, e, number;
    int16_t position;
    std::vector<double> list;
    RandomDivide2593_3(lo, hi, d, e, number, position, list);
    ASSERT_EQ(list.size(), 6u);
    // Candidates sit at indexes 1 to 5 of a six-entry list, and position uses the same numbering.
    // Index 0 is not a candidate.
    ASSERT_TRUE(position >= 1 && position <= 5);
    ASSERT_EQ(list[static_cast<size_t>(position)], number);
    int both = 0;
    for (size_t i = 1; i <= 5; ++i) {
      const int64_t v = static_cast<int64_t>(list[i]);
      both += v % d == 0 && v % e == 0;
    }
    // A second candidate that fits both divisors would give the question two right answers, so the
    // count must be exactly one.
    ASSERT_EQ(both, 1) << "exactly one candidate divisible by both " << d << " and " << e;
    RandomDivide2593_5(lo, hi, d, e, number, position, list);
    ASSERT_EQ(list[static_cast<size_t>(position)], number);
    int neither = 0;
    for (size_t i = 1; i <= 5; ++i) {
      const int64_t v = static_cast<int64_t>(list[i]);
      // This variant turns the condition round: the answer is the one candidate that neither
      // divisor divides.
      neither += v % d != 0 && v % e != 0;
    }
    ASSERT_EQ(neither, 1);
  });
}

TEST(WordProblems, StoryNumbers) {
  ForSeeds([](uint32_t) {
    for (int16_t datatype = 1; datatype <= 3; ++datatype) {
      SCOPED_TRACE(datatype);
      const int32_t top = datatype == 1 ? 20 : 100;
      int32_t x = -1, y = -1;
      int16_t f = -1;
      // The first argument selects the operation, numbered from 1 here: 1 add, 2 subtract, 3
      // multiply, 4 divide.
      RandomTQType1_General1(1, datatype, x, y);
      ASSERT_TRUE(x >= 1 && y >= 1 && x + y <= top);
      // An empty carry mask means that no column overflows: 34 + 25 passes, 37 + 25 does not. The
      // smallest data type is exempt.
      if (datatype > 1) { ASSERT_EQ(AddCarries(x, y), 0u) << x << " + " << y; }
      RandomTQType1_General1(2, datatype, x, y);
      ASSERT_TRUE(y >= 1 && x > y);
      if (datatype > 1) { ASSERT_EQ(SubBorrows(x, y), 0u) << x << " - " << y; }
      RandomTQType1_General2(1, datatype, x, y);
      ASSERT_TRUE(x >= 1 && y >= 1 && x + y <= top);
      RandomTQType1_General2(2, datatype, x, y);
      ASSERT_TRUE(y >= 1 && x > y && x <= top);
      RandomTQType1_General5(1, datatype, x, y);
      if (datatype == 3) {
        // Both low columns have to carry, and the mask ignores the others. In 67 + 58 the units
        // give 15 and the tens 12, so the sum 125 also has the three digits required below.
        ASSERT_EQ(AddCarries(x, y) & (Col(0) | Col(1)), Col(0) | Col(1)) << x << " + " << y;
        ASSERT_EQ(Digits(x + y), 3);
      }
      RandomTQType1_General5(2, datatype, x, y);
      ASSERT_GT(x, y);
      // The subtraction needs a borrow in the same two columns, as in 125 - 67 = 58.
      if (datatype == 3) { ASSERT_EQ(SubBorrows(x, y) & (Col(0) | Col(1)), Col(0) | Col(1)); }
      RandomTQType1_General4(3, datatype, x, f);
      ASSERT_TRUE(x >= 1 && x <= 10 && f >= 2 && f <= 5);
      RandomTQType1_General6(4, datatype, x, f);
      ASSERT_TRUE(f >= 2 && f <= 10 && x % f == 0 && x / f <= 10);
      RandomTQType1_General7(4, datatype, x, y, f);
      ASSERT_TRUE(f >= 2 && f <= 9 && x % f == 0 && x <= (datatype == 1 ? 20 : datatype == 2 ? 100 : 1000));
      RandomTQType1_General2_1(1, datatype, x, y, f);
      // Here y is the amount after a change of f, so the story can ask for the start, the change
      // or the end.
      ASSERT_TRUE(y == x + f && y <= top && f >= 1);
      RandomTQType1_General2_1(2, datatype, x, y, f);
      ASSERT_TRUE(y == x - f && y >= 1);
      RandomTQType1_General2_2(4, datatype, x, y, f);
      ASSERT_TRUE(x == y * f && f >= 2 && f <= 9);
      // With a dividend of at most 20, 3 x 9 = 27 is already too large, which leaves 9 and 18 as
      // the dividends for a divisor of 9.
      if (datatype == 1 && f == 9) { ASSERT_TRUE(y == 1 || y == 2); }
    }
  });
}

TEST(WordProblems, TwoNumbersFromSumDifferenceAndRatio) {
  // The screens pass a few fixed ranges; the candidate pairs of each are built once.
  for (int32_t max : {100, 200, 1000}) {
    ForSeeds([max](uint32_t) {
      const int32_t min = RandomItem({10, 20, 50});
      int32_t s = -1, d = -1, big = -1, small = -1, q = -1, r = -1;
      RandomFind2number1(min, max, 2, 40, s, d, big, small);
      // Sum and difference fix both numbers, and they come out whole when s and d have the same
      // parity: 50 and 8 give 29 and 21.
      ASSERT_TRUE(s >= min && s <= max && big + small == s && big - small == d && d <= 40 && small >= 1);
      for (int16_t option : {int16_t{0}, int16_t{1}, int16_t{2}}) {
        RandomFind2number2(min, max, 0, 0, s, q, r, big, small, option);
        // Cross multiplication compares the ratio without division: 30 and 20 at 3 : 2 give 30 * 2
        // = 20 * 3. Here big need not be the larger number, since q can be below r.
        ASSERT_TRUE(q <= 20 && r <= 20 && s == big + small && int64_t{big} * r == int64_t{small} * q);
        // The sum must split into q + r equal parts: 50 at 3 : 2 makes five parts of 10.
        ASSERT_TRUE(s >= min && s <= max && s % (q + r) == 0) << s;
        RandomFind2number3(min, max, 0, 0, s, q, r, big, small, option);
        ASSERT_TRUE(s == big + small && int64_t{big} * r == int64_t{small} * q && s >= min && s <= max);
      }
      for (int16_t form : {int16_t{0}, int16_t{1}, int16_t{2}}) {
        RandomFind2number4(min, max, 0, 0, d, q, r, big, small, form);
        // Equal ratio terms would make the difference 0, so they are excluded.
        ASSERT_TRUE(q != r && big - small == d && d >= min && d <= max && big > small);
        // The order of q and r depends on the form, so the larger term is matched with the larger
        // number: form 1 puts it first, form 2 second, and form 0 leaves it open.
        ASSERT_EQ(int64_t{big} * std::min(q, r), int64_t{small} * std::max(q, r));
        if (form == 1) { ASSERT_TRUE(q > r && q <= 20); }
        if (form == 2) { ASSERT_TRUE(q < r && r <= 20); }
        RandomFind2number5(min, max, 0, 0, d, q, r, big, small, form);
        ASSERT_TRUE(big - small == d && d >= min && d <= max && big > small);
      }
    }, 1000);
  }
  // With sum 50 to 100 and the pair 2 : 3 the totals are the multiples of 5.
  SeedRandom(5);
  int32_t s, q = 0, r = 0, a, b;
  // Draws until the wanted pair turns up. The cap of 2000 lets a pair that does not appear fail
  // the next assertion instead of hanging the test.
  for (int i = 0; i < 2000 && !(q == 2 && r == 3); ++i) RandomFind2number2(50, 100, 0, 0, s, q, r, a, b, 2);
  ASSERT_TRUE(q == 2 && r == 3);
  EXPECT_TRUE(s % 5 == 0 && s >= 50 && s <= 100);
}

TEST(WordProblems, MotionAndUnitRates) {
  ForSeeds([](uint32_t) {
    double dist = -1, speed = -1;
    int32_t t = -1;
    RandomTQphysics1(500, 20, 5, 60, dist, speed, t);
    // The speed bound is 61 rather than 60 because a decimal part can come on top of the highest
    // whole speed.
    ASSERT_TRUE(OneDecimalAtMost(dist) && OneDecimalAtMost(speed) && speed >= 5 && speed < 61);
    ASSERT_EQ(t, std::nearbyint(dist / speed));
    RandomTQphysics2(500, 20, 5, 60, dist, speed, t);
    ASSERT_NEAR(dist, speed * t, 1e-6);
    int16_t h = -1, m = -1;
    RandomTQphysics5(300, 10, 10, 80, 0, dist, speed, t, h, m);
    ASSERT_TRUE(static_cast<int>(speed) % 2 == 0 || static_cast<int>(speed) % 3 == 0);
    // Here t counts minutes and speed is per hour, so the distance divides by 60: 36 for 25
    // minutes is 15. The hours and minutes checked below split the same t, 95 becoming 1 and 35.
    ASSERT_NEAR(dist, speed * t / 60, 1e-9);
    ASSERT_TRUE(OneDecimalAtMost(dist)) << dist;
    ASSERT_TRUE(h == t / 60 && m == t % 60);
    // A speed range that reaches down to 0 stays a division by something.
    RandomTQphysics1(100, 10, 0, 0, dist, speed, t);
    ASSERT_GE(speed, 1);
    RandomTQphysics5(100, 10, 0, 2, 0, dist, speed, t, h, m);
    // The range 0 to 2 leaves 2 as its smallest positive speed divisible by 2 or 3, so 1 is not
    // accepted either.
    ASSERT_GE(speed, 2);

    for (int16_t datatype = 1; datatype <= 3; ++datatype) {
      double amount = -1, other = -1;
      int16_t k = -1, km = -1;
      RandomTQUnitReduction1(datatype, amount, k, km);
      ASSERT_TRUE(k >= 2 && k <= 9 && km >= 2 && km <= 9 && k != km);
      ASSERT_EQ(std::fmod(amount, k), 0);
      RandomTQUnitReduction2(datatype, amount, k, other);
      ASSERT_EQ(std::fmod(amount, k), 0);
      const double unit = amount / k;
      // The second amount has to be a whole number of items: 24 for 6 items is 4 each, so 20
      // stands for 5 items. It must also differ from the first amount, or there would be nothing
      // to work out.
      ASSERT_EQ(std::fmod(other, unit), 0);
      ASSERT_NE(other, amount);
      RandomTQUnitReduction3(datatype, amount, k, other, km);
      ASSERT_TRUE(k != km && std::fmod(amount, k) == 0 && other == amount / k * km);
    }
  });
}

TEST(WordProblems, ChartsAndMapScales) {
  ForSeeds([](uint32_t) {
    const int16_t count = static_cast<int16_t>(RandomInt(2, 5));
    int32_t total = -1;
    std::vector<double> values;
    RandomTQChart2(count, 100, 1000, total, values);
    ASSERT_GE(values.size(), static_cast<size_t>(count) + 1);
    double sum = 0;
    for (int k = 1; k <= count; ++k) {
      ASSERT_GE(values[static_cast<size_t>(k)], 0) << k;
      sum += values[static_cast<size_t>(k)];
    }
    ASSERT_EQ(sum, total);
    // Together with the non-negative parts and the matching sum, this proves the total positive.
    // The factor-stripping loops below need that, since a total of 0 would be divided by 2
    // forever.
    ASSERT_GT(values[static_cast<size_t>(count)], 0) << "the last part stays positive";
    // The total is an odd number times powers of 2 and 5 only.
    int64_t e = total;
    while (e % 2 == 0) e /= 2;
    while (e % 5 == 0) e /= 5;
    ASSERT_NE(e % 2, 0);
    const int32_t odd = RandomOddNumber(3, 40);
    ASSERT_TRUE(odd % 2 != 0 && odd >= 3 && odd <= 40);

    int16_t pattern = -1, unit = -1, places = -1;
    int32_t scale = -1, real = -1, length = -1;
    RandomTQMapScale1(pattern, unit, scale, real, length, places);
    ASSERT_TRUE(pattern >= 0 && pattern <= 2 && (unit == 3 || unit == 6));
    // Pattern p measures the map in units of 10^p mm, and places counts the decimals kept inside
    // length. In pattern 2 a stored 15 means 1.5: at scale 1000 with unit 3, 15 * 1000 equals 150
    // * 10^2.
    ASSERT_TRUE(scale >= 1 && real >= 1 && length >= 1 && places == (pattern == 2 ? 1 : 0));
    // length x scale, in map units, is the real length in 10^unit mm.
    ASSERT_EQ(static_cast<Wide>(length) * scale,
              static_cast<Wide>(real) * Pow10W(unit - pattern + places)) << length << " " << scale << " " << real;
    real = RandomInt(1, 2000);
    RandomTQMapScale2(real, pattern, scale, length, places);
    ASSERT_TRUE(length >= 1 && real % length == 0);
    // The base exponents convert a real length in km to the map unit, and a decimal place adds one
    // more. With real 20, length 4, pattern 1 and no decimals, the scale is 5 * 10^5 = 500000.
    const int exponent = (pattern == 0 ? 6 : pattern == 1 ? 5 : 4) + places;
    ASSERT_EQ(static_cast<int64_t>(real / length) * IntPower(10, exponent), scale);
  });
  // A total with neither 2 nor 5 goes whole to the last part.
  std::vector<double> values(4, -1);
  RandomTQChart4(3, 0, 7, values);
  // The list starts at -1, so the zeros show that the first two parts were written and not
  // skipped.
  EXPECT_TRUE(values[1] == 0 && values[2] == 0 && values[3] == 7);
  RandomTQChart4(3, 0, 0, values);  // nothing to split: no endless halving
  EXPECT_EQ(values[3], 0);
}

TEST(GeometryScreens, SidesAndMeasures) {
  ForSeeds([](uint32_t) {
    int16_t a = -1, b = -1, c = -1, d = -1;
    RandomGeomTriangle2(a, b, c, 1);
    // Since a is the longest side, b + c > a is the one triangle inequality that needs checking.
    ASSERT_TRUE(a >= b && a >= c && b + c > a && b >= 1) << a << " " << b << " " << c;
    RandomGeomTriangle1(a, b, c, d, 1);
    // The fourth side has to make up what b and c lack against a: sides 20, 6 and 5 need a fourth
    // of at least 9.
    ASSERT_TRUE(a <= 25 && b <= a && c <= a && d <= a && d >= std::max(a - b - c, 1));
    int16_t keep = 3;
    // A last argument of 2 must leave the sides untouched, so one variable can serve for all three
    // outputs.
    RandomGeomTriangle2(keep, keep, keep, 2);
    ASSERT_EQ(keep, 3);
    double base = -1;
    int16_t height = -1;
    int32_t choice = -1;
    RandomGeomTriangle3(base, height, choice);
    ASSERT_TRUE((choice == 0 || choice == 1) && base >= 1 && base <= 100 && height >= 1);
    // The area is half of base times height, so an even product makes it whole. An odd base such
    // as 7 therefore needs an even height.
    ASSERT_EQ(static_cast<int>(base) * height % 2, 0) << "a whole area";
    if (base == 7) { ASSERT_TRUE(height >= 2 && height <= 36 && height % 2 == 0); }

    const int16_t count = static_cast<int16_t>(RandomInt(2, 40));
    RandomGeomLines1(count);
    for (int i = 1; i <= std::min<int>(count, 31); ++i) {
      const int16_t len = gProblem.LengthList[static_cast<size_t>(i)];
      ASSERT_TRUE(len >= 2 && len <= 1250 / count + 1) << len << " of " << count;
    }
    double edge = -1, w = -1, h = -1;
    RandomGeomCube1(edge);
    ASSERT_TRUE(edge >= 20 && edge <= 50 && OneDecimalAtMost(edge));
    RandomGeomCube2(edge, w, h);
    ASSERT_TRUE(edge >= 20 && edge <= 50 && OneDecimalAtMost(w) && OneDecimalAtMost(h));
    // Real bounds used as they stand: a fractional top can give the whole number above it.
    const double tenths = std::nearbyint(edge * 10);
    for (double side : {w, h}) {
      // Sides are compared in tenths when the edge has a decimal part and in whole units
      // otherwise. An edge of 24.6 becomes 246 and allows 164 to 197, meaning 16.4 to 19.7; an
      // edge of 30 allows 20 to 25.
      const double st = std::nearbyint(side * (OneDecimalAtMost(edge) && edge != std::floor(edge) ? 10 : 1));
      const double unit = edge != std::floor(edge) ? tenths : edge;
      ASSERT_TRUE(st >= std::floor(unit * 2 / 3) && st <= std::floor(unit * 4 / 5) + 1) << side << " of " << edge;
    }
  });
  // The line lengths were left in the global record, so it is cleared before another test in the
  // same process reads it.
  gProblem = ProblemRecord{};
}

TEST(GeometryScreens, ArcCosine) {
  struct Case {
    // The last case is the next double above 1, the kind of excess that rounding leaves behind. It
    // must count as 1 and raise no warning.
    double x, degrees;
  } cases[] = {{0.5, 60}, {0, 90}, {1, 0}, {-1, 180}, {-0.5, 120}, {1.0000000000000002, 0}};
  testing::TestDriver driver;
  for (Case c : cases) {
    double x = c.x;
    EXPECT_NEAR(ArcCosDeg(x), c.degrees, 1e-9) << c.x;
  }
  EXPECT_TRUE(driver.MessageBoxes().empty());
  // Outside [-1, 1] the warning shows and the angle is 0.
  driver.AnswerMsgBox(ui::vbOK);
  double x = 1.5;
  EXPECT_EQ(ArcCosDeg(x), 0);
  ASSERT_EQ(driver.MessageBoxes().size(), 1u);
  // The mask keeps the icon bits of the style, so the choice of buttons does not affect the
  // comparison.
  EXPECT_EQ(driver.MessageBoxes()[0].flags & 0x70, ui::vbExclamation);
}

}  // namespace
}  // namespace ard
