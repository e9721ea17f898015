#pragma once
// Small shared numeric and text helpers of the program: random whole numbers, powers and
// logarithms, divisors, extremes and sorting of lists, decimal numbers written as text or as
// scaled integers (m with n places: m / 10^n), tests and normalisation of typed answers, and the
// upper-casing used to compare Vietnamese answers. All are pure functions of their
// arguments except RandomBetween and SetAppPath.
//
// Decimal texts accept "," and "." alike; texts the helpers make use "," (the pupils' notation).
// Inputs outside a helper's domain throw as the dialect did: std::overflow_error for a result
// beyond its integer type, std::out_of_range for an empty list.
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/text/Numbers.h"

namespace ard {

// A whole number from min to max, both included. Note the order: the larger bound first.
double RandomBetween(double max, double min);

double Pow10Times(double a, double p);  // a * 10^p
double Log2(double a);
double Log5(double a);
// 9, 99, ... written with n nines; 0 for n < 1; more than nine nines overflow.
int32_t AllNines(int n);
// Greatest common divisor; Gcd(0, b) = b, Gcd(a, 0) = a.
int32_t Gcd(int32_t a, int32_t b);
// a * b / Gcd(a, b); a product beyond 32 bits overflows. Lcm(0, 0) = 0.
int32_t Lcm(int32_t a, int32_t b);

// The first element is the candidate; a later one replaces it only when strictly smaller
// (larger), so the first of equal extremes wins. `index` receives its position.
template <class T>
T ArrayMinAt(int& index, std::span<const T> list) {
  if (list.empty()) throw std::out_of_range("ArrayMin of an empty list");
  index = 0;
  for (size_t i = 1; i < list.size(); ++i)
    if (list[i] < list[static_cast<size_t>(index)]) index = static_cast<int>(i);
  return list[static_cast<size_t>(index)];
}
template <class T>
T ArrayMaxAt(int& index, std::span<const T> list) {
  if (list.empty()) throw std::out_of_range("ArrayMax of an empty list");
  index = 0;
  for (size_t i = 1; i < list.size(); ++i)
    if (list[static_cast<size_t>(index)] < list[i]) index = static_cast<int>(i);
  return list[static_cast<size_t>(index)];
}
template <class T>
T ArrayMin(std::span<const T> list) {
  int at = 0;
  return ArrayMinAt(at, list);
}
template <class T>
T ArrayMax(std::span<const T> list) {
  int at = 0;
  return ArrayMaxAt(at, list);
}

// The smallest of list[1] .. list[n] (callers keep such lists from index 1), the first winning
// ties, as a 16-bit integer.
int16_t ArrayMinOfFirst(std::span<const double> list, int n);

// Exchange sort of elements 0 .. n-1 into ascending order. The value that moves to the later
// place passes through a 16-bit integer (a fraction rounds half to even there; a value beyond
// 16 bits overflows), so lists sort exactly as the stored problems expect.
template <class T>
void SortAscending(int n, std::span<T> list) {
  if (n > static_cast<int>(list.size())) throw std::out_of_range("SortAscending past the list");
  for (int j = 0; j + 1 < n; ++j)
    for (int k = j + 1; k < n; ++k)
      if (list[static_cast<size_t>(k)] < list[static_cast<size_t>(j)]) {
        const auto moving = text::CInt(static_cast<double>(list[static_cast<size_t>(j)]));
        list[static_cast<size_t>(j)] = list[static_cast<size_t>(k)];
        list[static_cast<size_t>(k)] = static_cast<T>(moving);
      }
}

// Decimal numbers as text.
int16_t DecimalCount(std::string_view text);            // characters after the first separator
int32_t ParseIntNoSeparators(std::string_view text);    // separators removed; -1 from 10 characters
std::string AppendZeros(int n, std::string_view text);
std::string StripTrailingZeros(std::string_view text);  // "1200" -> "12"; "000" -> ""
// Trailing "0" characters of the shortest text of x (1200 gives 2; 0, written "0", gives 1).
int16_t CountTrailingZeros(double x);
// The scaled integer m with n places as "123,45"; `strip` drops trailing fraction zeros. A
// number below 1 always drops them: 5 with 2 places is "0,05", 0 with 2 places "0,0".
std::string FormatScaledDecimal(double m, int n, bool strip);
// The scaled integer m with n places in its shortest form, `separator` before the fraction:
// trailing fraction zeros go, and the separator with them when none is left (150 with 2 places
// and ',' is "1,5", 200 is "2", 5 is "0,05"); a negative m keeps its sign; n < 1 gives m.
std::string ShortestDecimalText(int64_t m, int n, char separator);
// Before the separator; without one, the first Len - n - 1 characters (the whole text when that
// is not positive: pass n = -1 for the whole text of a number without separator).
std::string IntPartText(std::string_view text, int n);
// After the separator; without one, the last n characters ("" for n < 1).
std::string FracPartText(std::string_view text, int n);
// Of a decimal x, or of a scaled integer x with n places.
int32_t IntPartValue(double x, int n);
int32_t FracPartValue(double x, int n);

// Typed answers.
bool IsDigitsOnly(std::string_view text);   // "0", "12"; not "", "007", "1a"
bool IsDecimalText(std::string_view text);  // "0,5", "12.75"; not "05", ".5", "5.", "1.2.3"
bool NotInSet(std::string_view ch, std::string_view set);  // ch (one character) is none of set's

// Trimmed, without "." and ",", single blanks, upper-cased by TCVNUcaseStr.
std::string NormalizeAnswerText(std::string_view text);
// Blanks off both ends, then every tab removed. Every field of the template files passes here.
std::string TrimTabs(std::string_view text);
// Every Latin letter to its capital: a-z, đ and each Vietnamese vowel with its tone ("ẫ" to
// "Ẫ"), so that answers compare without regard to case while every letter, tone and mark stays
// distinct. Other characters, ill-formed bytes included, stay as they are.
std::string TCVNUcaseStr(std::string_view text);

// Points the program folder (AppPath) at the folder of the running program.
void SetAppPath();

}  // namespace ard
