#include "problems/wordproblems/BarCharts.h"

#include "problems/draw/Draw.h"

namespace ard {

using namespace draw;

void RandomTQChart1(int32_t count, int32_t min, int32_t max, std::vector<double>& values) {
  Redim(values, count);
  if (count < 1) return;  // a list without entry 1 has no value to take
  const int64_t first = R(min, max);
  values[1] = static_cast<double>(first);
  for (int64_t k = 2; k <= Min(count, 5); ++k)
    values[static_cast<size_t>(k)] = static_cast<double>(R(Max(min, QuotUp(first, 10)), Min(max, first * 10)));
}

void RandomTQChart5(int32_t count, int32_t min, int32_t max, std::vector<double>& values) {
  if (count < 1) return;  // the mean below divides by the count
  if (values.size() < static_cast<size_t>(count) + 1) values.resize(static_cast<size_t>(count) + 1);
  const int64_t t = R(min, max);
  const int64_t m = Quot(t, count);
  int64_t sum = 0, previous = 0;
  // Entry k is drawn only while the count is larger than k; the entry at the count takes the rest.
  for (int64_t k = 1; k <= 4 && k < count; ++k) {
    int64_t v;
    if (k == 1)
      v = R(Max(1, QuotUp(m, 2)), 2 * m);
    else if (k == 2)
      v = R(Max(1, Quot(previous, 2)), Min(t - previous - 1, 2 * previous));
    else
      v = R(Max(1, QuotUp(previous, 2)), Min(t - sum - 1, 2 * previous));
    // A value at least half the one before can leave too little of the total for the values still
    // to come, which would then be 0 or below: it gives up what they need, 1 each.
    const int64_t toCome = Min(count, 5) - k;
    v = Max(1, Min(v, t - sum - toCome));
    values[static_cast<size_t>(k)] = static_cast<double>(v);
    sum += v;
    previous = v;
  }
  if (count <= 5) values[static_cast<size_t>(count)] = static_cast<double>(t - sum);
}

}  // namespace ard
