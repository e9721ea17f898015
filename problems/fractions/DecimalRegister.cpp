/*
 * Passes the decimal generators to ARD_REGISTER inside one function, so the list takes effect when
 * that function is called. Composite generators are listed beside the variants they draw from,
 * which lets a single variant be registered as well as the mixture.
 */
#include "problems/Generators.h"

#include "problems/GeneratorRegistry.h"
#include "problems/fractions/DecimalPatterns.h"
#include "problems/fractions/Decimals.h"

namespace ard {

void RegisterDecimalGenerators() {
  ARD_REGISTER(Random5101a);
  ARD_REGISTER(Random5101b);
  ARD_REGISTER(Random5102a);
  ARD_REGISTER(RandomCalculate1);
  ARD_REGISTER(Random5103a);
  ARD_REGISTER(Random5103b);
  ARD_REGISTER(Random5104);
  ARD_REGISTER(Random5104a);
  ARD_REGISTER(Random5104b);
  ARD_REGISTER(Random5104c);
  ARD_REGISTER(Random5105);
  ARD_REGISTER(Random5105a);
  ARD_REGISTER(Random5105b);
  ARD_REGISTER(Random5105c);
  ARD_REGISTER(Random5106a);
  ARD_REGISTER(Random5106b);
  ARD_REGISTER(Random5106c);
  ARD_REGISTER(Random5106d);
  ARD_REGISTER(Random5107);
  ARD_REGISTER(Random5107a);
  ARD_REGISTER(Random5108);
  ARD_REGISTER(Random5108a);
  ARD_REGISTER(Random5108b);
  ARD_REGISTER(Random5108c);
  ARD_REGISTER(Random51090);
  ARD_REGISTER(Random51100);
  ARD_REGISTER(Random51110);
  ARD_REGISTER(Random51120);
  ARD_REGISTER(Random5112a4);
  ARD_REGISTER(Random5112b4);
  ARD_REGISTER(Random5112c0);
  // These three are declared in DecimalPatterns.h, the ones above in Decimals.h, so both headers
  // are needed.
  ARD_REGISTER(Random5102b);
  ARD_REGISTER(RandomDecimalDivision);
  ARD_REGISTER(RandomDecimalDivision2);
}

}  // namespace ard
