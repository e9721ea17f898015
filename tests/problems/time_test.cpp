// Clock times, time quantities, the column and conversion exercises with time units, and the
// calendar questions and date stories (checked against the standard library's calendar).
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "generator_test_support.h"
#include "problems/time/Calendar.h"
#include "problems/time/CalendarQuestions.h"
#include "problems/time/ClockTime.h"
#include "problems/units/Units.h"

namespace ard {
namespace {

using namespace gentest;
namespace chr = std::chrono;

TEST(ClockTimes, HoursAndMinutes) {
  using Clock2 = void (*)(int16_t&, int16_t&);
  // The bounds are inclusive, and minutes start at 0. A minuteHi of 0 means full hours, with a
  // step of 1 so that the remainder test stays valid.
  struct Case {
    const char* name;
    Clock2 gen;
    int16_t hourLo, hourHi, minuteHi, minuteStep;
  } cases[] = {
      {"T2101", &RandomT2101, 1, 24, 0, 1},   {"T2101a", &RandomT2101a, 1, 12, 0, 1},
      {"T2101b", &RandomT2101b, 13, 24, 0, 1}, {"T2201", &RandomT2201, 1, 24, 30, 5},
      {"T2201a", &RandomT2201a, 1, 12, 25, 5}, {"T2201b", &RandomT2201b, 13, 24, 30, 5},
      {"T3101b", &RandomT3101b, 1, 24, 55, 5},
  };
  ForSeeds([&](uint32_t) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      // Starting at -1, outside each allowed range, makes a generator that leaves an output
      // unwritten fail the checks.
      int16_t h = -1, m = -1;
      c.gen(h, m);
      ASSERT_TRUE(h >= c.hourLo && h <= c.hourHi) << h;
      ASSERT_TRUE(m >= 0 && m <= c.minuteHi && m % c.minuteStep == 0) << m;
      // 25 is a multiple of five inside the range, so the general check would let it pass. This
      // generator must leave it out.
      if (c.gen == &RandomT3101b) { ASSERT_NE(m, 25); }
    }
    const struct {
      int16_t mode, hourHi, minuteLo, minuteHi, step;
    } modes101[] = {{0, 24, 0, 55, 5}, {1, 12, 0, 55, 5}, {2, 12, 30, 55, 5}},
      modes202[] = {{0, 24, 0, 59, 1}, {1, 12, 0, 59, 1}, {2, 24, 30, 59, 1}};
    for (const auto& md : modes101) {
      int16_t h = -1, m = -1;
      RandomT3101(h, m, md.mode);
      ASSERT_TRUE(h >= 1 && h <= md.hourHi && m >= md.minuteLo && m <= md.minuteHi && m % md.step == 0);
    }
    // The step is not tested here because it is 1 in these modes, so any whole minute fits.
    for (const auto& md : modes202) {
      int16_t h = -1, m = -1;
      RandomT3202(h, m, md.mode);
      ASSERT_TRUE(h >= 1 && h <= md.hourHi && m >= md.minuteLo && m <= md.minuteHi);
    }
    int16_t h = 7, m = 8;
    RandomT3101(h, m, 3);
    ASSERT_TRUE(h == 7 && m == 8) << "an unknown mode draws nothing";
  });
}

