// The picture word problems played as a pupil: the choice of summary and solution, the judging of
// every box (addends in either order, plain numbers only), the counting hint on its timer, the
// picture groups laid out by their counts, the keys and the pad, and both sub-codes drawn many
// times.
#include "tests/exercises/wordproblems/wordproblems_support.h"

#include "exercises/wordproblems/WordLook.h"
#include "exercises/wordproblems/frmTQType1_HS.h"
#include "platform/ui/Keys.h"
#include "state/DispatchState.h"

namespace ard::wordtest {
namespace {

using wordproblems::kMagenta;
using Screen = frmTQType1_HS;

void Teacher(int16_t op, int32_t x, int32_t y, int16_t group) {
  gProblem.Operation = op;
  gProblem.Operand1 = x;
  gProblem.Operand2 = y;
  gProblem.ObjectGroup = group;
}

using PictureTest = WordTest;

TEST_F(PictureTest, PicturePlayedFromTheActivity) {
  PlayCode<Screen>("1250", [&](Screen& s) {
    EXPECT_EQ(gProblem.ProblemType, 1);
    EXPECT_TRUE(s.SwfExe.Visible());
    EXPECT_FALSE(s.swfdayso.Visible());
    Press(s, kCheck);
    EXPECT_EQ(gScore.CheckCount, 0) << "nothing to check before the choice";
    Png(s, "picture_choice");
    Choose(s.SwfExe, "N");
    EXPECT_FALSE(s.answers.PicTomTat.Visible());
    EXPECT_TRUE(s.answers.BoxAt(2).HasFocus());
    const auto& st = s.Story();
    Fill(s.answers, {"", "", std::to_string(st.x), st.sign, std::to_string(st.y), std::to_string(st.result),
             std::to_string(st.result)});
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, 5);
    ContinueUntilTheQuestion(s);
  });
  EXPECT_TRUE(ui::App::Get().Forms().empty());
}

TEST_F(PictureTest, PictureJudgingEveryBox) {
  gSettings.ShowSolutionFlag = true;
  gDispatch.CurrentAction = gDispatch.CurrentSubCode = "FTQ1_2101";
  Play<Screen>(
      [&](Screen& s) {
        // 8 + 5 with the summary: the addends in either order are right.
        Give(s, [] { Teacher(0, 8, 5, 1); });
        EXPECT_EQ(openedMode, 7);
        EXPECT_EQ(s.Story().equation, "8 + 5 = 13");
        EXPECT_EQ(s.picTH1.Width(), 4200);
        Choose(s.SwfExe, "D");
        EXPECT_TRUE(s.answers.PicTomTat.Visible());
        EXPECT_TRUE(s.answers.BoxAt(0).HasFocus());
        Fill(s.answers, {"8", "5", "5", "+", "8", "13", "13"});
        Png(s, "picture_summary");
        Press(s, kCheck);
        EXPECT_TRUE(gScore.LastCheckRight);

        // The same numbers taken away: 8 - 5 only in that order; 05 is no way to write 5; the
        // wrong boxes turn magenta and the expected equation shows.
        Give(s, [] { Teacher(1, 8, 5, 2); });
        Choose(s.SwfExe, "D");
        Fill(s.answers, {"8", "05", "5", "-", "8", "3", "3"});
        Press(s, kCheck);
        EXPECT_FALSE(gScore.LastCheckRight);
        for (int box : {1, 2, 4}) EXPECT_EQ(s.answers.BoxAt(box).ForeColor(), kMagenta) << box;
        for (int box : {0, 3, 5, 6}) EXPECT_NE(s.answers.BoxAt(box).ForeColor(), kMagenta) << box;
        EXPECT_TRUE(s.answers.LblTtatDA[1].Visible());
        EXPECT_FALSE(s.answers.LblTtatDA[0].Visible());
        EXPECT_TRUE(s.answers.LblPTinhDA.Visible());
        EXPECT_EQ(s.answers.LblPTinhDA.Caption(), "8 - 5 = 3");
        EXPECT_FALSE(s.answers.LblDSo.Visible());
        Png(s, "picture_wrong");
        // Reset empties the boxes (and keeps the choice); the colours come back white.
        Press(s, kReset);
        EXPECT_EQ(s.answers.BoxAt(1).Text(), "");
        EXPECT_TRUE(s.answers.PicTomTat.Visible());
        EXPECT_TRUE(s.swfdayso.Visible());

        // A difference of 0: the group of what is left shows no picture, and 0 is right.
        Give(s, [] { Teacher(1, 7, 7, 3); });
        EXPECT_FALSE(s.imgTH2[0].Visible());
        EXPECT_EQ(s.imgTH1.Count(), 7);
        Choose(s.SwfExe, "N");
        Fill(s.answers, {"", "", "7", "-", "7", "0", "0"});
        Press(s, kCheck);
        EXPECT_TRUE(gScore.LastCheckRight);

        // A sign other than plus marks both addends of a sum.
        Give(s, [] { Teacher(0, 8, 5, 4); });
        Choose(s.SwfExe, "N");
        Fill(s.answers, {"", "", "8", "-", "5", "13", "13"});
        Press(s, kCheck);
        EXPECT_FALSE(gScore.LastCheckRight);
        for (int box : {2, 3, 4}) EXPECT_EQ(s.answers.BoxAt(box).ForeColor(), kMagenta) << box;
      },
      3);
}

TEST_F(PictureTest, PictureGroupsAndTheCountingHint) {
  gDispatch.CurrentAction = gDispatch.CurrentSubCode = "FTQ1_2101";
  Play<Screen>(
      [&](Screen& s) {
        // 15 + 3: wide groups, 840 twips a column, seven and one... columns of two rows.
        Give(s, [] { Teacher(0, 15, 3, 1); });
        EXPECT_EQ(s.picTH1.Width(), 6720);
        EXPECT_EQ(s.picTH2.Width(), 1680);
        EXPECT_EQ(s.imgTH1.Count(), 15);
        EXPECT_EQ(s.imgTH2.Count(), 3);
        for (const ui::Image& p : s.imgTH1) {
          EXPECT_GE(p.Left(), 0);
          EXPECT_LE(p.Left() + p.Width(), s.picTH1.Width());
          EXPECT_LE(p.Top() + p.Height(), s.picTH1.Height());
        }
        Png(s, "picture_wide");
        // The hint costs a point and counts on, one mark every 600 ms, across both groups.
        gScore.Score = 2;
        Press(s, kHint);
        EXPECT_EQ(gScore.Score, 1);
        driver.AdvanceClock(600 * 20);
        EXPECT_EQ(s.MarkCount(), 18);
        EXPECT_TRUE(s.imgDem[14].Visible());
        EXPECT_TRUE(s.imgDem2[2].Visible());
        EXPECT_FALSE(s.TimerDem.Enabled()) << "the counting ends";
        Png(s, "picture_counted");

        // 12 - 7: seven crossed out on the left, five left on the right.
        Give(s, [] { Teacher(1, 12, 7, 2); });
        EXPECT_EQ(s.imgTH1.Count(), 7);
        EXPECT_EQ(s.imgTH2.Count(), 5);
        EXPECT_EQ(s.picTH1.Width(), 4200);
        Press(s, kHint);
        driver.AdvanceClock(600 * 3);
        EXPECT_TRUE(s.imgDem[2].Visible());
        EXPECT_FALSE(s.imgDem2[0].Visible());
        driver.AdvanceClock(600 * 20);
        EXPECT_TRUE(s.imgDem2[4].Visible());
      },
      3);
}

TEST_F(PictureTest, PictureKeysAndPad) {
  gDispatch.CurrentAction = gDispatch.CurrentSubCode = "FTQ1_2101";
  Play<Screen>(
      [&](Screen& s) {
        Give(s, [] { Teacher(0, 12, 7, 1); });
        Choose(s.SwfExe, "D");
        // A third digit is dropped and moves on; the keyboard puts only + or - in the sign box.
        driver.Type(s.answers.BoxAt(0), "123");
        EXPECT_EQ(s.answers.BoxAt(0).Text(), "12");
        EXPECT_TRUE(s.answers.BoxAt(1).HasFocus());
        driver.Type(s.answers.BoxAt(3), "x");
        EXPECT_EQ(s.answers.BoxAt(3).Text(), "");
        driver.TypeHere("+");
        EXPECT_TRUE(s.answers.BoxAt(4).HasFocus());
        // The pad moves on as soon as a box is full, and puts any of its signs in the sign box.
        driver.Click(s.answers.BoxAt(3));
        s.answers.BoxAt(3).SetSelStart(1);
        driver.TypeHere("\b");
        Pad(s, {":"});
        EXPECT_EQ(s.answers.BoxAt(3).Text(), ":");
        EXPECT_TRUE(s.answers.BoxAt(4).HasFocus());
        Pad(s, {"+", "7"});
        EXPECT_EQ(s.answers.BoxAt(4).Text(), "7");
        Pad(s, {"1"});
        EXPECT_TRUE(s.answers.BoxAt(5).HasFocus());
        // Left at the start of the first operand goes up into the summary while it shows.
        driver.Click(s.answers.BoxAt(2));
        s.answers.BoxAt(2).SetSelStart(0);
        driver.Key(ui::VK_LEFT);
        EXPECT_TRUE(s.answers.BoxAt(1).HasFocus());
      },
      3);
}

TEST_F(PictureTest, PictureEverySubCodeCanBeShownAndAnswered) {
  gFrame.LimitProblems = false;
  gDispatch.CurrentAction = gDispatch.CurrentSubCode = "1250";
  Play<Screen>([&](Screen& s) {
    for (const char* code : {"1250", "FTQ1_2101"}) {
      gDispatch.CurrentAction = gDispatch.CurrentSubCode = code;
      for (int round = 0; round < 25; ++round) {
        SCOPED_TRACE(std::string(code) + " round " + std::to_string(round));
        Press(s, kContinue);
        ASSERT_TRUE(s.Loaded());
        const auto& st = s.Story();
        EXPECT_EQ(s.LblDeB.Caption().find('<'), std::string::npos);
        EXPECT_GE(st.result, 0);
        EXPECT_LE(std::max({st.x, st.y, st.result}), 20);
        EXPECT_LE(s.picTH2.Left() + s.picTH2.Width(), s.swfdayso.Left());
        Choose(s.SwfExe, round % 2 ? "D" : "N");
        Fill(s.answers, {round % 2 ? std::to_string(st.x) : "", round % 2 ? std::to_string(st.y) : "", std::to_string(st.x),
                 st.sign, std::to_string(st.y), std::to_string(st.result), std::to_string(st.result)});
        ExpectAboveTheAreaLine(s, {&s.picTH1, &s.picTH2, &s.answers.PicTomTat, &s.answers.PicGiai});
        ExpectTidy(s);
        Press(s, kCheck);
        EXPECT_TRUE(gScore.LastCheckRight);
      }
      Png(s, std::string("picture_") + code);
    }
  });
}

}  // namespace
}  // namespace ard::wordtest
