/*
 * Draws addition and subtraction problems with up to five digits, including three-term ones.
 * Methods without a letter suffix mostly pick one of several lettered variants at random; the
 * variants differ in the size of the operands and in which columns carry or borrow. Where that
 * matters, each digit gets its own range and FromDigits joins them, highest place first. The other
 * variants draw whole numbers and use the limits to keep intermediate values and answers in range.
 * Random3207a and the three variants of Random3219 come from DigitPatterns.h.
 */
#include "problems/arithmetic/Grade3AddSub.h"

#include <initializer_list>

#include "problems/arithmetic/Grade2.h"
#include "problems/draw/Draw.h"
#include "problems/arithmetic/DigitPatterns.h"

namespace ard {
namespace {

// Narrows the place index for DigitAt; place 0 is the units digit, so Digit(5738, 3) is 5.
int32_t Digit(int32_t n, int k) { return DigitAt(n, static_cast<int16_t>(k)); }

}  // namespace

// Kind 3 selects the three-digit range, 100 to 999.
void Random3101a(int32_t& result) { Random2205a(result, 3); }
void Random3201(int32_t& result) { result = RandomInt(1000, 9999); }
void Random3215(int32_t& result) { result = RandomInt(10000, 99999); }

void Random3203(int32_t& first, int32_t& second) {
  first = RandomInt(1000, 9999);
  second = RandomInt(1000, 9999);
}

void Random3103(int32_t& first, int32_t& second, int32_t& sum) {
  switch (RandomInt(1, 3)) {
    case 1: Random3103a(first, second, sum); break;
    case 2: Random3103b(first, second, sum); break;
    default: Random3103c(first, second, sum); break;
  }
}

void Random3103a(int32_t& first, int32_t& second, int32_t& sum) {
  int32_t a = RandomInt(1, 8), b = RandomInt(0, 8), c = RandomInt(1, 9);
  // f makes the units carry, while e leaves room for that carry in the tens, so the hundreds
  // receive none: 246 + 327 = 573.
  int32_t d = RandomInt(1, 9 - a), e = RandomInt(0, 8 - b), f = RandomInt(10 - c, 9);
  first = FromDigits({a, b, c});
  second = FromDigits({d, e, f});
  sum = first + second;
}

void Random3103b(int32_t& first, int32_t& second, int32_t& sum) {
  int32_t a = RandomInt(1, 9), b = RandomInt(0, 7), c = RandomInt(1, 9);
  // b and d add up to at most 8, so the tens absorb the carry and the hundreds digit stays as it
  // was: 358 + 27 = 385.
  int32_t d = RandomInt(1, 8 - b), e = RandomInt(10 - c, 9);
  first = FromDigits({a, b, c});
  second = FromDigits({d, e});
  sum = first + second;
}

void Random3103c(int32_t& first, int32_t& second, int32_t& sum) {
  // b stops at 8 so the carried one brings the tens to 9 at most, as in 485 + 7 = 492.
  int32_t a = RandomInt(1, 9), b = RandomInt(0, 8), c = RandomInt(1, 9);
  int32_t d = RandomInt(10 - c, 9);
  first = FromDigits({a, b, c});
  second = d;
  sum = first + second;
}

void Random3104(int32_t& first, int32_t& second, int32_t& sum) {
  if (EvenChoice()) Random3104b(first, second, sum);
  else Random3104a(first, second, sum);
}

void Random3104a(int32_t& first, int32_t& second, int32_t& sum) {
  int32_t a = RandomInt(1, 7), b = RandomInt(0, 9), c = RandomInt(1, 9);
  // The tens need just 9 - b because the units add one more, so both columns carry. f leaves room
  // for the last carry and the sum stays below 1,000: 257 + 168 = 425.
  int32_t d = RandomInt(10 - c, 9), e = RandomInt(9 - b, 9), f = RandomInt(1, 8 - a);
  first = FromDigits({a, b, c});
  second = FromDigits({f, e, d});
  sum = first + second;
}

void Random3104b(int32_t& first, int32_t& second, int32_t& sum) {
  // b stops at 8 so that e is at least 1 and second really has two digits; a stops at 8 to take
  // the carry from the tens. An example is 376 + 48 = 424.
  int32_t a = RandomInt(1, 8), b = RandomInt(0, 8), c = RandomInt(1, 9);
  int32_t d = RandomInt(10 - c, 9), e = RandomInt(9 - b, 9);
  first = FromDigits({a, b, c});
  second = FromDigits({e, d});
  sum = first + second;
}

void Random3105(int32_t& minuend, int32_t& subtrahend, int32_t& difference) {
  switch (RandomInt(1, 3)) {
    case 1: Random3105a(minuend, subtrahend, difference); break;
    case 2: Random3105b(minuend, subtrahend, difference); break;
    default: Random3105c(minuend, subtrahend, difference); break;
  }
}

void Random3105a(int32_t& minuend, int32_t& subtrahend, int32_t& difference) {
  int32_t a = RandomInt(1, 9), b = RandomInt(1, 9), c = RandomInt(0, 8);
  // f exceeds c, so the units borrow; e is below b, so the tens can lend without borrowing
  // themselves. 562 - 338 = 224 fits. With d equal to a the difference has fewer than three
  // digits.
  int32_t d = RandomInt(1, a), e = RandomInt(0, b - 1), f = RandomInt(c + 1, 9);
  minuend = FromDigits({a, b, c});
  subtrahend = FromDigits({d, e, f});
  difference = minuend - subtrahend;
}

void Random3105b(int32_t& minuend, int32_t& subtrahend, int32_t& difference) {
  // b starts at 2 because e must be at least 1 and still smaller than b: 562 - 38 = 524.
  int32_t a = RandomInt(1, 9), b = RandomInt(2, 9), c = RandomInt(0, 8);
  int32_t d = RandomInt(c + 1, 9), e = RandomInt(1, b - 1);
  minuend = FromDigits({a, b, c});
  subtrahend = FromDigits({e, d});
  difference = minuend - subtrahend;
}

void Random3105c(int32_t& minuend, int32_t& subtrahend, int32_t& difference) {
  // b is at least 1 so the tens can lend to the units and the hundreds stay untouched, as in 562 -
  // 8 = 554.
  int32_t a = RandomInt(1, 9), b = RandomInt(1, 9), c = RandomInt(0, 8);
  int32_t d = RandomInt(c + 1, 9);
  minuend = FromDigits({a, b, c});
  subtrahend = d;
  difference = minuend - subtrahend;
}

void Random3106(int32_t& minuend, int32_t& subtrahend, int32_t& difference) {
  if (EvenChoice()) Random3106b(minuend, subtrahend, difference);
  else Random3106a(minuend, subtrahend, difference);
}

void Random3106a(int32_t& minuend, int32_t& subtrahend, int32_t& difference) {
  int32_t a = RandomInt(2, 9), b = RandomInt(0, 8), c = RandomInt(0, 8);
  // e may equal b: after lending one, the tens hold b - 1 and must borrow too. The smaller d lets
  // the hundreds lend, as in 524 - 267 = 257.
  int32_t d = RandomInt(1, a - 1), e = RandomInt(b, 9), f = RandomInt(c + 1, 9);
  minuend = FromDigits({a, b, c});
  subtrahend = FromDigits({d, e, f});
  difference = minuend - subtrahend;
}

void Random3106b(int32_t& minuend, int32_t& subtrahend, int32_t& difference) {
  int32_t a = RandomInt(1, 9), b = RandomInt(0, 8), c = RandomInt(0, 8);
  // When b is 0, e starts at 1 so that the subtrahend keeps two digits. With b 0 the loan for the
  // units has to pass through the empty tens: 304 - 58 = 246.
  int32_t d = RandomInt(c + 1, 9), e = RandomInt(b == 0 ? 1 : b, 9);
  minuend = FromDigits({a, b, c});
  subtrahend = FromDigits({e, d});
  difference = minuend - subtrahend;
}

void Random3204(int32_t& first, int32_t& second, int32_t& sum) {
  switch (RandomInt(1, 3)) {
    case 1: Random3204a(first, second, sum); break;
    case 2: Random3204b(first, second, sum); break;
    default: Random3204c(first, second, sum); break;
  }
}

void Random3204a(int32_t& first, int32_t& second, int32_t& sum) {
  sum = RandomInt(2000, 9999);
  int32_t a = Digit(sum, 3), b = Digit(sum, 2), c = Digit(sum, 1), d = Digit(sum, 0);
  // The sum starts at 2000 so its thousands digit can be divided into two parts of at least 1. The
  // other digits are split separately, so nothing carries: 5738 may become 2416 + 3322.
  int32_t g = RandomInt(1, a - 1), h = RandomInt(0, b), l = RandomInt(0, c), m = RandomInt(0, d);
  first = FromDigits({g, h, l, m});
  second = FromDigits({a - g, b - h, c - l, d - m});
}

void Random3204b(int32_t& first, int32_t& second, int32_t& sum) {
  int32_t a = RandomInt(1, 9), b = RandomInt(1, 9), c = RandomInt(0, 9), d = RandomInt(0, 9);
  sum = FromDigits({a, b, c, d});
  // e stays below b, so the second term keeps a hundreds digit of at least 1 and has three digits:
  // 4658 may become 4235 + 423.
  int32_t e = RandomInt(0, b - 1), f = RandomInt(0, c), g = RandomInt(0, d);
  first = FromDigits({a, e, f, g});
  second = FromDigits({b - e, c - f, d - g});
}

void Random3204c(int32_t& first, int32_t& second, int32_t& sum) {
  int32_t a = RandomInt(1, 9), b = RandomInt(0, 9), c = RandomInt(1, 9), d = RandomInt(0, 9);
  sum = FromDigits({a, b, c, d});
  // The first term keeps the thousands and hundreds of the sum; f below c gives the second term
  // two digits, as in 4625 + 33 = 4658.
  int32_t f = RandomInt(0, c - 1), g = RandomInt(0, d);
  first = FromDigits({a, b, f, g});
  second = FromDigits({c - f, d - g});
}

void Random3205(int32_t& minuend, int32_t& subtrahend, int32_t& difference) {
  switch (RandomInt(1, 3)) {
    case 1: Random3205a(minuend, subtrahend, difference); break;
    case 2: Random3205b(minuend, subtrahend, difference); break;
    default: Random3205c(minuend, subtrahend, difference); break;
  }
}

void Random3205a(int32_t& minuend, int32_t& subtrahend, int32_t& difference) {
  minuend = RandomInt(1000, 9999);
  // Each subtrahend digit is bounded by the minuend digit in the same place, so no column borrows.
  // w may equal the thousands digit, so the difference can be short or even 0.
  int32_t w = RandomInt(1, Digit(minuend, 3)), x = RandomInt(0, Digit(minuend, 2));
  int32_t y = RandomInt(0, Digit(minuend, 1)), z = RandomInt(0, Digit(minuend, 0));
  subtrahend = FromDigits({w, x, y, z});
  difference = minuend - subtrahend;
}

void Random3205b(int32_t& minuend, int32_t& subtrahend, int32_t& difference) {
  int32_t a = RandomInt(1, 9), b = RandomInt(1, 9), c = RandomInt(0, 9), d = RandomInt(0, 9);
  minuend = FromDigits({a, b, c, d});
  // The thousands digit a has nothing subtracted from it, and x is at least 1 so the subtrahend
  // has three digits: 4658 - 325 = 4333.
  int32_t x = RandomInt(1, b), y = RandomInt(0, c), z = RandomInt(0, d);
  subtrahend = FromDigits({x, y, z});
  difference = minuend - subtrahend;
}

void Random3205c(int32_t& minuend, int32_t& subtrahend, int32_t& difference) {
  int32_t a = RandomInt(1, 9), b = RandomInt(0, 9), c = RandomInt(1, 9), d = RandomInt(0, 9);
  minuend = FromDigits({a, b, c, d});
  int32_t e = RandomInt(1, c);
  subtrahend = 10 * e + RandomInt(0, d);
  difference = minuend - subtrahend;
}

void Random3206(int32_t& first, int32_t& second, int32_t& sum) {
  if (EvenChoice()) Random3206b(first, second, sum);
  else Random3206a(first, second, sum);
}

void Random3206a(int32_t& first, int32_t& second, int32_t& sum) {
  int32_t m = RandomInt(1, 10);
  int32_t b = RandomInt(1, 7), c = RandomInt(1, 9), d = RandomInt(0, 9), e = RandomInt(0, 9);
  // g makes the hundreds carry, and f leaves the thousands room for it, keeping the sum at four
  // digits.
  int32_t f = RandomInt(1, 8 - b), g = RandomInt(10 - c, 9);
  // For m up to 5 the tens and units are free and may carry as well. Above 5 they are limited to 9
  // - d and 9 - e, so the hundreds alone carry: 2745 + 1632 = 4377.
  int32_t h = RandomInt(0, m <= 5 ? 9 : 9 - d), l = RandomInt(0, m <= 5 ? 9 : 9 - e);
  first = FromDigits({b, c, d, e});
  second = FromDigits({f, g, h, l});
  sum = first + second;
}

void Random3206b(int32_t& first, int32_t& second, int32_t& sum) {
  int32_t a = RandomInt(1, 7), b = RandomInt(1, 9), c = RandomInt(1, 9), d = RandomInt(0, 9);
  // Both hundreds and tens carry whatever the units do, and a + e is at most 8, so the thousands
  // can take one more: 2768 + 1575 = 4343.
  int32_t e = RandomInt(1, 8 - a), f = RandomInt(10 - b, 9), g = RandomInt(10 - c, 9), h = RandomInt(0, 9);
  first = FromDigits({a, b, c, d});
  second = FromDigits({e, f, g, h});
  sum = first + second;
}

void Random3207(int32_t& minuend, int32_t& subtrahend, int32_t& difference) {
  if (EvenChoice()) Random3207b(minuend, subtrahend, difference);
  else Random3207a(minuend, subtrahend, difference);
}

void Random3207b(int32_t& minuend, int32_t& subtrahend, int32_t& difference) {
  int32_t a = RandomInt(2, 9), b = RandomInt(0, 9), c = RandomInt(0, 9), d = RandomInt(0, 8);
  // The units borrow because h exceeds d, then the tens borrow because g is at least c. The
  // hundreds digits are free, so e stays below a to keep the difference positive: 5314 - 2748 =
  // 2566.
  int32_t e = RandomInt(1, a - 1), f = RandomInt(0, 9), g = RandomInt(c, 9), h = RandomInt(d + 1, 9);
  minuend = FromDigits({a, b, c, d});
  subtrahend = FromDigits({e, f, g, h});
  difference = minuend - subtrahend;
}

void Random3217(int32_t& first, int32_t& second, int32_t& sum) {
  switch (RandomInt(1, 3)) {
    case 1: Random3217a(first, second, sum); break;
    case 2: Random3217b(first, second, sum); break;
    default: Random3217c(first, second, sum); break;
  }
}

void Random3217a(int32_t& first, int32_t& second, int32_t& sum) {
  sum = RandomInt(20000, 99999);
  // The leading digit is split so both terms have five digits; the remaining places are split
  // within the digits of the sum, without carrying.
  int32_t v = RandomInt(1, Digit(sum, 4) - 1), w = RandomInt(0, Digit(sum, 3));
  int32_t x = RandomInt(0, Digit(sum, 2)), y = RandomInt(0, Digit(sum, 1)), z = RandomInt(0, Digit(sum, 0));
  first = FromDigits({v, w, x, y, z});
  second = sum - first;
}

void Random3217b(int32_t& first, int32_t& second, int32_t& sum) {
  int32_t a = RandomInt(1, 7), b = RandomInt(0, 9), c = RandomInt(0, 9), d = RandomInt(0, 9);
  int32_t e = RandomInt(1, 9), f = RandomInt(1, 8 - a), g = RandomInt(0, 9), h = RandomInt(0, 9);
  // Just the units are sure to carry; the middle columns may do so by chance. f is limited to 8 -
  // a so that the sum keeps five digits even then: 34526 + 21187 = 55713.
  int32_t l = RandomInt(0, 9), m = RandomInt(10 - e, 9);
  first = FromDigits({a, b, c, d, e});
  second = FromDigits({f, g, h, l, m});
  sum = first + second;
}

void Random3217c(int32_t& first, int32_t& second, int32_t& sum) {
  sum = RandomInt(2, 99999);
  // No column pattern is imposed; the limits simply keep both terms at 1 or more, which is why the
  // sum starts at 2.
  first = RandomInt(1, sum - 1);
  second = sum - first;
}

void Random3218(int32_t& minuend, int32_t& subtrahend, int32_t& difference) {
  switch (RandomInt(1, 3)) {
    case 1: Random3218a(minuend, subtrahend, difference); break;
    case 2: Random3218b(minuend, subtrahend, difference); break;
    default: Random3218c(minuend, subtrahend, difference); break;
  }
}

void Random3218a(int32_t& minuend, int32_t& subtrahend, int32_t& difference) {
  minuend = RandomInt(10000, 99999);
  int32_t v = RandomInt(1, Digit(minuend, 4)), w = RandomInt(0, Digit(minuend, 3));
  int32_t x = RandomInt(0, Digit(minuend, 2)), y = RandomInt(0, Digit(minuend, 1));
  int32_t z = RandomInt(0, Digit(minuend, 0));
  subtrahend = FromDigits({v, w, x, y, z});
  difference = minuend - subtrahend;
}

void Random3218b(int32_t& minuend, int32_t& subtrahend, int32_t& difference) {
  int32_t a = RandomInt(2, 9), b = RandomInt(0, 9), c = RandomInt(0, 9), d = RandomInt(0, 9);
  // f is below a, which pays for any borrowing in the free columns, so the difference is at least
  // 1.
  int32_t e = RandomInt(0, 8), f = RandomInt(1, a - 1), g = RandomInt(0, 9), h = RandomInt(0, 9);
  // m exceeds e and so forces a borrow in the units: 52340 - 21768 = 30572.
  int32_t l = RandomInt(0, 9), m = RandomInt(e + 1, 9);
  minuend = FromDigits({a, b, c, d, e});
  subtrahend = FromDigits({f, g, h, l, m});
  difference = minuend - subtrahend;
}

void Random3218c(int32_t& minuend, int32_t& subtrahend, int32_t& difference) {
  minuend = RandomInt(10000, 99999);
  // The subtrahend may equal the minuend, which gives a difference of 0.
  subtrahend = RandomInt(1, minuend);
  difference = minuend - subtrahend;
}

namespace {
// Three addends of at least low with a sum of at most 999, drawn term by term or from the sum.
void ThreeAddends(int32_t low, int32_t& first, int32_t& second, int32_t& third, int32_t& sum) {
  // Both routes obey the same limits but spread the values differently. Here each upper limit
  // reserves low for every term still to come: with low 100, first 450 allows second up to 449,
  // and second 300 then allows third up to 249.
  if (EvenChoice()) {
    first = RandomInt(low, 999 - 2 * low);
    second = RandomInt(low, 999 - low - first);
    third = RandomInt(low, 999 - first - second);
    sum = first + second + third;
  } else {
    sum = RandomInt(3 * low, 999);
    // The same reserve is taken from the sum. With low 100 and sum 640, first stops at 440; first
    // 250 and second 210 leave third 180.
    first = RandomInt(low, sum - 2 * low);
    second = RandomInt(low, sum - first - low);
    third = sum - first - second;
  }
}
}  // namespace

void Random3107(int32_t& first, int32_t& second, int32_t& third, int32_t& sum) {
  switch (RandomInt(1, 3)) {
    case 1: Random3107a(first, second, third, sum); break;
    case 2: Random3107b(first, second, third, sum); break;
    default: Random3107c(first, second, third, sum); break;
  }
}

void Random3107a(int32_t& first, int32_t& second, int32_t& third, int32_t& sum) {
  ThreeAddends(100, first, second, third, sum);
}
void Random3107b(int32_t& first, int32_t& second, int32_t& third, int32_t& sum) {
  ThreeAddends(10, first, second, third, sum);
}
void Random3107c(int32_t& first, int32_t& second, int32_t& third, int32_t& sum) {
  ThreeAddends(1, first, second, third, sum);
}

namespace {
// Bounds of the three-terms-within-1000 patterns; each kind draws first, second, third.
struct MixedBounds {
  // The callers fill this struct with a braced list by position, so changing the member order
  // silently changes the patterns.
  int32_t kind1FirstLow, kind1OtherLow;              // first - second + third
  int32_t kind2FirstLow, kind2FirstHigh, kind2Low;   // first + second - third
  int32_t kind3FirstLow, kind3FirstHigh, kind3Low;   // first - second - third
  // The gap must be at least kind3Low, or the range for third could be empty.
  int32_t kind3SecondGap;                            // second at most first - gap
};

// Draws the terms from left to right, each within what the earlier ones allow, so the intermediate
// value and the result stay within 0 to 999. The bounds must leave every range non-empty; for
// instance kind2FirstHigh + kind2Low may not exceed 999.
void MixedWithin1000(const MixedBounds& m, int32_t& first, int32_t& second, int32_t& third, int32_t& result,
                     int16_t& op1, int16_t& op2) {
  switch (RandomInt(1, 3)) {
    case 1:
      first = RandomInt(m.kind1FirstLow, 999);
      second = RandomInt(m.kind1OtherLow, first);
      // The limit is 999 less the value of first - second: 700 - 250 leaves 450, so third may
      // reach 549.
      third = RandomInt(m.kind1OtherLow, second - first + 999);
      result = first - second + third;
      op1 = 1;
      op2 = 0;
      break;
    case 2:
      first = RandomInt(m.kind2FirstLow, m.kind2FirstHigh);
      second = RandomInt(m.kind2Low, 999 - first);
      // Stopping at first + second keeps the result from going below 0; 300 + 450 allows a third
      // of up to 750.
      third = RandomInt(m.kind2Low, first + second);
      result = first + second - third;
      op1 = 0;
      op2 = 1;
      break;
    default:
      first = RandomInt(m.kind3FirstLow, m.kind3FirstHigh);
      second = RandomInt(m.kind3Low, first - m.kind3SecondGap);
      third = RandomInt(m.kind3Low, first - second);
      result = first - second - third;
      op1 = 1;
      op2 = 1;
      break;
  }
}
}  // namespace

void Random3108(int32_t& first, int32_t& second, int32_t& third, int32_t& result, int16_t& op1, int16_t& op2) {
  switch (RandomInt(1, 3)) {
    case 1: Random3108a(first, second, third, result, op1, op2); break;
    case 2: Random3108b(first, second, third, result, op1, op2); break;
    default: Random3108c(first, second, third, result, op1, op2); break;
  }
}

void Random3108a(int32_t& first, int32_t& second, int32_t& third, int32_t& result, int16_t& op1, int16_t& op2) {
  // The first kind uses three-digit operands for first and second but lets third start at 10; the
  // other kinds allow second and third from 10 as well.
  MixedWithin1000({100, 100, 10, 989, 10, 100, 999, 10, 10}, first, second, third, result, op1, op2);
}
void Random3108b(int32_t& first, int32_t& second, int32_t& third, int32_t& result, int16_t& op1, int16_t& op2) {
  // Kinds two and three keep all terms at 100 or more, so the first term of kind three starts at
  // 200 to leave room for both subtractions. Kind one starts at two digits.
  MixedWithin1000({11, 10, 100, 899, 100, 200, 899, 100, 100}, first, second, third, result, op1, op2);
}
void Random3108c(int32_t& first, int32_t& second, int32_t& third, int32_t& result, int16_t& op1, int16_t& op2) {
  // Terms start at 1 here; the minimum of 3 in kind three leaves at least 1 for second and third
  // each.
  MixedWithin1000({2, 1, 1, 998, 1, 3, 999, 1, 1}, first, second, third, result, op1, op2);
}

void Random3208b(int32_t& first, int32_t& second, int32_t& third, int32_t& result, int16_t& op1, int16_t& op2) {
  switch (RandomInt(1, 3)) {
    case 1: {  // first + second - third
      result = RandomInt(0, 9999);
      // c is the value after the first operation. Result 2000 with c 5500 gives third 3500, and
      // splitting c gives 1200 + 4300 - 3500.
      int32_t c = RandomInt(result, 9999);
      third = c - result;
      first = RandomInt(0, c);
      second = c - first;
      op1 = 0;
      op2 = 1;
      break;
    }
    case 2: {  // first - second - third
      result = RandomInt(0, 9999);
      int32_t c = RandomInt(result, 9999);
      third = c - result;
      // first starts at c, so second is never negative, and the first step leaves exactly c for
      // third to be taken from.
      first = RandomInt(c, 9999);
      second = first - c;
      op1 = 1;
      op2 = 1;
      break;
    }
    default: {  // first - second + third
      // The result starts at 2 so c can be at least 1 and still leave a third of at least 1; first
      // above c likewise keeps second from being 0. Result 5000 with c 1800 may give 4300 - 2500 +
      // 3200.
      result = RandomInt(2, 9999);
      int32_t c = RandomInt(1, result - 1);
      third = result - c;
      first = RandomInt(c + 1, 9999);
      second = first - c;
      op1 = 1;
      op2 = 0;
      break;
    }
  }
}

void Random3219(int32_t& first, int32_t& second, int32_t& third, int32_t& result, int16_t& op1, int16_t& op2) {
  switch (RandomInt(1, 3)) {
    case 1: Random3219a(first, second, third, result, op1, op2); break;
    case 2: Random3219b(first, second, third, result, op1, op2); break;
    default: Random3219c(first, second, third, result, op1, op2); break;
  }
}

void Random3230(int32_t& first, int32_t& second, int32_t& third, int32_t& sum) {
  if (EvenChoice()) Random3230b(first, second, third, sum);
  else Random3230a(first, second, third, sum);
}

void Random3230a(int32_t& first, int32_t& second, int32_t& third, int32_t& sum) {
  sum = RandomInt(3000, 9999);
  // Keeps 2000 back for the other two terms. Sum 6500 allows first up to 4500; with first 2300,
  // second stops at 3200, and 1900 leaves third 2300.
  first = RandomInt(1000, sum - 2000);
  second = RandomInt(1000, sum - first - 1000);
  third = sum - first - second;
}

void Random3230b(int32_t& first, int32_t& second, int32_t& third, int32_t& sum) {
  // With a sum of at least 3, every term can be 1 or more; the two limits hold back 1 for each
  // term not yet drawn.
  sum = RandomInt(3, 9999);
  first = RandomInt(1, sum - 2);
  second = RandomInt(1, sum - first - 1);
  third = sum - first - second;
}

// Draws one digit column of a three-term problem, given its operations: 0 is plus, any other value
// counts as minus. The result digit comes first and the intermediate value also stays within 0 to
// 9, so columns drawn separately can be put together without a carry or borrow between them.
void RandomColumnDigits(int32_t& d1, int32_t& d2, int32_t& d3, int32_t& r, int16_t op1, int16_t op2) {
  r = RandomInt(0, 9);
  if (op1 == 0 && op2 == 0) {
    d1 = RandomInt(0, r);
    // d2 is taken from what d1 leaves of r, so d3 cannot be negative: r 8 may become 3 + 4 + 1.
    d2 = RandomInt(0, r - d1);
    d3 = r - d1 - d2;
  } else if (op1 == 0) {
    // e is d1 + d2 and is at least r, so the subtraction needs no borrow: r 3 and e 7 may give 5 +
    // 2 - 4.
    int32_t e = RandomInt(r, 9);
    d3 = e - r;
    d1 = RandomInt(0, e);
    d2 = e - d1;
  } else if (op2 == 0) {
    d3 = RandomInt(0, r);
    // g is what d1 - d2 must yield; r 6 with d3 2 needs 4, for example 9 - 5 + 2.
    int32_t g = r - d3;
    d1 = RandomInt(g, 9);
    d2 = d1 - g;
  } else {
    // f is the digit left after the first subtraction: r 2 and f 5 give d3 3, and d1 8 then makes
    // d2 3.
    int32_t f = RandomInt(r, 9);
    d3 = f - r;
    d1 = RandomInt(f, 9);
    d2 = d1 - f;
  }
}

}  // namespace ard
