#pragma once
// Looks and text styles the rows of the arithmetic screens' design tables give their controls.
#include <cstdint>

#include "platform/movie/Palette.h"
#include "platform/ui/Label.h"
#include "shell/frame/ScreenLayout.h"
#include "shell/frame/ScreenLook.h"
#include "worksheets/WorksheetLook.h"

namespace ard::arith {

// The black board of the written-arithmetic screens (its border as the frame left it).
constexpr TextStyle kBlackBoard{.back = kBoardBlack};
// Transparent text in the screens' bold face at `size` points in `fore`, aligned right or centred
// (left-aligned text is Look::BoardLabel).
constexpr TextStyle RightText(double size, uint32_t fore) {
  return {.face = kScreenFace, .size = size, .fore = fore, .transparent = true, .alignment = ui::kAlignRight};
}
constexpr TextStyle CentredText(double size, uint32_t fore) {
  return {.face = kScreenFace, .size = size, .fore = fore, .transparent = true, .alignment = ui::kAlignCenter};
}
// Auto-sized transparent digits in the row's colour, in the serif digit face or the screens'
// sans face at the size whose digits are as wide as the designed face's at the row's size
// (DigitFont).
void SerifDigits(ui::Control& label, const LayoutRow& row);
void SansDigits(ui::Control& label, const LayoutRow& row);
// A label painted in the row's colour (a minus bar, a rule).
void PaintedBar(ui::Control& label, const LayoutRow& row);
// The silver rule under a row of answer boxes (a shape).
void SilverRule(ui::Control& rule, const LayoutRow& row);
// A written-arithmetic answer box: serif digits (DigitFont) in the row's colour on black.
void BlackDigitBox(ui::Control& box, const LayoutRow& row);
// Look::DarkBox with the box's border kept: bold text at `size` points in `fore`, centred, on the
// boxes' dark blue.
constexpr TextStyle FramedDarkBox(double size, uint32_t fore) {
  return {.face = kScreenFace,
          .size = size,
          .fore = fore,
          .back = movie::Rgb(0x10, 0x22, 0x3B),
          .alignment = ui::kAlignCenter};
}

}  // namespace ard::arith
