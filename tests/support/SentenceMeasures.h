#pragma once
// The measures a problem sentence states, read as the pupil reads them, and exact decimal
// arithmetic on them, so that a test works out the perimeter, area or volume by the textbook
// formula apart from the screen's own numbers: 2,5 x 2 x 3,14 is 15,7 exactly.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

namespace ard::measuretest {

// A decimal number: mantissa / 10^places.
struct Exact {
  int64_t mantissa = 0;
  int places = 0;
};

inline int64_t TenTo(int n) {
  int64_t p = 1;
  while (n-- > 0) p *= 10;
  return p;
}
inline Exact AtPlaces(Exact x, int places) { return {x.mantissa * TenTo(places - x.places), places}; }
inline Exact operator+(Exact x, Exact y) {
  const int p = std::max(x.places, y.places);
  return {AtPlaces(x, p).mantissa + AtPlaces(y, p).mantissa, p};
}
inline Exact operator*(Exact x, Exact y) { return {x.mantissa * y.mantissa, x.places + y.places}; }
inline Exact Half(Exact x) { return {x.mantissa * 5, x.places + 1}; }
inline Exact Whole(int64_t n) { return {n, 0}; }
inline const Exact kPi314{314, 2};  // the 3,14 of the primary textbooks

// As the pupil writes it: no trailing zeros, a decimal comma, "0," before a value below one.
inline std::string Written(Exact x) {
  while (x.places > 0 && x.mantissa % 10 == 0) {
    x.mantissa /= 10;
    --x.places;
  }
  const bool negative = x.mantissa < 0;
  std::string digits = std::to_string(negative ? -x.mantissa : x.mantissa);
  const size_t places = static_cast<size_t>(x.places);
  if (places > 0) {
    if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), '0');
    digits.insert(digits.size() - places, ",");
  }
  return (negative ? "-" : "") + digits;
}
inline bool operator==(Exact x, Exact y) { return Written(x) == Written(y); }

// Every number of a sentence in order: digits, and a comma with more digits after it ("2,5cm"
// is 2,5; a comma before a blank only separates).
inline std::vector<Exact> NumbersIn(const std::string& text) {
  std::vector<Exact> numbers;
  auto digit = [&text](size_t i) { return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); };
  for (size_t i = 0; i < text.size();) {
    if (!digit(i)) {
      ++i;
      continue;
    }
    Exact x;
    while (digit(i)) x.mantissa = x.mantissa * 10 + (text[i++] - '0');
    if (i < text.size() && text[i] == ',' && digit(i + 1)) {
      ++i;
      while (digit(i)) {
        x.mantissa = x.mantissa * 10 + (text[i++] - '0');
        ++x.places;
      }
    }
    numbers.push_back(x);
  }
  return numbers;
}

}  // namespace ard::measuretest
