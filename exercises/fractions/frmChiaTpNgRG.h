#pragma once
// frmChiaTpNgRG: a decimal divided by a whole number: the board only, no header line (exercises/fractions/DecimalDivision.h).
#include <string_view>

#include "exercises/fractions/DecimalDivision.h"

namespace ard {

class frmChiaTpNgRG : public decimals::DecimalDivisionBoard {
 public:
  static constexpr std::string_view kWindowName = "frmChiaTpNgRG";
  frmChiaTpNgRG() : DecimalDivisionBoard(std::string(kWindowName), {false, "42", false}) {}
};

}  // namespace ard
