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
    gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
    gDispatch.CurrentAction = gDispatch.CurrentSubCode = subCode;
    ScreenFixture::Play<Screen>(Screen::kWindowName, std::move(play));
  }

};

}  // namespace ard::timetest
