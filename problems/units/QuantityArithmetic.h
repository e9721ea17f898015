#pragma once
// Quantities to add, subtract, multiply and divide (the FTU sub-codes and "1242"): one random
// problem in one kind of measure (1 length, 2 area, 3 volume, 4 mass), in one unit or in two
// neighbouring units, with its result from CalcCompound. Next to each generator stands its
// teacher-limited twin (`Input` + sub-code), which draws the same values but keeps the kind, unit
// and operation the teacher chose.
#include <cstdint>

namespace ard {

// The FTU set, in the order the sub-code table passes it: kind (`ProblemVariant`), `UnitLevel`,
// `Operation`, `CompoundUnits`, `ProblemMax` (not written), the four amounts, the factor
// (`ProblemOption`: n for x and :, 1 for + and -) and the result.
using FtuGenerator = void(int16_t& kind, int16_t& unitLevel, int16_t& operation, int16_t& compoundUnits,
                          int16_t& problemMax, int32_t& amount1Major, int32_t& amount2Major, int32_t& amount1Minor,
                          int32_t& amount2Minor, int16_t& problemOption, int32_t& resultMajor, int32_t& resultMinor);
// The same with `AltUnitNames` after `UnitLevel` (mass index 3 named in litres).
using FtuAltGenerator = void(int16_t& kind, int16_t& unitLevel, int16_t& altUnitNames, int16_t& operation,
                             int16_t& compoundUnits, int16_t& problemMax, int32_t& amount1Major, int32_t& amount2Major,
                             int32_t& amount1Minor, int32_t& amount2Minor, int16_t& problemOption, int32_t& resultMajor,
                             int32_t& resultMinor);

// Twins: the teacher's choices come in by value; only the values are written.
using FtuTwinFn = void(int16_t kind, int16_t unitLevel, int16_t operation, int16_t compoundUnits, int16_t problemMax,
                       int32_t& amount1Major, int32_t& amount2Major, int32_t& amount1Minor, int32_t& amount2Minor,
                       int16_t& problemOption, int32_t& resultMajor, int32_t& resultMinor);
using FtuAltTwinFn = void(int16_t kind, int16_t unitLevel, int16_t altUnitNames, int16_t operation,
                          int16_t compoundUnits, int16_t problemMax, int32_t& amount1Major, int32_t& amount2Major,
                          int32_t& amount1Minor, int32_t& amount2Minor, int16_t& problemOption, int32_t& resultMajor,
                          int32_t& resultMinor);

// One unit, + and -. RandomFTU2101, 2107 and 2110 only pick one of two generators. RandomFTU5111
// and 5112 name area index 5 "ha": having no `AltUnitNames` argument, they set the record's flag.
FtuGenerator RandomFTU2101, RandomFTU1201, RandomFTU1202, RandomFTU2102, RandomFTU2103, RandomFTU2107, RandomFTU2107Add,
    RandomFTU2107Sub, RandomFTU3101, RandomFTU3111, RandomFTU3118, RandomFTU3201, RandomFTU4101, RandomFTU4111,
    RandomFTU4121, RandomFTU4131, RandomFTU4201, RandomFTU5111, RandomFTU5101, RandomFTU5115, RandomFTU5201;
FtuAltGenerator RandomFTU2108, RandomFTU2109, RandomFTU2110;
// One unit, x and :.
FtuGenerator RandomFTU3103, RandomFTU3104, RandomFTU2204, RandomFTU2205, RandomFTU3113, RandomFTU3114, RandomFTU3119,
    RandomFTU3202, RandomFTU4103, RandomFTU4104, RandomFTU4113, RandomFTU4123, RandomFTU4133, RandomFTU4202,
    RandomFTU5112, RandomFTU5103, RandomFTU5117, RandomFTU5202;
// Two units, + and -.
FtuGenerator RandomFTU2202, RandomFTU2203, RandomFTU3102, RandomFTU3112, RandomFTU4112, RandomFTU4122, RandomFTU4132,
    RandomFTU4102, RandomFTU5102, RandomFTU5116;
// Two units, x and : (RandomFTU3116 and its mass and area relatives carry between the units).
FtuGenerator RandomFTU2206, RandomFTU3105, RandomFTU3115, RandomFTU4114, RandomFTU4124, RandomFTU4134, RandomFTU4105,
    RandomFTU5104, RandomFTU5118, RandomFTU3116, RandomFTU4116Mul, RandomFTU4116Div, RandomFTU4125, RandomFTU4126,
    RandomFTU4135, RandomFTU4136, RandomFTU5105, RandomFTU5119;

// Twins that follow the teacher's operation within their generator's pair (+/- or x/:); any other
// operation draws and writes nothing.
FtuTwinFn InputFTU2202, InputFTU2203, InputFTU2206, InputFTU3101, InputFTU3102, InputFTU3105, InputFTU3111,
    InputFTU3112, InputFTU3115, InputFTU3116, InputFTU3118, InputFTU3119, InputFTU3201, InputFTU3202, InputFTU4101,
    InputFTU4102, InputFTU4105, InputFTU4111, InputFTU4112, InputFTU4113, InputFTU4114, InputFTU4121, InputFTU4122,
    InputFTU4123, InputFTU4124, InputFTU4131, InputFTU4132, InputFTU4133, InputFTU4134, InputFTU4201, InputFTU4202,
    InputFTU5101, InputFTU5102, InputFTU5103, InputFTU5104, InputFTU5105, InputFTU5111, InputFTU5112, InputFTU5115,
    InputFTU5116, InputFTU5117, InputFTU5118, InputFTU5119, InputFTU5201, InputFTU5202;
// Twins of one-operation generators: that operation's draws, the result with the teacher's.
FtuTwinFn InputFTU2102, InputFTU2103, InputFTU3103, InputFTU3104, InputFTU2204, InputFTU2205, InputFTU3113,
    InputFTU3114, InputFTU4125, InputFTU4126, InputFTU4135, InputFTU4136, InputFTU4103, InputFTU4104, InputFTU2107Add,
    InputFTU2107Sub, InputFTU4116Mul, InputFTU4116Div;
FtuAltTwinFn InputFTU2108, InputFTU2109;
// Operation 0 takes the addition twin, any other the subtraction twin.
FtuTwinFn InputFTU2101, InputFTU2107;
FtuAltTwinFn InputFTU2110;

}  // namespace ard
