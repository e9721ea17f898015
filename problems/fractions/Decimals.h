#pragma once
// Grade-5 decimals, each a whole mantissa with its count of decimal places: numbers to compare,
// sums, differences, products by powers of ten, whole numbers and decimals, quotients by powers
// of ten, and divisions whose decimal quotient ends after a known number of places.
#include <cstdint>

namespace ard {

void Random5101a(int32_t& first, int16_t& firstPlaces, int32_t& second, int16_t& secondPlaces);
void Random5101b(int32_t& first, int16_t& firstPlaces, int32_t& second, int16_t& secondPlaces);
void Random5102a(int32_t& first, int16_t& firstPlaces, int32_t& second, int16_t& secondPlaces);
void RandomCalculate1(int32_t& first, int16_t& firstPlaces, int32_t& second, int16_t& secondPlaces);
// The trailing value is passed by the sub-code table and read by none.
void Random5103a(int32_t& first, int16_t& firstPlaces, int32_t& second, int16_t& secondPlaces, int32_t& third,
                 int16_t& thirdPlaces, int16_t unused);
void Random5103b(int32_t& first, int16_t& firstPlaces, int32_t& second, int16_t& secondPlaces, int32_t& third,
                 int16_t& thirdPlaces, int16_t unused);
void Random5104(int32_t& minuend, int16_t& minuendPlaces, int32_t& subtrahend, int16_t& subtrahendPlaces);
void Random5104a(int32_t& minuend, int16_t& minuendPlaces, int32_t& subtrahend, int16_t& subtrahendPlaces);
void Random5104b(int32_t& minuend, int16_t& minuendPlaces, int32_t& subtrahend, int16_t& subtrahendPlaces);
void Random5104c(int32_t& minuend, int16_t& minuendPlaces, int32_t& subtrahend, int16_t& subtrahendPlaces);
// Decimal times a whole number.
void Random5105(int32_t& first, int16_t& firstPlaces, int32_t& second);
void Random5105a(int32_t& first, int16_t& firstPlaces, int32_t& second);
void Random5105b(int32_t& first, int16_t& firstPlaces, int32_t& second);
void Random5105c(int32_t& first, int16_t& firstPlaces, int32_t& second);
void Random5106a(int32_t& first, int16_t& firstPlaces, int32_t& second);
void Random5106b(int32_t& first, int16_t& firstPlaces, int32_t& second);
void Random5106c(int32_t& first, int16_t& firstPlaces, int32_t& second);
void Random5106d(int32_t& first, int16_t& firstPlaces, int32_t& second);
void Random5107(int32_t& first, int16_t& firstPlaces, int32_t& second, int16_t& secondPlaces);
void Random5107a(int32_t& first, int16_t& firstPlaces, int32_t& second, int16_t& secondPlaces);
// Decimal divided by a power of ten.
void Random5108(int32_t& dividend, int16_t& dividendPlaces, int32_t& divisor, int32_t& quotient,
                int16_t& quotientPlaces);
void Random5108a(int32_t& dividend, int16_t& dividendPlaces, int32_t& divisor, int32_t& quotient,
                 int16_t& quotientPlaces);
void Random5108b(int32_t& dividend, int16_t& dividendPlaces, int32_t& divisor, int32_t& quotient,
                 int16_t& quotientPlaces);
void Random5108c(int32_t& dividend, int16_t& dividendPlaces, int32_t& divisor, int32_t& quotient,
                 int16_t& quotientPlaces);
// Divisions with a terminating quotient; level 0 to 3.
void Random51090(int32_t& dividend, int16_t& dividendPlaces, int32_t& divisor, int32_t& quotient,
                 int16_t& quotientPlaces, int16_t level);
void Random51100(int32_t& dividend, int32_t& divisor, int32_t& quotient, int16_t& quotientPlaces, int16_t level,
                 int16_t drawPower);
void Random51110(int32_t& dividend, int32_t& divisor, int16_t& divisorPlaces, int32_t& quotient,
                 int16_t& quotientPlaces, int16_t level);
// pattern 1, 2, 3 picks the form; 0 draws it.
void Random51120(int32_t& dividend, int16_t& dividendPlaces, int32_t& divisor, int16_t& divisorPlaces,
                 int32_t& quotient, int16_t& quotientPlaces, int16_t level, int16_t pattern);
void Random5112a4(int32_t& dividend, int16_t& dividendPlaces, int32_t& divisor, int16_t& divisorPlaces,
                  int32_t& quotient, int16_t& quotientPlaces, int16_t level);
void Random5112b4(int32_t& dividend, int16_t& dividendPlaces, int32_t& divisor, int16_t& divisorPlaces,
                  int32_t& quotient, int16_t& quotientPlaces, int16_t level);
void Random5112c0(int32_t& dividend, int16_t& dividendPlaces, int32_t& divisor, int16_t& divisorPlaces,
                  int32_t& quotient, int16_t& quotientPlaces, int16_t level);

}  // namespace ard
