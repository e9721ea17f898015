#pragma once
// Grade-4 fractions: one proper fraction, pairs to compare and calculate with, fractions to
// reduce or to write as mixed numbers, and a fraction with a whole number. level 0 to 9 bounds
// the terms by LevelMax(level); level 0 draws a bound at random on each call.
#include <cstdint>

namespace ard {

void Random4200(int32_t& numerator, int32_t& denominator);
void RandomFractionsSameDen(int32_t& num1, int32_t& num2, int32_t& den1, int16_t level);
void RandomFractionsTwoDen(int32_t& num1, int32_t& num2, int32_t& den1, int32_t& den2, int16_t level, int16_t mode);
void Random4203(int32_t& numerator, int32_t& denominator, int16_t level);
void Random4203a(int32_t& numerator, int32_t& denominator, int16_t level);
void Random4203b(int32_t& numerator, int32_t& denominator, int16_t level);
void Random4204(int32_t& numerator, int32_t& denominator, int16_t level);
void Random4204a(int32_t& numerator, int32_t& denominator, int16_t level);
void Random4204b(int32_t& numerator, int32_t& denominator, int16_t level);
void Random42071(int32_t& num1, int32_t& num2, int32_t& den1, int16_t level);
void Random42081(int32_t& num1, int32_t& num2, int32_t& den1, int32_t& den2, int16_t level, int16_t mode);
void Random42091(int32_t& num1, int32_t& num2, int32_t& den1, int32_t& den2, int16_t level);
void Random4209a1(int32_t& numerator, int32_t& denominator, int32_t& whole, int16_t level);
void Random4209b1(int32_t& numerator, int32_t& denominator, int32_t& whole, int16_t level);
void Random4209c1(int32_t& num1, int32_t& num2, int32_t& den1, int32_t& den2, int16_t level);
void Random4210(int32_t& num1, int32_t& num2, int32_t& den1, int32_t& den2, int16_t level);
void Random4210a1(int32_t& numerator, int32_t& denominator, int32_t& whole, int16_t level);
void Random42121(int32_t& numerator, int32_t& denominator, int32_t& whole, int16_t level);

}  // namespace ard
