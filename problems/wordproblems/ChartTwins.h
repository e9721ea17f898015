#pragma once
// Teacher-limited twins of the chart and map-scale draws. No dialog reaches them yet; they stand
// with the other twins so that a dialog can.
#include <cstdint>
#include <vector>

namespace ard {

// The same arguments and draws as RandomTQMapScale1, RandomTQMapScale2 and RandomTQChart2.
void InputTQMapScale1(int16_t& pattern, int16_t& unitExponent, int32_t& scale, int32_t& realLength, int32_t& mapLength,
                      int16_t& places);
void InputTQMapScale2(int32_t& realLength, int16_t& pattern, int32_t& scale, int32_t& mapLength, int16_t& places);
void InputTQChart2(int16_t count, int32_t min, int32_t max, int32_t& total, std::vector<double>& values);

}  // namespace ard
