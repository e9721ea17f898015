#include "exercises/expressions/ExpressionScreens.h"

#include "exercises/expressions/frmMathExpres.h"

namespace ard {

void RegisterExpressionScreens() { RegisterExerciseScreen<frmMathExpres>(); }

}  // namespace ard
