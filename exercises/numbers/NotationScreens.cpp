#include "exercises/numbers/NotationScreens.h"

#include "exercises/numbers/frmDocVietSo.h"
#include "exercises/numbers/frmVietDocSo.h"

namespace ard {

void RegisterNotationScreens() {
  RegisterExerciseScreen<frmVietDocSo>();
  RegisterExerciseScreen<frmDocVietSo>();
}

}  // namespace ard
