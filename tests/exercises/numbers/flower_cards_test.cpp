// Finding objects of a shape under flower cards: the deal, the turning rule and the marks on
// their own, then the screen played from its action code by clicking cards as a pupil does.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "exercises/numbers/FlowerCards.h"
#include "exercises/numbers/ShapeScreens.h"
#include "exercises/numbers/frmClickIMG.h"
#include "problems/draw/Random.h"
#include "state/AppState.h"
#include "tests/exercises/measure/measure_support.h"
#include "tests/support/Readability.h"
#include "tests/support/PupilAnswers.h"

namespace ard {
namespace {

using namespace screentest;
using numbers::FlowerCards;

// A picture filter that refuses nothing, so a deal may draw on every group and picture number.
bool AllUsable(int, int) { return true; }

// Counts by group whether a card is up or down, so it tells what lies on the table and not what
// the pupil has found.
int CountOf(const FlowerCards& c, int group) {
  int n = 0;
  for (int i = 0; i < FlowerCards::kCards; ++i) n += c.Card(i).group == group;
  return n;
}

TEST(FlowerCards, ExactlyTheAskedObjectsLieUnderTheCards) {
  SeedRandom(8);
  for (int target = 1; target <= 4; ++target)
    for (int count = 3; count <= 5; ++count) {
      FlowerCards c;
      c.Deal(target, count, AllUsable);
      // Exactly the count, not at least: one more object of the asked shape among the other cards
      // would leave a right card that the pupil has no turn for.
      EXPECT_EQ(CountOf(c, target), count);
      for (int i = 0; i < FlowerCards::kCards; ++i) {
        const auto& card = c.Card(i);
        EXPECT_GE(card.group, 1);
        EXPECT_LE(card.group, 4);
        EXPECT_GE(card.picture, 1);
        EXPECT_LE(card.picture, 9);
        EXPECT_GE(card.back, 1);
        EXPECT_LE(card.back, 4);
        EXPECT_FALSE(card.faceUp);
      }
    }
  FlowerCards c;
  c.Deal(4, 5, AllUsable);
  EXPECT_EQ(c.Question(), "Bạn hãy lật các bông hoa lên để tìm 5 vật có dạng hình tam giác?");
  // The teacher's count is kept to the twelve cards; a group without pictures is never dealt,
  // nor asked for; a missing picture never lies under a card.
  const struct {
    // A count of 0 is raised to 1 and 40 is cut to 12, where every card holds an asked object.
    // Group 3 is refused by the filter below and group 9 does not exist, so both fall back to
    // group 1.
    int target, count, wantTarget, wantCount;
  } cases[] = {{2, 0, 2, 1}, {2, 40, 2, 12}, {3, 4, 1, 4}, {9, 4, 1, 4}};
  // Group 1 keeps just pictures 1 and 2, so the two cases that ask for four of its objects also
  // need a picture to be dealt more than once.
  const auto usable = [](int g, int p) { return g != 3 && !(g == 1 && p > 2); };
  for (const auto& k : cases) {
    c.Deal(k.target, k.count, usable);
    EXPECT_EQ(c.TargetShape(), k.wantTarget) << k.target;
    EXPECT_EQ(c.TargetCount(), k.wantCount) << k.count;
    // Counted against the deal's own target, because the requested group may have been replaced.
    EXPECT_EQ(CountOf(c, c.TargetShape()), c.TargetCount());
    for (int i = 0; i < FlowerCards::kCards; ++i) EXPECT_TRUE(usable(c.Card(i).group, c.Card(i).picture));
  }
}

TEST(FlowerCards, AtMostTheCountIsUpAndTheMarksTellWhatIsWrong) {
  SeedRandom(9);
  FlowerCards c;
  c.Deal(2, 3, AllUsable);
  std::vector<int> asked, others;
  // With 3 of the 12 cards asked for, this gives three indices in asked and nine in others, enough
  // for the fixed subscripts below.
  for (int i = 0; i < FlowerCards::kCards; ++i) (c.Card(i).group == 2 ? asked : others).push_back(i);
  EXPECT_TRUE(c.Turn(asked[0]));
  EXPECT_TRUE(c.Turn(others[0]));
  EXPECT_TRUE(c.Turn(others[1]));
  EXPECT_FALSE(c.Turn(asked[1]));  // three up already
  EXPECT_FALSE(c.Card(asked[1]).faceUp);
  EXPECT_FALSE(c.IsRight());
  // A mark of false is a card that is up but not asked for, true is an asked card still face down,
  // and no value means the card already lies as it should.
  EXPECT_EQ(c.Mark(others[0]), std::optional<bool>(false));
  EXPECT_EQ(c.Mark(asked[1]), std::optional<bool>(true));
  EXPECT_EQ(c.Mark(asked[0]), std::nullopt);
  EXPECT_EQ(c.Mark(others[2]), std::nullopt);
  // Turning a card that is up puts it down and frees its turn: two wrong cards go down, two asked
  // ones come up, and with asked[0] that makes the three needed.
  EXPECT_TRUE(c.Turn(others[0]));  // down makes room
  EXPECT_TRUE(c.Turn(others[1]));
  EXPECT_TRUE(c.Turn(asked[1]));
  EXPECT_TRUE(c.Turn(asked[2]));
  EXPECT_TRUE(c.IsRight());
  c.TurnAllDown();
  EXPECT_FALSE(c.IsRight());
  EXPECT_EQ(CountOf(c, 2), 3);  // the objects stay
}

class FlowerScreenTest : public measuretest::MeasureTest {
 protected:
  void SetUp() override {
    measuretest::MeasureTest::SetUp();
    StartScreens(17, &RegisterShapeScreens, {"frmInputDiemDt"});
    gSettings.GiftDisplay = false;
  }
  void TurnAsked(frmClickIMG& s, bool asked, int upTo) { TurnFlowerCards(driver, s, asked, upTo); }
  // Gives the bare file name, or an empty string when the image holds no picture, so the tests can
  // compare without a null check.
  static std::string Stem(const ui::Image& image) {
    return image.Picture() ? image.Picture()->Path().stem().string() : std::string();
  }
};

TEST_F(FlowerScreenTest, FindingTheObjectsScoresAtTheFirstCheck) {
  PlayCode<frmClickIMG>("1130", [&](frmClickIMG& s) {
    const int target = s.Cards().TargetShape();
    // Played from its code, the screen picks group 1, 2 or 4; group 3 comes up in the teacher's
    // test below.
    EXPECT_TRUE(target == 1 || target == 2 || target == 4);
    EXPECT_EQ(s.lblCauhoi.Caption(), s.Cards().Question());
    EXPECT_EQ(SmallTexts(s), std::vector<std::string>{}) << "the question reads at the default window";
    EXPECT_EQ(CutTexts(s), std::vector<std::string>{});
    EXPECT_FALSE(s.swfdayso.Visible());
    EXPECT_EQ(Stem(s.PicIMG[0]).substr(0, 1), "H");
    // This press must not count as a check, or the full points expected below for the first check
    // would be lost.
    Press(s, kCheck);  // no card clicked yet: nothing
    EXPECT_FALSE(s.imgWR.Visible());
    TurnAsked(s, true, s.Cards().TargetCount());
    Png(s, "clickimg_found");
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, gScore.PointsPerRight);
    // Without the lock these clicks would turn the found cards down again, and IsRight would no
    // longer hold.
    for (int i = 0; i < FlowerCards::kCards; ++i) driver.Click(s.PicIMG[i]);  // locked
    EXPECT_TRUE(s.Cards().IsRight());
    Press(s, kReset);  // every card down, the objects in place
    EXPECT_FALSE(s.Locked());
    EXPECT_FALSE(s.Cards().IsRight());
    TurnAsked(s, false, 1);
    EXPECT_NE(Stem(s.PicIMG[0]), "");
  });
}

TEST_F(FlowerScreenTest, WrongCheckAndHintMarkTheCards) {
  gSettings.ShowSolutionFlag = true;
  PlayCode<frmClickIMG>("1130", [&](frmClickIMG& s) {
    gScore.Score = 10;
    // One wrong card up and the asked ones down make both kinds of mark appear at the hint.
    TurnAsked(s, false, 1);
    Press(s, kHint);
    EXPECT_EQ(gScore.Score, 10 - gScore.HintPenalty);
    for (int i = 0; i < FlowerCards::kCards; ++i) {
      const auto mark = s.Cards().Mark(i);
      EXPECT_EQ(s.imgDungsai[i].Visible(), mark.has_value()) << i;
      if (mark) {
        // The mark borrows its picture from imgDS: element 0 for an asked card still down, element
        // 1 for a wrong card that is up.
        EXPECT_EQ(s.imgDungsai[i].Picture(), s.imgDS[*mark ? 0 : 1].Picture());
      }
    }
    Png(s, "clickimg_hint");
    // The search ends because the wrong card turned above is still up and carries a false mark.
    int wrong = 0;
    while (!s.imgDungsai[wrong].Visible() || s.Cards().Mark(wrong) != std::optional<bool>(false)) ++wrong;
    driver.Click(s.imgDungsai[wrong]);  // the mark turns its card down and goes
    EXPECT_FALSE(s.Cards().Card(wrong).faceUp);
    EXPECT_FALSE(s.imgDungsai[wrong].Visible());
    // The helper has to pick the same card again, since the check below looks for the mark at the
    // index found before.
    TurnAsked(s, false, 1);
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_TRUE(s.imgDungsai[wrong].Visible());
    Png(s, "clickimg_wrong");
    EXPECT_EQ(measuretest::FirstOverlap({&s.PicTable, &s.lblMark, &s.imgWR}), "");
    EXPECT_EQ(measuretest::FirstOverlap({&s.lblCauhoi, &s.PicIMG[0], &s.PicIMG[1], &s.PicIMG[2], &s.PicIMG[3],
                                         &s.PicIMG[4], &s.PicIMG[8], &s.PicIMG[11]}),
              "");
    // Compared with the count before the press, so the test does not depend on how many problems
    // were counted earlier.
    const int before = gScore.ProblemCount;
    Press(s, kContinue);
    EXPECT_EQ(gScore.ProblemCount, before + 1);
    EXPECT_FALSE(s.Locked());
    for (const ui::Image& mark : s.imgDungsai) EXPECT_FALSE(mark.Visible());
  });
}

TEST_F(FlowerScreenTest, TeacherSetsCountAndShape) {
  Play<frmClickIMG>("1130", [&](frmClickIMG& s) {
    // ProblemMax carries the number of objects and ProblemOption the shape; 6 lies above the
    // counts of 3 to 5 tried on the deal alone.
    Give(s, [] {
      gProblem.ProblemMax = 6;
      gProblem.ProblemOption = 3;
    });
    EXPECT_EQ(openedMode, 25);
    // Staying at 3 also shows that the screen has pictures for this group, as the deal would
    // otherwise fall back to another.
    EXPECT_EQ(s.Cards().TargetShape(), 3);
    EXPECT_EQ(s.Cards().TargetCount(), 6);
    EXPECT_EQ(s.lblCauhoi.Caption(), "Bạn hãy lật các bông hoa lên để tìm 6 vật có dạng hình chữ nhật?");
    // The longest question reads whole.
    EXPECT_EQ(SmallTexts(s), std::vector<std::string>{});
    EXPECT_EQ(CutTexts(s), std::vector<std::string>{});
    Png(s, "clickimg_longest_question");
  });
}

}  // namespace
}  // namespace ard
