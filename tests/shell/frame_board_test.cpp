// The teacher boards' lighter frame, the empty frame of screens not built yet, and the dormant
// test mode.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "dispatch/RunAction.h"
#include "frame_support.h"
#include "platform/render/Png.h"
#include "shell/EmptyExerciseForm.h"
#include "shell/frame/TeacherBoard.h"
#include "shell/services/DialogCom.h"
#include "shell/services/Layout.h"
#include "shell/services/TestMode.h"
#include "shell/services/frmAnh.h"

namespace ard::frametest {
namespace {

// A counting board: one box, the count of pictures it expects is set by the test.
class frmBoardProbe : public TeacherBoard {
 public:
  explicit frmBoardProbe(int variant = 3) : TeacherBoard("frmBoardProbe", Config(variant)) {
    txtKetQua.Move(5760, 6090, 500, 495);
    AnswerBoxes = {&txtKetQua};
  }
  static FrameConfig Config(int variant) {
    FrameConfig c = BoardConfig(variant);
    c.padMovie = "mangso.swf";
    return c;
  }
  ui::TextBox txtKetQua{this, "txtKetQua"};
  int boards = 0;
  int actions[6] = {};
  std::string count = "0";
  using TeacherBoard::CloseOnlyAfterNo;

 protected:
  void MakeProblem() override { ++boards; }
  void DrawProblem() override { SetExpected(0, count); }
  void BoardAction(int index) override { ++actions[index]; }
};

class FrameBoardTest : public FrameTest {};

// The boards stand on the frame's one bar: Close, Reset, Check and Continue where the exercise
// screens of the same mode have them (750-twip buttons at top 7450, the first at 960 + 750, the
// gap (8500 - (n + 2) x 750) / (n - 1) of the mode's ordinary bar of n), Recycle in the slot the
// board leaves free (Help's) and Sound in the next one, or above the maker's logo when the
// pupil's bar of five has none left. The buttons keep the board's order and presses.
TEST_F(FrameBoardTest, BoardButtonsStandOnTheFramesOneBar) {
  struct Case {
    ExerciseMode mode;
    int lefts[6];  // close, reset, check, continue, recycle, sound
    int soundTop;
  };
  const Case cases[] = {{ExerciseMode::Pupil, {1710, 3272, 4834, 7958, 6396, 9900}, 6600},
                        {ExerciseMode::Teacher, {1710, 2960, 4210, 6710, 5460, 7960}, 7450}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    gActivity.ExerciseMode = static_cast<short>(c.mode);
    auto board = std::make_shared<frmBoardProbe>();
    board->btnFlash[0].Move(100, 7000, 705, 705);  // designed otherwise than the exercise screens
    board->Move(0, 0, 12000, 9000);
    board->Show();
    for (int i = 0; i < 6; ++i) {
      const movie::Movie& b = board->btnFlash[i];
      EXPECT_TRUE(b.Visible()) << i;
      EXPECT_EQ(MovieFile(b), GetButtonMovies(static_cast<int>(c.mode), 3)[static_cast<size_t>(i)]);
      EXPECT_EQ(std::vector<int>({b.Left(), b.Top(), b.Width(), b.Height()}),
                std::vector<int>({c.lefts[i], i == 5 ? c.soundTop : 7450, 750, 750}))
          << "button " << i;
    }
    board->Unload();
  }
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Pupil);
  auto board = std::make_shared<frmBoardProbe>();
  board->Show();
  EXPECT_EQ(board->Picture(), Anh().picBG[1].Picture());
  EXPECT_NE(board->swfdayso.MovieName().find("mangso.swf"), std::string::npos);
  EXPECT_FALSE(board->lblMark.Visible());  // no score on the boards
  // Tooltips from the list of variant 2: the sound button's is its empty last item.
  board->ButtonCommand(3, "2");
  EXPECT_EQ(board->lblToolTip.Caption(), "Chọn hình khác");
  board->ButtonCommand(5, "2");
  EXPECT_EQ(board->lblToolTip.Caption(), "");
  EXPECT_TRUE(board->picUnderTTip.Visible());
  std::filesystem::create_directories(ARDELUNE_TEST_TMP);
  EXPECT_TRUE(render::WriteFormPng(*board, std::string(ARDELUNE_TEST_TMP) + "/frame_board.png", 1));
}

TEST_F(FrameBoardTest, CheckGivesFeedbackOnlyAndButtonsFourAndFiveAreTheBoards) {
  auto board = std::make_shared<frmBoardProbe>();
  board->count = "4";
  board->Show();
  driver.Type(*board, "txtKetQua", "4");
  driver.Click(board->btnFlash[2]);
  EXPECT_EQ(PictureStem(board->imgWR), "rightAnser");
  EXPECT_EQ(gScore.Score, 0);
  EXPECT_EQ(gScore.CheckCount, 0);
  EXPECT_EQ(gScore.RightInRow, 0);
  EXPECT_FALSE(board->swfdayso.Visible());
  EXPECT_TRUE(board->btnFlash[2].Visible());  // nothing is locked
  board->txtKetQua.SetText("5");
  board->CheckAnswer();
  EXPECT_EQ(PictureStem(board->imgWR), "wrongAnser");
  driver.Click(board->btnFlash[4]);
  driver.Click(board->btnFlash[5]);
  EXPECT_EQ(board->actions[4], 1);
  EXPECT_EQ(board->actions[5], 1);
  driver.Click(board->btnFlash[1]);
  EXPECT_EQ(board->txtKetQua.Text(), "");
  EXPECT_FALSE(board->imgWR.Visible());
}

TEST_F(FrameBoardTest, ContinueCountsAfterTheTestAndAsksAtTheSixth) {
  auto board = std::make_shared<frmBoardProbe>();
  board->Show();
  EXPECT_EQ(board->boards, 1);
  EXPECT_EQ(gScore.ProblemCount, 0);  // the first board is not counted
  for (int i = 0; i < 5; ++i) driver.Click(board->btnFlash[3]);
  EXPECT_EQ(board->boards, 6);
  EXPECT_EQ(gScore.ProblemCount, 5);
  int asked = 0;
  driver.ExpectModal("Dialog", [&](ui::Form& f) {
    ++asked;
    driver.Click(f, "cmdCo");
  });
  driver.Click(board->btnFlash[3]);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(board->boards, 7);
  EXPECT_EQ(gScore.ProblemCount, 1);
}

TEST_F(FrameBoardTest, NoRedispatchesUnlessTheBoardOnlyCloses) {
  for (bool closeOnly : {false, true}) {
    SCOPED_TRACE(closeOnly);
    int messages = 0;
    DispatchHost host;
    host.ShowMessage = [&](const std::string&, const std::string&) { ++messages; };
    SetDispatchHost(host);
    gDispatch.CurrentAction = "no such code";  // RunAction reports it: that is the re-dispatch seen
    auto board = std::make_shared<frmBoardProbe>();
    board->CloseOnlyAfterNo = closeOnly;
    board->Show();
    gScore.ProblemCount = 5;
    driver.ExpectModal("Dialog", [&](ui::Form& f) { driver.Click(f, "cmdKhong"); });
    board->NextProblem();
    EXPECT_FALSE(board->Loaded());
    EXPECT_EQ(messages, closeOnly ? 0 : 1);
  }
}

TEST_F(FrameBoardTest, EmptyFrameOpensForScreensNotBuiltYet) {
  SetFallbackScreenOpener(OpenEmptyExerciseFrame);
  bool seen = false;
  gDispatch.CurrentAction = "N1142";  // the activity being played, as the catalogue names it
  gScore.Score = 10;
  driver.ExpectModal("frmPSCongTru", [&](ui::Form& f) {
    seen = true;
    auto& screen = static_cast<EmptyExerciseForm&>(f);
    EXPECT_EQ(screen.lblName.Caption().rfind("Đếm nến tự do\n", 0), 0u) << screen.lblName.Caption();
    EXPECT_EQ(screen.lblName.Caption().find("frmPSCongTru"), std::string::npos);
    EXPECT_TRUE(screen.btnFlash[4].Visible());
    EXPECT_TRUE(screen.swfTitle.HasStandIn());
    driver.Click(screen.btnFlash[2]);  // nothing to check: nothing happens
    EXPECT_EQ(gScore.CheckCount, 0);
    driver.Click(screen.btnFlash[3]);  // nor to hint at: it costs nothing
    EXPECT_EQ(gScore.Score, 10);
    driver.Click(screen.btnFlash[0]);
  });
  EXPECT_TRUE(OpenScreen("frmPSCongTru"));
  EXPECT_TRUE(seen);
  EXPECT_TRUE(ui::App::Get().Forms().empty());
}

TEST_F(FrameBoardTest, TestModeCodeListsAndLimitFlag) {
  const size_t counts[] = {0, 15, 40, 48, 53, 29};
  for (int grade = 1; grade <= 5; ++grade) EXPECT_EQ(ProblemLimitCodes(grade).size(), counts[grade]) << grade;
  EXPECT_TRUE(ProblemLimitCodes(6).empty());
  struct Case {
    short grade;
    const char* code;
    bool limited;
  };
  for (const Case& c : {Case{1, "S12", true}, Case{1, "2101", false}, Case{2, "2105c5", true},
                        Case{3, "FTU3119", true}, Case{4, "4109e", true}, Case{5, "S5215", true},
                        Case{5, "S5216", false}}) {
    gActivity.ActivityClass = c.grade;
    gFrame.LimitProblems = !c.limited;
    SetProblemLimitFlag(c.code);
    EXPECT_EQ(gFrame.LimitProblems, c.limited) << c.code;
  }
  gActivity.ActivityClass = 0;  // another class leaves the flag alone
  gFrame.LimitProblems = false;
  SetProblemLimitFlag("1103");
  EXPECT_FALSE(gFrame.LimitProblems);
  gTestMode.RightInRowNeeded = 3;
  EXPECT_EQ(TestModeWrongMessage(), "    Bạn làm sai rồi!\r\n     Bạn phải làm đúng 3 bài toán liên tục.");
}

TEST_F(FrameBoardTest, TestModeCheckActsAsContinueAndAStreakEndsTheScreen) {
  gActivity.ExerciseMode = 4;
  gTestMode.RightInRowNeeded = 2;
  auto s = Open();
  EXPECT_EQ(UpperBound(GetButtonMovies(4, 0)), 3);
  std::string message;
  driver.ExpectModal("DialogCom", [&](ui::Form& f) {
    message = static_cast<DialogCom&>(f).LblMsg.Caption();
    driver.Click(f, "cmdCo");
  });
  s->txtA.SetText("1");
  s->ButtonPress(2);  // a wrong answer: the message, then the next problem
  EXPECT_NE(message.find("Bạn phải làm đúng 2 bài toán liên tục."), std::string::npos);
  EXPECT_EQ(s->draws, 2);
  for (int i = 0; i < 2; ++i) {
    s->txtA.SetText("12");
    s->txtB.SetText("7");
    s->ButtonPress(2);
  }
  EXPECT_FALSE(s->Loaded());
  EXPECT_EQ(gScore.RightInRow, 0);
  EXPECT_EQ(gScore.Score, 10);
}

}  // namespace
}  // namespace ard::frametest
