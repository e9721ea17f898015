#include "exercises/time/TimeScreens.h"

#include "exercises/time/CalendarPages.h"
#include "exercises/time/ClockDivisionForm.h"
#include "exercises/time/frmClockAdd.h"
#include "exercises/time/frmClockDisplay.h"
#include "exercises/time/frmClockMulti.h"
#include "exercises/time/frmWeekDisplay.h"

namespace ard {

void RegisterTimeScreens() {
  RegisterExerciseScreen<frmClockDisplay>();
  RegisterExerciseScreen<frmClockAdd>();
  RegisterExerciseScreen<frmClockMulti>();
  RegisterExerciseScreen<frmCalender1>();
  RegisterExerciseScreen<frmCalender2>();
  RegisterExerciseScreen<frmWeekDisplay>();
  RegisterExerciseScreen<frmClockDiv>();
  RegisterExerciseScreen<frmClockDiv2>();
}

}  // namespace ard
