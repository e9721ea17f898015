#pragma once
// What the two expression screens (numbers only, and with letters) share: the look of their
// answer boxes, their frame settings and the keys their boxes take.
#include <cstdint>

#include "shell/frame/ExerciseForm.h"

namespace ard::expr {

inline constexpr uint32_t kBoxBack = 32768;       // &H8000, dark green
inline constexpr uint32_t kTypedText = 12648447;  // &HC0FFFF
inline constexpr uint32_t kWrongText = 12632319;  // &HC0C0FF
inline constexpr uint32_t kHintText = 12648384;   // &HC0FFC0
inline constexpr uint32_t kWhiteText = 16777215;

inline FrameConfig ExpressionFrameConfig() {
  FrameConfig config;
  config.background = 3;
  config.padMovie = "SoDauNgang.swf";
  config.pictureSet = 1;
  config.wrongColor = kWrongText;
  return config;
}

// A digit or one of + - * / (the last two written "x" and ":"): true when the key is one a box
// takes.
inline bool TakeExpressionKey(int& keyAscii) {
  const bool accepted = (keyAscii >= '0' && keyAscii <= '9') || keyAscii == '+' || keyAscii == '-' ||
                        keyAscii == '*' || keyAscii == '/';
  if (keyAscii == '*') keyAscii = 'x';
  if (keyAscii == '/') keyAscii = ':';
  return accepted;
}

}  // namespace ard::expr
