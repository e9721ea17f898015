// Calendar services against the standard library's calendar, conversions and list picks.
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "generator_test_support.h"
#include "problems/draw/Draw.h"
#include "problems/time/Calendar.h"

namespace ard {
namespace {

namespace chr = std::chrono;

// Compares the calendar services with std::chrono over long ranges, then pins single examples,
// unit conversions and random list picks. This helper turns a year, month and day into the chrono
// day count from which the expected weekdays come. Weekday numbers differ by one between the two
// sides, because chrono counts Sunday as 0 and the services count it as 1. The conversion tests
// give their outputs marker values first, which shows when a service leaves an output alone.
chr::sys_days Days(int y, int m, int d) {
  return chr::sys_days(chr::year(y) / chr::month(static_cast<unsigned>(m)) / chr::day(static_cast<unsigned>(d)));
}

TEST(CalendarServices, MonthShapesMatchTheStandardCalendar) {
  // The range spans two full 400-year Gregorian cycles, so it meets both kinds of century year:
  // 1700 without a leap day and 2000 with one.
  for (int y = 1600; y <= 2400; ++y)
    for (int m = 1; m <= 12; ++m) {
      int16_t first = 0, days = 0;
      MonthInfo(first, days, static_cast<int16_t>(m), static_cast<int16_t>(y));
      const chr::year_month_day_last last(chr::year(y), chr::month_day_last(chr::month(static_cast<unsigned>(m))));
      ASSERT_EQ(days, static_cast<int>(static_cast<unsigned>(last.day()))) << y << "-" << m;
      ASSERT_EQ(days, DaysOfMonth(m, y));
      // Weekday numbers run 1 Sunday .. 7 Saturday; the standard library's 0 is Sunday.
      ASSERT_EQ(first, static_cast<int>(chr::weekday(Days(y, m, 1)).c_encoding()) + 1) << y << "-" << m;
    }
}

TEST(CalendarServices, SerialDaysMatchTheStandardCalendar) {
  // Serial 0 is 1970-01-01, so the range also tests negative serials. The step of 37 shares no
  // factor with 7, so every weekday comes up.
  for (int64_t z = -200000; z <= 200000; z += 37) {
    const CalendarDate d = DateFromSerial(z);
    const chr::year_month_day ymd{chr::sys_days(chr::days(z))};
    ASSERT_EQ(d.Year, static_cast<int>(ymd.year()));
    ASSERT_EQ(d.Month, static_cast<int>(static_cast<unsigned>(ymd.month())));
    ASSERT_EQ(d.Day, static_cast<int>(static_cast<unsigned>(ymd.day())));
    // DaySerial must undo DateFromSerial exactly, on both sides of 0.
    ASSERT_EQ(DaySerial(d), z);
    ASSERT_EQ(WeekdayNumber(d), static_cast<int>(chr::weekday(chr::sys_days(chr::days(z))).c_encoding()) + 1);
  }
}

TEST(CalendarServices, Examples) {
  int16_t first = 0, days = 0;
  MonthInfo(first, days, 2, 2000);
  EXPECT_EQ(days, 29);
  // 1900 is divisible by 100 but not by 400, so it is no leap year, unlike 2000.
  MonthInfo(first, days, 2, 1900);
  EXPECT_EQ(days, 28);
  MonthInfo(first, days, 12, 2008);
  EXPECT_EQ(first, 2);
  EXPECT_EQ(days, 31);
  // The arguments are day, month and year: 1 January 2008 was a Tuesday.
  EXPECT_EQ(WeekdayName(1, 1, 2008), "thứ ba");
  EXPECT_EQ(WeekdayName(3, 12, 2008), "thứ tư");
  EXPECT_EQ(WeekdayName(7, 12, 2008), "chủ nhật");
  EXPECT_EQ(FormatDate(CalendarDate{5, 3, 2009}), "05/03/2009");
  EXPECT_EQ(FormatDate(CalendarDate{1, 11, 2010}), "01/11/2010");
  // A missing date keeps the ten-character layout, with blanks in place of the digits.
  EXPECT_EQ(FormatDate(std::nullopt), "  /  /    ");
}

TEST(TimeUnitConversion, TextsAndAnswers) {
  struct Case {
    int16_t unit, direction, shape;
    const char* texts[4];
  } texts[] = {
      {2, 0, 1, {"phút", "", "giờ", ""}},
      {2, 0, 2, {"phút", "", "giờ", "phút"}},
      {2, 1, 1, {"giờ", "", "phút", ""}},
      {2, 1, 2, {"giờ", "phút", "phút", ""}},
      {2, 2, 1, {"a", "b", "c", "d"}},  // any other combination leaves the texts
  };
  for (const Case& c : texts) {
    // The letters are markers: the last case expects them back unchanged, while the others expect
    // even the unused texts to be emptied.
    std::string t[4] = {"a", "b", "c", "d"};
    TimeUnitTexts(c.unit, c.direction, c.shape, t[0], t[1], t[2], t[3]);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(t[i], c.texts[i]) << c.direction << c.shape << i;
  }

  struct Answer {
    int16_t unit, shape, direction;
    int32_t major, minor, a1, a2;
  } answers[] = {
      {2, 2, 0, 135, 0, 2, 15},   // 135 phút = 2 giờ 15 phút
      {7, 1, 1, 3, 0, 300, -1},   // 3 thế kỷ = 300 năm
      {4, 2, 1, 2, 3, 17, -1},    // 2 tuần 3 ngày = 17 ngày
      {2, 1, 0, 150, 0, 2, -1},
      {5, 1, 0, 8, 0, -1, -1},    // no factor between a week and a month
      {2, 3, 0, 8, 0, -1, -1},
  };
  for (const Answer& c : answers) {
    // An expected -1 means that the output was not written, either because the answer has one part
    // only or because no conversion applies.
    int32_t a1 = -1, a2 = -1;
    ConvertTimeUnits(c.unit, c.shape, c.direction, c.major, c.minor, a1, a2);
    EXPECT_EQ(a1, c.a1) << c.unit;
    EXPECT_EQ(a2, c.a2) << c.unit;
  }
}

// Converting there and back gives the quantity again, for every unit that has a factor.
TEST(TimeUnitConversion, RoundTrip) {
  gentest::ForSeeds([](uint32_t) {
    // Unit 5 is left out because it has no factor and could not be converted back.
    const int16_t unit = RandomItem({int16_t{1}, int16_t{2}, int16_t{3}, int16_t{4}, int16_t{6}, int16_t{7}});
    const int32_t major = RandomInt(0, 5000);
    int32_t big = 0, rest = 0, back = 0, unused = 0;
    // Direction 0 splits the quantity and direction 1 joins it again: for unit 2, 135 becomes 2
    // and 15, then 135.
    ConvertTimeUnits(unit, 2, 0, major, 0, big, rest);
    ConvertTimeUnits(unit, 2, 1, big, rest, back, unused);
    ASSERT_EQ(back, major);
  });
}

TEST(RandomItem, PicksEveryElementAndOnlyThem) {
  EXPECT_EQ(RandomItem({42}), 42);
  // An empty list yields the type's zero value.
  EXPECT_EQ(RandomItem(std::vector<int>{}), 0);
  std::set<std::string> seen;
  const std::vector<std::string> list = {"a", "b", "c"};
  gentest::ForSeeds([&](uint32_t) { seen.insert(RandomItem(list)); }, 200);
  EXPECT_EQ(seen, std::set<std::string>(list.begin(), list.end()));
}

}  // namespace
}  // namespace ard
