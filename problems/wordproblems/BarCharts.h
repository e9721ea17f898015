#pragma once
// Bar-chart values within the limits of a chart record. The pie-chart total and parts and the
// map scales are in problems/wordproblems/PieCharts.h.
#include <cstdint>
#include <vector>

namespace ard {

// Re-dimensions values to 0 .. count and fills entries 1 .. min(count, 5): the first within
// [min, max], each other one within a tenth and ten times the first (and [min, max]).
void RandomTQChart1(int32_t count, int32_t min, int32_t max, std::vector<double>& values);
// count values (entries 1 .. count, count 2 to 5) summing to a total drawn from [min, max], each
// between half and twice the one before as far as the total leaves room (every value at least 1);
// for a count above 5 only entries 1 to 4 are written.
void RandomTQChart5(int32_t count, int32_t min, int32_t max, std::vector<double>& values);

}  // namespace ard
