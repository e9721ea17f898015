#include "exercises/geometry/FigureScreens.h"

#include "exercises/geometry/frmArea.h"
#include "exercises/geometry/frmVolume.h"

namespace ard {

void RegisterFigureScreens() {
  RegisterExerciseScreen<frmArea>();
  RegisterExerciseScreen<frmVolume>();
}

}  // namespace ard
