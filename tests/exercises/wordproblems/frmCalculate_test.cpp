// The pocket-calculator screen played as a pupil: opened from each of its activities, a right
// answer scores at the first check, a wrong one shows the calculator's answer under the box, the
// hint fills the box for its point, the key guide scores only what was answered, the question
// after the set number of problems closes the screen and hands the activity back; the box takes
// the keys and pad keys its rules allow; the pages' answers are the calculator's.
#include <cmath>
#include <cstdlib>

#include "exercises/wordproblems/CalculatorPage.h"
#include "exercises/wordproblems/StatisticsScreens.h"
#include "exercises/wordproblems/frmCalculate.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "platform/ui/Keys.h"
#include "problems/draw/Random.h"
#include "shell/Helpers.h"
#include "state/DispatchState.h"
#include "tests/exercises/wordproblems/wordproblems_support.h"

namespace ard::wordtest {
namespace {

using Screen = frmCalculate;

std::string Comma(const std::string& s) { return text::Replace(s, ".", ","); }

class CalculateTest : public WordTest {
 protected:
  void SetUp() override {
    StartScreens(61, &RegisterStatisticsScreens, {"frmInputData2"});
    gSettings.GiftDisplay = false;
    gActivity.ExerciseMode = 1;
    // The bar stays whole after a check, so that a second check and the hint can be pressed.
    gFrame.LockButtonsAfterCheck = false;
  }
};

// Many problems of both activities, drawn one after another by Continue: the sentence and the
// box stay inside the panel, the box holds the whole answer and the typed answer is right.
TEST_F(CalculateTest, EveryDrawnPageFitsAndCanBeAnswered) {
  gSettings.ProblemsBeforeAsk = 1000;
  for (const char* code : {"C5102", "C5103"}) {
    PlayCode<Screen>(code, [&](Screen& s) {
      for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(s.lblso[0].Caption());
        const ui::Label& line = s.lblso[0];
        EXPECT_LE(std::max(line.Left() + line.Width(), s.txtkq.Left() + s.txtkq.Width()), s.PicLessCalcu.Width());
        EXPECT_LE(s.txtkq.Top() + s.txtkq.Height(), s.PicLessCalcu.Height());
        EXPECT_GE(s.txtkq.Left(), 0);
        EXPECT_GE(s.txtkq.Width(), ui::TextWidthTwips(s.txtkq.Font(), s.ExpectedText()) + 60);
        driver.Type(s.txtkq, Comma(s.ExpectedText()));
        EXPECT_EQ(Comma(s.txtkq.Text()), Comma(s.ExpectedText()));
        Press(s, kCheck);
        EXPECT_TRUE(gScore.LastCheckRight);
        Press(s, kContinue);
      }
    });
  }
}

// The calculator's own reading of a page: the operands and the result worked out here from the
// record, not from the screen's texts.
double Value(int32_t m, int places) { return m / std::pow(10.0, places); }

TEST_F(CalculateTest, OperationsAndPercentagesPlayedFromTheirActivities) {
  for (const char* code : {"C5102", "C5103"}) {
    SCOPED_TRACE(code);
    gScore = {};
    gScore.PointsPerRight = 5;
    gScore.HintPenalty = 1;
    PlayCode<Screen>(code, [&](Screen& s) {
      EXPECT_EQ(s.Page().page, code == std::string("C5102") ? 1 : 2);
      EXPECT_TRUE(s.txtkq.Visible());
      EXPECT_TRUE(s.swfdayso.Visible());
      driver.Type(s.txtkq, Comma(s.ExpectedText()));
      Png(s, std::string("calculate_") + code);
      Press(s, kCheck);
      EXPECT_TRUE(gScore.LastCheckRight) << s.ExpectedText();
      EXPECT_EQ(gScore.Score, 5);
      Press(s, kCheck);
      EXPECT_EQ(gScore.Score, 5) << "only the first check scores";
      ContinueUntilTheQuestion(s);
    });
  }
}

TEST_F(CalculateTest, WrongAnswerShowsTheCalculatorsAnswerAndTheHintCosts) {
  gScore.PointsPerRight = 5;
  gScore.HintPenalty = 1;
  gSettings.ShowSolutionFlag = false;
  PlayCode<Screen>("C5102", [&](Screen& s) {
    driver.Type(s.txtkq, "9");
    if (s.ExpectedText() == "9") driver.Type(s.txtkq, "8");
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_TRUE(s.lblDA.Visible()) << "whatever the solution setting says";
    EXPECT_EQ(s.lblDA.Caption(), s.ExpectedText());
    EXPECT_TRUE(s.imgWR.Visible());
    Png(s, "calculate_wrong");
    gScore.Score = 3;
    Press(s, kHint);
    EXPECT_EQ(gScore.Score, 2);
    EXPECT_EQ(s.txtkq.Text(), s.ExpectedText());
    Press(s, kReset);
    EXPECT_TRUE(s.txtkq.Text().empty());
    EXPECT_FALSE(s.lblDA.Visible());
  });
}

TEST_F(CalculateTest, KeyGuideScoresNothingWithoutAnAnswer) {
  gScore.PointsPerRight = 5;
  PlayCode<Screen>("C5101", [&](Screen& s) {
    EXPECT_EQ(s.Page().page, 0);
    EXPECT_FALSE(s.txtkq.Visible());
    EXPECT_FALSE(s.swfdayso.Visible());
    for (int i = 0; i < 7; ++i) EXPECT_TRUE(s.LblGuid[i].Visible());
    for (int i = 0; i <= 10; ++i) EXPECT_TRUE(s.ImgBtnHelp[i].Visible());
    Png(s, "calculate_guide");
    Press(s, kCheck);
    EXPECT_FALSE(s.imgWR.Visible()) << "Check on the key guide does nothing";
    Press(s, kContinue);
    Press(s, kContinue);
    EXPECT_EQ(gScore.Score, 0) << "Continue scores only an answer";
    EXPECT_EQ(s.Page().page, 0);
  });
}

// The keys the box takes: digits, "." and ","; Backspace; nothing past the expected length; pad
// keys likewise, and the pad's clear key empties the box.
TEST_F(CalculateTest, BoxTakesDigitsAndSignsUpToTheAnswersLength) {
  PlayCode<Screen>("C5103", [&](Screen& s) {
    const size_t length = s.ExpectedText().size();
    driver.Type(s.txtkq, "a-1.,");
    EXPECT_EQ(s.txtkq.Text(), std::string("1.,").substr(0, length));
    driver.Type(s.txtkq, std::string(12, '7'));
    EXPECT_EQ(s.txtkq.Text().size(), length);
    EXPECT_EQ(s.txtkq.ForeColor(), 0x00FFFFu) << "typed text turns yellow";
    PadKey(s, "thua");
    EXPECT_TRUE(s.txtkq.Text().empty());
    for (int i = 0; i < 12; ++i) PadKey(s, "5");
    EXPECT_EQ(s.txtkq.Text(), std::string(length, '5'));
    s.txtkq.SetFocus();
    driver.Key(ui::VK_BACK);
    EXPECT_EQ(s.txtkq.Text().size(), length - 1);
  });
}

TEST_F(CalculateTest, TeacherNumbersAreComparedByValue) {
  gDispatch.CurrentAction = gDispatch.CurrentSubCode = "C5103";
  ScreenFixture::Play<Screen>(Screen::kWindowName, [&](Screen& s) {
    // 12,5 % of 40 is 5; the teacher's percentage is not scaled.
    Give(s, [] {
      gProblem.ProblemType = 2;
      gProblem.UnitLevel = 1;
      gProblem.RealValue1 = 12.5;
      gProblem.RealValue2 = 40;
      gProblem.RealValue3 = 5;
    });
    EXPECT_EQ(openedMode, 9);
    EXPECT_EQ(s.LblCauhoi.Caption(), "Tính tỷ số phần trăm của hai số 5 và 40? (Sử dụng máy tính tính toán)");
    EXPECT_EQ(s.ExpectedText(), "12.5");
    EXPECT_GT(s.txtkq.Top(), s.lblso[0].Top()) << "the ratio is typed under its sentence";
    Png(s, "calculate_ratio");
    PadChars(s, "12,5");
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight) << "the pad's comma is the calculator's point";
    // 7,5 : 2,5 = 3 from the teacher's operation.
    Give(s, [] {
      gProblem.ProblemType = 1;
      gProblem.Operation = 3;
      gProblem.RealValue1 = 3;
      gProblem.RealValue2 = 7.5;
      gProblem.RealValue3 = 2.5;
    });
    EXPECT_EQ(s.lblso[0].Caption(), "7,5 : 2,5 =");
    Png(s, "calculate_teacher_operation");
    driver.Type(s.txtkq, "3");
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    // A number left out: a page of random numbers of the chosen kind.
    Give(s, [] { gProblem.ProblemType = 2; });
    EXPECT_EQ(s.Page().page, 2);
    EXPECT_GT(gProblem.RealValue2, 0);
  });
}

