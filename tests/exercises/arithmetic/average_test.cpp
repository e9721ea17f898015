// The average screen: the rounding of a teacher's average, and the screen played through
// (generated numbers with a whole average, the box's length, pad, hint, check, reset, continue).
#include <string>
#include <vector>

#include "exercises/arithmetic/frmTBcong.h"
#include "tests/exercises/arithmetic/number_fact_support.h"

namespace ard::numberfacttest {
namespace {

TEST(AverageOfAList, HalvesGoToTheEvenNeighbour) {
  const struct {
    std::vector<double> values;  // entry 0 holds no value
    int32_t average;
  } cases[] = {
      {{0, 10, 20}, 15},
      {{0, 10, 11}, 10},        // 10.5 -> 10
      {{0, 11, 12}, 12},        // 11.5 -> 12
      {{0, 1, 2, 4}, 2},        // 2.33
      {{0, 1, 2, 5}, 3},        // 2.67
      {{0, 999, 998, 997, 996, 995, 994, 993}, 996},
      {{0}, 0},                 // no numbers, no division
  };
  for (const auto& c : cases) EXPECT_EQ(arith::AverageOf(c.values), c.average) << c.values.size();
}

class AverageScreenTest : public ScreenTest {
 protected:
  static int ShownNumbers(const frmTBcong& s) { return s.lbldayso.Count() - 1; }
  static std::string Line(const frmTBcong& s) {
    std::string line;
    for (const ui::Label& l : s.lbldayso) line += l.Caption();
    return line;
  }
};

TEST_F(AverageScreenTest, GeneratedNumbersHaveAWholeAverage) {
  gDispatch.CurrentAction = gDispatch.CurrentSubCode = "P41113";  // four to seven numbers
  gFrame.LimitProblems = false;  // no continue question and no reward in this long run
  gSettings.GiftDisplay = false;
  Play<frmTBcong>("frmTBcong", [&](frmTBcong& s) {
    EXPECT_EQ(s.lblCH[0].Caption(), "Tính trung bình cộng của các số sau:");
    EXPECT_EQ(s.lblCH[1].Caption(), "Đáp số:");
    EXPECT_TRUE(s.TxtKetQua.HasFocus());
    for (int round = 0; round < 12; ++round) {
      const int n = ShownNumbers(s);
      ASSERT_GE(n, 4);
      ASSERT_LE(n, 7);
      double sum = 0;
      for (int i = 1; i <= n; ++i) {
        const double v = s.Values()[static_cast<size_t>(i)];
        EXPECT_GE(v, 10);
        EXPECT_LE(v, 999);
        sum += v;
        EXPECT_EQ(s.lbldayso[i].Caption(), std::to_string(static_cast<int>(v)) + (i < n ? "; " : ""));
        EXPECT_EQ(s.lbldayso[i].Left(), s.lbldayso[i - 1].Left() + s.lbldayso[i - 1].Width() + 20);
      }
      EXPECT_EQ(static_cast<int64_t>(sum) % n, 0) << "a whole average";
      const std::string average = std::to_string(static_cast<int64_t>(sum) / n);
      EXPECT_EQ(s.lblDapAnTK.Caption(), average);
      EXPECT_EQ(gProblem.Result, std::stoi(average));
      EXPECT_EQ(s.lbldayso[0].Left(), n < 5 ? 1000 : 500);
      EXPECT_EQ(s.TxtKetQua.MaxLength(), static_cast<int>(average.size()));
      EXPECT_EQ(s.TxtKetQua.Width(), 300 * static_cast<int>(average.size()));
      EXPECT_EQ(s.TxtKetQua.Left(), s.lblCH[1].Left() + s.lblCH[1].Width() + 50);
      // The numbers stay inside the panel.
      EXPECT_LE(s.lbldayso[n].Left() + s.lbldayso[n].Width(), s.picTable.Width());
      if (round == 0) Png(s, "tbcong_problem");
      EXPECT_EQ(s.TxtKetQua.ForeColor(), 12640511u) << "each new problem's empty box waits in its own colour";
      // Typed: digits only, no more than the average has; right at the first check.
      driver.TypeHere("a" + average + "9");
      EXPECT_EQ(s.TxtKetQua.Text(), average);
      EXPECT_EQ(s.TxtKetQua.ForeColor(), 0xFFFFFFu);
      Press(s, kCheck);
      EXPECT_TRUE(gScore.LastCheckRight);
      if (round == 0) Png(s, "tbcong_right");
      Press(s, kContinue);
    }
    EXPECT_EQ(gScore.Score, 60);
  });
}

TEST_F(AverageScreenTest, PadHintWrongResetAndTheTeachersList) {
  gDispatch.CurrentAction = gDispatch.CurrentSubCode = "P41111";  // two numbers
  Play<frmTBcong>("frmTBcong", [&](frmTBcong& s) {
    EXPECT_EQ(ShownNumbers(s), 2);
    EXPECT_EQ(s.lbldayso[0].Left(), 1000);
    const std::string average = s.lblDapAnTK.Caption();
    // The pad is not held to the box's length: a digit too many makes the answer wrong.
    PadChars(s, average + "1");
    EXPECT_EQ(s.TxtKetQua.Text(), average + "1");
    EXPECT_EQ(s.TxtKetQua.ForeColor(), 0xC0FFFFu);
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_EQ(s.TxtKetQua.ForeColor(), 33023u);
    EXPECT_TRUE(s.lblDapAnTK.Visible());
    EXPECT_EQ(s.lblDapAnTK.Top(), s.TxtKetQua.Top() + s.TxtKetQua.Height() + 100);
    EXPECT_NEAR(s.lblDapAnTK.Left() + s.lblDapAnTK.Width() / 2.0, s.TxtKetQua.Left() + s.TxtKetQua.Width() / 2.0, 1);
    driver.TypeHere("5");
    EXPECT_EQ(s.TxtKetQua.Text(), average + "1") << "keys are dropped after a check";
    Png(s, "tbcong_wrong");
    Press(s, kReset);
    EXPECT_EQ(s.TxtKetQua.Text(), "");
    EXPECT_EQ(s.TxtKetQua.ForeColor(), 12640511u);
    EXPECT_FALSE(s.lblDapAnTK.Visible());
    EXPECT_TRUE(s.swfdayso.Visible());

    // The teacher's numbers, shown as typed; their average rounds halves to even.
    Give(s, [] {
      gProblem.ProblemSize = 5;
      gProblem.RealValue2 = 10;
      gProblem.RealValue3 = 99;
      gProblem.ValueList = {0, 12, 15, 20, 11, 10};  // 68 / 5 = 13.6
    });
    EXPECT_EQ(openedMode, 11);
    EXPECT_EQ(ShownNumbers(s), 5);
    EXPECT_EQ(Line(s), "12; 15; 20; 11; 10");
    EXPECT_EQ(s.lbldayso[0].Left(), 500);
    EXPECT_EQ(s.lblDapAnTK.Caption(), "14");
    gScore.Score = 3;
    Press(s, kHint);
    EXPECT_EQ(gScore.Score, 2);
    EXPECT_EQ(s.TxtKetQua.Text(), "14");
    EXPECT_EQ(s.TxtKetQua.ForeColor(), 0xFFFF80u);
    Png(s, "tbcong_teacher_hint");
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, 7);
    Give(s, [] {
      gProblem.ProblemSize = 2;
      gProblem.ValueList = {0, 10, 11};  // 10.5 -> 10
    });
    EXPECT_EQ(s.lblDapAnTK.Caption(), "10");
    // Continue goes back to the generated numbers of the activity.
    Press(s, kContinue);
    EXPECT_EQ(ShownNumbers(s), 2);
  });
}

TEST_F(AverageScreenTest, WithoutASubCodeTheScreenDrawsTheCount) {
  gDispatch.CurrentAction = "P41112";
  gDispatch.CurrentSubCode = "";
  Play<frmTBcong>("frmTBcong", [&](frmTBcong& s) {
    EXPECT_GE(ShownNumbers(s), 2);
    EXPECT_LE(ShownNumbers(s), 7);
    EXPECT_EQ(gProblem.RealValue2, 10);
    EXPECT_EQ(gProblem.RealValue3, 999);
  });
}

}  // namespace
}  // namespace ard::numberfacttest
