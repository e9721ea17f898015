/*
 * Draws multiplications by a single digit, products of two sized factors, and divisions by a
 * digit, and writes operands and answer through references. The carry-controlled products draw the
 * multiplier q first and then the digits from the units upward, because the limits of a digit
 * depend on those to its right. A digit d followed by the decimal fraction f carries when q * (d +
 * f) reaches 10, so RoundUp(10/q - f) starts the carrying digits and IntBelow(10/q - f) ends the
 * others. Four dispatchers pick a carry pattern at random. Two division helpers build the dividend
 * from its parts; the third draws it and divides.
 */
#include "problems/arithmetic/Grade3MulDiv.h"

#include <algorithm>
#include <initializer_list>

#include "problems/draw/Draw.h"
#include "problems/arithmetic/DigitPatterns.h"

namespace ard {
namespace {

// Receives the operands by value and writes all three outputs together, so the product always
// matches them. The largest case sent here, 99999 * 9 = 899991, is far inside int32_t.
void Store(int32_t q, int32_t n, int32_t& factor, int32_t& digit, int32_t& product) {
  digit = q;
  factor = n;
  product = n * q;
}

// Digits of a product without any carry: each digit at most MaxLeadDigit(q), the leading one
// drawn first and from 1.
void NoCarry(int digits, int32_t& factor, int32_t& digit, int32_t& product) {
  // q has to come first because the digit limit m follows from it: with q = 3 a digit 3 gives 9
  // and stays in its column, while 4 gives 12 and would carry.
  int32_t q = RandomInt(2, 5);
  int32_t m = MaxLeadDigit(static_cast<int16_t>(q));
  int32_t n = RandomInt(1, m);
  // Appends one digit on the right, so 2, 0, 1 grows as 2, 20, 201. Zero is allowed here but not
  // in the leading draw, which keeps the length of n exact.
  for (int i = 1; i < digits; ++i) n = 10 * n + RandomInt(0, m);
  Store(q, n, factor, digit, product);
}

// 10/q less the value v of the lower digits: the bound where the current digit starts to carry.
Fraction Over(int32_t q) { return Frac(10, q); }
// Weight of a digit that stands place columns to the right of the current one: Tenths(7, 2) is
// 7/100. Limits built from it can fall exactly on a whole number, as 100/8 - 5/10 - 10 = 2 does,
// where a floating-point error could shift a digit range by one.
Fraction Tenths(int32_t d, int place) { return Frac(d, IntPower(10, place)); }

}  // namespace

void Random3115(int32_t& factor, int32_t& digit, int32_t& product) { NoCarry(2, factor, digit, product); }
void Random3116(int32_t& factor, int32_t& digit, int32_t& product) { NoCarry(3, factor, digit, product); }
void Random3209(int32_t& factor, int32_t& digit, int32_t& product) { NoCarry(4, factor, digit, product); }
void Random3220(int32_t& factor, int32_t& digit, int32_t& product) { NoCarry(5, factor, digit, product); }

void Random3117(int32_t& factor, int32_t& digit, int32_t& product) {
  switch (RandomInt(1, 3)) {
    case 1: Random3117a(factor, digit, product); break;
    case 2: Random3117b(factor, digit, product); break;
    default: Random3117c(factor, digit, product); break;
  }
}

// Carries out of the units only, so the product keeps two digits.
void Random3117a(int32_t& factor, int32_t& digit, int32_t& product) {
  int32_t q = RandomInt(2, 8);
  // The upper limit leaves room for t = 1, which needs 10/q - u/10 > 1, that is u < 100/q - 10.
  // For q = 8 only u = 2 remains, giving 12 * 8 = 96. For q = 9 no u would fit, hence the range of
  // q ends at 8.
  int32_t u = RandomInt(RoundUp(Over(q)), std::min(9, IntBelow(Frac(100, q) - Frac(10))));
  int32_t t = RandomInt(1, IntBelow(Over(q) - Tenths(u, 1)));
  Store(q, FromDigits({t, u}), factor, digit, product);
}

// Both columns carry, so the product has three digits.
void Random3117b(int32_t& factor, int32_t& digit, int32_t& product) {
  int32_t q = RandomInt(2, 9);
  int32_t u = RandomInt(RoundUp(Over(q)), 9);
  // Even q = 9 with u = 9 leaves 10/9 - 9/10 above zero, so the lower limit is at least 1 and the
  // leading digit cannot be zero. With q = 4 and u = 7 the limit 1.8 becomes 2: 27 * 4 = 108.
  int32_t t = RandomInt(RoundUp(Over(q) - Tenths(u, 1)), 9);
  Store(q, FromDigits({t, u}), factor, digit, product);
}

void Random3117c(int32_t& factor, int32_t& digit, int32_t& product) {
  int32_t q = RandomInt(2, 9);
  int32_t u = RandomInt(RoundUp(Over(q)), 9);
  // Only the units are forced to carry; the tens may go either way, as in 15 * 4 = 60 and 35 * 4 =
  // 140.
  int32_t t = RandomInt(1, 9);
  Store(q, FromDigits({t, u}), factor, digit, product);
}

void Random3118a(int32_t& factor, int32_t& digit, int32_t& product) {
  int32_t q = RandomInt(2, 9);
  int32_t u = RandomInt(RoundUp(Over(q)), 9);
  int32_t t = RandomInt(0, IntBelow(Over(q) - Tenths(u, 1)));
  // The tens column passes nothing on, so h is limited by 10/q alone. With q = 9 and u = 2 this
  // leaves t = 0 and h = 1: 102 * 9 = 918.
  int32_t h = RandomInt(1, IntBelow(Over(q)));
  Store(q, FromDigits({h, t, u}), factor, digit, product);
}

void Random3118b(int32_t& factor, int32_t& digit, int32_t& product) {
  int32_t q = RandomInt(2, 8);
  int32_t u = RandomInt(RoundUp(Over(q)), 9);
  // The lower limit makes the tens carry, and the upper one keeps h = 1 possible. With q = 8 and u
  // = 2 both limits meet at t = 2, giving 122 * 8 = 976; with q = 9 they would exclude each other.
  int32_t t = RandomInt(RoundUp(Over(q) - Tenths(u, 1)),
                        std::min(9, IntBelow(Frac(100, q) - Tenths(u, 1) - Frac(10))));
  int32_t h = RandomInt(1, IntBelow(Over(q) - Tenths(t, 1) - Tenths(u, 2)));
  Store(q, FromDigits({h, t, u}), factor, digit, product);
}

void Random3118c(int32_t& factor, int32_t& digit, int32_t& product) {
  int32_t q = RandomInt(2, 8);
  int32_t u = RandomInt(RoundUp(Over(q)), 9);
  // Starting from 0 instead of the carry limit lets the tens carry or not. The cap stays, since
  // without it the range for h could be empty.
  int32_t t = RandomInt(0, std::min(9, IntBelow(Frac(100, q) - Tenths(u, 1) - Frac(10))));
  int32_t h = RandomInt(1, IntBelow(Over(q) - Tenths(t, 1) - Tenths(u, 2)));
  Store(q, FromDigits({h, t, u}), factor, digit, product);
}

// All three patterns carry out of the units and keep the product below 1000; only Random3118a can
// draw q = 9.
void RandomThreeDigitTimesDigit(int32_t& factor, int32_t& digit, int32_t& product) {
  switch (RandomInt(1, 3)) {
    case 1: Random3118a(factor, digit, product); break;
    case 2: Random3118b(factor, digit, product); break;
    default: Random3118c(factor, digit, product); break;
  }
}

// Variants a to e keep the product at four digits, while f pushes it to five.
void Random3210(int32_t& factor, int32_t& digit, int32_t& product) {
  switch (RandomInt(1, 6)) {
    case 1: Random3210a(factor, digit, product); break;
    case 2: Random3210b(factor, digit, product); break;
    case 3: Random3210c(factor, digit, product); break;
    case 4: Random3210d(factor, digit, product); break;
    case 5: Random3210e(factor, digit, product); break;
    default: Random3210f(factor, digit, product); break;
  }
}

void Random3210a(int32_t& factor, int32_t& digit, int32_t& product) {
  int32_t q = RandomInt(2, 9);
  int32_t u = RandomInt(RoundUp(Over(q)), 9);
  int32_t t = RandomInt(0, IntBelow(Over(q) - Tenths(u, 1)));
  // Only the units carry, so nothing reaches the hundreds or thousands, and both are limited by
  // plain 10/q.
  int32_t h = RandomInt(0, IntBelow(Over(q)));
  int32_t th = RandomInt(1, IntBelow(Over(q)));
  Store(q, FromDigits({th, h, t, u}), factor, digit, product);
}

void Random3210b(int32_t& factor, int32_t& digit, int32_t& product) {
  int32_t q = RandomInt(2, 8);
  int32_t u = RandomInt(0, IntBelow(Over(q)));
  int32_t t = RandomInt(0, IntBelow(Over(q)));
  // u and t do not carry, so the hundreds receive nothing and the lower limit needs no correction.
  // The cap keeps th = 1 possible: q = 8 forces h = 2 and th = 1, as in 1211 * 8 = 9688.
  int32_t h = RandomInt(RoundUp(Over(q)), std::min(9, IntBelow(Frac(100, q) - Frac(10))));
  int32_t th = RandomInt(1, IntBelow(Over(q) - Tenths(h, 1)));
  Store(q, FromDigits({th, h, t, u}), factor, digit, product);
}

void Random3210c(int32_t& factor, int32_t& digit, int32_t& product) {
  int32_t q = RandomInt(2, 9);
  int32_t u = RandomInt(RoundUp(Over(q)), 9);
  int32_t t = RandomInt(RoundUp(Over(q) - Tenths(u, 1)), 9);
  // Units and tens carry and the hundreds absorb it. The range cannot be empty, because 10/9 -
  // 0.99 is still above zero; q = 9 can give 1012 * 9 = 9108.
  int32_t h = RandomInt(0, IntBelow(Over(q) - Tenths(t, 1) - Tenths(u, 2)));
  int32_t th = RandomInt(1, IntBelow(Over(q)));
  Store(q, FromDigits({th, h, t, u}), factor, digit, product);
}

void Random3210d(int32_t& factor, int32_t& digit, int32_t& product) {
  int32_t q = RandomInt(2, 8);
  int32_t u = RandomInt(RoundUp(Over(q)), 9);
  int32_t t = RandomInt(RoundUp(Over(q) - Tenths(u, 1)), 9);
  // Here the three lower columns carry and the thousands must absorb the last carry, so h is
  // bounded on both sides: 1222 * 8 = 9776 is one result.
  int32_t h = RandomInt(RoundUp(Over(q) - Tenths(t, 1) - Tenths(u, 2)),
                        std::min(9, IntBelow(Frac(100, q) - Tenths(t, 1) - Tenths(u, 2) - Frac(10))));
  int32_t th = RandomInt(1, IntBelow(Over(q) - Tenths(h, 1) - Tenths(t, 2) - Tenths(u, 3)));
  Store(q, FromDigits({th, h, t, u}), factor, digit, product);
}

void Random3210e(int32_t& factor, int32_t& digit, int32_t& product) {
  int32_t q = RandomInt(2, 8);
  int32_t u = RandomInt(RoundUp(Over(q)), 9);
  int32_t t = RandomInt(0, 9);
  // The tens are free and the hundreds may carry or not; the cap only ensures that a nonzero th
  // can still end the chain of carries.
  int32_t h = RandomInt(0, std::min(9, IntBelow(Frac(100, q) - Tenths(t, 1) - Tenths(u, 2) - Frac(10))));
  int32_t th = RandomInt(1, IntBelow(Over(q) - Tenths(h, 1) - Tenths(t, 2) - Tenths(u, 3)));
  Store(q, FromDigits({th, h, t, u}), factor, digit, product);
}

void Random3210f(int32_t& factor, int32_t& digit, int32_t& product) {
  int32_t q = RandomInt(2, 9);
  int32_t u = RandomInt(0, 9);
  int32_t t = RandomInt(0, 9);
  // h carries by itself, whatever t and u are, and th is then raised until it carries too. With q
  // = 4 and 300 as the lower digits, th starts at 3: 3300 * 4 = 13200, whereas 2300 * 4 = 9200
  // would stay at four digits.
  int32_t h = RandomInt(RoundUp(Over(q)), 9);
  int32_t th = RandomInt(RoundUp(Over(q) - Tenths(h, 1) - Tenths(t, 2) - Tenths(u, 3)), 9);
  Store(q, FromDigits({th, h, t, u}), factor, digit, product);
}

void Random3221(int32_t& factor, int32_t& digit, int32_t& product) {
  switch (RandomInt(1, 6)) {
    case 1: Random3221a(factor, digit, product); break;
    case 2: Random3221b(factor, digit, product); break;
    case 3: Random3221c(factor, digit, product); break;
    case 4: Random3221d(factor, digit, product); break;
    case 5: Random3221e(factor, digit, product); break;
    default: Random3221f(factor, digit, product); break;
  }
}

// A carry arises in the units only; with q = 9 a possible result is 11102 * 9 = 99918.
void Random3221a(int32_t& factor, int32_t& digit, int32_t& product) {
  int32_t q = RandomInt(2, 9);
  int32_t u = RandomInt(RoundUp(Over(q)), 9);
  int32_t t = RandomInt(0, IntBelow(Over(q) - Tenths(u, 1)));
  int32_t h = RandomInt(0, IntBelow(Over(q)));
  int32_t th = RandomInt(0, IntBelow(Over(q)));
  int32_t tth = RandomInt(1, IntBelow(Over(q)));
  Store(q, FromDigits({tth, th, h, t, u}), factor, digit, product);
}

void Random3221b(int32_t& factor, int32_t& digit, int32_t& product) {
  int32_t q = RandomInt(2, 9);
  int32_t u = RandomInt(RoundUp(Over(q)), 9);
  int32_t t = RandomInt(RoundUp(Over(q) - Tenths(u, 1)), 9);
  // The chain of carries from units and tens stops here, which is why th and tth use the
  // uncorrected limit.
  int32_t h = RandomInt(0, IntBelow(Over(q) - Tenths(t, 1) - Tenths(u, 2)));
  int32_t th = RandomInt(0, IntBelow(Over(q)));
  int32_t tth = RandomInt(1, IntBelow(Over(q)));
  Store(q, FromDigits({tth, th, h, t, u}), factor, digit, product);
}

void Random3221c(int32_t& factor, int32_t& digit, int32_t& product) {
  int32_t q = RandomInt(2, 9);
  int32_t u = RandomInt(RoundUp(Over(q)), 9);
  int32_t t = RandomInt(RoundUp(Over(q) - Tenths(u, 1)), 9);
  // No cap is needed as in Random3210d: the column that absorbs this carry is not the leading one
  // and may be 0.
  int32_t h = RandomInt(RoundUp(Over(q) - Tenths(t, 1) - Tenths(u, 2)), 9);
  int32_t th = RandomInt(0, IntBelow(Over(q) - Tenths(h, 1) - Tenths(t, 2) - Tenths(u, 3)));
  int32_t tth = RandomInt(1, IntBelow(Over(q)));
  Store(q, FromDigits({tth, th, h, t, u}), factor, digit, product);
}

void Random3221e(int32_t& factor, int32_t& digit, int32_t& product) {
  int32_t q = RandomInt(2, 8);
  int32_t u = RandomInt(RoundUp(Over(q)), 9);
  int32_t t = RandomInt(0, 9);
  int32_t h = RandomInt(0, 9);
  // Capped so that tth = 1 still fits and the product keeps five digits. With q = 8 and 002 as the
  // lower digits th ends at 2: 12002 * 8 = 96016, while 13002 * 8 = 104016 has six.
  int32_t th = RandomInt(
      0, std::min(9, IntBelow(Frac(100, q) - Tenths(h, 1) - Tenths(t, 2) - Tenths(u, 3) - Frac(10))));
  int32_t tth = RandomInt(1, IntBelow(Over(q) - Tenths(th, 1) - Tenths(h, 2) - Tenths(t, 3) - Tenths(u, 4)));
  Store(q, FromDigits({tth, th, h, t, u}), factor, digit, product);
}

void Random3221f(int32_t& factor, int32_t& digit, int32_t& product) {
  int32_t q = RandomInt(2, 9);
  int32_t u = RandomInt(RoundUp(Over(q)), 9);
  int32_t t = RandomInt(0, 9);
  int32_t h = RandomInt(0, 9);
  int32_t th = RandomInt(0, 9);
  // The leading column has to carry, so the product has six digits. With q = 4 and 5003 as the
  // lower digits the limit 1.9997 becomes 2: 25003 * 4 = 100012.
  int32_t tth = RandomInt(RoundUp(Over(q) - Tenths(th, 1) - Tenths(h, 2) - Tenths(t, 3) - Tenths(u, 4)), 9);
  Store(q, FromDigits({tth, th, h, t, u}), factor, digit, product);
}

// Expects m and n of at least 1; a length of 1 starts at 10^0 = 1, so no factor is zero.
void RandomSizedProduct(int32_t& first, int32_t& second, int32_t& product, int16_t m, int16_t n) {
  first = RandomInt(static_cast<double>(IntPower(10, m - 1)), AllNinesOf(m));
  second = RandomInt(static_cast<double>(IntPower(10, n - 1)), AllNinesOf(n));
  // The cast widens before multiplying, since two five-digit factors can exceed int32_t. As long
  // as m + n is at most 9, the product stays below 10^9 and fits.
  product = ToI32(static_cast<int64_t>(first) * second);
}

namespace {
// q := 2..9, quotient := lo..hi with the bounds RoundUp(low / q) and IntPart(high / q).
void ExactDivision(int32_t low, int32_t high, int32_t& dividend, int32_t& divisor, int32_t& quotient) {
  int32_t q = RandomInt(2, 9);
  divisor = q;
  // Rounding inward at both ends keeps the dividend within low..high. For 10..99 and q = 7 the
  // quotient runs from 2 to 14 and the dividend from 14 to 98.
  quotient = RandomInt(RoundUp(Frac(low, q)), IntPart(Frac(high, q)));
  dividend = q * quotient;
}

void DivisionWithRemainder(int32_t low, int32_t high, int32_t& dividend, int32_t& divisor, int32_t& quotient,
                           int32_t& remainder) {
  int32_t q = RandomInt(2, 9);
  divisor = q;
  // Starts at 1, so the division never comes out even, and stays below q as a remainder must; q =
  // 2 leaves just s = 1.
  int32_t s = RandomInt(1, q - 1);
  remainder = s;
  // s is taken off both limits because it is added back to the dividend. For 10..99 with q = 4 and
  // s = 3 the quotient runs from 2 to 24 and the dividend from 11 to 99.
  quotient = RandomInt(RoundUp(Frac(low - s, q)), IntPart(Frac(high - s, q)));
  dividend = q * quotient + s;
}

void AnyDivision(int32_t low, int32_t high, int32_t& dividend, int32_t& divisor, int32_t& quotient,
                 int32_t& remainder) {
  // The dividend is drawn without regard to the divisor, so a remainder of 0 can occur. It is read
  // back after divisor is written, so the two must be separate variables.
  dividend = RandomInt(low, high);
  int32_t q = RandomInt(2, 9);
  divisor = q;
  quotient = dividend / q;
  remainder = dividend % q;
}
}  // namespace

// The range limits the dividend, not the quotient, which can have a single digit: 18 / 9 = 2.
void Random3119(int32_t& dividend, int32_t& divisor, int32_t& quotient) { ExactDivision(10, 99, dividend, divisor, quotient); }
void Random3121(int32_t& dividend, int32_t& divisor, int32_t& quotient) { ExactDivision(10, 99, dividend, divisor, quotient); }
void Random3120(int32_t& dividend, int32_t& divisor, int32_t& quotient) { ExactDivision(100, 999, dividend, divisor, quotient); }
void Random3211(int32_t& dividend, int32_t& divisor, int32_t& quotient) { ExactDivision(1000, 9999, dividend, divisor, quotient); }
void Random3226(int32_t& dividend, int32_t& divisor, int32_t& quotient) { ExactDivision(10, 9999, dividend, divisor, quotient); }

void Random3222(int32_t& dividend, int32_t& divisor, int32_t& quotient) {
  int32_t q = RandomInt(2, 9);
  divisor = q;
  // Unlike in ExactDivision, the lower limit applies to the quotient, which therefore always has
  // five digits. For q = 9 it runs from 10000 to 11111.
  quotient = RandomInt(10000, IntPart(Frac(99999, q)));
  dividend = q * quotient;
}

void Random3122(int32_t& dividend, int32_t& divisor, int32_t& quotient, int32_t& remainder) {
  DivisionWithRemainder(10, 99, dividend, divisor, quotient, remainder);
}
void Random3123(int32_t& dividend, int32_t& divisor, int32_t& quotient, int32_t& remainder) {
  DivisionWithRemainder(100, 999, dividend, divisor, quotient, remainder);
}
void Random3124(int32_t& dividend, int32_t& divisor, int32_t& quotient, int32_t& remainder) {
  DivisionWithRemainder(10, 999, dividend, divisor, quotient, remainder);
}
void Random3212(int32_t& dividend, int32_t& divisor, int32_t& quotient, int32_t& remainder) {
  DivisionWithRemainder(1000, 9999, dividend, divisor, quotient, remainder);
}
// The quotient may have four digits here, in contrast to Random3222: q = 9 with s = 8 starts at
// 1111, which gives 10007.
void Random3223(int32_t& dividend, int32_t& divisor, int32_t& quotient, int32_t& remainder) {
  DivisionWithRemainder(10000, 99999, dividend, divisor, quotient, remainder);
}
void Random3227(int32_t& dividend, int32_t& divisor, int32_t& quotient, int32_t& remainder) {
  DivisionWithRemainder(10, 9999, dividend, divisor, quotient, remainder);
}
// Shares its dividend range with Random3124 but also admits divisions without remainder.
void Random3125(int32_t& dividend, int32_t& divisor, int32_t& quotient, int32_t& remainder) {
  AnyDivision(10, 999, dividend, divisor, quotient, remainder);
}
void Random3225(int32_t& dividend, int32_t& divisor, int32_t& quotient, int32_t& remainder) {
  AnyDivision(1000, 9999, dividend, divisor, quotient, remainder);
}

}  // namespace ard
