// Word-problem and time numbers: the numbers the pupil computes with come out whole and the
// stories' relations hold.
#include <gtest/gtest.h>

#include "problems/draw/Draw.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "problems/draw/Random.h"
#include "problems/time/Calendar.h"
#include "problems/units/Units.h"
#include "problems/wordproblems/WordAndTime.h"
#include "state/ProblemRecord.h"
#include "state/ProgramState.h"

namespace ard {
namespace {

// Seeds tried per set of bounds or per test; the tests with more nested loops use smaller counts
// of their own.
constexpr uint32_t kSeeds = 1500;

// The percentage comes back as a whole number with its decimal places apart: percent 125 with
// places 1 means 12.5 %. For an amount of 200 the part is 25, and 25 x 100 x 10 equals 200 x 125.
TEST(WordAndTime, APercentageOfAnAmountIsAWholePart) {
  struct Bounds {
    int32_t minA, maxA, minP, maxP;
  };
  // The percentage screen, the calculator screen and a template record's bounds.
  const Bounds bounds[] = {{10, 1000000, 1, 99}, {1, 1000, 1, 1000}, {100, 5000, 5, 50}};
  for (const Bounds& b : bounds)
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
      // Seeding anew in each round makes its numbers independent of the rounds before it.
      SeedRandom(seed);
      double amount = -1, part = -1, percent = -1;
      int16_t places = -1;
      RandomPercent(b.minA, b.maxA, b.minP, b.maxP, amount, part, percent, places);
      const std::string what = std::to_string(percent) + "/10^" + std::to_string(places) + " % of " +
                               std::to_string(amount) + " = " + std::to_string(part);
      ASSERT_TRUE(places >= 0 && places <= 2) << what;
      ASSERT_EQ(part, std::floor(part)) << what;
      // part x 100 x 10^places = amount x percent, in whole numbers
      ASSERT_EQ(static_cast<int64_t>(part) * 100 * IntPower(10, places),
                static_cast<int64_t>(amount) * static_cast<int64_t>(percent))
          << what;
      ASSERT_TRUE(amount >= b.minA && amount <= b.maxA) << what;
      // No upper limit is tested because percent is scaled by its places: 12.5 % is held as 125,
      // above a maxP of 99.
      ASSERT_GE(percent, 1) << what;
    }
}

TEST(WordAndTime, DistanceOverSpeedIsTheTimeInTwoUnits) {
  for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
    SeedRandom(seed);
    double distance = 0, speed = 0;
    int16_t time = 0, big = 0, small = 0;
    RandomTQphysics4(500, 20, 5, 60, 0, distance, speed, time, big, small);
    const std::string what = std::to_string(distance) + " / " + std::to_string(speed) + " = " + std::to_string(time);
    // At least 60 small units, so that the larger unit in the answer is not zero.
    ASSERT_GE(time, 60) << what;
    // A time of 135 must be split into 2 and 15.
    ASSERT_EQ(big * 60 + small, time) << what;
    ASSERT_TRUE(small >= 0 && small < 60 && big >= 1) << what;
    // In tenths, so that a speed with one decimal compares exactly.
    ASSERT_EQ(std::llround(distance * 10), std::llround(speed * 10) * time) << what;
    // The distance may pass the requested 500 by up to a fifth, so up to 600 is accepted.
    ASSERT_LE(distance, 500 * 1.2) << what;
  }
  // A long distance at a slow speed still gives a time that fits its 16 bits.
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    SeedRandom(seed);
    double distance = 0, speed = 0;
    int16_t time = 0, big = 0, small = 0;
    // Ten million at a speed of 2 would take 5000000, far beyond the 32767 an int16_t holds. The
    // product check below fails if the time was cut down without the distance being fitted to it.
    RandomTQphysics4(10000000, 1000, 1, 2, 0, distance, speed, time, big, small);
    ASSERT_GE(time, 60);
    ASSERT_EQ(std::llround(distance * 10), std::llround(speed * 10) * time);
  }
}

