/*
 * Draws random whole-number exercises and hands every term back through reference parameters. The
 * limits of each draw come from the values already drawn, so a condition such as a smallest
 * operand or a forced carry holds by construction and no draw is thrown away. Public functions
 * without a letter mostly pick a lettered variant by a random switch; the variants pass digit
 * counts or ranges to a few helpers in the unnamed namespace. Products and exact dividends are
 * computed last from the drawn factors, so the terms agree. No state is kept here between calls.
 */
#include "problems/arithmetic/Grade4Whole.h"

#include <algorithm>

#include "problems/arithmetic/Grade3MulDiv.h"
#include "problems/draw/Draw.h"

namespace ard {
namespace {

// 999,999, 9,999,999, 99,999,999 or 999,999,999, each as likely.
double NineDigitCeiling() {
  // With k = 0 the formula gives 0 * 1000000 + 999999, and with k = 3 it gives 999 * 1000000 +
  // 999999. Drawing the exponent first gives the shorter lengths an equal share; one flat draw up
  // to 999,999,999 would rarely produce them.
  int32_t k = RandomInt(0, 3);
  return static_cast<double>((IntPower(10, k) - 1) * 1000000 + 999999);
}

// The factors are widened to 64 bits before multiplying, so the multiplication itself cannot
// overflow; ToI32 then narrows the result for the int32_t terms.
int32_t Times(int32_t a, int32_t b) { return ToI32(static_cast<int64_t>(a) * b); }

// A multiplicand of `digits` digits, each at most m and the first at least 1.
int32_t DigitsAtMost(int digits, int32_t m) {
  // The first digit is drawn apart from the rest because a zero there would shorten the number.
  // With three digits and m = 4, draws of 2, 0 and 4 build 2, then 20, then 204.
  int32_t n = RandomInt(1, m);
  for (int i = 1; i < digits; ++i) n = 10 * n + RandomInt(0, m);
  return n;
}

// Draws the multiplier first, since its digits decide how large the digits of the multiplicand may
// be. The multiplier's tens digit starts at 1 to keep it a two-digit number, while its units digit
// may be 0.
void NoCarryTwoDigit(int digits, int32_t& first, int32_t& second, int32_t& product) {
  int32_t u = RandomInt(0, 5);
  int32_t t = RandomInt(1, 5);
  second = 10 * t + u;
  // Every digit of the multiplicand meets both multiplier digits, so the stricter of the two
  // limits has to apply to all of them.
  int32_t m = std::min(MaxLeadDigit(static_cast<int16_t>(u)), MaxLeadDigit(static_cast<int16_t>(t)));
  first = DigitsAtMost(digits, m);
  product = Times(first, second);
}

// Works like NoCarryTwoDigit with one more multiplier digit. Tens and units may both be 0, so 300
// is a possible multiplier, but the hundreds digit is at least 1.
void NoCarryThreeDigit(int digits, int32_t& first, int32_t& second, int32_t& product) {
  int32_t h = RandomInt(1, 5);
  int32_t t = RandomInt(0, 5);
  int32_t u = RandomInt(0, 5);
  second = 100 * h + 10 * t + u;
  // The smallest of three limits is taken, because a multiplicand digit that suits only one or two
  // of the multiplier digits would break the rule for the third.
  int32_t m = std::min({MaxLeadDigit(static_cast<int16_t>(h)), MaxLeadDigit(static_cast<int16_t>(t)),
                        MaxLeadDigit(static_cast<int16_t>(u))});
  first = DigitsAtMost(digits, m);
  product = Times(first, second);
}

using DigitProduct = void (*)(int32_t&, int32_t&, int32_t&);

// A grade-3 product with carrying gives the multiplicand and the multiplier's units digit.
void CarryTwoDigit(DigitProduct source, int32_t& first, int32_t& second, int32_t& product) {
  // The source fills first, u and product together. Its product belongs to the one-digit
  // multiplier, so it only serves as a scratch value until the last line replaces it: with u = 7
  // and a tens draw of 4, second becomes 47 and the product is worked out again.
  int32_t u = 0;
  source(first, u, product);
  second = 10 * RandomInt(1, 9) + u;
  product = Times(first, second);
}

// Keeps the source's digit in the units place, so the pairing of first and u that the source chose
// survives in the longer multiplier. The tens digit may be 0, giving multipliers such as 407; the
// hundreds digit may not.
void CarryThreeDigit(DigitProduct source, int32_t& first, int32_t& second, int32_t& product) {
  int32_t u = 0;
  source(first, u, product);
  int32_t tens = RandomInt(0, 9);
  int32_t hundreds = RandomInt(1, 9);
  second = 100 * hundreds + 10 * tens + u;
  product = Times(first, second);
}

// Adapts Random4152 to the three-argument DigitProduct pointer type. The value 1 is a filler, as
// Random4152 leaves its fourth parameter unnamed.
void Random4152Core(int32_t& first, int32_t& second, int32_t& product) { Random4152(first, second, product, 1); }

// Builds a division without remainder backwards: divisor, then quotient, then their product as
// dividend. The callers pass a low above dHigh, which keeps the quotient at 2 or more, and a high
// large enough that the quotient range is never empty.
void Exact(int32_t dLow, int32_t dHigh, int32_t low, int32_t high, int32_t& dividend, int32_t& divisor,
           int32_t& quotient) {
  int32_t d = RandomInt(dLow, dHigh);
  divisor = d;
  // Rounding up at the low end and down at the high end keeps the dividend inside low..high. For d
  // = 37 and 100..999 the quotient runs from 3 to 27, so the dividend runs from 111 to 999.
  quotient = RandomInt(RoundUp(Frac(low, d)), high / d);
  dividend = Times(d, quotient);
}

// Also works backwards, but needs the remainder before the quotient, because the smallest usable
// quotient depends on it.
void WithRemainder(int32_t dLow, int32_t dHigh, int32_t low, int32_t high, int32_t& dividend, int32_t& divisor,
                   int32_t& quotient, int32_t& remainder) {
  int32_t d = RandomInt(dLow, dHigh);
  divisor = d;
  // Starting at 1 rules out an exact division, and stopping at d - 1 keeps the remainder below the
  // divisor. This needs d to be at least 2; the callers start at 10 or 100.
  int32_t r = RandomInt(1, d - 1);
  remainder = r;
  // The remainder adds to the dividend, so it is taken off low first. With low = 100, d = 37 and r
  // = 5 the smallest quotient is 3, giving 116; a quotient of 2 would give only 79.
  quotient = RandomInt(RoundUp(Frac(low - r, d)), high / d);
  dividend = ToI32(static_cast<int64_t>(d) * quotient + r);
}

}  // namespace

// Picks the size class first, so five-digit, seven-digit and nine- or ten-digit numbers share the
// draws. The value is a double because 9,999,999,999 does not fit in an int32_t.
void Random4104a(double& value) {
  switch (RandomInt(1, 3)) {
    case 1: value = RandomNumber(10000, 99999); break;
    case 2: value = RandomNumber(1000000, 9999999); break;
    default: value = RandomNumber(100000000, 9999999999.0); break;
  }
}

void Random4105(double& value) { Random4104a(value); }

// Draws the difference first and places the minuend at least 100,000 above it, so the subtrahend
// has at least six digits and the result is never negative.
void Random4107(int32_t& minuend, int32_t& subtrahend, int32_t& difference) {
  int32_t k = RandomInt(0, 3);
  double a = static_cast<double>((IntPower(10, k) - 1) * 1000000 + 899999);
  // The limit a stops 100,000 short of the largest minuend, so the next range is never empty. With
  // k = 0, a difference of 250,000 allows minuends from 350,000 to 999,999 and so subtrahends from
  // 100,000 to 749,999.
  difference = RandomInt(0, a);
  minuend = RandomInt(difference + 100000.0, a + 100000);
  subtrahend = minuend - difference;
}

// Each case draws the result or an intermediate value and derives the operands from it. The three
// operands are at least 100,000, no intermediate value is negative or above the ceiling, and the
// result can be 0 in the first and third cases. In op1 and op2, 0 stands for plus and 1 for minus.
void Random4108(int32_t& first, int32_t& second, int32_t& third, int32_t& result, int16_t& op1, int16_t& op2) {
  double a = NineDigitCeiling();
  switch (RandomInt(1, 3)) {
    case 1: {  // first + second - third
      op1 = 0;
      op2 = 1;
      // s is the sum of the first two terms. It starts at 200,000 so that both can be at least
      // 100,000; a smaller s would leave the draw of first without a valid range.
      int32_t s = RandomInt(200000, a);
      third = RandomInt(100000, s);
      result = s - third;
      first = RandomInt(100000, s - 100000);
      second = s - first;
      break;
    }
    case 2: {  // first - second + third
      op1 = 1;
      op2 = 0;
      result = RandomInt(100000, a);
      // e is the value after the subtraction. For a result of 500,000 and e = 150,000, third is
      // 350,000; drawing first as 600,000 makes second 450,000, and 600,000 - 450,000 + 350,000
      // gives 500,000 again.
      int32_t e = RandomInt(0, result - 100000);
      third = result - e;
      first = RandomInt(e + 100000.0, a);
      second = first - e;
      break;
    }
    default: {  // first - second - third
      op1 = 1;
      op2 = 1;
      result = RandomInt(0, a - 200000);
      // e is again the value after the first subtraction. It lies 100,000 or more above the result
      // to leave room for third, and 100,000 or more below the ceiling to leave room for second,
      // which is why the result stops at a - 200,000.
      int32_t e = RandomInt(result + 100000.0, a - 100000);
      third = e - result;
      first = RandomInt(e + 100000.0, a);
      second = first - e;
      break;
    }
  }
}

// The variants differ only in the length of the multiplicand, from two digits in the first to six
// in the last.
void Random4109(int32_t& first, int32_t& second, int32_t& product) {
  switch (RandomInt(1, 5)) {
    case 1: Random4109a(first, second, product); break;
    case 2: Random4109b(first, second, product); break;
    case 3: Random4109c(first, second, product); break;
    case 4: Random4109d(first, second, product); break;
    default: Random4109e(first, second, product); break;
  }
}
void Random4109a(int32_t& first, int32_t& second, int32_t& product) { NoCarryTwoDigit(2, first, second, product); }
void Random4109b(int32_t& first, int32_t& second, int32_t& product) { NoCarryTwoDigit(3, first, second, product); }
void Random4109c(int32_t& first, int32_t& second, int32_t& product) { NoCarryTwoDigit(4, first, second, product); }
void Random4109d(int32_t& first, int32_t& second, int32_t& product) { NoCarryTwoDigit(5, first, second, product); }
void Random4109e(int32_t& first, int32_t& second, int32_t& product) { NoCarryTwoDigit(6, first, second, product); }

// The variants differ only in the one-digit product they extend. Each source is passed as a
// pointer, so a new one must match the DigitProduct signature.
void Random4110(int32_t& first, int32_t& second, int32_t& product) {
  switch (RandomInt(1, 5)) {
    case 1: Random4110a(first, second, product); break;
    case 2: Random4110b(first, second, product); break;
    case 3: Random4110c(first, second, product); break;
    case 4: Random4110d(first, second, product); break;
    default: Random4110e(first, second, product); break;
  }
}
void Random4110a(int32_t& first, int32_t& second, int32_t& product) { CarryTwoDigit(&Random3117a, first, second, product); }
void Random4110b(int32_t& first, int32_t& second, int32_t& product) {
  CarryTwoDigit(&RandomThreeDigitTimesDigit, first, second, product);
}
void Random4110c(int32_t& first, int32_t& second, int32_t& product) { CarryTwoDigit(&Random3210, first, second, product); }
void Random4110d(int32_t& first, int32_t& second, int32_t& product) { CarryTwoDigit(&Random3221, first, second, product); }
void Random4110e(int32_t& first, int32_t& second, int32_t& product) { CarryTwoDigit(&Random4152Core, first, second, product); }

void Random4111(int32_t& first, int32_t& second, int32_t& product) {
  switch (RandomInt(1, 4)) {
    case 1: Random4111a(first, second, product); break;
    case 2: Random4111b(first, second, product); break;
    case 3: Random4111c(first, second, product); break;
    default: Random4111d(first, second, product); break;
  }
}
void Random4111a(int32_t& first, int32_t& second, int32_t& product) { NoCarryThreeDigit(3, first, second, product); }
void Random4111b(int32_t& first, int32_t& second, int32_t& product) { NoCarryThreeDigit(4, first, second, product); }
void Random4111c(int32_t& first, int32_t& second, int32_t& product) { NoCarryThreeDigit(5, first, second, product); }
void Random4111d(int32_t& first, int32_t& second, int32_t& product) { NoCarryThreeDigit(6, first, second, product); }

// Uses the sources of Random4110 except Random3117a, this time under a three-digit multiplier.
void Random4112(int32_t& first, int32_t& second, int32_t& product) {
  switch (RandomInt(1, 4)) {
    case 1: Random4112a(first, second, product); break;
    case 2: Random4112b(first, second, product); break;
    case 3: Random4112c(first, second, product); break;
    default: Random4112d(first, second, product); break;
  }
}
void Random4112a(int32_t& first, int32_t& second, int32_t& product) {
  CarryThreeDigit(&RandomThreeDigitTimesDigit, first, second, product);
}
void Random4112b(int32_t& first, int32_t& second, int32_t& product) { CarryThreeDigit(&Random3210, first, second, product); }
void Random4112c(int32_t& first, int32_t& second, int32_t& product) { CarryThreeDigit(&Random3221, first, second, product); }
void Random4112d(int32_t& first, int32_t& second, int32_t& product) { CarryThreeDigit(&Random4152Core, first, second, product); }

void Random4113(int32_t& first, int32_t& second, int32_t& product) {
  int32_t a = RandomInt(1, 8);
  // The two sizes add up to at most 9. Since a stops at 8, there is room for b even in the extreme
  // case, where only b = 1 remains.
  int32_t b = RandomInt(1, 9 - a);
  RandomSizedProduct(first, second, product, static_cast<int16_t>(a), static_cast<int16_t>(b));
}

void Random4114(int32_t& dividend, int32_t& divisor, int32_t& quotient) {
  switch (RandomInt(1, 3)) {
    case 1: Random4114a(dividend, divisor, quotient); break;
    case 2: Random4114b(dividend, divisor, quotient); break;
    default: Random4114c(dividend, divisor, quotient); break;
  }
}
void Random4114a(int32_t& dividend, int32_t& divisor, int32_t& quotient) { Exact(10, 99, 100, 999, dividend, divisor, quotient); }
void Random4114b(int32_t& dividend, int32_t& divisor, int32_t& quotient) { Exact(10, 99, 1000, 9999, dividend, divisor, quotient); }
void Random4114c(int32_t& dividend, int32_t& divisor, int32_t& quotient) { Exact(10, 99, 10000, 99999, dividend, divisor, quotient); }

// Shares its first three variants with Random4114, so a change to one of their ranges affects both
// functions.
void Random4116(int32_t& dividend, int32_t& divisor, int32_t& quotient) {
  switch (RandomInt(1, 4)) {
    case 1: Random4114a(dividend, divisor, quotient); break;
    case 2: Random4114b(dividend, divisor, quotient); break;
    case 3: Random4114c(dividend, divisor, quotient); break;
    default: Random4116d(dividend, divisor, quotient); break;
  }
}
void Random4116d(int32_t& dividend, int32_t& divisor, int32_t& quotient) {
  Exact(10, 99, 100000, 999999999, dividend, divisor, quotient);
}

void Random4118(int32_t& dividend, int32_t& divisor, int32_t& quotient) {
  switch (RandomInt(1, 3)) {
    case 1: Random4118a(dividend, divisor, quotient); break;
    case 2: Random4118b(dividend, divisor, quotient); break;
    default: Random4118c(dividend, divisor, quotient); break;
  }
}
void Random4118a(int32_t& dividend, int32_t& divisor, int32_t& quotient) { Exact(100, 999, 1000, 9999, dividend, divisor, quotient); }
void Random4118b(int32_t& dividend, int32_t& divisor, int32_t& quotient) {
  Exact(100, 999, 10000, 99999, dividend, divisor, quotient);
}
void Random4118c(int32_t& dividend, int32_t& divisor, int32_t& quotient) {
  Exact(100, 999, 100000, 999999, dividend, divisor, quotient);
}

// Shares two variants with Random4118 and replaces the third with one whose dividend may reach
// 999,999,999.
void Random4120(int32_t& dividend, int32_t& divisor, int32_t& quotient) {
  switch (RandomInt(1, 3)) {
    case 1: Random4118a(dividend, divisor, quotient); break;
    case 2: Random4118b(dividend, divisor, quotient); break;
    default: Random4120c(dividend, divisor, quotient); break;
  }
}
void Random4120c(int32_t& dividend, int32_t& divisor, int32_t& quotient) {
  Exact(100, 999, 100000, 999999999, dividend, divisor, quotient);
}

void Random4115(int32_t& dividend, int32_t& divisor, int32_t& quotient, int32_t& remainder) {
  switch (RandomInt(1, 3)) {
    case 1: Random4115a(dividend, divisor, quotient, remainder); break;
    case 2: Random4115b(dividend, divisor, quotient, remainder); break;
    default: Random4115c(dividend, divisor, quotient, remainder); break;
  }
}
void Random4115a(int32_t& dividend, int32_t& divisor, int32_t& quotient, int32_t& remainder) {
  WithRemainder(10, 99, 100, 999, dividend, divisor, quotient, remainder);
}
void Random4115b(int32_t& dividend, int32_t& divisor, int32_t& quotient, int32_t& remainder) {
  WithRemainder(10, 99, 1000, 9999, dividend, divisor, quotient, remainder);
}
void Random4115c(int32_t& dividend, int32_t& divisor, int32_t& quotient, int32_t& remainder) {
  WithRemainder(10, 99, 10000, 99999, dividend, divisor, quotient, remainder);
}

void Random4117(int32_t& dividend, int32_t& divisor, int32_t& quotient, int32_t& remainder) {
  switch (RandomInt(1, 4)) {
    case 1: Random4115a(dividend, divisor, quotient, remainder); break;
    case 2: Random4115b(dividend, divisor, quotient, remainder); break;
    case 3: Random4115c(dividend, divisor, quotient, remainder); break;
    default: Random4117d(dividend, divisor, quotient, remainder); break;
  }
}
void Random4117d(int32_t& dividend, int32_t& divisor, int32_t& quotient, int32_t& remainder) {
  WithRemainder(10, 99, 100000, 999999999, dividend, divisor, quotient, remainder);
}

void Random4119(int32_t& dividend, int32_t& divisor, int32_t& quotient, int32_t& remainder) {
  switch (RandomInt(1, 3)) {
    case 1: Random4119a(dividend, divisor, quotient, remainder); break;
    case 2: Random4119b(dividend, divisor, quotient, remainder); break;
    default: Random4119c(dividend, divisor, quotient, remainder); break;
  }
}
void Random4119a(int32_t& dividend, int32_t& divisor, int32_t& quotient, int32_t& remainder) {
  WithRemainder(100, 999, 1000, 9999, dividend, divisor, quotient, remainder);
}
void Random4119b(int32_t& dividend, int32_t& divisor, int32_t& quotient, int32_t& remainder) {
  WithRemainder(100, 999, 10000, 99999, dividend, divisor, quotient, remainder);
}
void Random4119c(int32_t& dividend, int32_t& divisor, int32_t& quotient, int32_t& remainder) {
  WithRemainder(100, 999, 100000, 999999, dividend, divisor, quotient, remainder);
}

void Random4121(int32_t& dividend, int32_t& divisor, int32_t& quotient, int32_t& remainder) {
  switch (RandomInt(1, 3)) {
    case 1: Random4119a(dividend, divisor, quotient, remainder); break;
    case 2: Random4119b(dividend, divisor, quotient, remainder); break;
    default: Random4121c(dividend, divisor, quotient, remainder); break;
  }
}
void Random4121c(int32_t& dividend, int32_t& divisor, int32_t& quotient, int32_t& remainder) {
  WithRemainder(100, 999, 100000, 999999999, dividend, divisor, quotient, remainder);
}

void Random4122(int32_t& dividend, int32_t& divisor, int32_t& quotient, int32_t& remainder) {
  if (EvenChoice()) {
    Random4122b(dividend, divisor, quotient, remainder);
  } else {
    // Random4122a has no remainder parameter, so without this line the caller would keep whatever
    // value it held before.
    remainder = 0;
    Random4122a(dividend, divisor, quotient);
  }
}

void Random4122a(int32_t& dividend, int32_t& divisor, int32_t& quotient) {
  int32_t q = RandomInt(2, 9999);
  quotient = q;
  // The limit follows from q, which keeps the product at 999,999,999 or less. For q = 9999 the
  // divisor stops at 100,010 and the dividend at 999,999,990.
  int32_t d = RandomInt(2, 999999999 / q);
  divisor = d;
  dividend = Times(d, q);
}

void Random4122b(int32_t& dividend, int32_t& divisor, int32_t& quotient, int32_t& remainder) {
  int32_t q = RandomInt(2, 9999);
  quotient = q;
  int32_t d = RandomInt(2, 999999999 / q);
  divisor = d;
  // The divisor is at least 2, so this range always holds a value. With q = 3, d = 7 and r = 5 the
  // dividend becomes 26.
  int32_t r = RandomInt(1, d - 1);
  remainder = r;
  dividend = ToI32(static_cast<int64_t>(d) * q + r);
}

void Random4125(int32_t& first, int32_t& second, int32_t& product, int16_t) {
  second = RandomInt(10, 99);
  first = RandomInt(10, 999999);
  product = Times(first, second);
}

// The largest product is 999999 * 999 = 998,999,001, which still fits in an int32_t; raising
// either limit needs a fresh check of that.
void Random4126(int32_t& first, int32_t& second, int32_t& product, int16_t) {
  second = RandomInt(100, 999);
  first = RandomInt(10, 999999);
  product = Times(first, second);
}

// Draws the divisor before the quotient, the reverse of Random4122a, so the divisor keeps to two
// or three digits while the quotient can grow long: up to 1,001,001 for a divisor of 999.
void Random4130(int32_t& dividend, int32_t& divisor, int32_t& quotient) {
  int32_t d = RandomInt(10, 999);
  divisor = d;
  int32_t q = RandomInt(2, 999999999 / d);
  quotient = q;
  dividend = Times(d, q);
}

void Random4131(int32_t& dividend, int32_t& divisor, int32_t& quotient, int32_t& remainder) {
  int32_t d = RandomInt(10, 999);
  divisor = d;
  int32_t r = RandomInt(1, d - 1);
  remainder = r;
  // The remainder is taken off the ceiling before dividing, so adding it back cannot push the
  // dividend past 999,999,999. With d = 999 and r = 998 the quotient stops at 1,001,000 and the
  // dividend at 999,999,998.
  int32_t q = RandomInt(2, (999999999 - r) / d);
  quotient = q;
  dividend = ToI32(static_cast<int64_t>(d) * q + r);
}

void Random4150(int32_t& first, int32_t& second, int32_t& product) {
  double a = NineDigitCeiling();
  second = RandomInt(2, 9);
  // The integer division rounds down, so the product stays within the drawn ceiling. For 999,999
  // and a multiplier of 7 the limit is 142,857, whose product is exactly 999,999.
  first = RandomInt(1000, static_cast<double>(static_cast<int64_t>(a) / second));
  product = Times(first, second);
}

void Random4152(int32_t& first, int32_t& second, int32_t& product, int16_t) {
  int32_t b = RandomInt(2, 9);
  second = b;
  // The lower limit forces a carry out of the units column: for b = 4 it is 3, and 3 * 4 = 12.
  // Random4152Core relies on this pair, as b becomes the units digit of a longer multiplier.
  int32_t c = RandomInt(RoundUp(Frac(10, b)), 9);
  first = 10 * RandomInt(10000, 99999) + c;
  product = Times(first, second);
}

void Random4153(int32_t& first, int32_t& second, int32_t& product, int16_t) {
  double a = NineDigitCeiling();
  int32_t c = RandomInt(1, 4);
  second = ToI32(IntPower(10, c));
  // The tightest case, a ceiling of 999,999 with a multiplier of 10,000, still leaves 11 to 99 to
  // draw from.
  first = RandomInt(11, static_cast<double>(static_cast<int64_t>(a) / second));
  product = Times(first, second);
}

// Unlike the other divisions with a remainder, this one draws the dividend and divides it, so a
// remainder of 0 can occur. The dividend is at least 10 and the divisor at most 9, so the quotient
// is never 0.
void Random4155(int32_t& dividend, int32_t& divisor, int32_t& quotient, int32_t& remainder) {
  double a = NineDigitCeiling();
  int32_t d = RandomInt(2, 9);
  divisor = d;
  dividend = RandomInt(10, a);
  quotient = dividend / d;
  remainder = dividend % d;
}

void Random4156(int32_t& dividend, int32_t& divisor, int32_t& quotient, int32_t&, int16_t& zeros) {
  int32_t k = RandomInt(1, 4);
  zeros = static_cast<int16_t>(k);
  // The divisor is one nonzero digit followed by k zeros, so the dividend ends in at least k zeros
  // too. With k = 2, a divisor of 300 and a quotient of 45 the dividend is 13,500, and dropping
  // two zeros from both leaves 135 / 3. The largest dividend is 90,000 * 10,000 = 900,000,000,
  // within int32_t.
  divisor = RandomInt(2, 9) * ToI32(IntPower(10, k));
  quotient = RandomInt(2, 10000);
  dividend = Times(divisor, quotient);
}

}  // namespace ard
