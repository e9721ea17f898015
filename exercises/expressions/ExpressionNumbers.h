#pragma once
// The numbers of a new numerical expression for frmMathExpres.
#include "state/ProblemRecord.h"

namespace ard {

// By p.ProblemVariant (1..10): the term size (Date2Day, Amount1Major..Amount2Major), the factor
// size (Date2Month, Amount1Minor..Amount2Minor), the operators and the terms a = Result,
// b = Operand1, c = Operand2 from the shape's generator, whose divisions come out exact.
void DrawExpressionNumbers(ProblemRecord& p);

// The sizes both expression screens draw first: the term size Date2Day (1..5) with the term
// range Amount1Major..Amount2Major (10..99 up to 10..999999), the factor size Date2Month (0, 1)
// with the factor range Amount1Minor..Amount2Minor (1..9, or largeLow..99); Result, Operand1 and
// Operand2 cleared.
void DrawExpressionSizes(ProblemRecord& p, int32_t largeLow);

}  // namespace ard