TEST(WordAndTime, StoryNumbersHoldTheirOperation) {
  for (int16_t dataType = 1; dataType <= 3; ++dataType)
    for (uint32_t seed = 1; seed <= 400; ++seed) {
      SeedRandom(seed);
      // The largest number allowed in the story, for the first number as well as the result.
      const int64_t x = dataType == 1 ? 20 : dataType == 2 ? 100 : 1000;
      for (int16_t kind = 1; kind <= 4; ++kind) {
        int32_t first = -1, result = -1;
        int16_t second = -1;
        RandomTQType1_General2_3(kind, dataType, first, result, second);
        const std::string what = std::to_string(first) + " op" + std::to_string(kind) + " " + std::to_string(second) +
                                 " = " + std::to_string(result);
        // Kinds 1 to 4 are addition, subtraction, multiplication and division. The product is
        // computed in 64 bits so that the expected value itself cannot overflow.
        const int64_t expected = kind == 1   ? first + second
                                 : kind == 2 ? first - second
                                 : kind == 3 ? int64_t{first} * second
                                             : first / second;
        ASSERT_EQ(result, expected) << what;
        ASSERT_TRUE(first >= 1 && second >= 1 && result >= 1 && result <= x && first <= x) << what;
        // Integer division above would hide a remainder, so exactness is tested separately.
        ASSERT_TRUE(kind != 4 || first % second == 0) << what;
        ASSERT_TRUE(kind < 3 || (second >= 2 && second <= 9)) << what;

        // The pair generator serves only multiplication and division. It returns no result, so the
        // limit is tested on the product for kind 3 and on the dividend for kind 4.
        if (kind >= 3) {
          int32_t f = -1;
          int16_t s = -1;
          RandomTQMulDivPair(kind, dataType, f, s);
          ASSERT_TRUE(s >= 2 && s <= 9 && f >= 1) << f << " " << s;
          ASSERT_LE(kind == 3 ? int64_t{f} * s : f, x) << f << " " << s;
          ASSERT_TRUE(kind != 4 || f % s == 0) << f << " " << s;
        }
      }
      for (int16_t kind = 1; kind <= 2; ++kind) {  // no carrying or borrowing, column by column
        int32_t first = -1, second = -1;
        RandomTQType1_General3(kind, dataType, first, second);
        ASSERT_TRUE(first >= 1 && second >= 1) << first << " " << second;
        // Compares units, tens and hundreds in turn: 45 + 32 passes with 5 + 2 and 4 + 3, while 45
        // + 37 would fail in the units.
        for (int64_t place = 1; place <= 100; place *= 10) {
          const int64_t a = first / place % 10, b = second / place % 10;
          if (dataType == 1) break;  // within 20 the tens are the point of the exercise
          ASSERT_TRUE(kind == 1 ? a + b <= 9 : b <= a) << first << (kind == 1 ? " + " : " - ") << second;
        }
        // The limits are 99 and 999, not the 100 and 1000 used above, because a sum without
        // carrying has no more digits than its larger number.
        ASSERT_LE(kind == 1 ? first + second : first, dataType == 1 ? 20 : dataType == 2 ? 99 : 999);
      }
    }
  // A kind or data type outside the set writes nothing, not even the factor.
  int32_t first = 5, result = 6;
  int16_t second = 7;
  RandomTQType1_General2_3(5, 1, first, result, second);
  RandomTQType1_General2_3(1, 4, first, result, second);
  // Kind 1 is an addition, which this generator does not handle, so the values set before must
  // survive. The next call does the same with data type 0.
  RandomTQMulDivPair(1, 1, first, second);
  RandomTQMulDivPair(3, 0, first, second);
  EXPECT_TRUE(first == 5 && result == 6 && second == 7);
}

TEST(WordAndTime, YearsKnowTheirCenturyAndEventYearsComeFromTheLists) {
  // The test reads gProblem and expects the built-in event lists, so it starts from a fresh
  // program state.
  ResetProgramState();
  for (uint32_t seed = 1; seed <= 600; ++seed) {
    SeedRandom(seed);
    for (int16_t kind = 1; kind <= 6; ++kind) {
      int32_t year = -1, year2 = -1, unused = -1, place = -1;
      int16_t difference = -1;
      RandomTQTimeYear1(kind, year, year2, unused, place, difference);
      const std::string what = "kind " + std::to_string(kind) + ": " + std::to_string(year);
      // The century has no output parameter; it comes back through the global record and must be
      // read before the next call replaces it.
      const int32_t century = gProblem.ExtraNumber1;
      switch (kind) {
        case 1:
        case 2:
          ASSERT_TRUE(year >= 100 && year <= 3000) << what;
          ASSERT_EQ((century - 1) * 100 + place, year) << what;  // 2000 is year 100 of the 20th
          ASSERT_TRUE(place >= 1 && place <= 100) << what;
          break;
        case 3:
          ASSERT_TRUE(year >= 1001 && year <= CurrentYear()) << what;
          break;
        case 4:
          ASSERT_TRUE(year == 1890 || year == 1945 || year == 1671 || year == 1794) << what;
          // This shorter formula is right for these four years because none ends in 00: 1890 / 100
          // + 1 = 19.
          ASSERT_EQ(century, year / 100 + 1) << what;
          break;
        case 5:
          ASSERT_TRUE(year == 1890 || year == 1945 || year == 1671 || year == 1794) << what;
          ASSERT_EQ(year2, CurrentYear());
          ASSERT_EQ(difference, year2 - year);
          break;
        default:
          ASSERT_TRUE(year == 1890 || year == 1945) << what;
          ASSERT_TRUE(year2 == 1671 || year2 == 1794) << what;
          // year2 comes from the list with the earlier years, so the plain difference would be
          // negative: 1671 and 1945 must give 274.
          ASSERT_EQ(difference, std::abs(year2 - year));
          ASSERT_EQ(gProblem.YearEvents.size(), 8u);  // the inventions list stays for the screen
          break;
      }
      unused = 0;
    }
  }
  int32_t y = 0, y2 = 0, u = 0, place = 0;
  int16_t d = 0;
  gProblem.ExtraNumber1 = 0;
  for (int32_t target : {2000, 2001, 1900}) {  // the century rule at its edges
    // A target year cannot be requested, so seeds are tried until kind 1 happens to draw it from
    // 100 to 3000.
    for (uint32_t seed = 1; seed < 200000; ++seed) {
      SeedRandom(seed);
      RandomTQTimeYear1(1, y, y2, u, place, d);
      if (y == target) break;
    }
    // Fails if the seeds ran out before the target came up, so the checks below cannot run on some
    // other year.
    ASSERT_EQ(y, target);
    // 1900 and 2000 close their centuries and give 19 and 20 with place 100, while 2001 opens the
    // 21st with place 1.
    EXPECT_EQ(gProblem.ExtraNumber1, target == 2001 ? 21 : target / 100);
    EXPECT_EQ(place, target == 2001 ? 1 : 100);
  }
}

