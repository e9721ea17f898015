// The comparison chain's splits and candidates, and the screen played as a pupil plays it from
// its action code.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board_support.h"
#include "exercises/numbers/ComparisonChain.h"
#include "exercises/numbers/frmPutNumCorrect.h"
#include "platform/ui/Fonts.h"
#include "problems/NewProblem.h"
#include "problems/draw/Draw.h"
#include "problems/draw/Random.h"

namespace ard::numbers {
namespace {

// Looks at the units column alone: 47 + 32 passes since 7 + 2 is 9, 47 + 35 fails since 7 + 5 is
// 12. A carry out of the tens, as in 60 + 70, still passes.
bool NoUnitsCarry(const Split& s) { return s.x % 10 + s.y % 10 < 10; }
// Equal units count as no borrow, so 63 - 23 passes while 61 - 23 fails.
bool NoUnitsBorrow(const Split& s) { return s.x % 10 >= s.y % 10; }

// The splits are drawn at random, so each value is split twenty times; the fixed seed makes a
// failure repeatable.
TEST(ComparisonChainSplits, EveryValueUpToAHundredAndSampledToAThousand) {
  SeedRandom(5);
  std::vector<int> values;
  for (int v = 5; v <= 100; ++v) values.push_back(v);
  for (int i = 0; i < 400; ++i) values.push_back(RandomInt(101, 1000));
  for (int v : values) {
    // The range caps the number subtracted from at range - 1, or at v itself when v is larger. For
    // v = 63 it may reach 99; for v = 100 the cap is 100, which leaves 100 - 0 as the one possible
    // split.
    const int range = v <= 100 ? 100 : 1000;
    for (int draw = 0; draw < 20; ++draw) {
      const Split add = SplitSumNoCarry(v);
      EXPECT_EQ(add.x + add.y, v);
      EXPECT_GE(std::min(add.x, add.y), 0) << v;
      EXPECT_TRUE(NoUnitsCarry(add)) << v << " = " << add.x << " + " << add.y;
      const Split sub = SplitDifferenceNoBorrow(v, range);
      EXPECT_EQ(sub.x - sub.y, v);
      EXPECT_GE(sub.y, 0);
      EXPECT_LE(sub.x, std::max(range - 1, v)) << v;
      EXPECT_TRUE(NoUnitsBorrow(sub)) << v << " = " << sub.x << " - " << sub.y;
      // The free splits may carry or borrow, so just the result and the bounds are checked. The
      // first term must be at least 1, while the second may be 0.
      const Split freeAdd = SplitSumFree(v);
      EXPECT_EQ(freeAdd.x + freeAdd.y, v);
      EXPECT_GE(freeAdd.x, 1);
      EXPECT_GE(freeAdd.y, 0);
      const Split freeSub = SplitDifferenceFree(v, range);
      EXPECT_EQ(freeSub.x - freeSub.y, v);
      EXPECT_GE(freeSub.y, 0);
      EXPECT_LE(freeSub.x, std::max(range - 1, v));
    }
  }
  // A hundred without carrying: two multiples of ten (or a hundred and nothing).
  for (int i = 0; i < 50; ++i) {
    // The units must add up to a number ending in 0 and stay below 10, so both are 0.
    const Split s = SplitSumNoCarry(100);
    EXPECT_EQ(s.x % 10, 0);
    EXPECT_EQ(s.y % 10, 0);
  }
}

// The value a candidate's text stands for.
int ValueOf(const std::string& text) {
  // Finds the operator together with its spaces, hence the + 3 that skips it: "81 + 13" gives 81
  // and 13, so 94. Text without an operator is read as a plain number. One operator is handled,
  // not a longer calculation.
  const size_t plus = text.find(" + "), minus = text.find(" - ");
  if (plus != std::string::npos) return std::stoi(text.substr(0, plus)) + std::stoi(text.substr(plus + 3));
  if (minus != std::string::npos) return std::stoi(text.substr(0, minus)) - std::stoi(text.substr(minus + 3));
  return std::stoi(text);
}

TEST(ComparisonChain, ExactlyOneCandidateFitsForEveryDrawnProblem) {
  for (uint32_t seed = 1; seed <= 300; ++seed) {
    SeedRandom(seed);
    NewProblem("C2103");
    // An assertion that stops the test, because the chain is built from exactly these seven
    // numbers.
    ASSERT_EQ(gProblem.ProblemData.List().size(), 7u);
    std::vector<int> data;
    for (double v : gProblem.ProblemData.List()) data.push_back(static_cast<int>(v));
    EXPECT_TRUE(std::is_sorted(data.begin(), data.end()));
    const ComparisonChain chain =
        MakeComparisonChain(data, gProblem.ProblemVariant, gProblem.ProblemOption, gProblem.ProblemMax);
    ASSERT_EQ(chain.candidates.size(), 5u);
    int fitting = 0;
    for (size_t i = 0; i < 5; ++i) {
      const ChainCandidate& c = chain.candidates[i];
      EXPECT_EQ(ValueOf(c.text), c.value) << c.text;
      // Both comparisons are strict: between 12 and 40 a candidate worth 25 fits, but one worth 12
      // or 40 does not.
      const bool fits = chain.a < c.value && c.value < chain.c;
      fitting += fits;
      if (fits) {
        EXPECT_EQ(static_cast<int>(i), chain.right);
      }
      // Checked in both directions: variant 0 must show bare numbers, and the other variants must
      // show a calculation in every candidate.
      EXPECT_EQ(c.text.find(" + ") != std::string::npos || c.text.find(" - ") != std::string::npos,
                gProblem.ProblemVariant != 0);
    }
    EXPECT_EQ(fitting, 1) << seed;
    EXPECT_EQ(chain.candidates[static_cast<size_t>(chain.right)].value, chain.m);
    EXPECT_LE(std::to_string(chain.m).size(), 3u);  // fits the blank
  }
  // The teacher's range of 1000, its outer numbers in any order.
  SeedRandom(9);
  for (int variant = 0; variant <= 3; ++variant)
    for (int option : {0, -1}) {
      // The answer is the fourth number, 480, so the chain must go by position and not rely on a
      // sorted list.
      const ComparisonChain chain = MakeComparisonChain({40, 7, 120, 480, 996, 999, 997}, variant, option, 1000);
      EXPECT_EQ(chain.candidates[static_cast<size_t>(chain.right)].value, 480);
      for (const ChainCandidate& c : chain.candidates) EXPECT_EQ(ValueOf(c.text), c.value) << c.text;
    }
}

}  // namespace
}  // namespace ard::numbers

