#include "exercises/expressions/PropertyNumbers.h"

#include "problems/arithmetic/OperationProperties.h"
#include "problems/draw/Draw.h"

namespace ard::props {
int32_t RangeTop(int index) {
  static const int32_t tops[] = {999999, 99, 999, 9999, 99999};
  return index >= 0 && index <= 4 ? tops[index] : 0;
}

int32_t FactorTop(int index) {
  static const int32_t tops[] = {9, 99, 999};
  return index >= 0 && index <= 2 ? tops[index] : 0;
}

bool DrawNumbers(int type, int rangeIndex, int sizeIndex, Numbers& out, const std::function<bool(const Numbers&)>& fits) {
  const int32_t min = 2, max = RangeTop(rangeIndex), lo = 2, hi = FactorTop(sizeIndex);
  // A draw the boxes cannot take (a range that is empty for the type) is drawn again, and after
  // a few tries with the smallest ranges, which every type can fill.
  for (int attempt = 0; attempt < 40; ++attempt) {
    const bool fallback = attempt >= 30;
    const int32_t top = fallback ? 999 : max, factorTop = fallback ? 9 : hi;
    int32_t a = 0, b = 0, c = 0;
    int16_t pattern = 0;
    if (!RandomOperation2Of(type, min, top, lo, factorTop, a, b, c, pattern)) return false;
    Numbers n{a, b, c, pattern, type == 1 ? RandomInt(1, 2) : 1};
    if (CanBuild(type, n) && (fallback || !fits || fits(n))) {
      out = n;
      return true;
    }
  }
  return false;
}

}  // namespace ard::props
