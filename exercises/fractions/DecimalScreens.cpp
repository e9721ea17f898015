/*
 * Registers the decimal exercise screens, one template call for each screen class.
 */
#include "exercises/fractions/DecimalScreens.h"

#include "exercises/fractions/frmChiaNgTpRG.h"
#include "exercises/fractions/frmChiaTPTPRG.h"
#include "exercises/fractions/frmChiaTpNgRG.h"
#include "exercises/fractions/frmChuyenDoiSTP.h"
#include "exercises/fractions/frmDoLuongSTP.h"
#include "exercises/fractions/frmNgangChiaTP.h"
#include "exercises/fractions/frmNhanTP.h"
#include "exercises/fractions/frmSoSanhTP.h"
#include "exercises/fractions/frmSoSanhTPLTy.h"
#include "shell/frame/ExerciseForm.h"

namespace ard {

void RegisterDecimalScreens() {
  // The class given as template argument is all that tells the calls apart, so a new decimal
  // screen needs its header included above and a line of its own here; including the header alone
  // registers nothing.
  RegisterExerciseScreen<frmChiaTpNgRG>();
  RegisterExerciseScreen<frmChiaNgTpRG>();
  RegisterExerciseScreen<frmChiaTPTPRG>();
  RegisterExerciseScreen<frmSoSanhTP>();
  RegisterExerciseScreen<frmSoSanhTPLTy>();
  RegisterExerciseScreen<frmDoLuongSTP>();
  RegisterExerciseScreen<frmNgangChiaTP>();
  RegisterExerciseScreen<frmChuyenDoiSTP>();
  RegisterExerciseScreen<frmNhanTP>();
}

}  // namespace ard
