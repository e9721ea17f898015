/*
 * Does decimal arithmetic on 64-bit mantissas, testing for overflow before a multiplication or
 * addition rather than after it. Adding and subtracting first bring both numbers to the same place
 * count, while text and comparison start from the normalized form, so 2,50 and 2,5 read and
 * compare alike.
 */
#include "exercises/fractions/DecimalNumber.h"

#include <algorithm>
#include <limits>

namespace ard::decimals {
namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

std::optional<int64_t> Scaled(int64_t m, int by) {
  const std::optional<int64_t> f = PowerOfTen(by);
  if (!f) return std::nullopt;
  // Dividing the limit instead of multiplying m keeps the test itself from overflowing. The range
  // is symmetric, -kMax to kMax, so an accepted value can always be negated.
  if (m != 0 && (m > kMax / *f || m < -(kMax / *f))) return std::nullopt;
  return m * *f;
}

}  // namespace

std::optional<int64_t> PowerOfTen(int p) {
  // 10^18 is the largest power of ten that fits in 64 signed bits.
  if (p < 0 || p > 18) return std::nullopt;
  int64_t v = 1;
  while (p-- > 0) v *= 10;
  return v;
}

DecimalNumber Normalized(DecimalNumber d) {
  // Zero would pass the trailing-zero test at every place, so it gets its one form here.
  if (d.mantissa == 0) return {0, 0};
  while (d.places < 0 && d.mantissa <= kMax / 10 && d.mantissa >= -(kMax / 10)) {
    d.mantissa *= 10;
    ++d.places;
  }
  while (d.places > 0 && d.mantissa % 10 == 0) {
    d.mantissa /= 10;
    --d.places;
  }
  return d;
}

std::string DecimalText(DecimalNumber d) {
  d = Normalized(d);
  const bool negative = d.mantissa < 0;
  std::string digits = std::to_string(negative ? -d.mantissa : d.mantissa);
  const auto p = static_cast<size_t>(std::max(d.places, 0));
  // Leaves at least one digit before the comma: mantissa 5 with 2 places is padded to "005" and
  // comes out as "0,05".
  if (digits.size() <= p) digits.insert(0, p + 1 - digits.size(), '0');
  std::string out = digits.substr(0, digits.size() - p);
  if (p > 0) out += "," + digits.substr(digits.size() - p);
  return negative ? "-" + out : out;
}

// Whole parts first, then the fractions digit by digit, the shorter one padded with zeros.
int Compare(DecimalNumber a, DecimalNumber b) {
  a = Normalized(a);
  b = Normalized(b);
  const int places = std::max(a.places, b.places);
  auto parts = [places](DecimalNumber d) {
    std::string digits = std::to_string(d.mantissa < 0 ? -d.mantissa : d.mantissa);
    const auto p = static_cast<size_t>(std::max(d.places, 0));
    if (digits.size() <= p) digits.insert(0, p + 1 - digits.size(), '0');
    std::string whole = digits.substr(0, digits.size() - p);
    std::string fraction = digits.substr(digits.size() - p);
    // With equal lengths, text order is number order: 0,5 against 0,45 compares "50" with "45".
    fraction.append(static_cast<size_t>(places) - fraction.size(), '0');
    return std::pair{whole, fraction};
  };
  const bool na = a.mantissa < 0, nb = b.mantissa < 0;
  if (na != nb) return na ? -1 : 1;
  const auto [wa, fa] = parts(a);
  const auto [wb, fb] = parts(b);
  int c = 0;
  // Whole parts carry no leading zeros, so the longer one is the larger and only equal lengths
  // need comparing as text.
  if (wa.size() != wb.size())
    c = wa.size() < wb.size() ? -1 : 1;
  else if (wa != wb)
    c = wa < wb ? -1 : 1;
  else if (fa != fb)
    c = fa < fb ? -1 : 1;
  // Only sizes were compared so far; of two negative numbers the larger size is the smaller
  // number.
  return na ? -c : c;
}

std::optional<DecimalNumber> Add(DecimalNumber a, DecimalNumber b) {
  const int p = std::max(a.places, b.places);
  const std::optional<int64_t> x = Scaled(a.mantissa, p - a.places), y = Scaled(b.mantissa, p - b.places);
  if (!x || !y) return std::nullopt;
  // The sum is tested before it is made, and like the scaled terms it stays within -kMax to kMax.
  if ((*y > 0 && *x > kMax - *y) || (*y < 0 && *x < -kMax - *y)) return std::nullopt;
  return DecimalNumber{*x + *y, p};
}

std::optional<DecimalNumber> Subtract(DecimalNumber a, DecimalNumber b) {
  return Add(a, DecimalNumber{-b.mantissa, b.places});
}

std::optional<DecimalNumber> Multiply(DecimalNumber a, DecimalNumber b) {
  if (a.mantissa != 0 && b.mantissa != 0) {
    const int64_t ma = a.mantissa < 0 ? -a.mantissa : a.mantissa, mb = b.mantissa < 0 ? -b.mantissa : b.mantissa;
    // Same test by division; the zero case is excluded above because mb is the divisor.
    if (ma > kMax / mb) return std::nullopt;
  }
  return DecimalNumber{a.mantissa * b.mantissa, a.places + b.places};
}

std::optional<DecimalNumber> ParseDecimal(std::string_view text) {
  DecimalNumber d;
  bool separator = false, digit = false;
  for (char c : text) {
    if (c == ',' || c == '.') {
      if (separator) return std::nullopt;
      separator = true;
    } else if (c >= '0' && c <= '9') {
      // Leaves room for one more digit up to 9 after the multiplication by 10.
      if (d.mantissa > (kMax - 9) / 10) return std::nullopt;
      d.mantissa = d.mantissa * 10 + (c - '0');
      if (separator) ++d.places;
      digit = true;
    } else {
      return std::nullopt;
    }
  }
  // The digit test comes first, so front() and back() are never called on empty text. A separator
  // needs a digit on both sides: ",5" and "5," are refused.
  if (!digit || text.front() == ',' || text.front() == '.' || text.back() == ',' || text.back() == '.')
    return std::nullopt;
  return d;
}

}  // namespace ard::decimals
