#pragma once
// Decimal fractions (a denominator of 10, 100, 1000 ...): the drawing of the given fraction for
// the three kinds of problem, the least decimal fraction equal to a fraction, the judging of a
// typed decimal fraction, and a decimal fraction written as a decimal. 64-bit throughout: the
// teacher's terms reach five digits and the search multiplies by up to 10^6.
#include <cstdint>
#include <optional>
#include <string>

namespace ard::decimals {

// The fraction of kind 1 (which are decimal fractions), 2 (convert to one; sub-kind 1 simple,
// 2 advanced) or 3 (write as a decimal). A kind and sub-kind outside these leave both terms.
void RandomDecimalFraction(int16_t kind, int16_t subKind, int32_t& numerator, int32_t& denominator);

struct Fraction64 {
  int64_t numerator = 0, denominator = 1;
  bool operator==(const Fraction64&) const = default;
};

// 10, 100 or 1000 (what kind 1 calls a decimal fraction).
bool IsDecimalDenominator(int64_t denominator);
// The least 10^k, k = 1..6, with numerator x 10^k a multiple of the denominator, and the
// fraction over it (8/4 gives 20/10, 3/8 gives 375/1000); nothing when no k up to 6 does.
std::optional<Fraction64> LeastDecimalFraction(int64_t numerator, int64_t denominator);
// A typed numerator over a typed denominator 10^k (k = 1..6) equal to the given fraction.
bool IsEqualDecimalFraction(int64_t typedNumerator, int64_t typedDenominator, int64_t numerator, int64_t denominator);
// numerator / denominator as a decimal with a comma, in its shortest form (37/100 gives
// "0,37", 500/100 "5"); "" when the fraction has no decimal fraction equal to it.
std::string DecimalOfFraction(int64_t numerator, int64_t denominator);

}  // namespace ard::decimals
