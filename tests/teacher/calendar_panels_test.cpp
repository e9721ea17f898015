// The calendar panels of the calendar and measures dialog: the day lists and dates against the
// standard library's calendar, the checks of OK, and the three panels opened from their screens.
#include <chrono>

#include "exercises/time/frmCalender1.h"
#include "exercises/time/frmCalender2.h"
#include "exercises/time/frmWeekDisplay.h"
#include "platform/render/Png.h"
#include "platform/ui/Keys.h"
#include "problems/time/MonthPage.h"
#include "teacher/CalendarPanels.h"
#include "teacher/frmInputCalenders.h"
#include "tests/teacher/dialog_support.h"

namespace ard::teacher {
namespace {

namespace chr = std::chrono;

// Pads a one-digit number, so 5 gives "05" and 12 stays "12". The date reader needs both digits:
// "1/03/2024" is refused further down.
std::string Two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// The range takes in both century rules: 1900 and 2100 divide by 4 but are not leap years, while
// 2000 is one. ASSERT is used inside the loops so that one broken rule stops the run at its first
// date instead of reporting thousands.
TEST(CalendarPanels, DayListsDatesAndWeeksFollowTheCalendarFrom1900To2100) {
  for (int y = 1900; y <= 2100; ++y)
    for (int m = 1; m <= 12; ++m) {
      const chr::year_month ym{chr::year{y}, chr::month{static_cast<unsigned>(m)}};
      // The library works out the last day of the month from the year and month. Its day type
      // converts explicitly to unsigned only, hence the two casts.
      const int last = static_cast<int>(static_cast<unsigned>(chr::year_month_day_last{ym / chr::last}.day()));
      ASSERT_EQ(DayListLength(m, y), last) << m << "/" << y;
      // Days 0 and 32 lie outside every month, so both ends of the valid range are tested along
      // with dates such as 30/02.
      for (int d = 0; d <= 32; ++d) {
        const bool real = chr::year_month_day{ym / chr::day{static_cast<unsigned>(d)}}.ok();
        ASSERT_EQ(ReadDayMonthYear(Two(d) + "/" + Two(m) + "/" + std::to_string(y)).has_value(), real)
            << d << "/" << m << "/" << y;
        // A day that exists in the new month and year is kept, and one that does not becomes 0,
        // meaning no choice: day 29 of February stays 29 for 2024 but gives 0 for 2023.
        ASSERT_EQ(DayAfterYearChange(d, m, y), real ? d : 0) << d << "/" << m << "/" << y;
      }
      // The week of the first and the last day, Monday first, as the week panel lists it.
      for (int d : {1, last}) {
        // The first and last days are used because their weeks can run into another month or year:
        // the week of 01/01/2000 starts on 27 December 1999.
        const chr::sys_days day{ym / chr::day{static_cast<unsigned>(d)}};
        // The ISO number runs from 1 for Monday to 7 for Sunday, so taking it less one in days
        // steps back to Monday. 29/02/2024 is a Thursday, number 4, and three days back is the
        // 26th.
        const chr::sys_days monday = day - chr::days{chr::weekday{day}.iso_encoding() - 1};
        // The seven day numbers come back in the global record's LengthList, so they have to be
        // compared before the next call overwrites them.
        GetWeekDays({d, m, y});
        for (int i = 0; i < 7; ++i)
          ASSERT_EQ(gProblem.LengthList[static_cast<size_t>(i)],
                    static_cast<int>(static_cast<unsigned>(chr::year_month_day{monday + chr::days{i}}.day())))
              << d << "/" << m << "/" << y << " cell " << i;
      }
    }
  // A month outside 1 to 12 has a list of length 0, which is also what the blank month entry
  // needs.
  for (int m : {-1, 0, 13}) EXPECT_EQ(DayListLength(m, 2024), 0) << m;
}

TEST(CalendarPanels, DateTextsThatAreNoDate) {
  // Covers blank text and the untouched mask, missing padding, wrong separators, unfilled places,
  // letters, zero parts, month 13, a 29 February in a common year and a trailing space. Year 0 is
  // refused here, although std::chrono itself accepts it.
  for (const char* text : {"", "__/__/____", "1/03/2024", "01-03-2024", "01/03/24__", "ab/03/2024", "00/01/2000",
                           "01/00/2000", "01/13/2000", "29/02/1900", "01/01/0000", "15/03/2024 "})
    EXPECT_FALSE(ReadDayMonthYear(text).has_value()) << text;
  // The counterpart of the refused 29/02/1900: 2000 divides by 400, so its February has 29 days.
  const auto d = ReadDayMonthYear("29/02/2000");
  ASSERT_TRUE(d.has_value());
  EXPECT_EQ(d->Day, 29);
  EXPECT_EQ(d->Month, 2);
  EXPECT_EQ(d->Year, 2000);
}

TEST(CalendarPanels, ChecksOfOk) {
  // The two flags say whether a day and a weekday are chosen. Kind 1 needs the day and kind 2 the
  // weekday, and the other one does not make up for it; kinds 3 and 4 need just a month. Month 0
  // is refused for every kind.
  const struct {
    int kind, month;
    bool day, weekday;
    const char* message;
  } monthPage[] = {
      {1, 3, true, false, ""},          {1, 3, false, true, "Bạn chưa chọn đủ dữ liê"},
      {1, 0, true, true, "Bạn chưa chọn đủ dữ liê"},  // the blank month entry
      {2, 8, false, true, ""},          {2, 8, true, false, "Bạn chưa chọn đủ dữ liệu"},
      {2, 0, true, true, "Bạn chưa chọn đủ dữ liệu"}, {3, 1, false, false, ""},
      {3, 0, true, true, "Chưa chọn tháng"},          {4, 0, true, true, "Chưa chọn tháng"},
      {4, 12, false, false, ""},
  };
  for (const auto& r : monthPage)
    EXPECT_EQ(MonthPageRefusal(r.kind, r.month, r.day, r.weekday), r.message) << r.kind << " " << r.month;

  const std::string missing = "Dữ liệu chưa chọn đủ";
  // Zero or blank means not chosen. Kind 1 needs day, month and year; kind 2 month, year and
  // weekday; kind 3 passes without a day, and kind 5 with just a weekday and a year. Kinds 6 and 8
  // pass on the year alone, and kind 7 is refused without one. One text serves for all refusals,
  // so a row only says whether it passes.
  const struct {
    int kind, month, day, year;
    const char* weekday;
    bool passes;
  } yearPage[] = {
      {1, 3, 15, 2024, "", true},         {1, 3, 0, 2024, "Thứ hai", false}, {1, 0, 1, 2024, "", false},
      {1, 3, 1, 0, "", false},            {2, 8, 0, 2025, "Thứ bảy", true},  {2, 8, 1, 2025, "", false},
      {4, 0, 1, 2025, "Thứ hai", false},  {3, 2, 0, 2024, "", true},         {3, 2, 1, 0, "", false},
      {5, 0, 0, 2024, "Chủ nhật", true},  {5, 1, 1, 2024, "", false},        {6, 0, 0, 2024, "", true},
      {7, 0, 0, 0, "Thứ hai", false},     {8, 0, 0, 2024, "", true},
  };
  for (const auto& r : yearPage)
    EXPECT_EQ(YearPageRefusal(r.kind, r.month, r.day, r.year, r.weekday), r.passes ? "" : missing)
        << r.kind << " " << r.day << "/" << r.month << "/" << r.year;

  // The untouched mask and an empty text both count as no date entered. A half-filled mask such as
  // "15/0_/2024" is an invalid date instead, and gets the other message.
  EXPECT_EQ(WeekDateRefusal("__/__/____"), "Bạn chưa nhập ngày");
  EXPECT_EQ(WeekDateRefusal(""), "Bạn chưa nhập ngày");
  EXPECT_EQ(WeekDateRefusal("31/02/2024"), "Ngày không hơp lệ");
  EXPECT_EQ(WeekDateRefusal("15/0_/2024"), "Ngày không hơp lệ");
  EXPECT_EQ(WeekDateRefusal("29/02/2024"), "");
}

using CalendarDialog = DialogOnScreenTest<frmInputCalenders>;

TEST_F(CalendarDialog, MonthPageFromTheOnePageCalendar) {
  OnScreen("frmCalender1", [&](ExerciseForm& f) {
    auto& s = dynamic_cast<frmCalender1&>(f);
    // This has to be a copy: the dialog works on the global record itself, and a reference would
    // follow its changes and make the comparison after Cancel meaningless.
    const ProblemRecord before = gProblem;
    const std::string question = s.LblQuestion[0].Caption();
    InDialog(s, [&](frmInputCalenders& d) {
      auto& p = d.PanelAs<MonthPagePanel>();
      // The offered years move with the clock, starting three years back, so expectations are
      // worked out from CurrentYear() and not written as fixed numbers.
      EXPECT_EQ(p.cmdnam.Text(), std::to_string(CurrentYear() - 3));
      EXPECT_EQ(p.cmdthang.Text(), "Tháng 1");
      EXPECT_EQ(p.cmdngay.ListCount(), 31);
      EXPECT_EQ(p.cmdngay.Text(), "1");
      EXPECT_TRUE(p.cmdngay.Visible());
      EXPECT_FALSE(p.cmdthu.Visible());
      EXPECT_TRUE(p.lblcauhoi[1].Visible());
      // The blank month names no month: it is refused, whatever the kind.
      p.Combo3.SetListIndex(2);
      EXPECT_FALSE(p.cmdngay.Visible());
      // Positions 0 to 11 are the months, so 12 is the blank entry after them. Choosing it empties
      // the day list as well.
      p.cmdthang.SetListIndex(12);
      EXPECT_EQ(p.cmdngay.ListCount(), 0);
      driver.Click(d.Command1);
      // A refused OK keeps the dialog loaded, which is why the message can still be read and
      // Cancel still has to be pressed.
      EXPECT_TRUE(d.Loaded());
      EXPECT_EQ(p.lblerror.Caption(), "Chưa chọn tháng");
      EXPECT_TRUE(p.lblerror.Visible());
      driver.Click(d.Command2);
    });
    // Cancel: nothing the screen reads has changed, the load's settings included.
    EXPECT_FALSE(gTeacherData.InputDataOk);
    EXPECT_EQ(gProblem.CalendarKind, before.CalendarKind);
    EXPECT_EQ(gProblem.YearNumber, before.YearNumber);
    EXPECT_EQ(gProblem.MonthNumber, before.MonthNumber);
    EXPECT_EQ(s.LblQuestion[0].Caption(), question);

    InDialog(s, [&](frmInputCalenders& d) {
      auto& p = d.PanelAs<MonthPagePanel>();
      p.cmdthang.SetListIndex(1);  // February of the first year offered
      // February's length depends on the year shown, here the first one offered, so the expected
      // count is computed for that year.
      EXPECT_EQ(p.cmdngay.ListCount(), DaysOfMonth(2, CurrentYear() - 3));
      p.cmdthang.SetListIndex(2);
      // Index 14 is day 15. The pick is made so that the year change that follows has something to
      // clear.
      p.cmdngay.SetListIndex(14);
      // Another year leaves the day list without a choice.
      p.cmdnam.SetListIndex(1);
      driver.Click(d.Command1);
      EXPECT_EQ(p.lblerror.Caption(), "Bạn chưa chọn đủ dữ liê");
      // The same day has to be picked again after the year change, and only then does OK close the
      // dialog.
      p.cmdngay.SetListIndex(14);
      EXPECT_TRUE(render::WriteFormPng(d, (Pictures() / "frmInputCalenders_01.png").string()));
      driver.Click(d.Command1);
      EXPECT_FALSE(d.Loaded());
    });
    EXPECT_TRUE(gTeacherData.InputDataOk);
    EXPECT_EQ(gProblem.ProblemOption, 1);
    // The one-page calendar stores kind 0; the same field is expected to be 1 after the two-page
    // calendar's dialog.
    EXPECT_EQ(gProblem.CalendarKind, 0);
    EXPECT_EQ(gProblem.MonthNumber, 3);
    EXPECT_EQ(gProblem.DayNumber, 15);
    // Index 1 in a list that starts at CurrentYear() - 3 is two years back.
    EXPECT_EQ(gProblem.YearNumber, CurrentYear() - 2);
    EXPECT_EQ(s.LblQuestion[0].Caption(), "Ngày 15  tháng 3 là thứ");

    InDialog(s, [&](frmInputCalenders& d) {
      auto& p = d.PanelAs<MonthPagePanel>();
      p.Combo3.SetListIndex(1);
      EXPECT_TRUE(p.cmdthu.Visible());
      p.cmdthang.SetListIndex(7);
      // Weekdays count from Monday at 0, so index 5 is "Thứ bảy", the text expected in the record.
      // This question needs no day, and none is picked.
      p.cmdthu.SetListIndex(5);
      driver.Click(d.Command1);
    });
    EXPECT_EQ(gProblem.ProblemOption, 2);
    EXPECT_EQ(gProblem.WeekdayText, "Thứ bảy");
    EXPECT_EQ(s.LblQuestion[0].Caption(), "Ngày Thứ bảy cuối cùng của");
  });
}

// The open lists of the dialog answer the keys: End goes to the last year, Enter takes the row
// lit under the pointer and closes the list (the dialog stays open: Enter was the list's).
TEST_F(CalendarDialog, AnOpenListTakesEndAndEnter) {
  OnScreen("frmCalender1", [&](ExerciseForm& f) {
    auto& s = dynamic_cast<frmCalender1&>(f);
    InDialog(s, [&](frmInputCalenders& d) {
      auto& p = d.PanelAs<MonthPagePanel>();
      driver.Click(p.cmdnam);
      ASSERT_TRUE(p.cmdnam.DroppedDown());
      driver.Key(ui::VK_END);
      // End moves the choice to the last row but leaves the list open; it takes Enter to close it.
      EXPECT_EQ(p.cmdnam.ListIndex(), p.cmdnam.ListCount() - 1);
      EXPECT_TRUE(p.cmdnam.DroppedDown());
      driver.Key(ui::VK_RETURN);
      EXPECT_FALSE(p.cmdnam.DroppedDown());
      EXPECT_TRUE(d.Loaded());
      EXPECT_EQ(p.cmdnam.Text(), p.cmdnam.List(p.cmdnam.ListCount() - 1));

      driver.Click(p.cmdthang);
      ASSERT_TRUE(p.cmdthang.DroppedDown());
      // This lights a row without choosing it, so the Enter that follows must take the lit row
      // rather than the current choice. Rows count from zero, which puts "Tháng 5" at 4.
      p.cmdthang.SetHotRow(4);  // the pointer on "Tháng 5"
      driver.Key(ui::VK_RETURN);
      EXPECT_FALSE(p.cmdthang.DroppedDown());
      EXPECT_EQ(p.cmdthang.Text(), "Tháng 5");
      EXPECT_EQ(p.cmdngay.ListCount(), 31) << "the days follow the month taken";
      EXPECT_TRUE(d.Loaded());
      driver.Click(d.Command2);
    });
  });
}

// The first year of the list that is (or is not) a leap year.
int OfferedYear(const ui::ComboBox& years, bool leap) {
  // The year number is read from the item data, not parsed from the text. The result is a list
  // position, or -1 if no year fits, so callers must check it before using it as an index.
  for (int i = 0; i < years.ListCount(); ++i)
    if (IsLeapYear(years.ItemData(i)) == leap) return i;
  return -1;
}

TEST_F(CalendarDialog, YearPagesFromTheTwoPageCalendar) {
  OnScreen("frmCalender2", [&](ExerciseForm& f) {
    auto& s = dynamic_cast<frmCalender2&>(f);
    // Cancel: the load's calendar kind and every pick stay out of the record.
    const ProblemRecord before = gProblem;
    InDialog(s, [&](frmInputCalenders& d) {
      auto& p = d.PanelAs<YearPagePanel>();
      // Position 4 is question kind 5. Both picks are made only to be thrown away by Cancel.
      p.CboQuest.SetListIndex(4);
      p.CboNam.SetListIndex(0);
      driver.Click(d.Command2);
    });
    EXPECT_FALSE(gTeacherData.InputDataOk);
    EXPECT_EQ(gProblem.CalendarKind, before.CalendarKind);
    EXPECT_EQ(gProblem.YearNumber, before.YearNumber);
    EXPECT_EQ(gProblem.ProblemOption, before.ProblemOption);

    InDialog(s, [&](frmInputCalenders& d) {
      auto& p = d.PanelAs<YearPagePanel>();
      EXPECT_EQ(p.CboNam.Text(), std::to_string(CurrentYear()));
      EXPECT_EQ(p.Cbongay.Text(), "1");
      EXPECT_EQ(p.CboThu.Text(), "Thứ hai");
      EXPECT_EQ(p.LblVD.Caption(), "(Ví dụ: Ngày 15 tháng 3 năm 2006 là thú mấy?)");
      // February follows the year: 29 days in a leap year; a 29th kept across a change to a
      // year without one is not passed on.
      const int leap = OfferedYear(p.CboNam, true), common = OfferedYear(p.CboNam, false);
      // A list without a year of either sort would give -1, so the handler stops here rather than
      // pass that on as a choice.
      ASSERT_GE(leap, 0);
      ASSERT_GE(common, 0);
      p.CboNam.SetListIndex(leap);
      p.CboThang.SetListIndex(1);
      EXPECT_EQ(p.Cbongay.ListCount(), 29);
      // Index 28 is the 29th, a day only the leap year has, so the switch to the common year must
      // drop it.
      p.Cbongay.SetListIndex(28);
      p.CboNam.SetListIndex(common);
      EXPECT_EQ(p.Cbongay.ListCount(), 28);
      // Day() gives 0 when nothing is chosen, and that is the value OK refuses next.
      EXPECT_EQ(p.Day(), 0);
      driver.Click(d.Command1);
      EXPECT_TRUE(d.Loaded());
      EXPECT_EQ(p.lblchuy.Caption(), "Dữ liệu chưa chọn đủ");
      // A day the new year keeps stays chosen.
      p.Cbongay.SetListIndex(19);
      p.CboNam.SetListIndex(leap);
      EXPECT_EQ(p.Day(), 20);
      p.CboQuest.SetListIndex(1);
      EXPECT_TRUE(p.LblVD1.Visible());
      // For the weekday question the month and the year share one row, placed below the weekday.
      EXPECT_EQ(p.CboThang.Top(), p.CboNam.Top());
      EXPECT_GT(p.CboThang.Top(), p.CboThu.Top());
      EXPECT_TRUE(render::WriteFormPng(d, (Pictures() / "frmInputCalenders_02.png").string()));
      // Back to the first question before confirming, since that is the one whose day is checked
      // afterwards. The 20th must survive the detour through the weekday question.
      p.CboQuest.SetListIndex(0);
      driver.Click(d.Command1);
      EXPECT_FALSE(d.Loaded());
    });
    // Which leap year was offered depends on the current date, so the year is read back from the
    // record instead of being assumed.
    const int16_t leapYear = gProblem.YearNumber;
    EXPECT_TRUE(IsLeapYear(leapYear));
    EXPECT_EQ(gProblem.CalendarKind, 1);
    EXPECT_EQ(gProblem.MonthNumber, 2);
    EXPECT_EQ(gProblem.DayNumber, 20);
    EXPECT_EQ(s.LblQuestion[0].Caption(), "Ngày 20 tháng 2 năm " + std::to_string(leapYear));

    // The year questions name December or January whatever month is shown.
    for (const auto& [kind, month] : {std::pair{6, 12}, {7, 1}}) {
      InDialog(s, [&](frmInputCalenders& d) {
        auto& p = d.PanelAs<YearPagePanel>();
        // Index 4 is May, chosen because it is neither December nor January: the month stored
        // afterwards must come from the question and not from this list.
        p.CboThang.SetListIndex(4);
        // List positions are one below the kinds, so kind 6 sits at index 5.
        p.CboQuest.SetListIndex(kind - 1);
        EXPECT_FALSE(p.CboThang.Visible());
        // With the month hidden, the year's label moves to the left edge of Label5.
        EXPECT_EQ(p.LblNam.Left(), p.Label5.Left());
        driver.Click(d.Command1);
      });
      EXPECT_EQ(gProblem.ProblemOption, kind);
      EXPECT_EQ(gProblem.MonthNumber, month);
    }
    // The last pass asked kind 7 without touching the year, so the caption carries the year the
    // panel opens with.
    EXPECT_EQ(s.LblQuestion[0].Caption(), "Ngày đầu tiên của năm " + std::to_string(CurrentYear()));
  });
}

TEST_F(CalendarDialog, WeekFromTheWeekStrip) {
  OnScreen("frmWeekDisplay", [&](ExerciseForm& f) {
    auto& s = dynamic_cast<frmWeekDisplay&>(f);
    // Kept as a text of its own, because the panel writes to ProblemData2 while it is still open.
    const std::string today = gProblem.ProblemData2.Text();
    // A date taken and then cancelled changes nothing.
    InDialog(s, [&](frmInputCalenders& d) {
      auto& p = d.PanelAs<WeekPanel>();
      EXPECT_EQ(p.Medbox.Text(), today);
      EXPECT_EQ(p.Cbngay.ListCount(), 7);
      EXPECT_FALSE(p.Cbngay.Visible());
      driver.Type(p.Medbox, "01012000");
      p.Cbocauhoi.SetFocus();  // leaving the box takes the date
      // The date reaches the record as soon as the box loses the focus, before OK. Cancel
      // therefore has to put the old date back, which is checked after the dialog closes.
      EXPECT_EQ(gProblem.ProblemData2.Text(), "01/01/2000");
      driver.Click(d.Command2);
    });
    EXPECT_EQ(gProblem.ProblemData2.Text(), today);

    InDialog(s, [&](frmInputCalenders& d) {
      auto& p = d.PanelAs<WeekPanel>();
      // The mask takes digits only; a full date starts again with the next digit.
      driver.Type(p.Medbox, "3x10-22024");
      EXPECT_EQ(p.Medbox.Text(), "31/02/2024");
      driver.Click(d.Command1);
      EXPECT_TRUE(d.Loaded());
      EXPECT_EQ(p.lblErr.Caption(), "Ngày không hơp lệ");
      EXPECT_TRUE(p.lblErr.Visible());
      // Keys go to the focused control, and the click on OK came in between, so the box takes the
      // focus again. Eight backspaces clear the eight digits; the slashes belong to the mask and
      // need none.
      p.Medbox.SetFocus();
      for (int i = 0; i < 8; ++i) driver.Key(ui::VK_BACK);
      EXPECT_EQ(p.Medbox.Text(), kEmptyDateMask);
      driver.Click(d.Command1);
      EXPECT_EQ(p.lblErr.Caption(), "Bạn chưa nhập ngày");
      // Choosing a kind hides the refusal.
      p.Cbocauhoi.SetListIndex(2);
      EXPECT_FALSE(p.lblErr.Visible());
      EXPECT_TRUE(p.Cobthu.Visible());
      p.Cobthu.SetListIndex(3);
      driver.Type(p.Medbox, "15032024");
      EXPECT_TRUE(render::WriteFormPng(d, (Pictures() / "frmInputCalenders_03.png").string()));
      driver.Click(d.Command1);  // typed and confirmed at once
      EXPECT_FALSE(d.Loaded());
    });
    EXPECT_TRUE(gTeacherData.InputDataOk);
    EXPECT_EQ(gProblem.ProblemData2.Text(), "15/03/2024");
    EXPECT_EQ(gProblem.ProblemOption, 3);
    // Index 3, counted from Monday at 0, is "Thứ năm", and the record holds it as 5, two more than
    // its position.
    EXPECT_EQ(gProblem.ResultDecimals, 5);
    // 15/03/2024 is a Friday, ISO number 5, so the week starts four days earlier, on the 11th.
    EXPECT_EQ(gProblem.DayNumber, 11);  // the Monday of that week
    EXPECT_EQ(s.lblNam.Caption(), "15/03/2024");
    EXPECT_EQ(s.lblDate[0].Caption(), "11");

    InDialog(s, [&](frmInputCalenders& d) {
      auto& p = d.PanelAs<WeekPanel>();
      p.Cbocauhoi.SetListIndex(1);
      driver.Type(p.Medbox, "29022024");
      // Moving the focus off the box takes the date and refills the day list with its week, so
      // this must come before an entry is read or chosen.
      p.Cbngay.SetFocus();
      EXPECT_EQ(p.Cbngay.List(0), "26");
      // The last entry is the Sunday, 3 March. The stored day then belongs to the following month,
      // while the date text stays 29/02/2024.
      p.Cbngay.SetListIndex(6);
      driver.Click(d.Command1);
    });
    EXPECT_EQ(gProblem.ProblemOption, 2);
    EXPECT_EQ(gProblem.DayNumber, 3);
    EXPECT_EQ(gProblem.ProblemData2.Text(), "29/02/2024");
  });
}

}  // namespace
}  // namespace ard::teacher
