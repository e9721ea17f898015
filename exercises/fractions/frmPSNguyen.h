#pragma once
// A fraction multiplied or divided by a whole number, step by step.
#include <string>
#include <string_view>

#include "exercises/fractions/FractionProduct.h"

namespace ard::fractions {

class frmPSNguyen : public FractionProduct {
 public:
  static constexpr std::string_view kWindowName = "frmPSNguyen";
  frmPSNguyen() : FractionProduct(std::string(kWindowName), false) {}
};

}  // namespace ard::fractions
