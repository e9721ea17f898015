#pragma once
// frmSoSanhTPLTy: the comparison of whole numbers of ten or eleven digits (exercises/fractions/DecimalComparison.h).
#include <string_view>

#include "exercises/fractions/DecimalComparison.h"

namespace ard {

class frmSoSanhTPLTy : public decimals::DecimalComparison {
 public:
  static constexpr std::string_view kWindowName = "frmSoSanhTPLTy";
  frmSoSanhTPLTy() : DecimalComparison(std::string(kWindowName), "11b") {}
};

}  // namespace ard
