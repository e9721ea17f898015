// The one-step word problems played as a pupil: opened from the activity, a right answer scores at
// the first check, a wrong one is marked with the solution shown, the hint fills the current box
// for its point, box colours come back with the next problem, the keys and pad follow the box
// rules, and every sub-code gives problems that fit their boxes and can be answered.
#include "tests/exercises/wordproblems/wordproblems_support.h"
#include "tests/support/WordGaps.h"

#include "exercises/wordproblems/WordLook.h"
#include "exercises/wordproblems/frmTQType1_General.h"
#include "platform/ui/Keys.h"
#include "state/DispatchState.h"
#include "tests/support/Readability.h"

namespace ard::wordtest {
namespace {

using wordproblems::kBoxText;
using wordproblems::kGreyText;

using Screen = frmTQType1_General;

ui::TextBox& BoxOf(Screen& s, int box) { return box >= Screen::kResult ? s.txtKetQua[box - Screen::kResult] : s.TxtSoHang[box]; }

// What a box of the layout expects, in the story's own order.
std::string Expected(const Screen& s, int box) {
  const auto& st = s.Story();
  switch (box) {
    case 0: case 2: case 5: return std::to_string(st.x);
    case 1: case 4: case 6: return std::to_string(st.second);
    case 3: return st.sign;
    default: return std::to_string(st.result);
  }
}

// Types every box of the layout, each after a click into it.
void TypeAll(testing::TestDriver& driver, Screen& s) {
  for (int box : s.LayoutBoxes()) driver.Type(BoxOf(s, box), Expected(s, box));
}

// Puts the teacher's problem on the screen: operation, layout, template index and numbers.
void Teacher(int16_t op, int16_t kind, int16_t index, int32_t x, int32_t second) {
  gProblem.Operation = op;
  gProblem.QuestionKind = kind;
  gProblem.ProblemType = index;
  gProblem.ResultMajor = x;
  if (op >= 2) gProblem.ProblemOption = static_cast<int16_t>(second);
  else gProblem.ResultMinor = second;
}

TEST_F(WordTest, OneStepPlayedFromTheActivity) {
  PlayCode<Screen>("1251", [&](Screen& s) {
    EXPECT_EQ(gDispatch.CurrentSubCode, "1251");
    EXPECT_EQ(gProblem.ProblemVariant, 1);
    EXPECT_FALSE(s.LblDeB.Caption().empty());
    EXPECT_TRUE(BoxOf(s, s.FirstBox()).HasFocus());
    TypeAll(driver, s);
    Png(s, "onestep_1251");
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, 5);
    EXPECT_FALSE(s.swfdayso.Visible());
    ContinueUntilTheQuestion(s);
  });
  EXPECT_TRUE(ui::App::Get().Forms().empty());
}

TEST_F(WordTest, OneStepJudgingMarkingAndHints) {
  gSettings.ShowSolutionFlag = true;
  gDispatch.CurrentAction = gDispatch.CurrentSubCode = "FTQ1_3200";
  Play<Screen>(
      [&](Screen& s) {
        // An addition 8 + 5 in the full layout of the first addition template (two-row summary).
        Give(s, [] { Teacher(0, 0, 0, 8, 5); });
        EXPECT_EQ(openedMode, 8);
        EXPECT_TRUE(s.Pictt.Visible());
        EXPECT_EQ(s.LayoutBoxes().front(), 0);
        for (auto [box, text] : std::vector<std::pair<int, std::string>>{
                 {0, "8"}, {1, "5"}, {2, "5"}, {3, "+"}, {4, "8"}, {7, "13"}, {8, "13"}})
          driver.Type(BoxOf(s, box), text);
        Press(s, kCheck);
        EXPECT_TRUE(gScore.LastCheckRight) << "the addends count in either order";

        // The same numbers as a subtraction (a template of operation 1): 5 - 8 is wrong, and with
        // the solution setting the wrong boxes turn grey and their expected lines show.
        Give(s, [] { Teacher(1, 1, 0, 8, 5); });
        EXPECT_FALSE(s.Pictt.Visible());
        EXPECT_EQ(BoxOf(s, 2).ForeColor(), kBoxText) << "colours come back with every problem";
        for (auto [box, text] : std::vector<std::pair<int, std::string>>{{2, "5"}, {3, "-"}, {4, "8"}, {7, "3"}, {8, "03"}})
          driver.Type(BoxOf(s, box), text);
        const int score = gScore.Score;
        Press(s, kCheck);
        EXPECT_FALSE(gScore.LastCheckRight);
        EXPECT_EQ(gScore.Score, score);
        EXPECT_EQ(BoxOf(s, 2).ForeColor(), kGreyText);
        EXPECT_EQ(BoxOf(s, 4).ForeColor(), kGreyText);
        EXPECT_EQ(BoxOf(s, 8).ForeColor(), kBoxText) << "the short layout reads 03 as 3";
        EXPECT_TRUE(s.lblDA[2].Visible());
        EXPECT_EQ(s.lblDA[2].Caption(), "8 - 5 = 3");
        EXPECT_FALSE(s.lblDA[3].Visible());
        Png(s, "onestep_wrong");
        // Keys after the check: the equation boxes take none, the result boxes still do.
        driver.Type(BoxOf(s, 2), "1");
        EXPECT_EQ(BoxOf(s, 2).Text(), "5");
        Press(s, kReset);
        EXPECT_EQ(BoxOf(s, 2).Text(), "");
        EXPECT_EQ(BoxOf(s, 2).ForeColor(), kGreyText) << "Reset keeps the colours";
        EXPECT_TRUE(s.swfdayso.Visible());

        // Hints: each fills the current box and moves on, for one point while there are points.
        Give(s, [] { Teacher(2, 1, 0, 6, 4); });
        gScore.Score = 1;
        EXPECT_TRUE(BoxOf(s, 2).HasFocus());
        for (int i = 0; i < 5; ++i) Press(s, kHint);
        EXPECT_EQ(gScore.Score, 0);
        EXPECT_EQ(BoxOf(s, 2).Text(), "6");
        EXPECT_EQ(BoxOf(s, 3).Text(), "x");
        EXPECT_EQ(BoxOf(s, 4).Text(), "4");
        EXPECT_EQ(BoxOf(s, 7).Text(), "24");
        EXPECT_EQ(BoxOf(s, 8).Text(), "24");
        Press(s, kCheck);
        EXPECT_TRUE(gScore.LastCheckRight);
        EXPECT_EQ(gScore.Score, 5);

        // The one-row summary of a division: with every box empty a check counts nothing.
        Give(s, [] { Teacher(3, 0, 0, 20, 4); });
        EXPECT_TRUE(s.Pictt1.Visible());
        EXPECT_EQ(s.LayoutBoxes().front(), 5);
        const int checks = gScore.CheckCount;
        Press(s, kCheck);
        EXPECT_EQ(gScore.CheckCount, checks);
        EXPECT_FALSE(s.imgWR.Visible());
        Png(s, "onestep_one_row");

        // The answer alone: one box, leading zeros wrong; a Continue with it typed scores it.
        Give(s, [] { Teacher(3, 2, 0, 20, 4); });
        EXPECT_EQ(s.LayoutBoxes(), std::vector<int>{Screen::kAnswer});
        EXPECT_FALSE(s.TxtSoHang[2].Visible());
        Press(s, kCheck);
        EXPECT_EQ(gScore.CheckCount, 0) << "nothing typed: nothing checked";
        driver.Type(BoxOf(s, 8), "05");
        Press(s, kCheck);
        EXPECT_FALSE(gScore.LastCheckRight);
        EXPECT_TRUE(s.lblDA[3].Visible());
        Give(s, [] { Teacher(3, 2, 0, 20, 4); });
        driver.Type(BoxOf(s, 8), "5");
        Press(s, kContinue);
        EXPECT_TRUE(gScore.LastCheckRight) << "scored silently";
        EXPECT_EQ(gScore.Score, 10);
      },
      3);
}

// A wrong answer on the answer line: its correction follows the unit at the size of that line,
// centred on the line's box, in every layout.
TEST_F(WordTest, OneStepAnswerCorrectionReadsAtTheAnswerSize) {
  gSettings.ShowSolutionFlag = true;
  gDispatch.CurrentAction = gDispatch.CurrentSubCode = "FTQ1_3200";
  struct Case {
    int16_t op, kind;
    int32_t x, second;
  };
  Play<Screen>(
      [&](Screen& s) {
        for (const Case& c : {Case{0, 0, 14, 5}, Case{1, 1, 8, 5}, Case{3, 2, 20, 4}}) {
          SCOPED_TRACE(c.kind);
          Give(s, [&] { Teacher(c.op, c.kind, 0, c.x, c.second); });
          driver.Type(BoxOf(s, Screen::kAnswer), "1");
          Press(s, kCheck);
          ASSERT_FALSE(gScore.LastCheckRight);
          const ui::Label& answer = s.lblDA[3];
          const ui::TextBox& box = s.txtKetQua[1];
          ASSERT_TRUE(answer.Visible());
          EXPECT_EQ(answer.Font().Size, s.LblTraLoi[1].Font().Size) << "the size of the answer line";
          EXPECT_NEAR(answer.Top() + answer.Height() / 2.0, box.Top() + box.Height() / 2.0, 15);
          EXPECT_EQ(screentest::TooClose(s, answer), std::vector<std::string>{}) << "a blank after the unit";
        }
      },
      3);
}

// A wrong check with the solution setting: the expected equation shows whole and at a size a
// pupil reads, in a row of its own between the equation and the answer, inside its panel, which
// ends above the line closing the problem area; the full and the short layouts, numbers of one to
// four digits.
TEST_F(WordTest, OneStepExpectedEquationReadsWhole) {
  gSettings.ShowSolutionFlag = true;
  gDispatch.CurrentAction = gDispatch.CurrentSubCode = "FTQ1_3200";
  struct Case {
    int16_t op, kind;
    int32_t x, second;
    const char* equation;
  };
  const Case cases[] = {{1, 1, 8, 5, "8 - 5 = 3"},
                        {0, 0, 14, 5, "14 + 5 = 19"},
                        {2, 1, 125, 8, "125 x 8 = 1000"},
                        {3, 0, 1000, 10, "1000 : 10 = 100"}};
  Play<Screen>(
      [&](Screen& s) {
        for (const Case& c : cases) {
          SCOPED_TRACE(c.equation);
          Give(s, [&] { Teacher(c.op, c.kind, 0, c.x, c.second); });
          driver.Type(BoxOf(s, Screen::kResult), "1");
          Press(s, kCheck);
          ASSERT_FALSE(gScore.LastCheckRight);
          const ui::Label& eq = s.lblDA[2];
          ASSERT_TRUE(eq.Visible());
          EXPECT_EQ(eq.Caption(), c.equation);
          EXPECT_GE(TextPixels(eq), kReadablePixels);
          EXPECT_EQ(eq.Parent(), &s.PicLoigiai);
          EXPECT_GE(eq.Top(), s.TxtSoHang[2].Top() + s.TxtSoHang[2].Height()) << "under the equation";
          EXPECT_LE(eq.Top() + eq.Height(), s.txtKetQua[1].Top()) << "above the answer";
          ExpectAboveTheAreaLine(s, {&s.Pictt, &s.Pictt1, &s.PicLoigiai});
          ExpectTidy(s);
          if (c.x >= 1000) Png(s, "onestep_wrong_long");
        }
      },
      3);
}

TEST_F(WordTest, OneStepKeysPadAndMoves) {
  gDispatch.CurrentAction = gDispatch.CurrentSubCode = "FTQ1_3200";
  Play<Screen>(
      [&](Screen& s) {
        Give(s, [] { Teacher(0, 0, 0, 12, 7); });
        // A fourth digit moves on and is lost; arrows walk the summary and the equation.
        driver.Type(BoxOf(s, 0), "1234");
        EXPECT_EQ(BoxOf(s, 0).Text(), "123");
        EXPECT_TRUE(BoxOf(s, 1).HasFocus());
        driver.Key(ui::VK_DOWN);
        EXPECT_TRUE(BoxOf(s, 2).HasFocus());
        driver.Key(ui::VK_RIGHT);
        EXPECT_TRUE(BoxOf(s, 3).HasFocus());
        driver.TypeHere("a");
        EXPECT_EQ(BoxOf(s, 3).Text(), "");
        driver.TypeHere("*");
        EXPECT_EQ(BoxOf(s, 3).Text(), "x") << "* is the times sign";
        EXPECT_TRUE(BoxOf(s, 4).HasFocus());
        // The pad fills a box and moves on as soon as it is full; signs go to the sign box only.
        driver.Click(BoxOf(s, 4));
        Pad(s, {"+", "1", "2", "3"});
        EXPECT_EQ(BoxOf(s, 4).Text(), "123");
        EXPECT_TRUE(BoxOf(s, 7).HasFocus());
        driver.Key(ui::VK_LEFT);
        EXPECT_TRUE(BoxOf(s, 4).HasFocus()) << "Left from the start of the result";
        driver.Click(BoxOf(s, 8));
        driver.Key(ui::VK_UP);
        EXPECT_TRUE(BoxOf(s, 7).HasFocus());
        Give(s, [] { Teacher(3, 1, 0, 12, 4); });
        driver.Type(BoxOf(s, 3), "/");
        EXPECT_EQ(BoxOf(s, 3).Text(), ":") << "/ is the division sign";
        EXPECT_TRUE(BoxOf(s, 4).HasFocus());
        // The answer-only layout: Up and Down lead nowhere.
        Give(s, [] { Teacher(0, 2, 0, 12, 7); });
        EXPECT_TRUE(BoxOf(s, 8).HasFocus());
        driver.Key(ui::VK_UP);
        driver.Key(ui::VK_DOWN);
        EXPECT_TRUE(BoxOf(s, 8).HasFocus());
      },
      3);
}

// Each key and pad key of the full layout (boxes of three characters, the sign box of one): what
// goes in, where the input goes on and the colour the box gets, from grey.
TEST_F(WordTest, OneStepBoxKeysTable) {
  constexpr int kR0 = Screen::kResult, kR1 = Screen::kAnswer;
  const StoryKeyCase cases[] = {
      {"a digit into room", 0, "12", false, "3", "123", 0, kBoxText},
      {"a digit into a full box moves on, lost", 0, "123", false, "4", "123", 1, kGreyText},
      {"a letter is refused", 0, "1", false, "a", "1", 0, kGreyText},
      {"a sign is refused in a number box", 2, "", false, "+", "", 2, kGreyText},
      {"a full second operand goes on to the result", 4, "123", false, "9", "123", kR0, kGreyText},
      {"capital X is the times sign, on at once", 3, "", false, "X", "x", 4, kBoxText},
      {"slash is the division sign", 3, "", false, "/", ":", 4, kBoxText},
      {"minus", 3, "", false, "-", "-", 4, kBoxText},
      {"a digit is refused in the sign box", 3, "", false, "5", "", 3, kGreyText},
      {"a sign into the full sign box moves on", 3, "+", false, "-", "+", 4, kBoxText},
      {"any key into a full result moves on", kR0, "123", false, "a", "123", kR1, kGreyText},
      {"a digit into a full result moves on", kR0, "123", false, "4", "123", kR1, kGreyText},
      {"a letter into a result with room", kR0, "1", false, "a", "1", kR0, kGreyText},
      {"a full answer keeps the focus", kR1, "123", false, "4", "123", kR1, kGreyText},
      {"the pad moves on as it fills a box", 0, "12", true, "3", "123", 1, kBoxText},
      {"a pad sign is lost in a number box", 0, "1", true, "+", "1", 0, kBoxText},
      {"a pad sign in a full number box moves on", 0, "123", true, "x", "123", 1, kBoxText},
      {"a pad digit is lost in the sign box", 3, "", true, "5", "", 3, kBoxText},
      {"a pad sign fills the sign box", 3, "", true, ":", ":", 4, kBoxText},
      {"the pad fills the answer and stays", kR1, "12", true, "3", "123", kR1, kBoxText},
  };
  gDispatch.CurrentAction = gDispatch.CurrentSubCode = "FTQ1_3200";
  Play<Screen>(
      [&](Screen& s) {
        Give(s, [] { Teacher(0, 0, 0, 12, 7); });
        for (const StoryKeyCase& c : cases) PressStoryKey(s, s, c, kGreyText);
        // After a check the summary and solution boxes take no key, Backspace neither; the
        // result boxes still take digits.
        BoxOf(s, 0).SetText("1");
        BoxOf(s, kR0).SetText("12");
        Press(s, kCheck);
        driver.Click(BoxOf(s, 0));
        driver.TypeHere("2");
        driver.Key(ui::VK_BACK);
        EXPECT_EQ(BoxOf(s, 0).Text(), "1");
        driver.Click(BoxOf(s, kR0));
        BoxOf(s, kR0).SetSelStart(2);
        driver.Key(ui::VK_BACK);
        driver.TypeHere("5");
        EXPECT_EQ(BoxOf(s, kR0).Text(), "15");
      },
      3);
}

// Every sub-code, many times: a problem is posed, no placeholder shows, the numbers fit their
// boxes, nothing runs off its panel, and the hints alone give a right answer.
TEST_F(WordTest, OneStepEverySubCodeFitsAndCanBeAnswered) {
  gFrame.LimitProblems = false;
  gDispatch.CurrentAction = gDispatch.CurrentSubCode = "1251";
  Play<Screen>([&](Screen& s) {
    for (const char* code : {"1251", "FTQ1_2102", "FTQ1_220a", "FTQ1_220b", "FTQ1_310a", "FTQ1_310b", "FTQ1_320a",
                             "FTQ1_320b", "FTQ1_3200"}) {
      gDispatch.CurrentAction = gDispatch.CurrentSubCode = code;
      for (int round = 0; round < 15; ++round) {
        SCOPED_TRACE(std::string(code) + " round " + std::to_string(round));
        Press(s, kContinue);
        ASSERT_TRUE(s.Loaded());
        const std::string text = s.LblDeB.Caption();
        EXPECT_EQ(text.find('<'), std::string::npos) << text;
        const auto& st = s.Story();
        EXPECT_GE(st.result, 0);
        EXPECT_TRUE(Contains(NumbersIn(text), st.x)) << text;
        for (int box : s.LayoutBoxes()) {
          const ui::TextBox& b = BoxOf(s, box);
          EXPECT_GE(b.MaxLength(), static_cast<int>(Expected(s, box).size())) << box;
        }
        for (const ui::PictureBox* panel : {&s.Pictt, &s.Pictt1, &s.PicLoigiai}) {
          if (!panel->Visible()) continue;
          if (panel != &s.PicLoigiai) {
            EXPECT_LE(panel->Top() + panel->Height(), s.PicLoigiai.Top()) << "the summary stands above the solution";
          }
          for (const ui::Control* c : panel->Children())
            if (c->Visible()) {
              EXPECT_LE(c->Left() + c->Width(), panel->Width()) << c->Name();
              EXPECT_LE(c->Top() + c->Height(), panel->Height()) << c->Name();
            }
        }
        ExpectAboveTheAreaLine(s, {&s.Pictt, &s.Pictt1, &s.PicLoigiai});
        ExpectTidy(s);
        for (size_t i = 0; i < s.LayoutBoxes().size(); ++i) Press(s, kHint);
        Press(s, kCheck);
        EXPECT_TRUE(gScore.LastCheckRight);
      }
      Png(s, std::string("onestep_") + code);
    }
  });
}

}  // namespace
}  // namespace ard::wordtest
