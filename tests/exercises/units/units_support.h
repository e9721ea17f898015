#pragma once
// Set-up of the tests that play the quantity and time-story screens: the program folder, a seeded
// generator, the screens registered, the three teacher dialogs they open, and pictures of what
// they show (with the overlap check of the PNG writer).
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "exercises/units/QuantityScreens.h"
#include "dispatch/Random.h"
#include "exercises/units/UnitsLook.h"
#include "tests/support/ScreenFixture.h"

namespace ard::unitstest {

using namespace screentest;

class UnitsTest : public ScreenFixture {
 protected:
  void SetUp() override {
    StartScreens(11, &RegisterQuantityScreens, {"frmInputTinhtoanDL", "frmInputCalenders", "frmInputTQTimer"});
    gSettings.GiftDisplay = false;
    // The random activities draw from the program's one generator, as BindProgram binds it.
    SetDispatchRandomSource([](int low, int high) { return static_cast<int>(RandomNumber(low, high)); });
  }
  void TearDown() override {
    SetDispatchRandomSource(nullptr);
    ScreenFixture::TearDown();
  }

  // The screen builds one problem from what `fill` writes on the cleared record, as after the
  // teacher's OK.
  void Give(ExerciseForm& s, std::function<void()> fill) { GiveByDataButton(s, std::move(fill)); }

  // Opens the screen in the teacher's mode (the data button present).
  template <class Screen>
  void Play(std::function<void(Screen&)> play, int mode = 3) {
    gActivity.ExerciseMode = static_cast<short>(mode);
    ScreenFixture::Play<Screen>(Screen::kWindowName, std::move(play));
  }

  void Type(const std::string& text) { driver.TypeHere(text); }

  // The continue question as every screen reaches it, from `counted` problems made so far.
  void ContinueUntilTheQuestion(ExerciseForm& s, int counted = 1) {
    EXPECT_EQ(gScore.ProblemCount, counted);
    ScreenFixture::ContinueUntilTheQuestion(s);
  }
};

}  // namespace ard::unitstest
