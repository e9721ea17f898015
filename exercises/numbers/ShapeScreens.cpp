#include "exercises/numbers/ShapeScreens.h"

#include "exercises/numbers/frmNhanbietHinh.h"
#include "exercises/numbers/frmPhanLoai.h"

namespace ard {

void RegisterShapeScreens() {
  RegisterExerciseScreen<frmNhanbietHinh>();
  RegisterExerciseScreen<frmPhanLoai>();
}

}  // namespace ard
