#pragma once
// A quantity of time in two units divided by 2 to 9, without the screen. frmClockDiv divides
// both parts exactly; frmClockDiv2 divides a larger amount that leaves a remainder, turns the
// remainder into the smaller unit, adds the smaller amount and divides that total. Each written
// division is a short-form DivisionSheet; the conversion line holds r x f and the sum line
// r x f + B.
#include <cstdint>
#include <string>

#include "worksheets/Division.h"

namespace ard::clock {

struct ClockDivision {
  bool converts = false;
  int unit = 0, divisor = 0;
  int64_t A = 0, B = 0, factor = 0;
  int64_t remainder = 0;  // r = A mod n (0 without conversion)
  int64_t converted = 0;  // r x f
  int64_t minorTotal = 0;  // the smaller-unit dividend: B, or r x f + B
  std::string larger, smaller;
  arith::DivisionSheet major, minor;  // minor is empty when there is nothing to divide
  int64_t Quotient1() const { return A / divisor; }
  int64_t Quotient2() const { return minorTotal / divisor; }
  bool HasMinor() const { return minorTotal > 0; }
  std::string Answer() const;  // "1 giờ 55 phút"
};

ClockDivision MakeClockDivision(bool converts, int unit, int divisor, int64_t A, int64_t B);

// The data of frmClockDiv2: larger mod divisor = r (1 .. divisor - 1), 0 <= smaller < f,
// r x f + smaller a multiple of the divisor, and at most five quotient digits in all, for every
// unit and divisor (weeks by 8 or 9 included).
void RandomClockDiv2_1(int16_t& level, int16_t& divisor, int16_t& larger, int16_t& smaller);

}  // namespace ard::clock
