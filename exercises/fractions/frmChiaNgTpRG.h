#pragma once
// frmChiaNgTpRG: a whole number divided by a decimal: both numbers times ten to the divisor's places (exercises/fractions/DecimalDivision.h).
#include <string_view>

#include "exercises/fractions/DecimalDivision.h"

namespace ard {

class frmChiaNgTpRG : public decimals::DecimalDivisionBoard {
 public:
  static constexpr std::string_view kWindowName = "frmChiaNgTpRG";
  frmChiaNgTpRG() : DecimalDivisionBoard(std::string(kWindowName), {true, "24", true}) {}
};

}  // namespace ard
