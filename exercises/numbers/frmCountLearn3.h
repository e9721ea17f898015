#pragma once
// Helping N of 21 chicks out of their eggs, or watering N of 21 buds into flowers: a click
// toggles a picture.
#include <string>
#include <string_view>

#include "exercises/numbers/CountingByDoingScreen.h"

namespace ard {

class frmCountLearn3 : public CountingByDoingScreen {
 public:
  static constexpr std::string_view kWindowName = "frmCountLearn3";
  frmCountLearn3() : CountingByDoingScreen(std::string(kWindowName), false) {}
};

}  // namespace ard
