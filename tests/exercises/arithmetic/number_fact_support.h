#pragma once
// Set-up of the tests that play the table drills and the facts, divisibility, place-value and
// average screens: the program folder of the build, a seeded generator, the screens registered by
// name, teacher-data dialogs that write the problem a test asks for, and the pad and button
// presses of a pupil.
#include <functional>
#include <string>
#include <string_view>

#include "exercises/arithmetic/TableAndNumberFactScreens.h"
#include "tests/support/ScreenFixture.h"

namespace ard::numberfacttest {

using namespace screentest;

constexpr uint32_t kWrongColour = 8421631;

class ScreenTest : public ScreenFixture {
 protected:
  void SetUp() override {
    StartScreens(5, &RegisterTableAndNumberFactScreens, {"frmInputData", "frmInputData2", "frmInputTQTimer"});
  }

  // The screen builds one problem from what `fill` writes on top of the current record, as after
  // the teacher's OK on the data button.
  void Give(ExerciseForm& s, std::function<void()> fill) {
    teacherProblem = std::move(fill);
    driver.Click(s.btnFlash[kTeacherData]);
    teacherProblem = nullptr;
  }

  // Opens the screen by its window name in the teacher's mode (the data button present) and runs
  // `play` on it; the test ends by closing it.
  template <class Screen>
  void Play(std::string_view window, std::function<void(Screen&)> play, ExerciseMode mode = ExerciseMode::Teacher) {
    gActivity.ExerciseMode = static_cast<short>(mode);
    ScreenFixture::Play<Screen>(window, std::move(play));
  }
};

}  // namespace ard::numberfacttest
