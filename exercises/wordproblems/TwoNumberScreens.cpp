#include "exercises/wordproblems/TwoNumberScreens.h"

#include "exercises/wordproblems/frmFindX.h"

namespace ard {

void RegisterTwoNumberScreens() { RegisterExerciseScreen<frmFindX>(); }

}  // namespace ard
