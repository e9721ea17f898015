#pragma once
// Set-up of the tests that play the written-arithmetic screens: the program folder of the build,
// a seeded generator, the screens registered by name, and a teacher-data dialog that writes the
// problem a test wants (the screens build a problem from the record when the dialog says OK).
#include <functional>
#include <string>
#include <vector>

#include "exercises/arithmetic/ArithmeticScreens.h"
#include "shell/frame/DigitBoxFrame.h"
#include "tests/support/ScreenFixture.h"

namespace ard::arithtest {

using namespace screentest;

class ArithmeticTest : public ScreenFixture {
 protected:
  void SetUp() override { StartScreens(7, &RegisterArithmeticScreens); }

  static void Whole(int operation, int a, int b) {
    gProblem.Operation = static_cast<int16_t>(operation);
    gProblem.Operand1 = a;
    gProblem.Operand2 = b;
  }

  static std::vector<std::string> Boxes(const DigitBoxFrame& s) {
    std::vector<std::string> texts;
    for (const ui::TextBox& b : s.txtKetQua) texts.push_back(b.Text());
    return texts;
  }
  // The file name of a Windows-style path.
  static std::string FileOf(const std::string& path) { return path.substr(path.find_last_of('\\') + 1); }
  static int Focused(const DigitBoxFrame& s) {
    for (const ui::TextBox& b : s.txtKetQua)
      if (b.HasFocus()) return b.Index();
    return -1;
  }
  // Types into whatever box has the focus.
  void Type(const std::string& text) { driver.TypeHere(text); }
};

}  // namespace ard::arithtest
