#pragma once
// What the tests of the reading, writing, place-value and relations screens share: the screens
// registered, the speech file kept in the test's own folder, pictures of what a screen shows.
#include <filesystem>
#include <string>

#include "exercises/numbers/NotationScreens.h"
#include "platform/render/Png.h"
#include "shell/Speech.h"
#include "tests/support/ScreenFixture.h"

namespace ard::notationtest {

using namespace screentest;

class NotationTest : public ScreenFixture {
 protected:
  void SetUp() override {
    StartScreens(31, &RegisterNotationScreens, {"frmInputData", "frmInputClock"});
    std::filesystem::create_directories(Pictures() / "speech");
    SetSpeechFolderForTesting(Pictures() / "speech");
  }
  void TearDown() override {
    SetSpeechFolderForTesting({});
    ResetSpeechState();
    ScreenFixture::TearDown();
  }
  void Png(const ui::Form& f, const std::string& name) {
    EXPECT_TRUE(render::WriteFormPng(f, (Pictures() / (name + ".png")).string(), 1));
  }
  // A minimal continue question: after ProblemsBeforeAsk problems "No" takes the pupil back.
  template <class Screen>
  void NoAfterTheQuestion(std::string_view code, int continueButton) {
    gFrame.LimitProblems = true;
    PlayCode<Screen>(code, [&](Screen& s) {
      for (int i = 0; i < gSettings.ProblemsBeforeAsk; ++i) Press(s, continueButton);
      driver.ExpectModal("Dialog", [&](ui::Form& f) { driver.Click(f, "cmdKhong"); });
      Press(s, continueButton);
      EXPECT_FALSE(s.Loaded());
    });
  }
};

}  // namespace ard::notationtest
