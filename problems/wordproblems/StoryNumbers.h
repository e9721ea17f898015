#pragma once
// The two numbers of one-step stories within twenty, and the factor stories within 20, 100 or
// 1000.
#include <cstdint>

namespace ard {

// op 1 addition, 2 subtraction; any other op writes nothing.
void RandomAddSubWithin20NoCarry(int16_t op, int32_t& first, int32_t& second);
void RandomAddSubWithin20(int16_t op, int32_t& first, int32_t& second);
// kind 3 multiply, 4 divide; datatype 1, 2, 3 bounds the story number by 20, 100, 1000.
void RandomTQType1_General9(int16_t kind, int16_t datatype, int32_t& x, int16_t& factor);

}  // namespace ard
