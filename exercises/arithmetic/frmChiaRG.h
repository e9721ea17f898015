#pragma once
// frmChiaRG: short division. The products are worked out mentally; under the dividend only the
// remainders are written, each with as many digits as the divisor and followed by the digit
// brought down, down to the final remainder. The board is the shared division board in the
// short form.
#include <string_view>

#include "worksheets/DivisionBoard.h"

namespace ard {

class frmChiaRG : public arith::DivisionBoard {
 public:
  static constexpr std::string_view kWindowName = "frmChiaRG";
  frmChiaRG();
};

}  // namespace ard
