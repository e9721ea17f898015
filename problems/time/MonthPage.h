#pragma once
// Calendar helpers of the clock-and-calendar and time-story screens: the days of a week, one
// month page and the calendar questions asked about it. The page is plain data (39 day cells,
// seven columns, Sunday first) that a screen copies into its label array (`LblDay`, `Lblngay`,
// `lblngay1`) and its month and year labels (`LblM_Y`); the questions read the captions back
// from the page the screen shows.
#include <array>
#include <cstdint>
#include <string>

#include "problems/time/Calendar.h"
#include "state/ProblemRecord.h"

namespace ard {

struct MonthPage {
  static constexpr uint32_t kButtonText = 0x80000012;  // the system's button-text colour
  static constexpr uint32_t kSunday = 255;             // red (colours are 0x00BBGGRR)
  static constexpr uint32_t kSaturday = 0xC000;        // green
  static constexpr uint32_t kHighlight = 0xFF0000;     // blue: the day in `Date1Day`
  static constexpr int kCells = 39;

  struct Cell {
    std::string Caption;
    bool Visible = true;
    uint32_t ForeColor = kButtonText;
  };
  std::array<Cell, kCells> Cells;
  std::string MonthCaption, YearCaption;  // LblM_Y(0), LblM_Y(1)
};

// `LengthList`(0..6) := the day-of-month numbers of Monday to Sunday of the week of the date.
void GetWeekDays(const CalendarDate& date);

// Draws the month on the page (day d in cell first weekday + d - 2, Sundays red, Saturdays green,
// `Date1Day` blue, cells outside the month hidden); `ClockHour` := month, `ClockMinute` := year.
void FillMonthGrid(MonthPage& page, int16_t month, int16_t year);

// Turns the page `direction` months on (1) or back (-1): back from January is December of the
// year before, on from December January of the year after.
void TurnMonth(int& month, int& year, int direction);

// The question of type `ProblemOption` about the month (kind 0) or about the month and its year
// (any other kind), on the page the screen shows, whose `FirstWeekday` and `DaysInMonth` the
// caller has set with MonthInfo. Returns the first part of the question, writes the second part
// and the expected answer (a text, or a number for the counting types 3, 4 and 5). A type the
// kind does not know returns an empty text and leaves the second part and the answer alone.
// The type is passed as well, as the screens do, but the record's `ProblemOption` decides.
// The caller shows its number pad.
std::string MakeCalendarQuestion(const MonthPage& page, const int16_t& calendarKind, int16_t month, int16_t year,
                                 int16_t questionType, const std::string& weekday, int16_t day, ProblemValue& answer,
                                 std::string& secondPart);

}  // namespace ard
