/*
 * Turns bounds and raw draws into whole numbers a problem can use. Bounds arrive as doubles or
 * exact fractions and pass through the whole-part and rounding helpers; draws that must obey a
 * digit rule are moved to a near neighbour that fits. The saturating conversions then bring values
 * into 32 or 16 bits.
 */
#include "problems/draw/Draw.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "state/AppState.h"

namespace ard {

double IntPart(double x) { return std::trunc(x); }

double RoundUp(double x) {
  double i = IntPart(x);
  return i == x ? x : i + 1;
}

// For a positive bound this is the largest whole number strictly below it: 4 gives 3, 4.3 gives 4.
int32_t IntBelow(double x) {
  double i = IntPart(x);
  return ToI32(i == x ? i - 1 : i);
}

namespace {
// Whole part toward zero of an exact fraction.
int64_t TruncQ(Fraction x) { return x.num / x.den; }
}  // namespace

double IntPart(Fraction x) { return static_cast<double>(TruncQ(x)); }

double RoundUp(Fraction x) {
  int64_t i = TruncQ(x);
  return static_cast<double>(x.num % x.den == 0 ? i : i + 1);
}

int32_t IntBelow(Fraction x) {
  int64_t i = TruncQ(x);
  return ToI32(x.num % x.den == 0 ? i - 1 : i);
}

double Log10(int32_t n) { return std::log(static_cast<double>(n)) / std::log(10.0); }

// For 2 to 5 this is the largest digit whose product with k stays within 9: 4 x 2 = 8 fits, 4 x 3
// = 12 does not.
int16_t MaxLeadDigit(int16_t k) {
  switch (k) {
    case 0:
    case 1: return 9;
    case 2: return 4;
    case 3: return 3;
    case 4: return 2;
    case 5: return 1;
    default: return 0;
  }
}

int32_t GradeMaxNumber() {
  switch (gActivity.ActivityClass) {
    case 1: return 100;
    case 2: return 1000;
    case 3: return 10000;
    default: return 100000;
  }
}

int32_t LevelMax(int16_t level) {
  static constexpr int32_t kMax[] = {10, 20, 50, 100, 200, 500, 1000, 5000, 10000};
  // Level 0 stands for a random level, so repeated calls can return different limits; levels
  // outside 0 to 9 give 0.
  if (level == 0) level = ToI16(RandomNumber(1, 9));
  return level >= 1 && level <= 9 ? kMax[level - 1] : 0;
}

namespace {
// The last character of the number's decimal text.
char LastChar(double x) {
  if (x == std::trunc(x) && std::fabs(x) < 1e15) {
    long long v = std::llabs(static_cast<long long>(x));
    return static_cast<char>('0' + v % 10);
  }
  // Fifteen significant digits hide binary noise: 0.1 + 0.2 prints as 0.3, so the last character
  // is 3.
  char buf[32];
  int n = std::snprintf(buf, sizeof buf, "%.15g", x);
  return n > 0 ? buf[n - 1] : '\0';
}
}  // namespace

bool LastDigitIn(double x, std::string_view digits) {
  return digits.find(LastChar(x)) != std::string_view::npos;
}

double RandomNotEndingZero(double min, double max) {
  double n = RandomNumber(min, max);
  // The upper neighbour is tried first: a draw of 19 skips 20 and returns 19, and a draw of 20
  // with max 20 falls back to 19.
  for (double c : {n + 1, n, n - 1})
    if (c <= max && LastDigitIn(c, "123456789")) return c;
  return n - 1;  // not reached: of three neighbours at most one ends in 0
}

double RandomEnding1379(double min, double max) {
  double n = RandomNumber(min, max);
  // Going down from n + 3 takes the highest match within max: 14 gives 17, but 13 when max is 16.
  for (int d = 3; d >= -3; --d) {
    double c = n + d;
    if (c <= max && LastDigitIn(c, "1379")) return c;
  }
  return n;  // not reached: of n, n - 1, n - 2, n - 3 one always qualifies
}

int16_t DigitAt(int32_t n, int16_t k) {
  if (k < 0) return 0;  // no place below the units
  int64_t v = std::llabs(static_cast<int64_t>(n));
  for (int i = 0; i < k; ++i) {
    v /= 10;
    if (v == 0) return 0;
  }
  return static_cast<int16_t>(v % 10);
}

int32_t ToI32(double v) {
  // The negated test also catches NaN, which fails the comparison and so becomes the lowest value
  // instead of reaching the cast.
  if (!(v >= std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(std::nearbyint(v));
}

int16_t ToI16(double v) {
  if (!(v >= std::numeric_limits<int16_t>::min())) return std::numeric_limits<int16_t>::min();
  if (v > std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
  return static_cast<int16_t>(std::nearbyint(v));
}

int32_t ToI32(int64_t v) {
  if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(v);
}

int16_t ToI16(int64_t v) {
  if (v < std::numeric_limits<int16_t>::min()) return std::numeric_limits<int16_t>::min();
  if (v > std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
  return static_cast<int16_t>(v);
}

int32_t GreatestCommonDivisor(int32_t a, int32_t b) {
  // Euclid's remainders give what repeated subtraction gives, without its long loops.
  while (b != 0) {
    int32_t r = a % b;
    a = b;
    b = r;
  }
  return a;
}

int32_t AllNinesOf(int32_t n) {
  if (n < 1) return 0;
  if (n > 9) n = 9;  // ten nines do not fit 32 bits
  return static_cast<int32_t>(IntPower(10, n) - 1);
}

int16_t DigitCount(int64_t n) {
  if (n < 0) n = -n;
  int16_t c = 1;
  while (n >= 10) {
    n /= 10;
    ++c;
  }
  return c;
}

}  // namespace ard
