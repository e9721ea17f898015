#pragma once
// frmTQTimeOperation: word problems with durations in hours and minutes or minutes and seconds,
// worked in the same written forms as the measurement quantities (frmTinhtoanDLdoc) with 60
// between the units; the story tells the numbers.
#include <string_view>

#include "exercises/units/QuantityColumnScreen.h"

namespace ard {

class frmTQTimeOperation : public units::QuantityColumnScreen {
 public:
  static constexpr std::string_view kWindowName = "frmTQTimeOperation";
  frmTQTimeOperation() : QuantityColumnScreen(std::string(kWindowName), true) {}
};

}  // namespace ard
