/*
 * Reads, compares and writes numbers held as text, so that input too long for an integer can be
 * tested before it is converted. The comparisons rest on one rule: leading zeros go first, then
 * length decides, then digit order; decimal texts reuse it for their whole parts. The writers work
 * on scaled integers and place the decimal mark by cutting the digit string, with no floating
 * point. Nothing here keeps state between calls.
 */
#include "teacher/NumberText.h"

#include <stdexcept>

namespace ard::teacher {

namespace {

__extension__ typedef __int128 Wide;

// Takes only v >= 0, since a negative value would skip the loop and come back empty; QuotientText
// removes the signs first.
std::string WideText(Wide v) {
  if (v == 0) return "0";
  std::string out;
  while (v > 0) {
    out.insert(out.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
    v /= 10;
  }
  return out;
}

}  // namespace

bool ReadNamedBoxes(std::initializer_list<NamedBox> boxes, BoxKind kind, std::string& message) {
  for (const NamedBox& b : boxes) {
    // The number read is discarded; only acceptance or the refusal message matters here.
    BoxNumber n;
    if (b.shown && !b.text.empty() && !ReadBoxNumber(b.text, b.name, kind, b.most, n, message)) return false;
  }
  return true;
}

bool LeadingValueIsZero(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  bool point = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '.' && !point) {
      point = true;
    } else if (c >= '0' && c <= '9') {
      // One nonzero digit settles it, on either side of the point: "0.05" is false, while "0a5" is
      // true because reading stops at the letter.
      if (c != '0') return false;
    } else {
      break;
    }
  }
  return true;
}

int CompareNatural(std::string_view a, std::string_view b) {
  a = WithoutLeadingZeros(a);
  b = WithoutLeadingZeros(b);
  // Without leading zeros the longer text is the larger number, and at equal length character
  // order is numeric order: "007" against "12" is one digit against two, so -1.
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  const int c = a.compare(b);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

bool NaturalAbove(std::string_view text, int64_t limit) { return CompareNatural(text, std::to_string(limit)) > 0; }
bool NaturalBelow(std::string_view text, int64_t limit) { return CompareNatural(text, std::to_string(limit)) < 0; }

int64_t LeadingDigits(std::string_view text) {
  int64_t v = 0;
  for (char c : text) {
    // The limit is tested before the multiplication, so v never passes 1000000000009 and cannot
    // overflow; "12:30" stops at the colon and gives 12.
    if (c < '0' || c > '9' || v > 100000000000LL) break;
    v = v * 10 + (c - '0');
  }
  return v;
}

int CompareDecimal(std::string_view a, std::string_view b) {
  auto split = [](std::string_view t, std::string_view& whole, std::string_view& frac) {
    const size_t mark = t.find_first_of(".,");
    whole = t.substr(0, mark);
    frac = mark == std::string_view::npos ? std::string_view{} : t.substr(mark + 1);
  };
  std::string_view wa, fa, wb, fb;
  split(a, wa, fa);
  split(b, wb, fb);
  if (const int c = CompareNatural(wa.empty() ? "0" : wa, wb.empty() ? "0" : wb); c != 0) return c;
  const size_t n = std::max(fa.size(), fb.size());
  for (size_t i = 0; i < n; ++i) {
    // The shorter fraction is padded with zeros, so "0.5" equals "0,50" and "3,5" is above "3.45".
    const char x = i < fa.size() ? fa[i] : '0', y = i < fb.size() ? fb[i] : '0';
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}

int DigitCount(int64_t x) {
  int n = 1;
  while (x >= 10) {
    x /= 10;
    ++n;
  }
  return n;
}

std::string ScaledText(int64_t m, int decimals, bool strip) {
  const bool negative = m < 0;
  const std::string digits = std::to_string(negative ? -m : m);
  const std::string sign = negative ? "-" : "";
  if (decimals <= 0) return sign + digits;
  auto dropZeros = [](std::string s) {
    while (!s.empty() && s.back() == '0') s.pop_back();
    return s;
  };
  const size_t n = static_cast<size_t>(decimals);
  // For m = 5 with 2 places this gives "0,05"; m = 50 gives "0,5" whatever strip says.
  if (digits.size() <= n) return sign + "0," + std::string(n - digits.size(), '0') + dropZeros(digits);
  std::string whole = digits.substr(0, digits.size() - n), frac = digits.substr(digits.size() - n);
  if (strip) frac = dropZeros(frac);
  return sign + whole + (frac.empty() ? "" : "," + frac);
}

std::string QuotientText(int64_t m1, int d1, int64_t m2, int d2) {
  if (m2 == 0) throw std::domain_error("QuotientText by zero");
  constexpr int kPlaces = 10;
  // (m1 * 10^(d2 + 10)) / (m2 * 10^d1), rounded half to even: at most 27 digits over 27.
  Wide num = static_cast<Wide>(m1 < 0 ? -m1 : m1), den = static_cast<Wide>(m2 < 0 ? -m2 : m2);
  for (int i = 0; i < d2 + kPlaces; ++i) num *= 10;
  for (int i = 0; i < d1; ++i) den *= 10;
  Wide q = num / den;
  const Wide r = num % den;
  // An exact half moves up only when q is odd, which leaves the last digit even.
  if (r * 2 > den || (r * 2 == den && q % 2 == 1)) ++q;
  std::string digits = WideText(q);
  // Padding to at least 11 digits leaves one for the whole part: 1 / 4 gives q = 2500000000,
  // padded to "02500000000" and written "0.25".
  if (digits.size() <= static_cast<size_t>(kPlaces)) digits.insert(0, static_cast<size_t>(kPlaces) + 1 - digits.size(), '0');
  std::string whole = digits.substr(0, digits.size() - kPlaces), frac = digits.substr(digits.size() - kPlaces);
  while (!frac.empty() && frac.back() == '0') frac.pop_back();
  // The test on q keeps a negative quotient that rounds to zero from being written "-0".
  const bool negative = (m1 < 0) != (m2 < 0) && q != 0;
  return (negative ? "-" : "") + whole + (frac.empty() ? "" : "." + frac);
}

}  // namespace ard::teacher
