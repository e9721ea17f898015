/*
 * Hands eight screen classes to RegisterExerciseScreen, one template call each, when its single
 * function runs. Each class is named as a type here, so a new screen needs both an include of its
 * header and a call in the list.
 */
#include "exercises/geometry/FigureScreens.h"

#include "exercises/geometry/frmArea.h"
#include "exercises/geometry/frmDemDiemDT.h"
#include "exercises/geometry/frmDiemTrenDuongDoan.h"
#include "exercises/geometry/frmDiemTrongNgoaiDS.h"
#include "exercises/geometry/frmHTruCau.h"
#include "exercises/geometry/frmToMauDT.h"
#include "exercises/geometry/frmVeDiemTrongNgoai.h"
#include "exercises/geometry/frmVolume.h"

namespace ard {

void RegisterFigureScreens() {
  RegisterExerciseScreen<frmArea>();
  RegisterExerciseScreen<frmVolume>();
  RegisterExerciseScreen<frmDemDiemDT>();
  RegisterExerciseScreen<frmDiemTrenDuongDoan>();
  RegisterExerciseScreen<frmVeDiemTrongNgoai>();
  RegisterExerciseScreen<frmDiemTrongNgoaiDS>();
  RegisterExerciseScreen<frmToMauDT>();
  RegisterExerciseScreen<frmHTruCau>();
}

}  // namespace ard
