#pragma once
// Whole-number calculations built digit by digit: subtraction below 100 without borrowing, a
// four-digit difference, three-term expressions whose columns follow a pattern, and a five-digit
// number times a digit.
#include <cstdint>

namespace ard {

// resultGiven 0 draws the difference; otherwise the difference passed in is kept.
void Random1208(int32_t& minuend, int32_t& subtrahend, int32_t& difference, int16_t resultGiven);
void Random3207a(int32_t& minuend, int32_t& subtrahend, int32_t& difference);
void Random3219a(int32_t& first, int32_t& second, int32_t& third, int32_t& result, int16_t& op1, int16_t& op2);
void Random3219b(int32_t& first, int32_t& second, int32_t& third, int32_t& result, int16_t& op1, int16_t& op2);
void Random3219c(int32_t& first, int32_t& second, int32_t& third, int32_t& result, int16_t& op1, int16_t& op2);
void Random3221d(int32_t& factor, int32_t& digit, int32_t& product);

}  // namespace ard
