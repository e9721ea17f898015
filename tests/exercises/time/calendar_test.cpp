// The month-page and week-strip questions against the calendar of the standard library, the one
// answer fold, and the three screens played as a pupil.
#include "tests/exercises/time/time_support.h"

#include <chrono>

#include "exercises/time/CalendarAnswers.h"
#include "exercises/time/frmCalender1.h"
#include "exercises/time/frmCalender2.h"
#include "exercises/time/frmWeekDisplay.h"
#include "platform/movie/Palette.h"
#include "problems/NewProblem.h"
#include "shell/frame/ScreenLook.h"
#include "shell/services/Layout.h"
#include "state/DispatchState.h"

namespace ard::timetest {
namespace {

namespace chr = std::chrono;
using clock::MakeMonthQuestion;

// Sunday comes first because weekday::c_encoding() counts from 0 for Sunday to 6 for Saturday, and
// NameOf uses that number as the index. The spelling matters as well: most checks against these
// names compare the strings exactly, lower case included.
const char* const kNames[] = {"chủ nhật", "thứ hai", "thứ ba", "thứ tư", "thứ năm", "thứ sáu", "thứ bảy"};

// The conversion to sys_days turns the date into a count of days, from which the library derives
// the weekday. 31 December 2009 gives encoding 4, so "thứ năm".
std::string NameOf(chr::year_month_day d) { return kNames[chr::weekday(chr::sys_days(d)).c_encoding()]; }

// Every question of both screens, for every month of years with and without 29 February, worked
// out again day by day with the standard library's calendar.
TEST(CalendarAnswers, EveryMonthAgreesWithTheStandardCalendar) {
  // The years cover each branch of the leap rule: 1900 and 2100 are centuries without a 29
  // February, 2000 is divisible by 400 and has one, 2008 and 2024 are ordinary leap years, and the
  // others are common years.
  for (int y : {1900, 2000, 2008, 2009, 2010, 2023, 2024, 2100}) {
    const chr::year year{y};
    for (unsigned m = 1; m <= 12; ++m) {
      const chr::year_month_day_last last{year / chr::month{m} / chr::last};
      const int days = static_cast<int>(static_cast<unsigned>(last.day()));
      // Options 1 to 4 ask about a month and exist for both calendar kinds. The options from 5 on
      // ask about the year and are tried further down with kind 1 alone.
      for (int kind = 0; kind <= 1; ++kind) {
        EXPECT_EQ(MakeMonthQuestion(kind, 3, 1, static_cast<int>(m), y, "").expected, std::to_string(days));
        for (int d = 1; d <= days; ++d)
          EXPECT_EQ(MakeMonthQuestion(kind, 1, d, static_cast<int>(m), y, "").expected,
                    NameOf(year / chr::month{m} / chr::day(static_cast<unsigned>(d))));
        for (const char* w : kNames) {
          // The days are walked upwards, so lastW ends on the last match. For "thứ sáu" in
          // February 2008 the matches are 1, 8, 15, 22 and 29, which leaves lastW at 29 and count
          // at 5.
          int lastW = 0, count = 0;
          for (int d = 1; d <= days; ++d)
            if (NameOf(year / chr::month{m} / chr::day(static_cast<unsigned>(d))) == w) {
              lastW = d;
              ++count;
            }
          EXPECT_EQ(MakeMonthQuestion(kind, 2, 1, static_cast<int>(m), y, w).expected, std::to_string(lastW));
          EXPECT_EQ(MakeMonthQuestion(kind, 4, 1, static_cast<int>(m), y, w).expected, std::to_string(count));
        }
      }
    }
    for (const char* w : kNames) {
      int count = 0;
      // The walk goes over sys_days because year_month_day has no step by one day. Both ends are
      // included, so it takes 365 or 366 steps.
      for (chr::sys_days d{year / 1 / 1}; d <= chr::sys_days{year / 12 / 31}; d += chr::days{1})
        if (NameOf(chr::year_month_day(d)) == w) ++count;
      EXPECT_EQ(MakeMonthQuestion(1, 5, 1, 1, y, w).expected, std::to_string(count)) << y << " " << w;
    }
    // Options 6, 7 and 8 ask for the weekday of the last day, the weekday of the first day, and
    // whether the year is a leap year. They name no weekday, so that argument stays empty.
    EXPECT_EQ(MakeMonthQuestion(1, 6, 1, 12, y, "").expected, NameOf(year / 12 / 31));
    EXPECT_EQ(MakeMonthQuestion(1, 7, 1, 1, y, "").expected, NameOf(year / 1 / 1));
    EXPECT_EQ(MakeMonthQuestion(1, 8, 1, 1, y, "").expected, year.is_leap() ? "Có" : "Không");
  }
}

// The two halves of each question are compared character by character, so the double spaces and
// the trailing spaces in the table are part of what is expected. The pad follows from the kind of
// answer: weekday names for options 1, 6 and 7, yes or no for option 8, digits for dates and
// counts.
TEST(CalendarAnswers, QuestionTextsAndPads) {
  struct Case {
    int calendarKind, kind;
    const char *first, *second;
    clock::AnswerPad pad;
  } cases[] = {
      {0, 1, "Ngày 9  tháng 5 là thứ", "mấy? ", clock::AnswerPad::Weekdays},
      {0, 2, "Ngày thứ năm cuối cùng của", "tháng  5 là ngày nào?", clock::AnswerPad::Digits},
      {0, 3, "Tháng  5 có bao nhiêu", "ngày?", clock::AnswerPad::Digits},
      {0, 4, "Tháng 5 có bao nhiêu ngày ", "thứ năm?", clock::AnswerPad::Digits},
      {1, 1, "Ngày 9 tháng 5 năm 2008", "là thứ mấy? ", clock::AnswerPad::Weekdays},
      {1, 2, "Ngày thứ năm cuối cùng của tháng ", "5 năm 2008 là ngày nào?", clock::AnswerPad::Digits},
      {1, 3, "Tháng  5 năm 2008 có bao nhiêu", "ngày?", clock::AnswerPad::Digits},
      {1, 4, "Tháng  5 năm 2008 có bao nhiêu", "ngày thứ năm?", clock::AnswerPad::Digits},
      {1, 5, "Năm 2008 có bao nhiêu ngày ", "thứ năm?", clock::AnswerPad::Digits},
      {1, 6, "Ngày cuối cùng của năm 2008 là", "thứ mấy? ", clock::AnswerPad::Weekdays},
      {1, 7, "Ngày đầu tiên của năm 2008", "là thứ mấy?", clock::AnswerPad::Weekdays},
      {1, 8, "Năm 2008 có phải là năm nhuận", "không?", clock::AnswerPad::YesNo},
  };
  for (const Case& c : cases) {
    // Each case gets the same day, month, year and weekday, and a question uses just the parts its
    // text names. That shows whether a part slips into a question that should not mention it.
    const auto q = MakeMonthQuestion(c.calendarKind, c.kind, 9, 5, 2008, "thứ năm");
    EXPECT_EQ(q.first, c.first);
    EXPECT_EQ(q.second, c.second);
    EXPECT_EQ(q.pad, c.pad) << c.first;
  }
  EXPECT_TRUE(MakeMonthQuestion(0, 5, 9, 5, 2008, "thứ năm").expected.empty()) << "no year questions on one page";
  // February 2008 and the year counts.
  EXPECT_EQ(MakeMonthQuestion(0, 4, 1, 2, 2008, "thứ sáu").expected, "5");
  // The Thursdays of February 2008 are 7, 14, 21 and 28. The capital letter must not keep the name
  // from matching, or no day would be found.
  EXPECT_EQ(MakeMonthQuestion(0, 2, 1, 2, 2008, "Thứ năm").expected, "28") << "the teacher's capitalised name";
  // A common year is 52 weeks and one day, so the weekday it starts on occurs 53 times: 2009 began
  // on a Thursday. A leap year has two days over: 2008 began on a Tuesday, so Tuesday and
  // Wednesday both reach 53.
  EXPECT_EQ(MakeMonthQuestion(1, 5, 1, 1, 2009, "thứ năm").expected, "53");
  EXPECT_EQ(MakeMonthQuestion(1, 5, 1, 1, 2008, "thứ tư").expected, "53");
}

// The fold ignores case, extra spaces, full stops and commas, but keeps the Vietnamese marks, so
// "thu hai" is wrong. A comma is dropped and not read as a decimal sign, which makes "1,5" equal
// to "15". Two empty texts do not match, so an empty box can't count as a right answer.
TEST(CalendarAnswers, OneFoldForTypedAnswers) {
  struct Case {
    const char *typed, *expected;
    bool same;
  } cases[] = {
      {"thứ hai", "thứ hai", true},    {"Thứ Hai", "thứ hai", true},  {"thứ  hai.", "thứ hai", true},
      {"THỨ HAI", "thứ hai", true},    {"Chủ Nhật", "chủ nhật", true}, {"thu hai", "thứ hai", false},
      {" 5. ", "5", true},             {"1,5", "15", true},            {"", "", false},
      {"Có", "Có", true},              {"không", "Không", true},
  };
  for (const Case& c : cases) EXPECT_EQ(clock::SameAnswer(c.typed, c.expected), c.same) << c.typed;
}

TEST(CalendarAnswers, WeekStripQuestions) {
  // The strip runs from Monday to Sunday, and each date tests a different crossing. 30 September
  // 2009 runs on into October, Sunday 3 January 2010 closes the week that began on 28 December,
  // and the week of 5 December 2009 starts on 30 November.
  const CalendarDate wednesday{30, 9, 2009}, sunday{3, 1, 2010}, saturday{5, 12, 2009};
  EXPECT_EQ(clock::WeekDays(wednesday), (std::array<int, 7>{28, 29, 30, 1, 2, 3, 4}));
  EXPECT_EQ(clock::WeekDays(sunday), (std::array<int, 7>{28, 29, 30, 31, 1, 2, 3}));
  EXPECT_EQ(clock::WeekDays(saturday), (std::array<int, 7>{30, 1, 2, 3, 4, 5, 6}));
  struct Case {
    CalendarDate date;
    // Kind 3 reads weekday and kind 2 reads day; the other kinds use neither and get 0. The
    // weekday number follows the Vietnamese name, so 6 is "thứ sáu", which falls on 2 October in
    // the first week.
    int kind, weekday, day;
    const char *question, *expected;
  } cases[] = {
      {wednesday, 3, 6, 0, "Thứ sáu là ngày bao nhiêu?", "2"},
      {wednesday, 2, 0, 1, "Ngày  1 là thứ mấy?", "thứ năm"},
      {sunday, 4, 0, 0, "Hôm nay là chủ nhật, ngày mai là thứ mấy?", "Thứ hai"},
      {sunday, 5, 0, 0, "Hôm nay là chủ nhật, hôm qua là thứ mấy?", "Thứ bảy"},
      {sunday, 6, 0, 0, "Hôm nay là ngày bao nhiêu?", "3"},
      {saturday, 1, 0, 0, "Hôm nay là thứ mấy?", "thứ bảy"},
  };
  for (const Case& c : cases) {
    const auto q = clock::MakeWeekQuestion(c.date, c.kind, c.weekday, c.day);
    EXPECT_EQ(q.question, c.question);
    EXPECT_EQ(q.expected, c.expected) << c.question;
    // Kinds 3 and 6 are answered with a day of the month, the others with a weekday name.
    EXPECT_EQ(q.digits, c.kind == 3 || c.kind == 6);
  }
}

// Both sub-codes and the week strip, drawn many times: every question has an answer that fits
// the eight characters of the answer box.
TEST(CalendarAnswers, EveryDrawnQuestionHasAnAnswerThatFits) {
  // A fixed seed makes the draws repeat from run to run, so a failing question turns up again.
  SeedRandom(21);
  for (const char* code : {"T2102", "T3201"}) {
    for (int i = 0; i < 400; ++i) {
      NewProblem(code);
      const ProblemRecord& p = gProblem;
      const auto q = MakeMonthQuestion(p.CalendarKind, p.ProblemOption, p.DayNumber, p.MonthNumber, p.YearNumber,
                                       p.WeekdayText);
      SCOPED_TRACE(std::string(code) + " " + q.first + q.second);
      EXPECT_FALSE(q.expected.empty());
      // The limit is in characters, not bytes: "chủ nhật" fills all eight, though it takes more
      // bytes in UTF-8.
      EXPECT_LE(ui::CharCount(q.expected), 8);
      EXPECT_FALSE(q.first.empty());
    }
  }
  const int64_t start = DaySerial({1, 1, 2024});
  // A step of three days shares no factor with seven, so the dates pass through all weekdays, and
  // the span reaches from January 2024 into 2026.
  for (int64_t d = 0; d < 800; d += 3) {
    const CalendarDate date = DateFromSerial(start + d);
    const auto week = clock::WeekDays(date);
    for (int kind = 1; kind <= 6; ++kind) {
      // The asked day is taken from the week itself, so it is always on the strip. For d = 3 the
      // weekday is 4 and the day is the fourth of the strip.
      const auto q = clock::MakeWeekQuestion(date, kind, static_cast<int>(1 + d % 7), week[static_cast<size_t>(d % 7)]);
      EXPECT_FALSE(q.expected.empty()) << kind;
      EXPECT_LE(ui::CharCount(q.expected), 8);
    }
  }
}

// The wrong answer stays readable on the box's lavender while the solution shows beside it:
// light red on the one-page screen, the blue it was typed in on the two-page screen.
void ExpectReadableWrongAnswer(const CalendarPagesForm& s, bool red) {
  const uint32_t fore = s.txtanser.ForeColor(), back = s.txtanser.BackColor();
  // Colours keep red in the lowest byte and blue in the third, so 0xFF0000 below is blue.
  const int r = fore & 0xFF, g = (fore >> 8) & 0xFF, b = (fore >> 16) & 0xFF;
  // 4.5 to 1 is the contrast that WCAG level AA asks for in normal text.
  EXPECT_GE(movie::ContrastRatio(fore, back), 4.5) << std::hex << fore << " on " << back;
  if (red) {
    // The light red of the design (255, 128, 128), only darker: red twice green and blue.
    EXPECT_EQ(g, b) << std::hex << fore;
    // The tolerance leaves room for rounding: even the undarkened 255, 128, 128 gives 256 against
    // 255.
    EXPECT_NEAR(2.0 * g, r, 3.0) << std::hex << fore;
  } else {
    EXPECT_EQ(fore, 0xFF0000u);
  }
}

TEST_F(TimeTest, OnePageCalendarPlayedFromTheActivity) {
  gActivity.ExerciseMode = 1;
  gSettings.ShowSolutionFlag = true;
  PlayCode<frmCalender1>("T2102", [&](frmCalender1& s) {
    EXPECT_EQ(gProblem.CalendarKind, 0);
    EXPECT_FALSE(s.LblQuestion[0].Caption().empty());
    Png(s, "calender1_T2102");
    // The problems are drawn, so the loop takes its answer from the screen and its way of entering
    // it from the pad. One-page questions need either weekdays or digits, so two branches are
    // enough.
    for (int problem = 0; problem < 3; ++problem) {
      const std::string expected = s.Expected();
      ASSERT_FALSE(expected.empty());
      if (s.Pad() == clock::AnswerPad::Weekdays)
        for (int k = 0; k < 7; ++k) {
          // The key is found by asking what each one writes and comparing through the fold,
          // because the pad and the expected answer may differ in capitals.
          if (clock::SameAnswer(clock::PadWeekday(std::to_string(k)), expected)) PadKey(s, std::to_string(k));
        }
      else
        PadChars(s, expected);
      const int before = gScore.Score;
      Press(s, kCheck);
      EXPECT_TRUE(gScore.LastCheckRight) << expected << " / " << s.txtanser.Text();
      EXPECT_EQ(gScore.Score, before + gScore.PointsPerRight);
      Press(s, kContinue);
    }
    // A wrong answer is coloured and shows the solution beside the box.
    driver.Click(s.txtanser);
    if (s.Pad() == clock::AnswerPad::Weekdays) {
      driver.TypeHere("7");
      EXPECT_EQ(s.txtanser.Text(), "") << "no digits in a weekday";
      // Key 0 writes Monday. Where Monday is the right answer, key 1 is pressed instead, so the
      // answer is wrong whatever was drawn.
      PadKey(s, clock::SameAnswer("Thứ hai", s.Expected()) ? "1" : "0");
    } else {
      driver.TypeHere("x");
      EXPECT_EQ(s.txtanser.Text(), "") << "no letters in a number";
      // No month has a day 99 or as many days or weekdays, so this is wrong for every digit
      // question.
      driver.TypeHere("99");
    }
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_TRUE(s.LblAnser.Visible());
    EXPECT_EQ(s.LblAnser.Caption(), s.Expected());
    ExpectReadableWrongAnswer(s, /*red*/ true);
    // Every day reads on the cream page: the red Sundays, the hovered day and the clicked one
    // (magenta) among them.
    CalendarPageView& page = s.AskedPage();
    // Each row of labels starts on Sunday. Label 0 is hidden unless the month begins on a Sunday,
    // and then the first Sunday is at 7. Label 10 is the Wednesday of the second row, which has a
    // date in every month.
    const int sunday = page.Days[0].Visible() ? 0 : 7, weekday = 10;
    driver.MouseMove(page.Days[weekday]);
    driver.MouseUp(page.Days[sunday]);
    for (int i : {sunday, weekday, 14})
      EXPECT_GE(movie::ContrastRatio(page.Days[i].ForeColor(), movie::palette::kCream), 4.5) << "day label " << i;
    // Label 11 is the Thursday next to it, neither hovered nor clicked, so it shows the plain
    // weekday colour.
    EXPECT_NE(page.Days[weekday].ForeColor(), page.Days[weekday + 1].ForeColor()) << "the hovered day stands out";
    Png(s, "calender1_wrong");
    Png(s, "calender1_wrong_180", 1.8);
    ContinueUntilTheQuestion(s);
  });
  EXPECT_TRUE(ui::App::Get().Forms().empty());
}

TEST_F(TimeTest, TwoPageCalendarPagingStartsTheQuestionAfresh) {
  Play<frmCalender2>("T3201", [&](frmCalender2& s) {
    // The drawn problem is replaced by a fixed one: the weekday of the last day of 2009, with
    // December on the asked page. The second page must then carry over into January of the next
    // year.
    Give(s, [] {
      gProblem.CalendarKind = 1;
      gProblem.ProblemOption = 6;
      gProblem.MonthNumber = 12;
      gProblem.YearNumber = 2009;
      gProblem.DayNumber = 1;
      gProblem.WeekdayText = "Thứ hai";
    });
    EXPECT_EQ(openedCode, "02");
    EXPECT_EQ(s.AskedPage().Heading[1].Caption(), "12");
    EXPECT_EQ(s.NextPage().Heading[1].Caption(), "1");
    EXPECT_EQ(s.NextPage().Heading[2].Caption(), "2010");
    EXPECT_EQ(s.Expected(), "thứ năm");  // 31 December 2009
    Png(s, "calender2_kind6");
    // A wrong answer first: it keeps its blue beside the solution, and Check and Help rest.
    gSettings.ShowSolutionFlag = true;
    PadKey(s, "0");
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_TRUE(s.LblAnser.Visible());
    ExpectReadableWrongAnswer(s, /*red*/ false);
    Png(s, "calender2_wrong");
    Png(s, "calender2_wrong_180", 1.8);
    // A picture takes the place of each resting button, so of each pair one is visible and the
    // other hidden. After paging the same pairs are checked the other way round.
    EXPECT_TRUE(s.imgButton[1].Visible() && s.imgButton[2].Visible());
    EXPECT_FALSE(s.btnFlash[kCheck].Visible() || s.btnFlash[kHint].Visible());
    // Paging on: January and February 2010; the question stays, its answer and its check go,
    // and Check and Help are free again.
    driver.Click(s.NextPage().Arrow);
    EXPECT_EQ(s.AskedPage().Heading[1].Caption(), "1");
    EXPECT_EQ(s.AskedPage().Heading[2].Caption(), "2010");
    EXPECT_EQ(s.NextPage().Heading[1].Caption(), "2");
    // The answer still belongs to 2009. Had it been worked out again from the page now shown, the
    // last day of 2010 would give Friday.
    EXPECT_EQ(s.Expected(), "thứ năm");
    EXPECT_TRUE(s.swfdayso.Visible());
    EXPECT_FALSE(s.imgWR.Visible() || s.LblAnser.Visible());
    EXPECT_EQ(s.txtanser.Text(), "");
    EXPECT_EQ(gScore.CheckCount, 0);
    EXPECT_TRUE(s.btnFlash[kCheck].Visible() && s.btnFlash[kHint].Visible());
    EXPECT_FALSE(s.imgButton[1].Visible() || s.imgButton[2].Visible());
    // The right answer now is a first check and scores.
    const int score = gScore.Score;
    PadKey(s, "3");
    EXPECT_EQ(s.txtanser.Text(), "Thứ năm");
    // Enter, Esc and Tab after the weekday write nothing into it.
    driver.Click(s.txtanser);
    driver.TypeHere("\n\x1b\t");
    EXPECT_EQ(s.txtanser.Text(), "Thứ năm");
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, score + gScore.PointsPerRight);
    // Checked right, then paged back: the same question scores once more.
    driver.Click(s.AskedPage().Arrow);
    EXPECT_EQ(s.AskedPage().Heading[1].Caption(), "12");
    EXPECT_TRUE(s.btnFlash[kCheck].Visible());
    PadKey(s, "3");
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, score + 2 * gScore.PointsPerRight);

    // Leap year on the yes-no pad; the hint writes the answer in magenta.
    Give(s, [] {
      // 2100 is divisible by 4 and by 100 but not by 400, so it has no leap day; a rule that
      // looked at 4 alone would answer "Có".
      gProblem.CalendarKind = 1;
      gProblem.ProblemOption = 8;
      gProblem.MonthNumber = 3;
      gProblem.YearNumber = 2100;
      gProblem.DayNumber = 1;
      gProblem.WeekdayText = "thứ hai";
    });
    EXPECT_EQ(s.Expected(), "Không");
    // On this pad key 0 writes "Có", not a weekday. The wrong answer is left in the box, so the
    // hint has to replace it and not add to it.
    PadKey(s, "0");
    EXPECT_EQ(s.txtanser.Text(), "Có");
    gScore.Score = 10;
    Press(s, kHint);
    EXPECT_EQ(s.txtanser.Text(), "Không");
    EXPECT_EQ(s.txtanser.ForeColor(), ReadableOn(0xFF00FF, 0xFFC0C0));  // magenta, as it reads on lavender
    EXPECT_EQ(gScore.Score, 10 - gScore.HintPenalty);
    Png(s, "calender2_leap");
  });
}

