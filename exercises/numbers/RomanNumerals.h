#pragma once
// Roman numerals from 1 to 1000, written digit by digit from the screen's table of 28 symbols
// (every value 1..9, 10..90, 100..900 and 1000 has exactly one), and how a typed answer is
// judged in either direction.
#include <string>
#include <string_view>
#include <vector>

namespace ard::numbers {

struct RomanSymbol {
  std::string symbol;
  int value = 0;
};

// The table in its order: "I" 1, "II" 2, ..., "IX" 9, "X" 10, "XX" 20, ..., "CM" 900, "M" 1000.
const std::vector<RomanSymbol>& RomanSymbols();

// The numeral of n (1..1000); "" outside that range.
std::string ToRoman(int n);

// Direction 0: a number is written as a Roman numeral; 1: a numeral as a decimal number.
struct RomanTask {
  int number = 1;
  int direction = 0;
  std::string Given() const;     // what stands before "=": the number or its numeral
  std::string Expected() const;  // the answer: the numeral or the number
  // A numeral is compared without regard to case ("cdix" for 409), a number by its value.
  bool IsRight(std::string_view typed) const;
};

}  // namespace ard::numbers