TEST(TimeQuantities, StartPlusDurationStories) {
  ForSeeds([](uint32_t) {
    for (int16_t size = 1; size <= 3; ++size) {
      int32_t sh, sm, dh, dm, eh, em;
      RandomT3203b(size, sh, sm, dh, dm, eh, em);
      // Comparing in minutes also covers the carry into the hour: 8:50 plus 1:20 is 530 + 80 = 610
      // minutes, which must come back as 10:10.
      ASSERT_EQ(60 * eh + em, 60 * (sh + dh) + sm + dm);
      ASSERT_TRUE(em >= 0 && em < 60 && sm >= 1 && sm <= 59 && dm >= 1 && dm <= 59);
      ASSERT_TRUE(sh >= 5 && sh <= (size == 1 ? 9 : 8));
      // The duration's hours depend on the size: 1 to 2 for size 1, 1 to 3 for size 2 and 3 to 8
      // for size 3.
      ASSERT_TRUE(dh >= (size == 3 ? 3 : 1) && dh <= (size == 1 ? 2 : size == 2 ? 3 : 8));
      RandomT3203a(size, sh, sm, dh, dm, eh, em);
      // This variant adds minutes only, so dh is left out of the sum and must come back as 0.
      ASSERT_EQ(60 * eh + em, 60 * sh + sm + dm);
      ASSERT_EQ(dh, 0);
      ASSERT_TRUE(dm >= 5 && dm <= 59);
      ASSERT_LE(eh - sh, 1) << "the hour changes by one at most";
    }
  });
}

TEST(TimeQuantities, WordProblemQuantities) {
  ForSeeds([](uint32_t) {
    for (int16_t kind = 1; kind <= 2; ++kind)
      for (int16_t pattern = 1; pattern <= 3; ++pattern) {
        SCOPED_TRACE(testing::Message() << kind << "/" << pattern);
        int32_t a, b, c, d;
        RandomT5205a(kind, pattern, a, b, c, d);
        ASSERT_TRUE(a >= 1 && c >= 1 && b >= 1 && b <= 59 && d >= 1 && d <= 59);
        // In this case the two larger parts together must stay within 23.
        if (kind == 2 && pattern == 1) { ASSERT_LE(a + c, 23); }
        int16_t factor = -1;
        RandomT5205c(kind, pattern, a, b, factor);
        ASSERT_TRUE(a >= 1 && factor >= 2 && b >= 1 && b <= 59);
        if (kind == 1 && pattern == 1) { ASSERT_LE(a * factor, 300); }
        RandomT5205d(kind, pattern, a, b, factor);
        ASSERT_GE(factor, 2);
        ASSERT_TRUE(b >= 0 && b < 60);
        // Here a and b are the dividend, so it is turned into the smaller unit before the division
        // is checked.
        const int32_t total = 60 * a + b;
        ASSERT_EQ(total % factor, 0) << "an exact division";
        // With 3 and 20 divided by 4, the total is 200 and the quotient 50, which passes. With 3
        // and 0 divided by 3, the quotient is 60, whose smaller part is 0, and that is refused.
        ASSERT_TRUE(total / factor % 60 >= 1) << "the answer has 1 to 59 in the smaller unit";
      }
  });
}

// factor is how many smaller units make one larger unit. bound is an exclusive limit for the
// larger part.
struct ColumnUnit {
  int32_t factor, bound;
};
// The unit number names the larger unit, while its factor is looked up under the next smaller one,
// hence unit - 1. EXPECT is used because an ASSERT needs a function that returns void.
ColumnUnit UnitOf(int16_t unit) {
  EXPECT_TRUE(unit == 1 || unit == 2 || unit == 3 || unit == 4 || unit == 6 || unit == 7) << unit;
  return {TimeUnitFactor(static_cast<int16_t>(unit - 1)), TimeUnitMax(unit)};
}

