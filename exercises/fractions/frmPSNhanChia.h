#pragma once
// Two fractions multiplied or divided, step by step.
#include <string>
#include <string_view>

#include "exercises/fractions/FractionProduct.h"

namespace ard::fractions {

class frmPSNhanChia : public FractionProduct {
 public:
  static constexpr std::string_view kWindowName = "frmPSNhanChia";
  frmPSNhanChia() : FractionProduct(std::string(kWindowName), true) {}
};

}  // namespace ard::fractions