// Every page the generators give, worked out here from the drawn record: the answer the screen
// expects is the calculator's, it fits the box, and it is judged as the calculator shows it.
TEST(CalculatorPage, ExpectedAnswersAreTheCalculatorsOverManyDraws) {
  SeedRandom(7);
  for (int round = 0; round < 400; ++round) {
    ProblemRecord r;
    const int page = 1 + round % 2;
    const int kind = calc::DrawNumbers(r, page);
    const calc::CalculatorPage p = calc::Describe(r, page, kind, false);
    ASSERT_FALSE(p.expected.empty());
    ASSERT_TRUE(IsDecimalText(p.expected)) << p.expected;
    double expected = std::strtod(text::Replace(p.expected, ",", ".").c_str(), nullptr);
    double want = 0;
    if (page == 1) {
      const double a = Value(r.Operand1, r.Operand1Decimals), b = Value(r.Operand2, r.Operand2Decimals);
      switch (r.Operation) {
        case 0: want = a + b; break;
        case 1: want = a - b; break;
        case 2: want = a * b; break;
        default: want = a / b; break;
      }
    } else {
      const double pc = r.RealValue1 / std::pow(10.0, r.ResultDecimals);
      want = kind == 1 ? r.RealValue3 / r.RealValue2 * 100 : kind == 2 ? pc * r.RealValue2 / 100 : r.RealValue3 * 100 / pc;
      ASSERT_GE(r.RealValue2, 1);
      ASSERT_LE(r.RealValue2, 1000);
    }
    EXPECT_GE(want, 0);
    EXPECT_NEAR(expected, want, 1e-6 * std::max(1.0, want)) << p.line << " " << p.expected;
    EXPECT_TRUE(calc::IsRightAnswer(p, Comma(p.expected)));
    EXPECT_TRUE(calc::IsRightAnswer(p, p.expected));
  }
}

