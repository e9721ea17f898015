#include "exercises/wordproblems/ReductionScreens.h"

#include "exercises/wordproblems/frmTQUnitReduction.h"

namespace ard {

void RegisterReductionScreens() { RegisterExerciseScreen<frmTQUnitReduction>(); }

}  // namespace ard
