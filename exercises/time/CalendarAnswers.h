#pragma once
// The questions of the month-page and week-strip screens, without the screens: their two texts,
// the pad they answer on and the expected answer, all worked out from the calendar itself (never
// read back from the day labels a screen shows), and the one fold that compares a typed answer
// with the expected one.
#include <array>
#include <string>
#include <string_view>

#include "problems/time/Calendar.h"

namespace ard::clock {

enum class AnswerPad { Weekdays, Digits, YesNo };

struct CalendarQuestion {
  std::string first, second;  // LblQuestion(0), LblQuestion(1)
  std::string expected;       // a weekday name, a number or "Có"/"Không"; empty for an unknown kind
  AnswerPad pad = AnswerPad::Digits;
  bool Words() const { return pad != AnswerPad::Digits; }
};

// A month-page question: calendarKind 0 the one-page questions 1..4 (no year), 1 the two-page
// questions 1..8 (with the year). `weekday` is asked as given ("thứ hai" or "Thứ hai").
CalendarQuestion MakeMonthQuestion(int calendarKind, int kind, int day, int month, int year, const std::string& weekday);

// The answer as it is compared: blanks off both ends, "." and "," removed, runs of blanks made
// one, every letter upper-cased (toned Vietnamese letters included).
std::string FoldAnswer(std::string_view text);
bool SameAnswer(std::string_view typed, std::string_view expected);

// "Chủ nhật", "Thứ hai" .. "Thứ bảy" for 1 (Sunday) .. 7; empty otherwise.
std::string WeekdayNameFromNumber(int weekday);
// The names the weekday pad writes for its keys "0" (Monday) .. "6" (Sunday); empty otherwise.
std::string PadWeekday(std::string_view key);

// The week of a date, Monday first (day numbers), and the question of kind 1..6 about it, asked
// for day `day` of the strip and weekday number `weekday` (Sunday = 1).
std::array<int, 7> WeekDays(const CalendarDate& date);
struct WeekQuestion {
  std::string question, answerWords, expected;  // lblCauhoi, lblTraloi, the answer
  bool digits = false;                          // the digit pad, else the weekday pad
};
WeekQuestion MakeWeekQuestion(const CalendarDate& date, int kind, int weekday, int day);

}  // namespace ard::clock
