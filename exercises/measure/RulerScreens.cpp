#include "exercises/measure/RulerScreens.h"

#include "exercises/measure/frmDoBanKinh.h"

namespace ard {

void RegisterRulerScreens() {
  RegisterExerciseScreen<frmDoBanKinh>();
}

}  // namespace ard
