#pragma once
// Two quantities of one kind, each in its own unit, to put "<", ">" or "=" between (the FSU
// sub-codes), and the teacher-limited twins behind the comparison panel's auto-fill button.
#include <cstdint>

namespace ard {

// The FSU set: kind (`ProblemType`), the first and second quantity's unit (`UnitLevel`,
// `QuestionKind`), how they are written (`ProblemSize`: 1 whole numbers in one unit, 3 in two
// units), the two quantities and their decimal places (always 0 here).
using FsuGenerator = void(int16_t& kind, int16_t& unit1, int16_t& unit2, int16_t& size, int32_t& amount1Major,
                          int32_t& amount1Minor, int32_t& amount2Major, int32_t& amount2Minor,
                          int16_t& operand1Decimals, int16_t& operand2Decimals);
using FsuAltGenerator = void(int16_t& kind, int16_t& unit1, int16_t& unit2, int16_t& size, int16_t& altUnitNames,
                             int32_t& amount1Major, int32_t& amount1Minor, int32_t& amount2Major, int32_t& amount2Minor,
                             int16_t& operand1Decimals, int16_t& operand2Decimals);

FsuGenerator RandomFSU2101, RandomFSU2102, RandomFSU2103, RandomFSU2106, RandomFSU3105, RandomFSU3106, RandomFSU4104,
    RandomFSU4108, RandomFSU4111;
FsuAltGenerator RandomFSU2107;  // mass index 3 named in litres

// Twins: the teacher's kind, units and size come in by value; they write the amounts and zero the
// smaller parts and decimal counts they do not draw. A pair of units a twin does not serve leaves
// the amounts at 0.
using FsuTwinFn = void(int16_t kind, int16_t unit1, int16_t unit2, int16_t size, int32_t& amount1Major,
                       int32_t& amount1Minor, int32_t& amount2Major, int32_t& amount2Minor, int16_t& operand1Decimals,
                       int16_t& operand2Decimals);
using FsuAltTwinFn = void(int16_t kind, int16_t unit1, int16_t unit2, int16_t size, int16_t altUnitNames,
                          int32_t& amount1Major, int32_t& amount1Minor, int32_t& amount2Major, int32_t& amount2Minor,
                          int16_t& operand1Decimals, int16_t& operand2Decimals);

FsuTwinFn InputFSU2101, Input1243, InputFSU2102, InputFSU2103, InputFSU2106, InputFSU3105, InputFSU3106, InputFSU4104,
    InputFSU4108, InputFSU4111, InputFSU2201, InputFSU4101;
FsuAltTwinFn InputFSU2107, InputFSU5101;

}  // namespace ard
