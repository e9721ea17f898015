#pragma once
// Structured random data for the generators, the screens and the teacher dialogs' auto-fill
// buttons: distinct numbers from a range, a row with a whole average, fraction pairs with related
// denominators, ratio-sorted pairs, and the test that keeps a new dot-grid point clear of the
// points already chosen. Every draw goes through RandomNumber.
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace ard {

// count numbers drawn from min..max in drawing order (index 0 first), all different when
// distinct is set (each draw uniform over the numbers left). nullopt (the "empty text") when
// count > max - min + 2, or when a distinct draw finds the pool empty.
std::optional<std::vector<int32_t>> PickDistinct(int32_t max, int32_t min, int32_t count, bool distinct);

// count numbers from min..max whose sum is a multiple of count, at indexes 1..count (index 0 is
// no value). nullopt when count > max - min + 2 or count < 1.
std::optional<std::vector<int32_t>> RandomWithAverage(int32_t max, int32_t min, int32_t count);

// Two fractions num1/den1 and num2/den2 for a limit n (n >= 4 expected). A numerator equal to its
// denominator is lowered by one; a numerator may still exceed its denominator.
void RandomFractionPairDistinct(int32_t n, int32_t& num1, int32_t& den1, int32_t& num2, int32_t& den2);
void RandomFractionPairMultiple(int32_t n, int32_t& num1, int32_t& den1, int32_t& num2, int32_t& den2);
void RandomFractionPairCoprime(int32_t n, int32_t& num1, int32_t& den1, int32_t& num2, int32_t& den2);
void RandomFractionPairCommonFactor(int32_t n, int32_t& num1, int32_t& den1, int32_t& num2, int32_t& den2);

// Pairs (first, second) at indexes 1..count; index 0 is no pair.
using PairList = std::vector<std::pair<int32_t, int32_t>>;

// Every ordered j != i from 1..n: mode 1 (larger, smaller), 2 (smaller, larger), any other
// (j, i); sorted by first / second ascending by the exchange rule.
PairList PairsByRatio(int32_t n, int16_t mode);
// Pairs of 1..n-1 with j + i <= n and, unless cap is -1, both at most cap: mode 0 (j, i),
// 1 (larger, smaller), any other (smaller, larger); sorted as PairsByRatio.
PairList PairsWithSumAtMost(int32_t n, int32_t cap, int16_t mode);
// Keeps the pairs whose first / second lies in [low, high].
void FilterPairsByRatio(double low, double high, PairList& pairs);

// Whether the dot-grid index c stays clear of every two of the first n entries of the list
// (ChoiceList of the current problem when no list is given).
bool IsUnrelatedToList(int32_t c, int32_t n);
bool IsUnrelatedToList(int32_t c, int32_t n, std::span<const double> list);

}  // namespace ard
