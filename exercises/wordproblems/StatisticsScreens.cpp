/*
 * Registers five exercise screen classes through one shared template. The window name is not
 * passed here, so a new screen needs its header and one more call below.
 */
#include "exercises/wordproblems/StatisticsScreens.h"

#include "exercises/wordproblems/frmCalculate.h"
#include "exercises/wordproblems/frmTQChart.h"
#include "exercises/wordproblems/frmTQMapScale.h"
#include "exercises/wordproblems/frmTQPercentRation.h"
#include "exercises/wordproblems/frmThongkeDL.h"

namespace ard {

void RegisterStatisticsScreens() {
  RegisterExerciseScreen<frmCalculate>();
  RegisterExerciseScreen<frmThongkeDL>();
  RegisterExerciseScreen<frmTQPercentRation>();
  RegisterExerciseScreen<frmTQChart>();
  RegisterExerciseScreen<frmTQMapScale>();
}

}  // namespace ard
