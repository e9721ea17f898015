#include "exercises/geometry/MeasuredFigureScreens.h"

#include "exercises/geometry/frmGeomRectangle.h"

namespace ard {

void RegisterMeasuredFigureScreens() { RegisterExerciseScreen<frmGeomRectangle>(); }

}  // namespace ard
