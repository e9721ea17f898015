#include "exercises/measure/CapacityScreens.h"

#include "exercises/measure/frmdoluongLit.h"

namespace ard {

void RegisterCapacityScreens() { RegisterExerciseScreen<frmdoluongLit>(); }

}  // namespace ard
