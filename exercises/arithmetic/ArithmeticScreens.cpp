#include "exercises/arithmetic/ArithmeticScreens.h"

#include "exercises/arithmetic/frmAddSub2Row.h"
#include "exercises/arithmetic/frmAddSub3Row.h"
#include "exercises/arithmetic/frmNgang.h"
#include "exercises/arithmetic/frmNgang3So.h"

namespace ard {

// One line per screen; exercises/template shows the pattern.
void RegisterArithmeticScreens() {
  RegisterExerciseScreen<frmAddSub2Row>();
  RegisterExerciseScreen<frmAddSub3Row>();
  RegisterExerciseScreen<frmNgang>();
  RegisterExerciseScreen<frmNgang3So>();
}

}  // namespace ard
