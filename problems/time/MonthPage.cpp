/*
 * Lays out one month as a page of captioned cells and words calendar questions, whose answers come
 * partly from that page and partly from date arithmetic. For questions about weekdays in a month
 * the order matters: the caller stores FirstWeekday and DaysInMonth in gProblem, FillMonthGrid
 * writes the captions, and MakeCalendarQuestion then searches those captions. The global record
 * gProblem is shared throughout: it brings in the highlighted day and the question type, and takes
 * back the week's days and the month and year shown. Weekdays are matched by name in upper case,
 * not by number.
 */
#include "problems/time/MonthPage.h"

#include <algorithm>

#include "platform/text/CaseMap.h"
#include "platform/text/Utf8.h"

namespace ard {
namespace {

// Works by code point because Vietnamese weekday names hold letters of several bytes, which a
// byte-wise conversion would miss. NextCodePoint moves pos forward, and that ends the loop.
std::string Upper(std::string_view s) {
  std::string out;
  size_t pos = 0;
  while (pos < s.size()) text::AppendUtf8(out, text::ToUpper(text::NextCodePoint(s, pos)));
  return out;
}

std::string Trim(std::string_view s) {
  const size_t b = s.find_first_not_of(' ');
  // A text that is empty or all spaces has no first character to keep; without this return, substr
  // would throw on the npos position.
  if (b == std::string_view::npos) return {};
  const size_t e = s.find_last_not_of(' ');
  return std::string(s.substr(b, e - b + 1));
}

bool SameWeekday(const std::string& a, const std::string& b, bool trim) {
  return trim ? Upper(Trim(a)) == Upper(Trim(b)) : Upper(a) == Upper(b);
}

// The day number a page cell shows; 0 for a cell that shows none.
int DayOfCell(const MonthPage& page, int cell) {
  if (cell < 0 || cell >= MonthPage::kCells) return 0;
  const std::string& caption = page.Cells[static_cast<size_t>(cell)].Caption;
  // Two digits at most keep the result within 0 to 99, so the sum below cannot overflow; the
  // caller still checks it against the length of the month.
  if (caption.empty() || caption.size() > 2) return 0;
  int d = 0;
  for (char c : caption) {
    if (c < '0' || c > '9') return 0;
    d = d * 10 + (c - '0');
  }
  return d;
}

// Looks at the cells of the last `count` days of the month, last day first, for a day whose
// weekday is W; the index of the cell, or -1. Cells that show no day of the month (the caller's
// first weekday and month length do not match the page) are passed over.
int FindLastWeekday(const MonthPage& page, int count, int16_t month, int16_t year, const std::string& weekday,
                    bool trim) {
  // Sunday counts as 1, so a 30-day month that starts on a Wednesday (4) ends in cell 4 + 30 - 2 =
  // 32, the cell where FillMonthGrid puts day 30.
  const int last = gProblem.FirstWeekday + gProblem.DaysInMonth - 2;
  for (int i = 0; i < count; ++i) {
    const int cell = last - i;
    const int d = DayOfCell(page, cell);
    if (d < 1 || d > DaysOfMonth(month, year)) continue;
    if (SameWeekday(WeekdayName(static_cast<int16_t>(d), month, year), weekday, trim)) return cell;
  }
  return -1;
}

}  // namespace

void GetWeekDays(const CalendarDate& date) {
  const int64_t serial = DaySerial(date);
  const int sunday1 = WeekdayNumber(date);             // Sunday 1 .. Saturday 7
  const int monday1 = sunday1 == 1 ? 7 : sunday1 - 1;  // Monday 1 .. Sunday 7
  // For a Wednesday monday1 is 3, so cell 0 lies two days before the date and cell 6 four days
  // after. Going through the serial number carries the week across month and year ends.
  for (int cell = 0; cell < 7; ++cell)
    gProblem.LengthList[static_cast<size_t>(cell)] =
        static_cast<int16_t>(DateFromSerial(serial + (cell - (monday1 - 1))).Day);
}

void TurnMonth(int& month, int& year, int direction) {
  // Handles one step at a time: any overshoot lands on January or December, so 3 months on from
  // November would give January, not February.
  month += direction;
  if (month < 1) {
    month = 12;
    year -= 1;
  } else if (month > 12) {
    month = 1;
    year += 1;
  }
}

void FillMonthGrid(MonthPage& page, int16_t month, int16_t year) {
  // The reset comes first because old captions would otherwise stay in cells outside the new
  // month, and DayOfCell would read them back as days.
  for (auto& cell : page.Cells) cell = MonthPage::Cell{};
  for (int c = 0; c < MonthPage::kCells; c += 7) page.Cells[static_cast<size_t>(c)].ForeColor = MonthPage::kSunday;
  for (int c = 6; c < MonthPage::kCells; c += 7) page.Cells[static_cast<size_t>(c)].ForeColor = MonthPage::kSaturday;
  int16_t first = 0, days = 0;
  MonthInfo(first, days, month, year);
  for (int c = 0; c <= first - 2 && c < MonthPage::kCells; ++c) page.Cells[static_cast<size_t>(c)].Visible = false;
  for (int d = 1; d <= days; ++d) {
    const int c = first + d - 2;
    if (c < 0 || c >= MonthPage::kCells) continue;
    auto& cell = page.Cells[static_cast<size_t>(c)];
    // Set after the column colours, so the highlight wins on Sundays and Saturdays too. Only the
    // day number is compared, not the month.
    if (d == gProblem.Date1Day) cell.ForeColor = MonthPage::kHighlight;
    cell.Caption = std::to_string(d);
  }
  for (int c = std::max(0, first + days - 1); c < MonthPage::kCells; ++c)
    page.Cells[static_cast<size_t>(c)].Visible = false;
  page.MonthCaption = std::to_string(month);
  page.YearCaption = std::to_string(year);
  gProblem.ClockHour = month;
  gProblem.ClockMinute = year;
}

std::string MakeCalendarQuestion(const MonthPage& page, const int16_t& calendarKind, int16_t month, int16_t year,
                                 int16_t /*questionType*/, const std::string& weekday, int16_t day,
                                 ProblemValue& answer, std::string& secondPart) {
  const std::string D = std::to_string(day), M = std::to_string(month), Y = std::to_string(year);
  const std::string strM = (month >= 0 ? " " : "") + M;  // a number's text keeps a place for its sign
  const int type = gProblem.ProblemOption;
  const bool withYear = calendarKind != 0;
  const int days = gProblem.DaysInMonth;

  auto lastWeekday = [&] {
    const int cell = FindLastWeekday(page, 7, month, year, weekday, false);
    if (cell >= 0) answer.v = page.Cells[static_cast<size_t>(cell)].Caption;
  };
  // Every weekday occurs four times in the first 28 days, so a fifth can only fall on day 29, 30
  // or 31. With 31 days three cells are searched, with 28 none, which gives 4.
  auto weekdayCount = [&] {
    const bool trim = withYear && days == 30;
    answer.v = FindLastWeekday(page, days - 28, month, year, weekday, trim) >= 0 ? 5.0 : 4.0;
  };

  if (withYear) {
    switch (type) {
      case 1:
        secondPart = "là thứ mấy? ";
        answer.v = WeekdayName(day, month, year);
        return "Ngày " + D + " tháng " + M + " năm " + Y;
      case 2:
        secondPart = M + " năm " + Y + " là ngày nào?";
        lastWeekday();
        return "Ngày " + weekday + " cuối cùng của tháng ";
      case 3:
        secondPart = "ngày?";
        answer.v = static_cast<double>(days);
        return "Tháng  " + M + " năm " + Y + " có bao nhiêu";
      case 4:
        secondPart = "ngày " + weekday + "?";
        weekdayCount();
        return "Tháng " + strM + " năm " + Y + " có bao nhiêu";
      case 5: {
        secondPart = weekday + "?";
        // An ordinary year is 52 weeks and one day, so only the weekday of 31 December occurs 53
        // times; a leap year has one more day, which adds the weekday of 30 December.
        const bool last = SameWeekday(WeekdayName(31, 12, year), weekday, false);
        const bool nextToLast = IsLeapYear(year) && SameWeekday(WeekdayName(30, 12, year), weekday, false);
        answer.v = last || nextToLast ? 53.0 : 52.0;
        return "Năm " + Y + " có bao nhiêu ngày ";
      }
      case 6:
        secondPart = "thứ mấy? ";
        answer.v = WeekdayName(31, 12, year);
        return "Ngày cuối cùng của năm " + Y + " là";
      case 7:
        secondPart = "là thứ mấy?";
        answer.v = WeekdayName(1, 1, year);
        return "Ngày đầu tiên của năm " + Y;
      case 8:
        secondPart = "không?";
        answer.v = std::string(IsLeapYear(year) ? "Có" : "Không");
        return "Năm " + Y + " có phải là năm nhuận";
      default:
        return {};
    }
  }
  switch (type) {
    case 1:
      secondPart = "mấy? ";
      answer.v = WeekdayName(day, month, year);
      return "Ngày " + D + "  tháng " + M + " là thứ";
    case 2:
      secondPart = "tháng  " + M + " là ngày nào?";
      lastWeekday();
      return "Ngày " + weekday + " cuối cùng của";
    case 3:
      secondPart = "ngày?";
      answer.v = static_cast<double>(days);
      return "Tháng  " + M + " có bao nhiêu";
    case 4:
      secondPart = weekday + "?";
      weekdayCount();
      return "Tháng" + strM + " có bao nhiêu ngày ";
    default:
      return {};
  }
}

}  // namespace ard
