/*
 * Registers three exercise screen types, one template call each, so a single call brings in the
 * whole group.
 */
#include "exercises/drawing/DotGridScreens.h"

#include "exercises/drawing/frmKeThemDT.h"
#include "exercises/drawing/frmNoiDiemDT.h"
#include "exercises/drawing/frmNoiHinhYC.h"

namespace ard {

void RegisterDotGridScreens() {
  RegisterExerciseScreen<frmNoiDiemDT>();
  RegisterExerciseScreen<frmNoiHinhYC>();
  RegisterExerciseScreen<frmKeThemDT>();
}

}  // namespace ard
