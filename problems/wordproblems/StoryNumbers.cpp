/*
 * Draws the numbers of one-step stories by narrowing the second draw to what the first one leaves,
 * so no draw is ever repeated.
 */
#include "problems/wordproblems/StoryNumbers.h"

#include "problems/draw/Draw.h"

namespace ard {

void RandomAddSubWithin20NoCarry(int16_t op, int32_t& first, int32_t& second) {
  if (op == 1) {
    first = RandomInt(1, 18);
    // From 13 the second is 1 to 6, at most 19 in all; from 4 it is also 1 to 6, and a sum of
    // exactly 10 is allowed.
    second = first <= 9 ? RandomInt(1, 10 - first) : RandomInt(1, 19 - first);
  } else if (op == 2) {
    first = RandomInt(2, 19);
    if (first <= 10) {
      second = RandomInt(1, first - 1);
    } else if (RandomInt(0, 1) == 0) {
      second = RandomInt(10, first - 1);  // a one-digit difference
    } else {
      second = RandomInt(1, first - 10);  // a difference of 10 or more
    }
  }
}

void RandomAddSubWithin20(int16_t op, int32_t& first, int32_t& second) {
  if (op == 1) {
    first = RandomInt(1, 19);
    second = RandomInt(1, 20 - first);
  } else if (op == 2) {
    first = RandomInt(2, 20);
    second = RandomInt(1, first - 1);
  }
}

void RandomTQType1_General9(int16_t kind, int16_t datatype, int32_t& x, int16_t& factor) {
  int32_t bound;
  switch (datatype) {
    case 1: bound = 20; break;
    case 2: bound = 100; break;
    case 3: bound = 1000; break;
    default: return;
  }
  const int32_t f = RandomInt(2, 9);
  factor = static_cast<int16_t>(f);
  // Dividing the bound first keeps x * f within it: 20 and 9 give x up to 2, product 18.
  if (kind == 3) x = RandomInt(1, bound / f);
  else if (kind == 4) x = f * RandomInt(1, bound / f);
}

}  // namespace ard
