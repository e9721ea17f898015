#pragma once
// Clock times to read, start-time-plus-duration stories, time quantities to add, multiply and
// divide in word problems, and the column and conversion exercises with time units.
#include <cstdint>

namespace ard {

void RandomT2101(int16_t& hour, int16_t& minute);
void RandomT2101a(int16_t& hour, int16_t& minute);
void RandomT2101b(int16_t& hour, int16_t& minute);
void RandomT2201(int16_t& hour, int16_t& minute);
void RandomT2201a(int16_t& hour, int16_t& minute);
void RandomT2201b(int16_t& hour, int16_t& minute);
// mode 0 any hour, 1 morning hours, 2 morning hours from half past; any other mode draws nothing.
void RandomT3101(int16_t& hour, int16_t& minute, int16_t mode);
void RandomT3101b(int16_t& hour, int16_t& minute);
void RandomT3202(int16_t& hour, int16_t& minute, int16_t mode);

// Start (amount 1), duration (result) and end (amount 2) in hours and minutes; size 1 to 3.
void RandomT3203a(int16_t size, int32_t& startHour, int32_t& startMinute, int32_t& durationHours,
                  int32_t& durationMinutes, int32_t& endHour, int32_t& endMinute);
void RandomT3203b(int16_t size, int32_t& startHour, int32_t& startMinute, int32_t& durationHours,
                  int32_t& durationMinutes, int32_t& endHour, int32_t& endMinute);
// kind 1 or 2 (hours and minutes, or minutes and seconds), pattern 1 to 3.
void RandomT5205a(int16_t kind, int16_t pattern, int32_t& major1, int32_t& minor1, int32_t& major2, int32_t& minor2);
void RandomT5205c(int16_t kind, int16_t pattern, int32_t& major, int32_t& minor, int16_t& factor);
void RandomT5205d(int16_t kind, int16_t pattern, int32_t& major, int32_t& minor, int16_t& divisor);

// Column exercises: the larger unit is one of 1, 2, 3, 4, 6, 7 (never "tháng").
void RandomClockAdd1(int16_t& unit, int16_t& operation, int16_t& major1, int16_t& minor1, int16_t& major2,
                     int16_t& minor2);
void RandomClockAdd2(int16_t& unit, int16_t& operation, int16_t& major1, int16_t& minor1, int16_t& major2,
                     int16_t& minor2);
void RandomClockAdd3(int16_t& unit, int16_t& operation, int16_t& major1, int16_t& minor1, int16_t& major2,
                     int16_t& minor2);
void RandomClockAdd4(int16_t& unit, int16_t& operation, int16_t& major1, int16_t& minor1, int16_t& major2,
                     int16_t& minor2);
void RandomClockMulti1(int16_t& unit, int16_t& factor, int16_t& major, int16_t& minor);
void RandomClockMulti2(int16_t& unit, int16_t& factor, int16_t& major, int16_t& minor);
void RandomClockDiv1(int16_t& unit, int16_t& divisor, int16_t& major, int16_t& minor);
// Conversions: shape (QuestionKind) 1 or 2, direction (ProblemType) 1 larger to smaller, 0 back.
void RandomChangeTimeUnit1(int16_t& unit, int16_t& shape, int16_t& direction, int32_t& major);
void RandomChangeTimeUnit2(int16_t& unit, int16_t& shape, int16_t& direction, int32_t& major, int32_t& minor);

}  // namespace ard
