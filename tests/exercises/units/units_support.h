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

  void Png(const ui::Form& f, const std::string& name) {
    EXPECT_TRUE(render::WriteFormPng(f, (Pictures() / (name + ".png")).string())) << name;
  }
  void Type(const std::string& text) { driver.TypeHere(text); }

  // Continue four times more (problems 2 to 5 stay), then the question comes and No closes the
  // screen, handing the activity back. `counted` is the problem count the screen starts with.
  void ContinueUntilTheQuestion(ExerciseForm& s, int counted = 1) {
    for (int problem = counted + 1; problem <= 5; ++problem) {
      Press(s, kContinue);
      EXPECT_EQ(gScore.ProblemCount, problem);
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

}  // namespace ard::unitstest
