#pragma once
// Decimal sums with a prescribed spread of decimal places, and divisions whose decimal quotient
// terminates after a known number of places.
#include <cstdint>

namespace ard {

void Random5102b(int32_t& first, int16_t& firstPlaces, int32_t& second, int16_t& secondPlaces);
// dividend : divisor = quotient / 10^places exactly; drawPower 0 keeps all powers of the quotient's
// prime in the quotient.
void RandomDecimalDivision(int32_t& dividend, int32_t& divisor, int32_t& quotient, int16_t& places,
                           int16_t level, int16_t drawPower);
void RandomDecimalDivision2(int32_t& dividend, int32_t& divisor, int32_t& quotient, int16_t& places,
                            int16_t level, int16_t drawPower);

}  // namespace ard
