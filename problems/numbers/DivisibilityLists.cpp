/*
 * Builds questions with five candidates, of which one passes a divisibility test on a and b and
 * four fail it. The answer is drawn first, then one wrong candidate per divisor from each half of
 * min..max. For the "both" test the wrong ones are non-multiples of a or of b, for the "neither"
 * test they are multiples. The shuffle comes last and reports the entry where the answer landed.
 */
#include "problems/numbers/DivisibilityLists.h"

#include <algorithm>
#include <utility>

#include "problems/arithmetic/PracticeScreens.h"
#include "problems/draw/Draw.h"

namespace ard {

namespace {

// q * d + (1..d - 1) with q drawn from the exact bounds RoundUp(low / d) .. IntPart(high / d).
int32_t NonMultiple(int32_t d, int64_t lowNum, int64_t highNum) {
  const int64_t dd = std::max(1, d);
  const int32_t q = RandomInt(RoundUp(Frac(lowNum, dd)), IntPart(Frac(highNum, dd)));
  return ToI32(static_cast<int64_t>(q) * dd + RandomInt(1, d - 1));
}

int32_t Multiple(int32_t d, int64_t lowNum, int64_t highNum) {
  const int64_t dd = std::max(1, d);
  return ToI32(dd * RandomInt(RoundUp(Frac(lowNum, dd)), IntPart(Frac(highNum, dd))));
}

void ShuffleCandidates(int32_t answer, const int32_t (&others)[4], int16_t& position, std::vector<double>& list) {
  list.assign(6, 0.0);  // entries 1 to 5
  list[1] = answer;
  for (int i = 0; i < 4; ++i) list[static_cast<size_t>(i + 2)] = others[i];
  for (size_t j = 1; j <= 5; ++j) std::swap(list[j], list[static_cast<size_t>(RandomInt(1, 5))]);
  position = 1;
  // Searching by value finds the answer because the other four fail the test it passes, so none
  // can equal it. Doubles hold int32_t values exactly, so == is reliable here.
  for (int16_t k = 1; k <= 5; ++k)
    if (list[static_cast<size_t>(k)] == answer) {
      position = k;
      break;
    }
}

}  // namespace

void RandomDivisibleByBoth(int32_t a, int32_t b, int32_t min, int32_t max, int32_t& number, int16_t& position,
                           std::vector<double>& list) {
  const int64_t sum = static_cast<int64_t>(min) + max;
  // A negative odd sum needs no added 1, since integer division already rounds toward zero: -3 / 2
  // is -1.
  const int64_t f = sum / 2 + (sum % 2 != 0 && sum > 0 ? 1 : 0);  // RoundUp of the middle
  const int64_t v = sum / 2;                                        // its whole part
  RandomCommonMultiple(a, b, min, max, number);
  // The bounds are shifted because NonMultiple adds 1 to a - 1 afterwards. With a = 5, min = 10
  // and f = 55, q runs from 2 to 10 and the values from 11 to 54, inside min..f.
  const int32_t lowA = NonMultiple(a, min - 1, f - a + 1);
  const int32_t lowB = NonMultiple(b, min - 1, f - b + 1);
  const int32_t highA = NonMultiple(a, v - 1, static_cast<int64_t>(max) - a + 1);
  const int32_t highB = NonMultiple(b, v - 1, static_cast<int64_t>(max) - b + 1);
  ShuffleCandidates(number, {lowA, highA, lowB, highB}, position, list);
}

void RandomDivisibleByNeither(int32_t a, int32_t b, int32_t min, int32_t max, int32_t& number, int16_t& position,
                              std::vector<double>& list) {
  const int64_t sum = static_cast<int64_t>(min) + max;
  const int64_t f = sum / 2 + (sum % 2 != 0 && sum > 0 ? 1 : 0);
  const int64_t v = sum / 2;
  RandomMultipleOfNeither(a, b, min, max, number);
  // Multiple adds no remainder, so the plain bounds min..f and v..max serve without a shift.
  const int32_t lowA = Multiple(a, min, f);
  const int32_t lowB = Multiple(b, min, f);
  const int32_t highA = Multiple(a, v, max);
  const int32_t highB = Multiple(b, v, max);
  ShuffleCandidates(number, {lowA, highA, lowB, highB}, position, list);
}

}  // namespace ard