TEST_F(TimeTest, WeekStripFeedbackFollowsTheSolutionSetting) {
  gActivity.ExerciseMode = 1;
  // With the setting off, a right answer still scores, but neither feedback picture may appear.
  gSettings.ShowSolutionFlag = false;
  PlayCode<frmWeekDisplay>("1225", [&](frmWeekDisplay& s) {
    EXPECT_EQ(gScore.ProblemCount, 0) << "the first problem is not counted";
    EXPECT_EQ(s.lblNam.Caption(), FormatDate(TodayDate()));
    const auto week = clock::WeekDays(TodayDate());
    for (int i = 0; i < 7; ++i) EXPECT_EQ(s.lblDate[i].Caption(), std::to_string(week[static_cast<size_t>(i)]));
    Png(s, "weekdisplay_1225");
    driver.Click(s.txtKetQua);
    if (s.Pad() == clock::AnswerPad::Digits) {
      PadChars(s, s.Expected());
    } else {
      for (int k = 0; k < 7; ++k)
        if (clock::SameAnswer(clock::PadWeekday(std::to_string(k)), s.Expected())) PadKey(s, std::to_string(k));
    }
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, gScore.PointsPerRight);
    EXPECT_FALSE(s.swfWR.Visible());
    EXPECT_FALSE(s.imgWR.Visible());
    Press(s, kContinue);
    EXPECT_EQ(gScore.ProblemCount, 1);
    // The setting changes while the screen is open, so the second check passes only if the screen
    // doesn't hold on to the value it was opened with.
    gSettings.ShowSolutionFlag = true;
    driver.Click(s.txtKetQua);
    if (s.Pad() == clock::AnswerPad::Digits)
      PadChars(s, "99");
    else
      PadKey(s, clock::SameAnswer("Thứ hai", s.Expected()) ? "1" : "0");
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_TRUE(s.lblDA.Visible());
    EXPECT_EQ(s.txtKetQua.ForeColor(), ReadableOn(255, s.txtKetQua.BackColor()));  // red, as it reads on the green
    Png(s, "weekdisplay_wrong");
    ContinueUntilTheQuestion(s);
  });
}

