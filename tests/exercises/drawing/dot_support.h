#pragma once
// Set-up of the tests that play the join screens: the screens and their teacher dialog
// registered, segments drawn with the mouse from point to point, and what the board shows.
#include <string>

#include "exercises/drawing/DotBoard.h"
#include "exercises/drawing/DotGridScreens.h"
#include "tests/exercises/drawing/drawing_support.h"

namespace ard::drawingtest {

class DotScreenTest : public DrawingScreenTest {
 protected:
  void Start(uint32_t seed) {
    StartScreens(seed, &RegisterDotGridScreens, {"frmInputDiemDt"});
    gSettings.GiftDisplay = false;
  }

  // A press and release of one button on a point (or the board).
  void PressOn(ui::Control& c, int button = ui::kLeftButton, float x = -1, float y = -1) {
    driver.MouseDown(c, button, 0, x, y);
    driver.MouseUp(c, button, 0, x, y);
  }
  // Presses point p, moves to q and presses it, as the pupil joins them.
  template <class Screen>
  void Join(Screen& s, int p, int q) {
    PressOn(s.Imgtron[p]);
    driver.MouseMove(s.Imgtron[q]);
    PressOn(s.Imgtron[q]);
  }
  template <class Screen>
  void Join(Screen& s, char a, char b) {
    Join(s, s.Board.Grid.Find(a), s.Board.Grid.Find(b));
  }

  // Lines of the board that show, the one following the mouse included.
  static int LinesShown(const ui::ControlArray<ui::Line>& lines) {
    int n = 0;
    for (const ui::Line& l : lines) n += l.Index() >= 1 && l.Visible();
    return n;
  }
};

}  // namespace ard::drawingtest
