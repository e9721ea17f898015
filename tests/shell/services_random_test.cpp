#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "problems/draw/Random.h"
#include "shell/services/RandomData.h"
#include "state/ProblemRecord.h"

namespace ard {
namespace {

constexpr int kSeeds = 300;

TEST(ServicesRandomData, PickDistinctDrawsFromThePool) {
  for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
    SeedRandom(seed);
    auto three = PickDistinct(3, 1, 3, true);
    ASSERT_TRUE(three);
    std::vector<int32_t> sorted = *three;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int32_t>{1, 2, 3}));

    auto many = PickDistinct(60, 10, 12, true);
    ASSERT_TRUE(many);
    ASSERT_EQ(many->size(), 12u);
    std::vector<int32_t> s = *many;
    std::sort(s.begin(), s.end());
    EXPECT_EQ(std::adjacent_find(s.begin(), s.end()), s.end());
    EXPECT_GE(s.front(), 10);
    EXPECT_LE(s.back(), 60);

    auto all = PickDistinct(8, 1, 8, true);
    ASSERT_TRUE(all);
    std::vector<int32_t> everyOne = *all;
    std::sort(everyOne.begin(), everyOne.end());
    EXPECT_EQ(everyOne, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8}));

    auto wide = PickDistinct(2000000000, -2000000000, 4, true);  // a wide range is no burden
    ASSERT_TRUE(wide);
    for (int32_t v : *wide) EXPECT_TRUE(v >= -2000000000 && v <= 2000000000);

    auto repeats = PickDistinct(3, 1, 4, false);
    ASSERT_TRUE(repeats);
    EXPECT_EQ(repeats->size(), 4u);
    for (int32_t v : *repeats) EXPECT_TRUE(v >= 1 && v <= 3);
  }
  EXPECT_FALSE(PickDistinct(3, 1, 5, true));
  EXPECT_FALSE(PickDistinct(3, 1, 5, false));  // the size test holds for repeated draws too
  // Four fit the size test (max - min + 2) but a distinct fourth draw finds the pool empty.
  EXPECT_FALSE(PickDistinct(3, 1, 4, true));
  EXPECT_TRUE(PickDistinct(3, 1, 0, true)->empty());
}

TEST(ServicesRandomData, RandomWithAverageGivesAWholeAverage) {
  for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
    SeedRandom(seed);
    for (int count = 1; count <= 7; ++count) {
      auto row = RandomWithAverage(20, 10, count);
      ASSERT_TRUE(row);
      ASSERT_EQ(row->size(), static_cast<size_t>(count) + 1);
      const int64_t sum = std::accumulate(row->begin() + 1, row->end(), int64_t{0});
      EXPECT_EQ(sum % count, 0) << "seed " << seed << " count " << count;
      for (int i = 1; i <= count; ++i) EXPECT_TRUE((*row)[i] >= 10 && (*row)[i] <= 20) << (*row)[i];
    }
  }
  EXPECT_FALSE(RandomWithAverage(20, 10, 13));
  EXPECT_FALSE(RandomWithAverage(20, 10, 0));
  // A range of two values holds rows of three only when all three are equal.
  for (uint32_t seed = 1; seed <= 50; ++seed) {
    SeedRandom(seed);
    auto row = RandomWithAverage(11, 10, 3);
    if (row) {
      EXPECT_EQ((*row)[1], (*row)[3]);
      EXPECT_EQ((*row)[2], (*row)[3]);
    }
  }
}

TEST(ServicesRandomData, FractionPairsHaveTheirDenominatorRelation) {
  for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
    SeedRandom(seed);
    int32_t a, b, c, d;
    RandomFractionPairMultiple(12, a, b, c, d);
    EXPECT_TRUE(std::max(b, d) % std::min(b, d) == 0 && b != d) << b << " " << d;
    EXPECT_NE(a, b);
    EXPECT_NE(c, d);

    RandomFractionPairCoprime(12, a, b, c, d);
    EXPECT_EQ(std::gcd(b, d), 1) << b << " " << d;

    RandomFractionPairCommonFactor(12, a, b, c, d);
    EXPECT_GE(std::gcd(b, d), 2) << b << " " << d;

    RandomFractionPairDistinct(12, a, b, c, d);
    EXPECT_NE(b, d);
    EXPECT_TRUE(b >= 2 && b <= 12 && d >= 2 && d <= 12);
    EXPECT_TRUE(a >= 0 && a <= 12 && a != b);
    EXPECT_TRUE(c >= 0 && c <= 12 && c != d);
  }
}

