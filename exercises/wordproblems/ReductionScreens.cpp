/*
 * Passes two exercise screen classes to the registration template, one call for each of them.
 */
#include "exercises/wordproblems/ReductionScreens.h"

#include "exercises/wordproblems/frmTQUnitReduction.h"
#include "exercises/wordproblems/frmTQphysics.h"

namespace ard {

void RegisterReductionScreens() {
  RegisterExerciseScreen<frmTQUnitReduction>();
  RegisterExerciseScreen<frmTQphysics>();
}

}  // namespace ard
