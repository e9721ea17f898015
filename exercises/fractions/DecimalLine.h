#pragma once
// One decimal operation written on a line, a + b, a - b, a x b or a : b, and its exact result in
// its shortest form, one character per answer box (the comma in a box of its own). Sums and
// differences take the larger place count, products the sum of both; a quotient is the record's
// (the divisions here are by 10, 100 and 1000, or the teacher's exact quotient).
#include <optional>
#include <string>
#include <vector>

#include "exercises/fractions/DecimalNumber.h"

namespace ard::decimals {

struct DecimalLine {
  int operation = 0;  // 0 add, 1 subtract, 2 multiply, 3 divide
  std::string first, second, result;
  std::vector<std::string> chars;  // of the result, left to right
  bool HasComma() const { return result.find(',') != std::string::npos; }
};

// Nothing when the result leaves 64 bits.
std::optional<DecimalLine> MakeDecimalLine(int operation, DecimalNumber a, DecimalNumber b, DecimalNumber quotient);

}  // namespace ard::decimals
