/*
 * Registers the screens of number sequences, triples, Roman numerals and common denominators in
 * one call, so a caller needs none of their headers.
 */
#include "exercises/numbers/SequenceScreens.h"

#include "exercises/numbers/frmDienSo.h"
#include "exercises/numbers/frmDienSo3chieu.h"
#include "exercises/numbers/frmdoiLama.h"
#include "exercises/numbers/frmquydongMS.h"

namespace ard {

void RegisterSequenceScreens() {
  RegisterExerciseScreen<frmDienSo>();
  RegisterExerciseScreen<frmDienSo3chieu>();
  RegisterExerciseScreen<frmdoiLama>();
  RegisterExerciseScreen<frmquydongMS>();
}

}  // namespace ard
