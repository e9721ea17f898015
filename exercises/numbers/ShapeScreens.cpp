#include "exercises/numbers/ShapeScreens.h"

#include "exercises/numbers/frmNhanbietHinh.h"

namespace ard {

void RegisterShapeScreens() { RegisterExerciseScreen<frmNhanbietHinh>(); }

}  // namespace ard