TEST(CalculatorPage, OperationAnswersKeepTheirDecimalPlaces) {
  struct Case {
    int16_t op;
    int32_t a;
    int16_t pa;
    int32_t b;
    int16_t pb;
    const char* expected;
    const char* line;
  };
  const Case cases[] = {
      {0, 125, 2, 275, 2, "4,00", "1,25 + 2,75 ="},  // both places kept
      {1, 1, 0, 25, 2, "0,75", "1 - 0,25 ="},
      {2, 5, 1, 4, 1, "0,2", "0,5 x 0,4 ="},  // trailing zeros trimmed
      {2, 125, 1, 8, 0, "100", "12,5 x 8 ="},
  };
  for (const Case& c : cases) {
    ProblemRecord r;
    r.Operation = c.op;
    r.Operand1 = c.a;
    r.Operand1Decimals = c.pa;
    r.Operand2 = c.b;
    r.Operand2Decimals = c.pb;
    const calc::CalculatorPage p = calc::Describe(r, calc::kOperation, 0, false);
    EXPECT_EQ(p.expected, c.expected);
    EXPECT_EQ(p.line, c.line);
  }
  ProblemRecord r;
  r.Operand1 = 125;
  r.Operand1Decimals = 2;
  r.Operand2 = 275;
  r.Operand2Decimals = 2;
  const calc::CalculatorPage p = calc::Describe(r, calc::kOperation, 0, false);
  for (const char* wrong : {"4", "4,0", "4,000"}) EXPECT_FALSE(calc::IsRightAnswer(p, wrong)) << wrong;
  EXPECT_TRUE(calc::IsRightAnswer(p, " 4,00 "));
  EXPECT_TRUE(calc::IsRightAnswer(p, "4.00")) << "either decimal sign";
}

}  // namespace
}  // namespace ard::wordtest
