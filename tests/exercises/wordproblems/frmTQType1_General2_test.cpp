// The two-step word problems played as a pupil: from the activity, judged box by box with the
// wrong colour on every check and the expected lines only with the solution setting, the pair
// rules of both steps, the keys, pad and moves of the three layouts, and every sub-code drawn many
// times: whole, never negative, fitting its boxes, answerable by the hints.
#include "tests/exercises/wordproblems/wordproblems_support.h"

#include "exercises/wordproblems/WordLook.h"
#include "exercises/wordproblems/frmTQType1_General2.h"
#include "platform/ui/Keys.h"
#include "state/DispatchState.h"

namespace ard::wordtest {
namespace {

using wordproblems::kBoxText;
using wordproblems::kLightGrey;
using wordproblems::kPadText;

using Screen = frmTQType1_General2;

void TypeAll(testing::TestDriver& driver, Screen& s) {
  for (int box : s.LayoutBoxes()) driver.Type(s.BoxAt(box), s.ExpectedIn(box));
}

// The teacher's problem: step-1 operation, template index among that operation's, layout, numbers.
void Teacher(int16_t op, int16_t index, int16_t vType2, int16_t kind, int32_t x, int16_t d, int32_t y) {
  gProblem.Operation = op;
  gProblem.ProblemType = index;
  gProblem.Operator1 = vType2;
  gProblem.QuestionKind = kind;
  gProblem.ResultMajor = x;
  gProblem.ProblemOption = d;
  gProblem.ResultMinor = y;
}

TEST_F(WordTest, TwoStepPlayedFromTheActivity) {
  PlayCode<Screen>("FTQ2_3101", [&](Screen& s) {
    EXPECT_EQ(gProblem.ProblemType, 1);
    EXPECT_TRUE(gProblem.Operation == 1 || gProblem.Operation == 2);
    EXPECT_TRUE(s.BoxAt(s.FirstBox()).HasFocus());
    TypeAll(driver, s);
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, 5);
    ContinueUntilTheQuestion(s);
  });
  EXPECT_TRUE(ui::App::Get().Forms().empty());
}

TEST_F(WordTest, TwoStepJudgingAndSolution) {
  gSettings.ShowSolutionFlag = false;
  gDispatch.CurrentAction = gDispatch.CurrentSubCode = "FTQ2_3201";
  Play<Screen>(
      [&](Screen& s) {
        // 12, then 5 more: 17; together 29. Step 1 adds, so D before X is right.
        Give(s, [] { Teacher(1, 0, 1, 0, 12, 5, 17); });
        EXPECT_EQ(openedMode, 6);
        EXPECT_TRUE(s.Pictt.Visible());
        EXPECT_FALSE(s.Pic2.Visible());
        const std::string text = s.LblDeB.Caption();
        EXPECT_NE(text.find("12"), std::string::npos);
        EXPECT_NE(text.find("5"), std::string::npos);
        EXPECT_EQ(gProblem.Amount1Major, 29);
        Png(s, "twostep_full");
        for (auto [box, t] : std::vector<std::pair<int, std::string>>{{0, "12"}, {1, "5"}, {2, "5"}, {3, "+"}, {4, "12"},
                                                                      {Screen::kR0, "17"}, {7, "17"}, {8, "+"}, {9, "12"},
                                                                      {Screen::kR2, "29"}, {Screen::kR1, "29"}})
          driver.Type(s.BoxAt(box), t);
        Press(s, kCheck);
        EXPECT_TRUE(gScore.LastCheckRight) << "both steps add: either order";

        // 30 shared out by 3: 10 sold, 20 left. A subtracted step 2 wants 30 - 10; 10 - 30 marks
        // both operands in the wrong colour even without the solution setting, and shows nothing.
        Give(s, [] { Teacher(4, 3, 2, 0, 30, 3, 10); });
        EXPECT_EQ(s.BoxAt(2).ForeColor(), kBoxText);
        for (auto [box, t] : std::vector<std::pair<int, std::string>>{{0, "30"}, {1, "3"}, {2, "30"}, {3, ":"}, {4, "3"},
                                                                      {Screen::kR0, "10"}, {7, "10"}, {8, "-"}, {9, "30"},
                                                                      {Screen::kR2, "20"}, {Screen::kR1, "20"}})
          driver.Type(s.BoxAt(box), t);
        Press(s, kCheck);
        EXPECT_FALSE(gScore.LastCheckRight);
        EXPECT_EQ(s.BoxAt(7).ForeColor(), kLightGrey);
        EXPECT_EQ(s.BoxAt(9).ForeColor(), kLightGrey);
        EXPECT_EQ(s.BoxAt(2).ForeColor(), kBoxText);
        for (ui::Label& l : s.lblDA) EXPECT_FALSE(l.Visible());
        // The same with the solution setting: the line of step 2 appears, and only it.
        gSettings.ShowSolutionFlag = true;
        Give(s, [] { Teacher(4, 3, 2, 0, 30, 3, 10); });
        for (auto [box, t] : std::vector<std::pair<int, std::string>>{{0, "30"}, {1, "3"}, {2, "30"}, {3, ":"}, {4, "3"},
                                                                      {Screen::kR0, "10"}, {7, "10"}, {8, "-"}, {9, "30"},
                                                                      {Screen::kR2, "20"}, {Screen::kR1, "20"}})
          driver.Type(s.BoxAt(box), t);
        Press(s, kCheck);
        EXPECT_TRUE(s.lblDA[3].Visible());
        EXPECT_EQ(s.lblDA[3].Caption(), "30 - 10 = 20");
        EXPECT_FALSE(s.lblDA[2].Visible());
        EXPECT_FALSE(s.lblDA[6].Visible());
        ExpectAboveTheAreaLine(s, {&s.Pictt, &s.PicLoigiai, &s.Pic2});
        Png(s, "twostep_wrong");

        // The answer alone: only txtSo(8) counts; the hint writes it for a point.
        Give(s, [] { Teacher(3, 0, 1, 2, 4, 3, 12); });
        EXPECT_EQ(s.LayoutBoxes(), std::vector<int>{Screen::kSo + 8});
        EXPECT_FALSE(s.txtSo[0].Visible());
        gScore.Score = 3;
        Press(s, kHint);
        EXPECT_EQ(gScore.Score, 2);
        EXPECT_EQ(s.txtSo[8].Text(), "16");
        Press(s, kCheck);
        EXPECT_TRUE(gScore.LastCheckRight);
        Png(s, "twostep_answer");
      },
      3);
}

TEST_F(WordTest, TwoStepKeysPadAndMoves) {
  gDispatch.CurrentAction = gDispatch.CurrentSubCode = "FTQ2_3201";
  Play<Screen>(
      [&](Screen& s) {
        Give(s, [] { Teacher(1, 0, 1, 0, 12, 5, 17); });
        // An operand box refuses a sign; a sign box refuses a digit and a capital X, * is x; a
        // sign into the full box moves on.
        driver.Type(s.BoxAt(0), "+");
        EXPECT_EQ(s.BoxAt(0).Text(), "");
        driver.Type(s.BoxAt(3), "5X");
        EXPECT_EQ(s.BoxAt(3).Text(), "");
        driver.TypeHere("*");
        EXPECT_EQ(s.BoxAt(3).Text(), "x");
        EXPECT_TRUE(s.BoxAt(3).HasFocus());
        driver.TypeHere("+");
        EXPECT_EQ(s.BoxAt(3).Text(), "x");
        EXPECT_TRUE(s.BoxAt(4).HasFocus());
        // A full result of step 1 hands over to the first operand of step 2 and takes nothing.
        driver.Type(s.BoxAt(Screen::kR0), "12345");
        EXPECT_EQ(s.BoxAt(Screen::kR0).Text(), "1234");
        EXPECT_TRUE(s.BoxAt(7).HasFocus());
        driver.Key(ui::VK_LEFT);
        EXPECT_TRUE(s.BoxAt(Screen::kR0).HasFocus()) << "Left from step 2 goes back to R0";
        // The pad: a sign in an answer box moves on and writes nothing; digits come in white.
        driver.Click(s.BoxAt(Screen::kR2));
        Pad(s, {"+"});
        EXPECT_EQ(s.BoxAt(Screen::kR2).Text(), "");
        EXPECT_TRUE(s.BoxAt(Screen::kR1).HasFocus());
        Pad(s, {"2", "9"});
        EXPECT_EQ(s.BoxAt(Screen::kR1).Text(), "29");
        EXPECT_EQ(s.BoxAt(Screen::kR1).ForeColor(), kPadText);
        // After a check the operand boxes take no key; the answer boxes none while the feedback shows.
        Press(s, kCheck);
        driver.Type(s.BoxAt(0), "1");
        EXPECT_EQ(s.BoxAt(0).Text(), "");
        driver.Type(s.BoxAt(Screen::kR1), "1");
        EXPECT_EQ(s.BoxAt(Screen::kR1).Text(), "29");

        // The short layout walks txtSo 0 to 8; Up in txtSo(8) goes to txtSo(7).
        Give(s, [] { Teacher(1, 0, 1, 1, 12, 5, 17); });
        EXPECT_TRUE(s.txtSo[0].HasFocus());
        driver.Click(s.txtSo[8]);
        driver.Key(ui::VK_UP);
        EXPECT_TRUE(s.txtSo[7].HasFocus());
        Png(s, "twostep_short");
        // The answer alone: Up leads nowhere.
        Give(s, [] { Teacher(1, 0, 1, 2, 12, 5, 17); });
        EXPECT_TRUE(s.txtSo[8].HasFocus());
        driver.Key(ui::VK_UP);
        EXPECT_TRUE(s.txtSo[8].HasFocus());
      },
      3);
}

// Each key and pad key of the full and the short layout (numbers of three characters, results
// and the short layout's last boxes of four, sign boxes of one): what goes in, where the input
// goes on and the colour the box gets, from light grey.
TEST_F(WordTest, TwoStepBoxKeysTable) {
  constexpr int kR0 = Screen::kR0, kR1 = Screen::kR1, kR2 = Screen::kR2, kSo = Screen::kSo;
  const StoryKeyCase full[] = {
      {"a digit into room", 0, "12", false, "3", "123", 0, kBoxText},
      {"a digit into a full box moves on, lost", 0, "123", false, "4", "123", 1, kLightGrey},
      {"a letter is refused", 0, "1", false, "a", "1", 0, kLightGrey},
      {"star is the times sign and stays", 3, "", false, "*", "x", 3, kBoxText},
      {"slash is the division sign", 3, "", false, "/", ":", 3, kBoxText},
      {"capital X is refused", 3, "", false, "X", "", 3, kLightGrey},
      {"a digit is refused in a sign box", 8, "", false, "5", "", 8, kLightGrey},
      {"a sign into a full sign box moves on", 3, "x", false, "+", "x", 4, kLightGrey},
      {"step 1's last operand goes on to its result", 4, "123", false, "1", "123", kR0, kLightGrey},
      {"any key into a full R0 goes on to step 2", kR0, "1234", false, "a", "1234", 7, kLightGrey},
      {"a letter into a result with room", kR0, "12", false, "a", "12", kR0, kLightGrey},
      {"step 2's last operand goes on to its result", 9, "123", false, "1", "123", kR2, kLightGrey},
      {"a full R2 goes on to the answer", kR2, "1234", false, "5", "1234", kR1, kLightGrey},
      {"a full answer keeps the focus", kR1, "1234", false, "5", "1234", kR1, kLightGrey},
      {"a pad digit fills a box and stays", 0, "12", true, "3", "123", 0, kPadText},
      {"a pad digit into a full box moves on, lost", 0, "123", true, "4", "123", 1, kPadText},
      {"a pad sign is lost in a number box with room", 0, "1", true, "+", "1", 0, kPadText},
      {"a pad sign in a full number box moves on", 0, "123", true, "+", "123", 1, kPadText},
      {"a sign box takes a pad digit", 3, "", true, "5", "5", 3, kPadText},
      {"a pad key into a full sign box moves on", 8, "x", true, ":", "x", 9, kPadText},
      {"a pad sign in R0 moves on to step 2", kR0, "12", true, "+", "12", 7, kPadText},
      {"a pad digit into R0 with room", kR0, "12", true, "3", "123", kR0, kPadText},
      {"a pad digit into a full R0 moves on", kR0, "1234", true, "5", "1234", 7, kPadText},
      {"a pad key into a full answer stays", kR1, "1234", true, "5", "1234", kR1, kPadText},
  };
  const StoryKeyCase shortLayout[] = {
      {"a short layout's sign box", kSo + 1, "", false, "*", "x", kSo + 1, kBoxText},
      {"its full sign box moves on", kSo + 5, "-", false, "+", "-", kSo + 6, kLightGrey},
      {"its full operand moves on", kSo + 0, "123", false, "4", "123", kSo + 1, kLightGrey},
      {"its last box keeps the focus", kSo + 8, "1234", false, "5", "1234", kSo + 8, kLightGrey},
      {"and keeps it from the pad", kSo + 8, "1234", true, "5", "1234", kSo + 8, kPadText},
  };
  gDispatch.CurrentAction = gDispatch.CurrentSubCode = "FTQ2_3201";
  Play<Screen>(
      [&](Screen& s) {
        Give(s, [] { Teacher(1, 0, 1, 0, 12, 5, 17); });
        for (const StoryKeyCase& c : full) PressStoryKey(s, s, c, kLightGrey);
        Give(s, [] { Teacher(1, 0, 1, 1, 12, 5, 17); });
        for (const StoryKeyCase& c : shortLayout) PressStoryKey(s, s, c, kLightGrey);
      },
      3);
}

TEST_F(WordTest, TwoStepEverySubCodeFitsAndCanBeAnswered) {
  gFrame.LimitProblems = false;
  gDispatch.CurrentAction = gDispatch.CurrentSubCode = "FTQ2_3101";
  Play<Screen>([&](Screen& s) {
    for (const char* code : {"FTQ2_3101", "FTQ2_3102", "FTQ2_3201"}) {
      gDispatch.CurrentAction = gDispatch.CurrentSubCode = code;
      for (int round = 0; round < 25; ++round) {
        SCOPED_TRACE(std::string(code) + " round " + std::to_string(round));
        Press(s, kContinue);
        ASSERT_TRUE(s.Loaded());
        const std::string text = s.LblDeB.Caption();
        EXPECT_EQ(text.find('<'), std::string::npos) << text;
        EXPECT_GE(s.Story().result, 0);
        for (int box : s.LayoutBoxes())
          EXPECT_GE(s.BoxAt(box).MaxLength(), static_cast<int>(s.ExpectedIn(box).size())) << box;
        ExpectAboveTheAreaLine(s, {&s.Pictt, &s.PicLoigiai, &s.Pic2});
        ExpectTidy(s);
        for (size_t i = 0; i < s.LayoutBoxes().size(); ++i) Press(s, kHint);
        Press(s, kCheck);
        EXPECT_TRUE(gScore.LastCheckRight);
      }
      Png(s, std::string("twostep_") + code);
    }
  });
}

}  // namespace
}  // namespace ard::wordtest
