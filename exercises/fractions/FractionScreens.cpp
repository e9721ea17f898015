/*
 * Makes the eight fraction screens known to the dispatcher in a single call; another screen needs
 * its include and its own line here.
 */
#include "exercises/fractions/FractionScreens.h"

#include "exercises/fractions/frmChuyendoiHS.h"
#include "exercises/fractions/frmPSCongTru.h"
#include "exercises/fractions/frmPSHoc.h"
#include "exercises/fractions/frmPSNguyen.h"
#include "exercises/fractions/frmPSNhanChia.h"
#include "exercises/fractions/frmPSRutGon.h"
#include "exercises/fractions/frmPSSoSanh.h"
#include "exercises/fractions/frmSoSanhHonSo.h"

namespace ard {

void RegisterFractionScreens() {
  using namespace fractions;
  RegisterExerciseScreen<frmPSHoc>();
  RegisterExerciseScreen<frmPSSoSanh>();
  RegisterExerciseScreen<frmSoSanhHonSo>();
  RegisterExerciseScreen<frmChuyendoiHS>();
  RegisterExerciseScreen<frmPSCongTru>();
  RegisterExerciseScreen<frmPSRutGon>();
  RegisterExerciseScreen<frmPSNguyen>();
  RegisterExerciseScreen<frmPSNhanChia>();
}

}  // namespace ard
