#pragma once
// The comparison of two mixed numbers.
#include <string>
#include <string_view>

#include "exercises/fractions/FractionComparison.h"

namespace ard::fractions {

class frmSoSanhHonSo : public FractionComparison {
 public:
  static constexpr std::string_view kWindowName = "frmSoSanhHonSo";
  frmSoSanhHonSo() : FractionComparison(std::string(kWindowName), true) {}
};

}  // namespace ard::fractions
