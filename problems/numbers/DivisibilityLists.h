#pragma once
// The five candidates of a "divisible by both" or "by neither" question.
#include <cstdint>
#include <vector>

namespace ard {

// Five candidates in entries 1 to 5 of the list, shuffled: one divisible by both a and b (or by
// neither), four that fail; position is the answer's entry.
void RandomDivisibleByBoth(int32_t a, int32_t b, int32_t min, int32_t max, int32_t& number, int16_t& position,
                           std::vector<double>& list);
void RandomDivisibleByNeither(int32_t a, int32_t b, int32_t min, int32_t max, int32_t& number, int16_t& position,
                              std::vector<double>& list);

}  // namespace ard
