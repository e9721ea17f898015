/*
 * Registers the eight clock and calendar screen types, one template call each, so that a caller
 * needs this single function and none of the screens' headers. A further screen needs both its
 * include and its call here.
 */
#include "exercises/time/TimeScreens.h"

#include "exercises/time/frmCalender1.h"
#include "exercises/time/frmCalender2.h"
#include "exercises/time/frmClockAdd.h"
#include "exercises/time/frmClockDisplay.h"
#include "exercises/time/frmClockDiv.h"
#include "exercises/time/frmClockDiv2.h"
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
