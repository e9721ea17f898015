/*
 * Converts between numbers and their decimal text, does small integer and logarithm arithmetic,
 * and cleans typed answers before they are compared. Text that may carry either separator is first
 * brought to one of them, then searched with InStr, where 0 means no separator was found. Whole
 * numbers with n implied places are cut by counting characters from the right of their text, not
 * by dividing. The functions keep no state of their own; SetAppPath changes the program folder
 * held elsewhere.
 */
#include "shell/services/Helpers.h"

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "platform/files/Paths.h"
#include "platform/text/Strings.h"
#include "platform/text/Utf8.h"
#include "problems/draw/Random.h"

namespace ard {

namespace {

std::string CommaForDot(std::string_view text) { return text::Replace(text, ".", ","); }
std::string DotForComma(std::string_view text) { return text::Replace(text, ",", "."); }

}  // namespace

// The + 1 gives max a share of its own: for 1 to 6, a RandomUnit of 0.5 gives Int(6 * 0.5 + 1) =
// 4.
double RandomBetween(double max, double min) { return text::Int((max - min + 1) * RandomUnit() + min); }

double Pow10Times(double a, double p) { return a * std::pow(10.0, p); }
double Log2(double a) { return std::log(a) / std::log(2.0); }
double Log5(double a) { return std::log(a) / std::log(5.0); }

// Adds 9, 90, 900 and so on, so n = 3 gives 999. Nine nines still fit in 32 bits, ten do not.
int32_t AllNines(int n) {
  if (n > 9) throw std::overflow_error("AllNines: more than nine nines");
  int32_t sum = 0;
  int32_t place = 9;
  for (int i = 1; i <= n; ++i) {
    sum += place;
    // After the ninth nine, another factor of ten would take 900,000,000 past the 32-bit range.
    if (i < 9) place *= 10;
  }
  return sum;
}

// Euclid by remainders: the same divisor as repeated subtraction of the smaller from the larger,
// in a handful of steps instead of up to two billion.
int32_t Gcd(int32_t a, int32_t b) {
  // Widened before the sign change, because the negative of the smallest 32-bit value does not fit
  // in 32 bits.
  int64_t x = a < 0 ? -static_cast<int64_t>(a) : a;
  int64_t y = b < 0 ? -static_cast<int64_t>(b) : b;
  if (x == 0) return static_cast<int32_t>(y);
  if (y == 0) return static_cast<int32_t>(x);
  // 12 and 18 go through (18, 12), (12, 6) and (6, 0) to give 6; a smaller first number costs one
  // extra turn, which swaps the two.
  while (y != 0) {
    const int64_t r = x % y;
    x = y;
    y = r;
  }
  return static_cast<int32_t>(x);
}

int32_t Lcm(int32_t a, int32_t b) {
  const int32_t g = Gcd(a, b);
  if (g == 0) return 0;  // both zero: no divisor to divide by
  // The product is formed as a double, so 100,000 and 100,000 pass through 10^10 and still give
  // 100,000.
  return text::CLng(static_cast<double>(a) * static_cast<double>(b) / g);
}

int16_t ArrayMinOfFirst(std::span<const double> list, int n) {
  // Elements 1 to n are read, so the list needs at least n + 1 of them.
  if (n < 1 || static_cast<size_t>(n) >= list.size()) throw std::out_of_range("ArrayMinOfFirst past the list");
  double best = list[1];
  for (int i = 2; i <= n; ++i)
    if (list[static_cast<size_t>(i)] < best) best = list[static_cast<size_t>(i)];
  return text::CInt(best);
}

int16_t DecimalCount(std::string_view text) {
  const std::string s = DotForComma(text);
  const long at = text::InStr(s, ".");
  if (at == 0) return 0;
  // InStr counts from 1: "12,75" has its separator at 3, and 5 - 3 leaves 2 places.
  return static_cast<int16_t>(text::Len(s) - at);
}

int32_t ParseIntNoSeparators(std::string_view text) {
  const std::string s = text::Replace(text::Replace(text, ",", ""), ".", "");
  // Counted once the separators are gone: nine digits always fit in 32 bits, ten may not.
  if (text::Len(s) >= 10) return -1;
  return text::CLng(text::Val(s));
}

std::string AppendZeros(int n, std::string_view text) {
  std::string out(text);
  if (n > 0) out.append(static_cast<size_t>(n), '0');
  return out;
}

std::string StripTrailingZeros(std::string_view text) {
  size_t end = text.size();
  while (end > 0 && text[end - 1] == '0') --end;
  return std::string(text.substr(0, end));
}

int16_t CountTrailingZeros(double x) {
  const std::string s = text::CStr(x);
  int16_t count = 0;
  for (size_t i = s.size(); i > 0 && s[i - 1] == '0'; --i) ++count;
  return count;
}

std::string ShortestDecimalText(int64_t m, int n, char separator) {
  const bool negative = m < 0;
  std::string digits = std::to_string(negative ? -m : m);
  if (n > 0) {
    const auto places = static_cast<size_t>(n);
    // Pads until one digit is left for the whole part: 5 with 2 places becomes "005", which splits
    // into "0" and "05".
    if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), '0');
    std::string whole = digits.substr(0, digits.size() - places);
    std::string fraction = digits.substr(digits.size() - places);
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    digits = fraction.empty() ? whole : whole + separator + fraction;
  }
  return negative ? "-" + digits : digits;
}

