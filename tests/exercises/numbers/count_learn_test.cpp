// The counting-by-doing screens played from their action codes: lighting candles, hatching
// chicks and watering buds to show a number, the check that scores only at first, the hint that
// marks or shows pictures, reset, continue; and the free counting with fifteen candles.
#include <set>
#include <string>

#include "exercises/numbers/frmCountLearn2.h"
#include "exercises/numbers/frmCountLearn21.h"
#include "exercises/numbers/CountLearnArt.h"
#include "exercises/numbers/frmCountLearn3.h"
#include "shell/services/Speech.h"
#include "state/DispatchState.h"
#include "tests/exercises/numbers/counting_support.h"

namespace ard::countingtest {
namespace {

using numbers::DoingLook;

template <class Array>
int VisibleCount(const Array& images) {
  int n = 0;
  for (const auto& image : images) n += image.Visible();
  return n;
}

std::string Stem(const ui::Image& image) { return image.Picture() ? image.Picture()->Path().stem().string() : ""; }

class CountLearn : public CountingTest {
 protected:
  void Light(frmCountLearn2& s, std::initializer_list<int> candles) {
    for (int i : candles) driver.Click(s.imgThan[i]);
  }
  std::string Question(const CountingByDoingScreen& s) {
    return s.lblCauhoi[0].Caption() + s.lblCauhoi[1].Caption() + s.lblCauhoi[2].Caption();
  }
};

TEST_F(CountLearn, CandlesLitRightWrongHintResetContinue) {
  gFrame.LockButtonsAfterCheck = false;
  PlayAs<frmCountLearn2>("N1143", [&](frmCountLearn2& s) {
    EXPECT_GE(s.Target(), 1);
    EXPECT_LE(s.Target(), 10);
    EXPECT_FALSE(s.swfdayso.Visible()) << "no pad: the pupil clicks the candles";
    Teach(s, [] {
      gProblem.ProblemOption = 4;
      gProblem.ProblemMax = 15;  // more than the candles
    });
    EXPECT_EQ(openedCode, "45");
    EXPECT_EQ(s.RangeMax(), 12);
    EXPECT_EQ(Question(s), "Bạn hãy thắp sáng 4 cây nến lên nào!!");
    EXPECT_EQ(s.lblCauhoi[1].Left(), s.lblCauhoi[0].Left() + s.lblCauhoi[0].Width());
    EXPECT_EQ(VisibleCount(s.imgNgon), 0);
    EXPECT_EQ(VisibleCount(s.imgThan), 12);

    // Nothing done: the check does nothing.
    Press(s, kCheck);
    EXPECT_FALSE(s.imgWR.Visible());
    EXPECT_EQ(gScore.CheckCount, 0);

    // Four lit at the first check score.
    Light(s, {0, 3, 6, 11});
    EXPECT_EQ(VisibleCount(s.imgNgon), 4);
    EXPECT_EQ(s.imgThan[0].MousePointer(), ui::kPointerArrow);
    EXPECT_EQ(s.imgThan[1].MousePointer(), ui::kPointerCustom);
    Png(s, "countlearn2_four");
    Press(s, kCheck);
    EXPECT_EQ(gScore.Score, 5);
    EXPECT_TRUE(s.imgWR.Visible());
    Light(s, {1});
    EXPECT_EQ(VisibleCount(s.imgNgon), 4) << "locked after the check";

    // Reset: every candle out, clicks taken again; a right answer now scores nothing.
    Press(s, kReset);
    EXPECT_FALSE(s.imgWR.Visible());
    EXPECT_EQ(VisibleCount(s.imgNgon), 0);
    EXPECT_EQ(s.Target(), 4);
    Light(s, {0, 1, 2, 3});
    Press(s, kCheck);
    EXPECT_EQ(gScore.Score, 5);
    EXPECT_TRUE(gScore.LastCheckRight);

    // Six lit of four: wrong, and the solution marks the two highest.
    Press(s, kReset);
    Light(s, {0, 2, 3, 7, 9, 11});
    const int rightInRow = gScore.RightInRow;
    Teach(s, [] { gProblem.ProblemOption = 4; });
    Light(s, {0, 2, 3, 7, 9, 11});
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, 5);
    EXPECT_EQ(gScore.RightInRow, rightInRow) << "a wrong answer keeps the run";
    EXPECT_TRUE(s.imgWR.Visible());
    EXPECT_EQ(Stem(s.imgNgon[9]), "nenchay2");
    EXPECT_EQ(Stem(s.imgNgon[11]), "nenchay2");
    EXPECT_EQ(Stem(s.imgNgon[7]), "nenchay");
    Png(s, "countlearn2_toomany");

    // Two lit of four: the hint (a point) lights the first two unlit, and they count.
    Press(s, kReset);
    Light(s, {1, 3});
    gScore.Score = 2;
    Press(s, kHint);
    EXPECT_EQ(gScore.Score, 1);
    EXPECT_EQ(VisibleCount(s.imgNgon), 4);
    EXPECT_EQ(Stem(s.imgNgon[0]), "nenchay1");
    EXPECT_EQ(Stem(s.imgNgon[2]), "nenchay1");
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    Press(s, kHint);  // also after a check
    EXPECT_EQ(gScore.Score, 0);

    // A candle lit and put out again: the check judges none lit.
    Teach(s, [] { gProblem.ProblemOption = 1; });
    Light(s, {5});
    driver.Click(s.imgNgon[5]);
    EXPECT_EQ(VisibleCount(s.imgNgon), 0);
    EXPECT_EQ(s.imgThan[5].MousePointer(), ui::kPointerCustom);
    Press(s, kCheck);
    EXPECT_TRUE(s.imgWR.Visible());
    EXPECT_FALSE(gScore.LastCheckRight);

    // Continue after acting without a check gives nothing, even when right; later problems
    // come from the teacher's range.
    gScore.Score = 0;
    Press(s, kContinue);
    EXPECT_FALSE(s.imgWR.Visible());
    EXPECT_EQ(VisibleCount(s.imgNgon), 0);
    for (int i = 0; i < s.Target(); ++i) driver.Click(s.imgThan[i]);
    Press(s, kContinue);
    EXPECT_EQ(gScore.Score, 0);
    EXPECT_TRUE(gScore.LastCheckRight);
    gFrame.LimitProblems = false;
    for (int i = 0; i < 30; ++i) {
      Press(s, kContinue);
      EXPECT_LE(s.Target(), 12);
    }
    ContinueUntilAsked(s);
  });
}

TEST_F(CountLearn, ChicksAndFlowersToggleAndTheHintedOnesWaitForAClick) {
  PlayAs<frmCountLearn3>("N1144", [&](frmCountLearn3& s) {
    EXPECT_EQ(s.Items(), DoingItems::Flowers) << "the first problem is always the flowers";
    gDispatch.VariantCounter = 1;
    Teach(s, [] { gProblem.ProblemOption = 3; gProblem.ProblemMax = 20; });
    EXPECT_EQ(openedCode, "46");
    EXPECT_EQ(gDispatch.VariantCounter, 1) << "the activity's counter is left as it was";
    EXPECT_EQ(Question(s), "Bạn hãy tưới nước để cho 3 nụ hoa nở thành hoa!!");
    EXPECT_EQ(s.imgTRung.Count(), 21);
    EXPECT_EQ(Stem(s.imgTRung[0]), "Hoa0");

    for (int i : {2, 5, 5, 9, 20}) driver.Click(s.imgTRung[i]);  // 5 back to a bud
    EXPECT_EQ(Stem(s.imgTRung[2]), "Hoa1");
    EXPECT_EQ(Stem(s.imgTRung[5]), "Hoa0");
    Png(s, "countlearn3_flowers");
    Press(s, kCheck);
    EXPECT_EQ(gScore.Score, 5);
    Png(s, "countlearn3_right");
    Press(s, kReset);
    EXPECT_EQ(s.Pictures().DoneCount(), 0);

    // Later problems are chicks or flowers at random.
    gFrame.LimitProblems = false;
    int tries = 0;
    while (s.Items() != DoingItems::Chicks && tries++ < 50) Press(s, kContinue);
    ASSERT_EQ(s.Items(), DoingItems::Chicks);
    EXPECT_LE(s.Target(), 20);
    Teach(s, [] { gProblem.ProblemOption = 4; });
    EXPECT_EQ(Question(s), "Bạn hãy giúp 4 chú gà thoát khỏi vỏ trứng nhé!!");
    EXPECT_EQ(Stem(s.imgTRung[0]), "TR1_0");
    driver.Click(s.imgTRung[6]);
    Press(s, kHint);
    EXPECT_EQ(Stem(s.imgTRung[0]), "TR1_2");
    EXPECT_EQ(Stem(s.imgTRung[2]), "TR1_2");
    EXPECT_EQ(Stem(s.imgTRung[3]), "TR1_0");
    Png(s, "countlearn3_chicks_hint");
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight) << "a hinted chick is not out yet";
    EXPECT_TRUE(s.imgWR.Visible());
    driver.Click(s.imgTRung[0]);
    EXPECT_EQ(Stem(s.imgTRung[0]), "TR1_2") << "locked after the check";
    ContinueUntilAsked(s);
  });
}

