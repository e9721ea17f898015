#pragma once
// Teacher-limited twins of the compound-quantity generators: each draws its values with the
// ranges of its generator but takes the quantity kind, the units and the operation from what the
// teacher chose (passed in by value) and writes only the value slots. Where a twin does not serve
// the units or the operation it writes nothing. The auto-fill table calls them.
//
// Units count from the smallest (length 0 mm .. 6 km); the unit distance k is the difference of
// the two unit indexes.
#include <cstdint>

namespace ard {

// Comparison (kind, unit1 = `UnitLevel`, unit2 = `QuestionKind`, level; out amount1Major,
// amount1Minor, amount2Major, amount2Minor, decimals1, decimals2): the first quantity is stated
// in unit1, the second in unit2.
using FsuTwin = void(int16_t, int16_t, int16_t, int16_t, int32_t&, int32_t&, int32_t&, int32_t&, int16_t&, int16_t&);
FsuTwin InputFSU3101, InputFSU5104, InputFSU4105, InputFSU4112, InputFSU4109, InputFSU3102, InputFSU2202, InputFSU4106,
    InputFSU4110, InputFSU5105, InputFSU4102;

// Conversion (kind, fromUnit = `Date1Day`, toUnit = `Date2Day`, conversion = `QuestionKind`
// (1 whole, 3 compound; read by the twins that serve one fixed unit); out operand1, result,
// operand1Decimals, operand2, operand3, operand2Decimals).
using FcuTwin = void(int16_t, int16_t, int16_t, int16_t, int32_t&, int32_t&, int16_t&, int32_t&, int32_t&, int16_t&);
FcuTwin InputFCU3104, InputFCU4115, InputFCU4112, InputFCU5115, InputFCU4201, InputFCU4202, InputFCU5101, InputFCU5102,
    InputFCU5103, InputFCU5205;

// Calculation (kind = `ProblemVariant`, unitLevel, operation 0 add or 1 subtract, compoundUnits,
// problemMax; out amount1Major, amount2Major, amount1Minor, amount2Minor, factor = `ProblemOption`,
// resultMajor, resultMinor).
using FtuTwin = void(int16_t, int16_t, int16_t, int16_t, int16_t, int32_t&, int32_t&, int32_t&, int32_t&, int16_t&,
                     int32_t&, int32_t&);
FtuTwin InputFTU2104, InputFTU2201;

}  // namespace ard
