/*
 * Works out one-line calculations and cuts each result into the characters that fill the answer
 * boxes. Whole-number problems use 64-bit integers; sums of three decimals are first brought to a
 * common number of places, then added as scaled values and formatted back with a comma.
 */
#include "worksheets/HorizontalCalc.h"

#include <algorithm>

#include "shell/services/Helpers.h"

namespace ard::arith {

const char* OperatorSymbol(int operation) {
  switch (operation) {
    case kSubtract: return "-";
    case kMultiply: return "x";
    case kDivide: return ":";
    default: return "+";
  }
}

HorizontalProblem MakeHorizontalProblem(int operation, int64_t a, int64_t b) {
  HorizontalProblem p;
  p.operation = operation;
  p.a = a;
  p.b = b;
  p.first = std::to_string(a);
  p.second = std::to_string(b);
  int64_t result = 0, remainder = 0;
  switch (operation) {
    case kAdd: result = a + b; break;
    case kSubtract: result = a - b; break;
    case kMultiply: result = a * b; break;
    case kDivide:
      if (b != 0) {
        result = a / b;
        remainder = a % b;
      }
      break;
    default: result = a + b; break;
  }
  p.result = std::to_string(result);
  if (remainder != 0) p.remainder = std::to_string(remainder);
  const size_t longest = std::max({p.first.size(), p.second.size(), p.result.size()});
  // A minus sign counts as a character here: -123 still fits the picture style, -1234 does not.
  p.pictureStyle = longest <= 4 && remainder == 0;
  p.expected.reserve(p.result.size() + p.remainder.size());
  // The remainder's characters must follow the result's: 17 : 5 gives "3" and then "2", and
  // ResultBoxes() tells where the second group starts.
  for (char c : p.result) p.expected.emplace_back(1, c);
  for (char c : p.remainder) p.expected.emplace_back(1, c);
  return p;
}

ThreeTermLine MakeThreeTermLine(const ScaledNumber (&numbers)[3], int operator1, int operator2) {
  ThreeTermLine line;
  int places = 0;
  for (const ScaledNumber& n : numbers) places = std::max(places, n.places);
  double v[3];
  for (int i = 0; i < 3; ++i) {
    // With 1,5 and 2,25 the common places are 2, so the values become 150 and 225 and can be added
    // directly.
    v[i] = Pow10Times(numbers[i].mantissa, places - numbers[i].places);
    line.text[i] = FormatScaledDecimal(numbers[i].mantissa, numbers[i].places, true);
  }
  double value = 0;
  if (operator1 == 0 && operator2 == 0) {
    value = v[0] + v[1] + v[2];
  } else if (operator1 == 0 && operator2 == 1) {
    value = v[0] + v[1] - v[2];
    // minus[1] is the sign before the third number, minus[0] the one before the second.
    line.minus[1] = true;
  } else if (operator1 == 1 && operator2 == 0) {
    value = v[0] - v[1] + v[2];
    line.minus[0] = true;
  } else {
    value = v[0] - v[1] - v[2];
    line.minus[0] = line.minus[1] = true;
  }
  line.answer = FormatScaledDecimal(value, places, true);
  line.expected = SplitIntoChars(line.answer);
  return line;
}

}  // namespace ard::arith
