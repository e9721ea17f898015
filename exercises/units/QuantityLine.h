#pragma once
// What the one-line quantity calculation and the quantity comparison show and expect, worked out
// from the quantity fields of the current-problem record without any control: the texts of the
// line (a number and its unit joined by one space), which units carry an exponent, the expected
// numbers, and the sign between two quantities after both are brought to the smaller unit.
#include <array>
#include <cstdint>
#include <string>

namespace ard::units {

// "2" for area, "3" for volume, "" otherwise.
std::string ExponentOf(int16_t kind);

// The line "a U1 b U2 op c U1 d U2 = [ ] U1 [ ] U2" of the one-line calculation.
struct QuantityLine {
  // Labels 1 to 6 (index 0 unused); an empty text is a hidden label.
  std::array<std::string, 7> labels;
  // Whether the label ends in a unit symbol that takes the exponent (area and volume only).
  std::array<bool, 7> exponent{};
  std::string op;       // "+", "−", "x", ":"
  std::string major;    // expected number of box 0 (decimal digits)
  std::string minor;    // expected number of box 1
  bool twoUnits = false;
  bool minorBox = false;  // box 1 asked: the answer has a smaller part that is not 0
};

// kind: ProblemVariant; level: UnitLevel (larger unit; the smaller is level - 1); compound:
// CompoundUnits; op: Operation 0..3; factor: ProblemOption (x and :); alt: AltUnitNames.
struct QuantityProblem {
  int16_t kind = 1, level = 1, compound = 0, op = 0, alt = 0;
  int32_t major1 = 0, minor1 = 0, major2 = 0, minor2 = 0, factor = 0, resultMajor = 0, resultMinor = 0;
};
QuantityLine BuildQuantityLine(const QuantityProblem& p);
// The record's quantity fields as a QuantityProblem.
QuantityProblem QuantityFromRecord();

// Comparing two quantities. size 1: whole numbers, one unit each; 2: decimal numbers (digits and
// decimal places), one unit each; 3: in two neighbouring units.
struct ComparedQuantities {
  int16_t size = 1, kind = 1, unit1 = 0, unit2 = 0, alt = 0;
  int32_t major1 = 0, minor1 = 0, major2 = 0, minor2 = 0;
  int16_t decimals1 = 0, decimals2 = 0;
};
// 0 "<", 1 "=", 2 ">"; exact on the values in the smaller unit.
int ExpectedSign(const ComparedQuantities& q);
const char* SignText(int code);
// Labels 1 to 4 around the box (two each side) and which of them take an exponent.
struct ComparisonLine {
  std::array<std::string, 5> labels;
  std::array<bool, 5> exponent{};
};
ComparisonLine BuildComparisonLine(const ComparedQuantities& q);
ComparedQuantities ComparedFromRecord();

// digits / 10^places with a decimal comma and without trailing zeros: (150, 2) -> "1,5".
std::string DecimalText(int64_t digits, int places);

}  // namespace ard::units
