/*
 * Builds a numeral by joining one ready-made symbol per decimal digit, and judges a typed answer
 * by converting the task's own number and comparing. RomanSymbols holds the one shared table,
 * which SymbolOf searches for each digit's value. Nothing here parses a numeral back into a
 * number.
 */
#include "exercises/numbers/RomanNumerals.h"

#include "platform/text/Numbers.h"

namespace ard::numbers {
namespace {

const std::string& SymbolOf(int value) {
  // A value absent from the table, such as 0, gives this empty string; it is static because
  // callers receive a reference.
  static const std::string none;
  for (const RomanSymbol& s : RomanSymbols())
    if (s.value == value) return s.symbol;
  return none;
}

std::string Upper(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

}  // namespace

const std::vector<RomanSymbol>& RomanSymbols() {
  static const std::vector<RomanSymbol> table = {
      {"I", 1},     {"II", 2},     {"III", 3},  {"IV", 4},   {"V", 5},     {"VI", 6},    {"VII", 7},
      {"VIII", 8},  {"IX", 9},     {"X", 10},   {"XX", 20},  {"XXX", 30},  {"XL", 40},   {"L", 50},
      {"LX", 60},   {"LXX", 70},   {"LXXX", 80}, {"XC", 90}, {"C", 100},   {"CC", 200},  {"CCC", 300},
      {"CD", 400},  {"D", 500},    {"DC", 600}, {"DCC", 700}, {"DCCC", 800}, {"CM", 900}, {"M", 1000}};
  return table;
}

// For 409 the digit values are 400, 0 and 9, which give CD, nothing and IX, joined as CDIX.
std::string ToRoman(int n) {
  if (n < 1 || n > 1000) return {};
  if (n == 1000) return SymbolOf(1000);
  // A zero digit adds nothing.
  return SymbolOf(n / 100 * 100) + SymbolOf(n / 10 % 10 * 10) + SymbolOf(n % 10);
}

std::string RomanTask::Given() const { return direction == 1 ? ToRoman(number) : std::to_string(number); }

std::string RomanTask::Expected() const { return direction == 1 ? std::to_string(number) : ToRoman(number); }

bool RomanTask::IsRight(std::string_view typed) const {
  if (typed.empty()) return false;
  if (direction == 1) return text::Val(typed) == static_cast<double>(number);
  return Upper(typed) == Expected();
}

}  // namespace ard::numbers
