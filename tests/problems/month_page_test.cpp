// The calendar helpers against the standard library's calendar.
#include <gtest/gtest.h>

#include <chrono>

#include "problems/time/MonthPage.h"

namespace ard {
namespace {

using namespace std::chrono;

// The order follows c_encoding(), 0 for Sunday up to 6 for Saturday, so that number indexes the
// array directly.
const char* const kNames[] = {"chủ nhật", "thứ hai", "thứ ba", "thứ tư", "thứ năm", "thứ sáu", "thứ bảy"};

std::string NameOf(sys_days d) { return kNames[weekday(d).c_encoding()]; }

sys_days Date(int y, int m, int d) {
  return sys_days(year(y) / month(static_cast<unsigned>(m)) / day(static_cast<unsigned>(d)));
}

int DaysIn(int y, int m) {
  return static_cast<int>(static_cast<unsigned>((year(y) / month(static_cast<unsigned>(m)) / last).day()));
}

TEST(MonthPage, WeekDaysAreThoseOfTheDatesWeek) {
  for (sys_days d = Date(2007, 1, 1); d < Date(2012, 1, 1); d += days(1)) {
    const year_month_day ymd(d);
    GetWeekDays({static_cast<int32_t>(static_cast<unsigned>(ymd.day())),
                 static_cast<int32_t>(static_cast<unsigned>(ymd.month())), static_cast<int32_t>(ymd.year())});
    // iso_encoding() runs from 1 for Monday to 7 for Sunday, so zero to six days are taken off.
    // Sunday 1 March 2009 goes back 7 - 1 = 6 days, to Monday 23 February.
    const sys_days monday = d - days(weekday(d).iso_encoding() - 1);
    for (int i = 0; i < 7; ++i)
      ASSERT_EQ(gProblem.LengthList[static_cast<size_t>(i)],
                static_cast<int>(static_cast<unsigned>(year_month_day(monday + days(i)).day())))
          << static_cast<int>(ymd.year()) << "-" << static_cast<unsigned>(ymd.month()) << "-"
          << static_cast<unsigned>(ymd.day());
  }
  GetWeekDays({1, 3, 2009});  // a Sunday: the week reaches back into February
  const std::vector<int16_t> week(gProblem.LengthList.begin(), gProblem.LengthList.begin() + 7);
  EXPECT_EQ(week, (std::vector<int16_t>{23, 24, 25, 26, 27, 28, 1}));
}

TEST(MonthPage, GridOfEveryMonth) {
  MonthPage page;
  for (int y = 1900; y <= 2100; ++y) {
    for (int m = 1; m <= 12; ++m) {
      // The day to highlight must be in the record before the grid is filled. It runs from 11 to
      // 22, so every month has it.
      gProblem.Date1Day = static_cast<int16_t>(m + 10);
      FillMonthGrid(page, static_cast<int16_t>(m), static_cast<int16_t>(y));
      // Rows start on Sunday, so the weekday number of the 1st is also the count of blank cells
      // before it. May 2009 begins on a Friday, which puts its 1st in cell 5.
      const int first = static_cast<int>(weekday(Date(y, m, 1)).c_encoding());  // cell of the 1st
      const int n = DaysIn(y, m);
      for (int c = 0; c < MonthPage::kCells; ++c) {
        const auto& cell = page.Cells[static_cast<size_t>(c)];
        // One page serves all the months, so each call has to hide and empty the cells that the
        // month before used and this one does not.
        const bool inMonth = c >= first && c < first + n;
        ASSERT_EQ(cell.Visible, inMonth) << y << "-" << m << " cell " << c;
        ASSERT_EQ(cell.Caption, inMonth ? std::to_string(c - first + 1) : "");
        // The column alone sets the base colour, in hidden cells too. The highlight on the next
        // line then wins over the weekend colours.
        uint32_t colour = c % 7 == 0 ? MonthPage::kSunday : c % 7 == 6 ? MonthPage::kSaturday : MonthPage::kButtonText;
        if (inMonth && c - first + 1 == m + 10) colour = MonthPage::kHighlight;
        ASSERT_EQ(cell.ForeColor, colour) << y << "-" << m << " cell " << c;
      }
      ASSERT_EQ(page.MonthCaption, std::to_string(m));
      ASSERT_EQ(page.YearCaption, std::to_string(y));
      ASSERT_EQ(gProblem.ClockHour, m);
      ASSERT_EQ(gProblem.ClockMinute, y);
    }
  }
}

// Shows the page of the month as the calendar screens do before they ask.
MonthPage Show(int y, int m) {
  MonthPage page;
  FillMonthGrid(page, static_cast<int16_t>(m), static_cast<int16_t>(y));
  MonthInfo(gProblem.FirstWeekday, gProblem.DaysInMonth, static_cast<int16_t>(m), static_cast<int16_t>(y));
  return page;
}

// The types as the tests use them: 1 asks the weekday of day d, 2 the last date of weekday w, 3
// the month's length, 4 how often w falls in the month, 5 how often in the year, 6 and 7 the
// weekday of the year's last and first day, 8 whether it is a leap year. Type 1 is asked with kind
// 0, types 5 to 8 with kind 1.
ProblemValue Ask(const MonthPage& page, int16_t kind, int y, int m, int type, const std::string& w, int d = 1,
                 std::string* first = nullptr, std::string* second = nullptr) {
  ProblemValue answer;
  std::string part2;
  gProblem.ProblemOption = static_cast<int16_t>(type);
  std::string part1 = MakeCalendarQuestion(page, kind, static_cast<int16_t>(m), static_cast<int16_t>(y),
                                           static_cast<int16_t>(type), w, static_cast<int16_t>(d), answer, part2);
  if (first) *first = part1;
  if (second) *second = part2;
  return answer;
}

TEST(MonthPage, AnswersAgreeWithTheCalendar) {
  for (int y = 1996; y <= 2030; ++y) {
    const bool leap = (year(y) / February / last).day() == day(29);
    // A year is 52 weeks and one or two days, so each slot ends at 52 or 53. 2009 starts on a
    // Thursday, so slot 4 gets 53.
    int inYear[7] = {};
    for (sys_days d = Date(y, 1, 1); d <= Date(y, 12, 31); d += days(1)) ++inYear[weekday(d).c_encoding()];
    for (int m = 1; m <= 12; ++m) {
      const MonthPage page = Show(y, m);
      const int n = DaysIn(y, m);
      for (int w = 0; w < 7; ++w) {
        int last = 0, count = 0;
        for (int d = 1; d <= n; ++d)
          if (weekday(Date(y, m, d)).c_encoding() == static_cast<unsigned>(w)) {
            last = d;
            ++count;
          }
        for (int16_t kind : {int16_t(0), int16_t(1)}) {
          ASSERT_EQ(Ask(page, kind, y, m, 2, kNames[w]).Text(), std::to_string(last)) << y << "-" << m << " " << w;
          ASSERT_EQ(Ask(page, kind, y, m, 4, kNames[w]).Number(), count) << y << "-" << m << " " << w;
          ASSERT_EQ(Ask(page, kind, y, m, 3, kNames[w]).Number(), n);
        }
        if (m == 1) {
          ASSERT_EQ(Ask(page, 1, y, m, 5, kNames[w]).Number(), inYear[w]) << y << " " << w;
        }
      }
      ASSERT_EQ(Ask(page, 0, y, m, 1, "", 13).Text(), NameOf(Date(y, m, 13)));
    }
    const MonthPage page = Show(y, 1);
    EXPECT_EQ(Ask(page, 1, y, 1, 6, "").Text(), NameOf(Date(y, 12, 31)));
    EXPECT_EQ(Ask(page, 1, y, 1, 7, "").Text(), NameOf(Date(y, 1, 1)));
    EXPECT_EQ(Ask(page, 1, y, 1, 8, "").Text(), leap ? "Có" : "Không");
  }
  // A century year is a leap year only when 400 divides it. These two lie outside the loop's
  // years; 2000 is the opposite case.
  for (int y : {1900, 2100}) EXPECT_EQ(Ask(Show(y, 1), 1, y, 1, 8, "").Text(), "Không");
  EXPECT_EQ(Ask(Show(2000, 1), 1, 2000, 1, 8, "").Text(), "Có");
}

TEST(MonthPage, QuestionTexts) {
  std::string first, second;
  const MonthPage feb = Show(2009, 2);
  // The question comes in two parts, the returned text and the last argument. The comparison is
  // exact down to the blanks, such as the two before the month here.
  Ask(feb, 1, 2009, 2, 3, "", 1, &first, &second);
  EXPECT_EQ(first, "Tháng  2 năm 2009 có bao nhiêu");
  EXPECT_EQ(second, "ngày?");
  Ask(feb, 1, 2009, 2, 4, "thứ hai", 1, &first, &second);
  EXPECT_EQ(first, "Tháng  2 năm 2009 có bao nhiêu");
  EXPECT_EQ(second, "ngày thứ hai?");
  Ask(feb, 0, 2009, 2, 4, "thứ hai", 1, &first, &second);
  EXPECT_EQ(first, "Tháng 2 có bao nhiêu ngày ");
  EXPECT_EQ(second, "thứ hai?");
  Ask(feb, 0, 2009, 2, 1, "", 13, &first, &second);
  EXPECT_EQ(first, "Ngày 13  tháng 2 là thứ");
  EXPECT_EQ(second, "mấy? ");
  const MonthPage may = Show(2009, 5);
  EXPECT_EQ(Ask(may, 1, 2009, 5, 2, "CHỦ NHẬT", 1, &first, &second).Text(), "31");  // compared upper-cased
  EXPECT_EQ(first, "Ngày CHỦ NHẬT cuối cùng của tháng ");
  EXPECT_EQ(second, "5 năm 2009 là ngày nào?");
  Ask(may, 1, 2009, 5, 7, "", 1, &first, &second);
  EXPECT_EQ(first, "Ngày đầu tiên của năm 2009");
  EXPECT_EQ(second, "là thứ mấy?");
}

TEST(MonthPage, UnknownTypesAndWeekdaysLeaveTheAnswer) {
  const MonthPage page = Show(2009, 5);
  // Type 5 belongs to kind 1 only, and 0 and 9 belong to neither kind.
  for (auto [kind, type] : {std::pair<int16_t, int>{0, 5}, {0, 0}, {1, 9}, {1, 0}}) {
    ProblemValue answer;
    answer.v = std::string("before");
    std::string second = "kept";
    gProblem.ProblemOption = static_cast<int16_t>(type);
    EXPECT_EQ(MakeCalendarQuestion(page, kind, 5, 2009, 0, "thứ hai", 1, answer, second), "");
    EXPECT_EQ(answer.Text(), "before");
    EXPECT_EQ(second, "kept");
  }
  ProblemValue answer;
  answer.v = std::string("before");
  std::string second;
  gProblem.ProblemOption = 2;
  // The type is known here, but the weekday is spelled without its marks and matches no name, so
  // the answer keeps its preset.
  MakeCalendarQuestion(page, 1, 5, 2009, 2, "thu hai", 1, answer, second);
  EXPECT_EQ(answer.Text(), "before");
  // A page whose facts were never set (first weekday and length 0) finds no cell and reads nothing
  // outside the page.
  gProblem.FirstWeekday = gProblem.DaysInMonth = 0;
  MakeCalendarQuestion(page, 0, 5, 2009, 2, "thứ hai", 1, answer, second);
  EXPECT_EQ(answer.Text(), "before");
  gProblem.ProblemOption = 4;
  MakeCalendarQuestion(page, 0, 5, 2009, 4, "thứ hai", 1, answer, second);
  // The count is 4 even with a length of 0. Every month has at least 28 days, hence four of each
  // weekday.
  EXPECT_EQ(answer.Number(), 4);
}

TEST(MonthPage, TurningPagesFollowsTheCalendar) {
  for (int y : {1999, 2009, 2026})
    for (int m = 1; m <= 12; ++m)
      for (int direction : {-1, 1}) {
        // Adding months to a year_month carries into the year: 12/1999 plus one is 1/2000, and
        // 1/1999 minus one is 12/1998.
        const year_month expected = year(y) / month(static_cast<unsigned>(m)) + months(direction);
        int turnedMonth = m, turnedYear = y;
        TurnMonth(turnedMonth, turnedYear, direction);
        EXPECT_EQ(turnedMonth, static_cast<int>(static_cast<unsigned>(expected.month()))) << m << "/" << y;
        EXPECT_EQ(turnedYear, static_cast<int>(expected.year())) << m << "/" << y;
      }
}

}  // namespace
}  // namespace ard
