/*
 * Compares two quantities counted in the smaller unit and swaps both parts of each together.
 */
#include "worksheets/TwoUnitOrder.h"

#include <utility>

namespace ard::arith {

bool LargerQuantityFirst(int64_t& major1, int64_t& minor1, int64_t& major2, int64_t& minor2, int64_t f) {
  if (f < 1) f = 1;
  // With f 10, 3 and 7 make 37, less than 42.
  if (major1 * f + minor1 >= major2 * f + minor2) return false;
  std::swap(major1, major2);
  std::swap(minor1, minor2);
  return true;
}

}  // namespace ard::arith
