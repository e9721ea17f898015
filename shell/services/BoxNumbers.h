#pragma once
// The one reading of a number box that a dialog reads at OK: the teacher's data dialogs and the
// options dialog. Digits only, read without the user's locale, a decimal mark ("," or ".") only
// where the box takes decimals; a text that is not one such number is refused with a message
// that names the box, never read as the number it starts with.
#include <cstdint>
#include <string>
#include <string_view>

namespace ard::numberbox {

// The digits after the leading zeros ("007" -> "7"); "0" and "" stay as they are.
std::string_view WithoutLeadingZeros(std::string_view text);
// The value of a digit text of at most 18 digits (leading zeros not counted).
int64_t NaturalValue(std::string_view text);
int64_t Pow10(int n);  // 10^n for 0 <= n <= 18
// A whole number written with "." between the thousands, as the messages show it ("2.147.483.647").
std::string GroupedWhole(int64_t v);

// The whole text must be one number: digits, and in a decimal box at most one decimal mark; at
// most `most`. Otherwise false, with a message that names the box (`box`, its caption): it is
// empty, it holds no such number ("2,5,5", "1a", " 1", "-1"), or its number is larger than
// `most`. Nothing is guessed: no mark, sign, blank or letter is passed over.
struct BoxNumber {
  int64_t digits = 0;  // the number without its mark: the value is digits / 10^places
  int places = 0;
  double Value() const { return static_cast<double>(digits) / static_cast<double>(Pow10(places)); }
};
enum class BoxKind { Whole, Decimal };
bool ReadBoxNumber(std::string_view text, std::string_view box, BoxKind kind, int64_t most, BoxNumber& out,
                   std::string& message);

}  // namespace ard::numberbox
