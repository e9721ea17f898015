#pragma once
// Set-up of the tests that play the drawing-tool screens: a seeded generator, the screens and
// their teacher dialog registered, pictures of what they show (with the overlap check of the
// PNG writer), where their boards and feedback stand, and the run of Continue up to the question.
#include <string>
#include <vector>

#include "exercises/drawing/DrawingToolScreens.h"
#include "platform/ui/Shapes.h"
#include "tests/support/FrameGeometry.h"
#include "tests/support/ScreenFixture.h"

namespace ard::drawingtest {

using namespace screentest;

class DrawingScreenTest : public ScreenFixture {
 protected:
  void Start(uint32_t seed) {
    StartScreens(seed, &RegisterDrawingToolScreens, {"frmInputCalenders"});
    gSettings.GiftDisplay = false;
  }

  // As the pupil sees the screen: the board under the score and above the button bar, with all
  // it shows inside it, and the feedback that shows beside it, covering nothing.
  static void ExpectBoardClear(const ExerciseForm& s, const ui::PictureBox& board) {
    EXPECT_FALSE(RectOf(board).Meets(RectOf(s.lblMark))) << "the board covers the score";
    EXPECT_FALSE(RectOf(board).Meets(BarPlate())) << "the board covers the button bar";
    const FormRect inside{0, 0, board.ScaleWidth(), board.ScaleHeight()};
    for (const ui::Control* c : board.Children()) {
      if (!c->Visible() || ui::As<ui::Line>(const_cast<ui::Control*>(c))) continue;
      const FormRect at{c->Left(), c->Top(), c->Left() + c->Width(), c->Top() + c->Height()};
      EXPECT_TRUE(inside.Holds(at)) << c->Name() << "(" << c->Index() << ") runs off the board";
    }
    for (const ui::Control* f : {static_cast<const ui::Control*>(&s.swfWR), static_cast<const ui::Control*>(&s.imgWR)}) {
      if (f->Visible()) {
        EXPECT_EQ(CoveredBy(s, *f), std::vector<std::string>{}) << f->Name();
      }
    }
  }
};

}  // namespace ard::drawingtest
