#pragma once
// The three terms x, y, z of an expression x op1 y op2 z (operators 0 +, 1 -, 2 x, 3 :) for the
// order-of-operations screens: every division exact, every partial result whole and not below 0.
// min and max bound the terms and the values; lo and hi bound the factors and divisors (in
// RandomMathExpres3 the value of the bracket, in RandomBracketTermsMulDiv the bracket's terms).
// An operator pair outside a generator's shape leaves the three outputs as they were.
#include <cstdint>

#include "state/ProblemRecord.h"

namespace ard {

// x op1 y op2 z, op1 and op2 in {+, -}, left to right.
void RandomThreeTerms(int32_t min, int32_t max, int16_t op1, int16_t op2, int32_t& x, int32_t& y, int32_t& z);
// x op1 y op2 z, op1 and op2 in {x, :}, left to right.
void RandomThreeTermsMulDiv(int32_t min, int32_t max, int32_t lo, int32_t hi, int16_t op1, int16_t op2, int32_t& x,
                            int32_t& y, int32_t& z);
// x op1 y op2 z with op1 in {+, -} and op2 in {x, :}: the second operation first.
void RandomMathExpres1(int32_t min, int32_t max, int32_t lo, int32_t hi, int16_t op1, int16_t op2, int32_t& x,
                       int32_t& y, int32_t& z);
// x op1 y op2 z with op1 in {x, :} and op2 in {+, -}: the first operation first.
void RandomMathExpres2(int32_t min, int32_t max, int32_t lo, int32_t hi, int16_t op1, int16_t op2, int32_t& x,
                       int32_t& y, int32_t& z);
// x op1 (y op2 z), both in {x, :}.
void RandomMathExpres3(int32_t min, int32_t max, int32_t lo, int32_t hi, int16_t op1, int16_t op2, int32_t& x,
                       int32_t& y, int32_t& z);
// (x op1 y) op2 z with op1 in {+, -} and op2 in {x, :}.
void RandomMathExpres4(int32_t min, int32_t max, int32_t lo, int32_t hi, int16_t op1, int16_t op2, int32_t& x,
                       int32_t& y, int32_t& z);
// x op1 (y op2 z) with op1 in {x, :} and op2 in {+, -}.
void RandomBracketTermsMulDiv(int32_t min, int32_t max, int32_t lo, int32_t hi, int16_t op1, int16_t op2, int32_t& x,
                              int32_t& y, int32_t& z);

// The signs and numbers of an expression with letters of pattern record.ProblemVariant (1 to 9),
// within the term range Amount1Major..Amount2Major and the factor range Amount1Minor..Amount2Minor:
// Operator1, Operator2 and Result, Operand1, Operand2. Another pattern leaves the record as it was.
void DrawLetterTerms(ProblemRecord& record);

}  // namespace ard
