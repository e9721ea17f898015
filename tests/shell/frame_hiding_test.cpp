// What the frame does around a screen's own steps, so that no screen repeats it: the feedback
// is hidden on Reset, on Continue and after teacher data whatever the screen clears itself, and
// a hint is charged once even where the screen shows its own hint.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "frame_support.h"
#include "shell/frame/TeacherBoard.h"

namespace ard::frametest {
namespace {

using namespace screentest;

// A screen with its own clearing, reset and hint: none of them touches the feedback or the score.
class frmOwnSteps : public frmProbe {
 public:
  int clears = 0, resets = 0, ownHints = 0;

 protected:
  void ClearScreen() override {
    ++clears;
    frmProbe::ClearScreen();
  }
  void ResetScreen() override {
    ++resets;
    txtA.SetText("");
    txtB.SetText("");
  }
  void RevealHint() override { ++ownHints; }
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByCode("frmInputData", "44"); }
};

class FrameHidingTest : public FrameTest {
 protected:
  std::shared_ptr<frmOwnSteps> OpenOwn() {
    auto s = std::make_shared<frmOwnSteps>();
    s->Show();
    return s;
  }
  // A wrong check: the feedback shows (called, not pressed: after a Reset, Check stays at rest
  // until the next problem).
  void CheckWrong(ScreenFrame& s) {
    driver.Type(s, "txtA", "9");
    s.CheckAnswer();
    ASSERT_TRUE(s.imgWR.Visible());
    ASSERT_TRUE(s.swfWR.Visible());
  }
};

TEST_F(FrameHidingTest, ResetContinueAndTeacherDataHideTheFeedback) {
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  RegisterTeacherDialog("frmInputData", [] { gTeacherData.InputDataOk = true; });
  auto s = OpenOwn();
  const struct {
    const char* step;
    int button;
  } steps[] = {{"reset", kReset}, {"continue", kContinue}, {"teacher data", kTeacherData}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.step);
    CheckWrong(*s);
    const int clears = s->clears, resets = s->resets;
    Press(*s, step.button);
    EXPECT_FALSE(s->imgWR.Visible());
    EXPECT_FALSE(s->swfWR.Visible());
    // The screen's own step ran: Reset its reset, the others its clearing.
    EXPECT_EQ(s->resets - resets, step.button == kReset ? 1 : 0);
    EXPECT_EQ(s->clears - clears, step.button == kReset ? 0 : 1);
  }
}

TEST_F(FrameHidingTest, AHintIsChargedOnceWhereTheScreenShowsItsOwn) {
  gScore.Score = 2;
  gScore.HintPenalty = 1;
  auto s = OpenOwn();
  Press(*s, kHint);
  EXPECT_EQ(s->ownHints, 1);
  EXPECT_EQ(gScore.Score, 1);
  EXPECT_EQ(s->lblMark.Caption(), "1");
  Press(*s, kHint);
  Press(*s, kHint);
  EXPECT_EQ(gScore.Score, 0);  // charged only while there are points
  EXPECT_EQ(s->ownHints, 3);
}

// The board stands on the same frame: its Reset and Continue hide the feedback as well.
class frmBoard : public TeacherBoard {
 public:
  frmBoard() : TeacherBoard("frmBoard", BoardConfig(2)) {
    AnswerBoxes = {&txtA};
  }
  ui::TextBox txtA{this, "txtA"};

 protected:
  void DrawProblem() override { SetExpected(0, "4"); }
};

TEST_F(FrameHidingTest, TheBoardsResetAndContinueHideTheFeedbackToo) {
  auto s = std::make_shared<frmBoard>();
  s->Show();
  for (int button : {kReset, 3 /* the board's continue */}) {
    driver.Type(*s, "txtA", "5");
    Press(*s, kCheck);
    ASSERT_TRUE(s->imgWR.Visible());
    Press(*s, button);
    EXPECT_FALSE(s->imgWR.Visible()) << button;
    EXPECT_FALSE(s->swfWR.Visible()) << button;
  }
}

}  // namespace
}  // namespace ard::frametest
