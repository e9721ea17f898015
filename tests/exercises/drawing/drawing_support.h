#pragma once
// Set-up of the tests that play the drawing-tool screens: a seeded generator, the screens and
// their teacher dialog registered, pictures of what they show (with the overlap check of the
// PNG writer) and the run of Continue up to the question.
#include <string>

#include "exercises/drawing/DrawingToolScreens.h"
#include "platform/render/Png.h"
#include "tests/support/ScreenFixture.h"

namespace ard::drawingtest {

using namespace screentest;

class DrawingScreenTest : public ScreenFixture {
 protected:
  void Start(uint32_t seed) {
    StartScreens(seed, &RegisterDrawingToolScreens, {"frmInputCalenders"});
    gSettings.GiftDisplay = false;
  }

  void Png(const ui::Form& f, const std::string& name) {
    EXPECT_TRUE(render::WriteFormPng(f, (Pictures() / (name + ".png")).string())) << name;
  }

  // Continue until the set number of problems is passed; then the question comes and No closes
  // the screen, handing the activity back.
  void ContinueUntilTheQuestion(ExerciseForm& s) {
    for (int guard = 0; gScore.ProblemCount <= gSettings.ProblemsBeforeAsk && guard < 10; ++guard) Press(s, kContinue);
    bool asked = false;
    driver.ExpectModal("Dialog", [&](ui::Form& d) {
      asked = true;
      driver.Click(d, "cmdKhong");
    });
    Press(s, kContinue);
    EXPECT_TRUE(asked);
    EXPECT_FALSE(s.Loaded());
  }
};

}  // namespace ard::drawingtest