PairList Pairs(std::initializer_list<std::pair<int32_t, int32_t>> pairs) {
  PairList out(1);
  out.insert(out.end(), pairs);
  return out;
}

TEST(ServicesRandomData, PairListsAreSortedByRatio) {
  EXPECT_EQ(PairsByRatio(3, 1), Pairs({{3, 2}, {3, 2}, {2, 1}, {2, 1}, {3, 1}, {3, 1}}));
  // (1,1) (1,2) (1,3) (2,1) (2,2) (3,1) before sorting; equal ratios keep the exchange order.
  EXPECT_EQ(PairsWithSumAtMost(4, -1, 0), Pairs({{1, 3}, {1, 2}, {1, 1}, {2, 2}, {2, 1}, {3, 1}}));
  EXPECT_EQ(PairsWithSumAtMost(4, -1, 1), Pairs({{1, 1}, {2, 2}, {2, 1}, {2, 1}, {3, 1}, {3, 1}}));

  for (int16_t mode : std::initializer_list<int16_t>{0, 1, 2, 7}) {
    PairList list = PairsWithSumAtMost(12, 4, mode);
    for (size_t i = 1; i < list.size(); ++i) {
      EXPECT_LE(list[i].first, 4);
      EXPECT_LE(list[i].second, 4);
      EXPECT_LE(list[i].first + list[i].second, 12);
      if (i > 1) { EXPECT_LE(double(list[i - 1].first) / list[i - 1].second, double(list[i].first) / list[i].second); }
      if (mode == 1) { EXPECT_GE(list[i].first, list[i].second); }
      if (mode == 2 || mode == 7) { EXPECT_LE(list[i].first, list[i].second); }
    }
  }
  PairList any = PairsByRatio(4, 9);  // any other mode is (j, i)
  EXPECT_EQ(any.size(), 13u);

  PairList kept = PairsByRatio(4, 1);
  FilterPairsByRatio(1.5, 2, kept);
  ASSERT_EQ(kept.size(), 7u);  // 3/2, 2/1 and 4/2, each twice, after the empty element 0
  EXPECT_EQ(kept[1], std::make_pair(3, 2));
  EXPECT_EQ(kept[2], std::make_pair(3, 2));
  for (size_t i = 3; i < kept.size(); ++i) EXPECT_EQ(kept[i].first, 2 * kept[i].second);
}

TEST(ServicesRandomData, NewGridPointsStayClearOfChosenOnes) {
  struct Case {
    int32_t c;
    std::vector<double> list;
    bool unrelated;
  };
  const Case cases[] = {
      {22, {0, 11}, false},   // both distances divisible by 11
      {30, {14, 21}, true},   // 16 and 9 share no step, the digits differ
      {5, {15, 25}, false},   // the same units digit as both
      {43, {40, 47}, false},  // the same tens as both
      {7, {0, 50}, true},
      {12, {12, 33}, false},  // a distance of 0 counts as divisible: 0 and 21 share 21
      {59, {0, 13, 35}, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsUnrelatedToList(c.c, static_cast<int32_t>(c.list.size()), c.list), c.unrelated) << c.c;
  const std::vector<double> one{11};
  EXPECT_TRUE(IsUnrelatedToList(22, 1, one));  // fewer than two points: always clear
  EXPECT_TRUE(IsUnrelatedToList(22, 5, one));  // n beyond the list reads only what is there

  gProblem.ChoiceList = {0, 11, 40};
  EXPECT_FALSE(IsUnrelatedToList(22, 2));
  EXPECT_TRUE(IsUnrelatedToList(22, 1));
  gProblem.ChoiceList.clear();
}

}  // namespace
}  // namespace ard
