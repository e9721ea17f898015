#include "exercises/time/ClockDivision.h"

#include <algorithm>
#include <span>

#include "problems/time/Calendar.h"
#include "problems/units/Units.h"

namespace ard::clock {

std::string ClockDivision::Answer() const {
  std::string s = std::to_string(Quotient1()) + " " + larger;
  if (HasMinor()) s += " " + std::to_string(Quotient2()) + " " + smaller;
  return s;
}

ClockDivision MakeClockDivision(bool converts, int unit, int divisor, int64_t A, int64_t B) {
  ClockDivision d;
  d.converts = converts;
  d.unit = unit;
  d.divisor = divisor;
  d.A = A;
  d.B = B;
  d.factor = TimeUnitFactor(static_cast<int16_t>(unit - 1));
  d.larger = TimeUnitName(static_cast<int16_t>(unit));
  d.smaller = TimeUnitName(static_cast<int16_t>(unit - 1));
  if (divisor <= 0) return d;
  if (converts) {
    d.remainder = A % divisor;
    d.converted = d.remainder * d.factor;
  }
  d.minorTotal = d.converted + B;
  d.major = arith::DivisionSheet::Whole(arith::DivisionForm::Short, static_cast<int32_t>(A), divisor);
  if (d.HasMinor()) d.minor = arith::DivisionSheet::Whole(arith::DivisionForm::Short, static_cast<int32_t>(d.minorTotal), divisor);
  return d;
}

void RandomClockDiv2_1(int16_t& level, int16_t& divisor, int16_t& larger, int16_t& smaller) {
  static constexpr int16_t kUnits[] = {1, 2, 3, 4, 6, 7};
  level = RandomItem(std::span<const int16_t>(kUnits));
  const int n = static_cast<int>(RandomNumber(2, 9));
  divisor = static_cast<int16_t>(n);
  const int f = TimeUnitFactor(static_cast<int16_t>(level - 1));
  // The quotient g of the smaller-unit total r f + smaller must make smaller = g n - r f fall in
  // 0 .. f - 1: g in [ceil(r f / n), floor((r f + f - 1) / n)]. For weeks (f = 7) divided by 8
  // or 9 some remainders leave that range empty (7 x 7 = 49 .. 55 holds no multiple of 8); such
  // a remainder is drawn again. r = 1 always has one: 7 .. 13 holds 8 and 9.
  int r = 1, low = 0, high = -1;
  for (int tries = 0; tries < 32 && low > high; ++tries) {
    r = static_cast<int>(RandomNumber(1, n - 1));
    low = (r * f + n - 1) / n;
    high = (r * f + f - 1) / n;
  }
  if (low > high) {
    r = 1;
    low = (f + n - 1) / n;
    high = (2 * f - 1) / n;
  }
  const int g = static_cast<int>(RandomNumber(low, high));
  smaller = static_cast<int16_t>(g * n - r * f);
  const int gDigits = static_cast<int>(std::to_string(g).size());
  int ten = 1;
  for (int i = 0; i < 5 - gDigits; ++i) ten *= 10;
  const int m = std::max(1, std::min(ten, (TimeUnitMax(level) - r) / n));
  larger = static_cast<int16_t>(r + static_cast<int>(RandomNumber(0, m - 1)) * n);
}

}  // namespace ard::clock
