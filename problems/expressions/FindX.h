#pragma once
// Equations to solve for x (the FFX sub-codes) and the two numbers of a one-step story within
// twenty (`Random1250`).
#include <cstdint>

namespace ard {

// `CarryMode` is the equation's form: 1 x + a = b or a + x = b (or a three-term sum), 2 x - a = b,
// 3 a - x = b, 4 x × a = b, 5 x : a = b, 6 a : x = b. a, b (and the sum c) go to `Operand1`,
// `Operand2` (and `Operand3`), x to `Result`. Level 1 is the grade-2 range; level 2 widens it
// (and level 3 the products and quotients of forms 4 and 5); any other level draws nothing after
// the form's own fields.
void RandomFFX2101(int16_t& carryMode, int16_t& problemOption, int16_t& xPlace, int32_t& a, int32_t& b, int32_t& x,
                   int16_t level);
void RandomFFX2102(int16_t& carryMode, int16_t& problemOption, int16_t& xPlace, int32_t& a, int32_t& b, int32_t& sum,
                   int32_t& x, int16_t level);
void RandomFFX2103(int16_t& carryMode, int32_t& a, int32_t& b, int32_t& x, int16_t level);
void RandomFFX2104(int16_t& carryMode, int32_t& a, int32_t& b, int32_t& x, int16_t level);
void RandomFFX2201(int16_t& carryMode, int32_t& a, int32_t& b, int32_t& x, int16_t level);
void RandomFFX2202(int16_t& carryMode, int32_t& a, int32_t& b, int32_t& x, int16_t level);
void RandomFFX2301(int16_t& carryMode, int32_t& a, int32_t& b, int32_t& x, int16_t level);

// The same draws as RandomFFX2201, 2202 and 2301 without the form; no table reaches them.
void InputFindFactor(int32_t& a, int32_t& b, int32_t& x, int16_t level);
void InputFindDividend(int32_t& a, int32_t& b, int32_t& x, int16_t level);
void InputFindDivisor(int32_t& a, int32_t& b, int32_t& x, int16_t level);

// kind 1 draws without bridging ten (grade 1), any other kind within 20. `Operation` 0 addition,
// 1 subtraction; `ProblemOption` the story's object group 1 to 4.
void Random1250(int16_t kind, int16_t& operation, int32_t& first, int32_t& second, int16_t& objectGroup);

}  // namespace ard
