#include "exercises/arithmetic/frmChiaRG.h"

namespace ard {
namespace {

arith::DivisionBoardConfig ScreenConfig() {
  arith::DivisionBoardConfig c;
  c.form = arith::DivisionForm::Short;
  c.instruction = "Thực hiện phép chia có nhẩm sau:";
  c.teacherCode = "06";
  return c;
}

}  // namespace

frmChiaRG::frmChiaRG() : DivisionBoard(std::string(kWindowName), ScreenConfig()) {}

}  // namespace ard
