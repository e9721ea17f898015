/*
 * Registers five exercise screens by type, one template call each. A screen added here needs its
 * header included above as well as its own call.
 */
#include "exercises/numbers/BoardScreens.h"

#include "exercises/numbers/frmCongHinhGV.h"
#include "exercises/numbers/frmDemGV.h"
#include "exercises/numbers/frmNhanbietso.h"
#include "exercises/numbers/frmPutNumCorrect.h"
#include "exercises/numbers/frmSoSanhGV.h"

namespace ard {

void RegisterBoardScreens() {
  RegisterExerciseScreen<frmDemGV>();
  RegisterExerciseScreen<frmSoSanhGV>();
  RegisterExerciseScreen<frmCongHinhGV>();
  RegisterExerciseScreen<frmNhanbietso>();
  RegisterExerciseScreen<frmPutNumCorrect>();
}

}  // namespace ard