// a and b are the larger and smaller part of the first quantity, c and d those of the second. Each
// call may draw another unit, so cu has to be fetched again before its results are checked.
TEST(TimeColumns, CarryBorrowAndDivisibility) {
  ForSeeds([](uint32_t) {
    int16_t u, op, a, b, c, d;
    RandomClockAdd1(u, op, a, b, c, d);
    ColumnUnit cu = UnitOf(u);
    ASSERT_TRUE(op == 0 && a >= 1 && a < cu.bound && c >= 1 && c < cu.bound && b >= 0 && d >= 0);
    ASSERT_LT(b + d, cu.factor) << "no carrying";
    RandomClockAdd2(u, op, a, b, c, d);
    cu = UnitOf(u);
    // Each smaller part is at most factor - 1, which gives the upper limit: with a factor of 60,
    // 59 + 59 = 118.
    ASSERT_TRUE(op == 0 && b + d >= cu.factor && b + d <= 2 * cu.factor - 2) << "carrying";
    RandomClockAdd3(u, op, a, b, c, d);
    cu = UnitOf(u);
    // Equal larger parts are allowed here because b > d already keeps the difference above zero.
    // With borrowing, below, a must be strictly larger than c.
    ASSERT_TRUE(op == 1 && a >= c && c >= 1 && b > d && d >= 0 && b < cu.factor) << "no borrowing";
    RandomClockAdd4(u, op, a, b, c, d);
    cu = UnitOf(u);
    ASSERT_TRUE(op == 1 && a > c && c >= 1 && b < d && d < cu.factor) << "borrowing";
    int32_t rm = 0, rn = 0;
    // Both quantities go in as totals of the smaller unit: with a factor of 60, 5 and 10 less 3
    // and 40 is 310 - 220 = 90.
    CalcCompound(1, 0, 1, a * cu.factor + b, 0, c * cu.factor + d, 0, 0, rm, rn);
    ASSERT_GT(rm, 0) << "the difference is positive";

    int16_t k;
    RandomClockMulti1(u, k, a, b);
    cu = UnitOf(u);
    // The smaller part times k stays below the factor, so nothing carries: 3 x 15 = 45 passes with
    // a factor of 60. RandomClockMulti2 must carry instead, as 4 x 15 = 60 does.
    ASSERT_TRUE(k >= 2 && k <= 9 && a >= 1 && a < cu.bound && k * b < cu.factor);
    RandomClockMulti2(u, k, a, b);
    cu = UnitOf(u);
    ASSERT_TRUE(k * b >= cu.factor && b < cu.factor);
    RandomClockDiv1(u, k, a, b);
    cu = UnitOf(u);
    // Both parts divide by k on their own, so no remainder passes from the larger unit to the
    // smaller.
    ASSERT_TRUE(k >= 2 && k <= 9 && a % k == 0 && b % k == 0 && a >= k && a < cu.bound && b < cu.factor);
  });
}

TEST(TimeColumns, ConversionsBetweenNeighbouringUnits) {
  ForSeeds([](uint32_t) {
    int16_t u, shape, direction;
    int32_t major = -1, minor = -5;
    RandomChangeTimeUnit1(u, shape, direction, major);
    ColumnUnit cu = UnitOf(u);
    ASSERT_EQ(shape, 1);
    ASSERT_TRUE(direction == 0 || direction == 1);
    // Direction 1 starts from the larger unit. In the other direction major holds a count of
    // smaller units, which must be a whole multiple of the factor.
    if (direction == 1) {
      ASSERT_TRUE(major >= 1 && major < cu.bound);
    } else {
      ASSERT_TRUE(major % cu.factor == 0 && major >= cu.factor && major < 10000) << major;
    }
    RandomChangeTimeUnit2(u, shape, direction, major, minor);
    cu = UnitOf(u);
    ASSERT_EQ(shape, 2);
    if (direction == 1) {
      ASSERT_TRUE(major >= 1 && major < cu.bound && minor >= 1 && minor < cu.factor);
    } else {
      // A remainder is needed for an answer in two parts: with a factor of 60, 135 becomes 2 and
      // 15.
      ASSERT_NE(major % cu.factor, 0) << "never a multiple of the factor";
      ASSERT_LT(major, cu.bound + cu.factor);
    }
  });
}

// Building the date does not validate it. Callers have to ask ok() before they rely on it.
chr::year_month_day Ymd(int y, int m, int d) {
  return chr::year(y) / chr::month(static_cast<unsigned>(m)) / chr::day(static_cast<unsigned>(d));
}
// Takes the month's length from the standard calendar, so February follows the leap years.
int StdMonthLength(int y, int m) {
  return static_cast<int>(static_cast<unsigned>(
      chr::year_month_day_last(chr::year(y), chr::month_day_last(chr::month(static_cast<unsigned>(m)))).day()));
}