TEST_F(CountLearn, FreeCountingSaysEveryCountUpToFifteen) {
  PlayAs<frmCountLearn21>("N1142", [&](frmCountLearn21& s) {
    EXPECT_TRUE(s.btnFlash[0].Visible());
    EXPECT_TRUE(s.btnFlash[4].Visible());
    for (int i : {1, 2, 3, 5}) EXPECT_FALSE(s.btnFlash[i].Visible()) << i;
    EXPECT_EQ(s.lblSo.Caption(), "0");
    EXPECT_EQ(VisibleCount(s.imgThan), 15);
    for (int i = 0; i < 15; ++i) driver.Click(s.imgThan[i]);
    EXPECT_EQ(s.lblSo.Caption(), "15");
    EXPECT_NE(gSpeech.MediaControl, nullptr);
    driver.Click(s.imgThan[3]);
    EXPECT_EQ(s.LitCount(), 15);
    Png(s, "countlearn21_all");
    for (int i = 0; i < 15; ++i) driver.Click(s.imgNgon[i]);
    EXPECT_EQ(s.lblSo.Caption(), "0");
    for (int i : {2, 8, 9}) driver.Click(s.imgThan[i]);
    EXPECT_EQ(s.lblSo.Caption(), "3");
    Png(s, "countlearn21_three");
    EXPECT_EQ(gScore.Score, 0);
    Press(s, kContinue);
    EXPECT_EQ(s.lblSo.Caption(), "0");
    EXPECT_EQ(VisibleCount(s.imgNgon), 0);
    ContinueUntilAsked(s);
  });
}

