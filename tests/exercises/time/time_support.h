#pragma once
// Set-up of the tests that play the clock and calendar screens: the program folder, a seeded
// generator, the screens registered, the two teacher dialogs they open, pictures of what they
// show (with the overlap check of the PNG writer) and the run of Continue up to the question.
#include <functional>
#include <string>

#include "exercises/time/TimeScreens.h"
#include "tests/support/ScreenFixture.h"

namespace ard::timetest {

using namespace screentest;

class TimeTest : public ScreenFixture {
 protected:
  void SetUp() override {
    StartScreens(7, &RegisterTimeScreens, {"frmInputClock", "frmInputCalenders"});
    gSettings.GiftDisplay = false;
  }

  // Opens the screen in the teacher's mode (the data button present) for sub-code `subCode`.
  template <class Screen>
  void Play(const std::string& subCode, std::function<void(Screen&)> play) {
    gActivity.ExerciseMode = 3;
    gDispatch.CurrentAction = gDispatch.CurrentSubCode = subCode;
    ScreenFixture::Play<Screen>(Screen::kWindowName, std::move(play));
  }

  void Png(const ui::Form& f, const std::string& name) {
    EXPECT_TRUE(render::WriteFormPng(f, (Pictures() / (name + ".png")).string())) << name;
  }
  // The same at 180 %, as a 1920 x 1080 window shows it.
  void PngLarge(const ui::Form& f, const std::string& name) {
    EXPECT_TRUE(render::WriteFormPng(f, (Pictures() / (name + ".png")).string(), 1.8)) << name;
  }

  // Continue until problem 5 has been shown, then the question comes and No closes the screen,
  // handing the activity back.
  void ContinueUntilTheQuestion(ExerciseForm& s) {
    for (int guard = 0; gScore.ProblemCount < 5 && guard < 10; ++guard) {
      Press(s, kContinue);
      ASSERT_TRUE(s.Loaded());
    }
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

}  // namespace ard::timetest
