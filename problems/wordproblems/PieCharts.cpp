/*
 * Draws totals and parts for pie charts, and scales with matching lengths for maps. RandomTQChart3
 * builds a total from a power of 2 or 5 and passes it to RandomTQChart4, which splits it into
 * simple fractions and gives the last part the remainder. The two map functions work from opposite
 * ends: one draws the map length and derives the real distance, the other receives the distance
 * and picks one of its divisors.
 */
#include "problems/wordproblems/PieCharts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "problems/draw/Draw.h"
#include "problems/wordproblems/WordProblems.h"

namespace ard {

namespace {

double Log2Of(double a) { return std::log(a) / std::log(2.0); }
double Log5Of(double a) { return std::log(a) / std::log(5.0); }
// The whole-number conversions of the chart bounds, rounding halves to even.
double WholeOf(double v) { return std::nearbyint(v); }
// RoundUp of a logarithm used as a lower bound; a bound of 0 or less has none, so the floor
// it is compared with wins.
double LowExponent(double floorValue, double arg, double (*log)(double)) {
  return arg > 0 ? std::max(floorValue, WholeOf(RoundUp(log(arg)))) : floorValue;
}
// An argument of 0 or less has no logarithm and yields exponent 0.
double HighExponent(double arg, double (*log)(double)) { return arg > 0 ? WholeOf(IntPart(log(arg))) : 0; }

void SizeValues(std::vector<double>& values, int16_t count) {
  // Only ever grows the list. Parts sit at 1 to count, which takes count + 1 slots.
  if (count >= 0 && values.size() < static_cast<size_t>(count) + 1) values.resize(static_cast<size_t>(count) + 1);
}

}  // namespace

void RandomTQChart3(int16_t count, int16_t pattern, int32_t min, int32_t max, int32_t& total,
                    std::vector<double>& values) {
  const int32_t d = RandomInt(1, 4);
  int64_t p = 1;
  switch (d) {
    case 1: {
      const int32_t l = RandomInt(LowExponent(2, min, Log5Of), HighExponent(max, Log5Of));
      p = IntPower(5, std::max(0, l));
      break;
    }
    case 2: {
      int32_t l = 0;
      // RandomTQChart4 splits a pure power of 2 for at most 5 parts, so larger counts keep l at 0.
      // Five parts need an exponent of at least 3, because their exponents are drawn up to i - 3.
      if (count <= 5) {
        const double q = count == 5 ? 3 : 2;
        l = RandomInt(LowExponent(q, min, Log2Of), HighExponent(max, Log2Of));
      }
      p = IntPower(2, std::clamp(l, 0, 30));
      break;
    }
    case 3: {
      const int32_t l = RandomInt(LowExponent(1, WholeOf(min / 2.0), Log5Of), HighExponent(WholeOf(max / 2.0), Log5Of));
      p = 2 * IntPower(5, std::clamp(l, 0, 13));
      break;
    }
    default: {
      const int32_t l = RandomInt(LowExponent(1, WholeOf(min / 5.0), Log2Of), HighExponent(WholeOf(max / 5.0), Log2Of));
      p = 5 * IntPower(2, std::clamp(l, 0, 28));
      break;
    }
  }
  // Rounding min / p up and max / p down keeps the product within the limits: 100 to 1000 with p =
  // 125 gives the bounds 1 and 8, and a factor of 7 makes the total 875.
  const int32_t odd = RandomOddNumber(ToI32(RoundUp(Frac(min, p))), ToI32(IntPart(Frac(max, p))));
  total = ToI32(static_cast<int64_t>(odd) * p);
  RandomTQChart4(count, pattern, total, values);
}

void RandomTQChart4(int16_t count, int16_t pattern, int32_t total, std::vector<double>& values) {
  SizeValues(values, count);
  if (count < 1) return;
  // total = e * 2^i * 5^j; a total of 0 or less has no such split and goes whole to the last part.
  int64_t e = total;
  int32_t i = 0, j = 0;
  // 600 ends as e = 3, i = 3, j = 2, since 3 x 8 x 25 = 600.
  while (e > 0 && (e % 2 == 0 || e % 5 == 0)) {
    if (e % 2 == 0) e /= 2, ++i;
    if (e % 5 == 0) e /= 5, ++j;
  }
  const int parts = count - 1;
  const int32_t f = pattern;
  constexpr int kMaxParts = 64;  // charts have a handful of parts
  // The multipliers start at 0, so a total that fits no branch below gives 0 to every part but the
  // last: 7 goes whole to the last one.
  int32_t x[kMaxParts] = {}, y[kMaxParts] = {}, n[kMaxParts] = {};
  const int drawn = std::min(parts, kMaxParts);
  if (e > 0 && i > 0 && j > 0) {
    // Part k is e * n * 2^x * 5^y. With both exponents at least 1 below those of the total, one
    // unit of n is at most a tenth of it; a larger pattern allows smaller units.
    for (int k = 0; k < drawn; ++k) {
      x[k] = RandomInt(std::max(0, i - 2 - f), i - 1);
      y[k] = RandomInt(std::max(0, j - 2 - f), j - 1);
    }
    for (int k = 0; k < drawn; ++k) {
      switch (k) {
        // The running sums stay within 6, 7, 8 and 9, so up to five parts leave the last one at
        // least a tenth.
        case 0: n[0] = RandomInt(3, 6); break;
        case 1: n[1] = RandomInt(1, 7 - n[0]); break;
        case 2: n[2] = RandomInt(1, 8 - n[0] - n[1]); break;
        case 3: n[3] = RandomInt(1, 9 - n[0] - n[1] - n[2]); break;
        default: n[k] = RandomInt(1, (k + 1) + 5 - n[k - 1]); break;
      }
    }
  } else if (e > 0 && j == 0 && i > 1 && count <= 4) {
    // One unit is now at most a quarter of the total, and the multipliers below add up to 3 at
    // most.
    for (int k = 0; k < drawn; ++k) x[k] = RandomInt(std::max(0, i - 2 - f), i - 2);
    if (count == 2) {
      n[0] = RandomInt(1, 3);
    } else if (count == 3) {
      n[0] = RandomInt(1, 2);
      n[1] = RandomInt(1, 3 - n[0]);
    } else if (count == 4) {
      n[0] = n[1] = n[2] = 1;
    }
  } else if (e > 0 && j == 0 && i > 1 && count == 5) {
    const int32_t g = RandomInt(1, 2);
    // Units of at most an eighth, with multipliers adding up to 7 at most. The drawn g sets the
    // spread here in place of pattern.
    for (int k = 0; k < drawn; ++k) x[k] = RandomInt(std::max(0, i - 2 - g), i - 3);
    n[0] = RandomInt(2, 4);
    n[1] = RandomInt(1, 5 - n[0]);
    n[2] = RandomInt(1, 6 - n[0] - n[1]);
    n[3] = RandomInt(1, 7 - n[0] - n[1] - n[2]);
  } else if (e > 0 && i == 0 && j >= 2) {
    // Without a factor 2 the units are at most 1/25 of the total; the first four multipliers add
    // up to 24 at most.
    for (int k = 0; k < drawn; ++k) y[k] = RandomInt(std::max(0, j - 2 - f), j - 2);
    for (int k = 0; k < drawn; ++k) {
      switch (k) {
        case 0: n[0] = RandomInt(10, 21); break;
        case 1: n[1] = RandomInt(1, 22 - n[0]); break;
        case 2: n[2] = RandomInt(1, 23 - n[0] - n[1]); break;
        case 3: n[3] = RandomInt(1, 24 - n[0] - n[1] - n[2]); break;
        default: n[k] = RandomInt(1, (k + 1) + 20 - n[k - 1]); break;
      }
    }
  }
  double sum = 0;
  for (int k = 0; k < parts; ++k) {
    const double v = k < drawn ? static_cast<double>(e) * n[k] * std::pow(2.0, std::max(0, x[k])) *
                                     std::pow(5.0, std::max(0, y[k]))
                               : 0.0;
    values[static_cast<size_t>(k + 1)] = v;
    sum += v;
  }
  // Taking the remainder makes the parts add up to the total whatever was drawn.
  values[static_cast<size_t>(count)] = total - sum;
}

void RandomTQMapScale3(int16_t pattern, int16_t unitExponent, int32_t& scale, int32_t& realLength,
                       int32_t& mapLength, int16_t& places) {
  const int32_t gap = unitExponent - pattern;
  if (pattern == 0) {
    mapLength = RandomInt(1, 500);
    places = 0;
  } else if (pattern == 1) {
    mapLength = RandomInt(1, 50);
    places = 0;
  } else {
    mapLength = RandomInt(1, 500);
    places = 1;
  }
  const int32_t g = RandomInt(1, 100);
  const int64_t mg = static_cast<int64_t>(std::max(1, mapLength)) * g;
  // The factor by which map length times g can still grow before reaching 1e9; its logarithm
  // limits the exponent below.
  const int32_t room = static_cast<int32_t>(std::nearbyint(1e9 / static_cast<double>(mg)));
  int32_t high = places + std::max<int32_t>(gap, ToI32(IntPart(Log10(std::max(1, room)))));
  // The scale is a 32-bit number: the exponent stops where g * 10^h would leave that range.
  while (high > 0 && static_cast<double>(g) * std::pow(10.0, high) > 2147483647.0) --high;
  // Starting at places + gap keeps the power of ten in realLength from going negative. With gap 3,
  // places 0, map length 20, g = 5 and h = 4, the scale is 50000 and the real length 100 x 10 =
  // 1000.
  const int32_t h = RandomInt(places + gap, high);
  scale = ToI32(std::nearbyint(g * std::pow(10.0, h)));
  realLength = ToI32(std::nearbyint(static_cast<double>(mg) * std::pow(10.0, h - places - gap)));
}

void RandomTQMapScale4(int16_t pattern, int32_t realLength, int32_t& scale, int32_t& mapLength, int16_t& places) {
  int32_t a, b;
  if (pattern == 0) a = 6, places = 0, b = 500;
  else if (pattern == 1) a = 5, places = 0, b = 50;
  else a = 4, places = 1, b = 50;
  const int32_t real = std::max(1, realLength);
  // The divisors in increasing order (every divisor, however long the distance).
  int32_t divisors[1600];
  int count = 0, upper = 0;
  int32_t high[800];
  for (int32_t d = 1; static_cast<int64_t>(d) * d <= real; ++d) {
    if (real % d != 0) continue;
    divisors[count++] = d;
    // Skips the partner when d is the square root, which would otherwise be listed twice.
    if (d != real / d) high[upper++] = real / d;
  }
  // The partners were collected from large to small, so reading them backwards continues the
  // increasing order.
  for (int k = upper - 1; k >= 0; --k) divisors[count++] = high[k];
  int low = count, top = 1;  // 1-based indexes
  // Finds the smallest divisor that brings the map length down to b; the loop after it finds the
  // largest one up to 100 that does so.
  for (int k = 1; k < count; ++k)
    if (real / divisors[k - 1] <= b) {
      low = k;
      break;
    }
  for (int k = count; k >= 2; --k)
    if (divisors[k - 1] <= 100 && real / divisors[k - 1] <= b) {
      top = k;
      break;
    }
  // low can exceed top: 1009 is prime, and with b = 500 low is 2 and top is 1. The clamp keeps the
  // index inside the list in any case.
  int index = std::clamp(RandomInt(low, top), 1, count);
  // A long prime distance leaves only divisors whose scale would not fit in 32 bits: step down to
  // the largest one that fits, so that map length x scale is still the real distance.
  const int64_t unit = IntPower(10, a + places);
  while (index > 1 && static_cast<int64_t>(divisors[index - 1]) * unit > INT32_MAX) --index;
  const int32_t d = divisors[index - 1];
  // The division is exact. For pattern 0, a distance of 120 and d = 8 give map length 15 and scale
  // 8000000.
  mapLength = real / d;
  scale = ToI32(static_cast<int64_t>(d) * IntPower(10, a + places));
}

}  // namespace ard
