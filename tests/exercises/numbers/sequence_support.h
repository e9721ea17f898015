#pragma once
// What the tests of the sequence, triple, Roman numeral and common denominator screens share:
// the screens registered with their teacher dialogs, pictures of what they show, and the walk
// to the continue question.
#include <string>

#include "exercises/numbers/SequenceScreens.h"
#include "platform/render/Png.h"
#include "tests/support/ScreenFixture.h"

namespace ard::sequencetest {

using namespace screentest;

class SequenceTest : public ScreenFixture {
 protected:
  void SetUp() override {
    StartScreens(17, &RegisterSequenceScreens, {"frmInputDiemDt", "frmInputData2"});
    gSettings.GiftDisplay = false;
  }
  void Png(const ui::Form& f, const std::string& name) {
    EXPECT_TRUE(render::WriteFormPng(f, (Pictures() / (name + ".png")).string())) << name;
  }
  static std::string PictureStem(const ui::Image& image) {
    return image.Picture() ? image.Picture()->Path().stem().string() : std::string();
  }
  // Continue until the question after ProblemsBeforeAsk problems; No hands the activity back.
  void ContinueUntilNo(ExerciseForm& s) {
    bool asked = false;
    driver.ExpectModal("Dialog", [&](ui::Form& d) {
      asked = true;
      driver.Click(d, "cmdKhong");
    });
    for (int i = 0; i < 8 && s.Loaded(); ++i) Press(s, kContinue);
    EXPECT_TRUE(asked);
    EXPECT_FALSE(s.Loaded());
  }
};

}  // namespace ard::sequencetest
