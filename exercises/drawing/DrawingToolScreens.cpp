#include "exercises/drawing/DrawingToolScreens.h"

#include "exercises/drawing/frmNhanBietGoc.h"

namespace ard {

void RegisterDrawingToolScreens() { RegisterExerciseScreen<frmNhanBietGoc>(); }

}  // namespace ard
