// Divisibility questions: of the five candidates exactly one has the property asked, and the
// position names it; on the screen's range every candidate lies in the range. The screen's model
// answers end on any range, also where no number of the range fits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "problems/arithmetic/PracticeScreens.h"
#include "problems/draw/Random.h"
#include "problems/numbers/Divisibility.h"

namespace ard {
namespace {

using Property = std::function<bool(int64_t)>;

// Makes one question on [min, max] and gives back the property its answer must have.
using ListMaker =
    std::function<Property(int32_t min, int32_t max, int32_t& number, int16_t& position, std::vector<double>& list)>;

struct Maker {
  std::string name;
  ListMaker make;
};

std::vector<Maker> Makers() {
  std::vector<Maker> makers;
  for (int32_t d : {2, 3, 5, 9}) {
    // The divisor is captured by value because the makers run long after this loop has ended. The
    // property has one argument and is applied to each candidate later.
    makers.push_back({"RandomDivide2593_1 d=" + std::to_string(d),
                      [d](int32_t min, int32_t max, int32_t& n, int16_t& p, std::vector<double>& l) {
                        RandomDivide2593_1(d, min, max, n, p, l);
                        return Property([d](int64_t v) { return v % d == 0; });
                      }});
    // Here the roles are swapped: four candidates are multiples of d and the answer is the one
    // that is not.
    makers.push_back({"RandomDivide2593_2 d=" + std::to_string(d),
                      [d](int32_t min, int32_t max, int32_t& n, int16_t& p, std::vector<double>& l) {
                        RandomDivide2593_2(d, min, max, n, p, l);
                        return Property([d](int64_t v) { return v % d != 0; });
                      }});
  }
  makers.push_back({"RandomDivide2593_3", [](int32_t min, int32_t max, int32_t& n, int16_t& p, std::vector<double>& l) {
                      // The generator picks the two divisors itself, so the property can be built
                      // only after the call. It copies them, since a and b are gone once the maker
                      // returns.
                      int32_t a = 0, b = 0;
                      RandomDivide2593_3(min, max, a, b, n, p, l);
                      return Property([a, b](int64_t v) { return v % a == 0 && v % b == 0; });
                    }});
  makers.push_back({"RandomDivide2593_4", [](int32_t min, int32_t max, int32_t& n, int16_t& p, std::vector<double>& l) {
                      int32_t a = 0, b = 0;
                      RandomDivide2593_4(min, max, a, b, n, p, l);
                      return Property([a, b](int64_t v) { return v % a == 0 && v % b != 0; });
                    }});
  makers.push_back({"RandomDivide2593_5", [](int32_t min, int32_t max, int32_t& n, int16_t& p, std::vector<double>& l) {
                      int32_t a = 0, b = 0;
                      RandomDivide2593_5(min, max, a, b, n, p, l);
                      return Property([a, b](int64_t v) { return v % a != 0 && v % b != 0; });
                    }});
  return makers;
}

struct Range {
  int32_t min, max;
  bool entriesInRange;  // the range leaves room for every candidate
};

TEST(Divisibility, ExactlyOneCandidateHasThePropertyAndThePositionNamesIt) {
  // The narrow ranges cannot hold five suitable candidates: 1 to 9 has no common multiple of 2 and
  // 5, and 5 to 5 has a single number. There the property and the position must still hold, but
  // candidates may leave the range.
  const Range ranges[] = {{10, 9999, true}, {100, 999, true}, {1, 100000, true},
                          {10, 99, false},  {1, 9, false},    {5, 5, false}};
  for (const Maker& m : Makers())
    for (const Range& r : ranges)
      for (uint32_t seed = 1; seed <= 200; ++seed) {
        SeedRandom(seed);
        // Neither start value can pass as a result: a position of -1 fails the check below if the
        // generator does not write it.
        int32_t number = -1;
        int16_t position = -1;
        std::vector<double> list;
        const Property has = m.make(r.min, r.max, number, position, list);
        std::string what = m.name + " [" + std::to_string(r.min) + ", " + std::to_string(r.max) + "]:";
        for (double v : list) what += " " + std::to_string(static_cast<int64_t>(v));
        // The candidates sit at 1 to 5, so the position indexes the list directly. Size and
        // position are asserted first because the lines after them rely on both.
        ASSERT_EQ(list.size(), 6u) << what;
        ASSERT_TRUE(position >= 1 && position <= 5) << what;
        ASSERT_EQ(list[static_cast<size_t>(position)], number) << what;
        ASSERT_TRUE(has(number)) << what;
        // Entry 0 is no candidate and has to be skipped; a 0 there, for example, would count as a
        // multiple of every divisor.
        const auto count =
            std::count_if(list.begin() + 1, list.end(), [&](double v) { return has(static_cast<int64_t>(v)); });
        ASSERT_EQ(count, 1) << what;
        for (size_t k = 1; k <= 5 && r.entriesInRange; ++k) ASSERT_TRUE(list[k] >= r.min && list[k] <= r.max) << what;
      }
}

TEST(Divisibility, OrderedPairsAskForTheFirstDivisorOnly) {
  // Each pair is kept once. Ten is the number of ordered pairs from 2, 3, 5 and 9 that never join
  // 3 with 9: 4 * 3 = 12, less two. No number is a multiple of 9 but not of 3.
  std::vector<std::pair<int32_t, int32_t>> seen;
  for (uint32_t seed = 1; seed <= 400; ++seed) {
    SeedRandom(seed);
    int32_t a = 0, b = 0, number = 0;
    int16_t position = 0;
    std::vector<double> list;
    RandomDivide2593_4(10, 9999, a, b, number, position, list);
    if (std::find(seen.begin(), seen.end(), std::make_pair(a, b)) == seen.end()) seen.emplace_back(a, b);
  }
  // Both orders of a pair occur: (2, 3) and (3, 2) are different questions.
  EXPECT_EQ(seen.size(), 10u);
  EXPECT_NE(std::find(seen.begin(), seen.end(), std::make_pair(2, 3)), seen.end());
  EXPECT_NE(std::find(seen.begin(), seen.end(), std::make_pair(3, 2)), seen.end());
}

TEST(Divisibility, ADivisorBelowTwoWritesNothing) {
  int32_t number = 7;
  int16_t position = 3;
  std::vector<double> list = {1, 2};
  // Every whole number is a multiple of 1, so no wrong candidates would exist, and a remainder by
  // 0 is undefined. All three outputs must keep their presets.
  RandomDivide2593_1(1, 10, 99, number, position, list);
  RandomDivide2593_2(0, 10, 99, number, position, list);
  EXPECT_TRUE(number == 7 && position == 3 && list.size() == 2u);
}

// The model answers search by drawing; on a teacher's range of 1 to 9 the drawing alone would
// never end for a common multiple of 5 and 9 or for two multiples of 9 that are odd.
TEST(Divisibility, ModelAnswersEndAndFitOnEveryRange) {
  // In no pair is d a multiple of e. With 9 and 3, for instance, MakeMultiplesNotOf would have no
  // number to give.
  const std::pair<int32_t, int32_t> pairs[] = {{2, 3}, {2, 5}, {2, 9}, {3, 5}, {5, 9}, {9, 2}, {5, 3}};
  const std::pair<int32_t, int32_t> ranges[] = {{1, 9}, {10, 9999}, {7, 7}, {40, 50}, {1, 2}};
  for (auto [d, e] : pairs)
    for (auto [low, high] : ranges)
      for (uint32_t seed = 1; seed <= 30; ++seed) {
        SeedRandom(seed);
        const std::string what = std::to_string(d) + "," + std::to_string(e) + " on [" + std::to_string(low) + ", " +
                                 std::to_string(high) + "]";
        const int32_t common = MakeCommonMultiple(d, e, low, high);
        // Only the lower end is checked, because the answer may have to pass the upper one: on 1
        // to 9 the smallest common multiple of 5 and 9 is 45.
        ASSERT_TRUE(common % d == 0 && common % e == 0 && common >= low) << what << ": " << common;

        int32_t first = 0, second = 0;
        MakeMultiplesNotOf(d, e, low, high, first, second);
        ASSERT_NE(first, second) << what;
        // For 9 and 2 on 1 to 9 only 9 itself fits, so the second number must lie above the range,
        // at 27 or beyond.
        for (int32_t v : {first, second}) ASSERT_TRUE(v % d == 0 && v % e != 0 && v >= low) << what << ": " << v;

        std::vector<double> list;
        MakeChoiceWithMultiple(d, low, high, list);
        ASSERT_EQ(list.size(), 5u) << what;
        std::vector<double> sorted = list;
        // Sorting a copy brings equal values next to each other for adjacent_find and puts the
        // smallest in front for the last check.
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << what;
        ASSERT_TRUE(std::any_of(list.begin(), list.end(), [&](double v) { return static_cast<int64_t>(v) % d == 0; }))
            << what;
        // The range 1 to 2 has two numbers for five different choices, so the upper end cannot be
        // required here either.
        ASSERT_GE(sorted.front(), low) << what;
      }
}

// Where the range holds what is asked, the answers come from the range.
TEST(Divisibility, ModelAnswersStayInARangeThatHoldsThem) {
  for (uint32_t seed = 1; seed <= 300; ++seed) {
    SeedRandom(seed);
    const int32_t common = MakeCommonMultiple(5, 9, 10, 9999);
    EXPECT_TRUE(common >= 10 && common <= 9999);
    int32_t first = 0, second = 0;
    // Odd multiples of 9 are plentiful here, from 27 up to 9999, so neither number has a reason to
    // leave the range.
    MakeMultiplesNotOf(9, 2, 10, 9999, first, second);
    EXPECT_TRUE(first >= 10 && first <= 9999 && second >= 10 && second <= 9999);
    std::vector<double> list;
    // A tight case that still fits: 18 is the only multiple of 9 among the eleven numbers from 10
    // to 20.
    MakeChoiceWithMultiple(9, 10, 20, list);
    for (double v : list) EXPECT_TRUE(v >= 10 && v <= 20);
  }
}

}  // namespace
}  // namespace ard
