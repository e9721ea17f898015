#pragma once
// frmChiaRuRG: the short division of two whole numbers whose quotient is a terminating decimal:
// the whole part as in the short division, then the comma in the quotient, and a 0 appended to
// every remainder until the remainder is 0. The record holds the dividend, the divisor and the
// quotient as Result with ResultDecimals places; without decimals (teacher data of a whole
// division) the board is the short one.
#include <string_view>

#include "worksheets/DivisionBoard.h"

namespace ard {

class frmChiaRuRG : public arith::DivisionBoard {
 public:
  static constexpr std::string_view kWindowName = "frmChiaRuRG";
  frmChiaRuRG();

 protected:
  arith::DivisionSheet MakeSheet() const override;
};

}  // namespace ard
