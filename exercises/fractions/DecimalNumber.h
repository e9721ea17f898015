#pragma once
// Decimals as the decimal screens hold them: a whole mantissa and a count of decimal places
// (value = mantissa / 10^places), in 64-bit whole numbers, written with a decimal comma and
// compared, added, subtracted and multiplied without passing through floating point.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ard::decimals {

struct DecimalNumber {
  int64_t mantissa = 0;
  int places = 0;
};

// Trailing fraction zeros dropped: 1250 with 2 places is 125 with 1 ("12,50" is "12,5");
// places below 0 move into the mantissa (12 with -2 places is 1200).
DecimalNumber Normalized(DecimalNumber d);
// The shortest text with "," as separator: "2,45", "0,05", "5", and "0" for zero.
std::string DecimalText(DecimalNumber d);
// -1, 0 or 1 as a is below, equal to or above b, compared exactly as numbers.
int Compare(DecimalNumber a, DecimalNumber b);
// Sum, difference and product, exact; the sum and the difference take the larger place count,
// the product the sum of both. Nothing when the mantissa leaves 64 bits.
std::optional<DecimalNumber> Add(DecimalNumber a, DecimalNumber b);
std::optional<DecimalNumber> Subtract(DecimalNumber a, DecimalNumber b);
std::optional<DecimalNumber> Multiply(DecimalNumber a, DecimalNumber b);
// A typed number with "," or "." as separator ("0,50", "7"); nothing for any other text.
std::optional<DecimalNumber> ParseDecimal(std::string_view text);
// 10^p, or nothing beyond 64 bits.
std::optional<int64_t> PowerOfTen(int p);

}  // namespace ard::decimals
