/*
 * Forwards each call, arguments unchanged and in the same order, to the Random function with the
 * same ending, so a twin adds no limit or check of its own and returns whatever that draw
 * produces.
 */
#include "problems/wordproblems/ChartTwins.h"

#include "problems/wordproblems/WordProblems.h"

namespace ard {

void InputTQMapScale1(int16_t& pattern, int16_t& unitExponent, int32_t& scale, int32_t& realLength, int32_t& mapLength,
                      int16_t& places) {
  RandomTQMapScale1(pattern, unitExponent, scale, realLength, mapLength, places);
}

void InputTQMapScale2(int32_t& realLength, int16_t& pattern, int32_t& scale, int32_t& mapLength, int16_t& places) {
  RandomTQMapScale2(realLength, pattern, scale, mapLength, places);
}

void InputTQChart2(int16_t count, int32_t min, int32_t max, int32_t& total, std::vector<double>& values) {
  RandomTQChart2(count, min, max, total, values);
}

}  // namespace ard
