// What the counting-by-doing pictures keep and the hint they give, without the screens.
#include <gtest/gtest.h>

#include <initializer_list>

#include "exercises/numbers/CountingByDoing.h"

namespace ard::numbers {
namespace {

// Drives the counting-by-doing model without a screen: a test starts it with a target, acts on
// pictures by index, then reads the counts, looks and verdict. WithLook gathers the indexes that
// share one look, in ascending order, so a hint can be compared with a whole list at once. Reset
// clears the acts but keeps the target, so the same problem can be played again.
std::vector<int> WithLook(const CountingByDoing& p, DoingLook look) {
  std::vector<int> out;
  for (int i = 0; i < p.Size(); ++i)
    if (p.Look(i) == look) out.push_back(i);
  return out;
}

TEST(CountingByDoing, PuttingACandleOutKeepsTheActAndCountsNothing) {
  CountingByDoing candles(12, true);
  candles.Start(3);
  EXPECT_FALSE(candles.Answered());
  EXPECT_FALSE(candles.PutOut(0)) << "an unlit candle has no flame";
  EXPECT_TRUE(candles.Light(5));
  EXPECT_FALSE(candles.Light(5)) << "a burning candle is clicked on its flame";
  EXPECT_TRUE(candles.PutOut(5));
  // The act is remembered apart from the flames: nothing burns, yet the problem is answered, and
  // the check judges 0 against 3.
  EXPECT_TRUE(candles.Answered());
  EXPECT_EQ(candles.DoneCount(), 0);
  EXPECT_FALSE(candles.Check());
  EXPECT_TRUE(candles.Locked());
  EXPECT_FALSE(candles.Light(1)) << "locked after the check";
  candles.Reset();
  EXPECT_FALSE(candles.Locked());
  EXPECT_FALSE(candles.Answered());
  EXPECT_EQ(candles.Target(), 3);
  // Twelve candles have indexes 0 to 11, so 12 is one past the end. The lock is already lifted
  // here, so the refusal comes from the index.
  EXPECT_FALSE(candles.Light(12));
  EXPECT_FALSE(candles.Light(-1));
}

TEST(CountingByDoing, HintMarksTheHighestTooManyOrShowsTheFirstMissing) {
  const struct {
    bool candles;
    int target;
    std::initializer_list<int> done;
    std::vector<int> tooMany, missing;
    int countedAfter;
  } cases[] = {
      // Six lit of four: the two lit with the highest indexes are marked and still burn.
      {true, 4, {0, 2, 3, 7, 9, 11}, {9, 11}, {}, 6},
      // Two lit of four: the first two unlit get the hint flame and count as lit.
      {true, 4, {1, 3}, {}, {0, 2}, 4},
      // Chicks: the hinted ones still have to be clicked.
      {false, 5, {0, 4}, {}, {1, 2, 3}, 2},
      {false, 1, {3, 20}, {20}, {}, 2},
      {false, 3, {0, 1, 2}, {}, {}, 3},
      {false, 21, {}, {}, {}, 21},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    CountingByDoing p(c.candles ? 12 : 21, c.candles);
    p.Start(c.target);
    for (int i : c.done) EXPECT_TRUE(c.candles ? p.Light(i) : p.Toggle(i));
    p.Hint();
    EXPECT_EQ(WithLook(p, DoingLook::TooMany), c.tooMany);
    // With nothing clicked all 21 pictures are missing, so the size says enough and no list is
    // written out.
    if (c.target == 21) {
      EXPECT_EQ(WithLook(p, DoingLook::Missing).size(), 21u);
      continue;
    }
    EXPECT_EQ(WithLook(p, DoingLook::Missing), c.missing);
    EXPECT_EQ(p.DoneCount(), c.countedAfter);
    p.Hint();  // a second hint changes nothing more
    EXPECT_EQ(p.DoneCount(), c.countedAfter);
  }
}

TEST(CountingByDoing, HintedPicturesTurnByAClick) {
  CountingByDoing chicks(21, false);
  chicks.Start(2);
  chicks.Hint();
  EXPECT_EQ(WithLook(chicks, DoingLook::Missing), (std::vector<int>{0, 1}));
  EXPECT_TRUE(chicks.Toggle(0));
  // The click turns a hinted picture into a done one. Picture 1 still has only its hint and is not
  // counted, hence 1.
  EXPECT_EQ(chicks.Look(0), DoingLook::Done);
  EXPECT_EQ(chicks.DoneCount(), 1);

  CountingByDoing candles(12, true);
  candles.Start(1);
  candles.Light(4);
  candles.Light(6);
  candles.Hint();
  // Two burn for a target of one, so one is too many, and 6 is the higher index.
  EXPECT_EQ(candles.Look(6), DoingLook::TooMany);
  EXPECT_TRUE(candles.PutOut(6)) << "a marked flame goes out like any other";
  EXPECT_TRUE(candles.Right());
}

TEST(CountingByDoing, TheCapStopsLightingButNotPuttingOut) {
  CountingByDoing candles(15, false, 15);
  candles.Start(0);
  for (int i = 0; i < 15; ++i) EXPECT_TRUE(candles.Light(i));
  EXPECT_EQ(candles.DoneCount(), 15);
  CountingByDoing capped(5, false, 2);
  capped.Start(0);
  EXPECT_TRUE(capped.Light(0));
  EXPECT_TRUE(capped.Light(1));
  // Picture 2 is unlit, but two flames already fill the cap of 2. Putting out 0 frees a place for
  // it.
  EXPECT_FALSE(capped.Light(2));
  EXPECT_TRUE(capped.PutOut(0));
  EXPECT_TRUE(capped.Light(2));
}

}  // namespace
}  // namespace ard::numbers
