#pragma once
// The numbers of a new numerical expression for frmMathExpres.
#include "state/ProblemRecord.h"

namespace ard {

// By p.ProblemVariant (1..10): the term size (Date2Day, Amount1Major..Amount2Major), the factor
// size (Date2Month, Amount1Minor..Amount2Minor), the operators and the terms a = Result,
// b = Operand1, c = Operand2 from the shape's generator, whose divisions come out exact.
void DrawExpressionNumbers(ProblemRecord& p);

}  // namespace ard
