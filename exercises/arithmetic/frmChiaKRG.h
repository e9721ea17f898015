#pragma once
// frmChiaKRG: long division written in full. Under each partial dividend the pupil writes the
// product of the divisor and the quotient digit, and under a line the remainder with the next
// digit brought down, down to the final remainder. The board is the shared division board in
// the full form.
#include <string_view>

#include "worksheets/DivisionBoard.h"

namespace ard {

class frmChiaKRG : public arith::DivisionBoard {
 public:
  static constexpr std::string_view kWindowName = "frmChiaKRG";
  frmChiaKRG();
};

}  // namespace ard
