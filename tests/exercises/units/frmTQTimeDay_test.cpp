// The clock-time stories played as a pupil: from the activity codes, end times and durations,
// the "kém" form (kept by the screen, never written back as hour 24), leading zeros marked wrong,
// the hint box by box, and both story groups drawn many times.
#include "tests/exercises/units/units_support.h"

#include "exercises/units/frmTQTimeDay.h"
#include "state/DispatchState.h"

namespace ard::unitstest {
namespace {

using units::kCyanText;
using units::kEntryText;

void Story(int group, int type, int story, int kem, int h1, int m1, int dh, int dm, int h2, int m2) {
  gProblem.UnitLevel = static_cast<int16_t>(group);
  gProblem.ProblemLevel = static_cast<int16_t>(type);
  gProblem.ProblemSize = static_cast<int16_t>(story);
  gProblem.ProblemOption = static_cast<int16_t>(kem);
  gProblem.Amount1Major = h1;
  gProblem.Amount1Minor = m1;
  gProblem.ResultMajor = dh;
  gProblem.ResultMinor = dm;
  gProblem.Amount2Major = h2;
  gProblem.Amount2Minor = m2;
}

TEST_F(UnitsTest, ClockStoriesPlayedFromTheActivity) {
  gActivity.ExerciseMode = 1;
  PlayCode<frmTQTimeDay>("T3203", [&](frmTQTimeDay& s) {
    EXPECT_TRUE(gDispatch.CurrentSubCode == "T3203a" || gDispatch.CurrentSubCode == "T3203b");
    EXPECT_FALSE(s.lblcauhoi.Caption().empty());
    if (s.txtda[0].Visible()) {
      EXPECT_TRUE(s.txtda[0].HasFocus());
      Type(std::to_string(s.ExpectedHours()));
      if (s.ExpectedHours() < 10) driver.Key(ui::VK_RIGHT);
    }
    EXPECT_TRUE(s.txtda[1].HasFocus());
    Type(std::to_string(s.ExpectedMinutes()));
    Png(s, "tqtimeday_T3203");
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, 5);
    // Every problem of the activity draws its story group again.
    for (int i = 0; i < 3; ++i) {
      Press(s, kContinue);
      EXPECT_EQ(gProblem.UnitLevel, gDispatch.CurrentSubCode == "T3203a" ? 1 : 2);
    }
    ContinueUntilTheQuestion(s, 4);
  });
  EXPECT_TRUE(ui::App::Get().Forms().empty());
}

TEST_F(UnitsTest, ClockStoriesKemFormLeadingZerosAndHints) {
  gDispatch.CurrentAction = gDispatch.CurrentSubCode = "T3203a";
  gSettings.ShowSolutionFlag = true;
  Play<frmTQTimeDay>([&](frmTQTimeDay& s) {
    // Start 7:45 told as "8 giờ kém 15 phút"; 20 minutes later 8:05 is asked plainly.
    Give(s, [] { Story(1, 1, 3, 1, 7, 45, 0, 20, 8, 5); });
    EXPECT_EQ(openedMode, 1);
    EXPECT_EQ(s.lblcauhoi.Caption(),
              "Mẹ Sunu đi chợ mua rau lúc 8 giờ kém 15 phút. Mẹ đi chợ đúng 20 phút. Hỏi khi nào mẹ trở về nhà?");
    EXPECT_EQ(s.lblda[0].Caption(), "giờ");
    EXPECT_EQ(s.ExpectedHours(), 8);
    EXPECT_EQ(s.ExpectedMinutes(), 5);
    Type("8");
    driver.Key(ui::VK_RIGHT);
    Type("05");
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight) << "a leading zero is no way to write five";
    EXPECT_EQ(s.txtda[1].ForeColor(), kCyanText);
    EXPECT_NE(s.txtda[0].ForeColor(), kCyanText);
    EXPECT_TRUE(s.lblda[5].Visible());
    EXPECT_EQ(s.lblda[5].Caption(), "8");
    EXPECT_EQ(s.lblda[4].Caption(), "5");
    Png(s, "tqtimeday_wrong");

    // End 23:45 in the "kém" form: 0 giờ kém 15 phút, and the record keeps 23:45.
    Give(s, [] { Story(2, 1, 2, 1, 22, 0, 1, 45, 23, 45); });
    EXPECT_EQ(s.lblda[0].Caption(), "giờ kém");
    EXPECT_EQ(s.ExpectedHours(), 0);
    EXPECT_EQ(s.ExpectedMinutes(), 15);
    EXPECT_EQ(gProblem.Amount2Major, 23);
    EXPECT_EQ(gProblem.Amount2Minor, 45);
    // Hints: hours then minutes; no check, so the first check still scores.
    const int score = gScore.Score = 4;
    Press(s, kHint);
    EXPECT_EQ(s.txtda[0].Text(), "0");
    EXPECT_EQ(s.txtda[0].ForeColor(), kEntryText);
    EXPECT_TRUE(s.txtda[1].HasFocus());
    Press(s, kHint);
    EXPECT_EQ(s.txtda[1].Text(), "15");
    EXPECT_EQ(gScore.Score, score - 2);
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, score - 2 + 5);
    Png(s, "tqtimeday_kem_hint");

    // Group 1, how long: the minutes box alone, at the left of the hours box.
    Give(s, [] { Story(1, 2, 1, 0, 6, 40, 0, 25, 7, 5); });
    EXPECT_FALSE(s.txtda[0].Visible());
    EXPECT_TRUE(s.txtda[1].HasFocus());
    EXPECT_EQ(s.txtda[1].Left(), 2160);
    Pad(s, {"2", "5", "7"});
    EXPECT_EQ(s.txtda[1].Text(), "25");
    Type("9");
    EXPECT_EQ(s.txtda[1].Text(), "25") << "two digits at most";
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);

