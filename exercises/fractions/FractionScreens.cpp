#include "exercises/fractions/FractionScreens.h"

#include "exercises/fractions/FractionComparison.h"
#include "exercises/fractions/FractionProduct.h"
#include "exercises/fractions/frmChuyendoiHS.h"
#include "exercises/fractions/frmPSCongTru.h"
#include "exercises/fractions/frmPSHoc.h"
#include "exercises/fractions/frmPSRutGon.h"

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
