/*
 * Enters the clock and time-unit generators in the generator registry, with one ARD_REGISTER line
 * for each function. The list is kept by hand: a generator added to the time headers needs its own
 * line here, and a renamed one must be renamed here too. The conversions' teacher-limited twins
 * come last.
 */
#include "problems/Generators.h"

#include "problems/GeneratorRegistry.h"
#include "problems/time/ClockTime.h"
#include "problems/time/TimeTwins.h"

namespace ard {

void RegisterTimeGenerators() {
  ARD_REGISTER(RandomT2101);
  ARD_REGISTER(RandomT2101a);
  ARD_REGISTER(RandomT2101b);
  ARD_REGISTER(RandomT2201);
  ARD_REGISTER(RandomT2201a);
  ARD_REGISTER(RandomT2201b);
  ARD_REGISTER(RandomT3101);
  ARD_REGISTER(RandomT3101b);
  ARD_REGISTER(RandomT3202);
  ARD_REGISTER(RandomT3203a);
  ARD_REGISTER(RandomT3203b);
  ARD_REGISTER(RandomT5205a);
  ARD_REGISTER(RandomT5205c);
  ARD_REGISTER(RandomT5205d);
  ARD_REGISTER(RandomClockAdd1);
  ARD_REGISTER(RandomClockAdd2);
  ARD_REGISTER(RandomClockAdd3);
  ARD_REGISTER(RandomClockAdd4);
  ARD_REGISTER(RandomClockMulti1);
  ARD_REGISTER(RandomClockMulti2);
  ARD_REGISTER(RandomClockDiv1);
  ARD_REGISTER(RandomChangeTimeUnit1);
  ARD_REGISTER(RandomChangeTimeUnit2);
  ARD_REGISTER(InputChangeTimeUnit1);
  ARD_REGISTER(InputChangeTimeUnit2);
}

}  // namespace ard
