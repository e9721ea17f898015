// The date stories played as a pupil: from the activity codes, end dates and numbers of days
// checked against the standard calendar over many problems, the month page and its paging, the
// year asked only when it may change, the hint moving on box by box, the keys and pad keys of the
// answer boxes and the keys waiting while the feedback movie shows.
#include "tests/exercises/units/units_support.h"

#include <chrono>

#include "exercises/units/frmTQTimeMonth.h"
#include "tests/support/KeyRows.h"
#include "tests/support/Readability.h"
#include "state/DispatchState.h"

namespace ard::unitstest {
namespace {

using units::kCyanText;
using units::kEntryText;

std::chrono::sys_days Day(int d, int m, int y) {
  return std::chrono::sys_days{std::chrono::year{y} / std::chrono::month{static_cast<unsigned>(m)} /
                               std::chrono::day{static_cast<unsigned>(d)}};
}

// The story of a trip from 28 February of `year` for 2 days, ending on `endDay` March, with the
// month page; with `unitLevel` 3 the pupil types day, month and year (all three boxes), else day
// and month (the year stands as a label in place of its box).
void LeapDayStory(int unitLevel, int year = 2024, int endDay = 1) {
  gProblem.UnitLevel = static_cast<int16_t>(unitLevel);
  gProblem.ProblemSize = 1;
  gProblem.ProblemType = 1;
  gProblem.TimeQuestionFlag = -1;
  gProblem.Date1Day = 28;
  gProblem.MonthNumber = 2;
  gProblem.YearNumber = static_cast<int16_t>(year);
  gProblem.DayCount = 2;
  gProblem.Date2Day = static_cast<int16_t>(endDay);
  gProblem.Date2Month = 3;
  gProblem.Date2Year = static_cast<int16_t>(year);
}

TEST_F(UnitsTest, DateStoriesKeysAndPadKeysInTheAnswerBoxes) {
  Play<frmTQTimeMonth>([&](frmTQTimeMonth& s) {
    const std::vector<ui::TextBox*> boxes = {&s.txtValue[0], &s.txtValue[1], &s.txtValue[2]};
    Give(s, [] { LeapDayStory(3); });
    ExpectKeyRows(driver, s, boxes,
                  {
                      {"digits go in at the caret", {"12"}, 0, 1, "3", false, {"132"}, 0, 2},
                      {"a fifth digit is dropped; the input goes on to the next box, its caret at the start",
                       {"1234", "56"}, 0, 4, "7", false, {"1234", "56"}, 1, 0},
                      {"a digit into the full last box is dropped and the input stays", {"1", "3", "2024"}, 2, 2,
                       "5", false, {"1", "3", "2024"}, 2, 2},
                      {"a letter is swallowed, the caret to the end", {"12"}, 0, 0, "a", false, {"12"}, 0, 2},
                      {"Enter is swallowed, the caret to the end", {"12"}, 0, 1, "\n", false, {"12"}, 0, 2},
                      {"Backspace is the box's own editing", {"123"}, 0, 2, "\b", false, {"13"}, 0, 1},
                      {"a pad key adds its digit at the end", {"1"}, 0, 0, "2", true, {"12"}, 0, 2},
                      {"a pad key that fills the box hands on, the caret at the start", {"123", "45"}, 0, 3, "4",
                       true, {"1234", "45"}, 1, 0},
                      {"a pad key into a full box hands on", {"1234", "45"}, 0, 4, "9", true, {"1234", "45"}, 1,
                       0},
                      {"a pad key that fills the last box stays at its end", {"", "", "202"}, 2, 3, "4", true,
                       {"", "", "2024"}, 2, 4},
                  });
    Give(s, [] { LeapDayStory(1); });
    ASSERT_FALSE(s.txtValue[2].Visible());
    ExpectKeyRows(driver, s, boxes,
                  {
                      {"the month box full: the hidden year box takes no input", {"1", "1234"}, 1, 4, "5", false,
                       {"1", "1234"}, 1, 4},
                      {"the month box full: a pad key stays at its end", {"1", "123"}, 1, 3, "4", true,
                       {"1", "1234"}, 1, 4},
                  });
    // A typed or pad key gives a wrong box back its colour; a refused key leaves it.
    for (const BoxKeyCase& c : std::vector<BoxKeyCase>{
             {"a digit", "1", 1, false, "2", "12", kEntryText},
             {"a pad key", "1", 1, true, "2", "12", kEntryText},
             {"a letter", "1", 1, false, "x", "1", kCyanText},
         }) {
      SCOPED_TRACE(c.what);
      PressBoxKey(s, s.txtValue[0], c, kCyanText);
    }
  });
}

TEST_F(UnitsTest, DateStoriesKeysWaitWhileTheFeedbackMovieShows) {
  gSettings.FeedbackStyle = 3;  // the movie only
  Play<frmTQTimeMonth>([&](frmTQTimeMonth& s) {
    Give(s, [] { LeapDayStory(3); });
    Type("9");
    Press(s, kCheck);
    ASSERT_TRUE(s.swfWR.Visible());
    ASSERT_FALSE(s.imgWR.Visible());
    s.txtValue[1].SetFocus();
    Type("5");
    EXPECT_EQ(s.txtValue[1].Text(), "");
    Press(s, kReset);
    s.txtValue[1].SetFocus();
    Type("5");
    EXPECT_EQ(s.txtValue[1].Text(), "5");
  });
}

TEST_F(UnitsTest, DateStoriesPlayedFromTheActivity) {
  gActivity.ExerciseMode = 1;
  PlayCode<frmTQTimeMonth>("T4102c", [&](frmTQTimeMonth& s) {
    EXPECT_EQ(gProblem.UnitLevel, 3);
    EXPECT_FALSE(s.lblCH.Caption().empty());
    EXPECT_TRUE(s.txtValue[0].HasFocus());
    for (int i = 0; i < 3; ++i) {
      if (!s.txtValue[i].Visible()) continue;
      Type(s.txtValue[i].Tag());
      if (s.txtValue[i].Tag().size() < 4 && i < 2 && s.txtValue[i + 1].Visible()) driver.Key(ui::VK_RIGHT);
    }
    Png(s, "tqtimemonth_T4102c");
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, 5);
    ContinueUntilTheQuestion(s);
  });
  EXPECT_TRUE(ui::App::Get().Forms().empty());
}

TEST_F(UnitsTest, DateStoriesAgainstTheStandardCalendar) {
  gFrame.LimitProblems = false;
  Play<frmTQTimeMonth>([&](frmTQTimeMonth& s) {
    for (int kind = 1; kind <= 3; ++kind) {
      const std::string code = std::string("T4102") + static_cast<char>('a' + kind - 1);
      gDispatch.CurrentAction = gDispatch.CurrentSubCode = code;
      bool page = false, noPage = false;
      for (int round = 0; round < 150; ++round) {
        SCOPED_TRACE(code + " round " + std::to_string(round));
        Press(s, kContinue);
        const ProblemRecord& p = gProblem;
        ASSERT_EQ(p.UnitLevel, kind);
        const auto start = Day(p.Date1Day, p.MonthNumber, p.YearNumber);
        ASSERT_TRUE(std::chrono::year_month_day{start}.ok());
        const std::chrono::year_month_day end{start + std::chrono::days{p.DayCount}};
        EXPECT_GE(p.DayCount, 1);
        EXPECT_EQ(static_cast<unsigned>(end.day()), static_cast<unsigned>(p.Date2Day));
        EXPECT_EQ(static_cast<unsigned>(end.month()), static_cast<unsigned>(p.Date2Month));
        EXPECT_EQ(static_cast<int>(end.year()), p.Date2Year);
        if (kind == 1) {
          EXPECT_EQ(p.Date2Month, p.MonthNumber);
        }
        if (kind <= 2) {
          EXPECT_EQ(p.Date2Year, p.YearNumber);
        }
        // The year is asked only when it may change.
        EXPECT_EQ(s.txtValue[2].Visible(), p.ProblemType == 1 && kind == 3);
        EXPECT_EQ(s.lblChu[3].Visible(), p.ProblemType == 1 && kind != 3);
        (p.TimeQuestionFlag != 0 ? page : noPage) = true;
        EXPECT_EQ(s.PicCalendar.Visible(), p.TimeQuestionFlag != 0);
        for (int i = 0; i < 3; ++i)
          if (s.txtValue[i].Visible()) {
            EXPECT_LE(s.txtValue[i].Tag().size(), 4u);
          }
        for (const ui::Label& l : s.lblChu)
          if (l.Visible()) {
            EXPECT_LE(l.Left() + l.Width(), s.picTable.Width());
          }
        // The story, the month page and the boxes read at the default window.
        EXPECT_EQ(SmallTexts(s), std::vector<std::string>{});
        EXPECT_EQ(CutTexts(s), std::vector<std::string>{});
        EXPECT_EQ(SmallBoxes(s), std::vector<std::string>{});
        EXPECT_EQ(SmallKeys(s.swfdayso), std::vector<std::string>{});
        // Hints fill the boxes one after the other.
        for (int i = 0; i < 3; ++i)
          if (s.txtValue[i].Visible()) Press(s, kHint);
        Press(s, kCheck);
        EXPECT_TRUE(gScore.LastCheckRight);
        if (round < 2) Png(s, "tqtimemonth_" + code + "_" + std::to_string(round));
      }
      EXPECT_TRUE(page && noPage) << "the month page is drawn with equal chance";
    }
  });
}

TEST_F(UnitsTest, DateStoriesLeapDayPagingAndWrongAnswers) {
  gDispatch.CurrentAction = gDispatch.CurrentSubCode = "T4102c";
  gSettings.ShowSolutionFlag = true;
  Play<frmTQTimeMonth>([&](frmTQTimeMonth& s) {
    auto leap = [](int year, int endDay) { return [=] { LeapDayStory(3, year, endDay); }; };
    Give(s, leap(2024, 1));
    EXPECT_EQ(openedMode, 2);
    EXPECT_EQ(s.lblCH.Caption(),
              "Bố của Pemi đi công tác từ ngày 28 tháng 2 năm 2024. Bố đi công tác 2 ngày. Hỏi bố Pemi về ngày nào?");
    EXPECT_TRUE(s.PicCalendar.Visible());
    EXPECT_EQ(s.PicCalendar.LblM_Y[0].Caption(), "2");
    // 1 February 2024 is a Thursday: the 28th stands in blue, the 29th exists.
    EXPECT_EQ(s.PicCalendar.LblDay[4].Caption(), "1");
    EXPECT_EQ(s.PicCalendar.LblDay[4 + 27].ForeColor(), 0xFF0000u);
    EXPECT_EQ(s.PicCalendar.LblDay[4 + 28].Caption(), "29");
    Png(s, "tqtimemonth_leap");
    // Paging back across the year end and forward again.
    driver.Click(s.PicCalendar.ImgNext[0]);
    driver.Click(s.PicCalendar.ImgNext[0]);
    EXPECT_EQ(s.PicCalendar.LblM_Y[0].Caption(), "12");
    EXPECT_EQ(s.PicCalendar.LblM_Y[1].Caption(), "2023");
    driver.Click(s.PicCalendar.ImgNext[1]);
    driver.Click(s.PicCalendar.ImgNext[1]);
    EXPECT_EQ(s.PicCalendar.LblM_Y[0].Caption(), "2");
    EXPECT_EQ(s.PicCalendar.LblDay[4 + 27].ForeColor(), 0xFF0000u);
    EXPECT_EQ(gProblem.Date2Day, 1) << "paging changes nothing of the problem";
    // A common year: the answer is 2 March; typed 1, 3 and the year it is wrong.
    Give(s, leap(2023, 2));
    Type("1");
    driver.Key(ui::VK_RIGHT);
    Type("3");
    driver.Key(ui::VK_RIGHT);
    Type("20235");
    EXPECT_EQ(s.txtValue[2].Text(), "2023") << "four digits at most";
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_EQ(s.txtValue[0].ForeColor(), kCyanText);
    EXPECT_EQ(s.txtValue[1].ForeColor(), kEntryText);
    EXPECT_TRUE(s.lblDA.Visible());
    EXPECT_EQ(s.lblDA.Caption(), "Ngày 2 tháng 3 năm 2023");
    Png(s, "tqtimemonth_wrong");
    Press(s, kReset);
    EXPECT_EQ(s.txtValue[0].ForeColor(), kEntryText);
    EXPECT_FALSE(s.lblDA.Visible());
    // How many days: "007" counts as 7.
    Give(s, [] {
      gProblem.UnitLevel = 1;
      gProblem.ProblemSize = 3;
      gProblem.ProblemType = 2;
      gProblem.Date1Day = 3;
      gProblem.MonthNumber = 5;
      gProblem.YearNumber = 2000;
      gProblem.DayCount = 7;
      gProblem.Date2Day = 10;
      gProblem.Date2Month = 5;
      gProblem.Date2Year = 2000;
    });
    EXPECT_FALSE(s.PicCalendar.Visible());
    EXPECT_EQ(s.lblChu[1].Caption(), "ngày");
    Pad(s, {"0", "0", "7"});
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
  });
}

}  // namespace
}  // namespace ard::unitstest
