/*
 * Binds one DotBoard to the screen's controls and routes button presses and clearing through it,
 * so that grid data and controls change together.
 */
#include "exercises/drawing/JoinScreen.h"

#include "state/AppState.h"

namespace ard::drawing {

FrameConfig JoinScreen::Config() { return {.background = 0, .padMovie = "mangsobe.swf"}; }

JoinScreen::JoinScreen(std::string name, FrameConfig config, std::string marksName)
    : ExerciseForm(std::move(name), std::move(config)),
      Marks(this, std::move(marksName)),
      Board(Pic, shCham, Imgtron, lblPoint, Line1, Marks) {
  Pic.SetAutoRedraw(true);
}

void JoinScreen::ButtonPress(int index) {
  Board.Cancel();
  ExerciseForm::ButtonPress(index);
}

void JoinScreen::ClearDrawing() {
  // ClearSegments leaves the joins, so they go separately; Sync comes last to show the emptied
  // grid.
  Board.Grid.ClearSegments();
  Board.Grid.ClearJoins();
  Board.Sync();
}

}  // namespace ard::drawing
