/*
 * Draws operands for short drills on one arithmetic skill each: sums and differences within a
 * bound, carrying and borrowing, complements to 10 and 100, factors of 0, 1 and 11, and fractions.
 * Each later draw takes its limits from the earlier ones, so the wanted property holds without
 * drawing again. Some functions also store the result, while others return only the operands and
 * leave the calculation to the caller. Where a parameter k is read, it is the units digit of the
 * first operand, and the caller must keep it in the range the draws need.
 */
#include "problems/arithmetic/OperationDrills.h"

#include <utility>

#include "problems/draw/Draw.h"

namespace ard {
namespace {
// a := aLow..aHigh; b := 1..(bound - a) for a sum, 1..(a - 1) for a difference.
void SmallSum(int32_t aHigh, int32_t& first, int32_t& second, int32_t& result) {
  int32_t a = RandomInt(1, aHigh);
  // The bound on the sum is aHigh + 1, so b has at least the value 1 to choose from even when a
  // equals aHigh. An aHigh of 2 gives sums of 2 and 3.
  int32_t b = RandomInt(1, aHigh + 1 - a);
  first = a;
  second = b;
  result = a + b;
}
void SmallDifference(int32_t aHigh, int32_t& first, int32_t& second, int32_t& result) {
  int32_t a = RandomInt(2, aHigh);
  // Because a starts at 2, this range is never empty, and the difference is at least 1.
  int32_t b = RandomInt(1, a - 1);
  first = a;
  second = b;
  result = a - b;
}
// Unlike SmallSum, this allows 0 for either addend, and top itself is the largest sum.
void SumWithin(int32_t top, int32_t& first, int32_t& second, int32_t& result) {
  first = RandomInt(0, top);
  second = RandomInt(0, top - first);
  result = first + second;
}
void DifferenceWithin(int32_t top, int32_t& first, int32_t& second, int32_t& result) {
  first = RandomInt(1, top);
  // The second operand may be 0 or equal to the first, so the difference covers 0 up to top.
  second = RandomInt(0, first);
  result = first - second;
}
}  // namespace

void RandomP1112(int32_t& first, int32_t& second, int32_t& result) { SmallSum(2, first, second, result); }
void RandomP1113(int32_t& first, int32_t& second, int32_t& result) { SmallDifference(3, first, second, result); }
void RandomP1117(int32_t& first, int32_t& second, int32_t& result) { SmallSum(3, first, second, result); }
void RandomP1118(int32_t& first, int32_t& second, int32_t& result) { SmallDifference(4, first, second, result); }
void RandomP1122(int32_t& first, int32_t& second, int32_t& result) { SmallSum(4, first, second, result); }
void RandomP1123(int32_t& first, int32_t& second, int32_t& result) { SmallDifference(5, first, second, result); }

// Puts the zero on either side at random. The other addend may be 0 too, so 0 + 0 can occur.
void RandomP1124(int32_t& first, int32_t& second, int32_t& result) {
  if (RandomInt(1, 2) == 1) {
    first = RandomInt(0, 5);
    second = 0;
  } else {
    first = 0;
    second = RandomInt(0, 5);
  }
  result = first + second;
}

void RandomP1125(int32_t& first, int32_t& second, int32_t& result) {
  first = RandomInt(0, 5);
  second = 0;
  result = first;
}

void RandomP1132(int32_t& first, int32_t& second, int32_t& result, int16_t) { SumWithin(6, first, second, result); }
void RandomP1133(int32_t& first, int32_t& second, int32_t& result, int16_t) { DifferenceWithin(6, first, second, result); }
void RandomP1135(int32_t& first, int32_t& second, int32_t& result, int16_t) { SumWithin(7, first, second, result); }
void RandomP1136(int32_t& first, int32_t& second, int32_t& result, int16_t) { DifferenceWithin(7, first, second, result); }
void RandomP1138(int32_t& first, int32_t& second, int32_t& result, int16_t) { SumWithin(8, first, second, result); }
void RandomP1139(int32_t& first, int32_t& second, int32_t& result, int16_t) { DifferenceWithin(8, first, second, result); }
void RandomP1141(int32_t& first, int32_t& second, int32_t& result, int16_t) { SumWithin(9, first, second, result); }
void RandomP1142(int32_t& first, int32_t& second, int32_t& result, int16_t) { DifferenceWithin(9, first, second, result); }

void RandomP127(int32_t& first, int32_t& second, int32_t& result) {
  int32_t a = RandomInt(0, 8);
  // The units add up to at most 9, so the sum stays between 11 and 19 without a carry.
  int32_t b = RandomInt(1, 9 - a);
  first = 10 + a;
  second = b;
  result = first + second;
}

void RandomP128(int32_t& first, int32_t& second, int32_t& result) {
  int32_t a = RandomInt(2, 9);
  // b is smaller than the units digit a, so nothing is borrowed and the result is at least 11.
  int32_t b = RandomInt(1, a - 1);
  first = 10 + a;
  second = b;
  result = first - second;
}

void RandomP129(int32_t& first, int32_t& second, int32_t& result) {
  int32_t a = RandomInt(1, 9);
  first = 10 + a;
  second = a;
  result = 10;
}

void RandomP1216(int32_t& first, int32_t& second, int32_t& result) {
  int32_t a = RandomInt(1, 8);
  int32_t b = RandomInt(1, 9 - a);
  first = 10 * a;
  second = 10 * b;
  result = first + second;
}

void RandomP1217(int32_t& first, int32_t& second, int32_t& result) {
  int32_t a = RandomInt(2, 9);
  int32_t b = RandomInt(1, a - 1);
  first = 10 * a;
  second = 10 * b;
  result = first - second;
}

// The operation is settled first because the operand ranges depend on it: 0 is a sum of tens up to
// 90, 1 a difference of at least 10. No result is stored, so the caller must read operation to
// work it out.
void RandomP1218(int32_t& first, int32_t& second, int16_t& operation) {
  operation = ToI16(RandomNumber(0, 1));
  int32_t c, d;
  if (operation == 0) {
    c = RandomInt(1, 8);
    d = RandomInt(1, 9 - c);
  } else {
    c = RandomInt(2, 9);
    d = RandomInt(1, c - 1);
  }
  first = 10 * c;
  second = 10 * d;
}

void RandomP1219(int32_t& first, int32_t& second, int32_t& result) {
  int32_t a = RandomInt(1, 9);
  int32_t b = RandomInt(0, 8);
  // Keeps the units sum at 9 or less. For b = 6 the draw is 1 to 3, so 46 can reach 49 but never
  // 50.
  int32_t c = RandomInt(1, 9 - b);
  first = 10 * a + b;
  second = c;
  result = first + second;
}

void RandomP1220(int32_t& first, int32_t& second, int32_t& result) {
  int32_t a = RandomInt(1, 9);
  int32_t b = RandomInt(1, 9);
  first = 10 * a + b;
  second = b;
  result = 10 * a;
}

void RandomP1221(int32_t& first, int32_t& second, int32_t& result) {
  int32_t a = RandomInt(1, 9);
  int32_t b = RandomInt(2, 9);
  // c stays below b, so the tens digit is untouched and the result is never a round ten.
  int32_t c = RandomInt(1, b - 1);
  first = 10 * a + b;
  second = c;
  result = first - second;
}

void RandomP2151(int32_t& first, int32_t& second) {
  int32_t a = RandomInt(1, 9);
  first = a;
  second = 10 - a;
}

void RandomP2152(int32_t& first, int32_t& second) {
  int32_t a = RandomInt(1, 99);
  first = a;
  second = 100 - a;
}

void RandomP2153(int32_t& first, int32_t& second, int32_t& third) {
  first = RandomInt(1, 98);
  // Leaves at least 1 for third: a first of 98 forces second and third to 1.
  second = RandomInt(1, 99 - first);
  third = 100 - first - second;
}

// The lower limit makes the units reach 10 or more. k must be from 1 to 9, since 0 would ask for a
// draw from 10 to 9.
void RandomP2155(int16_t k, int32_t& first, int32_t& second) {
  first = k;
  second = RandomInt(10 - k, 9);
}

void RandomP2166(int16_t k, int32_t& first, int32_t& second) {
  first = k + 10 * RandomInt(1, 8);
  second = RandomInt(10 - k, 9);
}

// Both operands may have two digits. The tens digits add up to at most 8, which leaves room for
// the carry: with k = 7 and b = 5, first is 57 and second at most 39, for a sum of 96.
void RandomP2177(int16_t k, int32_t& first, int32_t& second) {
  int32_t b = RandomInt(1, 8);
  first = 10 * b + k;
  int32_t c = RandomInt(10 - k, 9);
  second = c + 10 * RandomInt(0, 8 - b);
}

void RandomP2188(int32_t& first, int32_t& second) {
  first = 100;
  second = RandomInt(1, 99);
}

// second exceeds the units digit k, so the subtraction has to borrow, and the difference falls
// between 1 and 9. k must be from 0 to 8, as 9 would leave nothing to draw.
void RandomP2190(int16_t k, int32_t& first, int32_t& second) {
  first = 10 + k;
  second = RandomInt(k + 1, 9);
}

void RandomP21100(int16_t k, int32_t& first, int32_t& second) {
  first = k + 10 * RandomInt(1, 9);
  second = RandomInt(k + 1, 9);
}

// The units force a borrow and the smaller tens digit keeps the difference positive. For k = 2 and
// b = 4, first is 42 and second at most 39.
void RandomP21110(int16_t k, int32_t& first, int32_t& second) {
  int32_t b = RandomInt(1, 9);
  first = k + 10 * b;
  int32_t c = RandomInt(k + 1, 9);
  second = c + 10 * RandomInt(0, b - 1);
}

// The other number starts at 2, so the pair 1 and 1 never comes up.
void RandomP2241(int32_t& first, int32_t& second) {
  if (RandomInt(0, 1) == 0) {
    first = 1;
    second = RandomInt(2, 100);
  } else {
    second = 1;
    first = RandomInt(2, 100);
  }
}

void RandomP2242(int32_t& first, int32_t& second) {
  first = RandomInt(2, 100);
  second = 1;
}

void RandomP2244(int32_t& first, int32_t& second) {
  if (RandomInt(0, 1) == 0) {
    first = 0;
    second = RandomInt(1, 100);
  } else {
    second = 0;
    first = RandomInt(1, 100);
  }
}

// second is never 0, so it can also serve as a divisor of 0.
void RandomP2245(int32_t& first, int32_t& second) {
  second = RandomInt(1, 100);
  first = 0;
}

void RandomP41115(int32_t& first, int32_t& second) {
  int32_t a = RandomInt(1, 9);
  // The digits add up to at most 9, so multiplying by 11 just places their sum between them: 36 *
  // 11 = 396.
  first = 10 * a + RandomInt(0, 9 - a);
  second = 11;
}

void RandomP41116(int32_t& first, int32_t& second) {
  int32_t a = RandomInt(1, 9);
  // Here the digits add up to 10 or more, so the middle sum carries into the hundreds: 68 * 11 =
  // 748.
  first = 10 * a + RandomInt(10 - a, 9);
  second = 11;
}

void RandomP41117(int32_t& first, int32_t& second) {
  int32_t a = RandomInt(1, 9);
  first = 10 * a + RandomInt(0, 9);
  second = 11;
}

void RandomP41118(int32_t& first, int32_t& second) {
  first = RandomInt(11, 999);
  second = 10 * RandomInt(2, 9);
}

void RandomP41119(int32_t& first, int32_t& second) {
  int32_t q = RandomInt(2, 99);
  second = q;
  // Limits b * q to 999, so first is at most 9990 and dividing it by second gives exactly 10 * b.
  // For q = 99, b runs from 2 to 10.
  int32_t b = RandomInt(2, IntPart(Frac(999, q)));
  first = 10 * b * q;
}

// Returns a fraction in lowest terms whose numerator exceeds its denominator. most must be at
// least 3 for both draws to have a range.
void RandomImproperFraction(int16_t most, int32_t& numerator, int32_t& denominator) {
  int32_t n = RandomInt(2, most);
  int32_t d = RandomInt(3, most);
  // Equal draws would reduce to 1, so 5 and 5 become 6 and 5; the numerator can therefore exceed
  // most by one.
  if (n == d) n = n + 1;
  if (d != 0 && n % d == 0) d = d - 1;
  int32_t g = GreatestCommonDivisor(n, d);
  if (g > 1) {
    n /= g;
    d /= g;
  }
  // Turning the fraction over keeps it reduced. Draws of 4 and 6 shrink to 2 and 3, then become
  // 3/2.
  if (n < d) std::swap(n, d);
  numerator = n;
  denominator = d;
}

}  // namespace ard
