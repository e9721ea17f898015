#pragma once
// frmSoSanhTP: the comparison of whole numbers and decimals whose mantissas the record holds (exercises/fractions/DecimalComparison.h).
#include <string_view>

#include "exercises/fractions/DecimalComparison.h"

namespace ard {

class frmSoSanhTP : public decimals::DecimalComparison {
 public:
  static constexpr std::string_view kWindowName = "frmSoSanhTP";
  frmSoSanhTP() : DecimalComparison(std::string(kWindowName), "11") {}
};

}  // namespace ard
