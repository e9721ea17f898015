#pragma once
// frmTinhtoanDLdoc: written calculation with quantities of length, area, volume or mass in two
// neighbouring units (12 m 5 dm + 3 m 7 dm, 4 kg 8 hg x 3, 36 dm 15 cm : 3): the question on one
// line, the calculation in columns or as a short division, the result on the answer line.
#include <string_view>

#include "exercises/units/QuantityColumnScreen.h"

namespace ard {

class frmTinhtoanDLdoc : public units::QuantityColumnScreen {
 public:
  static constexpr std::string_view kWindowName = "frmTinhtoanDLdoc";
  frmTinhtoanDLdoc() : QuantityColumnScreen(std::string(kWindowName), false) {}
};

}  // namespace ard
