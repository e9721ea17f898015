#include "exercises/arithmetic/TableAndNumberFactScreens.h"

#include "exercises/arithmetic/frmBangChia.h"
#include "exercises/arithmetic/frmBangNhan.h"
#include "exercises/arithmetic/frmDivide2593.h"
#include "exercises/arithmetic/frmNhanChiaHS.h"
#include "exercises/arithmetic/frmPhanTichCT.h"
#include "exercises/arithmetic/frmTBcong.h"

namespace ard {

// One line per screen; exercises/template shows the pattern.
void RegisterTableAndNumberFactScreens() {
  RegisterExerciseScreen<frmBangNhan>();
  RegisterExerciseScreen<frmBangChia>();
  RegisterExerciseScreen<frmNhanChiaHS>();
  RegisterExerciseScreen<frmDivide2593>();
  RegisterExerciseScreen<frmPhanTichCT>();
  RegisterExerciseScreen<frmTBcong>();
}

}  // namespace ard
