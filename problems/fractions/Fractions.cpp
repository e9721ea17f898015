/*
 * Draws numerators, denominators and whole numbers for fraction exercises and leaves the results
 * to be worked out elsewhere. Most generators take a bound from LevelMax once and reuse it,
 * because level 0 gives a new random bound on each call and the terms would otherwise have
 * different limits. Where a property is wanted, such as a common factor, an order or a product
 * below 1, it is built into the ranges or set by a swap, without redrawing.
 */
#include "problems/fractions/Fractions.h"

#include <cstdint>
#include <utility>

#include "problems/draw/Draw.h"

namespace ard {

void Random4200(int32_t& numerator, int32_t& denominator) {
  denominator = RandomInt(2, 10);
  numerator = RandomInt(1, denominator - 1);
}

void RandomFractionsSameDen(int32_t& num1, int32_t& num2, int32_t& den1, int16_t level) {
  const int32_t m = LevelMax(level);
  den1 = RandomInt(2, m);
  // The numerators are not tied to den1, so improper fractions occur.
  num1 = RandomInt(1, m);
  num2 = RandomInt(1, m);
}

void RandomFractionsTwoDen(int32_t& num1, int32_t& num2, int32_t& den1, int32_t& den2, int16_t level, int16_t mode) {
  const int32_t m = LevelMax(level);
  den1 = RandomInt(2, m);
  // Both conditions are read, so the coin is drawn every time.
  const bool lower = RandomNumber(1, 2) == 1;
  // Both ranges leave out den1, so the denominators differ. A den1 of 2 or 3 goes to the upper
  // range whatever the coin says.
  if (lower && den1 > 3) den2 = RandomInt(2, den1 - 1);
  else den2 = RandomInt(den1 + 1, m);  // M + 1 when the first denominator is M
  // With another mode the numerators keep the values passed in.
  if (mode == 0) {
    num1 = RandomInt(1, m);
    num2 = RandomInt(1, m);
  }
}

void Random4203(int32_t& numerator, int32_t& denominator, int16_t level) {
  if (EvenChoice()) Random4203b(numerator, denominator, level);
  else Random4203a(numerator, denominator, level);
}

void Random4203a(int32_t& numerator, int32_t& denominator, int16_t level) {
  const int32_t m = LevelMax(level);
  numerator = RandomInt(2, m);
  denominator = RandomInt(2, m);
}

void Random4203b(int32_t& numerator, int32_t& denominator, int16_t level) {
  // c and d stay within a fifth of the bound, so multiplying by e, at most 5, keeps both terms
  // inside it. Since e is at least 2, the fraction can be reduced.
  const int32_t b = LevelMax(level) / 5;
  int32_t c = RandomInt(2, b);
  int32_t d = RandomInt(2, b);
  int32_t e = RandomInt(2, 5);
  numerator = c * e;
  denominator = d * e;
}

namespace {
struct MixedParts {
  // A mixed number: whole part w and proper fraction c/b.
  int32_t b, c, w;
};
MixedParts DrawMixed(int16_t level, int32_t divisor) {
  MixedParts p;
  // Needs LevelMax(level) / divisor to be at least 2 for the range to hold a value.
  p.b = RandomInt(2, LevelMax(level) / divisor);
  p.c = RandomInt(1, p.b - 1);
  p.w = RandomInt(2, 5);
  return p;
}
}  // namespace

void Random4204(int32_t& numerator, int32_t& denominator, int16_t level) {
  MixedParts p = DrawMixed(level, 5);
  numerator = p.c + p.b * p.w;
  denominator = p.b;
}

void Random4204a(int32_t& numerator, int32_t& denominator, int16_t level) {
  MixedParts p = DrawMixed(level, 5);
  // Reducing c/b first leaves the improper fraction in lowest terms: 3 6/8 becomes 3 3/4, which is
  // 15/4.
  int32_t g = GreatestCommonDivisor(p.c, p.b);
  int32_t f = p.c / g, e = p.b / g;
  numerator = f + e * p.w;
  denominator = e;
}

void Random4204b(int32_t& numerator, int32_t& denominator, int16_t level) {
  MixedParts p = DrawMixed(level, 10);
  int32_t d = RandomInt(2, 5);
  // Both terms are multiplied by d, so the result can be reduced: b = 4, c = 3, w = 3 and d = 2
  // give 30/8.
  numerator = d * (p.c + p.b * p.w);
  denominator = p.b * d;
}

void Random42071(int32_t& num1, int32_t& num2, int32_t& den1, int16_t level) {
  const int32_t m = LevelMax(level);
  den1 = RandomInt(2, m);
  num1 = RandomInt(1, m);
  num2 = RandomInt(1, m);
  // The order keeps num1 - num2 from being negative; it may be 0.
  if (num1 < num2) std::swap(num1, num2);
}

void Random42081(int32_t& num1, int32_t& num2, int32_t& den1, int32_t& den2, int16_t level, int16_t mode) {
  RandomFractionsTwoDen(num1, num2, den1, den2, level, mode);
  // Cross-multiplying compares the fractions exactly, in 64 bits to avoid overflow: for 1/2 and
  // 2/3, 3 < 4, so they swap. If mode is not 0, the caller must have set the numerators, since
  // they are read here.
  if (static_cast<int64_t>(num1) * den2 < static_cast<int64_t>(num2) * den1) {
    std::swap(num1, num2);
    std::swap(den1, den2);
  }
}

void Random42091(int32_t& num1, int32_t& num2, int32_t& den1, int32_t& den2, int16_t level) {
  const int32_t m = LevelMax(level);
  num1 = RandomInt(2, m);
  num2 = RandomInt(2, m);
  den1 = RandomInt(2, m);
  den2 = RandomInt(2, m);
}

void Random4209a1(int32_t& numerator, int32_t& denominator, int32_t& whole, int16_t level) {
  const int32_t m = LevelMax(level);
  denominator = RandomInt(m / 2, m);
  // Staying below half the denominator leaves room for a whole of at least 2: for 6/20 it goes up
  // to 19 / 6 = 3, giving 18/20.
  numerator = RandomInt(1, denominator / 2 - 1);
  // The product stays a proper fraction.
  whole = RandomInt(2, numerator > 0 ? (denominator - 1) / numerator : 2);
}

void Random4209b1(int32_t& numerator, int32_t& denominator, int32_t& whole, int16_t level) {
  const int32_t m = LevelMax(level);
  denominator = RandomInt(2, m);
  numerator = RandomInt(1, denominator - 1);
  whole = RandomInt(2, m);
}

void Random4209c1(int32_t& num1, int32_t& num2, int32_t& den1, int32_t& den2, int16_t level) {
  const int32_t m = LevelMax(level);
  den1 = RandomInt(2, m);
  den2 = RandomInt(2, m);
  // Two proper fractions, so their product is below 1.
  num1 = RandomInt(1, den1 - 1);
  num2 = RandomInt(1, den2 - 1);
}

void Random4210(int32_t& num1, int32_t& num2, int32_t& den1, int32_t& den2, int16_t level) {
  const int32_t m = LevelMax(level);
  num1 = RandomInt(1, m);
  num2 = RandomInt(1, m);
  den1 = RandomInt(2, m);
  den2 = RandomInt(2, m);
}

void Random4210a1(int32_t& numerator, int32_t& denominator, int32_t& whole, int16_t level) {
  const int32_t m = LevelMax(level);
  denominator = RandomInt(2, m);
  numerator = RandomInt(1, m);
  whole = RandomInt(1, m);
}

void Random42121(int32_t& numerator, int32_t& denominator, int32_t& whole, int16_t level) {
  const int32_t m = LevelMax(level);
  denominator = RandomInt(2, m);
  numerator = RandomInt(1, m);
  // This range is fixed and does not follow the level.
  whole = RandomInt(2, 100);
}

}  // namespace ard
