#pragma once
// Numbers as the teacher types them, read and written without the user's locale: digits, an
// optional decimal mark ("." or ",", the program's own convention), compared digit by digit so
// that a number far too long for any integer still compares with its bound, and the exact
// texts of sums, products and quotients of scaled integers (m with n places: m / 10^n) in 64 or
// 128 bits, so that no 9-digit operand loses a digit on the way.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "shell/services/BoxNumbers.h"

namespace ard::teacher {

using numberbox::BoxKind;
using numberbox::BoxNumber;
using numberbox::GroupedWhole;
using numberbox::NaturalValue;
using numberbox::Pow10;
using numberbox::ReadBoxNumber;
using numberbox::WithoutLeadingZeros;

// The leading number of the text (blanks, an optional sign, digits and one point; reading stops
// at the first other character) is 0: true for "", "0", "00", "0.0", "+", "-0"; false for "07".
bool LeadingValueIsZero(std::string_view text);

// Natural texts (digits only, leading zeros allowed) by value: -1, 0 or 1.
int CompareNatural(std::string_view a, std::string_view b);
bool NaturalAbove(std::string_view text, int64_t limit);
bool NaturalBelow(std::string_view text, int64_t limit);

// The value of a box that takes digits (and ":"): its leading digits, "" counts 0; it stops
// growing once past 12 digits.
int64_t LeadingDigits(std::string_view text);

// Every number box is read by ReadBoxNumber (shell/services/BoxNumbers.h, with NaturalValue, Pow10
// and GroupedWhole), which the options dialog shares. The boxes a check reads at once: each box
// that is shown and holds text is read so, and the first refused gives the message. An empty box is passed over, for the check's own step that
// names what is missing.
struct NamedBox {
  std::string_view text;
  std::string name;
  int64_t most;
  bool shown = true;
};
bool ReadNamedBoxes(std::initializer_list<NamedBox> boxes, BoxKind kind, std::string& message);

// Decimal texts ("12", "0.45", "3,5") by value: -1, 0 or 1.
int CompareDecimal(std::string_view a, std::string_view b);

// The digits of x (x >= 0): 1 for 0 .. 9.
int DigitCount(int64_t x);

// The scaled integer m with `decimals` places written with ",": with `strip`, trailing zeros of
// the fraction are dropped (and the "," with them when nothing is left); a value with no more
// digits than places is written "0," and the missing zeros, its own trailing zeros dropped.
std::string ScaledText(int64_t m, int decimals, bool strip);

// The quotient (m1 / 10^d1) / (m2 / 10^d2), rounded half to even to 10 places, written with "."
// and without trailing zeros ("2.5", "0.3333333333", "4"). m2 must not be 0.
std::string QuotientText(int64_t m1, int d1, int64_t m2, int d2);

}  // namespace ard::teacher
