// The shipped records driven through the generators that read their ranges: over many draws the
// numbers of every problem stay whole, positive and within the story's ranges.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <vector>

#include "platform/files/Files.h"
#include "problems/draw/Random.h"
#include "problems/wordproblems/BarCharts.h"
#include "problems/wordproblems/WordAndTime.h"
#include "problems/wordproblems/WordProblems.h"
#include "services_support.h"
#include "shell/services/Records.h"

namespace ard {
namespace {

using testsupport::AppPathScope;

// Each test reseeds with 1 to 200 before each draw, so a result depends only on the record and the
// seed, not on the draws before it. SCOPED_TRACE names the record on failure but not the seed.
constexpr uint32_t kDraws = 200;

// The tolerance absorbs binary rounding: 0.1 * 3 * 10 comes out slightly above 3 and still passes,
// while 2.25 * 10 = 22.5 is half a unit off and fails OneDecimal.
bool Whole(double x) { return std::abs(x - std::round(x)) < 1e-9; }
bool OneDecimal(double x) { return Whole(x * 10); }

// Init leaves its records in the global gCurrentDataSet, so TearDown empties it to keep one test's
// records out of the next.
class ShippedDraws : public ::testing::Test {
 protected:
  ShippedDraws() : scope_(ARDELUNE_APP_DIR) {}
  void TearDown() override { gCurrentDataSet.clear(); }
  template <class T>
  RecordList<T> Load(std::string_view path, int kind) {
    ds_.Init(files::AppFile(path).string(), kind);
    RecordList<T> out;
    // The data set holds variants: a record of another type than T is skipped silently.
    for (const auto& p : gCurrentDataSet)
      if (const T* r = std::get_if<T>(p.get())) out.emplace_back(p, r);
    // An empty list would let the calling test's loop pass without checking anything.
    EXPECT_FALSE(out.empty()) << path;
    return out;
  }
  AppPathScope scope_;
  DataSource ds_;
};

TEST_F(ShippedDraws, PercentProblemsKeepAWholePartOfAnAmountInRange) {
  for (const auto& r : Load<PercentRatio>(templates::kPercent, 4)) {
    SCOPED_TRACE(r->Content);
    for (uint32_t seed = 1; seed <= kDraws; ++seed) {
      SeedRandom(seed);
      double amount = 0, part = 0, percent = 0;
      int16_t places = 0;
      RandomPercent(static_cast<int32_t>(r->minA), static_cast<int32_t>(r->MaxA), static_cast<int32_t>(r->MinP),
                    static_cast<int32_t>(r->MaxP), amount, part, percent, places);
      // percent holds the digits without a decimal point: 125 with places 1 means 12.5, and an
      // amount of 400 then has a part of 50.
      const double p = percent / std::pow(10.0, places);
      ASSERT_TRUE(amount >= r->minA && amount <= r->MaxA) << amount;
      ASSERT_TRUE(p > 0 && p <= 100) << p;
      ASSERT_TRUE(Whole(part) && part >= 1 && part <= amount) << part;
      ASSERT_NEAR(part, amount * p / 100, 1e-6);
    }
  }
}

TEST_F(ShippedDraws, SumAndDifferenceGiveTwoPositiveNumbers) {
  for (const auto& r : Load<Find2Number>(templates::kSumDifference, 5)) {
    SCOPED_TRACE(r->Content);
    for (uint32_t seed = 1; seed <= kDraws; ++seed) {
      SeedRandom(seed);
      int32_t sum = 0, difference = 0, larger = 0, smaller = 0;
      RandomFind2number1(r->minA, r->MaxA, static_cast<int32_t>(r->MinB), static_cast<int32_t>(r->MaxB), sum,
                         difference, larger, smaller);
      ASSERT_TRUE(sum >= r->minA && sum <= r->MaxA) << sum;
      ASSERT_GE(smaller, 1);
      // Strictly greater, so a difference of 0 fails. A sum of 10 and a difference of 4 must give
      // 7 and 3.
      ASSERT_GT(larger, smaller);
      ASSERT_EQ(larger + smaller, sum);
      ASSERT_EQ(larger - smaller, difference);
    }
  }
}

TEST_F(ShippedDraws, SumAndRatioGiveNumbersInTheirRatio) {
  for (const auto& r : Load<Find2NumberB>(templates::kSumRatio, 6)) {
    SCOPED_TRACE(r->Content);
    for (uint32_t seed = 1; seed <= kDraws; ++seed) {
      SeedRandom(seed);
      int32_t total = 0, q = 0, rr = 0, first = 0, second = 0;
      RandomFind2number2(r->minA, r->MaxA, 0, 0, total, q, rr, first, second, r->Ftype);
      ASSERT_TRUE(total >= r->minA && total <= r->MaxA) << total;
      ASSERT_TRUE(first >= 1 && second >= 1);
      ASSERT_EQ(first + second, total);
      // Cross-multiplying checks first : second = q : rr without a division, in 64 bits so that
      // the products cannot overflow. A total of 35 at 2 : 3 gives 14 and 21, and 14 * 3 = 21 * 2.
      ASSERT_EQ(static_cast<int64_t>(first) * rr, static_cast<int64_t>(second) * q);
      // Equal terms are accepted for both types here, since a sum can be split evenly. Any other
      // Ftype leaves the order of the terms open.
      if (r->Ftype == 1) { ASSERT_GE(q, rr); }
      if (r->Ftype == 2) { ASSERT_LE(q, rr); }
    }
  }
}

TEST_F(ShippedDraws, DifferenceAndRatioNameTheLargerFirst) {
  for (const auto& r : Load<Find2NumberB>(templates::kDifferenceRatio, 6)) {
    SCOPED_TRACE(r->Content);
    for (uint32_t seed = 1; seed <= kDraws; ++seed) {
      SeedRandom(seed);
      int32_t difference = 0, q = 0, rr = 0, larger = 0, smaller = 0;
      RandomFind2number4(r->minA, r->MaxA, 0, 0, difference, q, rr, larger, smaller, r->Ftype);
      ASSERT_TRUE(difference >= r->minA && difference <= r->MaxA) << difference;
      ASSERT_GE(smaller, 1);
      ASSERT_EQ(larger - smaller, difference);
      // Ftype 1: the first term is the larger one; 2: the second.
      if (r->Ftype == 1) { ASSERT_GT(q, rr); }
      else { ASSERT_LT(q, rr); }
      // larger belongs to the greater term whichever side that is on. With q = 2, rr = 5 and a
      // difference of 9 the numbers are 15 and 6, and 15 * 2 = 6 * 5.
      ASSERT_EQ(static_cast<int64_t>(larger) * std::min(q, rr), static_cast<int64_t>(smaller) * std::max(q, rr));
    }
  }
}

TEST_F(ShippedDraws, MotionProblemsHaveAWholeTimeAndAConsistentDistance) {
  for (const auto& r : Load<TQphysics>(templates::kMotion, 7)) {
    SCOPED_TRACE(r->Content);
    for (uint32_t seed = 1; seed <= kDraws; ++seed) {
      SeedRandom(seed);
      double s = 0, v = 0;
      // SubType matters only for TQType 3, where 0 still takes a plain whole time, 1 a time split
      // by 60, and anything else minutes with a speed per hour.
      if (r->TQType != 3 || r->SubType == 0) {
        int32_t t = 0;
        // The generators take the distance limits largest first but the speed limits smallest
        // first.
        if (r->TQType == 1) RandomTQphysics1(r->MaxS, r->minS, r->Minv, r->MaxV, s, v, t);
        else if (r->TQType == 2) RandomTQphysics2(r->MaxS, r->minS, r->Minv, r->MaxV, s, v, t);
        else RandomTQphysics3(r->MaxS, r->minS, r->Minv, r->MaxV, s, v, t);
        ASSERT_GE(t, 1);
        ASSERT_GE(v, r->Minv);
        ASSERT_NEAR(s, v * t, 1e-6);
        ASSERT_GE(s, r->minS);
        ASSERT_TRUE(OneDecimal(s) && OneDecimal(v));
      } else if (r->SubType == 1) {
        int16_t time = 0, big = 0, small = 0;
        RandomTQphysics4(r->MaxS, r->minS, r->Minv, r->MaxV, r->t_level, s, v, time, big, small);
        ASSERT_GE(time, 60);
        ASSERT_GE(big, 1);
        // The speed applies to the undivided time; big and small are the same time split, as 135 =
        // 2 * 60 + 15.
        ASSERT_EQ(big * 60 + small, time);
        ASSERT_NEAR(s, v * time, 1e-6);
        ASSERT_GE(v, r->Minv);
      } else {
        int32_t minutes = 0;
        int16_t hours = 0, rest = 0;
        RandomTQphysics5(r->MaxS, r->minS, r->Minv, r->MaxV, r->t_level, s, v, minutes, hours, rest);
        ASSERT_GE(minutes, 1);
        ASSERT_GE(v, 1);
        ASSERT_EQ(hours * 60 + rest, minutes);
        // The speed is per hour and the time in minutes: 45 for 40 minutes covers 45 * 40 / 60 =
        // 30.
        ASSERT_NEAR(s, v * minutes / 60, 1e-6);
        ASSERT_TRUE(OneDecimal(s)) << s;
      }
    }
  }
}

TEST_F(ShippedDraws, PieTotalsStayInTheirRangeAndEverySliceIsPositive) {
  std::vector<ChartRecord> charts;
  ReadRecords10(files::AppFile(templates::kCharts).string(), charts);
  // Records start at index 1; slot 0 holds none.
  for (size_t i = 1; i < charts.size(); ++i) {
    const ChartRecord& r = charts[i];
    if (r.Kind != 2) continue;
    SCOPED_TRACE(r.Content);
    for (uint32_t seed = 1; seed <= kDraws; ++seed) {
      SeedRandom(seed);
      int32_t total = 0;
      // Slices are numbered 1 to Count, hence the extra element; slot 0 is not read.
      std::vector<double> values(static_cast<size_t>(r.Count) + 1, 0);
      RandomTQChart2(r.Count, r.MinValue, r.MaxValue, total, values);
      ASSERT_TRUE(total >= r.MinValue && total <= r.MaxValue) << total;
      double sum = 0;
      for (int k = 1; k <= r.Count; ++k) {
        ASSERT_GE(values[static_cast<size_t>(k)], 1);
        sum += values[static_cast<size_t>(k)];
      }
      // Compared without a tolerance: whole numbers of this size add exactly in a double.
      ASSERT_EQ(sum, total);
    }
  }
}

TEST_F(ShippedDraws, MapDistancesGiveShortWholeMapLengths) {
  std::vector<MapRecord> maps;
  ReadRecords5(files::AppFile(templates::kMaps).string(), maps);
  for (size_t i = 1; i < maps.size(); ++i) {
    SCOPED_TRACE(maps[i].PlaceA + " - " + maps[i].PlaceB);
    for (uint32_t seed = 1; seed <= kDraws; ++seed) {
      SeedRandom(seed);
      int32_t distance = maps[i].Distance, scale = 0, mapLength = 0;
      int16_t pattern = 0, places = 0;
      RandomTQMapScale2(distance, pattern, scale, mapLength, places);
      ASSERT_GE(mapLength, 1);
      // The limit applies to the digits before places shifts the decimal point: 12 with places 1
      // is a length of 1.2.
      ASSERT_LE(mapLength, pattern == 0 ? 500 : 50) << "pattern " << pattern;
      // The map length in its unit times the scale is the distance: km = 10^6 mm.
      const int unitExponent = pattern == 0 ? 0 : pattern == 1 ? 1 : 2;  // mm, cm, dm
      // Both sides are in millimetres. For 120 km in pattern 1, a length of 12 with places 0 at
      // scale 1000000 gives 12 * 1000000 * 10 = 120 * 10^6.
      ASSERT_NEAR(static_cast<double>(mapLength) / std::pow(10.0, places) * scale * std::pow(10.0, unitExponent),
                  distance * 1e6, 1e-3);
    }
  }
}

}  // namespace
}  // namespace ard
