#pragma once
// The numbers of a property statement, drawn by the generator of its type within a number
// range and a factor range.
#include <cstdint>
#include <functional>

#include "exercises/expressions/PropertyStatement.h"

namespace ard::props {

// Number range 2..RangeTop(index) (0: 999999, 1: 99, 2: 999, 3: 9999, 4: 99999) and factor range
// 2..FactorTop(index) (0: 9, 1: 99, 2: 999); 0 for any other index.
int32_t RangeTop(int index);
int32_t FactorTop(int index);

// Numbers for statement `type` that CanBuild accepts and, while the ranges are still the
// given ones, `fits` too (a statement too wide for the board is drawn again); false for a type
// outside 1..15.
bool DrawNumbers(int type, int rangeIndex, int sizeIndex, Numbers& out,
                 const std::function<bool(const Numbers&)>& fits = nullptr);

}  // namespace ard::props
