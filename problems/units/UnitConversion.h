#pragma once
// One quantity and its value in another unit of the same kind (the FCU sub-codes), and their
// teacher-limited twins. Whatever the shape, the value in the smaller unit is the value in the
// larger unit times step^distance: with a two-unit side, its larger part times that factor plus
// its smaller part.
#include <cstdint>

namespace ard {

// The FCU set: kind (`ProblemType`), source unit (`Date1Day`), target unit (`Date2Day`), shape
// (`QuestionKind`: 1 whole numbers, 3 one side in two units), the source value (`Operand1`, with
// its smaller part in `Result`), its decimal places, the target value (`Operand2`, with its
// smaller part in `Operand3`) and its decimal places (0 here).
using FcuGenerator = void(int16_t& kind, int16_t& fromUnit, int16_t& toUnit, int16_t& shape, int32_t& operand1,
                          int32_t& result, int16_t& operand1Decimals, int32_t& operand2, int32_t& operand3,
                          int16_t& operand2Decimals);
using FcuAltGenerator = void(int16_t& kind, int16_t& fromUnit, int16_t& toUnit, int16_t& shape, int16_t& altUnitNames,
                             int32_t& operand1, int32_t& result, int16_t& operand1Decimals, int32_t& operand2,
                             int32_t& operand3, int16_t& operand2Decimals);

FcuGenerator RandomFCU2101, RandomFCU2102, RandomFCU2103, RandomFCU2104, RandomFCU2201, RandomFCU2202, RandomFCU2203,
    RandomFCU3101, RandomFCU4101, RandomFCU4102, RandomFCU4104, RandomFCU4105, RandomFCU4106, RandomFCU4107,
    RandomFCU5201, RandomFCU5202, RandomFCU5203, RandomFCU5204;
FcuAltGenerator RandomFCU5109, RandomFCU5110;  // hectares

// Twins: the teacher's kind, units and shape come in by value. A pair of units a twin does not
// serve leaves the values as the auto-fill cleared them.
using FcuTwinFn = void(int16_t kind, int16_t fromUnit, int16_t toUnit, int16_t shape, int32_t& operand1,
                       int32_t& result, int16_t& operand1Decimals, int32_t& operand2, int32_t& operand3,
                       int16_t& operand2Decimals);
using FcuAltTwinFn = void(int16_t kind, int16_t fromUnit, int16_t toUnit, int16_t shape, int16_t altUnitNames,
                          int32_t& operand1, int32_t& result, int16_t& operand1Decimals, int32_t& operand2,
                          int32_t& operand3, int16_t& operand2Decimals);

FcuTwinFn InputFCU2101, InputFCU2102, InputFCU2103, InputFCU2104, InputFCU3101, InputFCU3102, InputFCU3103,
    InputFCU4101, InputFCU4102, InputFCU4104, InputFCU4105, InputFCU4106, InputFCU4107, InputFCU4111, InputFCU4114,
    InputFCU5114, InputFCU5201, InputFCU5202, InputFCU5203, InputFCU5204;
FcuAltTwinFn InputFCU5109, InputFCU5110;
// The length conversions of FCU2201, FCU2202 and FCU2203 for the teacher's pair of units; no
// table reaches them.
FcuTwinFn InputMetreConversion, InputMillimetreConversion, InputKilometreConversion;

}  // namespace ard
