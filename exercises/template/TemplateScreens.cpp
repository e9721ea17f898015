#include "exercises/template/TemplateScreens.h"

#include "exercises/template/frmTemplate.h"

namespace ard {

void RegisterTemplateScreens() { RegisterExerciseScreen<frmTemplate>(); }

}  // namespace ard
