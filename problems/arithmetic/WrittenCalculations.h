#pragma once
// Numbers of written and horizontal calculations: three-term expressions within 20 and with
// four-digit numbers, products of a multi-digit number by a digit without carrying, decimal
// products, and pairs of mixed numbers. Operators 0 +, 1 -. The other digit-pattern generators
// (Random1208, Random3207a, Random3219a to c, Random3221d) are in problems/arithmetic/DigitPatterns.h.
#include <cstdint>

namespace ard {

// a op1 b op2 c = result, every number and partial result within 0 .. 20.
void Random1206(int32_t& a, int32_t& b, int32_t& c, int32_t& result, int16_t& op1, int16_t& op2);
// a op1 b op2 c = result with four-digit terms (a + b - c, a - b - c or a - b + c).
void Random3208a(int32_t& a, int32_t& b, int32_t& c, int32_t& result, int16_t& op1, int16_t& op2);
// A six-digit number (size 1; otherwise seven to nine digits) times a digit 2 to 5, no carrying.
void Random4151(int32_t& a, int32_t& b, int32_t& result, int16_t size);
// Two decimals (mantissa, places) whose mantissas multiply within nine digits; one or two places
// each (Random5107b), one to three (Random5107c).
void Random5107b(int32_t& a, int16_t& placesA, int32_t& b, int16_t& placesB);
void Random5107c(int32_t& a, int16_t& placesA, int32_t& b, int16_t& placesB);
// Two mixed numbers whole + num / den with proper fractions, wholes and denominators up to max.
void RandomMixedPair(int16_t max, int32_t& whole1, int32_t& num1, int32_t& den1, int32_t& whole2, int32_t& num2,
                     int32_t& den2);

}  // namespace ard
