// Divisions whose decimal quotient ends after a known number of places: dividend : divisor is
// the quotient exactly, its last decimal is never 0, and the places stay within the level.
#include <gtest/gtest.h>

#include "problems/draw/Draw.h"

#include <cstdint>
#include <string>

#include "problems/draw/Random.h"
#include "problems/fractions/DecimalPatterns.h"

namespace ard {
namespace {

struct Family {
  const char* name;
  void (*generate)(int32_t&, int32_t&, int32_t&, int16_t&, int16_t, int16_t);
  bool belowOne;
  int16_t places[4][2];  // the places by level, lowest and highest
};

TEST(DecimalDivision, QuotientsTerminateWithinTheStatedPlaces) {
  const Family families[] = {
      {"RandomDecimalDivision", &RandomDecimalDivision, false, {{1, 4}, {1, 2}, {1, 4}, {1, 2}}},
      {"RandomDecimalDivision2", &RandomDecimalDivision2, true, {{2, 5}, {2, 4}, {2, 5}, {2, 4}}},
  };
  for (const Family& f : families)
    for (int16_t level = 0; level <= 3; ++level)
      for (int16_t drawPower : {int16_t{-1}, int16_t{0}})
        for (uint32_t seed = 1; seed <= 1500; ++seed) {
          SeedRandom(seed);
          int32_t dividend = 0, divisor = 0, quotient = 0;
          int16_t places = -1;
          f.generate(dividend, divisor, quotient, places, level, drawPower);
          const std::string what = std::string(f.name) + " level " + std::to_string(level) + ": " +
                                   std::to_string(dividend) + " : " + std::to_string(divisor) + " = " +
                                   std::to_string(quotient) + " / 10^" + std::to_string(places);
          ASSERT_GE(places, f.places[level][0]) << what;
          ASSERT_LE(places, f.places[level][1]) << what;
          ASSERT_GT(divisor, 0) << what;
          ASSERT_EQ(int64_t{dividend} * IntPower(10, places), int64_t{quotient} * divisor) << what;
          ASSERT_NE(quotient % 10, 0) << what;  // so the division ends exactly at the last place
          ASSERT_LT(dividend, IntPower(10, 9 - places)) << what;
          if (f.belowOne) {
            ASSERT_LT(quotient, IntPower(10, places)) << what;
          } else {  // at least one digit before the comma, at most nine digits in all
            ASSERT_GE(quotient, IntPower(10, places)) << what;
            ASSERT_LT(quotient, IntPower(10, 9 - places)) << what;
          }
          // Without the power draw the divisor holds one of the primes 2 and 5 only.
          if (drawPower == 0) {
            ASSERT_NE(divisor % 10, 0) << what;
          }
        }
}

TEST(DecimalDivision, ALevelOutsideZeroToThreeGivesZerosAndKeepsThePlaces) {
  for (int16_t level : {int16_t{-1}, int16_t{4}}) {
    int32_t dividend = 5, divisor = 6, quotient = 7;
    int16_t places = 3;
    RandomDecimalDivision(dividend, divisor, quotient, places, level, -1);
    EXPECT_TRUE(dividend == 0 && divisor == 0 && quotient == 0 && places == 3);
  }
}

}  // namespace
}  // namespace ard
