#include "exercises/numbers/PlaceValue.h"

namespace ard::numbers {

PlaceSplit SplitPlaces(std::string_view digits) {
  PlaceSplit split;
  const size_t length = digits.size();
  if (length == 0 || length > 12) return split;
  auto& p = split.places;
  if (length <= 3) {
    // The last `length` places take one digit each.
    for (size_t i = 0; i < length; ++i) p[6 - length + i] = std::string(1, digits[i]);
    split.rows = static_cast<int>(length);
    return split;
  }
  const std::string_view last3 = digits.substr(length - 3);
  for (size_t i = 0; i < 3; ++i) p[3 + i] = std::string(1, last3[i]);
  // The groups above the hundreds, from the thousands up; the highest takes what is left.
  const size_t groups = (length - 1) / 3;  // 1 for 4..6 digits, 2 for 7..9, 3 for 10..12
  size_t end = length - 3;
  for (size_t g = 0; g < groups; ++g) {
    const size_t start = g + 1 == groups ? 0 : end - 3;
    p[2 - g] = std::string(digits.substr(start, end - start));
    end = start;
  }
  split.rows = 3 + static_cast<int>(groups);
  return split;
}

}  // namespace ard::numbers
