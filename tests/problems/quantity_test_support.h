#pragma once
// Shared pieces of the quantity, money and find-x generator tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "problems/draw/Random.h"

namespace ard::quantitytest {

// Enough problems per generator that every branch and every unit comes up many times.
constexpr int kRuns = 1500;

inline uint32_t SeedOf(int run) { return 104729u * static_cast<uint32_t>(run) + 7u; }

// Runs body for kRuns seeds; the first run whose assertion fails stops the loop and reports its
// seed.
template <class Body>
void ForSeeds(Body body, int runs = kRuns) {
  for (int i = 0; i < runs; ++i) {
    const uint32_t seed = SeedOf(i);
    SeedRandom(seed);
    SCOPED_TRACE("seed " + std::to_string(seed));
    body(seed);
    if (::testing::Test::HasFatalFailure()) return;
  }
}

// Consumes k draws of the shared generator (any bounds: one draw is one value of the source).
inline void SkipDraws(int k) {
  for (int i = 0; i < k; ++i) RandomNumber(0, 1);
}

template <class T>
std::string SetText(const std::set<T>& s) {
  std::string out = "{";
  for (const T& v : s) out += std::to_string(v) + " ";
  return out + "}";
}

// The denominations of Vietnamese money in đồng (coins and notes of the screens' sets).
inline const std::set<int64_t>& Denominations() {
  static const std::set<int64_t> d = {100, 200, 500, 1000, 2000, 5000, 10000, 20000, 50000, 100000, 200000, 500000};
  return d;
}

}  // namespace ard::quantitytest
