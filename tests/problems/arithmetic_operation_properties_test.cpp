// Operation-property numbers: each holds the one relation its question is about.
#include <gtest/gtest.h>

#include "problems/draw/Draw.h"

#include <cstdint>
#include <string>

#include "problems/draw/Random.h"
#include "problems/arithmetic/OperationProperties.h"

namespace ard {
namespace {

// Replays seeded draws of the operation-property generators and checks the relations between the
// returned numbers instead of fixed expected values. SeedRandom runs before the draws of each
// seed, so a case depends only on its seed and its limits. The generators write through reference
// parameters, and where they report a pattern or arrangement, the test uses it to choose which two
// numbers must form the round sum or product. The third number is then checked separately.
constexpr uint32_t kSeeds = 1500;
const int32_t kMaxima[] = {99, 999, 9999, 99999, 999999};

// g x 10^k with a single digit g and k >= 1.
bool IsRound(int64_t n) {
  // Besides enforcing k >= 1, this keeps 0 out of the loop below, which would never end because 0
  // % 10 stays 0.
  if (n < 10) return false;
  while (n % 10 == 0) n /= 10;
  // 400 is reduced to 4 and passes, while 410 stops at 41 and fails.
  return n <= 9;
}

TEST(OperationProperties, AThirdNumberLiesCloseToOneOfTheOtherTwo) {
  for (int32_t max : kMaxima)
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
      SeedRandom(seed);
      int32_t a = 0, b = 0, c = 0;
      RandomOperation1_2(10, max, a, b, c);
      ASSERT_TRUE(a >= 10 && a <= max - 20 && b >= 10 && b <= max - 20) << a << " " << b;
      ASSERT_TRUE(std::abs(c - a) < 20 || std::abs(c - b) < 20) << a << " " << b << " " << c;
      ASSERT_GE(c, 1);
    }
}

TEST(OperationProperties, TwoOfThreeNumbersAddUpToARoundNumber) {
  for (int32_t max : kMaxima)
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
      SeedRandom(seed);
      int32_t a = 0, b = 0, c = 0;
      int16_t pattern = 0;
      RandomOperation1_3(10, max, a, b, c, pattern);
      ASSERT_TRUE(pattern >= 1 && pattern <= 3);
      // Pattern 1 pairs a with b, 2 pairs b with c, and 3 pairs a with c. Widening before adding
      // keeps the sum in 64 bits.
      const int64_t pair = pattern == 1 ? int64_t{a} + b : pattern == 2 ? int64_t{b} + c : int64_t{a} + c;
      const int32_t free = pattern == 1 ? c : pattern == 2 ? a : b;
      ASSERT_TRUE(IsRound(pair)) << a << " " << b << " " << c << " pattern " << pattern;
      ASSERT_LE(pair, 10 * int64_t{max} + 10);  // one more digit than max at most (100 for 99)
      ASSERT_TRUE(free >= 10 && free <= max + 2) << free;
    }
}

TEST(OperationProperties, TwoFactorsMultiplyToARoundNumberWithinTheLimit) {
  for (int32_t max : kMaxima)
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
      SeedRandom(seed);
      int32_t x = 0, y = 0, z = 0;
      int16_t arrangement = 0;
      RandomOperation2_3(2, max, x, y, z, arrangement, 999999999);
      ASSERT_TRUE(arrangement >= 1 && arrangement <= 3);
      const int64_t product = arrangement == 1 ? int64_t{x} * y : arrangement == 2 ? int64_t{y} * z : int64_t{x} * z;
      const int32_t rest = arrangement == 1 ? z : arrangement == 2 ? x : y;
      const std::string what = std::to_string(x) + " x " + std::to_string(y) + " x " + std::to_string(z);
      // IntPower(10, 1) is 10, so the product must be at least 20, and a bare 10 is refused.
      ASSERT_TRUE(IsRound(product) && product / IntPower(10, 1) >= 2) << what;
      ASSERT_TRUE(rest >= 2 && rest <= max) << what;
      ASSERT_LE(product * rest, 999999999) << what;
      ASSERT_TRUE(max != 99 || (product >= 20 && product <= 90)) << what;
    }
}

TEST(OperationProperties, CommonFactorsAreSharedOrMissedAsAsked) {
  const int32_t factorMaxima[] = {9, 99, 999};
  for (int32_t maxA : kMaxima)
    for (int32_t maxK : factorMaxima)
      for (uint32_t seed = 1; seed <= 200; ++seed) {
        SeedRandom(seed);
        int32_t a = 0, b = 0, k = 0;
        RandomOperation2_13(2, maxA, 2, maxK, a, b, k, 999999999);
        const std::string what = std::to_string(a) + ", " + std::to_string(b) + " by " + std::to_string(k);
        ASSERT_GE(k, 2) << what;
        ASSERT_TRUE(a % k == 0 && b % k == 0 && a != b) << what;  // cofactors never equal
        ASSERT_LE(int64_t{a} * b, 999999999LL * 1 + int64_t{k} * k * 2) << what;

        RandomOperation2_14(2, maxA, 2, maxK, a, b, k, 999999999);
        ASSERT_GE(k, 2);
        // Comparing the two results with != demands that exactly one number is divisible: with k =
        // 4, 12 and 18 pass, but 12 and 20 fail.
        ASSERT_TRUE((a % k == 0) != (b % k == 0)) << a << ", " << b << " by " << k;
      }
}

}  // namespace
}  // namespace ard
