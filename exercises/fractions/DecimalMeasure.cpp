/*
 * Draws a quantity in two units and turns it into one decimal of the larger unit. The distance
 * between the two unit indexes fixes the number of decimal places.
 */
#include "exercises/fractions/DecimalMeasure.h"

#include <algorithm>

#include "problems/draw/Draw.h"
#include "problems/units/Units.h"

namespace ard::decimals {
namespace {

// Decimal places of one step of the kind: 10 is one place, 100 two, 1000 three.
int PlacesPerStep(int16_t kind) {
  switch (UnitStep(kind)) {
    case 10: return 1;
    case 100: return 2;
    case 1000: return 3;
    default: return 0;
  }
}

}  // namespace

DecimalNumber DecimalMeasure::Value() const {
  // Lengths with indexes 3 and 1 are two steps apart, so 2 places: 5 and 7 become 5 x 100 + 7 =
  // 507, read as 5,07.
  const int places = PlacesPerStep(kind) * std::max(larger - smaller, 0);
  const std::optional<int64_t> scale = PowerOfTen(places);
  if (!scale) return {largerValue, 0};
  return {static_cast<int64_t>(largerValue) * *scale + smallerValue, places};
}

std::string DecimalMeasure::Exponent() const {
  if (kind == 2) return "2";
  if (kind == 3) return "3";
  return "";
}

void DrawMeasure(int16_t kind, int16_t larger, int16_t& smaller, int32_t& largerValue, int32_t& smallerValue) {
  int16_t gap = 0;
  int64_t span = 0;  // the smaller value stays below one larger unit
  switch (kind) {
    case 1:
    case 4:
      // The gap never exceeds the larger index, so the smaller index cannot drop below 0.
      gap = draw::Draw16(1, std::min<int>(larger, 3));
      span = *PowerOfTen(gap);
      break;
    case 2:
      gap = draw::Draw16(1, std::min<int>(larger, 2));
      // Two places per step: a gap of 2 gives a span of 10000.
      span = *PowerOfTen(2 * gap);
      break;
    case 3:
      gap = 1;
      span = 1000;
      break;
    default: return;
  }
  smaller = static_cast<int16_t>(larger - gap);
  largerValue = draw::Draw(1, 1000);
  smallerValue = draw::Draw(1, span - 1);
}

int16_t DrawLargerUnit(int16_t kind) { return draw::Draw16(1, kind == 3 ? 3 : 6); }

}  // namespace ard::decimals
