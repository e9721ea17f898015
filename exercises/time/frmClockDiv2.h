#pragma once
// The same with the remainder of the first division turned into the smaller unit and added to it.
#include <string>
#include <string_view>

#include "exercises/time/ClockDivisionForm.h"

namespace ard {

class frmClockDiv2 : public ClockDivisionForm {
 public:
  static constexpr std::string_view kWindowName = "frmClockDiv2";
  frmClockDiv2() : ClockDivisionForm(std::string(kWindowName), true) {}
};

}  // namespace ard