    // Group 2, how long: a wrong hour with the right minutes is wrong; Reset keeps the colours.
    Give(s, [] { Story(2, 2, 1, 0, 14, 10, 1, 35, 15, 45); });
    Pad(s, {"2"});
    EXPECT_TRUE(s.txtda[0].HasFocus());
    Pad(s, {"1"});
    EXPECT_TRUE(s.txtda[1].HasFocus()) << "a full hours box hands over";
    Pad(s, {"3", "5"});
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_EQ(s.txtda[0].ForeColor(), kCyanText);
    EXPECT_EQ(s.txtda[1].ForeColor(), kEntryText);
    Press(s, kReset);
    EXPECT_EQ(s.txtda[0].Text(), "");
    EXPECT_EQ(s.txtda[0].ForeColor(), kCyanText);
    EXPECT_FALSE(s.lblda[5].Visible());
    EXPECT_TRUE(s.swfdayso.Visible());
  });
}

// The hours and minutes boxes key by key: two digits each, nothing else; a digit for a full hours
// box is lost and the input goes to the start of the minutes box; a full minutes box keeps it; a
// pad key for a full hours box goes on to the end of the minutes box; after a check every key
// and the pad wait until Reset.
TEST_F(UnitsTest, ClockStoriesBoxesTakeTwoDigitsAndWalkOn) {
  gDispatch.CurrentAction = gDispatch.CurrentSubCode = "T3203a";
  Play<frmTQTimeDay>([&](frmTQTimeDay& s) {
    Give(s, [] { Story(2, 2, 1, 0, 14, 10, 1, 35, 15, 45); });
    ui::TextBox &hours = s.txtda[0], &minutes = s.txtda[1];
    ASSERT_TRUE(hours.HasFocus());
    Type("1a");
    EXPECT_EQ(hours.Text(), "1");
    EXPECT_TRUE(hours.HasFocus()) << "a box with room keeps the input";
    Type("23");
    EXPECT_EQ(hours.Text(), "12");
    EXPECT_TRUE(minutes.HasFocus()) << "the digit for the full box goes nowhere";
    EXPECT_EQ(minutes.Text(), "");
    Type("345");
    EXPECT_EQ(minutes.Text(), "34");
    EXPECT_TRUE(minutes.HasFocus());
    minutes.SetText("");
    hours.SetFocus();
    Pad(s, {"7"});
    EXPECT_EQ(hours.Text(), "12");
    EXPECT_TRUE(minutes.HasFocus());
    Pad(s, {"3", "5"});
    EXPECT_EQ(minutes.Text(), "35");
    EXPECT_EQ(minutes.SelStart(), 2);
    EXPECT_EQ(minutes.ForeColor(), kEntryText);
    Press(s, kCheck);
    EXPECT_FALSE(s.swfdayso.Visible());
    minutes.SetFocus();
    Type("\b");
    EXPECT_EQ(minutes.Text(), "35") << "keys wait after a check";
    Press(s, kReset);
    Type("1");
    EXPECT_EQ(hours.Text(), "1");
  });
}

TEST_F(UnitsTest, ClockStoriesEverySubCodeCanBeAnswered) {
  gFrame.LimitProblems = false;
  Play<frmTQTimeDay>([&](frmTQTimeDay& s) {
    for (const char* code : {"T3203a", "T3203b"}) {
      gDispatch.CurrentAction = gDispatch.CurrentSubCode = code;
      for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(std::string(code) + " round " + std::to_string(round));
        Press(s, kContinue);
        EXPECT_FALSE(s.lblcauhoi.Caption().empty());
        EXPECT_GE(s.ExpectedMinutes(), 0);
        EXPECT_LT(s.ExpectedMinutes(), 60);
        EXPECT_LE(s.ExpectedHours(), 23);
        EXPECT_TRUE(s.ExpectedHours() >= 0 || !s.txtda[0].Visible());
        for (const ui::Label& l : s.lblda)
          if (l.Visible()) {
            EXPECT_LE(l.Left() + l.Width(), s.Pic.Width());
          }
        if (s.txtda[0].Visible()) Press(s, kHint);
        Press(s, kHint);
        Press(s, kCheck);
        EXPECT_TRUE(gScore.LastCheckRight);
      }
      Png(s, std::string("tqtimeday_") + code);
    }
  });
}

}  // namespace
}  // namespace ard::unitstest
