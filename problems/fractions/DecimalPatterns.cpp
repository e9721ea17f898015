/*
 * Draws decimals as whole mantissas with separate counts of places, sized to keep the operands
 * within nine digits. Divisions are built backwards: the quotient's factors are drawn first and
 * the dividend and divisor composed from them, so the result is exact without rounding. Both
 * public division functions share one routine and differ only in whether the quotient lies above
 * or below 1.
 */
#include "problems/fractions/DecimalPatterns.h"

#include <algorithm>
#include <cmath>

#include "problems/draw/Draw.h"

namespace ard {

void Random5102b(int32_t& first, int16_t& firstPlaces, int32_t& second, int16_t& secondPlaces) {
  const bool few = RandomNumber(1, 2) == 1;
  const double low = few ? 1 : 3, high = few ? 2 : 5;
  const int32_t cap = few ? 5 : 9;
  const int16_t p = ToI16(RandomNumber(low, high));
  const int16_t r = ToI16(RandomNumber(low, high));
  firstPlaces = p;
  secondPlaces = r;
  // The number with fewer places loses as many digits as the gap, so both still fit nine digits
  // once aligned. With places 3 and 5, first has at most 7 digits and second at most 9.
  first = ToI32(RandomNotEndingZero(1, AllNinesOf(std::min<int32_t>(cap, p - r + 9))));
  second = ToI32(RandomNotEndingZero(1, AllNinesOf(std::min<int32_t>(cap, r - p + 9))));
}

namespace {

// The quotient is g * P^c / 10^s, where P and Q are 2 and 5 in either order; e and Q^f cancel.
// With P = 5, s = c = 1, g = 3, f = 1 and e = 7 this gives 42 : 28 = 1.5.
void DecimalDivision(bool belowOne, int32_t& dividend, int32_t& divisor, int32_t& quotient, int16_t& places,
                     int16_t level, int16_t drawPower) {
  if (level < 0 || level > 3) {
    dividend = divisor = quotient = 0;
    // places is not written on this path and keeps the caller's value.
    return;
  }
  const bool fiveInQuotient = EvenChoice();
  const int64_t P = fiveInQuotient ? 5 : 2, Q = fiveInQuotient ? 2 : 5;
  const bool wide = level == 0 || level == 2;  // levels 0 and 2 allow more places
  int32_t s;
  if (belowOne) s = wide ? RandomInt(2, 5) : RandomInt(2, 4);
  else s = wide ? RandomInt(1, 4) : RandomInt(1, 2);
  int32_t c = level == 0 ? RandomInt(0, s) : RandomInt(s - 1, s);
  if (drawPower == 0) c = s;
  const int64_t pc = IntPower(P, c);
  int32_t jLow, jHigh;
  if (belowOne) {
    jLow = std::max<int32_t>(1, DigitCount(pc));
    jHigh = s;
  } else {
    jLow = s + 1;
    jHigh = wide ? 9 - s : 4;
  }
  const int32_t J = RandomInt(jLow, jHigh);
  const int64_t room = IntPower(10, 9 - s);  // the dividend and the quotient's mantissa stay below it
  // These bounds give g * pc exactly J digits: for J = 2 and pc = 5, g runs from 2 to 19. As g has
  // no factor 2 or 5, the quotient cannot end in 0 and needs all s places.
  const double gLow = std::max(1.0, RoundUp(Frac(IntPower(10, J - 1), pc)));
  const double gHigh = std::min(RoundUp(Frac(IntPower(10, J), pc)) - 1, static_cast<double>(room - 1));
  const int64_t g = static_cast<int64_t>(RandomEnding1379(gLow, gHigh));
  const int64_t ratio = std::llround(static_cast<double>(room) / static_cast<double>(g));
  const int32_t K = draw::CeilLog(ratio, Q);  // RoundUp of the logarithm of the ratio to the base Q
  int32_t f;
  int64_t e;
  if (level == 1 || level == 2) {
    f = RandomInt(0, std::min(1, K - 1));
    const int64_t qf = IntPower(Q, f);
    e = static_cast<int64_t>(RandomEnding1379(1, std::min(5.0, RoundUp(Frac(room, g * qf)) - 1)));
  } else {
    f = RandomInt(0, K - 1);
    const int64_t qf = IntPower(Q, f);
    e = static_cast<int64_t>(RandomEnding1379(1, RoundUp(Frac(room, g * qf)) - 1));
  }
  dividend = ToI32(e * g * IntPower(Q, f));
  divisor = ToI32(e * IntPower(Q, f + s) * IntPower(P, s - c));
  quotient = ToI32(g * pc);
  places = static_cast<int16_t>(s);
}

}  // namespace

void RandomDecimalDivision(int32_t& dividend, int32_t& divisor, int32_t& quotient, int16_t& places, int16_t level,
                           int16_t drawPower) {
  DecimalDivision(false, dividend, divisor, quotient, places, level, drawPower);
}

void RandomDecimalDivision2(int32_t& dividend, int32_t& divisor, int32_t& quotient, int16_t& places,
                            int16_t level, int16_t drawPower) {
  DecimalDivision(true, dividend, divisor, quotient, places, level, drawPower);
}

}  // namespace ard