std::string FormatScaledDecimal(double m, int n, bool strip) {
  if (m == 0) return "0";  // nothing to put after a comma, at any number of places
  const std::string s = text::CStr(m);
  const long len = text::Len(s);
  // With more characters than places the text is simply cut: 12345 with 2 places is "123" and
  // "45". With n = 0 the fraction is empty and no comma is written.
  if (n < len) {
    std::string frac = text::Right(s, n);
    if (strip) frac = StripTrailingZeros(frac);
    std::string out = text::Left(s, len - n);
    if (!frac.empty()) out += "," + frac;
    return out;
  }
  return "0," + std::string(static_cast<size_t>(n - len), '0') + StripTrailingZeros(s);
}

std::string IntPartText(std::string_view text, int n) {
  const std::string s = CommaForDot(text);
  const long at = text::InStr(s, ",");
  if (at > 0) return text::Left(s, at - 1);
  // Passing n = -1 makes count the full length, so nothing is cut off.
  const long count = text::Len(s) - n - 1;
  return count > 0 ? text::Left(s, count) : s;
}

std::string FracPartText(std::string_view text, int n) {
  const std::string s = CommaForDot(text);
  const long at = text::InStr(s, ",");
  if (at > 0) return text::Mid(s, at + 1);
  return n > 0 ? text::Right(s, n) : std::string();
}

int32_t IntPartValue(double x, int n) {
  const std::string s = CommaForDot(text::CStr(x));
  const long at = text::InStr(s, ",");
  if (at > 0) return text::CLng(text::Val(text::Left(s, at - 1)));
  const long len = text::Len(s);
  if (len <= n) return 0;
  return text::CLng(text::Val(text::Left(s, len - n)));
}

int32_t FracPartValue(double x, int n) {
  const std::string s = CommaForDot(text::CStr(x));
  // A scaled number no longer than its places is all fraction: 5 with 2 places gives 5.
  if (n >= text::Len(s)) return text::CLng(x);
  const long at = text::InStr(s, ",");
  if (at > 0) return text::CLng(text::Val(text::Mid(s, at + 1)));
  if (n <= 0) return 0;
  return text::CLng(text::Val(text::Right(s, n)));
}

bool IsDigitsOnly(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return !(text[0] == '0' && text.size() > 1);
}

bool IsDecimalText(std::string_view text) {
  const std::string s = DotForComma(text);
  if (s.empty() || s.front() == '.' || s.back() == '.') return false;
  if (s.size() > 1 && s[0] == '0' && s[1] != '.') return false;
  int dots = 0;
  for (char c : s) {
    if (c == '.') ++dots;
    else if (c < '0' || c > '9') return false;
  }
  return dots < 2;
}

bool NotInSet(std::string_view ch, std::string_view set) {
  size_t pos = 0;
  while (pos < set.size()) {
    const size_t start = pos;
    // Steps by whole characters, so a Vietnamese letter of several bytes is compared as one and
    // never matched by a part of it.
    text::NextCodePoint(set, pos);
    if (set.substr(start, pos - start) == ch) return false;
  }
  return true;
}

std::string NormalizeAnswerText(std::string_view text) {
  std::string s = text::Trim(text);
  // Separators go before blanks are collapsed, since removing one can bring two blanks together:
  // "a . b" first becomes "a" and "b" with two blanks between.
  s = text::Replace(text::Replace(s, ".", ""), ",", "");
  while (s.find("  ") != std::string::npos) s = text::Replace(s, "  ", " ");
  return TCVNUcaseStr(s);
}

std::string TrimTabs(std::string_view text) { return text::Replace(text::Trim(text), "\t", ""); }

// Upper-cased on the UTF-8 text, where every toned letter has its own capital. TCVN3 has no codes
// for toned capitals, so a rule on its bytes either leaves toned letters apart from their capitals
// or, as a code-page upper-case of the bytes does, sends some onto other letters (ẫ onto ộ).
std::string TCVNUcaseStr(std::string_view text) { return text::UCase(text); }

void SetAppPath() {
  std::string exe(4096, '\0');
  const ssize_t n = ::readlink("/proc/self/exe", exe.data(), exe.size());
  if (n <= 0) return;
  // readlink writes no terminating zero; its return value is the only length of the path.
  exe.resize(static_cast<size_t>(n));
  files::SetAppPath(std::filesystem::path(exe).parent_path().string());
}

}  // namespace ard
