#include "exercises/arithmetic/DivisionScreens.h"

#include "exercises/arithmetic/frmChia0.h"
#include "exercises/arithmetic/frmChiaKRG.h"
#include "exercises/arithmetic/frmChiaRG.h"
#include "exercises/arithmetic/frmChiaRuRG.h"
#include "exercises/arithmetic/frmNhanNguyen.h"

namespace ard {

void RegisterDivisionScreens() {
  RegisterExerciseScreen<frmChiaKRG>();
  RegisterExerciseScreen<frmChiaRG>();
  RegisterExerciseScreen<frmChia0>();
  RegisterExerciseScreen<frmChiaRuRG>();
  RegisterExerciseScreen<frmNhanNguyen>();
}

}  // namespace ard
