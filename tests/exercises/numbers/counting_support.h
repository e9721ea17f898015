#pragma once
// Set-up of the tests that play the grade-1 picture screens: the screens registered, a teacher
// dialog that writes the problem a test asks for, and a picture of the screen.
#include <functional>
#include <string>

#include "exercises/numbers/CountingScreens.h"
#include "tests/support/ScreenFixture.h"

namespace ard::countingtest {

using namespace screentest;

constexpr uint32_t kWrongColour = 8421631;

class CountingTest : public ScreenFixture {
 protected:
  void SetUp() override {
    StartScreens(11, &RegisterCountingScreens);
    gSettings.GiftDisplay = false;
    gSettings.ShowSolutionFlag = true;
  }

  // The screen builds one problem from what `fill` writes, as after the teacher's OK.
  void Teach(ExerciseForm& s, std::function<void()> fill) {
    teacherProblem = [fill] {
      gProblem = ProblemRecord{};
      fill();
    };
    driver.Click(s.btnFlash[kTeacherData]);
    teacherProblem = nullptr;
  }

  // Plays `code` from a lesson row in the teacher's mode (the data button present).
  template <class Screen>
  void PlayAs(std::string_view code, std::function<void(Screen&)> play, int mode = 3) {
    gActivity.ExerciseMode = static_cast<short>(mode);
    PlayCode<Screen>(code, std::move(play));
  }

  // The continue question with the activity's problems limited, as the lesson player sets them.
  void ContinueUntilAsked(ExerciseForm& s) {
    gFrame.LimitProblems = true;
    ContinueUntilTheQuestion(s);
  }
};

}  // namespace ard::countingtest
