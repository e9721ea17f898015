#pragma once
// Set-up of the tests that play the point, line, segment and solid screens: the measuring
// screens' fixture (pictures, the continue question, the overlap check) with the figure screens
// registered and the point dialog answering with the test's problem.
#include <string>

#include "exercises/geometry/FigureScreens.h"
#include "state/AppState.h"
#include "tests/exercises/measure/measure_support.h"

namespace ard::measuretest {

class FigureTest : public MeasureTest {
 protected:
  void SetUp() override {
    MeasureTest::SetUp();
    StartScreens(41, &RegisterFigureScreens, {"frmInputDiemDt"});
    gSettings.GiftDisplay = false;
    gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);  // the teacher's screen: the data button is there
    gFrame.LockButtonsAfterCheck = false;
  }

  // Continue until the question; No closes the screen and the launcher, called again, opens
  // `next` (the other screen of the alternating activity), which is closed at once and sets
  // `nextOpened` (once the screen's own loop has ended).
  void ContinueUntilNoOpens(ExerciseForm& s, const std::string& next, bool& nextOpened) {
    driver.ExpectModal(next, [&nextOpened](ui::Form& f) {
      nextOpened = true;
      f.Unload();
    });
    ContinueUntilTheQuestion(s);
  }
};

}  // namespace ard::measuretest
