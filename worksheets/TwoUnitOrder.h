#pragma once
// The order of a written subtraction of two quantities in two neighbouring units (a larger unit
// and f of the next smaller one: 3 m 7 dm, 2 giờ 15 phút). The columns are always written
// larger minus smaller, so that no column result is ever negative; the measurement and the
// clock-time column engines both take their operands through this one rule.
#include <cstdint>

namespace ard::arith {

// Puts the larger quantity first (major1 f + minor1 against major2 f + minor2; a factor below 1
// counts as 1). Returns true when the two changed places; equal quantities stay as they are.
bool LargerQuantityFirst(int64_t& major1, int64_t& minor1, int64_t& major2, int64_t& minor2, int64_t f);

}  // namespace ard::arith
