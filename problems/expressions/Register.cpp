/*
 * Passes the expression generators to ARD_REGISTER one by one inside a single function, so the
 * list takes effect when that function is called. A generator added to this group needs a line of
 * its own here.
 */
#include "problems/Generators.h"

#include "problems/GeneratorRegistry.h"
#include "problems/expressions/Expressions.h"
#include "problems/expressions/FindX.h"

namespace ard {

void RegisterExpressionGenerators() {
  ARD_REGISTER(RandomFFX2101);
  ARD_REGISTER(RandomFFX2102);
  ARD_REGISTER(RandomFFX2103);
  ARD_REGISTER(RandomFFX2104);
  ARD_REGISTER(RandomFFX2201);
  ARD_REGISTER(RandomFFX2202);
  ARD_REGISTER(RandomFFX2301);
  ARD_REGISTER(InputFindFactor);
  ARD_REGISTER(InputFindDividend);
  ARD_REGISTER(InputFindDivisor);
  ARD_REGISTER(Random1250);
  ARD_REGISTER(RandomThreeTerms);
  ARD_REGISTER(RandomThreeTermsMulDiv);
  ARD_REGISTER(RandomMathExpres1);
  ARD_REGISTER(RandomMathExpres2);
  ARD_REGISTER(RandomMathExpres3);
  ARD_REGISTER(RandomMathExpres4);
  ARD_REGISTER(RandomBracketTermsMulDiv);
}

}  // namespace ard
