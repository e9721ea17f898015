/*
 * Passes five screen classes, two for quantities and three for time stories, to the registration
 * template, one call each; a further screen needs its header and a call here.
 */
#include "exercises/units/QuantityScreens.h"

#include "exercises/units/frmSoSanhDL.h"
#include "exercises/units/frmTQTimeDay.h"
#include "exercises/units/frmTQTimeMonth.h"
#include "exercises/units/frmTQTimeYear.h"
#include "exercises/units/frmTinhToanDLDG.h"

namespace ard {

void RegisterQuantityScreens() {
  RegisterExerciseScreen<frmTinhToanDLDG>();
  RegisterExerciseScreen<frmSoSanhDL>();
  RegisterExerciseScreen<frmTQTimeDay>();
  RegisterExerciseScreen<frmTQTimeMonth>();
  RegisterExerciseScreen<frmTQTimeYear>();
}

}  // namespace ard
