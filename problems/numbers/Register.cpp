/*
 * Enters the number-notation and divisibility generators in the generator registry, then adds
 * three alternative names. The functions have differing signatures, from a single reference to
 * several outputs with a vector, yet all go through the same macro. A generator added to the
 * number headers needs its own line here to be registered along with them.
 */
#include "problems/Generators.h"

#include "problems/GeneratorRegistry.h"
#include "problems/numbers/Divisibility.h"
#include "problems/numbers/DivisibilityLists.h"
#include "problems/numbers/NumberNotation.h"

namespace ard {

void RegisterNumberGenerators() {
  ARD_REGISTER(RandomN116);
  ARD_REGISTER(RandomN119);
  ARD_REGISTER(RandomN1112);
  ARD_REGISTER(RandomN1115);
  ARD_REGISTER(RandomN1118);
  ARD_REGISTER(RandomN1121);
  ARD_REGISTER(RandomN1124);
  ARD_REGISTER(RandomN1126);
  ARD_REGISTER(RandomN125);
  ARD_REGISTER(RandomN1210);
  ARD_REGISTER(RandomN1220);
  ARD_REGISTER(RandomN1215);
  ARD_REGISTER(RandomN1230);
  ARD_REGISTER(RandomN1235);
  ARD_REGISTER(RandomN1240);
  ARD_REGISTER(RandomN1245);
  // These seven take a trailing int16_t that the pairs from RandomN126 onward do not have, so the
  // two groups register with different signatures.
  ARD_REGISTER(RandomN117);
  ARD_REGISTER(RandomN1110);
  ARD_REGISTER(RandomN1113);
  ARD_REGISTER(RandomN1116);
  ARD_REGISTER(RandomN1119);
  ARD_REGISTER(RandomN1122);
  ARD_REGISTER(RandomN1125);
  ARD_REGISTER(RandomN126);
  ARD_REGISTER(RandomN1211);
  ARD_REGISTER(RandomN1216);
  ARD_REGISTER(RandomN1221);
  ARD_REGISTER(RandomN1226);
  ARD_REGISTER(RandomN1231);
  ARD_REGISTER(RandomN1236);
  ARD_REGISTER(RandomN1241);
  ARD_REGISTER(RandomN1246);
  ARD_REGISTER(RandomN1254);
  ARD_REGISTER(RandomN1257);
  ARD_REGISTER(RandomN1259);
  ARD_REGISTER(RandomN1262);
  ARD_REGISTER(RandomN1264);
  ARD_REGISTER(RandomN1267);
  ARD_REGISTER(RandomN1269);
  ARD_REGISTER(RandomN1272);
  ARD_REGISTER(RandomN2211);
  ARD_REGISTER(RandomN2213);
  ARD_REGISTER(RandomN2217);
  ARD_REGISTER(RandomN2221);
  ARD_REGISTER(RandomN3217);
  ARD_REGISTER(RandomN3220);
  ARD_REGISTER(RandomN3222);
  ARD_REGISTER(RandomN3225);
  ARD_REGISTER(RandomN3227);
  ARD_REGISTER(RandomN3230);
  ARD_REGISTER(RandomN3236);
  ARD_REGISTER(RandomN4110);
  ARD_REGISTER(RandomN4124);
  ARD_REGISTER(RandomN4125);
  ARD_REGISTER(RandomN4126);
  // Along with its outputs this one takes the upper limit of the draw by value, as does
  // RandomN4135.
  ARD_REGISTER(RandomN4129);
  ARD_REGISTER(RandomN4135);
  ARD_REGISTER(RandomN5109a);
  // Registered under its own name first; the alias calls at the end refer back to it by that name.
  ARD_REGISTER(RandomDivisibleByBoth);
  ARD_REGISTER(RandomDivisibleByNeither);
  ARD_REGISTER(RandomDivide2593_1);
  ARD_REGISTER(RandomDivide2593_2);
  ARD_REGISTER(RandomDivide2593_4);
  ARD_REGISTER(RandomDivisibleByFirstOnly);

  // The divisibility list makers are also known by the names of the screen's own generators.
  RegisterGeneratorAlias("RandomDivide2593_6", "RandomDivisibleByBoth");
  // Both names are plain strings, so the compiler does not notice a typing slip or a target that
  // has been renamed. Change the string together with the function.
  RegisterGeneratorAlias("RandomDivide2593_7", "RandomDivisibleByNeither");
  // The other name the list maker behind RandomDivide2593_4 goes by.
  RegisterGeneratorAlias("RandomDivide2593_8", "RandomDivisibleByFirstOnly");
}

}  // namespace ard
