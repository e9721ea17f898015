// The clock-reading screen: the readings of every style, the style rules by level, every sub-code
// drawn many times against the time worked out in minutes, and a pupil's play from the activity.
#include "tests/exercises/time/time_support.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "exercises/time/ClockReading.h"
#include "exercises/time/frmClockDisplay.h"
#include "problems/NewProblem.h"
#include "shell/frame/ScreenLook.h"
#include "state/DispatchState.h"

namespace ard::timetest {
namespace {

using clock::ReadClock;

// "(x)" a given box, "[x]" an open one, "-" an unused one: boxes 0..3 and the captions 1, 2, 4, 5.
std::string Shape(const clock::ClockReading& r) {
  std::string s;
  for (int i = 0; i < 4; ++i) {
    const auto& b = r.boxes[static_cast<size_t>(i)];
    s += !b.used ? "-" : (b.open ? "[" + b.text + "]" : "(" + b.text + ")");
    s += " " + r.captions[static_cast<size_t>(i < 2 ? i + 1 : i + 2)] + "|";
  }
  return s;
}

TEST(ClockReading, EveryStyleReadsItsRowsAndSentence) {
  struct Case {
    int hour, minute, style;
    const char* shape;
    int first;
    const char* sentence;
  } cases[] = {
      {24, 0, 2, "[12] giờ đêm|- |- |- |", 0, "Đồng hồ chỉ 12 giờ đêm"},
      {15, 0, 1, "[15] giờ|- |- |- |", 0, "Đồng hồ chỉ 15 giờ"},
      {20, 10, 3, "(20) giờ|[10] phút|[8] giờ|[10] phút tối|", 1,
       "Đồng hồ chỉ 20 giờ 10 phút hay 8 giờ 10 phút tối"},
      {9, 0, 3, "(9) giờ|- |[9] giờ sáng|- |", 2, "Đồng hồ chỉ 9 giờ hay 9 giờ sáng"},
      {14, 20, 4, "(2) giờ|[20] phút chiều|[14] giờ|[20] phút|", 1,
       "Đồng hồ chỉ 2 giờ 20 phút chiều hay 14 giờ 20 phút"},
      {23, 50, 5, "(23) giờ|(50) phút|[24] giờ kém|[10] phút|", 2,
       "Đồng hồ chỉ 23 giờ 50 phút hay 24 giờ kém 10 phút"},
      {9, 35, 6, "(10) giờ kém|(25) phút|[9] giờ|[35] phút|", 2,
       "Đồng hồ chỉ 10 giờ kém 25 phút hay 9 giờ 35 phút"},
      {12, 45, 7, "(12) giờ|[45] phút|[1] giờ kém|[15] phút chiều|", 1,
       "Đồng hồ chỉ 12 giờ 45 phút hay 1 giờ kém 15 phút chiều"},
      {24, 40, 7, "(0) giờ|[40] phút|[1] giờ kém|[20] phút sáng|", 1,
       "Đồng hồ chỉ 0 giờ 40 phút hay 1 giờ kém 20 phút sáng"},
      {16, 30, 8, "(16) giờ rưỡi|- |[16] giờ|[30] phút|", 2, "Đồng hồ chỉ 16 giờ rưỡi hay 16 giờ 30 phút"},
  };
  for (const Case& c : cases) {
    const auto r = ReadClock(c.hour, c.minute, c.style);
    SCOPED_TRACE(c.sentence);
    EXPECT_EQ(Shape(r), c.shape);
    EXPECT_EQ(r.firstBox, c.first);
    EXPECT_EQ(r.sentence, c.sentence);
    EXPECT_EQ(r.secondRow, c.style >= 3);
  }
  EXPECT_EQ(Shape(ReadClock(9, 0, 0)), "- |- |- |- |");
}

TEST(ClockReading, DayWordsAndWindowFramesFollowTheHour) {
  const std::string words[] = {" đêm", " sáng", " trưa", " chiều", " tối", " đêm"};
  for (int hour = 1; hour <= 24; ++hour) {
    const int frame = clock::WindowFrame(hour);
    const int expected = hour <= 5 ? 0 : hour <= 10 ? 1 : hour <= 12 ? 2 : hour <= 18 ? 3 : hour <= 21 ? 4 : 5;
    EXPECT_EQ(frame, expected) << hour;
    EXPECT_EQ(clock::DayWord(hour), hour <= 10 ? " sáng" : words[expected]) << hour;
  }
}

TEST(ClockReading, StylesByLevelOverManySeeds) {
  SeedRandom(3);
  std::set<int> teacherLate;
  for (int i = 0; i < 400; ++i) {
    EXPECT_EQ(clock::ChooseReadingStyle(2, 24, 0, false, 0), 2);
    EXPECT_EQ(clock::ChooseReadingStyle(1, 15, 0, false, 0), 1);
    EXPECT_EQ(clock::ChooseReadingStyle(3, 7, 30, false, 0), 8);
    EXPECT_EQ(clock::ChooseReadingStyle(4, 7, 35, false, 6), 6) << "a generated problem brings its style";
    EXPECT_EQ(clock::ChooseReadingStyle(5, 24, 45, true, 0), 7);
    const int low = clock::ChooseReadingStyle(1, 9, 0, false, 0);
    EXPECT_TRUE(low == 1 || low == 2);
    const int afternoon = clock::ChooseReadingStyle(2, 14, 0, false, 0);
    EXPECT_TRUE(afternoon >= 2 && afternoon <= 4);
    teacherLate.insert(clock::ChooseReadingStyle(4, 9, 40, true, 0));
  }
  EXPECT_EQ(teacherLate, (std::set<int>{1, 2, 5, 6}));
}

// The time a reading stands for, in minutes after midnight (0..1439), from its row with the
// open boxes: the hour and minute typed, or "X giờ kém K" as X hours less K minutes.
int ReadMinutes(const clock::ClockReading& r, int hour) {
  const bool secondRow = r.boxes[2].used && r.boxes[2].open;
  const int h = std::stoi(r.boxes[secondRow ? 2 : 0].text);
  const auto& minuteBox = r.boxes[secondRow ? 3 : 1];
  const int m = minuteBox.used ? std::stoi(minuteBox.text) : 0;
  const std::string caption = r.captions[secondRow ? 4 : 1];
  int total = caption == "giờ kém" ? h * 60 - m : h * 60 + m;
  // A 12-hour reading names its part of the day.
  const std::string tail = r.captions[secondRow ? (minuteBox.used ? 5 : 4) : (minuteBox.used ? 2 : 1)];
  const bool afternoon = tail.find("chiều") != std::string::npos || tail.find("tối") != std::string::npos ||
                         (tail.find("đêm") != std::string::npos && hour != 24);
  if (h <= 12 && afternoon) total += 12 * 60;
  if (hour == 24 && total >= 12 * 60 && h == 12) total -= 12 * 60;
  return ((total % 1440) + 1440) % 1440;
}

TEST(ClockReading, EverySubCodeReadsItsTimeOverManySeeds) {
  const char* codes[] = {"1226",  "T2101",  "T2101a", "T2101b", "T2201",  "T2201a", "T2201b", "T3101",
                         "T3101a", "T3101b", "T3101c", "T3202", "T3202a", "T3202b", "T3202c"};
  SeedRandom(5);
  for (const char* code : codes) {
    for (int i = 0; i < 200; ++i) {
      NewProblem(code);
      const ProblemRecord& p = gProblem;
      ASSERT_GE(p.ClockHour, 1);
      ASSERT_LE(p.ClockHour, 24);
      const int style = clock::ChooseReadingStyle(p.ProblemLevel, p.ClockHour, p.ClockMinute, false, p.ProblemVariant);
      ASSERT_TRUE(style >= 1 && style <= 8) << code;
      const auto r = ReadClock(p.ClockHour, p.ClockMinute, style);
      const int truth = (p.ClockHour % 24) * 60 + p.ClockMinute;
      SCOPED_TRACE(std::string(code) + " " + r.sentence);
      EXPECT_EQ(ReadMinutes(r, p.ClockHour), truth);
      bool anyOpen = false;
      for (const auto& b : r.boxes) {
        if (!b.used) continue;
        anyOpen = anyOpen || b.open;
        EXPECT_FALSE(b.text.empty());
        EXPECT_LE(b.text.size(), 2u) << "a box holds two digits";
        EXPECT_NE(b.text[0], '-');
      }
      EXPECT_TRUE(anyOpen);
    }
  }
}

// Types the reading into its open boxes (the wrong answer: one more than each expected number).
void Answer(testing::TestDriver& driver, frmClockDisplay& s, bool right) {
  for (int i = 0; i < 4; ++i) {
    if (!s.IsOpen(i)) continue;
    driver.Click(s.txtKQ[i]);
    const std::string& expected = s.Reading().boxes[static_cast<size_t>(i)].text;
    driver.TypeHere(right ? expected : std::to_string(std::stoi(expected) + 1).substr(0, expected.size()));
  }
}

TEST_F(TimeTest, ClockReadPlayedFromTheActivity) {
  gActivity.ExerciseMode = 1;
  gSettings.ShowSolutionFlag = true;
  PlayCode<frmClockDisplay>("T3202", [&](frmClockDisplay& s) {
    EXPECT_EQ(gProblem.ProblemLevel, 5);
    EXPECT_TRUE(s.swfClock.Visible());
    EXPECT_EQ(s.swfClock.GetVariable("gio1"), std::to_string(gProblem.ClockHour));
    EXPECT_EQ(s.swfClock.GetVariable("phut1"), std::to_string(gProblem.ClockMinute));
    EXPECT_EQ(s.swfWindow.FrameNum(), clock::WindowFrame(gProblem.ClockHour));
    EXPECT_LE(gProblem.PictureKind, 4) << "no digital clock at the upper levels";
    driver.AdvanceClock(1000);  // the hands have swept to the time
    Png(s, "clockdisplay_T3202");
    Answer(driver, s, true);
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, gScore.PointsPerRight);
    EXPECT_FALSE(s.swfdayso.Visible());
    // After the check keys are swallowed.
    const int box = s.CurrentBox;
    const std::string before = s.txtKQ[box].Text();
    driver.TypeHere("7");
    EXPECT_EQ(s.txtKQ[box].Text(), before);

    Press(s, kContinue);
    EXPECT_EQ(gScore.ProblemCount, 2);
    EXPECT_TRUE(s.swfdayso.Visible());
    Answer(driver, s, false);
    Png(s, "clockdisplay_typed");
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_TRUE(s.lblDA.Visible());
    EXPECT_EQ(s.lblDA.Caption(), s.Reading().sentence);
    for (int i = 0; i < 4; ++i)
      if (s.IsOpen(i)) {
        EXPECT_EQ(s.txtKQ[i].ForeColor(), ReadableOn(16744703, 0xC0FFFF, true)) << i;  // pink, as it reads
      }
    Png(s, "clockdisplay_wrong");
    EXPECT_EQ(gScore.Score, gScore.PointsPerRight);
    ContinueUntilTheQuestion(s);
  });
  EXPECT_TRUE(ui::App::Get().Forms().empty());
}

// What a movie shows now is one of the looks it names ahead, and each picture it places is among
// the drawings of those looks, at the same place and size.
void ExpectNamedAhead(movie::Movie& m, std::set<std::pair<std::string, int>>& shown) {
  const movie::Movie::Look now{m.MovieName(), m.FrameNum()};
  const auto& looks = m.LooksToCome();
  EXPECT_NE(std::find(looks.begin(), looks.end(), now), looks.end()) << now.movie << " frame " << now.frame;
  shown.insert({now.movie, now.frame});
  const auto& ahead = m.DrawingsToCome();
  for (const ui::Canvas::PlacedPicture& p : m.Surface().Pictures())
    EXPECT_TRUE(std::any_of(ahead.begin(), ahead.end(), [&](const ui::Canvas::PlacedPicture& q) {
      return q.picture == p.picture && q.x == p.x && q.y == p.y && q.w == p.w && q.h == p.h;
    })) << m.Name() << ": " << p.picture->Path() << " at " << p.x << "," << p.y << " " << p.w << "x" << p.h;
}

TEST_F(TimeTest, ClockReadNamesAheadEveryClockAndSkyItsProblemsShow) {
  // The levels below 4 show the digital clock too.
  const struct {
    const char* code;
    bool digital;
  } cases[] = {{"1226", true}, {"T2101", true}, {"T2201b", true}, {"T3101", false}, {"T3202c", false}};
  std::set<std::pair<std::string, int>> clocks, skies;
  std::set<std::pair<std::string, int>> namedClocks, namedSkies;
  for (const auto& c : cases) {
    PlayCode<frmClockDisplay>(c.code, [&](frmClockDisplay& s) {
      gFrame.LimitProblems = false;  // no question whether to go on in between
      for (const auto& l : s.swfClock.LooksToCome()) namedClocks.insert({l.movie, l.frame});
      for (const auto& l : s.swfWindow.LooksToCome()) namedSkies.insert({l.movie, l.frame});
      std::set<int> kinds;
      for (int i = 0; i < 60; ++i) {
        SCOPED_TRACE(std::string(c.code) + " problem " + std::to_string(i));
        kinds.insert(gProblem.PictureKind);
        ExpectNamedAhead(s.swfClock, clocks);
        ExpectNamedAhead(s.swfWindow, skies);
        s.NextProblem();
      }
      EXPECT_EQ(kinds.count(5), c.digital ? 1u : 0u) << c.code;
    });
  }
  // And nothing is named that no problem shows.
  EXPECT_EQ(clocks, namedClocks);
  EXPECT_EQ(skies, namedSkies);
}

TEST_F(TimeTest, ClockReadTeacherTimeHintsAndBoxLengths) {
  Play<frmClockDisplay>("T3101", [&](frmClockDisplay& s) {
    // A teacher's 12:45 at level 4 reads as a generated time would: style 7.
    Give(s, [] {
      gProblem.ProblemLevel = 4;
      gProblem.ClockHour = 12;
      gProblem.ClockMinute = 45;
      gProblem.PictureKind = 2;
      gProblem.ShowDayWindow = 1;
    });
    EXPECT_EQ(openedMode, 1);
    EXPECT_EQ(s.ReadingStyle, 7);
    EXPECT_EQ(s.lblDA.Caption(), "Đồng hồ chỉ 12 giờ 45 phút hay 1 giờ kém 15 phút chiều");
    EXPECT_EQ(s.txtKQ[0].Text(), "12");
    EXPECT_TRUE(s.txtKQ[0].Locked());
    EXPECT_EQ(s.CurrentBox, 1);
    driver.AdvanceClock(1000);
    Png(s, "clockdisplay_teacher");
    Press(s, kCheck);
    EXPECT_EQ(gScore.CheckCount, 0) << "a check with every open box empty does nothing";
    // Box 2 expects one digit: a second is ignored, and the input moves on to box 3.
    driver.Click(s.txtKQ[2]);
    driver.TypeHere("19");
    EXPECT_EQ(s.txtKQ[2].Text(), "1");
    EXPECT_EQ(s.CurrentBox, 3);
    // The minute box closely follows its caption.
    EXPECT_EQ(s.picPhut[1].Left(), s.lblCH[4].Left() + s.lblCH[4].Width() + 75);

    gScore.Score = 10;
    driver.Click(s.txtKQ[0]);  // a given box: the input stays where it was
    EXPECT_EQ(s.CurrentBox, 3);
    Press(s, kHint);
    EXPECT_EQ(s.txtKQ[3].Text(), "15");
    EXPECT_EQ(gScore.Score, 10 - gScore.HintPenalty);
    EXPECT_EQ(s.CurrentBox, 3) << "box 2 before it is filled: the input stays";
    driver.Click(s.txtKQ[1]);
    Press(s, kHint);
    EXPECT_EQ(s.txtKQ[1].Text(), "45");
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);

    // Reset empties only what the pupil typed and brings the pad back.
    Press(s, kReset);
    EXPECT_EQ(s.txtKQ[0].Text(), "12");
    EXPECT_EQ(s.txtKQ[1].Text(), "");
    EXPECT_TRUE(s.swfdayso.Visible());
  });
}

}  // namespace
}  // namespace ard::timetest
