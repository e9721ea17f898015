/*
 * Hands each conversion and money screen type to the dispatcher by template argument, which is why
 * the header of every screen is included here; a further screen needs both its include and its own
 * registration call.
 */
#include "exercises/measure/MoneyScreens.h"

#include "exercises/measure/frmChangeTimeUnit.h"
#include "exercises/measure/frmDoiTienTVN.h"
#include "exercises/measure/frmLamquenTVN.h"
#include "exercises/measure/frmPhepToanTVN.h"
#include "exercises/measure/frmSoSanhTVN.h"
#include "exercises/measure/frmTinhtoanTVN.h"
#include "exercises/measure/frmchangeUnit.h"

namespace ard {

void RegisterMoneyScreens() {
  RegisterExerciseScreen<frmchangeUnit>();
  RegisterExerciseScreen<frmChangeTimeUnit>();
  RegisterExerciseScreen<frmDoiTienTVN>();
  RegisterExerciseScreen<frmLamquenTVN>();
  RegisterExerciseScreen<frmPhepToanTVN>();
  RegisterExerciseScreen<frmSoSanhTVN>();
  RegisterExerciseScreen<frmTinhtoanTVN>();
}

}  // namespace ard
