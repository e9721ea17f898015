/*
 * Registers three exercise screens through RegisterExerciseScreen, so that one call to
 * RegisterExpressionScreens makes them all known.
 */
#include "exercises/expressions/ExpressionScreens.h"

#include "exercises/expressions/frmMathExpres.h"
#include "exercises/expressions/frmMathExpress2.h"
#include "exercises/expressions/frmOperation1.h"

namespace ard {

void RegisterExpressionScreens() {
  RegisterExerciseScreen<frmMathExpres>();
  RegisterExerciseScreen<frmMathExpress2>();
  RegisterExerciseScreen<frmOperation1>();
}

}  // namespace ard
