/*
 * Draws decimal exercises as integer mantissas plus counts of places, so that ordering, products
 * and quotients follow from whole-number arithmetic. Addition, subtraction and multiplication
 * deliver just the operands, while divisions deliver the quotient too. The harder divisions start
 * from a whole-number division made in DecimalPatterns and then move the decimal points,
 * correcting the quotient's places to match. Draws often depend on earlier ones, since a value
 * already drawn sets the range of the next, so their order matters.
 */
#include "problems/fractions/Decimals.h"

#include <algorithm>

#include "problems/draw/Draw.h"
#include "problems/fractions/DecimalPatterns.h"

namespace ard {
namespace {

// A mantissa that does not end in 0 really uses its places: 1230 with 2 places would be just 12.3.
int32_t NotEndingZero(double min, double max) { return ToI32(RandomNotEndingZero(min, max)); }
int16_t Places(double min, double max) { return ToI16(RandomNumber(min, max)); }
int16_t Digits(int32_t n) { return DigitCount(n); }
double Nines(int n) { return static_cast<double>(AllNinesOf(n)); }

}  // namespace

void Random5101a(int32_t& first, int16_t& firstPlaces, int32_t& second, int16_t& secondPlaces) {
  firstPlaces = Places(1, 2);
  secondPlaces = Places(1, 2);
  first = NotEndingZero(11, 99999);
  second = NotEndingZero(11, 99999);
}

void Random5101b(int32_t& first, int16_t& firstPlaces, int32_t& second, int16_t& secondPlaces) {
  // In each case the smallest mantissa has at least as many digits as the most places, so no zero
  // directly follows the point: 111 with 3 places is 0.111.
  switch (RandomInt(1, 3)) {
    case 1: Random5101a(first, firstPlaces, second, secondPlaces); break;
    case 2:
      firstPlaces = Places(1, 3);
      secondPlaces = Places(1, 3);
      first = NotEndingZero(111, 99999);
      second = NotEndingZero(111, 99999);
      break;
    default:
      firstPlaces = Places(1, 5);
      secondPlaces = Places(1, 5);
      first = NotEndingZero(11111, 99999999);
      second = NotEndingZero(11111, 99999999);
      break;
  }
}

void Random5102a(int32_t& first, int16_t& firstPlaces, int32_t& second, int16_t& secondPlaces) {
  firstPlaces = Places(1, 2);
  secondPlaces = Places(1, 2);
  // One bound serves both numbers, so they come from the same size class. Mantissas start at 1
  // here, so 1 with 2 places gives 0.01.
  double bound = RandomNumber(1, 2) == 1 ? 99999 : 9999999;
  first = NotEndingZero(1, bound);
  second = NotEndingZero(1, bound);
}

void RandomCalculate1(int32_t& first, int16_t& firstPlaces, int32_t& second, int16_t& secondPlaces) {
  if (EvenChoice()) Random5102b(first, firstPlaces, second, secondPlaces);
  else Random5102a(first, firstPlaces, second, secondPlaces);
}

void Random5103a(int32_t& first, int16_t& firstPlaces, int32_t& second, int16_t& secondPlaces, int32_t& third,
                 int16_t& thirdPlaces, int16_t) {
  firstPlaces = Places(1, 2);
  secondPlaces = Places(1, 2);
  thirdPlaces = Places(1, 2);
  // One coin sets the range for all three numbers, which keeps them of similar size.
  const bool small = RandomNumber(1, 2) == 1;
  const double low = small ? 11 : 999, high = small ? 999 : 99999;
  first = NotEndingZero(low, high);
  second = NotEndingZero(low, high);
  third = NotEndingZero(low, high);
}

void Random5103b(int32_t& first, int16_t& firstPlaces, int32_t& second, int16_t& secondPlaces, int32_t& third,
                 int16_t& thirdPlaces, int16_t) {
  const bool few = RandomNumber(1, 2) == 1;
  const double low = few ? 1 : 3, high = few ? 2 : 5;
  firstPlaces = Places(low, high);
  secondPlaces = Places(low, high);
  thirdPlaces = Places(low, high);
  // The places must be drawn first because they set the lower bound. With 5 places the mantissa is
  // at least 10000, so the first decimal digit is not 0.
  first = NotEndingZero(static_cast<double>(IntPower(10, firstPlaces - 1)), 999999);
  second = NotEndingZero(static_cast<double>(IntPower(10, secondPlaces - 1)), 999999);
  third = NotEndingZero(static_cast<double>(IntPower(10, thirdPlaces - 1)), 999999);
}

void Random5104(int32_t& minuend, int16_t& minuendPlaces, int32_t& subtrahend, int16_t& subtrahendPlaces) {
  // The three forms are equal places, more places in the minuend, and more places in the
  // subtrahend.
  switch (RandomInt(1, 3)) {
    case 1: Random5104a(minuend, minuendPlaces, subtrahend, subtrahendPlaces); break;
    case 2: Random5104b(minuend, minuendPlaces, subtrahend, subtrahendPlaces); break;
    default: Random5104c(minuend, minuendPlaces, subtrahend, subtrahendPlaces); break;
  }
}

void Random5104a(int32_t& minuend, int16_t& minuendPlaces, int32_t& subtrahend, int16_t& subtrahendPlaces) {
  const int16_t p = Places(1, 5);
  minuendPlaces = subtrahendPlaces = p;
  // The minuend starts at 2 so that a smaller subtrahend of at least 1 exists. With equal places,
  // comparing mantissas compares the values, so the difference is positive.
  if (RandomNumber(1, 2) == 1) minuend = NotEndingZero(2, 99999);
  else minuend = NotEndingZero(99999, 99999999);
  subtrahend = NotEndingZero(1, minuend - 1);
}

namespace {
// Places of the longer and the shorter number: (2, 1), (3..4, 1..one less) or (4..5, 2..one less).
void UnequalPlaces(int16_t& longer, int16_t& shorter) {
  // The upper bound longer - 1 keeps the gap between 1 and 3, and the callers need at least 1 for
  // their extra digits.
  switch (RandomInt(1, 3)) {
    case 1:
      longer = 2;
      shorter = 1;
      break;
    case 2:
      longer = Places(3, 4);
      shorter = Places(1, longer - 1);
      break;
    default:
      longer = Places(4, 5);
      shorter = Places(2, longer - 1);
      break;
  }
}
}  // namespace

void Random5104b(int32_t& minuend, int16_t& minuendPlaces, int32_t& subtrahend, int16_t& subtrahendPlaces) {
  UnequalPlaces(minuendPlaces, subtrahendPlaces);
  const int k = minuendPlaces - subtrahendPlaces;
  // The leading part starts at 2 so that a subtrahend from 1 to w - 1 exists.
  const int32_t w = RandomInt(2, Nines(9 - k));
  subtrahend = NotEndingZero(1, w - 1);
  // k more digits whose last is not 0, so the minuend really has its places.
  const int32_t tail = NotEndingZero(1, Nines(k));
  // With places 3 and 1, k is 2; w = 57, tail = 4 and subtrahend 23 give 5.704 - 2.3. The
  // subtrahend is below w at equal places, so the minuend is larger whatever the tail. At most 9 -
  // k digits plus k make nine, which fits 32 bits.
  minuend = ToI32(static_cast<int64_t>(w) * IntPower(10, k) + tail);
}

void Random5104c(int32_t& minuend, int16_t& minuendPlaces, int32_t& subtrahend, int16_t& subtrahendPlaces) {
  // The arguments are swapped, so here the subtrahend gets the longer form.
  UnequalPlaces(subtrahendPlaces, minuendPlaces);
  const int k = subtrahendPlaces - minuendPlaces;
  // Here w is the minuend itself and so must not end in 0, unlike the leading part in Random5104b,
  // which is followed by a tail.
  const int32_t w = NotEndingZero(2, Nines(9 - k));
  minuend = w;
  const int32_t c = NotEndingZero(1, w - 1);
  const int32_t tail = NotEndingZero(1, Nines(k));
  // As c is at most w - 1, even the largest tail stays under the minuend: w = 57, c = 56, k = 2
  // and tail 99 give 5.7 - 5.699.
  subtrahend = ToI32(static_cast<int64_t>(c) * IntPower(10, k) + tail);
}

void Random5105(int32_t& first, int16_t& firstPlaces, int32_t& second) {
  const int32_t k = RandomInt(1, 5);
  // At least k places means that multiplying by 10^k just moves the point and appends no zeros:
  // 1234.567 * 100 = 123456.7.
  firstPlaces = Places(k, 9);
  first = NotEndingZero(1, 999999999);
  second = ToI32(IntPower(10, k));
}

namespace {
// minPlaces has to equal the number of zeros in factor, as in the three callers, so that the
// product needs no zeros appended.
void TimesPowerOfTen(int16_t minPlaces, int32_t factor, int32_t& first, int16_t& firstPlaces, int32_t& second) {
  firstPlaces = Places(minPlaces, 9);
  first = NotEndingZero(1, 999999999);
  second = factor;
}

void DecimalTimesWhole(int32_t whole, int32_t& first, int16_t& firstPlaces, int32_t& second) {
  second = whole;
  const double bound = RandomNumber(1, 2) == 1 ? 9999999 : 999999999;
  // Dividing the bound by whole keeps the product within it: for whole 7 and 9999999, first is at
  // most 1428571 and the product 9999997. whole must be at least 1.
  first = NotEndingZero(1, static_cast<double>(static_cast<int64_t>(bound) / whole));
  // No more places than digits, so 123 becomes 0.123 at the smallest. first has to be known before
  // this draw.
  firstPlaces = Places(1, Digits(first));
}

// Sizes of the decimal products: (second in [1, 99], B 999,999), ([11, 999], 99,999,999),
// ([11, 9999], 999,999,999); the first factor stays at most B / second.
void SizedFactors(int32_t& first, int32_t& second) {
  const int32_t s = RandomInt(1, 3);
  static constexpr double kLow[] = {1, 11, 11};
  static constexpr double kHigh[] = {99, 999, 9999};
  static constexpr int64_t kBound[] = {999999, 99999999, 999999999};
  second = NotEndingZero(kLow[s - 1], kHigh[s - 1]);
  // The integer division rounds down, so the product cannot pass the bound: second 99 allows first
  // up to 10101, and 10101 * 99 = 999999. std::max keeps the divisor from being 0.
  first = NotEndingZero(1, static_cast<double>(kBound[s - 1] / std::max<int32_t>(second, 1)));
}
}  // namespace

void Random5105a(int32_t& first, int16_t& firstPlaces, int32_t& second) { TimesPowerOfTen(1, 10, first, firstPlaces, second); }
void Random5105b(int32_t& first, int16_t& firstPlaces, int32_t& second) { TimesPowerOfTen(2, 100, first, firstPlaces, second); }
void Random5105c(int32_t& first, int16_t& firstPlaces, int32_t& second) { TimesPowerOfTen(3, 1000, first, firstPlaces, second); }

void Random5106a(int32_t& first, int16_t& firstPlaces, int32_t& second) {
  // A single digit from 1 to 9 cannot end in 0, so a plain draw is enough; the wider ranges below
  // need NotEndingZero.
  DecimalTimesWhole(RandomInt(1, 9), first, firstPlaces, second);
}
void Random5106b(int32_t& first, int16_t& firstPlaces, int32_t& second) {
  DecimalTimesWhole(NotEndingZero(1, 99), first, firstPlaces, second);
}
void Random5106c(int32_t& first, int16_t& firstPlaces, int32_t& second) {
  DecimalTimesWhole(NotEndingZero(11, 999), first, firstPlaces, second);
}

void Random5106d(int32_t& first, int16_t& firstPlaces, int32_t& second) {
  SizedFactors(first, second);
  firstPlaces = Places(1, Digits(first));
}

void Random5107a(int32_t& first, int16_t& firstPlaces, int32_t& second, int16_t& secondPlaces) {
  SizedFactors(first, second);
  firstPlaces = 1;
  secondPlaces = 1;
}

void Random5107(int32_t& first, int16_t& firstPlaces, int32_t& second, int16_t& secondPlaces) {
  SizedFactors(first, second);
  secondPlaces = Places(1, Digits(second));
  // Together the factors have at most 9 places, so the product has too. second has at most 4
  // digits, which leaves first a limit of 5 places or more.
  firstPlaces = Places(1, std::min<int32_t>(Digits(first), 9 - secondPlaces));
}

namespace {
void OverPowerOfTen(int16_t maxPlaces, int32_t k, int32_t& dividend, int16_t& dividendPlaces, int32_t& divisor,
                    int32_t& quotient, int16_t& quotientPlaces) {
  dividendPlaces = Places(1, maxPlaces);
  dividend = NotEndingZero(111, 999999999);
  divisor = ToI32(IntPower(10, k));
  quotient = dividend;
  // Dividing by 10^k keeps the mantissa and adds k places: 123.45 : 1000 = 0.12345, with 2 + 3
  // places. Each caller picks maxPlaces so that maxPlaces + k is 8, the most places a quotient
  // gets.
  quotientPlaces = static_cast<int16_t>(dividendPlaces + k);
}
}  // namespace

void Random5108(int32_t& dividend, int16_t& dividendPlaces, int32_t& divisor, int32_t& quotient,
                int16_t& quotientPlaces) {
  const int32_t k = RandomInt(1, 3);
  OverPowerOfTen(static_cast<int16_t>(8 - k), k, dividend, dividendPlaces, divisor, quotient, quotientPlaces);
}
void Random5108a(int32_t& dividend, int16_t& dividendPlaces, int32_t& divisor, int32_t& quotient,
                 int16_t& quotientPlaces) {
  OverPowerOfTen(7, 1, dividend, dividendPlaces, divisor, quotient, quotientPlaces);
}
void Random5108b(int32_t& dividend, int16_t& dividendPlaces, int32_t& divisor, int32_t& quotient,
                 int16_t& quotientPlaces) {
  OverPowerOfTen(6, 2, dividend, dividendPlaces, divisor, quotient, quotientPlaces);
}
void Random5108c(int32_t& dividend, int16_t& dividendPlaces, int32_t& divisor, int32_t& quotient,
                 int16_t& quotientPlaces) {
  OverPowerOfTen(5, 3, dividend, dividendPlaces, divisor, quotient, quotientPlaces);
}

void Random51090(int32_t& dividend, int16_t& dividendPlaces, int32_t& divisor, int32_t& quotient,
                 int16_t& quotientPlaces, int16_t level) {
  int16_t t = 0;
  RandomDecimalDivision(dividend, divisor, quotient, t, level, 0);
  // The quotient gains the places given to the dividend, so 8 - t holds its total to 8. Levels 1
  // and 3 shift by at most 2.
  int32_t cap = std::min<int32_t>(Digits(dividend), 8 - t);
  if (level == 1 || level == 3) cap = std::min(cap, 2);
  const int16_t c = Places(1, cap);
  dividendPlaces = c;
  // Moving the dividend's point left moves the quotient's too: 42 : 28 = 1.5 becomes 4.2 : 28 =
  // 0.15.
  quotientPlaces = static_cast<int16_t>(t + c);
}

void Random51100(int32_t& dividend, int32_t& divisor, int32_t& quotient, int16_t& quotientPlaces, int16_t level,
                 int16_t drawPower) {
  // An even draw between a quotient above 1 and one below 1.
  if (RandomNumber(1, 2) == 1) RandomDecimalDivision(dividend, divisor, quotient, quotientPlaces, level, drawPower);
  else RandomDecimalDivision2(dividend, divisor, quotient, quotientPlaces, level, drawPower);
}

void Random51110(int32_t& dividend, int32_t& divisor, int16_t& divisorPlaces, int32_t& quotient,
                 int16_t& quotientPlaces, int16_t level) {
  int16_t t = 0;
  RandomDecimalDivision2(dividend, divisor, quotient, t, level, 0);
  // Places in the divisor are taken off the quotient, so 3 : 8 = 0.375 becomes 3 : 0.8 = 3.75. The
  // limit t - 1 leaves the quotient at least one place; RandomDecimalDivision2 is used because its
  // t starts at 2.
  const int16_t b = Places(1, std::min<int32_t>(Digits(divisor), t - 1));
  divisorPlaces = b;
  quotientPlaces = static_cast<int16_t>(t - b);
}

void Random51120(int32_t& dividend, int16_t& dividendPlaces, int32_t& divisor, int16_t& divisorPlaces,
                 int32_t& quotient, int16_t& quotientPlaces, int16_t level, int16_t pattern) {
  // Only 0 triggers a draw. Any other value outside 1 to 3 falls to the default case and leaves
  // the outputs unwritten.
  if (pattern == 0) pattern = Places(1, 3);
  switch (pattern) {
    case 1: Random5112a4(dividend, dividendPlaces, divisor, divisorPlaces, quotient, quotientPlaces, level); break;
    case 2: Random5112b4(dividend, dividendPlaces, divisor, divisorPlaces, quotient, quotientPlaces, level); break;
    case 3: Random5112c0(dividend, dividendPlaces, divisor, divisorPlaces, quotient, quotientPlaces, level); break;
    default: break;
  }
}

void Random5112a4(int32_t& dividend, int16_t& dividendPlaces, int32_t& divisor, int16_t& divisorPlaces,
                  int32_t& quotient, int16_t& quotientPlaces, int16_t level) {
  Random51100(dividend, divisor, quotient, quotientPlaces, level, 0);
  // Equal shifts cancel, so the quotient stays as it is: 42 : 28 and 4.2 : 2.8 are both 1.5. The
  // shorter number limits b.
  const int16_t b = Places(1, std::min(Digits(dividend), Digits(divisor)));
  dividendPlaces = b;
  divisorPlaces = b;
}

void Random5112b4(int32_t& dividend, int16_t& dividendPlaces, int32_t& divisor, int16_t& divisorPlaces,
                  int32_t& quotient, int16_t& quotientPlaces, int16_t level) {
  int16_t t = 0;
  RandomDecimalDivision(dividend, divisor, quotient, t, level, 0);
  const int32_t n = Digits(dividend);
  int32_t cap = std::min<int32_t>(n - 1, 8 - t);
  if (level == 1 || level == 3) cap = std::min(cap, 2);
  const int16_t c = Places(1, cap);
  const int16_t d = Places(1, n - c);
  divisorPlaces = d;
  // d is shared by both numbers and cancels; just the dividend's c extra places reach the
  // quotient. With c = d = 1, 42 : 28 = 1.5 becomes 0.42 : 2.8 = 0.15.
  dividendPlaces = static_cast<int16_t>(c + d);
  quotientPlaces = static_cast<int16_t>(t + c);
}

void Random5112c0(int32_t& dividend, int16_t& dividendPlaces, int32_t& divisor, int16_t& divisorPlaces,
                  int32_t& quotient, int16_t& quotientPlaces, int16_t level) {
  int16_t t = 0;
  RandomDecimalDivision2(dividend, divisor, quotient, t, level, 0);
  const int32_t m = Digits(divisor);
  const int16_t c = Places(1, std::min<int32_t>(m - 1, t - 1));
  const int16_t d = Places(1, m - c);
  dividendPlaces = d;
  // The mirror of Random5112b4: the divisor has c more places, so the quotient loses c. With c = d
  // = 1, 9 : 24 = 0.375 becomes 0.9 : 0.24 = 3.75.
  divisorPlaces = static_cast<int16_t>(d + c);
  quotientPlaces = static_cast<int16_t>(t - c);
}

}  // namespace ard
