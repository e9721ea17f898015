// Operations with money amounts: the line of each operation with its hidden items, the box as
// long as the result, a wrong answer marked until Reset, and every sub-code drawn many times
// giving a line on the board that the hint answers.
#include "tests/exercises/measure/measure_support.h"

#include "exercises/measure/MeasureLook.h"
#include "exercises/measure/frmPhepToanTVN.h"
#include "state/DispatchState.h"

namespace ard::measuretest {
namespace {

// Writes the operands straight into gProblem for Give to open. As the cases below show, op 0 adds,
// 1 subtracts, 2 multiplies and 3 divides. For sums and differences, terms 0 brings c in as a
// third amount, and terms 1 leaves it out. Products and quotients take factor as their second
// number, with b and c passed as 0.
void Amounts(int op, int terms, int a, int b, int c, int factor) {
  gProblem.Operation = static_cast<int16_t>(op);
  gProblem.TermCountOption = static_cast<int16_t>(terms);
  gProblem.Operand1 = a;
  gProblem.Operand2 = b;
  gProblem.Operand3 = c;
  gProblem.ProblemOption = static_cast<int16_t>(factor);
}

// Gathers the controls of the line, shown or hidden, for FirstOverlap. The pointers refer into s,
// so the list must not outlive the screen.
std::vector<const ui::Control*> LineOf(const frmPhepToanTVN& s) {
  std::vector<const ui::Control*> v{&s.lblTH1, &s.lblTH2, &s.lblTH3, &s.lblDauBang, &s.txtKetQua, &s.lblDA};
  for (const ui::Label& l : s.lblChu) v.push_back(&l);
  for (const ui::Label& l : s.lblDau1) v.push_back(&l);
  for (const ui::Label& l : s.lblDau2) v.push_back(&l);
  return v;
}

TEST_F(MeasureTest, MoneyOperationPlayedFromItsActionCode) {
  gActivity.ExerciseMode = 1;
  PlayCode<frmPhepToanTVN>("TVN3206", [&](frmPhepToanTVN& s) {
    const std::string answer = s.Expected();
    EXPECT_EQ(s.txtKetQua.MaxLength(), static_cast<int>(answer.size()));
    // The letter is refused, and the final 1 finds the box full, so exactly the answer is left.
    Type("a" + answer + "1");
    EXPECT_EQ(s.txtKetQua.Text(), answer);
    Png(s, "pheptoan_TVN3206");
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, 5);
    ContinueUntilTheQuestion(s);
  });
}

TEST_F(MeasureTest, MoneyOperationLinesWrongAnswerAndReset) {
  gSettings.ShowSolutionFlag = true;
  Play<frmPhepToanTVN>("TVN3206", [&](frmPhepToanTVN& s) {
    Give(s, [] { Amounts(0, 0, 2500, 1200, 300, 0); });
    EXPECT_EQ(openedMode, 4);
    EXPECT_EQ(s.Expected(), "4000");
    EXPECT_TRUE(s.lblTH3.Visible());
    EXPECT_EQ(s.lblDau1[1].Caption(), "+");
    // Four digits fill a box sized for 4000, so this is a complete but wrong entry.
    Type("0400");
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight) << "a leading zero makes the texts differ";
    EXPECT_EQ(s.txtKetQua.ForeColor(), 16744703u);
    EXPECT_FALSE(s.swfdayso.Visible());
    EXPECT_TRUE(s.lblDA.Visible());
    EXPECT_EQ(FirstOverlap(LineOf(s)), "");
    Png(s, "pheptoan_wrong");
    // The checked text must stay as it was: the key adds nothing before Reset.
    Type("1");
    EXPECT_EQ(s.txtKetQua.Text(), "0400");
    Press(s, kReset);
    EXPECT_EQ(s.txtKetQua.ForeColor(), measure::kNormalText);
    EXPECT_TRUE(s.swfdayso.Visible());
    EXPECT_FALSE(s.lblDA.Visible());

    struct Case {
      int op, terms, a, b, c, factor;
      const char* expected;
      bool third;
    };
    // 5000 - 1200 = 3800, 9000 - 1000 - 500 = 7500, 9000 / 3 = 3000 and 9000 x 3 = 27000. Only the
    // second case has a third amount. The product must stay last, because the checks after the
    // loop read the screen it leaves.
    for (const Case& c : {Case{1, 1, 5000, 1200, 0, 0, "3800", false}, Case{1, 0, 9000, 1000, 500, 0, "7500", true},
                          Case{3, 0, 9000, 0, 0, 3, "3000", false}, Case{2, 0, 9000, 0, 0, 3, "27000", false}}) {
      Give(s, [&] { Amounts(c.op, c.terms, c.a, c.b, c.c, c.factor); });
      EXPECT_EQ(s.Expected(), c.expected);
      EXPECT_EQ(s.lblTH3.Visible(), c.third);
      EXPECT_EQ(s.lblChu[2].Visible(), c.third);
      EXPECT_EQ(s.lblDau2[0].Visible(), c.op == 1);
      EXPECT_EQ(FirstOverlap(LineOf(s)), "") << c.expected;
    }
    EXPECT_EQ(s.lblDau1[0].Caption(), "x");
    EXPECT_EQ(s.lblTH2.Caption(), "3");
    EXPECT_FALSE(s.lblChu[1].Visible()) << "the factor has no đồng";
    EXPECT_EQ(s.txtKetQua.MaxLength(), 5);
    // A known score makes the cost of the hint visible: 3 drops to 2.
    gScore.Score = 3;
    Press(s, kHint);
    EXPECT_EQ(gScore.Score, 2);
    EXPECT_EQ(s.txtKetQua.Text(), "27000");
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
  });
}

TEST_F(MeasureTest, MoneyOperationEverySubCodeFitsAndCanBeAnswered) {
  gFrame.LimitProblems = false;
  Play<frmPhepToanTVN>("TVN3206", [&](frmPhepToanTVN& s) {
    for (const char* code : {"TVN3206", "TVN3215", "TVNS5207"}) {
      // The new sub-code takes effect at the next Continue, which draws the problem.
      gDispatch.CurrentSubCode = code;
      for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(std::string(code) + " round " + std::to_string(round));
        Press(s, kContinue);
        // stoll throws on text that does not start with a number, so an empty result fails here
        // too.
        EXPECT_GT(std::stoll(s.Expected()), 0);
        EXPECT_EQ(FirstOverlap(LineOf(s)), "");
        // The hint fills in the answer, so the check must come out right whatever was drawn.
        Press(s, kHint);
        Press(s, kCheck);
        EXPECT_TRUE(gScore.LastCheckRight);
      }
      Png(s, std::string("pheptoan_") + code);
    }
  });
}

}  // namespace
}  // namespace ard::measuretest
