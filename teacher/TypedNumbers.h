#pragma once
// The whole number at the start of a typed box: its digits up to the first other character
// ("" and "x1" are 0), held at `cap` so that a long entry overflows nothing.
#include <cstdint>
#include <string_view>

namespace ard::teacher {

inline int64_t LeadingWhole(std::string_view text, int64_t cap = 999999999) {
  int64_t v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    v = v * 10 + (c - '0');
    if (v >= cap) return cap;
  }
  return v;
}

}  // namespace ard::teacher
