/*
 * Works out one operation exactly through the DecimalNumber functions and keeps operands and
 * result as text; an unknown operation or an overflow gives nothing.
 */
#include "exercises/fractions/DecimalLine.h"

namespace ard::decimals {

std::optional<DecimalLine> MakeDecimalLine(int operation, DecimalNumber a, DecimalNumber b, DecimalNumber quotient) {
  std::optional<DecimalNumber> v;
  switch (operation) {
    case 0: v = Add(a, b); break;
    case 1: v = Subtract(a, b); break;
    case 2: v = Multiply(a, b); break;
    case 3: v = quotient; break;
    default: return std::nullopt;
  }
  if (!v) return std::nullopt;
  DecimalLine line;
  line.operation = operation;
  line.first = DecimalText(a);
  line.second = DecimalText(b);
  line.result = DecimalText(*v);
  // One string per character: "2,45" becomes "2", ",", "4", "5".
  for (char c : line.result) line.chars.emplace_back(1, c);
  return line;
}

}  // namespace ard::decimals
