#pragma once
// What the quantity and time-story screens share in look: the colours, the answer-box width and
// the frame settings.
#include <cstdint>
#include <string>

#include "shell/frame/ExerciseForm.h"
#include "shell/frame/ScreenLook.h"

namespace ard::units {

using ard::kLightRedText;
using ard::kNormalText;
constexpr uint32_t kEntryText = kLightYellowText;  // typed, pad, hint
constexpr uint32_t kCyanText = 0xFFFF00;           // &HFFFF00: a wrong box
constexpr uint32_t kLightBlueText = 0xFFFF80;      // &HFFFF80
constexpr int kTwipsPerChar = 277;           // an answer box is this wide per allowed character

// background 0 or 1 of the picture store, the pad movie, answer pictures of set 1.
FrameConfig UnitsConfig(int background, const std::string& pad, uint32_t wrongColor = kLightRedText);

}  // namespace ard::units
