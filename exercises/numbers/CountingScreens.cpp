/*
 * Hands eight counting and comparing screen classes to RegisterExerciseScreen, one call for each;
 * the class is given as the template argument, so a further screen needs its header included and
 * its own call here.
 */
#include "exercises/numbers/CountingScreens.h"

#include "exercises/numbers/frmCongHinhHS.h"
#include "exercises/numbers/frmCountLearn2.h"
#include "exercises/numbers/frmCountLearn21.h"
#include "exercises/numbers/frmCountLearn3.h"
#include "exercises/numbers/frmDemHS.h"
#include "exercises/numbers/frmNobong.h"
#include "exercises/numbers/frmSoSanh2So.h"
#include "exercises/numbers/frmSoSanhHS.h"

namespace ard {

void RegisterCountingScreens() {
  RegisterExerciseScreen<frmDemHS>();
  RegisterExerciseScreen<frmSoSanhHS>();
  RegisterExerciseScreen<frmSoSanh2So>();
  RegisterExerciseScreen<frmCongHinhHS>();
  RegisterExerciseScreen<frmNobong>();
  RegisterExerciseScreen<frmCountLearn2>();
  RegisterExerciseScreen<frmCountLearn3>();
  RegisterExerciseScreen<frmCountLearn21>();
}

}  // namespace ard
