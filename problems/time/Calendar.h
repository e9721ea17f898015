#pragma once
// Month shapes, weekday names, date texts, time-unit conversions and the pick of one element of
// a list, shared by the time generators and the clock and calendar screens.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "problems/draw/Random.h"

namespace ard {

struct CalendarDate {
  int32_t Day = 1, Month = 1, Year = 2000;
};

// Proleptic Gregorian calendar. Weekdays 1 Sunday .. 7 Saturday.
bool IsLeapYear(int32_t year);
int16_t DaysOfMonth(int32_t month, int32_t year);
int16_t WeekdayNumber(const CalendarDate& date);
// Days since 1 January 1970 and back; used to add a number of days to a date.
int64_t DaySerial(const CalendarDate& date);
CalendarDate DateFromSerial(int64_t serial);
int32_t CurrentYear();
// The century of a year: 1900 is in century 19, 1901 in century 20.
int32_t CenturyOf(int32_t year);

void MonthInfo(int16_t& firstWeekday, int16_t& daysInMonth, int16_t month, int16_t year);
std::string WeekdayName(int16_t day, int16_t month, int16_t year);
// "dd/mm/yyyy", or the empty mask "  /  /    " when there is no date.
std::string FormatDate(const std::optional<CalendarDate>& date);

// The unit texts of a conversion between unit and unit - 1; any other direction or shape leaves
// the texts as they were.
void TimeUnitTexts(int16_t unit, int16_t direction, int16_t shape, std::string& text1, std::string& text2,
                   std::string& text3, std::string& text4);
// The expected answers of that conversion; left unchanged where there is no factor.
void ConvertTimeUnits(int16_t unit, int16_t shape, int16_t direction, int32_t major, int32_t minor,
                      int32_t& answer1, int32_t& answer2);

// One element of a list, drawn with RandomNumber over its bounds; a default value for an empty list.
template <class T>
T RandomItem(std::span<const T> list) {
  if (list.empty()) return T{};
  double i = RandomNumber(0, static_cast<double>(list.size() - 1));
  size_t index = i < 0 ? 0 : static_cast<size_t>(i);
  return list[index < list.size() ? index : list.size() - 1];
}
template <class T>
T RandomItem(const std::vector<T>& list) {
  return RandomItem(std::span<const T>(list));
}
template <class T>
T RandomItem(std::initializer_list<T> list) {
  return RandomItem(std::span<const T>(list.begin(), list.size()));
}

}  // namespace ard
