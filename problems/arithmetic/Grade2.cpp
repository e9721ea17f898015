/*
 * Draws problems up to 1,000 in which the columns are steered digit by digit, so that a carry or
 * borrow either must happen or cannot. Random2210 and Random2211 pick one of three variants by the
 * size of the second number. RandomBorrowSubtraction is the shared step: given a difference, it
 * finds a minuend and subtrahend, and Random2106c and Random2108 build on it. Other methods draw
 * freely within a range, or draw the operands first and compute the answer last.
 */
#include "problems/arithmetic/Grade2.h"

#include "problems/draw/Draw.h"

namespace ard {

void Random2101(int32_t& first, int32_t& second, int32_t& sum) {
  sum = RandomInt(11, 18);
  // Starting at sum - 9 keeps the second term at 9 or less: for 14, first runs from 5 to 9.
  first = RandomInt(sum - 9, 9);
  second = sum - first;
}

void Random2102(int32_t& minuend, int32_t& subtrahend, int32_t& difference) {
  if (EvenChoice()) {
    difference = RandomInt(1, 19);
    minuend = 20;
  } else {
    difference = RandomInt(2, 9);
    // The upper limit keeps the subtrahend a single digit larger than the minuend's units, which
    // forces a borrow. Difference 6 allows 11 - 5 up to 15 - 9.
    minuend = RandomInt(11, difference + 9);
  }
  subtrahend = minuend - difference;
}

void Random2103(int32_t& first, int32_t& second, int32_t& sum) {
  sum = RandomInt(1, 20);
  first = RandomInt(1, sum);
  second = sum - first;
}

void Random2104(int32_t& minuend, int32_t& subtrahend, int32_t& difference) {
  difference = RandomInt(0, 19);
  minuend = RandomInt(difference, 20);
  subtrahend = minuend - difference;
}

void Random2105a(int32_t& first, int32_t& second, int32_t& sum) {
  sum = 10 * RandomInt(2, 9);
  int32_t k = RandomInt(1, 2);
  // When b does not end in 0, neither term is round and the units make ten, as in 37 + 23 = 60. k
  // decides which side gets b.
  int32_t b = ToI32(RandomNotEndingZero(1, sum - 1));
  first = k == 1 ? b : sum - b;
  second = sum - first;
}

void Random2105b(int32_t& first, int32_t& second, int32_t& sum) {
  int32_t a = RandomInt(1, 10);
  sum = 10 * a;
  // The units digit stops at 8, since two digits that carry add up to 18 at most.
  if (a != 10) sum += RandomInt(0, 8);
  if (sum > 18 && sum % 10 != 0) {
    // One ten is moved to the units before splitting. Sum 45 gives e 3 and f 15; g 8 leaves l 7,
    // so the terms are 38 + 7, or with h 2, 28 + 17.
    int32_t e = sum / 10 - 1;
    int32_t f = sum - 10 * e;  // 11 to 18: the units carry
    int32_t g = RandomInt(f - 9, 9);
    int32_t h = RandomInt(1, e);
    int32_t l = f - g;
    if (RandomNumber(1, 10) > 5) {
      first = 10 * e + g;
      second = l;
    } else {
      first = 10 * h + g;
      second = l + 10 * (e - h);
    }
  } else if (sum >= 20) {
    // Round sums from 20 to 100 are split freely, so terms such as 40 + 20 can occur without a
    // carry.
    first = RandomInt(1, sum - 1);
    second = sum - first;
  } else {
    // Sums 10 to 18 become two single digits, neither of them 0.
    first = RandomInt(sum - 9, 9);
    second = sum - first;
  }
}

void Random2105c9(int32_t& first, int32_t& second, int32_t& sum, int16_t k) {
  int32_t x;
  if (EvenChoice()) {
    int32_t b = RandomInt(1, 8);
    first = 10 * b + k;
    // x is the largest tens digit left for the second term; with the carried ten the sum stays
    // below 100.
    x = 8 - b;
  } else {
    first = k;
    x = 8;
  }
  // a is at least 10 - k, so the units carry. With k 6, b 3, a 7 and b2 2 the sum is 36 + 27 = 63.
  int32_t a = RandomInt(10 - k, 9);
  int32_t b2 = RandomInt(0, x);
  second = 10 * b2 + a;
  sum = first + second;
}

void Random2105d(int32_t& first, int32_t& second, int32_t& sum) {
  if (EvenChoice()) {
    int32_t a = RandomInt(2, 9);
    int32_t b = RandomInt(0, 8);
    sum = 10 * a + b;
    // A second term above the sum's units digit means the units must have carried: sum 43 and
    // second 7 give 36 + 7.
    second = RandomInt(b + 1, 9);
    first = sum - second;
  } else {
    // Here the terms come first; a stops at 8 so that the carry cannot push the sum past 98.
    int32_t a = RandomInt(1, 8);
    int32_t b = RandomInt(1, 9);
    second = RandomInt(10 - b, 9);
    first = 10 * a + b;
    sum = first + second;
  }
}

void Random2106a(int32_t& minuend, int32_t& subtrahend, int32_t& difference) {
  int32_t a = RandomInt(0, 9);
  int32_t b = RandomInt(1, 9);
  difference = 10 * a + b;
  if (a < 9) {
    // With a 3, b 4 and c 6, d is 6, giving 70 - 36 = 34, or in the other branch 40 - 6 = 34. The
    // minuend is round either way.
    int32_t c = RandomInt(a + 1, 9);
    int32_t d = 10 - b;
    if (EvenChoice()) {
      minuend = 10 * c + 10;
      subtrahend = 10 * (c - a) + d;
    } else {
      minuend = 10 * a + 10;
      subtrahend = d;
    }
  } else {
    // For a 9 the range starting at a + 1 would be empty, so 100 is the minuend.
    minuend = 100;
    subtrahend = 100 - difference;
  }
}

void Random2106b(int32_t& minuend, int32_t& subtrahend, int32_t& difference) {
  difference = ToI32(RandomNotEndingZero(1, 99));
  minuend = 100;
  subtrahend = 100 - difference;
}

void RandomBorrowSubtraction(int32_t& minuend, int32_t& subtrahend, int32_t& difference) {
  const int32_t d0 = difference;
  const int32_t a = d0 / 10, b = d0 - 10 * a;
  if (a >= 9) {
    minuend = 100;
    subtrahend = 100 - d0;
  } else if (a == 8) {
    // The range for d below would be empty at a 8, so a single digit is subtracted instead: 84
    // with c 7 gives 91 - 7.
    int32_t c = RandomInt(10 - b, 9);
    subtrahend = c;
    minuend = d0 + c;
  } else {
    int32_t c = RandomInt(10, b + 9);  // the minuend's units digit plus 10
    // The limit 8 keeps the minuend under 100 once c adds its extra ten. Difference 34 with c 12
    // and d 5 has e 8: 62 - 28, or 42 - 8 in the other branch.
    int32_t d = RandomInt(a + 1, 8);
    int32_t e = c - b;  // the subtrahend's units digit
    if (EvenChoice()) {
      minuend = 10 * d + c;
      subtrahend = e + 10 * (d - a);
    } else {
      minuend = 10 * a + c;
      subtrahend = e;
    }
  }
}

void Random2106c(int32_t& minuend, int32_t& subtrahend, int32_t& difference) {
  int32_t a = RandomInt(1, 9);
  int32_t b = RandomInt(1, 9);
  difference = 10 * a + b;
  RandomBorrowSubtraction(minuend, subtrahend, difference);
}

void Random2106d1(int32_t& minuend, int32_t& subtrahend, int32_t& difference, int16_t k) {
  if (EvenChoice()) {
    int32_t a = RandomInt(k + 1, 9);
    int32_t b = RandomInt(1, 9);
    // c stays below b so the tens can lend one and the difference remains positive: k 3, b 6, c 2
    // and a 7 give 63 - 27 = 36.
    int32_t c = RandomInt(0, b - 1);
    minuend = 10 * b + k;
    subtrahend = 10 * c + a;
  } else {
    int32_t a = RandomInt(k + 1, 9);
    int32_t b = RandomInt(1, 9);
    minuend = 10 * b + k;
    subtrahend = a;
  }
  difference = minuend - subtrahend;
}

void Random2106e(int32_t& minuend, int32_t& subtrahend, int32_t& difference) {
  int32_t a = RandomInt(2, 9);
  int32_t b = RandomInt(0, 8);
  minuend = 10 * a + b;
  // The subtrahend exceeds the units digit b, so one ten is borrowed; the difference is never
  // below 11.
  subtrahend = RandomInt(b + 1, 9);
  difference = minuend - subtrahend;
}

void Random2108(int32_t& first, int32_t& second, int32_t& third, int32_t& result, int16_t& op1, int16_t& op2) {
  int32_t kind = RandomInt(1, 3);
  if (kind == 1) {
    result = RandomInt(1, 99);
    int32_t m = 0;
    // m is first + second here; it is found from the result and then split, and second may be 0.
    RandomBorrowSubtraction(m, third, result);
    first = RandomInt(1, m);
    second = m - first;
    op1 = 0;
    op2 = 1;
    return;
  }
  // The two remaining kinds share m = first - second. With 62 - 28, m is 34; subtracting 9 gives
  // 25, while adding stops at 100.
  int32_t m = 10 * RandomInt(0, 9) + RandomInt(1, 9);
  RandomBorrowSubtraction(first, second, m);
  if (kind == 2) {
    third = RandomInt(1, m);
    result = first - second - third;
    op1 = 1;
    op2 = 1;
  } else {
    result = RandomInt(m, 100);
    third = result - m;
    op1 = 1;
    op2 = 0;
  }
}

void Random2109(int32_t& first, int32_t& second, int32_t& sum) {
  sum = RandomInt(1, 100);
  first = RandomInt(1, sum);
  second = sum - first;
}

void Random2110(int32_t& minuend, int32_t& subtrahend, int32_t& difference) {
  difference = RandomInt(1, 99);
  minuend = RandomInt(difference, 100);
  subtrahend = minuend - difference;
}

void Random2205a(int32_t& result, int16_t kind) {
  if (kind == 0) kind = ToI16(RandomNumber(1, 3));
  if (kind == 1) result = RandomInt(0, 9);
  else if (kind == 2) result = RandomInt(10, 99);
  else result = RandomInt(100, 999);
}

void Random2206(int32_t& result) { result = RandomInt(10, 999); }

void Random2207(int32_t& first, int32_t& second) {
  first = 100 * RandomInt(1, 9);
  second = 100 * RandomInt(1, 9);
}

void Random2208(int32_t& first, int32_t& second) {
  first = 10 * RandomInt(10, 99);
  second = 10 * RandomInt(10, 99);
}

void Random2209(int32_t& first, int32_t& second) {
  first = RandomInt(100, 999);
  second = RandomInt(100, 999);
}

void Random2210(int32_t& first, int32_t& second, int32_t& sum) {
  switch (RandomInt(1, 3)) {
    case 1: Random2210a(first, second, sum); break;
    case 2: Random2210b(first, second, sum); break;
    default: Random2210c(first, second, sum); break;
  }
}

void Random2210a(int32_t& first, int32_t& second, int32_t& sum) {
  sum = RandomInt(200, 999);
  // The sum starts at 200 so both terms can have a hundreds digit of at least 1. Splitting 574 by
  // column may give 231 + 343.
  int32_t e = RandomInt(1, DigitAt(sum, 2) - 1);
  int32_t f = RandomInt(0, DigitAt(sum, 1));
  int32_t g = RandomInt(0, DigitAt(sum, 0));
  first = 100 * e + 10 * f + g;
  second = sum - first;
}

void Random2210b(int32_t& first, int32_t& second, int32_t& sum) {
  int32_t a = RandomInt(20, 99);
  // a holds the last two digits of the sum, and c leaves at least one ten for the second term. a
  // 68, c 4, d 3 and hundreds 5 give 543 + 25 = 568.
  int32_t c = RandomInt(1, DigitAt(a, 1) - 1);
  int32_t d = RandomInt(0, DigitAt(a, 0));
  first = 100 * RandomInt(1, 9) + 10 * c + d;
  second = a - 10 * c - d;
  sum = first + second;
}

void Random2210c(int32_t& first, int32_t& second, int32_t& sum) {
  int32_t a = RandomInt(2, 9);
  // b is below a, so the second term is never 0 and the units do not carry: 453 + 4 = 457.
  int32_t b = RandomInt(1, a - 1);
  int32_t c = RandomInt(0, 9);
  first = 100 * RandomInt(1, 9) + 10 * c + b;
  second = a - b;
  sum = first + second;
}

void Random2211(int32_t& minuend, int32_t& subtrahend, int32_t& difference) {
  switch (RandomInt(1, 3)) {
    case 1: Random2211a(minuend, subtrahend, difference); break;
    case 2: Random2211b(minuend, subtrahend, difference); break;
    default: Random2211c(minuend, subtrahend, difference); break;
  }
}

void Random2211a(int32_t& minuend, int32_t& subtrahend, int32_t& difference) {
  minuend = RandomInt(200, 999);
  // No digit exceeds the one above it, so nothing is borrowed, and the hundreds keep at least 1:
  // 574 - 231 = 343.
  int32_t e = RandomInt(1, DigitAt(minuend, 2) - 1);
  int32_t f = RandomInt(0, DigitAt(minuend, 1));
  int32_t g = RandomInt(0, DigitAt(minuend, 0));
  subtrahend = 100 * e + 10 * f + g;
  difference = minuend - subtrahend;
}

void Random2211b(int32_t& minuend, int32_t& subtrahend, int32_t& difference) {
  int32_t a = RandomInt(1, 9);
  int32_t b = RandomInt(2, 9);
  int32_t c = RandomInt(0, 9);
  minuend = 100 * a + 10 * b + c;
  // d below b leaves the tens digit of the difference at 1 or more.
  int32_t d = RandomInt(1, b - 1);
  subtrahend = 10 * d + RandomInt(0, c);
  difference = minuend - subtrahend;
}

void Random2211c(int32_t& minuend, int32_t& subtrahend, int32_t& difference) {
  int32_t a = RandomInt(1, 9);
  int32_t b = RandomInt(0, 9);
  int32_t c = RandomInt(2, 9);
  minuend = 100 * a + 10 * b + c;
  subtrahend = RandomInt(1, c - 1);
  difference = minuend - subtrahend;
}

void Random2213(int32_t& dividend, int32_t& divisor, int32_t& quotient) {
  // Building the dividend from its factors guarantees a division without remainder and a divisor
  // that is never 0.
  quotient = RandomInt(1, 5);
  divisor = RandomInt(1, 5);
  dividend = quotient * divisor;
}

void Random22120(int32_t& first, int32_t& second, int32_t& product) {
  first = RandomInt(1, 5);
  second = RandomInt(1, 5);
  product = first * second;
}

}  // namespace ard
