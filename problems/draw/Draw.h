#pragma once
// The draw and bound helpers every generator family builds on: whole-part, rounding and digit
// helpers for digit bounds, the tables that scale problems by grade or level, saturating stores
// into record fields, the one integer power, and (in ard::draw) draws and exact quotients in
// wide whole numbers, so that a bound such as 100 / 25 is 4 and never 3.9999.
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "problems/draw/Random.h"

namespace ard {

double IntPart(double x);   // toward zero
double RoundUp(double x);   // x when whole, else IntPart(x) + 1
int32_t IntBelow(double x); // IntPart(x) - 1 when whole, else IntPart(x)
// ln(n) / ln(10), kept inexact on purpose: IntPart(Log10(1000)) is 2, and callers count on it.
double Log10(int32_t n);
int16_t MaxLeadDigit(int16_t k);
int32_t GradeMaxNumber();
int32_t LevelMax(int16_t level);
double RandomNotEndingZero(double min, double max);
double RandomEnding1379(double min, double max);
bool LastDigitIn(double x, std::string_view digits);
int16_t DigitAt(int32_t n, int16_t k);

// A number whose bound is a fraction: exact in whole-number arithmetic, so that a bound such as
// 10/q - t/10 - u/100 that lands on a whole number is seen as whole.
struct Fraction {
  int64_t num = 0;
  int64_t den = 1;  // always positive
};
constexpr Fraction Frac(int64_t num, int64_t den = 1) {
  return den < 0 ? Fraction{-num, -den} : Fraction{num, den};
}
constexpr Fraction operator-(Fraction a, Fraction b) { return Frac(a.num * b.den - b.num * a.den, a.den * b.den); }
constexpr Fraction operator+(Fraction a, Fraction b) { return Frac(a.num * b.den + b.num * a.den, a.den * b.den); }
double IntPart(Fraction x);
double RoundUp(Fraction x);
int32_t IntBelow(Fraction x);

// Saturating conversions of whole draws into record fields: a value out of range never wraps.
int32_t ToI32(double v);
int16_t ToI16(double v);
int32_t ToI32(int64_t v);
int16_t ToI16(int64_t v);
inline int32_t ToI32(int32_t v) { return v; }
inline int16_t ToI16(int32_t v) { return ToI16(static_cast<int64_t>(v)); }
inline int16_t ToI16(int16_t v) { return v; }

// One draw RandomNumber(a, b) as a whole 32-bit number.
inline int32_t RandomInt(double min, double max) { return ToI32(RandomNumber(min, max)); }
// The even choice of the generators: RandomNumber(1, 10) < 6 takes the first alternative.
inline bool EvenChoice() { return RandomNumber(1, 10) < 6; }

// Small arithmetic the generators share.
int32_t GreatestCommonDivisor(int32_t a, int32_t b);  // of non-negative numbers; 0 and b give b
int32_t AllNinesOf(int32_t n);  // 9, 99, ... for n digits; 0 for n < 1
// base^exponent in whole numbers; 1 for an exponent of 0 or less.
constexpr int64_t IntPower(int64_t base, int exponent) {
  int64_t p = 1;
  for (int i = 0; i < exponent; ++i) p *= base;
  return p;
}
int16_t DigitCount(int64_t n);  // decimal digits of |n|; 1 for 0
// The number with these digits from the left.
inline int32_t FromDigits(std::initializer_list<int32_t> digits) {
  int32_t n = 0;
  for (int32_t d : digits) n = 10 * n + d;
  return n;
}

// Draws and bounds in wide whole numbers.
namespace draw {

// Only bounds no screen passes (a teacher's range up to 2^31 multiplied by a factor up to 2^31)
// reach numbers beyond this; every draw and product is held within it, so that sums and products
// of them never overflow, and the record fields saturate when they are stored.
inline constexpr int64_t kHuge = int64_t{1} << 53;

inline int64_t Clamp(int64_t v) { return v > kHuge ? kHuge : v < -kHuge ? -kHuge : v; }

// a x b, held within kHuge.
inline int64_t Mul(int64_t a, int64_t b) {
  int64_t r = 0;
  if (__builtin_mul_overflow(a, b, &r)) return (a < 0) != (b < 0) ? -kHuge : kHuge;
  return Clamp(r);
}

// RandomNumber(a, b): uniform in [a, b]; a when b = a - 1; a value from b + 1 to a when b < a - 1.
inline int64_t R(int64_t a, int64_t b) {
  const double v = RandomNumber(static_cast<double>(Clamp(a)), static_cast<double>(Clamp(b)));
  return Clamp(static_cast<int64_t>(v < -9e15 ? -9e15 : v > 9e15 ? 9e15 : v));
}

// IntPart(a / b), truncated toward zero. A zero divisor counts as 1: the callers' ranges may start
// at 0 and a bound must never divide by it.
inline int64_t Quot(int64_t a, int64_t b) {
  if (b == 0) b = 1;
  return a / b;
}

// RoundUp(a / b): the quotient when it is whole, else its whole part plus 1.
inline int64_t QuotUp(int64_t a, int64_t b) {
  if (b == 0) b = 1;
  const int64_t q = a / b;
  return a % b != 0 ? q + 1 : q;
}

// The larger of 1 and RoundUp(a / b).
inline int64_t AtLeastOne(int64_t a, int64_t b) {
  const int64_t q = QuotUp(a, b);
  return q < 1 ? 1 : q;
}

// a / b rounded to the nearest whole number, halves to even (the rounding of CLng and CInt).
inline int64_t RoundHalfEven(int64_t a, int64_t b) {
  if (b == 0) b = 1;
  if (b < 0) a = -a, b = -b;
  int64_t q = a / b, r = a % b;
  if (r < 0) q -= 1, r += b;  // floor division: 0 <= r < b
  if (2 * r > b || (2 * r == b && q % 2 != 0)) ++q;
  return q;
}

// The largest l with base^l <= n; 0 when n < base (also for n < 1, which has no logarithm).
inline int FloorLog(int64_t n, int64_t base) {
  int l = 0;
  for (int64_t p = base; p <= n; p *= base) ++l;
  return l;
}

// The smallest l with base^l >= n; 0 when n <= 1.
inline int CeilLog(int64_t n, int64_t base) {
  int l = 0;
  for (int64_t p = 1; p < n; p *= base) ++l;
  return l;
}

inline int64_t Min(int64_t a, int64_t b) { return a < b ? a : b; }
inline int64_t Max(int64_t a, int64_t b) { return a > b ? a : b; }

// Re-dimensions the list to the entries 0 .. last, all cleared.
inline void Redim(std::vector<double>& list, int64_t last) {
  list.assign(static_cast<size_t>(last < 0 ? 0 : last) + 1, 0.0);
}

// One RandomNumber(lo, hi) draw. Callers keep lo <= hi: a crossed range draws from the wrong side.
inline int32_t Draw(int64_t lo, int64_t hi) {
  return ToI32(RandomNumber(static_cast<double>(lo), static_cast<double>(hi)));
}
inline int16_t Draw16(int64_t lo, int64_t hi) {
  return ToI16(RandomNumber(static_cast<double>(lo), static_cast<double>(hi)));
}

// IntPart(a / b) and RoundUp(a / b) for positive whole a and b.
constexpr int32_t WholeQuotient(int32_t a, int32_t b) { return a / b; }
constexpr int32_t CeilQuotient(int32_t a, int32_t b) { return (a + b - 1) / b; }

// Two two-digit numbers whose sum carries neither in the units nor in the tens (sum at most 99):
// the first from 1 to 98, then the second digit by digit.
inline void NoCarryTwoDigitPair(int32_t& first, int32_t& second) {
  first = Draw(1, 98);
  const int32_t t = first / 10, u = first % 10;
  if (t == 9) {
    second = Draw(1, 9 - u);
  } else {
    const int32_t tens = Draw(1, 9 - t);
    second = 10 * tens + Draw(0, 9 - u);
  }
}

}  // namespace draw

}  // namespace ard
