/*
 * Does date arithmetic by turning a date into a count of days and back, and words and solves
 * time-unit conversions. Weekdays, month lengths and date offsets all rest on DaySerial, so its
 * zero point must agree with DateFromSerial and WeekdayNumber. TimeUnitTexts and ConvertTimeUnits
 * branch on the same direction and shape pairs and have to be changed together.
 */
#include "problems/time/Calendar.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <string_view>

#include "problems/draw/Draw.h"
#include "problems/units/Units.h"

namespace ard {
namespace {

// Sunday comes first, so that the index is WeekdayNumber minus 1.
constexpr std::array<std::string_view, 7> kWeekdays = {"chủ nhật", "thứ hai", "thứ ba", "thứ tư",
                                                       "thứ năm",  "thứ sáu", "thứ bảy"};

// Days from 1970-01-01 to the given civil date (valid for every year).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
  // January and February count as the last months of the previous year, which puts the leap day at
  // the year's end and keeps it out of the month formula.
  y -= m <= 2;
  // Subtracting 399 makes the division round down for negative years: year -1 falls in era -1, not
  // 0.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // Counts days from 1 March: April gives (153 * 1 + 2) / 5 = 31.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 400 years hold 146097 days, and 719468 days lie between 1 March of year 0 and 1 January 1970,
  // which therefore gets serial 0.
  return era * 146097 + doe - 719468;
}

}  // namespace

bool IsLeapYear(int32_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int16_t DaysOfMonth(int32_t month, int32_t year) {
  static constexpr int16_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Returns 0 for an invalid month and keeps the table index in range.
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

int64_t DaySerial(const CalendarDate& date) { return DaysFromCivil(date.Year, date.Month, date.Day); }

CalendarDate DateFromSerial(int64_t z) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // The corrections take out leap days before dividing. Day 1460 is the 29 February that closes
  // year 3; a plain 1460 / 365 would give 4.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int64_t d = doy - (153 * mp + 2) / 5 + 1;
  const int64_t m = mp < 10 ? mp + 3 : mp - 9;
  // Undoes the March-based year for January and February.
  const int64_t y = yoe + era * 400 + (m <= 2);
  return CalendarDate{static_cast<int32_t>(d), static_cast<int32_t>(m), static_cast<int32_t>(y)};
}

int16_t WeekdayNumber(const CalendarDate& date) {
  // 1 January 1970 was a Thursday (weekday 5).
  int64_t w = (DaySerial(date) + 4) % 7;
  // The remainder keeps the sign in C++, so early dates need this: 27 December 1969 has serial -5,
  // giving -1, then 6, and so weekday 7.
  if (w < 0) w += 7;
  return static_cast<int16_t>(w + 1);
}

int32_t CenturyOf(int32_t year) { return year % 100 == 0 ? year / 100 : year / 100 + 1; }

int32_t CurrentYear() {
  // The day is taken in UTC, not in local time.
  const auto today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
  return static_cast<int32_t>(static_cast<int>(std::chrono::year_month_day(today).year()));
}

void MonthInfo(int16_t& firstWeekday, int16_t& daysInMonth, int16_t month, int16_t year) {
  firstWeekday = WeekdayNumber({1, month, year});
  // The day before the first of the following month.
  CalendarDate next = month >= 12 ? CalendarDate{1, 1, year + 1} : CalendarDate{1, month + 1, year};
  daysInMonth = static_cast<int16_t>(DateFromSerial(DaySerial(next) - 1).Day);
}

std::string WeekdayName(int16_t day, int16_t month, int16_t year) {
  return std::string(kWeekdays[static_cast<size_t>(WeekdayNumber({day, month, year}) - 1)]);
}

std::string FormatDate(const std::optional<CalendarDate>& date) {
  if (!date) return "  /  /    ";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%d", static_cast<int>(date->Day % 100),
                static_cast<int>(date->Month % 100), static_cast<int>(date->Year));
  return buf;
}

void TimeUnitTexts(int16_t unit, int16_t direction, int16_t shape, std::string& text1, std::string& text2,
                   std::string& text3, std::string& text4) {
  // The parameter order here is direction, shape, but ConvertTimeUnits takes shape, direction. All
  // are int16_t, so swapped arguments still compile.
  const std::string larger = TimeUnitName(unit), smaller = TimeUnitName(static_cast<int16_t>(unit - 1));
  if (direction == 0 && shape == 1) {
    text1 = smaller, text2.clear(), text3 = larger, text4.clear();
  } else if (direction == 0 && shape == 2) {
    text1 = smaller, text2.clear(), text3 = larger, text4 = smaller;
  } else if (direction == 1 && shape == 1) {
    text1 = larger, text2.clear(), text3 = smaller, text4.clear();
  } else if (direction == 1 && shape == 2) {
    text1 = larger, text2 = smaller, text3 = smaller, text4.clear();
  }
}

void ConvertTimeUnits(int16_t unit, int16_t shape, int16_t direction, int32_t major, int32_t minor,
                      int32_t& answer1, int32_t& answer2) {
  const int64_t f = TimeUnitFactor(static_cast<int16_t>(unit - 1));
  // Leaving here also avoids dividing by zero below.
  if (f == 0) return;  // no factor between these units (a week and a month)
  if (direction == 0 && shape == 1) {
    answer1 = ToI32(major / f);
  } else if (direction == 0 && shape == 2) {
    // With a factor of 60, 135 becomes 2 and 15; direction 1 turns 2 and 15 back into 135.
    answer1 = ToI32(major / f);
    answer2 = ToI32(major % f);
  } else if (direction == 1 && shape == 1) {
    // f is 64-bit, so the product is formed in 64 bits before ToI32.
    answer1 = ToI32(major * f);
  } else if (direction == 1 && shape == 2) {
    answer1 = ToI32(minor + major * f);
  }
}

}  // namespace ard
