#pragma once
// What the tests of the reading, writing, place-value and relations screens share: the screens
// registered, the speech file kept in the test's own folder, pictures of what a screen shows.
#include <filesystem>
#include <string>

#include "exercises/numbers/NotationScreens.h"
#include "shell/services/Speech.h"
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
  // A minimal continue question: after ProblemsBeforeAsk problems "No" takes the pupil back.
  template <class Screen>
  void NoAfterTheQuestion(std::string_view code, int continueButton) {
    gFrame.LimitProblems = true;
    PlayCode<Screen>(code, [&](Screen& s) { ContinueUntilTheQuestion(s, continueButton); });
  }
};

}  // namespace ard::notationtest
