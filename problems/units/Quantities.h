#pragma once
// Measurement quantities for the unit screens: conversions between two units, comparisons of two
// amounts, and sums and differences of lengths. Kinds 1 length, 2 area, 3 volume, 4 mass; unit
// index 0 is the smallest unit (UnitName in problems/units/Units.h). Every generator writes all of
// its outputs.
#include <cstdint>

namespace ard {

// The conversion set: kind, unit converted from, unit converted to, question kind (1 whole to
// whole, 2 decimal to or from whole, 3 two units to or from one); the given side (amount, its
// part in the to-unit, decimal places) and the answer side (amount, its part in the from-unit,
// decimal places).
#define ARD_FCU_SET                                                                                         \
  int16_t &kind, int16_t &from, int16_t &to, int16_t &questionKind, int32_t &fromAmount, int32_t &fromPart, \
      int16_t &fromDecimals, int32_t &toAmount, int32_t &toPart, int16_t &toDecimals

void RandomFCU3102(ARD_FCU_SET);
void RandomFCU3103(ARD_FCU_SET);
void RandomFCU3104(ARD_FCU_SET);
void RandomFCU4111(ARD_FCU_SET);
void RandomFCU4112(ARD_FCU_SET);
void RandomFCU4114(ARD_FCU_SET);
void RandomFCU4115(ARD_FCU_SET);
void RandomFCU4201(ARD_FCU_SET);
void RandomFCU4202(ARD_FCU_SET);
void RandomFCU5101(ARD_FCU_SET);
void RandomFCU5102(ARD_FCU_SET);
void RandomFCU5103(ARD_FCU_SET);
void RandomFCU5114(ARD_FCU_SET);
void RandomFCU5115(ARD_FCU_SET);
void RandomFCU5205(ARD_FCU_SET);

// The comparison set: kind, unit of the first and of the second amount, form (1 one unit each,
// 3 one amount in two units), the two amounts (larger-unit part, smaller-unit part) and their
// decimal places (always 0).
#define ARD_FSU_AMOUNTS                                                                                           \
  int32_t &amount1Major, int32_t &amount1Minor, int32_t &amount2Major, int32_t &amount2Minor, int16_t &decimals1, \
      int16_t &decimals2
#define ARD_FSU_SET int16_t &kind, int16_t &unit1, int16_t &unit2, int16_t &form, ARD_FSU_AMOUNTS

void RandomFSU2201(ARD_FSU_SET);
void RandomFSU2202(ARD_FSU_SET);
void RandomFSU3101(ARD_FSU_SET);
void RandomFSU3102(ARD_FSU_SET);
void RandomFSU4101(ARD_FSU_SET);
void RandomFSU4102(ARD_FSU_SET);
void RandomFSU4105(ARD_FSU_SET);
void RandomFSU4106(ARD_FSU_SET);
void RandomFSU4109(ARD_FSU_SET);
void RandomFSU4110(ARD_FSU_SET);
void RandomFSU4112(ARD_FSU_SET);
void RandomFSU4113(ARD_FSU_SET);
// With the alternative-names flag (area index 5 reads "ha"), which it sets to 1.
void RandomFSU5101(int16_t& kind, int16_t& unit1, int16_t& unit2, int16_t& form, int16_t& altNames, ARD_FSU_AMOUNTS);
void RandomFSU5104(ARD_FSU_SET);
void RandomFSU5105(ARD_FSU_SET);

// The calculation set: kind, unit index, operation (0 add, 1 subtract), two units or one, bound;
// the two lengths (larger-unit parts, then smaller-unit parts), option, and the result.
#define ARD_FTU_SET                                                                                      \
  int16_t &kind, int16_t &unitLevel, int16_t &operation, int16_t &compound, int16_t &max, int32_t &big1, \
      int32_t &big2, int32_t &small1, int32_t &small2, int16_t &option, int32_t &resultBig, int32_t &resultSmall

// Lengths in dm and cm, added or subtracted without carrying or borrowing.
void RandomFTU2104(ARD_FTU_SET);
// Lengths in one unit (mm, cm, dm, m or km): two-digit sums and differences, or three-digit
// ones without carrying or borrowing.
void RandomFTU2201(ARD_FTU_SET);

}  // namespace ard
