/*
 * Passes five screen classes of measured figures to RegisterExerciseScreen as template arguments,
 * in one run of calls; another screen takes an include and a call here.
 */
#include "exercises/geometry/MeasuredFigureScreens.h"

#include "exercises/geometry/frmGeomCircle.h"
#include "exercises/geometry/frmGeomCube.h"
#include "exercises/geometry/frmGeomLines.h"
#include "exercises/geometry/frmGeomRectangle.h"
#include "exercises/geometry/frmGeomTriangle.h"

namespace ard {

void RegisterMeasuredFigureScreens() {
  RegisterExerciseScreen<frmGeomRectangle>();
  RegisterExerciseScreen<frmGeomCircle>();
  RegisterExerciseScreen<frmGeomLines>();
  RegisterExerciseScreen<frmGeomTriangle>();
  RegisterExerciseScreen<frmGeomCube>();
}

}  // namespace ard
