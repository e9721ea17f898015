#pragma once
// Calculations written on one line, worked out by the screens themselves (they never read the
// record's Result): a op b with its result and, for a division, its remainder; and a +- b +- c
// with decimal numbers. Plain values: the screens lay them out.
#include <cstdint>
#include <string>
#include <vector>

#include "worksheets/ColumnWorksheet.h"

namespace ard::arith {

// Operation codes of the current-problem record.
constexpr int kAdd = 0, kSubtract = 1, kMultiply = 2, kDivide = 3;

// "+", "-", "x", ":" for the operations 0 to 3 (any other code gives "+").
const char* OperatorSymbol(int operation);

struct HorizontalProblem {
  int operation = kAdd;
  int64_t a = 0, b = 0;
  std::string first, second;  // the numbers as shown
  std::string result;         // the result (the whole quotient of a division)
  std::string remainder;      // "" unless a division leaves one
  // Small problems (every number of at most four digits, no remainder) are drawn in the
  // picture style; the others in the plain style.
  bool pictureStyle = false;
  // One character per answer box: the result's digits from the most significant, then the
  // remainder's.
  std::vector<std::string> expected;
  int ResultBoxes() const { return static_cast<int>(result.size()); }
  int RemainderBoxes() const { return static_cast<int>(remainder.size()); }
};

// The problem a op b. A division by zero (only a sub-code without generator leaves one) gives
// the quotient 0 and no remainder instead of failing.
HorizontalProblem MakeHorizontalProblem(int operation, int64_t a, int64_t b);

// a op1 b op2 c with decimal numbers; the operators are 0 plus, 1 minus. Every pair other than
// (0, 0), (0, 1) and (1, 0) is taken as two minus signs.
struct ThreeTermLine {
  std::string text[3];       // the numbers, trailing zeros of their decimals dropped
  bool minus[2] = {false, false};
  std::string answer;        // the result in its shortest form (1,5 + 2,25 + 0,25 gives 4)
  std::vector<std::string> expected;
  bool CommaAllowed() const { return answer.find(',') != std::string::npos; }
};

ThreeTermLine MakeThreeTermLine(const ScaledNumber (&numbers)[3], int operator1, int operator2);

}  // namespace ard::arith
