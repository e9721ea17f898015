#pragma once
// Looks the rows of the arithmetic screens' design tables give their controls (LayoutRow::own):
// transparent text in the screens' face at the row's size, colour and weight, aligned right or
// centred (left-aligned text is Look::BoardLabel), and a picture stretched to its rectangle.
#include "shell/frame/ScreenLayout.h"

namespace ard::arith {

// The black board of the written-arithmetic screens (its border as the frame left it).
void BlackBoard(ui::Control& board, const LayoutRow& row);
void RightText(ui::Control& label, const LayoutRow& row);
void CentredText(ui::Control& label, const LayoutRow& row);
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
// Look::DarkBox with the box's border kept: bold text at the row's size and colour, centred, on
// the boxes' dark blue.
void FramedDarkBox(ui::Control& box, const LayoutRow& row);

}  // namespace ard::arith
