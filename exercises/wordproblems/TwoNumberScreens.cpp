/*
 * Registers the two exercise screen classes included here, one template call for each.
 */
#include "exercises/wordproblems/TwoNumberScreens.h"

#include "exercises/wordproblems/frmFind2number.h"
#include "exercises/wordproblems/frmFindX.h"

namespace ard {

void RegisterTwoNumberScreens() {
  RegisterExerciseScreen<frmFindX>();
  RegisterExerciseScreen<frmFind2number>();
}

}  // namespace ard
