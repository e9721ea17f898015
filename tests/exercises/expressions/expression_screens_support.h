#pragma once
// What the tests of the expression screens share: the check that the pieces shown stay inside
// their container and clear of one another, the continue question answered No, and the start of
// the two expression screens' tests.
#include <functional>
#include <string>
#include <vector>

#include "dispatch/Random.h"
#include "exercises/expressions/ExpressionScreens.h"
#include "tests/support/ScreenFixture.h"

namespace ard::screentest {

// Every visible piece inside width x height and apart from every other visible piece.
inline void ExpectApart(const std::vector<const ui::Control*>& pieces, int width, int height, const std::string& what) {
  auto name = [](const ui::Control& c) { return c.Name() + "(" + std::to_string(c.Index()) + ")"; };
  for (size_t i = 0; i < pieces.size(); ++i) {
    const ui::Control& p = *pieces[i];
    if (!p.Visible()) continue;
    EXPECT_TRUE(p.Left() >= 0 && p.Top() >= 0 && p.Left() + p.Width() <= width && p.Top() + p.Height() <= height)
        << what << ": " << name(p) << " leaves its place";
    for (size_t j = i + 1; j < pieces.size(); ++j) {
      const ui::Control& q = *pieces[j];
      if (!q.Visible()) continue;
      const bool apart = p.Left() + p.Width() <= q.Left() || q.Left() + q.Width() <= p.Left() ||
                         p.Top() + p.Height() <= q.Top() || q.Top() + q.Height() <= p.Top();
      EXPECT_TRUE(apart) << what << ": " << name(p) << " overlaps " << name(q);
    }
  }
}

// With ProblemsBeforeAsk = 1, the second Continue asks whether to go on; the pupil says No.
// Returns how often the question came.
inline int ContinueUntilNo(testing::TestDriver& driver, const std::function<void()>& pressContinue) {
  int asked = 0;
  pressContinue();
  driver.ExpectModal("Dialog", [&](ui::Form& f) {
    ++asked;
    driver.Click(f, "cmdKhong");
  });
  pressContinue();
  return asked;
}

// The expression screens played by a pupil: solutions shown, no rewards, 5 points a right answer,
// 1 a hint, and the random activities drawing from the program's one generator.
class ExpressionScreenTest : public ScreenFixture {
 protected:
  void StartExpressionScreens(uint32_t seed, const char* dialog) {
    StartScreens(seed, &RegisterExpressionScreens, {dialog});
    gSettings.GiftDisplay = false;
    gSettings.ShowSolutionFlag = true;
    gActivity.ExerciseMode = 1;
    gScore.PointsPerRight = 5;
    gScore.HintPenalty = 1;
    SetDispatchRandomSource([](int low, int high) { return static_cast<int>(RandomNumber(low, high)); });
  }
  void TearDown() override {
    SetDispatchRandomSource(nullptr);
    ScreenFixture::TearDown();
  }
};

}  // namespace ard::screentest
