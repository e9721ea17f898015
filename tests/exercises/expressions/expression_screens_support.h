#pragma once
// What the tests of the expression screens share: the check that the pieces shown stay inside
// their container and clear of one another, and the continue question answered No.
#include <functional>
#include <string>
#include <vector>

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

}  // namespace ard::screentest
