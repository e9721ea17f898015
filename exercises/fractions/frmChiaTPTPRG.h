#pragma once
// frmChiaTPTPRG: a decimal divided by a decimal, the comma of both moved by the divisor's places (exercises/fractions/DecimalDivision.h).
#include <string_view>

#include "exercises/fractions/DecimalDivision.h"

namespace ard {

class frmChiaTPTPRG : public decimals::DecimalDivisionBoard {
 public:
  static constexpr std::string_view kWindowName = "frmChiaTPTPRG";
  frmChiaTPTPRG() : DecimalDivisionBoard(std::string(kWindowName), {true, "25", false}) {}
};

}  // namespace ard
