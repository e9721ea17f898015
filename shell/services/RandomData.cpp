#include "shell/services/RandomData.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "problems/draw/Draw.h"
#include "problems/draw/Random.h"
#include "shell/services/Helpers.h"
#include "state/ProblemRecord.h"

namespace ard {
namespace {

int32_t Draw(double min, double max) { return static_cast<int32_t>(RandomNumber(min, max)); }

// A pool position 1..size drawn as RandomBetween(0, size + 1), that is Int(size + 1 - size * r).
// A draw of exactly r = 0 would give size + 1, one past the pool; it takes the last place.
size_t PoolPosition(size_t size) {
  const auto p = static_cast<size_t>(RandomBetween(0, static_cast<double>(size) + 1));
  return std::min(std::max<size_t>(p, 1), size);
}

bool EitherDivides(int32_t a, int32_t b) { return (b != 0 && a % b == 0) || (a != 0 && b % a == 0); }

// When one of the two divides the other (equal values too), they are moved apart, again until
// neither divides the other: one step can land on a new multiple (2 and 6 become 3 and 6), and
// a denominator divided by the common factor would then be 1. The pair ends at two neighbours at
// the latest, which never divide each other.
void MoveApart(int32_t& b, int32_t& c) {
  while (b >= 2 && c >= 2 && EitherDivides(b, c)) {
    if (b < c) b += 1;
    if (b >= c) c += 1;
  }
}

void DrawNumerators(int32_t n, int32_t den1, int32_t den2, int32_t& num1, int32_t& num2) {
  num1 = Draw(1, n);
  num2 = Draw(1, n);
  if (num1 == den1) num1 -= 1;
  if (num2 == den2) num2 -= 1;
}

double Ratio(const std::pair<int32_t, int32_t>& p) {
  return static_cast<double>(p.first) / static_cast<double>(p.second);
}

// The exchange sort of the pair lists: each place in turn takes the smallest ratio of those
// after it, swapping whenever a later ratio is smaller than the one it holds.
void SortByRatio(PairList& pairs) {
  for (size_t j = 1; j + 1 < pairs.size(); ++j) {
    for (size_t i = j + 1; i < pairs.size(); ++i) {
      if (Ratio(pairs[j]) > Ratio(pairs[i])) std::swap(pairs[j], pairs[i]);
    }
  }
}

}  // namespace

std::optional<std::vector<int32_t>> PickDistinct(int32_t max, int32_t min, int32_t count, bool distinct) {
  if (static_cast<int64_t>(count) > static_cast<int64_t>(max) - min + 2) return std::nullopt;
  // The pool min..max is never built (a teacher's range may be wide): the value at place p of
  // what is left is min + p - 1, stepped past every value already taken at or below it.
  const int64_t whole = max >= min ? static_cast<int64_t>(max) - min + 1 : 0;
  std::vector<int64_t> taken;  // ascending
  std::vector<int32_t> drawn;
  drawn.reserve(static_cast<size_t>(std::max(count, 0)));
  for (int32_t k = 0; k < count; ++k) {
    const int64_t left = whole - static_cast<int64_t>(taken.size());
    if (left <= 0) return std::nullopt;
    int64_t value = min + static_cast<int64_t>(PoolPosition(static_cast<size_t>(left))) - 1;
    for (int64_t t : taken) {
      if (t > value) break;
      ++value;
    }
    drawn.push_back(static_cast<int32_t>(value));
    if (distinct) taken.insert(std::upper_bound(taken.begin(), taken.end(), value), value);
  }
  return drawn;
}

std::optional<std::vector<int32_t>> RandomWithAverage(int32_t max, int32_t min, int32_t count) {
  if (static_cast<int64_t>(count) > static_cast<int64_t>(max) - min + 2) return std::nullopt;
  if (count < 1) return std::nullopt;
  std::vector<int32_t> values(static_cast<size_t>(count) + 1, 0);
  int64_t sum = 0;
  int32_t smallest = 0;
  for (int32_t i = 1; i < count; ++i) {
    values[static_cast<size_t>(i)] = Draw(min, max);
    sum += values[static_cast<size_t>(i)];
    if (i == 1 || values[static_cast<size_t>(i)] < smallest) smallest = values[static_cast<size_t>(i)];
  }
  const int64_t s = count == 1 ? min : std::max<int64_t>(min, smallest);
  double low = RoundUp(static_cast<double>(sum + s) / count);
  const double high = std::floor(static_cast<double>(max + sum) / count);
  if (low > high) {
    // Raising the last number to the smallest drawn one can leave no whole average (20, 20, 19
    // from 10..20 would need a 21); the range's own lower bound still leaves one whenever the
    // range holds count numbers.
    low = RoundUp(static_cast<double>(sum + min) / count);
    if (low > high) return std::nullopt;
  }
  const auto k = static_cast<int64_t>(RandomNumber(low, high));
  values[static_cast<size_t>(count)] = static_cast<int32_t>(count * k - sum);
  return values;
}

void RandomFractionPairDistinct(int32_t n, int32_t& num1, int32_t& den1, int32_t& num2, int32_t& den2) {
  int32_t d = Draw(2, n - 1);
  const int32_t e = Draw(2, n - 1);
  const int32_t s = Draw(0, 1);
  if (d == e) d += 1;
  den1 = s == 0 ? d : e;
  den2 = s == 0 ? e : d;
  DrawNumerators(n, den1, den2, num1, num2);
}

void RandomFractionPairMultiple(int32_t n, int32_t& num1, int32_t& den1, int32_t& num2, int32_t& den2) {
  const int32_t b = Draw(2, std::trunc(n / 2.0));
  const int32_t c = Draw(2, RoundUp(static_cast<double>(n) / b));
  const int32_t s = Draw(0, 1);
  den1 = s == 0 ? b : b * c;
  den2 = s == 0 ? b * c : b;
  DrawNumerators(n, den1, den2, num1, num2);
}

void RandomFractionPairCoprime(int32_t n, int32_t& num1, int32_t& den1, int32_t& num2, int32_t& den2) {
  int32_t b = Draw(2, n);
  int32_t c = Draw(2, n);
  MoveApart(b, c);
  const int32_t g = Gcd(b, c);
  den1 = b / g;
  den2 = c / g;
  DrawNumerators(n, den1, den2, num1, num2);
}

void RandomFractionPairCommonFactor(int32_t n, int32_t& num1, int32_t& den1, int32_t& num2, int32_t& den2) {
  int32_t d = Draw(2, std::trunc(n / 2.0));
  int32_t e = Draw(2, std::trunc(n / 2.0));
  MoveApart(d, e);
  const double m = std::min(RoundUp(static_cast<double>(n) / d), RoundUp(static_cast<double>(n) / e));
  const int32_t f = Draw(2, m);
  den1 = d * f;
  den2 = e * f;
  DrawNumerators(n, den1, den2, num1, num2);
}

PairList PairsByRatio(int32_t n, int16_t mode) {
  if (mode != 1 && mode != 2) mode = -1;
  PairList pairs(1);
  for (int32_t j = 1; j <= n; ++j) {
    for (int32_t i = 1; i <= n; ++i) {
      if (j == i) continue;
      if (mode == 1) pairs.emplace_back(std::max(j, i), std::min(j, i));
      else if (mode == 2) pairs.emplace_back(std::min(j, i), std::max(j, i));
      else pairs.emplace_back(j, i);
    }
  }
  SortByRatio(pairs);
  return pairs;
}

PairList PairsWithSumAtMost(int32_t n, int32_t cap, int16_t mode) {
  PairList pairs(1);
  for (int32_t j = 1; j <= n - 1; ++j) {
    for (int32_t i = 1; i <= n - 1; ++i) {
      if (j + i > n) continue;
      if (cap != -1 && (j > cap || i > cap)) continue;
      if (mode == 0) pairs.emplace_back(j, i);
      else if (mode == 1) pairs.emplace_back(std::max(j, i), std::min(j, i));
      else pairs.emplace_back(std::min(j, i), std::max(j, i));
    }
  }
  SortByRatio(pairs);
  return pairs;
}

void FilterPairsByRatio(double low, double high, PairList& pairs) {
  PairList kept(1);
  for (size_t i = 1; i < pairs.size(); ++i) {
    const double r = Ratio(pairs[i]);
    if (r >= low && r <= high) kept.push_back(pairs[i]);
  }
  pairs = std::move(kept);
}

bool IsUnrelatedToList(int32_t c, int32_t n) { return IsUnrelatedToList(c, n, gProblem.ChoiceList); }

bool IsUnrelatedToList(int32_t c, int32_t n, std::span<const double> list) {
  static constexpr int64_t kSteps[] = {11, 9, 19, 29, 21, 41, 7, 8, 13, 12, 23, 17};
  const size_t count = std::min(list.size(), static_cast<size_t>(std::max(n, 0)));
  for (size_t i = 0; i < count; ++i) {
    for (size_t j = i + 1; j < count; ++j) {
      const auto a = static_cast<int64_t>(list[i]), b = static_cast<int64_t>(list[j]);
      const int64_t d = std::llabs(c - a), e = std::llabs(c - b);
      for (int64_t step : kSteps)
        if (d % step == 0 && e % step == 0) return false;
      if (c % 10 == a % 10 && c % 10 == b % 10) return false;
      if (c / 10 == a / 10 && c / 10 == b / 10) return false;
    }
  }
  return true;
}

}  // namespace ard
