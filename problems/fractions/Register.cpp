/*
 * Passes the fraction generators to ARD_REGISTER inside one function, so the list takes effect
 * when that function is called. Random4203 is listed together with the two variants it chooses
 * between.
 */
#include "problems/Generators.h"

#include "problems/GeneratorRegistry.h"
#include "problems/fractions/Fractions.h"

namespace ard {

void RegisterFractionGenerators() {
  ARD_REGISTER(Random4200);
  ARD_REGISTER(RandomFractionsSameDen);
  ARD_REGISTER(RandomFractionsTwoDen);
  ARD_REGISTER(Random4203);
  ARD_REGISTER(Random4203a);
  ARD_REGISTER(Random4203b);
  ARD_REGISTER(Random4204);
  ARD_REGISTER(Random4204a);
  ARD_REGISTER(Random4204b);
  ARD_REGISTER(Random42071);
  ARD_REGISTER(Random42081);
  ARD_REGISTER(Random42091);
  ARD_REGISTER(Random4209a1);
  ARD_REGISTER(Random4209b1);
  ARD_REGISTER(Random4209c1);
  ARD_REGISTER(Random4210);
  ARD_REGISTER(Random4210a1);
  ARD_REGISTER(Random42121);
}

}  // namespace ard