TEST_F(TimeTest, WeekStripOfTheTeachersDate) {
  Play<frmWeekDisplay>("1225", [&](frmWeekDisplay& s) {
    Give(s, [] {
      // The date is written day first: 5 December 2009, whose week runs from 30 November to 6
      // December. Read month first it would be 12 May, with a strip from 11 to 17.
      gProblem.ProblemData2.v = std::string("05/12/2009");
      gProblem.ProblemOption = 6;
      gProblem.DayNumber = 1;
      gProblem.ResultDecimals = 7;
    });
    EXPECT_EQ(openedCode, "03");
    EXPECT_EQ(s.lblDate[0].Caption(), "30");
    EXPECT_EQ(s.lblDate[6].Caption(), "6");
    EXPECT_EQ(s.Expected(), "5");
    // Typed digits stop at eight; the pad's go on.
    driver.Click(s.txtKetQua);
    driver.TypeHere("123456789");
    EXPECT_EQ(s.txtKetQua.Text(), "12345678");
    EXPECT_GE(movie::ContrastRatio(s.txtKetQua.ForeColor(), s.txtKetQua.BackColor()), 4.5)
        << "typed digits read on the box's green";
    PadKey(s, "9");
    EXPECT_EQ(s.txtKetQua.Text(), "123456789");
    // The pad adds to what is in the box, so the nine digits must go before the 5 can stand alone
    // as the answer.
    Press(s, kReset);
    PadKey(s, "5");
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    Png(s, "weekdisplay_teacher");
  });
}

}  // namespace
}  // namespace ard::timetest
