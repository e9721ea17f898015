#pragma once
// Calendar questions of the month page and the year calendar, and the two dates of the date
// stories (days between two dates, or the date a number of days later).
#include <cstdint>
#include <string>

namespace ard {

void RandomT2102(int16_t& calendarKind, int16_t& month, int16_t& year, int16_t& questionType,
                 std::string& weekdayText, int16_t& day);
void RandomT3201(int16_t& calendarKind, int16_t& month, int16_t& year, int16_t& questionType,
                 std::string& weekdayText, int16_t& day);

// story 1 within a month, 2 within a year, 3 general (older years).
void RandomTQTimeMonth1(int16_t story, int16_t& startDay, int16_t& month, int16_t& year, int16_t& dayCount,
                        int16_t& endDay, int16_t& endMonth, int16_t& endYear);
void RandomTQTimeMonth2(int16_t story, int16_t& startDay, int16_t& month, int16_t& year, int16_t& dayCount,
                        int16_t& endDay, int16_t& endMonth, int16_t& endYear);
void RandomTQTimeMonth3(int16_t story, int16_t& startDay, int16_t& month, int16_t& year, int16_t& dayCount,
                        int16_t& endDay, int16_t& endMonth, int16_t& endYear);

}  // namespace ard
