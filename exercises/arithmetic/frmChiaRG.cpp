/*
 * Sets up the shared division board for the short form; settings not named keep their defaults.
 */
#include "exercises/arithmetic/frmChiaRG.h"

namespace ard {

frmChiaRG::frmChiaRG()
    : DivisionBoard(std::string(kWindowName), {.form = arith::DivisionForm::Short,
                                               .instruction = "Thực hiện phép chia có nhẩm sau:",
                                               .teacherCode = "06"}) {}

}  // namespace ard
