#pragma once
// A quantity in two units of one kind (5 m 7 cm) written as a decimal of the larger unit
// (5,07 m): the drawing of the units and values, and the expected text, without controls.
#include <cstdint>
#include <string>

#include "exercises/fractions/DecimalNumber.h"

namespace ard::decimals {

struct DecimalMeasure {
  int16_t kind = 0;     // 1 length, 2 area, 3 volume, 4 mass
  int16_t larger = 0;   // unit indexes of the kind's table
  int16_t smaller = 0;
  int32_t largerValue = 0;
  int32_t smallerValue = 0;

  // largerValue + smallerValue / step^(larger - smaller), exactly; step 10, 100 or 1000.
  DecimalNumber Value() const;
  std::string Expected() const { return DecimalText(Value()); }
  // "2" for area, "3" for volume, "" otherwise.
  std::string Exponent() const;
};

// The smaller unit and both values for the kind and larger unit (any other kind leaves them).
void DrawMeasure(int16_t kind, int16_t larger, int16_t& smaller, int32_t& largerValue, int32_t& smallerValue);
// The larger unit drawn for a kind: 1..6, for volume 1..3.
int16_t DrawLargerUnit(int16_t kind);

}  // namespace ard::decimals
