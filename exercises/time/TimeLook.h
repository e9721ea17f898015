#pragma once
// Text styles the clock and calendar screens give their controls through their layout tables.
#include <cstdint>

#include "shell/frame/ScreenLayout.h"
#include "shell/frame/ScreenLook.h"

namespace ard::clock {

// An answer box on `back`, its text in `fore`, in the screens' bold face at `size` points.
constexpr TextStyle FilledBox(uint32_t back, uint32_t fore, double size) {
  return {.face = kScreenFace, .size = size, .fore = fore, .back = back};
}

}  // namespace ard::clock
