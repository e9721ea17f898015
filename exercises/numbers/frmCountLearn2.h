#pragma once
// Lighting N of 12 candles: a click on a candle lights it, a click on its flame puts it out.
#include <string>
#include <string_view>

#include "exercises/numbers/CountingByDoingScreen.h"

namespace ard {

class frmCountLearn2 : public CountingByDoingScreen {
 public:
  static constexpr std::string_view kWindowName = "frmCountLearn2";
  frmCountLearn2() : CountingByDoingScreen(std::string(kWindowName), true) {}
};

}  // namespace ard
