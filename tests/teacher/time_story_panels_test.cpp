// The story panels of the time, money and number dialog: their checks and what they write, the
// numbers their draw buttons give, and the panels opened from their screens.
#include <string>

#include "exercises/units/frmTQTimeDay.h"
#include "exercises/units/frmTQTimeMonth.h"
#include "exercises/units/frmTQTimeYear.h"
#include "platform/render/Png.h"
#include "problems/draw/Random.h"
#include "problems/time/Calendar.h"
#include "shell/services/WordLists.h"
#include "teacher/TimeStoryPanels.h"
#include "teacher/TimerDialogParts.h"
#include "teacher/frmInputTQTimer.h"
#include "tests/teacher/dialog_support.h"

namespace ard::teacher {
namespace {

// --- a story within a day ------------------------------------------------------------------------

DayTimeEntry DayTime(int kind, int question, int story, const char* x1, const char* y1, const char* x2,
                     const char* y2) {
  // The last value is hoursShown: false just for kind 1 with question 1, the one combination whose
  // duration is minutes alone. The 0 in third place is the display choice. Rows of that
  // combination therefore pass an empty hour text.
  return {kind, question, 0, story, x1, y1, x2, y2, !(kind == 1 && question == 1)};
}

// Each row changes one value near a limit, so a row that fails names the limit that moved.
// Question 1 gives a start and a duration, question 2 a start and an end. For an end the limit is
// on the distance: 6:20 to 9:19 is 559 - 380 = 179 minutes, which kind 2 story 1 takes, while 9:20
// makes 180 and is refused.
TEST(DayTimeStory, RangesOfEveryStory) {
  const struct {
    DayTimeEntry entry;
    bool valid;
  } cases[] = {
      // The start hour by kind and story, both ends and one step beyond.
      {DayTime(1, 1, 1, "6", "10", "", "10"), true},
      {DayTime(1, 1, 1, "5", "10", "", "10"), false},
      {DayTime(1, 1, 1, "9", "10", "", "10"), true},
      {DayTime(1, 1, 1, "10", "10", "", "10"), false},
      {DayTime(1, 1, 2, "5", "10", "", "10"), true},
      {DayTime(1, 1, 2, "11", "10", "", "10"), false},
      {DayTime(1, 1, 3, "5", "10", "", "10"), false},
      {DayTime(1, 1, 3, "10", "10", "", "10"), true},
      {DayTime(2, 1, 1, "4", "10", "1", "10"), false},
      {DayTime(2, 1, 2, "8", "10", "1", "10"), true},
      {DayTime(2, 1, 3, "9", "10", "3", "10"), false},
      // The start minute: 1 to 59 in every case (7:00 is refused).
      {DayTime(1, 1, 1, "7", "0", "", "10"), false},
      {DayTime(2, 2, 1, "7", "", "8", "30"), false},
      {DayTime(1, 1, 1, "7", "59", "", "10"), true},
      {DayTime(1, 1, 1, "7", "60", "", "10"), false},
      // A duration in minutes: 5 to 59.
      {DayTime(1, 1, 2, "7", "30", "", "4"), false},
      {DayTime(1, 1, 2, "7", "30", "", "5"), true},
      {DayTime(1, 1, 2, "7", "30", "", "59"), true},
      {DayTime(1, 1, 2, "7", "30", "", "60"), false},
      // A duration in hours and minutes, by story.
      {DayTime(2, 1, 1, "7", "30", "0", "30"), false},
      {DayTime(2, 1, 1, "7", "30", "2", "59"), true},
      {DayTime(2, 1, 1, "7", "30", "3", "1"), false},
      {DayTime(2, 1, 2, "7", "30", "3", "1"), true},
      {DayTime(2, 1, 2, "7", "30", "1", "0"), false},
      {DayTime(2, 1, 3, "7", "30", "3", "10"), true},
      {DayTime(2, 1, 3, "7", "30", "2", "10"), false},
      {DayTime(2, 1, 3, "7", "30", "8", "59"), true},
      {DayTime(2, 1, 3, "7", "30", "9", "1"), false},
      // An end time: the minutes from the start, by kind and story.
      {DayTime(1, 2, 1, "7", "30", "8", "10"), true},  // 40
      {DayTime(1, 2, 1, "7", "30", "7", "34"), false},  // 4
      {DayTime(1, 2, 1, "7", "30", "7", "35"), true},   // 5
      {DayTime(1, 2, 1, "7", "30", "8", "29"), true},   // 59
      {DayTime(1, 2, 1, "7", "30", "8", "30"), false},  // 60
      {DayTime(2, 2, 1, "6", "20", "7", "20"), false},  // 60
      {DayTime(2, 2, 1, "6", "20", "7", "21"), true},   // 61
      {DayTime(2, 2, 1, "6", "20", "9", "19"), true},   // 179
      {DayTime(2, 2, 1, "6", "20", "9", "20"), false},  // 180
      {DayTime(2, 2, 2, "6", "20", "10", "19"), true},  // 239
      {DayTime(2, 2, 2, "6", "20", "10", "20"), false},
      {DayTime(2, 2, 3, "6", "20", "9", "20"), false},  // 180
      {DayTime(2, 2, 3, "6", "20", "9", "21"), true},   // 181
      {DayTime(2, 2, 3, "6", "20", "15", "19"), true},  // 539
      {DayTime(2, 2, 3, "6", "20", "15", "20"), false},
      // An end time has minutes of a clock: 7 giờ 60 phút is no time, 8 giờ 0 phút is.
      {DayTime(1, 2, 1, "7", "30", "7", "60"), false},
      {DayTime(1, 2, 1, "7", "30", "8", "0"), true},
      {DayTime(2, 2, 1, "6", "20", "7", "80"), false},
      // A story outside 1 to 3 asks only for the start minute.
      {DayTime(1, 1, 0, "1", "1", "", "0"), true},
  };
  for (const auto& c : cases) {
    ProblemRecord r;
    // The text starts filled so that an accepted entry has to clear it. With an empty start, a
    // check that left the message alone would pass unnoticed.
    std::string message = "old";
    const DayTimeEntry& e = c.entry;
    // EXPECT rather than ASSERT lets the rows after a failing one still run, and the streamed
    // values tell which row it was.
    EXPECT_EQ(CheckDayTimeStory(e, r, message), c.valid)
        << e.kind << "/" << e.question << "/" << e.story << " " << e.startHour << ":" << e.startMinute << " "
        << e.secondHours << ":" << e.secondMinutes;
    EXPECT_EQ(message, c.valid ? "" : kDayTimeRefusal);
  }
}

// Question 1 derives the end, question 2 the duration, and both are read back from the record. For
// 5:45 and 3:50 the minutes give 95, so 35 stay and one hour carries: 5 + 3 + 1 = 9, hence 9:35.
// For 6:20 to 12:05 the distance is 725 - 380 = 345 minutes, hence 5 hours 45.
TEST(DayTimeStory, WritesTheStartTheDurationAndTheEnd) {
  const struct {
    DayTimeEntry entry;
    int32_t resultMajor, resultMinor, endMajor, endMinor;
  } cases[] = {
      {DayTime(1, 1, 1, "7", "50", "", "10"), 0, 10, 8, 0},  // a full hour carries: never 7 giờ 60 phút
      {DayTime(1, 1, 1, "7", "50", "", "11"), 0, 11, 8, 1},
      {DayTime(1, 1, 1, "7", "20", "", "39"), 0, 39, 7, 59},
      {DayTime(1, 2, 1, "7", "30", "8", "10"), 0, 40, 8, 10},
      {DayTime(2, 1, 2, "7", "40", "2", "20"), 2, 20, 10, 0},
      {DayTime(2, 1, 3, "5", "45", "3", "50"), 3, 50, 9, 35},
      {DayTime(2, 2, 1, "6", "20", "7", "21"), 1, 1, 7, 21},
      {DayTime(2, 2, 3, "6", "20", "12", "5"), 5, 45, 12, 5},
  };
  for (const auto& c : cases) {
    ProblemRecord r;
    std::string message;
    DayTimeEntry e = c.entry;
    // The helper fills in display 0, so setting 1 shows that ProblemOption really comes from the
    // entry and is not just a zero left in the record.
    e.display = 1;
    // A refused entry gives no fields worth comparing, so the test stops here instead of adding
    // failures that only follow from the first.
    ASSERT_TRUE(CheckDayTimeStory(e, r, message)) << e.startHour << ":" << e.startMinute;
    EXPECT_EQ(r.UnitLevel, e.kind);
    EXPECT_EQ(r.ProblemLevel, e.question);
    EXPECT_EQ(r.ProblemOption, 1);
    EXPECT_EQ(r.ProblemSize, e.story);
    // std::stoi throws on an empty text, so every row of this table must have both start boxes
    // filled.
    EXPECT_EQ(r.Amount1Major, std::stoi(e.startHour));
    EXPECT_EQ(r.Amount1Minor, std::stoi(e.startMinute));
    // The Result pair holds the duration and the Amount2 pair the end, whichever of the two was
    // entered.
    EXPECT_EQ(std::make_pair(r.ResultMajor, r.ResultMinor), std::make_pair(c.resultMajor, c.resultMinor));
    EXPECT_EQ(std::make_pair(r.Amount2Major, r.Amount2Minor), std::make_pair(c.endMajor, c.endMinor));
  }
}

TEST(DayTimeStory, AHiddenHourBoxDoesNotCount) {
  // The hour box holds 5 although kind 1 question 1 does not show it, as can happen when a number
  // stays behind after the options change. The check has to read the duration as 10 minutes, which
  // gives 7:40.
  DayTimeEntry e = DayTime(1, 1, 1, "7", "30", "5", "10");
  ProblemRecord r;
  std::string message;
  EXPECT_TRUE(CheckDayTimeStory(e, r, message));
  EXPECT_EQ(r.ResultMajor, 0);
  EXPECT_EQ(std::make_pair(r.Amount2Major, r.Amount2Minor), std::make_pair(7, 40));
  e.hoursShown = true;  // the same number in a shown box is no duration in minutes
  // Once the box counts, the duration is 5 hours 10 minutes, or 310 minutes, far above the 59 that
  // kind 1 allows.
  EXPECT_FALSE(CheckDayTimeStory(e, r, message));
}

using TimerDialog = DialogOnScreenTest<frmInputTQTimer>;

// Every draw of both buttons, in every kind, question and story, gives data that OK takes.
TEST_F(TimerDialog, DayTimeDrawsWhatOkTakes) {
  OpenInMode(1, [&](frmInputTQTimer& d) {
    DayTimePanel& p = d.PanelAs<DayTimePanel>();
    // The loops run over control and list indexes, which start at 0, while the entry counts kind,
    // question and story from 1. That is why Story() is compared with story + 1.
    for (int kind : {0, 1})
      for (int question : {0, 1})
        for (int story : {0, 1, 2}) {
          driver.Click(p.OptTQ1[kind]);
          driver.Click(p.OptIO1[question]);
          (kind == 0 ? p.CmbTQ1 : p.CmbTQ2).SetListIndex(story);
          // If the wrong story were chosen, the draws would be tested against the wrong ranges.
          // Inside a lambda ASSERT leaves only the lambda, which here ends the whole run of draws.
          ASSERT_EQ(p.Story(), story + 1);
          for (int seed = 0; seed < 60; ++seed) {
            // A fixed seed makes each draw repeatable, so the start and second time printed on
            // failure can be produced again.
            SeedRandom(static_cast<uint32_t>(seed));
            driver.Click(p.Command3);
            // Both buttons are pressed before the check because the values are judged together: an
            // end time is allowed or not by its distance from the start.
            driver.Click(p.Command4);
            // The check writes to a local record, so the draws are judged without pressing OK and
            // the dialog stays open for the next seed.
            ProblemRecord r;
            std::string message;
            EXPECT_TRUE(p.Check(r, message)) << kind << question << story << " " << p.TxtX1.Text() << ":"
                                             << p.TxtY1.Text() << " " << p.TxtX_X2.Text() << ":" << p.txtY_Y2.Text();
          }
        }
  });
}

// Follows the rows as the options change. The hour box is hidden for the simple kind with a
// duration and appears once an end time is asked for, since an end needs hours as well as minutes.
TEST_F(TimerDialog, DayTimeOptionsShowTheirRows) {
  OpenInMode(1, [&](frmInputTQTimer& d) {
    DayTimePanel& p = d.PanelAs<DayTimePanel>();
    EXPECT_TRUE(p.Pic.Visible());
    EXPECT_TRUE(p.OptTQ1[0].Value() && p.OptIO1[0].Value() && p.OptTmDisp[0].Value());
    EXPECT_TRUE(p.CmbTQ1.Visible());
    EXPECT_FALSE(p.CmbTQ2.Visible());
    EXPECT_EQ(p.CmbTQ1.Text(), "Em đi học");
    EXPECT_FALSE(p.TxtX_X2.Visible());
    EXPECT_FALSE(p.Label7.Visible());
    EXPECT_EQ(p.lblthoigian.Caption(), "Khoảng thời gian:");
    driver.Click(p.OptIO1[1]);
    EXPECT_EQ(p.lblthoigian.Caption(), "Thời gian đích:");
    EXPECT_TRUE(p.TxtX_X2.Visible());
    // The third story is picked before the kind changes, so that the two lists stand on different
    // entries. Story() must then read the visible list: 1 from the second list, and 3 again when
    // the first one returns.
    p.CmbTQ1.SetListIndex(2);
    driver.Click(p.OptTQ1[1]);
    EXPECT_TRUE(p.CmbTQ2.Visible());
    EXPECT_FALSE(p.CmbTQ1.Visible());
    EXPECT_EQ(p.Story(), 1);
    driver.Click(p.OptTQ1[0]);  // back to the simple kind: its list keeps its entry
    EXPECT_EQ(p.Story(), 3);
    // Digits only, two at most, in the typed ink.
    driver.Type(p.TxtY1, "4a-75");
    // The letter and the minus sign are dropped, 4 and 7 fill the box, and the 5 finds no room.
    EXPECT_EQ(p.TxtY1.Text(), "47");
    EXPECT_EQ(p.TxtY1.ForeColor(), kTimeTypedInk);
  });
}

// Cancel comes first and OK second on the same screen, so the cancelled numbers are tested against
// a record that no teacher entry has changed yet.
TEST_F(TimerDialog, DayTimeFromItsScreen) {
  OnScreen("frmTQTimeDay", [&](ExerciseForm& s) {
    // A copy, not a reference: gProblem is the shared record that OK writes to, and a reference
    // would compare it with itself.
    const ProblemRecord before = gProblem;
    InDialog(s, [&](frmInputTQTimer& d) {
      DayTimePanel& p = d.PanelAs<DayTimePanel>();
      driver.Click(p.OptTQ1[1]);
      driver.Type(p.TxtX1, "6");
      driver.Type(p.TxtY1, "20");
      driver.Type(p.TxtX_X2, "2");
      driver.Type(p.txtY_Y2, "50");
      p.CmbTQ2.SetListIndex(1);
      // The typed values are valid, 6:20 and 2 hours 50 for story 2, so it is the cancel button
      // alone that keeps them out of the record.
      driver.Click(d.Command2);
      EXPECT_FALSE(d.Loaded());
    });
    EXPECT_FALSE(gTeacherData.InputDataOk);
    EXPECT_EQ(gProblem.UnitLevel, before.UnitLevel);
    EXPECT_EQ(gProblem.Amount1Major, before.Amount1Major);
    EXPECT_EQ(gProblem.ResultMinor, before.ResultMinor);

    InDialog(s, [&](frmInputTQTimer& d) {
      DayTimePanel& p = d.PanelAs<DayTimePanel>();
      driver.Click(p.OptTQ1[1]);
      p.CmbTQ2.SetListIndex(1);
      driver.Type(p.TxtX1, "6");
      driver.Type(p.TxtY1, "20");
      // 4 hours 50 is 290 minutes, while the longest distance story 2 takes is 239, so the first
      // OK has to be refused.
      driver.Type(p.TxtX_X2, "4");
      driver.Type(p.txtY_Y2, "50");
      driver.Click(d.Command1);
      // A refusal leaves the dialog open with its numbers, so that one box can be corrected and OK
      // pressed again, as the next steps do.
      EXPECT_TRUE(d.Loaded());
      EXPECT_TRUE(p.LblLoiTimeDay.Visible());
      EXPECT_EQ(p.LblLoiTimeDay.Caption(), "Dữ liệu bạn nhập chưa hợp lý!");
      EXPECT_TRUE(render::WriteFormPng(d, (Pictures() / "frmInputTQTimer_1.png").string()));
      p.TxtX_X2.SetText("2");
      driver.Click(d.Command1);
      EXPECT_FALSE(d.Loaded());
    });
    // InputDataOk tells the two ways of closing apart: false after cancel, true after an accepted
    // OK.
    EXPECT_TRUE(gTeacherData.InputDataOk);
    EXPECT_EQ(gProblem.UnitLevel, 2);
    EXPECT_EQ(gProblem.ProblemSize, 2);
    // The cast holds because OnScreen opened the form by this very name. Changing the name there
    // without the type here would make it undefined behaviour.
    auto& screen = static_cast<frmTQTimeDay&>(s);
    EXPECT_EQ(screen.ExpectedHours(), 9);  // 6:20 and 2 hours 50 minutes
    EXPECT_EQ(screen.ExpectedMinutes(), 10);
    EXPECT_NE(screen.lblcauhoi.Caption().find("6 giờ 20 phút"), std::string::npos) << screen.lblcauhoi.Caption();
    EXPECT_TRUE(render::WriteFormPng(s, (Pictures() / "frmTQTimeDay_teacher.png").string()));
    Press(s, screentest::kContinue);
  });
}

// --- a date story --------------------------------------------------------------------------------

DateStoryEntry Days(int level, int story, CalendarDate start, const char* days) {
  // The helper takes level before story, but the entry stores story first. Both are ints, so a
  // swap would compile silently. The 1 is the question that gives a day count, for which the end
  // date stays empty.
  return {story, level, 1, start, {}, days, 0};
}
// Question 2 gives two dates and no day count. Its calendar flag is -1, unlike the 0 of Days, so
// the flag can be seen passing through.
DateStoryEntry Between(CalendarDate start, CalendarDate end) { return {1, 3, 2, start, end, "", -1}; }

// Level 1 must stay within the month and level 2 within the year, so their upper limit is the days
// left after the start: 5 April leaves 30 - 5 = 25, and 1 January 2024 leaves 366 - 1 = 365. Level
// 3 has fixed ranges by story: 1 to 100, 5 to 100 and 5 to 50. An empty count is refused with the
// same range message as 0.
TEST(DateStory, DaysWithinTheLevelAndDatesInOrder) {
  // These endings are std::string so that a literal can be joined to them with +. The messages are
  // compared whole, so every space counts.
  const std::string inMonth = " để thỏa mãn phạm vi tinh toán trong tháng";
  const std::string inYear = "để thỏa mãn phạm vi tính toán trong năm";
  const struct {
    DateStoryEntry entry;
    std::string message;
  } cases[] = {
      {Days(1, 1, {27, 2, 2023}, "1"), ""},
      {Days(1, 1, {27, 2, 2023}, "2"), "Số ngày phải >= 1 và <= 1" + inMonth},
      {Days(1, 1, {27, 2, 2024}, "2"), ""},  // a leap year
      {Days(1, 1, {27, 2, 2100}, "2"), "Số ngày phải >= 1 và <= 1" + inMonth},  // not a leap year
      {Days(1, 2, {1, 1, 2020}, "30"), ""},
      {Days(1, 2, {1, 1, 2020}, "31"), "Số ngày phải >= 1 và <= 30" + inMonth},
      {Days(1, 1, {5, 4, 2020}, ""), "Số ngày phải >= 1 và <= 25" + inMonth},
      {Days(1, 1, {5, 4, 2020}, "0"), "Số ngày phải >= 1 và <= 25" + inMonth},
      {Days(2, 1, {1, 12, 2021}, "30"), ""},
      {Days(2, 1, {1, 12, 2021}, "31"), "Số ngày phải  >= 1 và <= 30" + inYear},
      {Days(2, 1, {1, 1, 2024}, "365"), ""},
      {Days(2, 1, {1, 1, 2024}, "366"), "Số ngày phải  >= 1 và <= 365" + inYear},
      {Days(3, 1, {1, 1, 2024}, "0"), "Số ngày phải >= 1 và <=100"},
      {Days(3, 1, {1, 1, 2024}, "1"), ""},
      {Days(3, 1, {1, 1, 2024}, "100"), ""},
      {Days(3, 1, {1, 1, 2024}, "101"), "Số ngày phải >= 1 và <=100"},
      {Days(3, 2, {1, 1, 2024}, "4"), "Số ngày phải >= 5 và <=100"},
      {Days(3, 2, {1, 1, 2024}, "5"), ""},
      {Days(3, 3, {1, 1, 2024}, "50"), ""},
      {Days(3, 3, {1, 1, 2024}, "51"), "Số ngày phải >= 5 và <=50"},
      // A day count that is no whole number is refused naming its box, never read by its leading digits.
      {Days(3, 3, {1, 1, 2024}, "-7"), "Ô \"Số ngày\" chứa \"-7\", không phải là một số tự nhiên!"},
      {Days(3, 3, {1, 1, 2024}, "3+4"), "Ô \"Số ngày\" chứa \"3+4\", không phải là một số tự nhiên!"},
      {Days(3, 3, {1, 1, 2024}, "20,5"), "Ô \"Số ngày\" chứa \"20,5\", không phải là một số tự nhiên!"},
      {Between({10, 5, 2020}, {10, 5, 2020}), ""},
      {Between({10, 5, 2020}, {9, 5, 2020}), "Thời gian bắt đầu phải nhỏ hơn thời gian kết thúc"},
      {Between({1, 1, 2021}, {31, 12, 2020}), "Thời gian bắt đầu phải nhỏ hơn thời gian kết thúc"},
  };
  for (const auto& c : cases) {
    ProblemRecord r;
    std::string message;
    const DateStoryEntry& e = c.entry;
    // The expected message also states validity: an empty one means the entry must be accepted.
    EXPECT_EQ(CheckDateStory(e, r, message), c.message.empty())
        << e.level << "/" << e.story << " " << e.start.Day << "." << e.start.Month << "." << e.start.Year << " +"
        << e.days;
    EXPECT_EQ(message, c.message);
  }
}

TEST(DateStory, WritesTheStartTheDaysAndTheEnd) {
  ProblemRecord r;
  std::string message;
  // The ten days cross both a month and a year: 6 bring 25 December to the 31st, and the other 4
  // end on 4 January 2024.
  DateStoryEntry e = Days(3, 2, {25, 12, 2023}, "10");
  e.calendar = -1;
  ASSERT_TRUE(CheckDateStory(e, r, message));
  EXPECT_EQ(r.TimeQuestionFlag, -1);
  EXPECT_EQ(r.ProblemType, 1);
  EXPECT_EQ(r.UnitLevel, 3);
  EXPECT_EQ(r.ProblemSize, 2);
  EXPECT_EQ(std::vector<int>({r.Date1Day, r.MonthNumber, r.YearNumber}), std::vector<int>({25, 12, 2023}));
  EXPECT_EQ(r.DayCount, 10);
  EXPECT_EQ(std::vector<int>({r.Date2Day, r.Date2Month, r.Date2Year}), std::vector<int>({4, 1, 2024}));
  // An end day beyond its month runs on: 31 April is 1 May, and is written as picked.
  ASSERT_TRUE(CheckDateStory(Between({20, 4, 2022}, {31, 4, 2022}), r, message));
  EXPECT_EQ(r.ProblemType, 2);
  EXPECT_EQ(r.TimeQuestionFlag, -1);
  EXPECT_EQ(std::vector<int>({r.Date2Day, r.Date2Month, r.Date2Year}), std::vector<int>({31, 4, 2022}));
  // From 20 April to the 30th is 10 days, and one more reaches 1 May, the day that 31 April stands
  // for.
  EXPECT_EQ(r.DayCount, 11);
  ASSERT_TRUE(CheckDateStory(Between({1, 1, 2000}, {1, 1, 2024}), r, message));
  // 24 years of 365 days make 8760, and the leap years 2000, 2004, 2008, 2012, 2016 and 2020 add
  // 6. The year 2024 adds nothing because the end is its first day.
  EXPECT_EQ(r.DayCount, 8766);
}

// The lists depend on story, level and question, so the test changes one choice at a time and
// reads the lists again after it.
TEST_F(TimerDialog, DateStoryListsFollowTheChoices) {
  OpenInMode(2, [&](frmInputTQTimer& d) {
    DateStoryPanel& p = d.PanelAs<DateStoryPanel>();
    EXPECT_EQ(p.Chosen().story, 1);
    EXPECT_EQ(p.Chosen().level, 1);
    EXPECT_EQ(p.Chosen().question, 1);
    EXPECT_EQ(p.CboTimeBG[0].ListCount(), 27);
    EXPECT_EQ(p.CboTimeBG[1].List(0), "01");
    EXPECT_EQ(p.CboTimeBG[2].List(0), "2000");
    EXPECT_EQ(p.CboTimeBG[2].List(p.CboTimeBG[2].ListCount() - 1), std::to_string(CurrentYear()));
    EXPECT_TRUE(p.txtSoNgay.Visible());
    EXPECT_FALSE(p.CboTimeKT[0].Visible());
    driver.Type(p.txtSoNgay, "3+4");
    // The box lets the plus sign in, so keeping keys out is not enough: CheckDateStory has to
    // refuse such a text by itself.
    EXPECT_EQ(p.txtSoNgay.Text(), "3+4");
    p.txtSoNgay.SetText("");
    driver.Type(p.txtSoNgay, "1a,x.9");
    // The a is dropped, while the comma and the x are let in. These three characters fill the box,
    // so the 9 is left out although it is a digit.
    EXPECT_EQ(p.txtSoNgay.Text(), "1,x");
    p.CboLoiVan.SetListIndex(2);
    // The third story starts its years at 1990 instead of 2000, so a list index stands for a year
    // only together with the story.
    EXPECT_EQ(p.CboTimeBG[2].List(0), "1990");
    driver.Click(p.OptIOType[1]);
    EXPECT_FALSE(p.txtSoNgay.Visible());
    EXPECT_TRUE(p.CboTimeKT[2].Visible());
    EXPECT_EQ(p.CboTimeKT[0].ListCount(), 31);
    // Index 9 is day 10 and index 4 is May. The end date is left untouched and lies before this
    // start, which brings the refusal about dates in order.
    p.CboTimeBG[0].SetListIndex(9);
    p.CboTimeBG[1].SetListIndex(4);
    EXPECT_EQ(p.Chosen().start.Day, 10);
    EXPECT_EQ(p.Chosen().start.Month, 5);
    driver.Click(d.Command1);
    EXPECT_TRUE(d.Loaded());
    EXPECT_EQ(p.lblChuY.Caption(), "Thời gian bắt đầu phải nhỏ hơn thời gian kết thúc");
    EXPECT_TRUE(render::WriteFormPng(d, (Pictures() / "frmInputTQTimer_2.png").string()));
  });
}

TEST_F(TimerDialog, DateStoryFromItsScreen) {
  OnScreen("frmTQTimeMonth", [&](ExerciseForm& s) {
    const ProblemRecord before = gProblem;
    InDialog(s, [&](frmInputTQTimer& d) {
      DateStoryPanel& p = d.PanelAs<DateStoryPanel>();
      driver.Click(p.OptLevel[2]);
      driver.Type(p.txtSoNgay, "40");
      // The calendar box is ticked as well, so the cancel is also tested on TimeQuestionFlag and
      // not just on the numbers.
      driver.Click(p.ChkHienLich);
      driver.Click(d.Command2);
    });
    EXPECT_FALSE(gTeacherData.InputDataOk);
    EXPECT_EQ(gProblem.DayCount, before.DayCount);
    EXPECT_EQ(gProblem.TimeQuestionFlag, before.TimeQuestionFlag);
    EXPECT_EQ(gProblem.Date1Day, before.Date1Day);

    InDialog(s, [&](frmInputTQTimer& d) {
      DateStoryPanel& p = d.PanelAs<DateStoryPanel>();
      p.CboLoiVan.SetListIndex(1);
      driver.Click(p.OptLevel[2]);
      // 4 lies just below the lower limit of story 2 at level 3. Story 1 would accept it, so the
      // refusal also shows that the chosen story reaches the check.
      driver.Type(p.txtSoNgay, "4");
      driver.Click(d.Command1);
      EXPECT_TRUE(d.Loaded());
      EXPECT_EQ(p.lblChuY.Caption(), "Số ngày phải >= 5 và <=100");
      EXPECT_TRUE(p.lblChuY.Visible());
      p.txtSoNgay.SetText("40");
      p.CboTimeBG[0].SetListIndex(24);  // 25 January of the first year
      driver.Click(d.Command1);
      EXPECT_FALSE(d.Loaded());
    });
    EXPECT_TRUE(gTeacherData.InputDataOk);
    EXPECT_EQ(gProblem.ProblemSize, 2);
    EXPECT_EQ(gProblem.UnitLevel, 3);
    EXPECT_EQ(gProblem.DayCount, 40);
    // 6 days lead to 31 January, the 29 days of February 2000 bring the count to 35, and the last
    // 5 end on 5 March. 2000 is a leap year because 400 divides it.
    EXPECT_EQ(Joined(s.ExpectedAnswers), "5|3|2000|");  // 25 January 2000 and 40 days
    EXPECT_TRUE(render::WriteFormPng(s, (Pictures() / "frmTQTimeMonth_teacher.png").string()));
    Press(s, screentest::kContinue);
  });
}

// --- a year story --------------------------------------------------------------------------------

TEST(YearStory, ChecksAndFields) {
  // One record and one message serve all calls, so each accepted entry has to overwrite what the
  // one before it left, including the refusal text. The current year is part of the entry, which
  // keeps the results independent of the clock.
  ProblemRecord r;
  std::string message;
  // An empty entry has kind 0, which means that no kind has been chosen.
  EXPECT_FALSE(CheckYearStory({}, r, message));
  EXPECT_EQ(message, "Bạn chưa chọn kiểu bài toán!");
  EXPECT_FALSE(CheckYearStory({6, 1945, 1945, 0, 0, 0, 2026}, r, message));
  EXPECT_EQ(message, "Hai sự kiện bạn chọn không được trùng nhau!");

  // A century ends with its full hundred: 1900 still belongs to the 19th, and 1901 opens the 20th.
  ASSERT_TRUE(CheckYearStory({4, 1900, 0, 0, 0, 0, 2026}, r, message));
  EXPECT_EQ(r.ExtraNumber1, 19);
  ASSERT_TRUE(CheckYearStory({1, 1901, 0, 0, 0, -1, 2026}, r, message));
  EXPECT_EQ(message, "");
  EXPECT_EQ(r.UnitLevel, 1);
  EXPECT_EQ(r.ResultMinor, 1901);
  EXPECT_EQ(r.ExtraNumber1, 20);
  EXPECT_EQ(r.TimeQuestionFlag, -1);
  // Kind 2 gives a century and a number within it: (21 - 1) * 100 + 5 = 2005.
  ASSERT_TRUE(CheckYearStory({2, 0, 0, 21, 5, 0, 2026}, r, message));
  EXPECT_EQ(r.ResultMinor, 2005);
  EXPECT_EQ(r.ExtraNumber1, 21);
  EXPECT_EQ(r.ExtraNumber2, 5);
  // Kind 5 takes a number of years back from the current year: 2026 - 40 = 1986.
  ASSERT_TRUE(CheckYearStory({5, 40, 0, 0, 0, 0, 2026}, r, message));
  EXPECT_EQ(r.ResultMinor, 40);
  EXPECT_EQ(r.Amount1Minor, 2026);
  EXPECT_EQ(r.ProblemOption, 1986);
  // Kind 6 takes two years and stores their distance: 1945 - 1010 = 935.
  ASSERT_TRUE(CheckYearStory({6, 1010, 1945, 0, 0, 0, 2026}, r, message));
  EXPECT_EQ(r.ResultMinor, 1010);
  EXPECT_EQ(r.Amount1Minor, 1945);
  EXPECT_EQ(r.ProblemOption, 935);
}

TEST_F(TimerDialog, YearStoryRowsByKind) {
  OpenInMode(3, [&](frmInputTQTimer& d) {
    YearStoryPanel& p = d.PanelAs<YearStoryPanel>();
    EXPECT_TRUE(p.CboKieu.Visible());
    EXPECT_EQ(p.CboKieu.Text(), "Chọn kiểu bài toán");
    // Until a kind is chosen no row applies, so the lists stay hidden and OK can do no more than
    // ask for a kind.
    for (ui::ComboBox* c : {&p.CboYearBG, &p.CboCen, &p.CboNamThu, &p.CboYearKT}) EXPECT_FALSE(c->Visible());
    driver.Click(d.Command1);
    EXPECT_TRUE(d.Loaded());
    EXPECT_EQ(p.LblCyTQ56.Caption(), "Bạn chưa chọn kiểu bài toán!");

    p.CboKieu.SetListIndex(0);
    EXPECT_TRUE(p.CboYearBG.Visible());
    EXPECT_EQ(p.CboYearBG.List(0), "100");
    // The list begins at 100 but opens on the current year, so the chosen year cannot be taken
    // from the first entry.
    EXPECT_EQ(p.Chosen().year, CurrentYear());
    p.CboKieu.SetListIndex(1);
    EXPECT_FALSE(p.CboYearBG.Visible());
    EXPECT_TRUE(p.CboCen.Visible() && p.CboNamThu.Visible());
    EXPECT_EQ(p.Chosen().century, 2);
    EXPECT_EQ(p.Chosen().number, 1);
    // Adding 99 before the division rounds up, which keeps a full hundred in its own century: 2000
    // gives 20 and 2001 gives 21.
    EXPECT_EQ(p.CboCen.List(p.CboCen.ListCount() - 1), std::to_string((CurrentYear() + 99) / 100));
    p.CboKieu.SetListIndex(2);
    EXPECT_TRUE(p.ChkShowCalen.Visible());
    EXPECT_EQ(p.Chosen().year, 1001);
    p.CboKieu.SetListIndex(5);
    EXPECT_EQ(p.lblName[7].Caption(), "Sự kiện năm:");
    EXPECT_EQ(p.CboYearBG.ListCount(), 19);
    EXPECT_TRUE(p.CboYearKT.Visible());
    EXPECT_TRUE(p.LblSuKien[1].Visible());
    // Both event lists open on the same event, so OK without a further choice is refused as a
    // duplicate.
    driver.Click(d.Command1);
    EXPECT_EQ(p.LblCyTQ56.Caption(), "Hai sự kiện bạn chọn không được trùng nhau!");
    std::vector<YearEvent> inventions;
    GetYearEvents(2, inventions);
    // The inventions follow the events of the first list, which take the indexes 0 to 10. A change
    // in the length of that list moves this index.
    p.CboYearKT.SetListIndex(11);  // the first invention
    EXPECT_EQ(p.Chosen().secondYear, inventions[0].Year);
    EXPECT_EQ(p.LblSuKien[1].Caption(), inventions[0].Text);
    EXPECT_TRUE(render::WriteFormPng(d, (Pictures() / "frmInputTQTimer_3.png").string()));
    // Kind 4 asks about a single event, so the second list and its text must go away again while
    // the first text stays.
    p.CboKieu.SetListIndex(3);
    EXPECT_FALSE(p.CboYearKT.Visible());
    EXPECT_FALSE(p.LblSuKien[1].Visible());
    EXPECT_TRUE(p.LblSuKien[0].Visible());
  });
}

TEST_F(TimerDialog, YearStoryFromItsScreen) {
  OnScreen("frmTQTimeYear", [&](ExerciseForm& s) {
    const ProblemRecord before = gProblem;
    InDialog(s, [&](frmInputTQTimer& d) {
      YearStoryPanel& p = d.PanelAs<YearStoryPanel>();
      p.CboKieu.SetListIndex(1);
      driver.Click(d.Command2);
    });
    EXPECT_FALSE(gTeacherData.InputDataOk);
    EXPECT_EQ(gProblem.UnitLevel, before.UnitLevel);
    EXPECT_EQ(gProblem.ResultMinor, before.ResultMinor);

    InDialog(s, [&](frmInputTQTimer& d) {
      YearStoryPanel& p = d.PanelAs<YearStoryPanel>();
      p.CboKieu.SetListIndex(1);
      p.CboCen.SetListIndex(19);  // the 21st century
      // The list starts at 1, so index 4 is the number 5, and with the 21st century the year is
      // 2005.
      p.CboNamThu.SetListIndex(4);
      driver.Click(d.Command1);
      EXPECT_FALSE(d.Loaded());
    });
    EXPECT_TRUE(gTeacherData.InputDataOk);
    EXPECT_EQ(gProblem.UnitLevel, 2);
    EXPECT_EQ(gProblem.ResultMinor, 2005);
    EXPECT_NE(Joined(s.ExpectedAnswers).find("2005"), std::string::npos) << Joined(s.ExpectedAnswers);
    EXPECT_TRUE(render::WriteFormPng(s, (Pictures() / "frmTQTimeYear_teacher.png").string()));

    // Two events of the same list still make a question about both.
    std::vector<YearEvent> history;
    GetYearEvents(1, history);
    // The dialog is opened a third time on the same screen, so this question has to replace the
    // one about 2005.
    InDialog(s, [&](frmInputTQTimer& d) {
      YearStoryPanel& p = d.PanelAs<YearStoryPanel>();
      p.CboKieu.SetListIndex(5);
      // The first list stays on its first event and only the second moves, which gives history[0]
      // and history[1].
      p.CboYearKT.SetListIndex(1);
      driver.Click(d.Command1);
      EXPECT_FALSE(d.Loaded());
    });
    // The expected distance is computed from the event list itself, so the test holds when the
    // years in that list change.
    EXPECT_EQ(gProblem.ProblemOption, history[1].Year - history[0].Year);
    const std::string question = s.Find<ui::Label>("lblcauhoi")->Caption();
    EXPECT_NE(question.find(history[0].Text), std::string::npos) << question;
    EXPECT_NE(question.find(history[1].Text), std::string::npos) << question;
    EXPECT_NE(Joined(s.ExpectedAnswers).find(std::to_string(history[1].Year - history[0].Year)), std::string::npos);
    Press(s, screentest::kContinue);
  });
}

}  // namespace
}  // namespace ard::teacher
