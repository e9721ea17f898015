/*
 * Registers the three capacity and mass screens through one call, so callers need not include
 * their form headers.
 */
#include "exercises/measure/CapacityScreens.h"

#include "exercises/measure/frmCan.h"
#include "exercises/measure/frmdoluongLit.h"
#include "exercises/measure/frmtruLit.h"

namespace ard {

void RegisterCapacityScreens() {
  RegisterExerciseScreen<frmdoluongLit>();
  RegisterExerciseScreen<frmtruLit>();
  RegisterExerciseScreen<frmCan>();
}

}  // namespace ard
