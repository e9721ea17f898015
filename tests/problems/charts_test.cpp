// Charts and maps: bar values fit the chart's axis, pie parts add up to the total and each is a
// share that ends as a decimal, and map length x scale is the real distance exactly.
#include <gtest/gtest.h>

#include "problems/draw/Draw.h"

#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "problems/draw/Random.h"
#include "problems/wordproblems/BarCharts.h"
#include "problems/wordproblems/PieCharts.h"
#include "problems/wordproblems/WordProblems.h"

namespace ard {
namespace {

std::string Text(const std::vector<double>& list) {
  std::string s;
  for (double v : list) s += std::to_string(static_cast<int64_t>(v)) + " ";
  return s;
}

// part / total written as a fraction in lowest terms has a denominator 2^a 5^b.
bool EndsAsDecimal(int64_t part, int64_t total) {
  int64_t d = total / std::gcd(part, total);
  while (d % 2 == 0) d /= 2;
  while (d % 5 == 0) d /= 5;
  return d == 1;
}

struct Axis {
  int32_t count, min, max;
};

TEST(Charts, BarValuesFitTheAxis) {
  const Axis axes[] = {{3, 10, 1000}, {5, 1, 100}, {4, 100, 5000}, {7, 10, 500}, {1, 5, 50}};
  for (const Axis& a : axes)
    for (uint32_t seed = 1; seed <= 500; ++seed) {
      SeedRandom(seed);
      std::vector<double> values = {42};
      RandomTQChart1(a.count, a.min, a.max, values);
      ASSERT_EQ(values.size(), static_cast<size_t>(a.count) + 1) << Text(values);
      const double first = values[1];
      for (int k = 1; k <= a.count; ++k) {
        const double v = values[static_cast<size_t>(k)];
        if (k > 5) {  // beyond the fifth value nothing is drawn
          ASSERT_EQ(v, 0) << Text(values);
          continue;
        }
        ASSERT_TRUE(v >= a.min && v <= a.max) << Text(values);
        ASSERT_TRUE(v * 10 >= first && v <= first * 10) << Text(values);
      }
    }
}

// The drawn values stay positive; the last one takes what is left of the total.
TEST(Charts, ChainedValuesSumToTheirTotal) {
  for (int32_t count = 2; count <= 5; ++count)
    for (uint32_t seed = 1; seed <= 500; ++seed) {
      SeedRandom(seed);
      std::vector<double> values(static_cast<size_t>(count) + 1, 0.0);
      RandomTQChart5(count, 100, 1000, values);
      double total = 0;
      for (int k = 1; k <= count; ++k) {
        ASSERT_TRUE(k == count || values[static_cast<size_t>(k)] >= 1) << Text(values);
        total += values[static_cast<size_t>(k)];
      }
      ASSERT_TRUE(total >= 100 && total <= 1000) << Text(values);
    }
  std::vector<double> values;
  RandomTQChart5(7, 100, 1000, values);  // above five values the fourth is the last one written
  ASSERT_EQ(values.size(), 8u);
  EXPECT_GE(values[4], 1);
  EXPECT_EQ(values[5] + values[6] + values[7], 0);
}

TEST(Charts, PiePartsAddUpToATotalOnTheAxisAndEndAsDecimals) {
  const Axis axes[] = {{2, 10, 1000}, {3, 100, 10000}, {4, 50, 2000}, {5, 100, 100000}, {3, 1, 100}};
  for (const Axis& a : axes)
    for (uint32_t seed = 1; seed <= 400; ++seed) {
      SeedRandom(seed);
      std::vector<double> values(static_cast<size_t>(a.count) + 1, 0.0);
      int32_t total = 0;
      RandomTQChart2(static_cast<int16_t>(a.count), a.min, a.max, total, values);
      const std::string what = std::to_string(total) + ": " + Text(values);
      ASSERT_TRUE(total >= a.min && total <= a.max) << what;
      double sum = 0;
      for (int k = 1; k <= a.count; ++k) {
        const double v = values[static_cast<size_t>(k)];
        ASSERT_GE(v, 0) << what;
        ASSERT_TRUE(EndsAsDecimal(static_cast<int64_t>(v), total)) << what;
        sum += v;
      }
      ASSERT_EQ(sum, total) << what;
      ASSERT_GT(values[static_cast<size_t>(a.count)], 0) << what;  // the last part stays positive
    }
}

TEST(Charts, PieOfATotalWithoutTwosOrFivesGoesWholeToTheLastPart) {
  for (int32_t total : {7, 0}) {
    std::vector<double> values(4, 9.0);
    RandomTQChart4(3, 0, total, values);  // 0 has no split into powers; it must not hang either
    EXPECT_EQ(values[1], 0);
    EXPECT_EQ(values[2], 0);
    EXPECT_EQ(values[3], total);
  }
}

TEST(Charts, MapLengthTimesScaleIsTheRealDistance) {
  for (int16_t pattern = 0; pattern <= 2; ++pattern)
    for (int16_t unit : {int16_t{3}, int16_t{6}})
      for (uint32_t seed = 1; seed <= 400; ++seed) {
        SeedRandom(seed);
        int32_t scale = 0, real = 0, length = 0;
        int16_t places = -1;
        RandomTQMapScale3(pattern, unit, scale, real, length, places);
        const std::string what = std::to_string(length) + "/10^" + std::to_string(places) + " x " +
                                 std::to_string(scale) + " = " + std::to_string(real) + " (pattern " +
                                 std::to_string(pattern) + ", unit 10^" + std::to_string(unit) + ")";
        ASSERT_EQ(places, pattern == 2 ? 1 : 0) << what;
        ASSERT_TRUE(length >= 1 && length <= (pattern == 1 ? 50 : 500)) << what;
        ASSERT_GT(scale, 0) << what;  // within 32 bits
        // map units are 10^pattern mm and tenths of them with one place; the real unit 10^unit mm
        ASSERT_EQ(int64_t{length} * scale, int64_t{real} * IntPower(10, unit - pattern + places)) << what;
      }

  for (int16_t pattern = 0; pattern <= 2; ++pattern)
    for (int32_t real : {300, 1, 997, 1200, 35000, 48, 7919, 2147483})
      for (uint32_t seed = 1; seed <= 50; ++seed) {
        SeedRandom(seed);
        int32_t scale = 0, length = 0;
        int16_t places = -1;
        RandomTQMapScale4(pattern, real, scale, length, places);
        const int a = pattern == 0 ? 6 : pattern == 1 ? 5 : 4;  // km in map units
        const std::string what =
            std::to_string(length) + " x " + std::to_string(scale) + " for " + std::to_string(real);
        ASSERT_GT(length, 0) << what;
        ASSERT_EQ(int64_t{length} * scale, int64_t{real} * IntPower(10, a + places)) << what;
      }
}

}  // namespace
}  // namespace ard
