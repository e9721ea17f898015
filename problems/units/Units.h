#pragma once
// Unit tables of the measurement and time quantities, and the arithmetic of two-unit quantities
// (3 m 7 dm, 2 giờ 15 phút) with carry and borrow.
#include <cstdint>
#include <string>

namespace ard {

// Quantity kinds: 1 length, 2 area, 3 volume, 4 mass. Unit indexes count from the smallest.
std::string UnitName(int16_t kind, int16_t index, std::string& fullName, int16_t alternative);
int16_t UnitStep(int16_t kind);

// Time units 0 giây .. 7 thế kỷ.
std::string TimeUnitName(int16_t unit);
int16_t TimeUnitFactor(int16_t unit);  // how many of this unit make one of the next larger
int16_t TimeUnitMax(int16_t unit);     // upper bound of an amount generated in this unit

// op: 0 add, 1 subtract, 2 multiply by factor, 3 divide by factor. level 0: one unit only.
// Leaves the results unwritten when there is no result to give (unknown op, unknown kind or a
// negative level, division by a zero factor).
void CalcCompound(int16_t kind, int16_t level, int16_t op, int32_t major1, int32_t minor1, int32_t major2,
                  int32_t minor2, int16_t factor, int32_t& resultMajor, int32_t& resultMinor);

}  // namespace ard
