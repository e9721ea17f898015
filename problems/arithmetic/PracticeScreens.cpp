/*
 * Draws exercise operands in an order where each number narrows the range of the next, so sums,
 * differences and products come out within bounds without redrawing. Divisions are built
 * backwards: a quotient or cofactor is drawn and multiplied up, which makes the dividend exact.
 * Changing the order of the draws therefore breaks the bounds that follow. Products are formed in
 * 64 bits before ToI32 narrows them, and divisors that could be zero are mostly raised to 1 first.
 * The divisibility generators work with residues or pass a fixed pair of divisors to the list
 * builders.
 */
#include "problems/arithmetic/PracticeScreens.h"

#include <algorithm>
#include <cmath>

#include "problems/draw/Draw.h"
#include "problems/numbers/DivisibilityLists.h"

namespace ard {
namespace {

// Widens one operand so that the whole product is computed in 64 bits; two int32_t operands would
// overflow before the result was assigned.
int64_t Wide(int32_t v) { return v; }
// Exact n / d as a double bound, for the bounds that RandomNumber takes as they are.
double Ratio(int64_t n, int64_t d) { return static_cast<double>(n) / static_cast<double>(d); }

}  // namespace

void RandomOperation1_1(int32_t min, int32_t max, int32_t& first, int32_t& second) {
  first = RandomInt(min, max);
  second = RandomInt(min, max);
}

void RandomOperation2_1(int32_t lo2, int32_t hi2, int32_t& x, int32_t& y, int32_t limit) {
  // Capping x at limit / lo2 leaves room for the smallest y, and y is then capped by the x
  // actually drawn. With a limit of 100 and lo2 = 2, x stops at 50; x = 30 leaves y at most 3. A
  // zero divisor drops the limit and leaves hi2 alone as the bound.
  x = RandomInt(lo2, static_cast<double>(std::min<int64_t>(hi2, lo2 != 0 ? limit / lo2 : hi2)));
  y = RandomInt(lo2, static_cast<double>(std::min<int64_t>(hi2, x != 0 ? limit / x : hi2)));
}

void RandomOperation2_2(int32_t lo1, int32_t hi1, int32_t lo2, int32_t hi2, int32_t& x, int32_t& y, int32_t& z,
                        int32_t limit) {
  x = RandomInt(lo1, std::min<double>(hi1, RoundUp(Frac(limit, std::max<int64_t>(1, Wide(lo1) * lo1)))));
  y = RandomInt(lo2, std::min<double>(hi2, RoundUp(Frac(limit, std::max<int64_t>(1, Wide(lo2) * x)))));
  // By now both other factors are known, so the limit is divided by their real product; the
  // earlier bounds had to use range minimums in place of factors not yet drawn.
  z = RandomInt(lo2, std::min<double>(hi2, RoundUp(Frac(limit, std::max<int64_t>(1, Wide(x) * y)))));
}

void RandomOperation2_4(int32_t lo1, int32_t hi1, int32_t lo2, int32_t hi2, int32_t& x, int32_t& y, int32_t& z,
                        int32_t limit) {
  x = RandomInt(lo1, std::min<double>(hi1, RoundUp(Frac(limit, std::max<int64_t>(1, 2 * Wide(lo2))))));
  // The sum y + z is drawn before its parts, so hi2 bounds the sum itself. It starts at twice lo2
  // so that both parts can reach lo2: with lo2 = 2 and a sum of 10, y runs from 2 to 8 and z takes
  // the rest.
  int32_t s = RandomInt(2.0 * lo2, std::min<double>(hi2, RoundUp(Frac(limit, std::max<int64_t>(1, x)))));
  y = RandomInt(lo2, s - lo2);
  z = s - y;
}

namespace {
// Y := 10^k + offset with k := 1..Log10(hi1), the logarithm taken as a real upper bound.
void NearPowerOfTen(int32_t offset, int32_t lo1, int32_t hi1, int32_t& x, int32_t& y, int32_t limit) {
  const int32_t k = RandomInt(1, Log10(hi1));
  // With k = 2 this is 101 for offset 1 and 99 for offset -1, so multiplying by it comes to 100
  // times x, plus or minus x.
  y = ToI32(IntPower(10, k) + offset);
  x = RandomInt(lo1, static_cast<double>(std::min<int64_t>(hi1, y != 0 ? limit / y : hi1)));
}
}  // namespace

void RandomOperation2_5(int32_t lo1, int32_t hi1, int32_t& x, int32_t& y, int32_t limit) {
  NearPowerOfTen(1, lo1, hi1, x, y, limit);
}

void RandomOperation2_6(int32_t lo1, int32_t hi1, int32_t lo2, int32_t hi2, int32_t& x, int32_t& y, int32_t& z,
                        int32_t limit) {
  x = RandomInt(lo1, hi1);
  // The difference is drawn first, which puts y above z. With hi2 = 9 and a difference of 4, z
  // stops at 5 and y at 9.
  int32_t d = RandomInt(1, std::min<double>(hi2 - 1, RoundUp(Frac(limit, std::max<int64_t>(1, x)))));
  z = RandomInt(lo2, hi2 - d);
  y = z + d;
}

void RandomOperation2_7(int32_t lo1, int32_t hi1, int32_t& x, int32_t& y, int32_t limit) {
  NearPowerOfTen(-1, lo1, hi1, x, y, limit);
}

// The first range and the limit are accepted only for the common signature. Both multiples of z
// are bounded by 999999 instead: for z = 7 the cofactors go up to 142857.
void RandomOperation2_8(int32_t, int32_t, int32_t lo2, int32_t hi2, int32_t& x, int32_t& y, int32_t& z, int32_t) {
  z = RandomInt(lo2, hi2);
  const int32_t k = std::max(1, z);
  x = z * RandomInt(1, 999999 / k);
  y = z * RandomInt(1, 999999 / k);
}

void RandomOperation2_9(int32_t, int32_t hi1, int32_t lo2, int32_t hi2, int32_t& x, int32_t& y, int32_t& z, int32_t) {
  z = RandomInt(lo2, hi2);
  const int32_t e = RandomInt(1, hi1 / std::max(1, z));
  // x is e times z and y takes at most e - 1 of the same z, so for e of 2 or more both are exact
  // multiples with x the larger. With z = 6 and e = 5, x is 30 and y is between 6 and 24.
  x = e * z;
  y = z * RandomInt(1, e - 1);
}

// Makes x = y x z x f, so x divides exactly by y, by z and by their product. Each bound reserves
// lo2 for every factor still to come: with hi1 = 100 and lo2 = 2, f stops at 25; f = 5 lets y
// reach 10; y = 4 lets z reach 5, for x = 100.
void RandomOperation2_10(int32_t, int32_t hi1, int32_t lo2, int32_t hi2, int32_t& x, int32_t& y, int32_t& z,
                         int32_t) {
  const int64_t lo2Square = std::max<int64_t>(1, Wide(lo2) * lo2);
  const int32_t f = RandomInt(1, static_cast<double>(hi1 / lo2Square));
  y = RandomInt(lo2, static_cast<double>(std::min<int64_t>(hi2, hi1 / std::max<int64_t>(1, Wide(lo2) * f))));
  z = RandomInt(lo2, static_cast<double>(std::min<int64_t>(hi2, hi1 / std::max<int64_t>(1, Wide(f) * y))));
  x = ToI32(Wide(y) * z * f);
}

void RandomOperation2_11(int32_t lo1, int32_t hi1, int32_t lo2, int32_t hi2, int32_t& x, int32_t& y, int32_t& z,
                         int32_t limit) {
  // The same relation serves this statement too. The limit passed along is ignored there, and hi1
  // bounds x.
  RandomOperation2_10(lo1, hi1, lo2, hi2, x, y, z, limit);
}

// Makes y x z exactly 10, 100 or 1000 and x a multiple of that product. The divisions 100 / y and
// 1000 / y leave no remainder, because y is 2 or 5 to a power no higher than the one in 100 or
// 1000. For example y = 25 and z = 4 with a factor of 7 give x = 700.
void RandomOperation2_12(int32_t, int32_t, int32_t lo2, int32_t hi2, int32_t& x, int32_t& y, int32_t& z, int32_t) {
  switch (RandomInt(1, 3)) {
    case 1:
      if (RandomInt(1, 2) == 1) y = 5, z = 2;
      else y = 2, z = 5;
      break;
    case 2: {
      const int32_t base = RandomInt(1, 2) == 1 ? 5 : 2;
      y = static_cast<int32_t>(std::lround(std::pow(base, RandomInt(1, 2))));
      z = 100 / y;
      break;
    }
    default: {
      const int32_t base = RandomInt(1, 2) == 1 ? 5 : 2;
      y = static_cast<int32_t>(std::lround(std::pow(base, RandomInt(1, 3))));
      z = 1000 / y;
      break;
    }
  }
  x = ToI32(Wide(RandomInt(lo2, hi2)) * y * z);
}

// Splits z into d x e, then puts d into x and e into y, so x x y divides by z. For d and e of 2 or
// more neither number does so alone. With d = 4 and e = 3, z is 12; x = 4 x (2 + 3) = 20 and y = 3
// x 1 = 3, and 60 / 12 = 5.
void RandomOperation2_15(int32_t, int32_t hi1, int32_t, int32_t hi2, int32_t& x, int32_t& y, int32_t& z,
                         int32_t limit) {
  const int32_t d = RandomInt(1, hi2 / 2);
  const int32_t e = RandomInt(1, hi2 / std::max(1, d));
  z = d * e;
  const int32_t zz = std::max(1, z);
  const int32_t xPart = RandomInt(1, e - 1);
  x = ToI32(Wide(d) * (xPart + Wide(e) * RandomInt(0, hi1 / zz - 1)));
  const int32_t yPart = RandomInt(1, d - 1);
  const int64_t zx = std::max<int64_t>(1, Wide(zz) * x);
  // One multiple of z is held back from each bound because yPart adds less than one more z. That
  // keeps y below hi2 and x x y below limit.
  const int64_t cap = std::min<int64_t>(hi2 / zz - 1, limit / zx - 1);
  y = ToI32(Wide(e) * (yPart + Wide(d) * RandomInt(0, static_cast<double>(cap))));
}

// For a sum, first leaves at least min for second; for a difference, second cannot exceed first,
// so the result is not negative. Any other op leaves both outputs unchanged.
void RandomTwoTerms(int32_t min, int32_t max, int16_t op, int32_t& first, int32_t& second) {
  if (op == 0) {
    first = RandomInt(min, max - min);
    second = RandomInt(min, max - first);
  } else if (op == 1) {
    first = RandomInt(min, max);
    second = RandomInt(min, first);
  }
}

void RandomMulDivTerms(int32_t min, int32_t max, int32_t factorMin, int32_t factorMax, int16_t op, int32_t& first,
                       int32_t& factor) {
  if (op != 2 && op != 3) return;
  const int32_t f = RandomInt(factorMin, factorMax);
  factor = f;
  if (f <= 0) return;  // a factor range that holds no positive number gives no term to build
  // The bounds are divided by f so that f x q lands in [min, max]: for 10 to 50 and f = 6, q runs
  // from 2 to 8 and the product from 12 to 48. Times returns q itself; divided by returns the
  // product, which f divides exactly.
  const int32_t q = RandomInt(RoundUp(Frac(min, f)), max / f);
  first = op == 2 ? q : ToI32(Wide(f) * q);
}

void RandomBracketTerms(int32_t min, int32_t max, int16_t op1, int16_t op2, int32_t& first, int32_t& second,
                        int32_t& third) {
  const int32_t L = min, H = max;
  // The bracket is drawn before first in the three cases with a minus, because its value sets the
  // bound of first. Here, with two pluses, first holds back min for each of the two numbers to
  // come.
  if (op1 == 0 && op2 == 0) {
    first = RandomInt(L, H - 2 * L);
    second = RandomInt(L, H - L - first);
    third = RandomInt(L, H - first - second);
  } else if (op1 == 0) {
    second = RandomInt(L, H - L);
    third = RandomInt(L, second);
    // Adding the bracket must not pass max: with max = 20, second = 9 and third = 4, first stops
    // at 15. Keeping second at max - min or less guarantees that this bound is not below min.
    first = RandomInt(L, H + third - second);
  } else if (op2 == 0) {
    second = RandomInt(L, H - L);
    third = RandomInt(L, H - second);
    // Starting at the bracket's value keeps first - (second + third) from going negative; the last
    // case does the same with second - third.
    first = RandomInt(second + third, H);
  } else {
    second = RandomInt(L, H);
    third = RandomInt(L, second);
    first = RandomInt(second - third, H);
  }
}

void RandomProduct(int32_t& first, int32_t& second, int32_t& product) {
  first = RandomInt(1, 9);
  second = RandomInt(2, 9);
  product = first * second;
}

void RandomQuotient(int32_t& dividend, int32_t& divisor, int32_t& quotient) {
  quotient = RandomInt(1, 9);
  divisor = RandomInt(2, 9);
  // Multiplying back from the quotient guarantees a division without remainder.
  dividend = quotient * divisor;
}

// Builds a three-place or four-place pattern digit by digit from the units up, with each higher
// digit bounded by what the lower ones leave. For b = 4, units 3 (12, so it carries), tens 5 and
// hundreds 6, the thousands bound is 2.5 - 0.653 = 1.847, so that digit is 1 and 1653 x 4 = 6612.
void RandomDienSo3chieu1(int32_t& first, int32_t& second, int32_t& product) {
  const int32_t n = RandomInt(3, 4);
  const int32_t b = RandomInt(2, 8);
  second = b;
  const int32_t c = RandomInt(RoundUp(Frac(10, b)), 9);  // the units product carries
  const int32_t d = RandomInt(0, 9);
  // A real upper bound, used as it stands.
  const Fraction hundredsTop = Frac(100, b) - Frac(d, 10) - Frac(c, 100) - Frac(10);
  // The 10 subtracted in the bound reserves a thousands digit of 1, so the four-place case still
  // has a digit to draw without the product passing 10000.
  const int32_t e = RandomInt(0, std::min(9.0, Ratio(hundredsTop.num, hundredsTop.den)));
  int32_t n3 = 100 * e + 10 * d + c;
  if (n == 4) {
    const int32_t th = RandomInt(1, IntBelow(Frac(10, b) - Frac(e, 10) - Frac(d, 100) - Frac(c, 1000)));
    n3 += 1000 * th;
  }
  first = n3;
  product = first * b;
}

namespace {
// The two divisors in a row share no factor, so divisible by both means divisible by their
// product. 3 and 9 are not paired, since a multiple of 9 is already a multiple of 3. Both callers
// draw the row as 1 to 5, so a new row means changing those bounds too.
constexpr int32_t kPairs[5][2] = {{2, 3}, {2, 5}, {2, 9}, {3, 5}, {5, 9}};
}  // namespace

void RandomDivide2593_3(int32_t lowest, int32_t highest, int32_t& d, int32_t& e, int32_t& number,
                        int16_t& position, std::vector<double>& list) {
  const int32_t row = RandomInt(1, 5);
  d = kPairs[row - 1][0];
  e = kPairs[row - 1][1];
  RandomDivisibleByBoth(d, e, lowest, highest, number, position, list);
}

void RandomDivide2593_5(int32_t lowest, int32_t highest, int32_t& d, int32_t& e, int32_t& number,
                        int16_t& position, std::vector<double>& list) {
  const int32_t row = RandomInt(1, 5);
  d = kPairs[row - 1][0];
  e = kPairs[row - 1][1];
  RandomDivisibleByNeither(d, e, lowest, highest, number, position, list);
}

// Uses multiples of a x b, not of the least common multiple: for 4 and 6 it yields 24, 48 and so
// on, but not 12. The range must contain such a multiple.
void RandomCommonMultiple(int32_t a, int32_t b, int32_t lo, int32_t hi, int32_t& number) {
  const int64_t ab = std::max<int64_t>(1, Wide(a) * b);
  number = ToI32(ab * RandomInt(RoundUp(Frac(lo, ab)), static_cast<double>(hi / ab)));
}

void RandomMultipleOfFirstOnly(int32_t a, int32_t b, int32_t lo, int32_t hi, int32_t& number) {
  const int64_t aa = std::max(1, a), bb = std::max(1, b);
  // g := RoundUp((lo / a - 1) / b) .. IntPart((hi / a - b + 1) / b), exactly.
  const int32_t g = RandomInt(RoundUp(Frac(lo - aa, aa * bb)), IntPart(Frac(hi - aa * (bb - 1), aa * bb)));
  const int32_t r = RandomInt(1, b - 1);
  number = ToI32(aa * (r + bb * g));
}

void RandomMultipleOfNeither(int32_t a, int32_t b, int32_t lo, int32_t hi, int32_t& number) {
  const int64_t ab = std::max<int64_t>(1, Wide(a) * b);
  // The residues 1 .. ab - 1 that neither divisor divides, in rising order: counted, then the
  // drawn one found again, so nothing is allocated.
  auto escapes = [&](int64_t j) { return (a == 0 || j % a != 0) && (b == 0 || j % b != 0); };
  // Adding a multiple of a x b changes divisibility by neither divisor, so checking one period is
  // enough. For 2 and 5 the period is 10, the residues are 1, 3, 7 and 9, count is 4 and rmax is
  // 9. A zero divisor makes the period 1, so count stays 0.
  int64_t count = 0, rmax = 0;
  for (int64_t j = 1; j < ab; ++j)
    if (escapes(j)) ++count, rmax = j;
  if (count == 0) {
    number = 0;  // a divisor of 1 leaves no such number
    return;
  }
  // The upper bound uses the largest residue, so any residue drawn next fits under hi; the lower
  // uses 1, the smallest. For 2 and 5 within 10 to 100, n is 1 to 9 and the number 11 to 99.
  const int32_t n = RandomInt(RoundUp(Frac(lo - 1, ab)), static_cast<double>((hi - rmax) / ab));
  int64_t index = RandomInt(1, static_cast<double>(count)), j = 0;
  // Ends before j reaches a x b, because index is at most the number of residues counted above.
  while (index > 0)
    if (escapes(++j)) --index;
  number = ToI32(ab * n + j);
}

}  // namespace ard
