#include "exercises/time/TimeScreens.h"

#include "exercises/time/frmClockAdd.h"
#include "exercises/time/frmClockDisplay.h"
#include "exercises/time/frmClockMulti.h"

namespace ard {

void RegisterTimeScreens() {
  RegisterExerciseScreen<frmClockDisplay>();
  RegisterExerciseScreen<frmClockAdd>();
  RegisterExerciseScreen<frmClockMulti>();
}

}  // namespace ard
