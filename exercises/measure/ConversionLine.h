#pragma once
// The line of a unit conversion ("? cm = 7 dm", "4 dm 5 cm = ? cm", "? m³ = 12345 dm³"): which
// numbers and units stand left and right of "=", where the answer boxes are and what they
// expect, worked out from the current-problem record; and the comparison of a typed decimal
// number (comma or point) with the expected one, exact on the digits.
#include <cstdint>
#include <string>
#include <vector>

namespace ard::measure {

struct ConversionProblem {
  int16_t kind = 0;   // 1 length, 2 area, 3 volume, 4 mass
  int16_t shape = 0;  // 1 one number each side, 2 one side decimal, 3 one side in two units
  int16_t from = 0, to = 0;  // unit indexes U1, U2
  int32_t a = 0, b = 0;      // the measures in U1 and U2, scaled by 10^decimals
  int16_t aDecimals = 0, bDecimals = 0;
  int32_t r = 0;  // shape 3, U1 the larger: the U2 part beside A
  int32_t c = 0;  // shape 3, U2 the larger: the U1 part beside B
  int16_t option = 1;  // 1 or 2: which side holds the box
  int16_t altUnitNames = 0;
};

// From ProblemType, QuestionKind, Date1Day, Date2Day, Operand1..3 with their decimals, Result,
// ProblemOption and AltUnitNames. A mass never reads the litre names: the flag only turns area
// index 5 into "ha".
ConversionProblem ConversionFromRecord();

struct LineItem {
  int box = -1;       // 0 or 1 for an answer box, -1 for a label
  std::string text;   // the label's text, or the box's expected text
  bool exponent = false;  // an exponent follows (the item ends with an area or volume unit)
};

struct ConversionLine {
  std::vector<LineItem> left, right;  // left of "=" from left to right; right of it likewise
  std::string expected[2];
  int boxes = 0;          // 1 or 2
  std::string exponent;   // "2", "3" or ""
  bool valid = false;     // kind, shape and units known
};

ConversionLine BuildConversionLine(const ConversionProblem& p);

// The shortest decimal text of m / 10^places with "." as separator: 12345, 3 -> "12.345";
// 12300, 3 -> "12.3"; 5, 2 -> "0.05".
std::string ScaledText(int64_t m, int places);

// A typed text (comma or point) and an expected one are the same number. Both must be decimal
// texts; "12,3450" equals "12.345".
bool SameDecimal(const std::string& typed, const std::string& expected);

}  // namespace ard::measure
