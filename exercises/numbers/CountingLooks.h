#pragma once
// Text styles of the counting screens' design tables (LayoutRow's TextStyle): the paper the
// pictures are counted on, the green answer box, the centred answer label below it and
// the numbers aligned beside a box.
#include <cstdint>

#include "platform/ui/Label.h"
#include "shell/frame/ScreenLayout.h"
#include "shell/frame/ScreenLook.h"

namespace ard::numbers {

// The answer box's green (&H4600) is some shades darker than &H8000, so that the light red of a
// wrong answer reads on it as the white of a typed one does.
inline constexpr uint32_t kPaper = 0xF7EDE0, kAnswerGreen = 0x4600;

// The light paper board, borderless or with its border.
inline constexpr TextStyle kPaperBoard{.back = kPaper, .border = 0};
inline constexpr TextStyle kFramedPaperBoard{.back = kPaper, .border = 1};
// The green answer box: centred bold text at `size` points in `fore`.
constexpr TextStyle GreenAnswerBox(double size, uint32_t fore) {
  return {.face = kScreenFace, .size = size, .fore = fore, .back = kAnswerGreen, .alignment = ui::kAlignCenter};
}
// A transparent label aligned in its rectangle (ui::kAlignLeft / kAlignRight / kAlignCenter): bold
// text at `size` points in `fore`; the one centred.
constexpr TextStyle AlignedText(double size, uint32_t fore, int alignment) {
  return {.face = kScreenFace, .size = size, .fore = fore, .transparent = true, .alignment = alignment};
}
constexpr TextStyle CentredText(double size, uint32_t fore) { return AlignedText(size, fore, ui::kAlignCenter); }

}  // namespace ard::numbers
