/*
 * Works backwards from a chosen result, or builds operands digit by digit, so that the written
 * calculation keeps to its number range. The three-term generators pick the answer, then an
 * intermediate value, then the operands, and pass them through Store. The multiplication and
 * decimal generators choose digits or mantissas that bound the product in advance. The
 * mixed-number generator decides first which parts the two numbers share.
 */
#include "problems/arithmetic/WrittenCalculations.h"

#include "problems/draw/Draw.h"

namespace ard {

using namespace draw;

namespace {

// Operation codes are 0 for plus and 1 for minus, in reading order.
void Store(int64_t a, int64_t b, int64_t c, int64_t result, int16_t o1, int16_t o2, int32_t& x, int32_t& y, int32_t& z,
           int32_t& r, int16_t& op1, int16_t& op2) {
  x = ToI32(a);
  y = ToI32(b);
  z = ToI32(c);
  r = ToI32(result);
  op1 = o1;
  op2 = o2;
}

}  // namespace

void Random1206(int32_t& a, int32_t& b, int32_t& c, int32_t& result, int16_t& op1, int16_t& op2) {
  const int64_t kind = R(1, 3);
  const int64_t s = R(0, 19);
  int64_t x, y, z;
  if (kind == 1) {  // x + y - z
    if (s > 9) {
      const int64_t t = R(s, 19);
      z = t - s;
      // The units, e and t - 10 - e, add up to at most 9, so nothing carries into the tens. With s
      // = 12, t = 17 and e = 3 this gives 3 + 14 - 5 or 13 + 4 - 5.
      const int64_t e = R(0, t - 10);
      if (EvenChoice())
        x = e, y = t - e;
      else
        x = e + 10, y = t - 10 - e;  // one addend at least 10
    } else {
      const int64_t t = R(s, 10);
      z = t - s;
      x = R(0, t);
      y = t - x;
    }
    Store(x, y, z, s, 0, 1, a, b, c, result, op1, op2);
  } else if (kind == 2) {  // x - y + z
    if (s > 10) {
      const int64_t d = R(10, s);
      z = s - d;
      x = R(d, 19);
      y = x - d;
    } else {
      const int64_t d = R(0, s);
      z = s - d;
      if (d < 9) {
        // Taking g at least d makes the units subtract without borrowing. For s = 7, d = 3 and g =
        // 8 the forms are 18 - 15 + 4 and 8 - 5 + 4.
        const int64_t g = R(d, 9);
        if (EvenChoice())
          x = g + 10, y = g - d + 10;
        else
          x = g, y = g - d;
      } else {
        x = R(d, 10);
        y = x - d;
      }
    }
    Store(x, y, z, s, 1, 0, a, b, c, result, op1, op2);
  } else {  // x - y - z
    if (s > 9) {
      const int64_t d = R(s, 19);
      z = d - s;
      // Starting at d - 10 keeps y = g + 10 - d from going negative, and ending at 10 keeps x
      // within 20.
      const int64_t g = R(d - 10, 10);
      x = g + 10;
      y = g + 10 - d;
    } else {
      const int64_t d = R(s, 10);
      z = d - s;
      x = R(d, 10);
      y = x - d;
    }
    Store(x, y, z, s, 1, 1, a, b, c, result, op1, op2);
  }
}

void Random3208a(int32_t& a, int32_t& b, int32_t& c, int32_t& result, int16_t& op1, int16_t& op2) {
  const int64_t kind = R(1, 3);
  if (kind == 1) {  // x + y - z
    const int64_t s = R(0, 9999);
    // Without the s + 8999 bound, the range of y on the next line could be empty. That range in
    // turn keeps z = x + y - s between 1000 and 9999.
    const int64_t x = R(1000, Min(9999, s + 8999));
    const int64_t y = R(Max(1000, s - x + 1000), Min(9999, s - x + 9999));
    Store(x, y, x + y - s, s, 0, 1, a, b, c, result, op1, op2);
  } else if (kind == 2) {  // x - y - z
    const int64_t s = R(0, 7999);
    const int64_t d = R(s, 8999);
    const int64_t z = d - s;
    const int64_t x = R(d + 1000, 9999);
    Store(x, x - d, z, s, 1, 1, a, b, c, result, op1, op2);
  } else {  // x - y + z
    const int64_t s = R(1000, 9999);
    // Ending at s - 1000 makes z at least 1000, and x starting at d + 1000 does the same for y.
    // For example s = 5000, d = 3000 and x = 4500 give 4500 - 1500 + 2000.
    const int64_t d = R(0, s - 1000);
    const int64_t z = s - d;
    const int64_t x = R(d + 1000, 9999);
    Store(x, x - d, z, s, 1, 0, a, b, c, result, op1, op2);
  }
}

void Random4151(int32_t& a, int32_t& b, int32_t& result, int16_t size) {
  const int64_t q = R(2, 5);
  const int64_t m = MaxLeadDigit(static_cast<int16_t>(q));  // q x m <= 9: no column carries
  int64_t digit[9];                                         // digit[k] at the place 10^k
  // The top digit sits at index 5 to 8 depending on the length, so all four are drawn nonzero and
  // the number cannot begin with 0. With q = 3 a possible case is 312032 x 3 = 936096.
  for (int k = 8; k >= 5; --k) digit[k] = R(1, m);
  for (int k = 4; k >= 0; --k) digit[k] = R(0, m);
  int places = 6;
  if (size != 1) places += static_cast<int>(R(1, 3));
  int64_t n = 0;
  for (int k = places - 1; k >= 0; --k) n = 10 * n + digit[k];
  a = ToI32(n);
  b = ToI32(q);
  result = ToI32(n * q);
}

namespace {

void DecimalProduct(int64_t maxPlaces, int32_t& a, int16_t& placesA, int32_t& b, int16_t& placesB) {
  int64_t low, high, limit;
  switch (R(1, 3)) {
    case 1:
      low = 1, high = 99, limit = 999999;
      break;
    case 2:
      low = 11, high = 999, limit = 99999999;
      break;
    default:
      low = 11, high = 9999, limit = 999999999;
      break;
  }
  // Mantissas that do not end in 0, so that the places are exact; their product within limit.
  const int64_t second = static_cast<int64_t>(RandomNotEndingZero(static_cast<double>(low), static_cast<double>(high)));
  // Bounding first by limit / second keeps the product of the mantissas within limit.
  const int64_t first = static_cast<int64_t>(RandomNotEndingZero(1, static_cast<double>(Quot(limit, second))));
  // No more places than digits, so 45 may become 4.5 or 0.45 but not 0.045.
  placesA = ToI16(R(1, Min(DigitCount(first), maxPlaces)));
  placesB = ToI16(R(1, Min(DigitCount(second), maxPlaces)));
  a = ToI32(first);
  b = ToI32(second);
}

}  // namespace

void Random5107b(int32_t& a, int16_t& placesA, int32_t& b, int16_t& placesB) {
  DecimalProduct(2, a, placesA, b, placesB);
}

void Random5107c(int32_t& a, int16_t& placesA, int32_t& b, int16_t& placesB) {
  DecimalProduct(3, a, placesA, b, placesB);
}

// Both fractions are kept proper but are not reduced. The draws are independent where no part is
// shared, so the two mixed numbers can turn out equal. max must be at least 2 for a denominator to
// exist.
void RandomMixedPair(int16_t max, int32_t& whole1, int32_t& num1, int32_t& den1, int32_t& whole2, int32_t& num2,
                     int32_t& den2) {
  int64_t w1, n1, d1, w2, n2, d2;
  switch (R(1, 4)) {
    case 1:  // the same fraction
      w1 = R(1, max);
      w2 = R(1, max);
      d1 = d2 = R(2, max);
      n1 = n2 = R(1, d1 - 1);
      break;
    case 2:  // the same whole and denominator
      w1 = w2 = R(1, max);
      d1 = d2 = R(2, max);
      n1 = R(1, d1 - 1);
      n2 = R(1, d1 - 1);
      break;
    case 3:  // the same whole and numerator
      w1 = w2 = R(1, max);
      // Stopping at max - 1 leaves at least one denominator above the numerator: with max = 9 and
      // numerator 4, both denominators come from 5 to 9.
      n1 = n2 = R(1, int64_t{max} - 1);
      d1 = R(n1 + 1, max);
      d2 = R(n1 + 1, max);
      break;
    default:
      w1 = R(1, max);
      d1 = R(2, max);
      n1 = R(1, d1 - 1);
      w2 = R(1, max);
      d2 = R(2, max);
      n2 = R(1, d2 - 1);
      break;
  }
  whole1 = ToI32(w1);
  num1 = ToI32(n1);
  den1 = ToI32(d1);
  whole2 = ToI32(w2);
  num2 = ToI32(n2);
  den2 = ToI32(d2);
}

}  // namespace ard
