// The two-pan balance: the weights that balance each mass, the pans computed from the weights
// (random orders of adds and removes always leave them where the totals say), and the screen
// played from its action codes in reading and weighing mode, with the teacher's grams.
#include "tests/exercises/measure/measure_support.h"
#include "tests/support/WordGaps.h"

#include <algorithm>
#include <numeric>

#include "exercises/measure/frmCan.h"
#include "problems/draw/Random.h"
#include "tests/support/FrameGeometry.h"

namespace ard::measuretest {
namespace {

using namespace balance;

TEST(Balance, WeightsThatBalanceEachMass) {
  const std::vector<std::vector<int>> kg = {{1}, {2}, {2, 1}, {2, 2}, {5}, {5, 1}, {5, 2}};
  for (int m = 1; m <= 7; ++m) {
    EXPECT_EQ(BalancingWeights(m, 0), kg[static_cast<size_t>(m - 1)]) << m;
    std::vector<int> grams = kg[static_cast<size_t>(m - 1)];
    for (int& g : grams) g *= 100;
    EXPECT_EQ(BalancingWeights(100 * m, 1), grams) << m;
  }
  EXPECT_EQ(TwipsPerUnit(300, 1), 180);
  EXPECT_EQ(TwipsPerUnit(7, 0), 77);
  EXPECT_EQ(Goods(0).size(), 11u);
  EXPECT_EQ(Goods(1).size(), 17u);
}

TEST(Balance, PansStandWhereTheWeightsSay) {
  // 300 g: 500 g alone sends the right pan down by two steps; 100 g + 200 g make it level.
  EXPECT_EQ(PansFor(300, 500, 1).right, kPanLevel + 360);
  EXPECT_EQ(PansFor(300, 300, 1).pointer, Pointer::Level);
  SeedRandom(9);
  for (int unit : {0, 1})
    for (int round = 0; round < 200; ++round) {
      const int step = StepOf(unit);
      const int mass = step * static_cast<int>(RandomNumber(1, 7));
      const std::vector<int> values = WeightValues(unit);
      std::vector<int> pan;
      for (int move = 0; move < 12; ++move) {
        if (pan.size() < 3 && (pan.empty() || RandomNumber(0, 1) == 0))
          pan.push_back(values[static_cast<size_t>(RandomNumber(0, 2))]);
        else
          pan.erase(pan.begin() + static_cast<long>(RandomNumber(0, static_cast<double>(pan.size() - 1))));
        const int total = std::accumulate(pan.begin(), pan.end(), 0);
        const Pans p = PansFor(mass, total, unit);
        const int e = (total - mass) / step;
        ASSERT_GE(p.left, kPanLevel);
        ASSERT_LE(p.left, kPanDown);
        ASSERT_GE(p.right, kPanLevel);
        ASSERT_LE(p.right, kPanDown);
        ASSERT_EQ(p.goods, p.left - (kPanDown - kGoodsDown));
        if (e == 0) {
          ASSERT_EQ(p.left, p.right);
          ASSERT_EQ(p.pointer, Pointer::Level);
        } else if (e > 0) {
          ASSERT_EQ(p.right, std::min(kPanLevel + TwipsPerUnit(mass, unit) * e, kPanDown));
          ASSERT_EQ(p.pointer, Pointer::WeightsHeavier);
        } else {
          ASSERT_EQ(p.left, kPanLevel + (kPanDown - kPanLevel) * -e / (mass / step));
          ASSERT_EQ(p.pointer, Pointer::GoodsHeavier);
        }
        if (pan.empty()) {
          ASSERT_EQ(p.left, kPanDown) << "the goods alone hold the pan down";
        }
      }
    }
}

class BalanceTest : public MeasureTest {
 protected:
  // Drags weight i onto slot j of the pan.
  void PutOn(frmCan& s, int i, int j) {
    ui::Image& w = s.imgDrag[i];
    const float x = static_cast<float>(s.imgVo[j].Left() + 100), y = static_cast<float>(s.imgVo[j].Top() + 100);
    driver.MouseDown(w, ui::kLeftButton, 0, 100, 100);
    driver.MouseMove(s, ui::kLeftButton, 0, x, y);
    driver.MouseUp(s, ui::kLeftButton, 0, x, y);
  }
  std::vector<const ui::Control*> Items(const frmCan& s) {
    std::vector<const ui::Control*> v{&s.lblcauhoi[0], &s.lblcauhoi[1], &s.txtDA, &s.LblDonvi[0], &s.imgMuiten,
                                      &s.imgDiacan[0], &s.imgDiacan[1], &s.swfdayso};
    for (const ui::Image& w : s.imgDrag) v.push_back(&w);
    return v;
  }
};

TEST_F(BalanceTest, ReadingPlayedFromItsActionCode) {
  gActivity.ExerciseMode = 1;
  gSettings.ShowSolutionFlag = true;
  PlayCode<frmCan>("M2140", [&](frmCan& s) {
    EXPECT_EQ(s.WeighingMode, 0);
    EXPECT_EQ(s.WeightUnit, 0);
    EXPECT_EQ(s.PointerShown(), Pointer::Level);
    EXPECT_EQ(s.WeightsTotal, s.GoodsMass);
    EXPECT_EQ(s.imgDiacan[0].Top(), kPanLevel);
    EXPECT_FALSE(s.imgDrag[0].Visible());
    EXPECT_NE(s.lblcauhoi[0].Caption().find(" nặng bao nhiêu kg?"), std::string::npos);
    EXPECT_EQ(FirstOverlap(Items(s)), "");
    Png(s, "can_M2140");
    s.txtDA.SetFocus();
    Type("a" + std::to_string(s.GoodsMass));
    EXPECT_EQ(s.txtDA.Text(), std::to_string(s.GoodsMass));
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, 5);
    Press(s, kContinue);
    PadChars(s, std::to_string(s.GoodsMass + 1));
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_EQ(s.txtDA.ForeColor(), 16744703u);
    EXPECT_TRUE(s.lblda.Visible());
    // The solution under the box stays above the button bar and covers nothing.
    EXPECT_FALSE(RectOf(s.lblda).Meets(BarPlate()));
    EXPECT_EQ(CoveredBy(s, s.lblda), std::vector<std::string>{});
    EXPECT_EQ(screentest::TooClose(s, s.lblda), std::vector<std::string>{}) << "a blank before its unit";
    Png(s, "can_wrong");
    ContinueUntilTheQuestion(s);
  });
}

TEST_F(BalanceTest, WeighingWithDraggedWeights) {
  gFrame.LockButtonsAfterCheck = false;
  for (const char* code : {"M2107", "M3107"}) {
    SCOPED_TRACE(code);
    Play<frmCan>(code, [&](frmCan& s) {
      EXPECT_EQ(s.WeighingMode, 1);
      EXPECT_EQ(s.WeightUnit, std::string(code) == "M3107" ? 1 : 0);
      EXPECT_EQ(s.WeightsTotal, 0);
      EXPECT_EQ(s.imgDiacan[0].Top(), kPanDown);
      const int step = StepOf(s.WeightUnit);
      // A drop far from the pan changes nothing.
      driver.MouseDown(s.imgDrag[0], ui::kLeftButton, 0, 100, 100);
      driver.MouseMove(s, ui::kLeftButton, 0, 600, 600);
      driver.MouseUp(s, ui::kLeftButton, 0, 600, 600);
      EXPECT_EQ(s.WeightsPlaced, 0);
      // The lightest weight three times fills the pan; then nothing more can be dragged.
      for (int j = 0; j < 3; ++j) PutOn(s, 0, j);
      EXPECT_EQ(s.WeightsTotal, 3 * step);
      EXPECT_FALSE(s.imgDrag[0].Visible());
      const Pans three = PansFor(s.GoodsMass, 3 * step, s.WeightUnit);
      EXPECT_EQ(s.imgDiacan[0].Top(), three.left);
      EXPECT_EQ(s.imgDiacan[1].Top(), three.right);
      EXPECT_EQ(s.imgVo[1].Top(), three.right - 810);
      Png(s, std::string("can_") + code);
      // Taking a weight off: the pans follow the new total and the weights show again.
      driver.Click(s.imgVo[1]);
      EXPECT_EQ(s.WeightsTotal, 2 * step);
      EXPECT_TRUE(s.imgDrag[0].Visible());
      EXPECT_EQ(s.imgDiacan[1].Top(), PansFor(s.GoodsMass, 2 * step, s.WeightUnit).right);
      driver.Click(s.imgVo[0]);
      driver.Click(s.imgVo[2]);
      EXPECT_EQ(s.WeightsTotal, 0);
      EXPECT_EQ(s.imgDiacan[0].Top(), kPanDown);
      const std::vector<int> weights = BalancingWeights(s.GoodsMass, s.WeightUnit);
      for (size_t j = 0; j < weights.size(); ++j)
        PutOn(s, weights[j] == 5 * step ? 2 : weights[j] == 2 * step ? 1 : 0, static_cast<int>(j));
      EXPECT_EQ(s.PointerShown(), Pointer::Level);
      EXPECT_EQ(s.imgDiacan[0].Top(), kPanLevel);
      PadChars(s, std::to_string(s.GoodsMass));
      const int before = gScore.Score;
      Press(s, kCheck);
      EXPECT_TRUE(gScore.LastCheckRight);
      const int score = gScore.Score;
      EXPECT_EQ(score, before + 5);
      driver.Click(s.imgVo[0]);
      EXPECT_EQ(s.WeightsTotal, s.GoodsMass) << "the weights stay after the check";
      // Reset empties the pan and keeps the check count: weighing again does not score twice.
      Press(s, kReset);
      EXPECT_EQ(s.WeightsTotal, 0);
      EXPECT_TRUE(s.imgDrag[0].Visible());
      PadChars(s, std::to_string(s.GoodsMass));
      Press(s, kCheck);
      EXPECT_TRUE(gScore.LastCheckRight);
      EXPECT_EQ(gScore.Score, score);
      // The teacher's grams inside a kilogram activity stay grams for Reset and for weights.
      Give(s, [] {
        gProblem.ProblemType = 1;
        gProblem.ProblemOption = 1;
      });
      EXPECT_EQ(openedMode, 5);
      EXPECT_EQ(s.WeightUnit, 1);
      PutOn(s, 2, 0);
      EXPECT_EQ(s.WeightsTotal, 500);
      Press(s, kReset);
      EXPECT_EQ(s.WeightUnit, 1);
      EXPECT_EQ(s.imgDrag[2].Tag(), "500");
      EXPECT_NE(s.lblcauhoi[0].Caption().find(" nặng bao nhiêu gam?"), std::string::npos);
    });
  }
}

}  // namespace
}  // namespace ard::measuretest
