#include "exercises/measure/RulerScreens.h"

#include "exercises/measure/frmDoBanKinh.h"
#include "exercises/measure/frmDoDoDai.h"

namespace ard {

void RegisterRulerScreens() {
  RegisterExerciseScreen<frmDoBanKinh>();
  RegisterExerciseScreen<frmDoDoDai>();
}

}  // namespace ard