TEST(WordAndTime, YearEventTextsComeFromTheRegisteredSource) {
  // The years carry the kind of the list that was asked for, so kind 2 would give 1002 and 2002.
  SetYearEventsSource([](int kind, std::vector<YearEvent>& table) {
    table = {{"event " + std::to_string(kind), 1000 + kind}, {"second", 2000 + kind}};
  });
  int32_t year = 0, year2 = 0, unused = 0, place = 0;
  int16_t difference = 0;
  SeedRandom(3);
  RandomTQTimeYear1(4, year, year2, unused, place, difference);
  // Taken out before the first ASSERT, which can leave the test early and would let the lambda
  // stay registered for later tests.
  SetYearEventsSource(nullptr);
  ASSERT_EQ(gProblem.YearEvents.size(), 2u);
  EXPECT_EQ(gProblem.YearEvents[0].Text.rfind("event ", 0), 0u);
  // Either list may be the one drawn, so the years of both kinds are accepted.
  EXPECT_TRUE(year == 1001 || year == 1002 || year == 2001 || year == 2002);
}

TEST(WordAndTime, TwoUnitTimesDivideExactly) {
  bool sawWeeks = false;
  for (uint32_t seed = 1; seed <= 6000; ++seed) {
    SeedRandom(seed);
    int16_t unit = -1, divisor = -1, big = -1, small = -1;
    RandomClockDiv2_1(unit, divisor, big, small);
    const std::string what = std::to_string(big) + " " + TimeUnitName(unit) + " " + std::to_string(small) + " " +
                             TimeUnitName(static_cast<int16_t>(unit - 1)) + " : " + std::to_string(divisor);
    // The smaller unit is unit - 1, so 0 cannot be drawn, and 5 is not in the set either.
    ASSERT_TRUE(unit == 1 || unit == 2 || unit == 3 || unit == 4 || unit == 6 || unit == 7) << what;
    const int64_t f = TimeUnitFactor(static_cast<int16_t>(unit - 1));
    ASSERT_TRUE(divisor >= 2 && divisor <= 9) << what;
    ASSERT_TRUE(small >= 0 && small < f) << what;
    ASSERT_TRUE(big >= 1 && big <= TimeUnitMax(unit)) << what;
    // The whole must divide even though the larger part does not. With a factor of 60, 5 and 20
    // divided by 4 is 320 / 4 = 80: the 1 left from 5 carries over as 60, and 60 + 20 gives 20.
    ASSERT_EQ((big * f + small) % divisor, 0) << what;
    // The quotient's larger part is big / divisor, so the remainder of the larger part is carried.
    ASSERT_NE(big % divisor, 0) << what;
    sawWeeks = sawWeeks || unit == 4;
  }
  // Shows that unit 4 can be drawn at all; the checks in the loop would pass without it.
  EXPECT_TRUE(sawWeeks);
}

TEST(WordAndTime, TheFirstTimeQuantityIsTheLarger) {
  for (int16_t kind = 1; kind <= 2; ++kind)
    for (int16_t size = 1; size <= 3; ++size)
      for (uint32_t seed = 1; seed <= 500; ++seed) {
        SeedRandom(seed);
        int32_t b1 = -1, s1 = -1, b2 = -1, s2 = -1;
        RandomT5205b(kind, size, b1, s1, b2, s2);
        // A strictly larger big part settles the order whatever the small parts are: 5 and 1 is
        // still more than 4 and 59.
        ASSERT_GT(b1, b2) << kind << "," << size;
        ASSERT_GE(b2, 1);
        ASSERT_TRUE(s1 >= 1 && s1 <= 59 && s2 >= 1 && s2 <= 59);
        ASSERT_TRUE(kind != 2 || size != 1 || b1 <= 23);  // hours of a day
      }
  int32_t b1 = 4, s1 = 4, b2 = 4, s2 = 4;
  // Kind 3 here and size 4 in the next call lie outside the set, so all four values must stay at
  // 4.
  RandomT5205b(3, 1, b1, s1, b2, s2);
  RandomT5205b(1, 4, b1, s1, b2, s2);
  EXPECT_TRUE(b1 == 4 && s1 == 4 && b2 == 4 && s2 == 4);
}

}  // namespace
}  // namespace ard
