#pragma once
// What the two expression screens (numbers only, and with letters) share: the look of their
// answer boxes and labels (as the looks of their design tables' rows), their frame settings and
// the keys their boxes take.
#include <cstdint>

#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"
#include "shell/frame/ExerciseForm.h"
#include "shell/frame/ScreenLayout.h"
#include "shell/frame/ScreenLook.h"

namespace ard::expr {

// &H5000, dark green: a shade darker than &H8000, so that the light typed, wrong and hint words on
// it keep 4.5:1.
inline constexpr uint32_t kBoxBack = 20480;
inline constexpr uint32_t kTypedText = 12648447;  // &HC0FFFF
inline constexpr uint32_t kWrongText = 12632319;  // &HC0C0FF
inline constexpr uint32_t kHintText = 12648384;   // &HC0FFC0
inline constexpr uint32_t kWhiteText = 16777215;

// The text styles of the screens' labels and boxes, for the rows of their design tables: an
// auto-sized transparent label in the serif face (the instructions and headings), a transparent
// label of fixed size in the screens' face, its text centred (the "=" signs), and an answer box:
// centred text on the boxes' dark green.
constexpr TextStyle SerifLabel(double size, uint32_t colour, bool bold = true) {
  return {.face = kSerifFace, .size = size, .bold = bold, .fore = colour, .transparent = true, .autoSize = true};
}
constexpr TextStyle CentredLabel(double size, uint32_t colour) {
  return {.face = kScreenFace, .size = size, .fore = colour, .transparent = true, .alignment = ui::kAlignCenter};
}
constexpr TextStyle GreenAnswerBox(double size, uint32_t colour, bool bold = true) {
  return {.face = kScreenFace, .size = size, .bold = bold, .fore = colour, .back = kBoxBack, .alignment = ui::kAlignCenter};
}

inline FrameConfig ExpressionFrameConfig() {
  return {.background = 3, .padMovie = "SoDauNgang.swf", .wrongColor = kWrongText};
}

}  // namespace ard::expr
