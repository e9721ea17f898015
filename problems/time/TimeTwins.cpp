#include "problems/time/TimeTwins.h"

#include "problems/draw/Draw.h"
#include "problems/units/Units.h"

namespace ard {
namespace {

// F smaller units in one `unit`, B the bound of amounts in `unit`; false when the unit has no
// smaller neighbour with a factor (a factor of 0 would divide by zero, 1 leaves no draw).
bool TimeUnitBounds(int16_t unit, int32_t& factor, int32_t& bound) {
  factor = TimeUnitFactor(static_cast<int16_t>(unit - 1));
  bound = TimeUnitMax(unit);
  return unit >= 1 && factor >= 2 && bound > 1;
}

}  // namespace

void InputChangeTimeUnit1(int16_t unit, int16_t direction, int32_t& major) {
  int32_t f, b;
  if (!TimeUnitBounds(unit, f, b)) return;
  if (direction == 1) {
    major = draw::Draw(1, b - 1);
  } else {
    const int32_t m = TimeUnitMax(static_cast<int16_t>(unit - 1));
    major = f * draw::Draw(1, m / f - 1);
  }
}

void InputChangeTimeUnit2(int16_t unit, int16_t direction, int32_t& major, int32_t& minor) {
  int32_t f, b;
  if (!TimeUnitBounds(unit, f, b)) return;
  if (direction == 1) {
    major = draw::Draw(1, b - 1);
    minor = draw::Draw(1, f - 1);
  } else {
    const int32_t r = draw::Draw(1, f - 1);
    major = r + f * draw::Draw(1, b / f - 1);  // never a multiple of the factor
  }
}

}  // namespace ard
