/*
 * Connects frmOperation2 to the exercise screens through a single registration call.
 */
#include "exercises/expressions/PropertyScreens.h"

#include "exercises/expressions/frmOperation2.h"

namespace ard {

void RegisterPropertyScreens() { RegisterExerciseScreen<frmOperation2>(); }

}  // namespace ard
