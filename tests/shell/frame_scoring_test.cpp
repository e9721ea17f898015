// The frame's operations on the probe screen: check and score, hint, continue with the continue
// question and re-dispatch, teacher data, the pad and the keys during feedback.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "dispatch/RunAction.h"
#include "frame_support.h"
#include "platform/render/Png.h"
#include "platform/ui/App.h"
#include "platform/ui/Keys.h"
#include "shell/services/Layout.h"

namespace ard::frametest {
namespace {

class FrameScoringTest : public FrameTest {
 protected:
  void Press(frmProbe& s, int button) { driver.Click(s.btnFlash[button]); }
  void Check(frmProbe& s) { Press(s, 2); }
  void Continue(frmProbe& s) { Press(s, 4); }
};

TEST_F(FrameScoringTest, CheckWithEveryBoxEmptyOnlyReturnsTheFocus) {
  auto s = Open();
  s->CurrentBox = 1;
  Check(*s);
  EXPECT_EQ(gScore.CheckCount, 0);
  EXPECT_FALSE(s->imgWR.Visible());
  EXPECT_FALSE(s->swfWR.Visible());
  EXPECT_TRUE(s->swfdayso.Visible());
  EXPECT_TRUE(s->btnFlash[2].Visible());
  EXPECT_TRUE(s->txtB.HasFocus());
}

TEST_F(FrameScoringTest, OneBoxFilledChecksAndTheEmptyOneIsWrong) {
  auto s = Open();
  gScore.RightInRow = 3;  // carried from earlier screens (the load zeroes it)
  driver.Type(*s, "txtA", "12");
  Check(*s);
  EXPECT_EQ(gScore.CheckCount, 1);
  EXPECT_FALSE(gScore.LastCheckRight);
  EXPECT_EQ(gScore.Score, 0);
  EXPECT_EQ(gScore.RightInRow, 0);
  EXPECT_EQ(s->txtB.ForeColor(), 8421631u);
  EXPECT_EQ(s->txtA.ForeColor(), *s->AnswerForeColor);
  // Wrong feedback, the expected answers shown, the pad hidden, Check and Help at rest.
  EXPECT_TRUE(s->imgWR.Visible());
  EXPECT_EQ(PictureStem(s->imgWR), "Sairoi");
  EXPECT_TRUE(s->swfWR.Visible());
  EXPECT_EQ(MovieFile(s->swfWR).substr(0, 1), "W");
  EXPECT_TRUE(s->lblA.Visible());
  EXPECT_TRUE(s->lblB.Visible());
  EXPECT_EQ(s->lblB.Caption(), "7");
  EXPECT_FALSE(s->swfdayso.Visible());
  EXPECT_FALSE(s->btnFlash[2].Visible());
  EXPECT_FALSE(s->btnFlash[3].Visible());
  EXPECT_TRUE(s->imgButton[1].Visible());
  EXPECT_TRUE(s->imgButton[2].Visible());
}

TEST_F(FrameScoringTest, OnlyTheFirstCheckScores) {
  auto s = Open();
  driver.Type(*s, "txtA", "12");
  driver.Type(*s, "txtB", "8");
  s->CheckAnswer();  // wrong at the first check
  EXPECT_EQ(gScore.RightInRow, 0);
  s->txtB.SetText("7");
  s->CheckAnswer();  // right at the second: nothing more
  EXPECT_TRUE(gScore.LastCheckRight);
  EXPECT_EQ(gScore.CheckCount, 2);
  EXPECT_EQ(gScore.Score, 0);
  EXPECT_EQ(gScore.RightInRow, 0);
  EXPECT_EQ(PictureStem(s->imgWR), "Dungroi");

  s->NextProblem();
  driver.Type(*s, "txtA", "12");
  driver.Type(*s, "txtB", "7");
  s->CheckAnswer();
  EXPECT_EQ(gScore.Score, 5);
  EXPECT_EQ(s->lblMark.Caption(), "5");
  EXPECT_EQ(gScore.RightInRow, 1);
  s->CheckAnswer();  // again right: no points, the streak stays
  EXPECT_EQ(gScore.Score, 5);
  EXPECT_EQ(gScore.RightInRow, 1);
  s->txtB.SetText("9");
  s->CheckAnswer();  // wrong at any check ends the streak
  EXPECT_EQ(gScore.RightInRow, 0);
  EXPECT_EQ(gScore.Score, 5);
}

TEST_F(FrameScoringTest, NextProblemGivesTheButtonsBackAndClearsTheBoxes) {
  auto s = Open();
  driver.Type(*s, "txtA", "1");
  Check(*s);
  ASSERT_FALSE(s->btnFlash[2].Visible());
  Continue(*s);
  EXPECT_EQ(s->draws, 2);
  EXPECT_TRUE(s->btnFlash[2].Visible());
  EXPECT_TRUE(s->btnFlash[3].Visible());
  EXPECT_FALSE(s->imgButton[1].Visible());
  EXPECT_EQ(s->txtA.Text(), "");
  EXPECT_EQ(s->txtA.ForeColor(), *s->AnswerForeColor);
  EXPECT_FALSE(s->lblA.Visible());
  EXPECT_FALSE(s->imgWR.Visible());
  EXPECT_FALSE(s->swfWR.Visible());
  EXPECT_TRUE(s->swfdayso.Visible());
  EXPECT_EQ(gScore.CheckCount, 0);
  EXPECT_TRUE(s->txtA.HasFocus());
}

TEST_F(FrameScoringTest, HintCostsAPointOnlyWhileThereAreAny) {
  auto s = Open();
  Press(*s, 3);
  EXPECT_EQ(gScore.Score, 0);
  EXPECT_EQ(s->hints, 1);
  EXPECT_EQ(s->txtA.Text(), "12");  // the default hint: the current box's answer
  EXPECT_EQ(s->CurrentBox, 1);
  gScore.Score = 3;
  Press(*s, 3);
  EXPECT_EQ(gScore.Score, 2);
  EXPECT_EQ(s->lblMark.Caption(), "2");
  EXPECT_EQ(s->txtB.Text(), "7");
}

// A screen's hint says what it costs now; the frame charges that, and only while there are
// points.
TEST_F(FrameScoringTest, TheHintChargesWhatTheScreenSaysItCosts) {
  class frmPricedHint : public frmProbe {
   public:
    int cost = 0;

   protected:
    int HintCost() const override { return cost; }
  };
  auto s = std::make_shared<frmPricedHint>();
  s->Show();
  struct Case {
    int cost, scoreBefore, scoreAfter;
  };
  for (const Case c : {Case{0, 5, 5}, Case{1, 5, 4}, Case{3, 5, 2}, Case{3, 0, 0}}) {
    SCOPED_TRACE(::testing::Message() << "cost " << c.cost << " score " << c.scoreBefore);
    s->cost = c.cost;
    gScore.Score = c.scoreBefore;
    const int hintsBefore = s->hints;
    Press(*s, 3);
    EXPECT_EQ(gScore.Score, c.scoreAfter);
    if (c.scoreBefore > 0) {
      EXPECT_EQ(s->lblMark.Caption(), std::to_string(c.scoreAfter));
    }
    EXPECT_EQ(s->hints, hintsBefore + 1);  // a free hint is still shown
    s->ResetAnswers();
  }
}

// A screen whose feedback waits for the solution setting: without it a check shows neither
// feedback nor solution and offers no reward; with it, the reward is offered after a wrong
// answer as well as after a right one.
TEST_F(FrameScoringTest, FeedbackThatWaitsForTheSolutionBringsTheRewardWithIt) {
  FrameConfig config;
  config.feedbackWithSolutionOnly = true;
  gSettings.ShowSolutionFlag = false;
  gScore.Score = 30;  // a reward is due (30 points since the last one)
  auto s = Open(config);
  driver.Type(*s, "txtA", "12");
  driver.Type(*s, "txtB", "7");
  s->CheckAnswer();
  EXPECT_TRUE(gScore.LastCheckRight);
  EXPECT_EQ(gScore.Score, 35);
  EXPECT_FALSE(s->imgWR.Visible());
  EXPECT_FALSE(s->swfWR.Visible());
  EXPECT_FALSE(s->swfdayso.Visible());
  EXPECT_EQ(gScore.ScoreAtLastReward, 0);  // no window was shown
  s->NextProblem();
  driver.Type(*s, "txtA", "1");
  s->CheckAnswer();
  EXPECT_FALSE(s->imgWR.Visible());
  EXPECT_FALSE(s->lblA.Visible());
  EXPECT_EQ(s->txtB.ForeColor(), 8421631u);  // the marked box is all a wrong check shows

  gSettings.ShowSolutionFlag = true;
  s->NextProblem();
  driver.Type(*s, "txtA", "1");
  driver.ExpectModal("frmThuong", [&](ui::Form& f) { driver.Click(f, "lblClose"); });
  s->CheckAnswer();  // wrong, and yet the reward that is due comes
  EXPECT_FALSE(gScore.LastCheckRight);
  EXPECT_EQ(driver.PendingSteps(), 0u);
  EXPECT_EQ(gScore.ScoreAtLastReward, 35);
  EXPECT_TRUE(s->lblA.Visible());
  EXPECT_EQ(PictureStem(s->imgWR), "Sairoi");
}

// The check is the frame's: a screen's hooks run at their places in it, in this order, and a
// refused check runs none of the others and is not counted.
TEST_F(FrameScoringTest, TheScreensCheckHooksRunInTheFramesOrder) {
  class frmHookProbe : public frmProbe {
   public:
    bool ready = true;
    std::vector<std::string> steps;

   protected:
    bool CheckReady() const override { return ready; }
    void CheckRefused() override { steps.push_back("refused"); }
    void CheckStarting() override { steps.push_back("starting count=" + std::to_string(gScore.CheckCount)); }
    void CheckJudged(bool right) override {
      steps.push_back(std::string("judged ") + (right ? "right" : "wrong") + " count=" + std::to_string(gScore.CheckCount) +
                      (imgWR.Visible() ? " feedback" : ""));
    }
    void ShowSolution() override { steps.push_back("solution"); }
    void CheckFinished(bool right) override {
      steps.push_back(std::string("finished ") + (right ? "right" : "wrong") + (imgWR.Visible() ? " feedback" : ""));
    }
  };
  struct Case {
    const char* name;
    bool ready;
    const char* typedB;
    int checks;
    std::vector<std::string> steps;
  };
  gSettings.ShowSolutionFlag = true;
  for (const Case& c : {
           Case{"refused", false, "7", 0, {"refused"}},
           Case{"right", true, "7", 1, {"starting count=0", "judged right count=1", "finished right feedback"}},
           Case{"wrong", true, "8", 1, {"starting count=0", "judged wrong count=1", "solution", "finished wrong feedback"}},
           // A screen may call a check with nothing typed ready: it is counted, and wrong.
           Case{"empty", true, "", 1, {"starting count=0", "judged wrong count=1", "solution", "finished wrong feedback"}},
       }) {
    SCOPED_TRACE(c.name);
    gScore.CheckCount = 0;
    auto s = std::make_shared<frmHookProbe>();
    s->Show();
    s->ready = c.ready;
    if (*c.typedB) {
      driver.Type(*s, "txtA", "12");
      driver.Type(*s, "txtB", c.typedB);
    }
    Press(*s, 2);
    EXPECT_EQ(s->steps, c.steps);
    EXPECT_EQ(gScore.CheckCount, c.checks);
    s->Unload();
  }
}

// A screen whose reward waits for Continue: a right check with a reward due offers none.
TEST_F(FrameScoringTest, AScreenMayKeepTheRewardFromTheCheck) {
  FrameConfig config;
  config.rewardAtCheck = false;
  gSettings.RewardPoints = 5;
  auto s = Open(config);
  driver.Type(*s, "txtA", "12");
  driver.Type(*s, "txtB", "7");
  s->CheckAnswer();  // a reward window here would be an unexpected modal
  EXPECT_TRUE(gScore.LastCheckRight);
  EXPECT_EQ(gScore.Score, 5);
  EXPECT_EQ(gScore.ScoreAtLastReward, 0);
  EXPECT_EQ(PictureStem(s->imgWR), "Dungroi");
}

TEST_F(FrameScoringTest, ContinueScoresAnUncheckedAnswerSilently) {
  auto s = Open();
  driver.Type(*s, "txtA", "12");
  driver.Type(*s, "txtB", "7");
  Continue(*s);
  EXPECT_EQ(gScore.Score, 5);
  EXPECT_TRUE(gScore.LastCheckRight);
  EXPECT_EQ(gScore.RightInRow, 1);
  EXPECT_EQ(s->draws, 2);
  EXPECT_FALSE(s->imgWR.Visible());  // no feedback
  EXPECT_FALSE(s->swfWR.Visible());

  Continue(*s);  // nothing typed: nothing scored
  EXPECT_EQ(gScore.Score, 5);
  EXPECT_EQ(gScore.RightInRow, 1);

  driver.Type(*s, "txtA", "12");
  Check(*s);  // checked (wrong): Continue does not score it again
  Continue(*s);
  EXPECT_EQ(gScore.Score, 5);
}

TEST_F(FrameScoringTest, SilentScoreMayShowTheReward) {
  gSettings.RewardPoints = 5;
  auto s = Open();
  driver.Type(*s, "txtA", "12");
  driver.Type(*s, "txtB", "7");
  bool shown = false;
  driver.ExpectModal("frmThuong", [&](ui::Form& f) {
    shown = true;
    driver.Click(f, "Command1");
  });
  Continue(*s);
  EXPECT_TRUE(shown);
  EXPECT_EQ(gScore.ScoreAtLastReward, 5);
}

TEST_F(FrameScoringTest, QuestionComesAfterTheFifthProblemAndYesKeepsGoing) {
  auto s = Open();
  ASSERT_EQ(gSettings.ProblemsBeforeAsk, 4);
  EXPECT_EQ(gScore.ProblemCount, 1);  // NewProblem counted the first problem
  for (int i = 0; i < 4; ++i) Continue(*s);
  EXPECT_EQ(gScore.ProblemCount, 5);
  EXPECT_EQ(driver.PendingSteps(), 0u);
  int asked = 0;
  driver.ExpectModal("Dialog", [&](ui::Form& f) {
    ++asked;
    driver.Click(f, "cmdCo");
  });
  Continue(*s);  // the fifth Continue
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(gDispatch.StayInForm);
  EXPECT_TRUE(s->Loaded());
  EXPECT_EQ(gScore.ProblemCount, 1);
  EXPECT_EQ(s->draws, 6);
  for (int i = 0; i < 4; ++i) Continue(*s);
  EXPECT_EQ(asked, 1);
  driver.ExpectModal("Dialog", [&](ui::Form& f) {
    ++asked;
    driver.Click(f, "cmdCo");
  });
  Continue(*s);  // five problems after the Yes
  EXPECT_EQ(asked, 2);
}

TEST_F(FrameScoringTest, WithoutTheProblemLimitThereIsNoQuestion) {
  gFrame.LimitProblems = false;
  auto s = Open();
  for (int i = 0; i < 12; ++i) Continue(*s);
  EXPECT_TRUE(s->Loaded());
  EXPECT_EQ(s->draws, 13);
}

TEST_F(FrameScoringTest, NoClosesTheScreenAndDispatchesTheActionAgain) {
  // "1103" alternates two screens; both open the probe screen here.
  std::vector<std::string> screensOpened;
  for (const char* name : {"frmCongHinhHS", "frmNgang"})
    RegisterScreen(name, [&screensOpened, name] {
      screensOpened.push_back(name);
      std::make_shared<frmProbe>()->ShowModal();
    });
  int closesOnFirst = 0;
  driver.ExpectModal("frmProbe", [&](ui::Form& f) {
    auto& s = static_cast<frmProbe&>(f);
    for (int i = 0; i < 5; ++i) driver.Click(s.btnFlash[4]);
    closesOnFirst = s.Loaded() ? 0 : 1;
  });
  driver.ExpectModal("Dialog", [&](ui::Form& f) { driver.Click(f, "cmdKhong"); });
  driver.ExpectModal("frmProbe", [&](ui::Form& f) {
    // The next screen of the activity; its close button ends the activity, no re-dispatch.
    driver.Click(static_cast<frmProbe&>(f).btnFlash[0]);
  });
  StartActivity("1103");
  EXPECT_EQ(closesOnFirst, 1);
  ASSERT_EQ(screensOpened.size(), 2u);
  EXPECT_NE(screensOpened[0], screensOpened[1]);
  EXPECT_EQ(driver.PendingSteps(), 0u);
  EXPECT_TRUE(ui::App::Get().Forms().empty());
}

TEST_F(FrameScoringTest, ResetClearsTheAnswersAndGivesThePadBack) {
  auto s = Open();
  driver.Type(*s, "txtA", "5");
  driver.Type(*s, "txtB", "6");
  s->CheckAnswer();
  Press(*s, 1);
  EXPECT_EQ(s->txtA.Text(), "");
  EXPECT_EQ(s->txtB.Text(), "");
  EXPECT_EQ(s->txtB.ForeColor(), *s->AnswerForeColor);
  EXPECT_FALSE(s->lblB.Visible());
  EXPECT_FALSE(s->imgWR.Visible());
  EXPECT_TRUE(s->swfdayso.Visible());
  EXPECT_EQ(s->CurrentBox, 0);
  EXPECT_TRUE(s->txtA.HasFocus());
  EXPECT_EQ(gScore.CheckCount, 1);  // still the same problem
}

TEST_F(FrameScoringTest, KeysAreSwallowedWhileTheFeedbackPictureShows) {
  auto s = Open();
  driver.Type(*s, "txtA", "3");
  s->CheckAnswer();
  ASSERT_TRUE(s->imgWR.Visible());
  driver.Type(*s, "txtA", "45");
  EXPECT_EQ(s->txtA.Text(), "3");
  gSettings.FeedbackStyle = 3;  // movie only: typing goes on
  s->ResetAnswers();
  driver.Type(*s, "txtA", "4");
  s->CheckAnswer();
  ASSERT_FALSE(s->imgWR.Visible());
  driver.Type(*s, "txtA", "5");
  EXPECT_EQ(s->txtA.Text(), "45");
}

// The guard a screen's own key handlers use: which of its three waits hold the keys in each
// feedback style, before and after a check (style 1 movie and picture, 3 movie only, 0 none).
TEST_F(FrameScoringTest, KeyGuardsHoldTheKeysByWhatTheCheckShows) {
  class frmKeyProbe : public frmProbe {
   public:
    using frmProbe::HoldKey;
    using frmProbe::KeysWait;
  };
  struct Case {
    int style;
    bool feedback, anyFeedback, afterCheck;
  };
  for (const Case c : {Case{1, true, true, true}, Case{2, true, true, true}, Case{3, false, true, true},
                       Case{0, false, false, true}}) {
    SCOPED_TRACE(::testing::Message() << "style " << c.style);
    gSettings.FeedbackStyle = static_cast<uint8_t>(c.style);
    auto s = std::make_shared<frmKeyProbe>();
    s->Show();
    for (KeyWait wait : {KeyWait::Feedback, KeyWait::AnyFeedback, KeyWait::AfterCheck}) {
      int key = '5';
      EXPECT_FALSE(s->HoldKey(key, wait));
      EXPECT_EQ(key, '5');
    }
    driver.Type(*s, "txtA", "3");
    s->CheckAnswer();
    const std::pair<KeyWait, bool> waits[] = {
        {KeyWait::Feedback, c.feedback}, {KeyWait::AnyFeedback, c.anyFeedback}, {KeyWait::AfterCheck, c.afterCheck}};
    for (const auto& [wait, held] : waits) {
      int key = '5';
      EXPECT_EQ(s->KeysWait(wait), held);
      EXPECT_EQ(s->HoldKey(key, wait), held);
      EXPECT_EQ(key, held ? 0 : '5');
    }
    // Reset gives the keys back.
    s->ResetAnswers();
    EXPECT_FALSE(s->KeysWait(KeyWait::AfterCheck));
    EXPECT_FALSE(s->KeysWait(KeyWait::AnyFeedback));
    s->Unload();
  }
}

// While the feedback holds the keys the answer boxes are locked and show no caret, wherever the
// focus goes; Reset and Continue give the boxes and the caret back. A box the screen locked
// itself stays locked.
TEST_F(FrameScoringTest, NoCaretInTheBoxesWhileTheFeedbackHoldsTheKeys) {
  std::filesystem::create_directories(Pictures());
  auto s = Open();
  const ui::CaretState& caret = ui::App::Get().Caret();
  for (int button : {1, 4}) {  // Reset, Continue
    SCOPED_TRACE(button);
    s->txtB.SetLocked(true);  // a box the screen locked
    driver.Type(*s, "txtA", "3");
    ASSERT_EQ(caret.owner, &s->txtA);
    EXPECT_TRUE(caret.visible);
    s->CheckAnswer();
    ASSERT_TRUE(s->imgWR.Visible());
    EXPECT_TRUE(s->txtA.HasFocus());
    EXPECT_TRUE(s->txtA.Locked());
    EXPECT_FALSE(caret.visible) << "the caret left the checked box";
    if (button == 1) {
      EXPECT_TRUE(render::WriteFormPng(*s, (Pictures() / "probe_checked.png").string()));
      EXPECT_TRUE(render::WriteFormPng(*s, (Pictures() / "probe_checked_180.png").string(), 1.8));
    }
    driver.Click(s->txtA);
    EXPECT_FALSE(caret.visible);
    driver.Key(ui::VK_HOME);
    driver.Key(ui::VK_DELETE);
    EXPECT_EQ(s->txtA.Text(), "3");
    Press(*s, button);
    EXPECT_FALSE(s->imgWR.Visible());
    EXPECT_FALSE(s->txtA.Locked());
    EXPECT_TRUE(s->txtB.Locked()) << "the screen's own lock stays";
    s->txtB.SetLocked(false);
    ASSERT_TRUE(s->txtA.HasFocus());
    EXPECT_TRUE(caret.visible);
    driver.Type(*s, "txtA", "4");
    EXPECT_EQ(s->txtA.Text(), "4");
    if (button == 1) {
      EXPECT_TRUE(render::WriteFormPng(*s, (Pictures() / "probe_typing.png").string()));
    }
    s->txtA.SetText("");
  }
  // Where typing goes on during the feedback, the boxes stay open.
  gSettings.FeedbackStyle = 3;
  driver.Type(*s, "txtA", "5");
  s->CheckAnswer();
  EXPECT_FALSE(s->txtA.Locked());
  EXPECT_TRUE(caret.visible);
}

TEST_F(FrameScoringTest, PadKeysGoIntoTheCurrentBox) {
  auto s = Open();
  s->txtA.SetMaxLength(2);
  s->PadKey("1");
  s->PadKey("2");  // the box is full: the next box becomes current
  s->PadKey("7");
  EXPECT_EQ(s->txtA.Text(), "12");
  EXPECT_EQ(s->txtB.Text(), "7");
  EXPECT_EQ(s->CurrentBox, 1);
}

TEST_F(FrameScoringTest, CloseButtonClosesOnlyTheScreen) {
  auto s = Open();
  Press(*s, 0);
  EXPECT_FALSE(s->Loaded());
  EXPECT_TRUE(gDispatch.StayInForm);  // no re-dispatch was asked for
}

TEST_F(FrameScoringTest, TeacherDataBuildsTheNextProblemFromTheDialog) {
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  int dialogOpens = 0;
  RegisterTeacherDialog("frmInputData", [&] {
    ++dialogOpens;
    EXPECT_EQ(gTeacherData.InputDataCode, "44");
    EXPECT_FALSE(gTeacherData.InputDataOk);
    gTeacherData.InputDataOk = true;
  });
  auto s = Open();
  ASSERT_TRUE(s->btnFlash[5].Visible());
  EXPECT_EQ(MovieFile(s->btnFlash[5]), "btnInputData.swf");
  driver.Type(*s, "txtA", "3");
  Press(*s, 5);
  EXPECT_EQ(dialogOpens, 1);
  EXPECT_EQ(s->draws, 2);
  EXPECT_EQ(gScore.ProblemCount, 1);  // no NewProblem: it does not count
  EXPECT_EQ(s->txtA.Text(), "");
  EXPECT_TRUE(s->txtA.HasFocus());

  // Cancel: the problem stays as it was.
  RegisterTeacherDialog("frmInputData", [&] { ++dialogOpens; });
  driver.Type(*s, "txtA", "3");
  Press(*s, 5);
  EXPECT_EQ(dialogOpens, 2);
  EXPECT_EQ(s->draws, 2);
  EXPECT_EQ(s->txtA.Text(), "3");

  // A dialog that is not there yet: nothing happens.
  ResetTeacherDialogs();
  gTeacherData.InputDataOk = true;
  Press(*s, 5);
  EXPECT_EQ(s->draws, 2);
}

TEST_F(FrameScoringTest, FocusAndScoreLabelAtTheFirstProblem) {
  gScore.Score = 40;
  auto s = Open();
  EXPECT_TRUE(s->lblMark.Visible());
  EXPECT_EQ(s->lblMark.Caption(), "40");
  EXPECT_TRUE(s->txtA.HasFocus());
  EXPECT_TRUE(gDispatch.StayInForm);
  EXPECT_EQ(gScore.RightInRow, 0);
  EXPECT_NE(s->swfTitle.MovieName().find("\\Common\\Flash\\Khac\\HocToan1.swf"), std::string::npos);
  EXPECT_NE(s->swfCompany.MovieName().find("\\Common\\Flash\\Khac\\congty.swf"), std::string::npos);
  s->Unload();
  gActivity.ActivityKind = 2;
  gActivity.ActivityClass = 3;
  gFrame.ShowScore = false;
  s = Open();
  EXPECT_FALSE(s->lblMark.Visible());
  EXPECT_NE(s->swfTitle.MovieName().find("dayToan3.swf"), std::string::npos);
}

}  // namespace
}  // namespace ard::frametest