// Each row shows candles of any of the five designs: all five are named to be drawn ahead on
// every candle, so that a later row finds its drawings in the store, and the names are files.
TEST_F(CountLearn, EveryCandleDesignARowMayShowIsDrawnAhead) {
  const auto designsAhead = [&](const auto& candles, std::set<std::string>& shown) {
    for (const ui::Image& body : candles) {
      std::set<std::string> named;
      for (const std::string& file : body.PicturesToCome()) {
        EXPECT_FALSE(ui::ResolvePicturePath(file).empty()) << file;
        named.insert(ui::ResolvePicturePath(file).stem().string());
      }
      EXPECT_EQ(named.size(), static_cast<size_t>(countlearn::kCandleDesigns));
      EXPECT_TRUE(named.count(Stem(body))) << Stem(body);
      shown.insert(Stem(body));
    }
  };
  std::set<std::string> shown;
  PlayAs<frmCountLearn21>("N1142", [&](frmCountLearn21& s) {
    // Five rows, before the question whether to go on.
    for (int row = 0; row < 5; ++row) {
      designsAhead(s.imgThan, shown);
      driver.Click(s.imgThan[row]);
      Press(s, kContinue);
    }
  });
  PlayAs<frmCountLearn2>("N1143", [&](frmCountLearn2& s) { designsAhead(s.imgThan, shown); });
  EXPECT_GT(shown.size(), 1u) << "rows show several designs";
}

}  // namespace
}  // namespace ard::countingtest
