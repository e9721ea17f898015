#pragma once
// Pie-chart totals that split into simple shares, and map scales with a map length and a real
// length that match exactly.
#include <cstdint>
#include <vector>

namespace ard {

// A pie chart's total within [min, max] (an odd number times a power of 2, of 5, or of both) and
// its count parts in entries 1 to count of values; pattern 0 to 2 allows finer shares.
void RandomTQChart3(int16_t count, int16_t pattern, int32_t min, int32_t max, int32_t& total,
                    std::vector<double>& values);
void RandomTQChart4(int16_t count, int16_t pattern, int32_t total, std::vector<double>& values);
// A map length (pattern 0 mm, 1 cm, 2 tenths of a dm), a scale and the real length in 10^u mm.
void RandomTQMapScale3(int16_t pattern, int16_t unitExponent, int32_t& scale, int32_t& realLength,
                       int32_t& mapLength, int16_t& places);
// A map length and a scale for a given real length in km.
void RandomTQMapScale4(int16_t pattern, int32_t realLength, int32_t& scale, int32_t& mapLength, int16_t& places);

}  // namespace ard
