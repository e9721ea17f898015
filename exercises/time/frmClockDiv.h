#pragma once
// A quantity of time divided in two short written divisions, the larger amount first.
#include <string>
#include <string_view>

#include "exercises/time/ClockDivisionForm.h"

namespace ard {

class frmClockDiv : public ClockDivisionForm {
 public:
  static constexpr std::string_view kWindowName = "frmClockDiv";
  frmClockDiv() : ClockDivisionForm(std::string(kWindowName), false) {}
};

}  // namespace ard
