#include "exercises/numbers/ComparisonChain.h"

#include <algorithm>

#include "problems/draw/Draw.h"
#include "shell/services/RandomData.h"

namespace ard::numbers {
namespace {

int R(int a, int b) { return RandomInt(a, b); }

}  // namespace

Split SplitSumNoCarry(int s) {
  if (s < 10) {
    const int x = R(0, std::max(s, 0));
    return {x, s - x};
  }
  // From 10 on the units split alone and the tens on their own, so no carry is possible (10
  // included: 3 + 7 would carry).
  const int t = s / 10, u = s % 10;
  if (u == 0) {
    const int b = R(1, t);
    return {10 * b, 10 * (t - b)};
  }
  const int b = R(0, u), c = R(1, t);
  if (R(1, 10) < 6) return {10 * t + b, u - b};
  return {10 * c + b, 10 * (t - c) + u - b};
}

Split SplitSumFree(int s) {
  const int x = R(1, std::max(s, 1));
  return {x, s - x};
}

Split SplitDifferenceNoBorrow(int d, int range) {
  // y's units digit at most 9 minus d's, so x = d + y needs no borrow; x stays within the range
  // (or at d itself when d fills it).
  const int upper = std::max(range - 1, d);
  const int du = d % 10;
  const int yu = R(0, std::min(9 - du, upper - d));
  const int tens = R(0, (upper - d - yu) / 10);
  const int y = 10 * tens + yu;
  return {d + y, y};
}

Split SplitDifferenceFree(int d, int range) {
  if (d >= range - 1) return {d, 0};
  const int x = R(d, range - 1);
  return {x, x - d};
}

ComparisonChain MakeComparisonChain(const std::vector<int>& data, int variant, int option, int range) {
  auto at = [&](size_t i) { return i < data.size() ? data[i] : 0; };
  ComparisonChain chain;
  chain.a = at(2);
  chain.m = at(3);
  chain.c = at(4);
  const int values[5] = {at(0), at(1), chain.m, at(5), at(6)};
  const std::vector<int32_t> order = PickDistinct(4, 0, 5, true).value_or(std::vector<int32_t>{0, 1, 2, 3, 4});
  for (int i = 0; i < 5; ++i) {
    const int which = order[static_cast<size_t>(i)];
    const int v = values[which];
    if (which == 2) chain.right = i;
    ChainCandidate candidate{v, std::to_string(v)};
    if (variant != 0) {
      const int operation = variant == 3 ? R(1, 2) : variant;
      if (operation == 1) {
        const Split s = option != 0 ? SplitSumFree(v) : SplitSumNoCarry(v);
        candidate.text = std::to_string(s.x) + " + " + std::to_string(s.y);
      } else {
        const Split s = option != 0 ? SplitDifferenceFree(v, range) : SplitDifferenceNoBorrow(v, range);
        candidate.text = std::to_string(s.x) + " - " + std::to_string(s.y);
      }
    }
    chain.candidates.push_back(candidate);
  }
  return chain;
}

}  // namespace ard::numbers
