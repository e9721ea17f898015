/*
 * Sets up the shared division board for the full written form; the screen adds only its settings
 * and overrides nothing.
 */
#include "exercises/arithmetic/frmChiaKRG.h"

namespace ard {
namespace {

arith::DivisionBoardConfig ScreenConfig() {
  arith::DivisionBoardConfig c;
  c.form = arith::DivisionForm::Full;
  c.instruction = "Thực hiện phép chia không nhẩm sau:";
  c.teacherCode = "05";
  c.focusAfterEmptyCheck = true;
  return c;
}

}  // namespace

frmChiaKRG::frmChiaKRG() : DivisionBoard(std::string(kWindowName), ScreenConfig()) {}

}  // namespace ard
