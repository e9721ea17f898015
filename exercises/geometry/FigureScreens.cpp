#include "exercises/geometry/FigureScreens.h"

#include "exercises/geometry/frmArea.h"

namespace ard {

void RegisterFigureScreens() { RegisterExerciseScreen<frmArea>(); }

}  // namespace ard
