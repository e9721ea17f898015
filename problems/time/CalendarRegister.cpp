/*
 * Enters the calendar question and date story generators in the generator registry, one line per
 * function.
 */
#include "problems/Generators.h"

#include "problems/GeneratorRegistry.h"
#include "problems/time/CalendarQuestions.h"

namespace ard {

void RegisterCalendarGenerators() {
  ARD_REGISTER(RandomT2102);
  ARD_REGISTER(RandomT3201);
  ARD_REGISTER(RandomTQTimeMonth1);
  ARD_REGISTER(RandomTQTimeMonth2);
  ARD_REGISTER(RandomTQTimeMonth3);
}

}  // namespace ard