namespace ard::boardtest {
namespace {

class PutNumCorrectTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    StartScreens(23, &RegisterBoardScreens, {"frmInputDiemDt"});
  }
  // Stands in for the teacher's entry by writing straight into gProblem. It sets the maximum to
  // 100, so a caller that wants another one must set it after this call.
  static void Chain(std::vector<double> data, int variant, int option) {
    gProblem.ProblemData.v = std::move(data);
    gProblem.ProblemVariant = static_cast<int16_t>(variant);
    gProblem.ProblemOption = static_cast<int16_t>(option);
    gProblem.ProblemMax = 100;
  }
};

// The steps share one screen and one running score, so their order matters: the 5 points of the
// first check are what the wrong answer leaves alone and the hint later lowers to 4.
TEST_F(PutNumCorrectTest, RightWrongHintResetAndTeacherData) {
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);  // the teacher's bar, with the teacher-data button
  PlayCode<frmPutNumCorrect>("C2103", [&](frmPutNumCorrect& s) {
    EXPECT_EQ(s.LblNum[5].Caption(), std::to_string(s.Chain().a) + " <");
    Png(s, "putnumcorrect_drawn.png");
    Press(s, kTeacherData);
    EXPECT_EQ(opened, "frmInputDiemDt");
    EXPECT_EQ(openedMode, 31);
    // The third and fifth numbers, 12 and 40, become the ends of the chain, and the fourth, 25, is
    // the answer.
    Give(s, [] { Chain({7, 9, 12, 25, 40, 63, 88}, 0, 0); });
    EXPECT_EQ(s.LblNum[5].Caption(), "12 <");
    EXPECT_EQ(s.LblNum[7].Caption(), "< 40");
    EXPECT_EQ(s.lblcauhoi.Caption(), "Giá trị nào có thể điền vào ô trống?");
    // Labels 0 to 4 hold the candidates, so the chain's index of the right one is also its label
    // index. Labels 5 and 7 hold the ends, and 6 shows the solution.
    EXPECT_EQ(s.LblNum[s.Chain().right].Caption(), "25");
    driver.Type(s, "TxtNum", "a025");  // digits only; a leading zero is still 25
    EXPECT_EQ(s.TxtNum.Text(), "025");
    Press(s, kCheck);
    EXPECT_EQ(gScore.Score, 5);
    EXPECT_EQ(PictureStem(s.imgWR), "Dungroi");
    Png(s, "putnumcorrect_right.png");

    Give(s, [] { Chain({7, 9, 12, 25, 40, 63, 88}, 1, 0); });
    EXPECT_EQ(s.lblcauhoi.Caption(), "Kết quả của phép tính nào có thể điền vào ô trống?");
    gSettings.ShowSolutionFlag = true;
    // 63 is above the upper end of 40, so this check is wrong.
    Pad(s, {"6", "3"});
    Press(s, kCheck);
    EXPECT_EQ(gScore.Score, 5);
    EXPECT_EQ(PictureStem(s.imgWR), "Sairoi");
    EXPECT_TRUE(s.LblNum[6].Visible());
    EXPECT_EQ(s.LblNum[6].Caption(), "25");
    EXPECT_EQ(s.TxtNum.ForeColor(), 12640511u);
    driver.AdvanceClock(800);
    EXPECT_EQ(s.LblNum[s.Chain().right].ForeColor(), 255u);  // blinking red
    Png(s, "putnumcorrect_wrong.png");
    Press(s, kReset);
    EXPECT_FALSE(s.LblNum[6].Visible());
    EXPECT_EQ(s.LblNum[s.Chain().right].ForeColor(), 16711680u);
    EXPECT_EQ(s.TxtNum.Text(), "");
    // The hint (on a new problem: a check covers it): one point, three red blinks, blue again
    // after six ticks; at 0 points it is free.
    Give(s, [] { Chain({7, 9, 12, 25, 40, 63, 88}, 2, 0); });
    Press(s, kHint);
    EXPECT_EQ(gScore.Score, 4);
    int reds = 0;
    // Runs two ticks past the six of the blinking, so a blink that failed to stop would raise the
    // count above three.
    for (int t = 0; t < 8; ++t) {
      driver.AdvanceClock(800);
      reds += s.LblNum[s.Chain().right].ForeColor() == 255u;
    }
    EXPECT_EQ(reds, 3);
    EXPECT_EQ(s.LblNum[s.Chain().right].ForeColor(), 16711680u);
    gScore.Score = 0;
    Press(s, kHint);
    EXPECT_EQ(gScore.Score, 0);
    Give(s, [] {
      Chain({40, 7, 120, 480, 996, 999, 997}, 3, -1);
      // Has to follow Chain, which has just set the maximum to 100.
      gProblem.ProblemMax = 1000;
    });
    Png(s, "putnumcorrect_thousand.png");
    // Every candidate's calculation stays clear of its frame, the teacher's thousands and the
    // two-digit sums alike ("81 + 13" filled the frame at the full face).
    for (int round = 0; round < 12; ++round) {
      // Round 0 measures the thousands problem already on screen. Later rounds cycle through
      // variants 2, 3 and 1, and repeat them because each new problem may split its numbers
      // differently.
      if (round > 0) Give(s, [round] { Chain({60, 70, 75, 80, 85, 94, 97}, 1 + round % 3, 1); });
      for (int i = 0; i < 5; ++i) {
        const int width = ui::TextWidthTwips(s.LblNum[i].Font(), s.LblNum[i].Caption());
        // Leaves at least 60 twips free on either side of the text.
        EXPECT_LE(width, s.Shape1[i].Width() - 2 * 60) << s.LblNum[i].Caption();
      }
    }
    Press(s, kContinue);
    EXPECT_EQ(s.TxtNum.Text(), "");
    EXPECT_FALSE(s.imgWR.Visible());
  });
}

TEST_F(PutNumCorrectTest, ContinueQuestionAndNoGoesBack) {
  // Declared outside the played screen because the host's callback counts into it and the total is
  // read after the screen has closed.
  int messages = 0;
  DispatchHost host;
  host.ShowMessage = [&](const std::string&, const std::string&) { ++messages; };
  SetDispatchHost(host);
  gFrame.LimitProblems = true;
  PlayCode<frmPutNumCorrect>("C2103", [&](frmPutNumCorrect& s) {
    for (int i = 0; i < 4; ++i) Press(s, kContinue);
    // The answer to the dialog is set up before the press that opens it, the fifth Continue.
    driver.ExpectModal("Dialog", [&](ui::Form& f) { driver.Click(f, "cmdKhong"); });
    Press(s, kContinue);
    EXPECT_FALSE(s.Loaded());
  });
  EXPECT_EQ(messages, 0);
}

}  // namespace
}  // namespace ard::boardtest
