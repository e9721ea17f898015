#pragma once
// Set-up of the tests that play the written-division and column multiplication screens: the
// program folder of the build, a seeded generator, the screens registered by name, a teacher-data
// dialog that writes the problem a test wants, and a few ways to look at a board.
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Fonts.h"
#include "worksheets/DivisionBoard.h"
#include "exercises/arithmetic/DivisionScreens.h"
#include "tests/support/ScreenFixture.h"

namespace ard::divtest {

using namespace screentest;

class DivisionScreenTest : public ScreenFixture {
 protected:
  void SetUp() override { StartScreens(17, &RegisterDivisionScreens); }

  // The division screens' pictures are of the work area, the caret included.
  std::filesystem::path Png(const ui::Form&, const std::string& name) { return ScreenFixture::Png(name); }

  void GiveDivision(ExerciseForm& s, int dividend, int divisor) {
    Give(s, [=] {
      gProblem.Operand1 = dividend;
      gProblem.Operand2 = divisor;
    });
  }
};

// The board as the pupil filled it: the quotient boxes' texts, then every worksheet row read
// left to right ("." for a cell without a box, "_" for an empty box).
inline std::string QuotientRow(const arith::DivisionBoard& s) {
  std::string out;
  for (const ui::TextBox& box : s.txtKetQua) out += box.Text().empty() ? "_" : box.Text();
  return out;
}

// Types every expected character in the order the input goes, by keyboard, and checks that the
// focus visits the boxes in the sheet's typing order.
inline void TypeTheWholeDivision(testing::TestDriver& driver, arith::DivisionBoard& s) {
  for (arith::BoardBox b : s.Sheet().TypingOrder()) {
    ui::TextBox* box = s.BoxOf(b);
    ASSERT_TRUE(box);
    ASSERT_TRUE(box->HasFocus()) << (b.worksheet ? "worksheet box " : "quotient box ") << b.index;
    driver.TypeHere(s.Sheet().Expected(b));
  }
}

// Where a box's right edge lies, in the worksheet panel's twips.
inline int RightEdge(const ui::Control& c) { return c.Left() + c.Width(); }

// How wide a label's text is, and where the text of a right-aligned label begins (its box may
// reach further left).
inline int TextWidthOf(const ui::Label& l) { return ui::TextWidthTwips(l.Font(), l.Caption()); }
inline int TextLeft(const ui::Label& l) { return RightEdge(l) - TextWidthOf(l); }

}  // namespace ard::divtest
