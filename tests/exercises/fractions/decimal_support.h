#pragma once
// Set-up of the tests that play the decimal screens: the screens registered by name, a seeded
// generator, teacher dialogs that write the problem a test asks for, and pictures of the work
// area.
#include <string>

#include "exercises/fractions/DecimalScreens.h"
#include "tests/support/ScreenFixture.h"

namespace ard::dectest {

using namespace screentest;

class DecimalScreenTest : public ScreenFixture {
 protected:
  void SetUp() override {
    StartScreens(29, &RegisterDecimalScreens, {"frmInputData", "frmInputData2", "frmInputClock"});
    gSettings.ShowSolutionFlag = true;
    gSettings.GiftDisplay = false;
  }
};

}  // namespace ard::dectest
