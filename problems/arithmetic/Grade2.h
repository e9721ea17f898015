/*
 * Offers generators that write operands and answer into variables the caller supplies, with no
 * return value or error code. The parameters passed by value, k and kind, steer the draw. Each
 * call fills a complete problem by itself, except RandomBorrowSubtraction, which reads the
 * difference and therefore needs it set beforehand.
 */
#pragma once
// Grade-2 number facts: carrying and borrowing within 20 and 100, round minuends and sums,
// three-term problems, sums and differences within 1,000 without carrying, numbers to read,
// and the first multiplication and division facts.
#include <cstdint>

namespace ard {

void Random2101(int32_t& first, int32_t& second, int32_t& sum);
void Random2102(int32_t& minuend, int32_t& subtrahend, int32_t& difference);
void Random2103(int32_t& first, int32_t& second, int32_t& sum);
void Random2104(int32_t& minuend, int32_t& subtrahend, int32_t& difference);
void Random2105a(int32_t& first, int32_t& second, int32_t& sum);
void Random2105b(int32_t& first, int32_t& second, int32_t& sum);
// k becomes the units digit of first and must be 1 to 9; with 0 no single digit could bring the
// units to ten.
void Random2105c9(int32_t& first, int32_t& second, int32_t& sum, int16_t k);
void Random2105d(int32_t& first, int32_t& second, int32_t& sum);
void Random2106a(int32_t& minuend, int32_t& subtrahend, int32_t& difference);
void Random2106b(int32_t& minuend, int32_t& subtrahend, int32_t& difference);
void Random2106c(int32_t& minuend, int32_t& subtrahend, int32_t& difference);
// k becomes the minuend's units digit and must be 0 to 8, because the subtrahend's units digit has
// to be larger.
void Random2106d1(int32_t& minuend, int32_t& subtrahend, int32_t& difference, int16_t k);
void Random2106e(int32_t& minuend, int32_t& subtrahend, int32_t& difference);
// op1 stands between first and second, op2 between second and third; 0 is plus and 1 is minus.
void Random2108(int32_t& first, int32_t& second, int32_t& third, int32_t& result, int16_t& op1, int16_t& op2);
void Random2109(int32_t& first, int32_t& second, int32_t& sum);
void Random2110(int32_t& minuend, int32_t& subtrahend, int32_t& difference);
// kind is the number of digits; 0 lets the method choose one to three, and values other than 0, 1
// and 2 give three digits.
void Random2205a(int32_t& result, int16_t kind);
void Random2206(int32_t& result);
void Random2207(int32_t& first, int32_t& second);
void Random2208(int32_t& first, int32_t& second);
void Random2209(int32_t& first, int32_t& second);
void Random2210(int32_t& first, int32_t& second, int32_t& sum);
void Random2210a(int32_t& first, int32_t& second, int32_t& sum);
void Random2210b(int32_t& first, int32_t& second, int32_t& sum);
void Random2210c(int32_t& first, int32_t& second, int32_t& sum);
void Random2211(int32_t& minuend, int32_t& subtrahend, int32_t& difference);
void Random2211a(int32_t& minuend, int32_t& subtrahend, int32_t& difference);
void Random2211b(int32_t& minuend, int32_t& subtrahend, int32_t& difference);
void Random2211c(int32_t& minuend, int32_t& subtrahend, int32_t& difference);
void Random2213(int32_t& dividend, int32_t& divisor, int32_t& quotient);
void Random22120(int32_t& first, int32_t& second, int32_t& product);
// Minuend and subtrahend with a units borrow for a given difference (1 to 99).
void RandomBorrowSubtraction(int32_t& minuend, int32_t& subtrahend, int32_t& difference);

}  // namespace ard
