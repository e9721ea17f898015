#pragma once
// Set-up of the tests that play the unit-square and unit-cube screens: the measuring screens'
// fixture (pictures, the continue question, the overlap check) with these screens registered,
// a real drag of the tile, and the part of a visit both screens play alike.
#include <string>

#include "exercises/geometry/FigureScreens.h"
#include "exercises/geometry/UnitTileForm.h"
#include "state/AppState.h"
#include "tests/exercises/measure/measure_support.h"

namespace ard::measuretest {

class UnitTileTest : public MeasureTest {
 protected:
  void SetUp() override {
    MeasureTest::SetUp();
    StartScreens(23, &RegisterFigureScreens, {"frmInputClock"});
    gSettings.GiftDisplay = false;
  }

  // Drags the tile from its home so that its corner comes (dx, dy) from the corner of `cell`.
  void DragTile(UnitTileForm& s, int cell, int dx, int dy) {
    const float x = static_cast<float>(s.Cells().Place(cell).left + dx + 100);
    const float y = static_cast<float>(s.Cells().Place(cell).top + dy + 100);
    driver.MouseDown(s.imgDrag, ui::kLeftButton, 0, 100, 100);
    driver.MouseMove(s, ui::kLeftButton, 0, x, y);
    driver.MouseUp(s, ui::kLeftButton, 0, x, y);
  }

  // On a new problem: a wrong answer is marked with the count shown and no more drags; Reset lays
  // the figure out again but keeps the check, so the right answer then scores nothing; the hint
  // writes the count and costs its penalty; Continue until the question, and No closes.
  void WrongResetRightHintAndClose(UnitTileForm& s) {
    Press(s, kContinue);
    EXPECT_TRUE(s.imgDrag.Visible());
    const int score = gScore.Score;
    const std::string right = std::to_string(s.Cells().Size());
    Type(right == "1" ? "2" : "1");
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_EQ(s.txtDA.ForeColor(), 16744703u);
    EXPECT_TRUE(s.lblda.Visible());
    EXPECT_EQ(s.lblda.Caption(), right);
    EXPECT_FALSE(s.imgDrag.Visible()) << "no more drags after a check";
    Png(s, std::string(s.Name()) + "_wrong");
    Press(s, kReset);
    EXPECT_TRUE(s.imgDrag.Visible());
    EXPECT_TRUE(s.swfdayso.Visible());
    EXPECT_TRUE(s.txtDA.Text().empty());
    EXPECT_FALSE(s.lblda.Visible());
    EXPECT_EQ(s.Cells().Placed(), 0);
    for (char digit : right) PadKey(s, std::string(1, digit));
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, score) << "a reset problem does not score again";
    Press(s, kContinue);
    Press(s, kHint);
    EXPECT_EQ(s.txtDA.Text(), std::to_string(s.Cells().Size()));
    EXPECT_EQ(gScore.Score, score - gScore.HintPenalty);
    ContinueUntilTheQuestion(s);
  }
};

}  // namespace ard::measuretest
