/*
 * Makes the four number-notation forms known to the program, one RegisterExerciseScreen call per
 * form class; a new notation form needs its own line here.
 */
#include "exercises/numbers/NotationScreens.h"

#include "exercises/numbers/frmDocVietSo.h"
#include "exercises/numbers/frmPhanTichSo.h"
#include "exercises/numbers/frmQuanheSo.h"
#include "exercises/numbers/frmVietDocSo.h"

namespace ard {

void RegisterNotationScreens() {
  RegisterExerciseScreen<frmVietDocSo>();
  RegisterExerciseScreen<frmDocVietSo>();
  RegisterExerciseScreen<frmPhanTichSo>();
  RegisterExerciseScreen<frmQuanheSo>();
}

}  // namespace ard
