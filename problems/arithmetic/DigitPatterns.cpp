/*
 * Draws the numbers of addition, subtraction and one-digit multiplication problems so that the
 * wanted carries and borrows come from the ranges of the draws, with no retry loop here. Some
 * functions build operands digit by digit; others start from the result and split it backwards.
 * Each draw's bounds use values drawn before it, so the order of the draws matters. Results go out
 * through the reference parameters. An operator flag of 0 adds and 1 subtracts, as Evaluate reads
 * it.
 */
#include "problems/arithmetic/DigitPatterns.h"

#include <algorithm>
#include <initializer_list>

#include "problems/arithmetic/Grade3AddSub.h"
#include "problems/draw/Draw.h"

namespace ard {

// With a nonzero resultGiven, difference is an input and is kept. It has to lie in 0 to 99,
// because its tens digit becomes the lower bound of a draw that ends at 9.
void Random1208(int32_t& minuend, int32_t& subtrahend, int32_t& difference, int16_t resultGiven) {
  if (resultGiven == 0) difference = RandomInt(0, 99);
  const int32_t r = difference;
  int32_t a1, b1, a2, b2;  // the two layouts; one is kept
  if (r >= 10) {
    const int32_t t = r / 10, u = r % 10;
    if (u > 0) {
      // The minuend's units digit f is at least u, so neither layout borrows. For r = 47 with f =
      // 9 and g = 6 the layouts are 49 - 2 and 69 - 22.
      int32_t f = RandomInt(u, 9);
      int32_t g = RandomInt(t, 9);
      a1 = 10 * t + f, b1 = f - u;
      a2 = 10 * g + f, b2 = 10 * (g - t) + f - u;
    } else {
      int32_t f = RandomInt(t, 9);
      int32_t v = RandomInt(0, 9);
      a1 = 10 * f + v, b1 = 10 * (f - t) + v;
      a2 = 10 * f, b2 = 10 * (f - t);
    }
  } else {
    // A one-digit difference gives either two numbers with the same tens digit or two one-digit
    // numbers: r = 3, d = 8, v = 40 gives 48 - 45 or 8 - 5.
    int32_t d = RandomInt(r, 9);
    int32_t v = 10 * RandomInt(1, 9);
    a1 = d + v, b1 = v + d - r;
    a2 = d, b2 = d - r;
  }
  if (EvenChoice()) {
    minuend = a1;
    subtrahend = b1;
  } else {
    minuend = a2;
    subtrahend = b2;
  }
}

// The units borrow in both branches: a0 stops at 8 so that a larger b0 exists. In the first branch
// the tens and hundreds are free, and b3 < a3 keeps the difference positive.
void Random3207a(int32_t& minuend, int32_t& subtrahend, int32_t& difference) {
  int32_t a3, a2, a1, a0, b3, b2, b1, b0;
  if (EvenChoice()) {
    a3 = RandomInt(2, 9), a2 = RandomInt(0, 9), a1 = RandomInt(0, 9), a0 = RandomInt(0, 8);
    b3 = RandomInt(1, a3 - 1), b2 = RandomInt(0, 9), b1 = RandomInt(0, 9), b0 = RandomInt(a0 + 1, 9);
  } else {
    // Here only the units borrow. b1 stays below a1, so the tens can lend one and still cover b1,
    // while b2 and b3 never exceed the digits above them.
    a3 = RandomInt(1, 9), a2 = RandomInt(0, 9), a1 = RandomInt(1, 9), a0 = RandomInt(0, 8);
    b3 = RandomInt(1, a3), b2 = RandomInt(0, a2), b1 = RandomInt(0, a1 - 1), b0 = RandomInt(a0 + 1, 9);
  }
  minuend = FromDigits({a3, a2, a1, a0});
  subtrahend = FromDigits({b3, b2, b1, b0});
  difference = minuend - subtrahend;
}

namespace {
// The ten-thousands column of a five-digit three-term expression: all three digits at least 1.
void RandomLeadColumnDigits(int16_t op1, int16_t op2, int32_t& a, int32_t& b, int32_t& c, int32_t& s) {
  if (op1 == 0 && op2 == 0) {
    s = RandomInt(3, 9);
    a = RandomInt(1, s - 2);
    b = RandomInt(1, s - a - 1);
    c = s - a - b;
  } else if (op1 == 0) {
    s = RandomInt(0, 8);
    // t is a + b. It must exceed s to leave c at least 1, and must be at least 2 to split into two
    // nonzero digits, which matters when s is 0.
    int32_t t = RandomInt(std::max(2, s + 1), 9);
    c = t - s;
    a = RandomInt(1, t - 1);
    b = t - a;
  } else if (op2 == 0) {
    s = RandomInt(1, 9);
    c = RandomInt(1, s);
    int32_t d = s - c;
    a = RandomInt(d + 1, 9);
    b = a - d;
  } else {
    s = RandomInt(0, 7);
    // d is a - b. With s = 3 and d = 5, c is 2, and a = 8 gives b = 3: 8 - 3 - 2 = 3.
    int32_t d = RandomInt(s + 1, 8);
    c = d - s;
    a = RandomInt(d + 1, 9);
    b = a - d;
  }
}

int32_t Evaluate(int32_t a, int16_t op1, int32_t b, int16_t op2, int32_t c) {
  int32_t v = op1 == 0 ? a + b : a - b;
  return op2 == 0 ? v + c : v - c;
}

// Kinds 1 to 4 mean ++, +-, -+ and --. Random3219b numbers its own cases differently, with -+ as 2
// and +- as 3.
void OperatorPair(int32_t kind, int16_t& op1, int16_t& op2) {
  op1 = kind >= 3 ? 1 : 0;
  op2 = kind == 2 || kind == 4 ? 1 : 0;
}
}  // namespace

// One operator pair serves all five columns. The column results s and r are not assembled; the
// result is evaluated from the finished operands.
void Random3219a(int32_t& first, int32_t& second, int32_t& third, int32_t& result, int16_t& op1, int16_t& op2) {
  OperatorPair(RandomInt(1, 4), op1, op2);
  int32_t a = 0, b = 0, c = 0, s = 0;
  RandomLeadColumnDigits(op1, op2, a, b, c, s);
  for (int col = 0; col < 4; ++col) {  // thousands down to units
    int32_t x = 0, y = 0, z = 0, r = 0;
    RandomColumnDigits(x, y, z, r, op1, op2);
    a = 10 * a + x;
    b = 10 * b + y;
    c = 10 * c + z;
  }
  first = a;
  second = b;
  third = c;
  result = Evaluate(a, op1, b, op2, c);
}

void Random3219b(int32_t& first, int32_t& second, int32_t& third, int32_t& result, int16_t& op1, int16_t& op2) {
  const int32_t kind = RandomInt(1, 4);
  int32_t a4, a3, a2, a1, a0, b0, b1, b2, b3, b4;
  switch (kind) {
    case 1: {  // a + b + c, the tens, hundreds and thousands of a + b carry
      op1 = 0, op2 = 0;
      a4 = RandomInt(1, 5), a3 = RandomInt(1, 9), a2 = RandomInt(1, 9), a1 = RandomInt(1, 9), a0 = RandomInt(0, 9);
      b0 = RandomInt(0, 9), b1 = RandomInt(10 - a1, 9), b2 = RandomInt(10 - a2, 9), b3 = RandomInt(10 - a3, 9);
      b4 = RandomInt(1, 6 - a4);
      int32_t c0 = RandomInt(0, 9), c1 = RandomInt(0, 9), c2 = RandomInt(0, 9), c3 = RandomInt(0, 9);
      // The 2 is the largest carry three digits can pass on, so k is an upper bound. With a4 + b4
      // = 6 and k = 2, c4 can still be 1, and the sum stays within five digits.
      int32_t k = (a3 + b3 + c3 + 2) / 10;  // the carry that can reach the ten-thousands
      int32_t c4 = RandomInt(1, 9 - a4 - b4 - k);
      first = FromDigits({a4, a3, a2, a1, a0});
      second = FromDigits({b4, b3, b2, b1, b0});
      third = FromDigits({c4, c3, c2, c1, c0});
      break;
    }
    case 2: {  // a - b + c
      op1 = 1, op2 = 0;
      a4 = RandomInt(2, 9), a3 = RandomInt(0, 9), a2 = RandomInt(0, 9), a1 = RandomInt(0, 9), a0 = RandomInt(0, 8);
      b0 = RandomInt(a0 + 1, 9), b1 = RandomInt(0, 9), b2 = RandomInt(0, 9), b3 = RandomInt(0, 9);
      b4 = RandomInt(1, a4 - 1);
      first = FromDigits({a4, a3, a2, a1, a0});
      second = FromDigits({b4, b3, b2, b1, b0});
      // The upper bound is 99999 - (first - second), which keeps the result within five digits.
      third = RandomInt(10000, second - first + 99999.0);
      break;
    }
    case 3: {  // a + b - c
      op1 = 0, op2 = 1;
      a4 = RandomInt(1, 7), a3 = RandomInt(1, 9), a2 = RandomInt(1, 9), a1 = RandomInt(1, 9), a0 = RandomInt(0, 9);
      b0 = RandomInt(0, 9), b1 = RandomInt(10 - a1, 9), b2 = RandomInt(10 - a2, 9), b3 = RandomInt(10 - a3, 9);
      // a4 + b4 is at most 8, leaving room for the carry from the thousands, so first + second
      // stays below 100000.
      b4 = RandomInt(1, 8 - a4);
      first = FromDigits({a4, a3, a2, a1, a0});
      second = FromDigits({b4, b3, b2, b1, b0});
      third = RandomInt(10000, first + second);
      break;
    }
    default: {  // a - b - c
      op1 = 1, op2 = 1;
      a4 = RandomInt(3, 9), a3 = RandomInt(0, 9), a2 = RandomInt(0, 9), a1 = RandomInt(0, 9), a0 = RandomInt(0, 8);
      b0 = RandomInt(a0 + 1, 9), b1 = RandomInt(0, 9), b2 = RandomInt(0, 9), b3 = RandomInt(0, 9);
      // A gap of at least 2 in the leading digits keeps first - second above 10000, so the draw of
      // third has a valid range.
      b4 = RandomInt(1, a4 - 2);
      first = FromDigits({a4, a3, a2, a1, a0});
      second = FromDigits({b4, b3, b2, b1, b0});
      third = RandomInt(10000, first - second);
      break;
    }
  }
  result = Evaluate(first, op1, second, op2, third);
}

void Random3219c(int32_t& first, int32_t& second, int32_t& third, int32_t& result, int16_t& op1, int16_t& op2) {
  switch (RandomInt(1, 4)) {
    case 1: {
      op1 = 0, op2 = 0;
      result = RandomInt(10000, 99999);
      first = RandomInt(10, result - 20);
      second = RandomInt(10, result - first - 10);
      third = result - first - second;
      break;
    }
    case 2: {
      op1 = 0, op2 = 1;
      // t is first + second; at least 20 lets both be 10 or more, and third is at most t, so the
      // result is not negative.
      int32_t t = RandomInt(20, 99999);
      third = RandomInt(10, t);
      result = t - third;
      first = RandomInt(10, t - 10);
      second = t - first;
      break;
    }
    case 3: {
      op1 = 1, op2 = 0;
      result = RandomInt(10, 99999);
      int32_t d = RandomInt(0, result);
      third = result - d;
      first = RandomInt(d + 1, 99999);
      second = first - d;
      break;
    }
    default: {
      op1 = 1, op2 = 1;
      // The limits step by 10 (99979, 99989, 99999) so that third and second are each at least 10
      // even for the largest result.
      result = RandomInt(0, 99979);
      int32_t d = RandomInt(result + 10, 99989);
      third = d - result;
      first = RandomInt(d + 10, 99999);
      second = first - d;
      break;
    }
  }
}

// Each of the four lower columns carries when multiplied by q. The lower bounds make the last one,
// two, three and four digits times q reach 10, 100, 1000 and 10000. For q = 4 and a0 = 5, a1 must
// be at least 2.5 - 0.5 = 2, and 25 * 4 = 100.
void Random3221d(int32_t& factor, int32_t& digit, int32_t& product) {
  const int32_t q = RandomInt(2, 8);
  // T is d divided by 10^place, the weight of a lower digit as seen from the current column. Exact
  // fractions matter because a bound can fall exactly on a whole number.
  auto T = [](int32_t d, int place) { return Frac(d, IntPower(10, place)); };
  const Fraction ten = Frac(10, q);
  int32_t a0 = RandomInt(RoundUp(ten), 9);
  int32_t a1 = RandomInt(RoundUp(ten - T(a0, 1)), 9);
  int32_t a2 = RandomInt(RoundUp(ten - T(a1, 1) - T(a0, 2)), 9);
  // The upper bound reserves room for a4 = 1. For q = 8 and last digits 325 it is below 2.175, so
  // a3 is at most 2: 12325 * 8 = 98600, while 13325 * 8 would have six digits.
  int32_t a3 = RandomInt(RoundUp(ten - T(a2, 1) - T(a1, 2) - T(a0, 3)),
                         std::min(9, IntBelow(Frac(100, q) - T(a2, 1) - T(a1, 2) - T(a0, 3) - Frac(10))));
  int32_t a4 = RandomInt(1, IntBelow(ten - T(a3, 1) - T(a2, 2) - T(a1, 3) - T(a0, 4)));
  factor = FromDigits({a4, a3, a2, a1, a0});
  digit = q;
  product = factor * q;
}

}  // namespace ard