TEST(CalendarQuestions, DaysExistAndYearsNearToday) {
  // The expected years follow the system clock, so the accepted window moves with the day of the
  // run.
  const int y = static_cast<int>(chr::year_month_day(chr::floor<chr::days>(chr::system_clock::now())).year());
  const std::string weekdays[] = {"thứ hai", "thứ ba", "thứ tư", "thứ năm", "thứ sáu", "thứ bảy", "chủ nhật"};
  bool leapDay = false;
  ForSeeds([&](uint32_t) {
    int16_t kind = -1, month, year, type, day;
    std::string weekday;
    RandomT2102(kind, month, year, type, weekday, day);
    ASSERT_EQ(kind, 0);
    ASSERT_TRUE(year >= y - 3 && year <= y && type >= 1 && type <= 4);
    ASSERT_TRUE(day >= 1 && day <= StdMonthLength(year, month)) << day << "/" << month << "/" << year;
    ASSERT_NE(std::find(std::begin(weekdays), std::end(weekdays), weekday), std::end(weekdays));
    // Remembers over the whole run whether a 29 February was drawn. It is a rare day, which is why
    // this test uses 20000 seeds.
    leapDay = leapDay || (month == 2 && day == 29);

    RandomT3201(kind, month, year, type, weekday, day);
    ASSERT_EQ(kind, 1);
    ASSERT_TRUE(year >= y - 2 && year <= y + 1 && type >= 1 && type <= 8);
    if (type == 6) { ASSERT_EQ(month, 12); }
    if (type == 7) { ASSERT_EQ(month, 1); }
    ASSERT_TRUE(Ymd(year, month, day).ok()) << day << "/" << month << "/" << year;
  }, 20000);
  // Leap years are near enough to today that a 29 February comes up.
  EXPECT_TRUE(leapDay);
}

TEST(CalendarQuestions, DateStoriesCountTheDays) {
  using Story = void (*)(int16_t, int16_t&, int16_t&, int16_t&, int16_t&, int16_t&, int16_t&, int16_t&);
  const Story stories[] = {&RandomTQTimeMonth1, &RandomTQTimeMonth2, &RandomTQTimeMonth3};
  const int y = static_cast<int>(chr::year_month_day(chr::floor<chr::days>(chr::system_clock::now())).year());
  ForSeeds([&](uint32_t) {
    for (int s = 0; s < 3; ++s)
      for (int16_t kind = 1; kind <= 3; ++kind) {
        SCOPED_TRACE(testing::Message() << "story " << s + 1 << " kind " << kind);
        int16_t d1, m1, y1, count, d2, m2, y2;
        stories[s](kind, d1, m1, y1, count, d2, m2, y2);
        const chr::year_month_day first = Ymd(y1, m1, d1), second = Ymd(y2, m2, d2);
        // Both dates must be valid before the subtraction, because converting an invalid date to
        // sys_days gives no defined day.
        ASSERT_TRUE(first.ok() && second.ok());
        // The first day is not counted: 27 February to 1 March is 2 days, or 3 in a leap year.
        ASSERT_EQ((chr::sys_days(second) - chr::sys_days(first)).count(), count);
        ASSERT_GE(count, 1);
        ASSERT_TRUE(y1 <= y && y1 >= (kind == 3 ? 1990 : y - 5));
        // The first story stays inside one month. Starting on the 27th at the latest leaves room
        // for at least one more day even in a February of 28 days.
        if (s == 0) { ASSERT_TRUE(m2 == m1 && y2 == y1 && d1 <= 27); }
        if (s == 1) { ASSERT_EQ(y2, y1); }
        if (s == 2) { ASSERT_LE(count, kind == 3 ? 50 : 100); }
      }
  });
}

}  // namespace
}  // namespace ard
