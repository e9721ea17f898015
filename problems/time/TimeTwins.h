#pragma once
// Teacher-limited twins of the time-unit conversions. No dialog reaches them yet; they stand
// with the other twins so that a dialog can.
#include <cstdint>

namespace ard {

// The amount of a conversion between time unit `unit` and the next smaller one (as
// RandomChangeTimeUnit1 and 2 draw it) for the teacher's unit and direction (1 larger to smaller,
// 0 back). A unit with no smaller neighbour to convert into (giây, tháng) draws nothing.
void InputChangeTimeUnit1(int16_t unit, int16_t direction, int32_t& major);
void InputChangeTimeUnit2(int16_t unit, int16_t direction, int32_t& major, int32_t& minor);

}  // namespace ard
