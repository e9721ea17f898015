/*
 * Draws fractions for an exercise and converts fractions to denominators that are powers of ten,
 * from 10 to 1000000. TenExponent sets that range for typed answers and for decimal text, and
 * LeastDecimalFraction searches the same range.
 */
#include "exercises/fractions/DecimalFraction.h"

#include "exercises/fractions/DecimalNumber.h"
#include "problems/draw/Draw.h"

namespace ard::decimals {
namespace {

int32_t Power(int32_t base, int exponent) {
  int32_t v = 1;
  while (exponent-- > 0) v *= base;
  return v;
}

// Kind 2, simple: a power of 2, of 5, or a product of both (1 included).
int32_t SimpleDenominator() {
  switch (draw::Draw16(1, 3)) {
    case 1: return Power(2, draw::Draw16(1, 4));
    case 2: return Power(5, draw::Draw16(1, 4));
    // The largest product is 16 * 625 = 10000, well inside 32 bits.
    default: return Power(2, draw::Draw16(0, 4)) * Power(5, draw::Draw16(0, 4));
  }
}

// 10^k with 1 <= k <= 6, or 0.
int TenExponent(int64_t d) {
  int64_t p = 10;
  for (int k = 1; k <= 6; ++k, p *= 10)
    if (d == p) return k;
  return 0;
}

}  // namespace

// An unlisted kind or subKind leaves both outputs as the caller had them.
void RandomDecimalFraction(int16_t kind, int16_t subKind, int32_t& numerator, int32_t& denominator) {
  if (kind == 1) {
    denominator = Power(10, draw::Draw16(1, 3));
    numerator = draw::Draw(1, 1000);
  } else if (kind == 2 && subKind == 1) {
    denominator = SimpleDenominator();
    numerator = draw::Draw(1, 10000);
  } else if (kind == 2 && subKind == 2) {
    const int32_t d = SimpleDenominator();
    // The factor a is at least 2 and multiplies both parts, so the fraction can always be reduced.
    // For d = 10000 the range 2 to 10000 / d would be empty, hence the fixed 2.
    const int32_t a = d >= 10000 ? 2 : draw::Draw(2, 10000 / d);
    denominator = a * d;
    numerator = a * draw::Draw(1, std::max(1, 10000 / a));
  } else if (kind == 3 && (subKind == 1 || subKind == 2)) {
    denominator = Power(10, draw::Draw16(1, 3));
    // Stopping at denominator - 1 keeps subKind 1 below one whole.
    numerator = subKind == 1 ? draw::Draw(1, denominator - 1) : draw::Draw(1, 99999);
  }
}

bool IsDecimalDenominator(int64_t denominator) {
  return denominator == 10 || denominator == 100 || denominator == 1000;
}

std::optional<Fraction64> LeastDecimalFraction(int64_t numerator, int64_t denominator) {
  if (denominator <= 0 || numerator < 0) return std::nullopt;
  int64_t p = 10;
  // For 3/8, 30 and 300 leave remainders and 3000 does not, giving 375/1000; 1/3 runs through all
  // six powers and yields nullopt.
  for (int k = 1; k <= 6; ++k, p *= 10)
    if ((numerator * p) % denominator == 0) return Fraction64{numerator * p / denominator, p};
  return std::nullopt;
}

bool IsEqualDecimalFraction(int64_t typedNumerator, int64_t typedDenominator, int64_t numerator, int64_t denominator) {
  // Cross-multiplying accepts unreduced answers: for 3/4, 75/100 passes as 75 * 4 = 100 * 3, and
  // so does 750/1000.
  return TenExponent(typedDenominator) > 0 && typedNumerator * denominator == typedDenominator * numerator;
}

std::string DecimalOfFraction(int64_t numerator, int64_t denominator) {
  if (const int k = TenExponent(denominator); k > 0) return DecimalText({numerator, k});
  const std::optional<Fraction64> f = LeastDecimalFraction(numerator, denominator);
  if (!f) return "";
  return DecimalText({f->numerator, TenExponent(f->denominator)});
}

}  // namespace ard::decimals
