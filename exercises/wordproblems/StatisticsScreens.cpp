#include "exercises/wordproblems/StatisticsScreens.h"

#include "exercises/wordproblems/frmCalculate.h"

namespace ard {

void RegisterStatisticsScreens() { RegisterExerciseScreen<frmCalculate>(); }

}  // namespace ard
