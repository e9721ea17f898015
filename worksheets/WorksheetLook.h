#pragma once
// What the written-arithmetic screens share of their look: the colours of typed, right and
// wrong characters, fonts sized so that a digit fills the column it was designed for, and the
// underline carets.
#include <cstdint>
#include <string_view>

#include "platform/ui/Fonts.h"
#include "platform/ui/Picture.h"

namespace ard::arith {

// Windows colour numbers (0x00BBGGRR).
constexpr uint32_t kBoardBlack = 0x000000;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kWrongText = 0x8080FF;     // 8421631: a wrong answer box
constexpr uint32_t kTypedYellow = 0x80FFFF;   // light yellow: typed, hinted and right characters
constexpr uint32_t kSolutionGreen = 0x80FF80; // the expected answer shown after a wrong check

// The screens were laid out in faces whose digits are half an em wide (the serif face) or 0.556
// em (the sans face); ours are wider. DigitFont gives `name` at the size whose digits are as wide
// as the designed face's digits at `points`, so that every column of digits, and every digit in
// its one-character box, stands where the layout puts it.
ui::FontSpec DigitFont(std::string_view name, double points, bool bold = true);

// The digits typed into a board's one-character boxes are a touch smaller than the board's own
// (20.25 pt): the boxes stand 220 twips apart, and at large scales the pixel rounding of their
// lefts brings two wide digits ("44") within a few pixels of each other in the board's face.
const ui::FontSpec& BoxDigitFont();

// How far below the top of a line of text in font `f` the middle of its digits lies, in twips:
// where a minus bar drawn beside the numbers belongs.
int DigitMiddle(const ui::FontSpec& f);

// The picture of a caret: `width` x `height` pixels, black (left alone by the caret) but for
// its bottom `rows` rows in `colour` (0x00BBGGRR), so that it shows as a thick underline.
ui::PicturePtr UnderlineCaret(int width, int height, int rows, uint32_t colour);

}  // namespace ard::arith
