#pragma once
// Numbers of the exercises on the properties of addition and multiplication: each builds in the
// one relation its question is about (a pair near one another, a pair adding up to a round
// number, a pair whose product is a round number, a common factor).
#include <cstdint>

namespace ard {

// a and b in [min, max - 20]; c differs from one of them by 0 to 19.
void RandomOperation1_2(int32_t min, int32_t max, int32_t& a, int32_t& b, int32_t& c);
// Two of a, b, c add up to g x 10^k; pattern 1 (a + b), 2 (b + c) or 3 (a + c) says which.
void RandomOperation1_3(int32_t min, int32_t max, int32_t& a, int32_t& b, int32_t& c, int16_t& pattern);
// Two of the three factors multiply to d x 10^x; arrangement 1 (first and second), 2 (second and
// third) or 3 (first and third) says which; the product of all three stays within limit.
void RandomOperation2_3(int32_t min, int32_t max, int32_t& first, int32_t& second, int32_t& third, int16_t& arrangement,
                        int32_t limit);
// a and b both multiples of k, with different cofactors.
void RandomOperation2_13(int32_t minA, int32_t maxA, int32_t minK, int32_t maxK, int32_t& a, int32_t& b, int32_t& k,
                         int32_t limit);
// One of a and b a multiple of k, the other not.
void RandomOperation2_14(int32_t minA, int32_t maxA, int32_t minK, int32_t maxK, int32_t& a, int32_t& b, int32_t& k,
                         int32_t limit);

// The numbers of multiplication and division statement `type` (1 to 15) with its generator:
// (lo1, hi1) the range of the addends and dividends, (lo2, hi2) the factor range, products
// within 999999999 (999 for a number times a difference); `pattern` for type 3 only. False for
// any other type.
bool RandomOperation2Of(int type, int32_t lo1, int32_t hi1, int32_t lo2, int32_t hi2, int32_t& a, int32_t& b,
                        int32_t& c, int16_t& pattern);

}  // namespace ard
