/*
 * Registers the three length screens by form type, one call for each, which is why it needs their
 * full headers.
 */
#include "exercises/measure/RulerScreens.h"

#include "exercises/measure/frmDoBanKinh.h"
#include "exercises/measure/frmDoDoDai.h"
#include "exercises/measure/frmDo_VeBangthuoc.h"

namespace ard {

void RegisterRulerScreens() {
  RegisterExerciseScreen<frmDoBanKinh>();
  RegisterExerciseScreen<frmDoDoDai>();
  RegisterExerciseScreen<frmDo_VeBangthuoc>();
}

}  // namespace ard
