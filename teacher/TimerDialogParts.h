#pragma once
// What the panels of the time, money and number dialog share: the key filters of their number
// boxes and the reading of a box as a number.
#include <cstdint>
#include <string_view>

#include "platform/ui/TextBox.h"

namespace ard::teacher {

// The ink of a digit the teacher types into a time box: RGB(0, 0, 192).
inline constexpr uint32_t kTimeTypedInk = 0xC00000;

// Digits and Backspace only; a digit typed while the box is below its length limit shows in
// the typed ink, one typed into a full box is refused. With `marks` the decimal marks "," and "."
// are taken as digits are, so that a box of whole numbers keeps them for its check to refuse
// instead of "2,5" reading 25.
void AcceptDigitKey(ui::TextBox& box, bool marks = false);
// Digits, Backspace and the characters ",", ".", "+", "-" and "x" (the number-of-days box).
void AcceptDayCountKey(ui::TextBox& box);

// Whether the text is a number: blanks around, an optional sign, digits with at most one
// decimal mark ("." or ",") and at least one digit.
bool IsNumberText(std::string_view text);
// The leading number of the text (an optional sign, digits and one decimal mark; reading stops
// at the first other character; "" reads 0) as the nearest whole number, a half going to the
// even neighbour. A number beyond +-10^12 reads as that bound.
int64_t ReadWhole(std::string_view text);

}  // namespace ard::teacher
