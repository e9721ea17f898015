/*
 * Passes the word-problem generators to ARD_REGISTER one by one from a single function,
 * RegisterWordProblemGenerators. It draws no numbers itself: the functions it names are declared
 * through the headers included here, and each line gives the macro nothing but a function name.
 */
#include "problems/Generators.h"

#include "problems/GeneratorRegistry.h"
#include "problems/wordproblems/StoryNumbers.h"
#include "problems/wordproblems/WordAndTime.h"
#include "problems/wordproblems/WordProblems.h"

namespace ard {

void RegisterWordProblemGenerators() {
  ARD_REGISTER(RandomTQType1_General1);
  ARD_REGISTER(RandomTQType1_General2);
  ARD_REGISTER(RandomTQType1_General4);
  ARD_REGISTER(RandomTQType1_General5);
  ARD_REGISTER(RandomTQType1_General6);
  ARD_REGISTER(RandomTQType1_General7);
  ARD_REGISTER(RandomTQType1_General8);
  ARD_REGISTER(RandomTQType1_General2_1);
  ARD_REGISTER(RandomTQType1_General2_2);
  ARD_REGISTER(RandomFind2number1);
  ARD_REGISTER(RandomFind2number2);
  ARD_REGISTER(RandomFind2number3);
  ARD_REGISTER(RandomFind2number4);
  ARD_REGISTER(RandomFind2number5);
  ARD_REGISTER(RandomFind2number6);
  ARD_REGISTER(RandomFind2number7);
  ARD_REGISTER(RandomFind2number8);
  ARD_REGISTER(RandomFind2number9);
  ARD_REGISTER(RandomTQphysics1);
  ARD_REGISTER(RandomTQphysics2);
  ARD_REGISTER(RandomTQphysics3);
  ARD_REGISTER(RandomTQphysics5);
  ARD_REGISTER(RandomTQUnitReduction1);
  ARD_REGISTER(RandomTQUnitReduction2);
  ARD_REGISTER(RandomTQUnitReduction3);
  ARD_REGISTER(RandomTQChart2);
  ARD_REGISTER(RandomTQMapScale2);
  // This function, RandomAddSubWithin20 and RandomTQType1_General9 are registered in their own
  // right and are also called by other generators in the list, so a change to their ranges or
  // parameters reaches those callers too.
  ARD_REGISTER(RandomAddSubWithin20NoCarry);
  ARD_REGISTER(RandomAddSubWithin20);
  ARD_REGISTER(RandomTQType1_General9);
  ARD_REGISTER(RandomPercent);
  ARD_REGISTER(RandomTQphysics4);
  ARD_REGISTER(RandomTQType1_General3);
  ARD_REGISTER(RandomTQType1_General2_3);
  ARD_REGISTER(RandomTQMulDivPair);
  ARD_REGISTER(RandomTQTimeYear1);
  ARD_REGISTER(RandomClockDiv2_1);
  ARD_REGISTER(RandomT5205b);
}

}  // namespace ard
