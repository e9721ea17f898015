/*
 * Ties two form classes to the registry through one function, so callers need neither form's
 * header.
 */
#include "exercises/units/QuantityColumnScreens.h"

#include "exercises/units/frmTQTimeOperation.h"
#include "exercises/units/frmTinhtoanDLdoc.h"

namespace ard {

void RegisterQuantityColumnScreens() {
  RegisterExerciseScreen<frmTinhtoanDLdoc>();
  RegisterExerciseScreen<frmTQTimeOperation>();
}

}  // namespace ard
