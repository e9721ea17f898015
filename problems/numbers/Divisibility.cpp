#include "problems/numbers/Divisibility.h"

#include <algorithm>
#include <array>

#include "problems/arithmetic/PracticeScreens.h"
#include "problems/draw/Draw.h"

namespace ard {

using namespace draw;

namespace {

// q x d + R(1, d - 1): the quotient is drawn first, then the remainder.
int64_t NonMultiple(int64_t d, int64_t qLow, int64_t qHigh) {
  const int64_t q = R(qLow, qHigh);
  return Mul(q, d) + R(1, d - 1);
}

int64_t Multiple(int64_t d, int64_t qLow, int64_t qHigh) { return Mul(d, R(qLow, qHigh)); }

// The right number goes to entry 1 and the others to 2 to 5; then each entry j in turn changes
// place with entry R(1, 5).
void ShuffleFive(int64_t right, const std::array<int64_t, 4>& others, int32_t& number, int16_t& position,
                 std::vector<double>& list) {
  Redim(list, 5);
  number = ToI32(right);
  list[1] = number;
  for (size_t k = 0; k < 4; ++k) list[k + 2] = ToI32(others[k]);
  for (size_t j = 1; j <= 5; ++j) std::swap(list[j], list[static_cast<size_t>(R(1, 5))]);
  position = 1;
  for (int16_t k = 1; k <= 5; ++k)
    if (list[static_cast<size_t>(k)] == number) {
      position = k;
      break;
    }
}

// Floor and ceiling of a / b for b > 0, also for negative a.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - (a % b != 0 && a < 0 ? 1 : 0); }
int64_t CeilDiv(int64_t a, int64_t b) { return a / b + (a % b != 0 && a > 0 ? 1 : 0); }

// How many multiples of m lie in [low, high].
int64_t MultiplesIn(int64_t m, int64_t low, int64_t high) {
  return high < low ? 0 : Max(0, FloorDiv(high, m) - CeilDiv(low, m) + 1);
}

int64_t Lcm(int64_t a, int64_t b) {
  return a / GreatestCommonDivisor(static_cast<int32_t>(a), static_cast<int32_t>(b)) * b;
}

// Enough tries that a range holding a fitting number is never given up on in practice; the cap
// only keeps the draw loop finite.
constexpr int kMaxTries = 100000;

}  // namespace

void RandomDivide2593_1(int32_t d, int32_t min, int32_t max, int32_t& number, int16_t& position,
                        std::vector<double>& list) {
  if (d < 2) return;  // every number is a multiple of 1
  const int64_t twiceMid = int64_t{min} + max;
  const int64_t right = Multiple(d, QuotUp(min, d), Quot(max, d));
  const int64_t g = QuotUp(twiceMid, 2);
  const int64_t lowTop = Quot(g - d + 1, d);
  const int64_t low1 = NonMultiple(d, QuotUp(min, d), lowTop);
  const int64_t low2 = NonMultiple(d, QuotUp(int64_t{min} - 1, d), lowTop);
  const int64_t h = QuotUp(Quot(twiceMid, 2) - 1, d);
  const int64_t highTop = Quot(int64_t{max} - d + 1, d);
  const int64_t high1 = NonMultiple(d, h, highTop);
  const int64_t high2 = NonMultiple(d, h, highTop);
  ShuffleFive(right, {low1, low2, high1, high2}, number, position, list);
}

void RandomDivide2593_2(int32_t d, int32_t min, int32_t max, int32_t& number, int16_t& position,
                        std::vector<double>& list) {
  if (d < 2) return;  // no number fails to be a multiple of 1
  const int64_t twiceMid = int64_t{min} + max;
  const int64_t right = NonMultiple(d, QuotUp(int64_t{min} - 1, d), Quot(int64_t{max} - d + 1, d));
  const int64_t lowTop = Quot(QuotUp(twiceMid, 2), d);
  const int64_t low1 = Multiple(d, QuotUp(min, d), lowTop);
  const int64_t low2 = Multiple(d, QuotUp(min, d), lowTop);
  const int64_t highLow = QuotUp(Quot(twiceMid, 2), d);
  const int64_t high1 = Multiple(d, highLow, Quot(max, d));
  const int64_t high2 = Multiple(d, highLow, Quot(max, d));
  ShuffleFive(right, {low1, low2, high1, high2}, number, position, list);
}

void RandomDivide2593_4(int32_t min, int32_t max, int32_t& a, int32_t& b, int32_t& number, int16_t& position,
                        std::vector<double>& list) {
  // Ordered: (2, 3) asks for a multiple of 2 that is not one of 3, (3, 2) the reverse.
  static constexpr int32_t kPairs[10][2] = {{2, 3}, {2, 5}, {2, 9}, {3, 2}, {5, 2},
                                            {9, 2}, {3, 5}, {5, 3}, {5, 9}, {9, 5}};
  const int64_t row = R(1, 10);
  a = kPairs[row - 1][0];
  b = kPairs[row - 1][1];
  RandomDivisibleByFirstOnly(a, b, min, max, number, position, list);
}

void RandomDivisibleByFirstOnly(int32_t a, int32_t b, int32_t min, int32_t max, int32_t& number, int16_t& position,
                                std::vector<double>& list) {
  if (a < 2 || b < 2) return;
  const int64_t twiceMid = int64_t{min} + max;
  const int64_t f = QuotUp(twiceMid, 2);
  const int64_t u = RoundHalfEven(twiceMid, 2);
  int32_t right = 0;
  RandomMultipleOfFirstOnly(a, b, min, max, right);
  const int64_t lowA = NonMultiple(a, QuotUp(int64_t{min} - 1, a), Quot(f - a + 1, a));
  const int64_t lowB = Multiple(b, QuotUp(min, b), Quot(f, b));
  const int64_t highA = NonMultiple(a, QuotUp(u - 1, a), Quot(int64_t{max} - a + 1, a));
  const int64_t highB = Multiple(b, QuotUp(u, b), Quot(max, b));
  ShuffleFive(right, {lowA, highA, lowB, highB}, number, position, list);
}

int32_t MakeCommonMultiple(int32_t d, int32_t e, int32_t lowest, int32_t highest) {
  const int64_t dd = Max(d, 1), ee = Max(e, 1);
  const int64_t low = lowest;
  const int64_t high = lowest == highest ? low + 4 : int64_t{highest};
  const int64_t m = Lcm(dd, ee);
  const int64_t fitting = MultiplesIn(m, low, high);
  if (fitting == 0) return ToI32(m * CeilDiv(low, m));  // the first common multiple above the range
  for (int tries = 0; tries < kMaxTries; ++tries) {
    const int64_t n = R(low, high);
    if (n % dd == 0 && n % ee == 0) return ToI32(n);
  }
  return ToI32(m * (CeilDiv(low, m) + R(0, fitting - 1)));
}

void MakeMultiplesNotOf(int32_t d, int32_t e, int32_t lowest, int32_t highest, int32_t& first, int32_t& second) {
  const int64_t dd = Max(d, 1), ee = Max(e, 1);
  if (dd % ee == 0) return;  // every multiple of d is one of e
  const int64_t low = lowest;
  const int64_t high = lowest == highest ? low + 4 : int64_t{highest};
  auto fits = [&](int64_t n) { return n % dd == 0 && n % ee != 0; };
  const int64_t fitting = MultiplesIn(dd, low, high) - MultiplesIn(Lcm(dd, ee), low, high);
  if (fitting >= 2) {
    for (int tries = 0; tries < kMaxTries; ++tries) {
      const int64_t a = R(low, high);
      const int64_t b = R(low, high);
      if (a != b && fits(a) && fits(b)) {
        first = ToI32(a);
        second = ToI32(b);
        return;
      }
    }
  }
  // The two smallest fitting numbers at or above lowest: among the multiples of d at most every
  // other one is a multiple of e, so a few steps find them.
  int64_t found[2] = {0, 0};
  int count = 0;
  for (int64_t n = dd * CeilDiv(low, dd); count < 2; n += dd)
    if (fits(n)) found[count++] = n;
  first = ToI32(found[0]);
  second = ToI32(found[1]);
}

void MakeChoiceWithMultiple(int32_t d, int32_t lowest, int32_t highest, std::vector<double>& list) {
  const int64_t dd = Max(d, 1);
  const int64_t low = lowest;
  int64_t high = Max(highest, low + 4);
  if (MultiplesIn(dd, low, high) == 0) high = dd * CeilDiv(low, dd);
  const int64_t size = high - low + 1;
  Redim(list, 4);
  for (int tries = 0; tries < kMaxTries; ++tries) {
    // Five different numbers: each draw takes a random place among the numbers not yet taken.
    std::array<int64_t, 5> taken{};
    for (int i = 0; i < 5; ++i) {
      int64_t n = low + R(0, size - 1 - i);
      std::array<int64_t, 5> sorted = taken;
      std::sort(sorted.begin(), sorted.begin() + i);
      for (int k = 0; k < i; ++k)
        if (sorted[static_cast<size_t>(k)] <= n) ++n;
      taken[static_cast<size_t>(i)] = n;
    }
    for (size_t i = 0; i < 5; ++i) list[i] = ToI32(taken[i]);
    if (std::any_of(taken.begin(), taken.end(), [&](int64_t n) { return n % dd == 0; })) return;
  }
  list[0] = ToI32(dd * CeilDiv(low, dd));  // not reached in practice; keeps the answer possible
}

}  // namespace ard
