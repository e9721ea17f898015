/*
 * Draws the month, year and day for calendar questions, and start and end dates for date stories.
 * Order matters: the month and year must be known before a day or a day count can be limited. The
 * three story functions choose a start and a number of days, then share StoreEnd, which lets the
 * day serial handle month and year ends.
 */
#include "problems/time/CalendarQuestions.h"

#include <array>
#include <string_view>

#include "problems/draw/Draw.h"
#include "problems/time/Calendar.h"

namespace ard {
namespace {

// The generators' own order: Monday first.
constexpr std::array<std::string_view, 7> kWeekdaysFromMonday = {"thứ hai", "thứ ba",  "thứ tư",  "thứ năm",
                                                                 "thứ sáu", "thứ bảy", "chủ nhật"};

int16_t Draw16(double min, double max) { return ToI16(RandomNumber(min, max)); }

std::string RandomWeekday() {
  return std::string(RandomItem(std::span<const std::string_view>(kWeekdaysFromMonday)));
}

int16_t MonthLength(int16_t month, int16_t year) {
  int16_t first = 0, days = 0;
  MonthInfo(first, days, month, year);
  return days;
}

void StoreEnd(int16_t startDay, int16_t month, int16_t year, int16_t dayCount, int16_t& endDay, int16_t& endMonth,
              int16_t& endYear) {
  // The start day itself is not counted: the 27th plus 3 days is the 30th.
  CalendarDate end = DateFromSerial(DaySerial({startDay, month, year}) + dayCount);
  endDay = static_cast<int16_t>(end.Day);
  endMonth = static_cast<int16_t>(end.Month);
  endYear = ToI16(static_cast<int64_t>(end.Year));
}

void StoryStart(int16_t story, int16_t& startDay, int16_t& month, int16_t& year) {
  const int32_t y = CurrentYear();
  year = story == 3 ? Draw16(1990, y) : Draw16(y - 5, y);
  month = Draw16(1, 12);
  // Stopping at 27 leaves at least one more day even in a 28-day February, so the day-count ranges
  // built on this start are never empty.
  startDay = Draw16(1, 27);
}

}  // namespace

void RandomT2102(int16_t& calendarKind, int16_t& month, int16_t& year, int16_t& questionType,
                 std::string& weekdayText, int16_t& day) {
  const int32_t y = CurrentYear();
  month = Draw16(1, 12);
  year = Draw16(y - 3, y);
  // Must follow the month and year draws, because the limit is the length of that very month.
  day = Draw16(1, MonthLength(month, year));
  calendarKind = 0;
  questionType = Draw16(1, 4);
  // Drawn for all question types, whether or not the question is about a weekday.
  weekdayText = RandomWeekday();
}

void RandomT3201(int16_t& calendarKind, int16_t& month, int16_t& year, int16_t& questionType,
                 std::string& weekdayText, int16_t& day) {
  const int32_t y = CurrentYear();
  year = Draw16(y - 2, y + 1);
  calendarKind = 1;
  // The type is drawn before the month because types 6 and 7 fix it to December and January.
  questionType = Draw16(1, 8);
  if (questionType == 6) month = 12;
  else if (questionType == 7) month = 1;
  else month = Draw16(1, 12);
  day = Draw16(1, MonthLength(month, year));
  weekdayText = RandomWeekday();
}

void RandomTQTimeMonth1(int16_t story, int16_t& startDay, int16_t& month, int16_t& year, int16_t& dayCount,
                        int16_t& endDay, int16_t& endMonth, int16_t& endYear) {
  StoryStart(story, startDay, month, year);
  // The count ends at the last day of the month at the latest: from the 27th of a 31-day month it
  // is 1 to 4.
  dayCount = Draw16(1, MonthLength(month, year) - startDay);
  StoreEnd(startDay, month, year, dayCount, endDay, endMonth, endYear);
}

void RandomTQTimeMonth2(int16_t story, int16_t& startDay, int16_t& month, int16_t& year, int16_t& dayCount,
                        int16_t& endDay, int16_t& endMonth, int16_t& endYear) {
  StoryStart(story, startDay, month, year);
  // The latest possible start, 27 December, still leaves 4 days, and the end date stays within the
  // same year.
  const int64_t toYearEnd = DaySerial({31, 12, year}) - DaySerial({startDay, month, year});
  dayCount = Draw16(1, static_cast<double>(toYearEnd));
  StoreEnd(startDay, month, year, dayCount, endDay, endMonth, endYear);
}

void RandomTQTimeMonth3(int16_t story, int16_t& startDay, int16_t& month, int16_t& year, int16_t& dayCount,
                        int16_t& endDay, int16_t& endMonth, int16_t& endYear) {
  const int32_t y = CurrentYear();
  month = Draw16(1, 12);
  startDay = Draw16(1, 28);
  // This version sets its own ranges instead of using StoryStart. Nothing ties the count to the
  // month or year, so an end date may fall in the following year.
  if (story == 1) {
    year = Draw16(y - 5, y);
    dayCount = Draw16(1, 100);
  } else if (story == 2) {
    year = Draw16(y - 5, y);
    dayCount = Draw16(5, 100);
  } else {
    year = Draw16(1990, y);
    dayCount = Draw16(5, 50);
  }
  StoreEnd(startDay, month, year, dayCount, endDay, endMonth, endYear);
}

}  // namespace ard
