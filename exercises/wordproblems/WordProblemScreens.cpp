/*
 * Makes the four template word-problem screens known to the program, with one
 * RegisterExerciseScreen call for each class; a further screen of this family needs its own call
 * here.
 */
#include "exercises/wordproblems/WordProblemScreens.h"

#include "exercises/wordproblems/frmTQType1_General.h"
#include "exercises/wordproblems/frmTQType1_General2.h"
#include "exercises/wordproblems/frmTQType1_GV.h"
#include "exercises/wordproblems/frmTQType1_HS.h"

namespace ard {

void RegisterWordProblemScreens() {
  RegisterExerciseScreen<frmTQType1_General>();
  RegisterExerciseScreen<frmTQType1_General2>();
  RegisterExerciseScreen<frmTQType1_HS>();
  RegisterExerciseScreen<frmTQType1_GV>();
}

}  // namespace ard
