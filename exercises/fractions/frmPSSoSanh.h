/*
 * Gives the shared comparison screen its window name and passes false, where the mixed number
 * screen passes true; FractionComparison does the rest.
 */
#pragma once
// The comparison of two fractions.
#include <string>
#include <string_view>

#include "exercises/fractions/FractionComparison.h"

namespace ard::fractions {

class frmPSSoSanh : public FractionComparison {
 public:
  static constexpr std::string_view kWindowName = "frmPSSoSanh";
  frmPSSoSanh() : FractionComparison(std::string(kWindowName), false) {}
};

}  // namespace ard::fractions
