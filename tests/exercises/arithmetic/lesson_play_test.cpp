// A lesson played from the lesson player: each row's action code goes through RunAction to its
// written-arithmetic screen, where the pupil answers right and wrong, goes on, and after the
// fifth problem says No to the question, which hands the activity back to the dispatcher.
#include "arithmetic_support.h"

#include <memory>

#include "shell/frame/ScreenLook.h"
#include "shell/lessons/LessonFileIo.h"
#include "shell/lessons/frmBaiGiang.h"
#include "tests/shell/PlayerRows.h"

namespace ard::arithtest {
namespace {

constexpr uint32_t kWrong = 8421631;
constexpr uint32_t kCyanBox = 0xFDE906;

LessonActivity Row(const char* name, const char* code, uint8_t grade) {
  LessonActivity a;
  a.Name = name;
  a.ActionCode = code;
  a.Class = grade;
  a.Minutes = 10;
  a.Kind = 0;  // pupil practice
  a.Description = "";
  return a;
}

class LessonPlay : public ArithmeticTest {
 protected:
  void SetUp() override {
    ArithmeticTest::SetUp();
    ResetLessonState();
    LessonFile& lesson = gLesson.CurrentLesson;
    lesson.LessonName = "Tính viết lớp 2 và lớp 3";
    lesson.Activities = {Row("Cộng có nhớ theo cột", "P2151", 2), Row("Nhân hai số", "P2241", 2),
                         Row("Cộng trừ ba số", "2108", 2), Row("Cộng ba số theo cột", "3107a", 3), LessonActivity{}};
    // What the main window sets before it opens the player: the grade of the first activity.
    gActivity.ActivityClass = lesson.Activities[0].Class;
  }

  // Double-clicks row `row` (from 1) of the player's list, as the teacher does.
  static void DoubleClickRow(frmBaiGiang& p, int row) { DoubleClickPlayerRow(p, row); }

  // Types the expected answer box by box (the caret walks from box 0 on both kinds of row).
  void TypeAnswer(DigitBoxFrame& s, bool right) {
    for (size_t i = 0; i < s.ExpectedAnswers.size(); ++i) {
      std::string c = s.ExpectedAnswers[i];
      if (!right && i == 0) c = c == "1" ? "2" : "1";
      Type(c);
    }
  }

  // The visible solution of the screen: lblKQDung, or the three labels of a column screen.
  static bool SolutionShown(const ui::Form& s) {
    for (int index : {-1, 0, 1, 2})
      if (const ui::Control* c = s.FindControl("lblKQDung", index); c && c->Visible() && !c->Caption().empty())
        return true;
    return false;
  }

  // Five problems on the open screen, then No to the question.
  void PlayFiveProblems(DigitBoxFrame& s, const std::string& name) {
    SCOPED_TRACE(name);
    const int score = gScore.Score;
    EXPECT_EQ(gScore.ProblemCount, 1);
    Png(name + "-problem");

    TypeAnswer(s, true);
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, score + 5);
    EXPECT_TRUE(s.imgWR.Visible());
    Png(name + "-right");

    Press(s, kContinue);
    EXPECT_EQ(gScore.ProblemCount, 2);
    EXPECT_EQ(gScore.CheckCount, 0);
    EXPECT_FALSE(s.imgWR.Visible());
    EXPECT_EQ(s.BoxCount(), static_cast<int>(s.ExpectedAnswers.size()));
    for (const ui::TextBox& b : s.txtKetQua) EXPECT_EQ(b.Text(), "");

    TypeAnswer(s, false);
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, score + 5);
    // Light red, or on the cyan box of frmNgang's picture style the shade of it that reads there.
    const uint32_t ink = s.txtKetQua[0].ForeColor();
    EXPECT_TRUE(ink == kWrong || ink == ReadableOn(kWrong, kCyanBox, true)) << ink;
    EXPECT_TRUE(SolutionShown(s));
    Png(name + "-wrong");

    for (int problem = 3; problem <= 5; ++problem) {
      Press(s, kContinue);
      EXPECT_EQ(gScore.ProblemCount, problem);
      EXPECT_FALSE(SolutionShown(s));
    }
    bool asked = false;
    driver.ExpectModal("Dialog", [&](ui::Form& d) {
      asked = true;
      Png(name + "-question");
      driver.Click(d, "cmdKhong");
    });
    Press(s, kContinue);
    EXPECT_TRUE(asked);
    EXPECT_FALSE(s.Loaded());
  }

  template <class Expect>
  void ExpectScreen(const char* window, Expect&& play) {
    driver.ExpectModal(window, [this, window, play](ui::Form& f) {
      screens.push_back(window);
      play(static_cast<DigitBoxFrame&>(f));
    });
  }

  std::vector<std::string> screens;
};

TEST_F(LessonPlay, EveryRowOpensItsScreenAndNoGoesBackToThePlayer) {
  auto player = std::make_shared<frmBaiGiang>();
  bool inPlayer = false;
  driver.ExpectModal("frmBaiGiang", [&](ui::Form& f) {
    inPlayer = true;
    auto& p = static_cast<frmBaiGiang&>(f);
    ASSERT_EQ(p.ViewMathFile.ItemCount(), 4);
    Png("player");

    // Single screens: No ends the activity and the player waits again.
    ExpectScreen("frmAddSub2Row", [&](DigitBoxFrame& s) {
      EXPECT_EQ(gDispatch.CurrentAction, "P2151");
      EXPECT_EQ(gActivity.ActivityClass, 2);
      PlayFiveProblems(s, "frmAddSub2Row");
    });
    DoubleClickRow(p, 1);
    ExpectScreen("frmNgang", [&](DigitBoxFrame& s) { PlayFiveProblems(s, "frmNgang"); });
    DoubleClickRow(p, 2);
    ExpectScreen("frmNgang3So", [&](DigitBoxFrame& s) { PlayFiveProblems(s, "frmNgang3So"); });
    DoubleClickRow(p, 3);
    EXPECT_EQ(gScore.Score, 15);

    // A rotation: No hands the activity to its other screen, which the pupil closes.
    ExpectScreen("frmAddSub3Row", [&](DigitBoxFrame& s) { PlayFiveProblems(s, "frmAddSub3Row"); });
    ExpectScreen("frmNgang3So", [&](DigitBoxFrame& s) {
      EXPECT_EQ(gScore.ProblemCount, 1);
      Press(s, kClose);
    });
    DoubleClickRow(p, 4);
    EXPECT_EQ(gScore.Score, 20);
    EXPECT_TRUE(p.Loaded());
    driver.Click(p.imgClose1);
  });
  player->ShowModal();
  EXPECT_TRUE(inPlayer);
  EXPECT_EQ(screens, (std::vector<std::string>{"frmAddSub2Row", "frmNgang", "frmNgang3So", "frmAddSub3Row", "frmNgang3So"}));
  EXPECT_EQ(driver.PendingSteps(), 0u);
}

}  // namespace
}  // namespace ard::arithtest
