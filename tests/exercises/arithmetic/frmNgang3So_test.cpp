// frmNgang3So played as a pupil plays it: signs, the centred line, the comma rules of the
// keyboard and the pad, checks, hints, Reset and Continue.
#include <algorithm>

#include "arithmetic_support.h"

#include "exercises/arithmetic/frmNgang3So.h"
#include "platform/ui/Keys.h"

namespace ard::arithtest {
namespace {

using Texts = std::vector<std::string>;
// Ink colours read back from ForeColor: kYellow for a right digit or one not yet checked, kWrong
// for a digit the check rejected.
constexpr uint32_t kYellow = 0x80FFFF, kWrong = 8421631;

class Ngang3SoScreen : public ArithmeticTest {
 protected:
  // Both dispatch codes are set before the screen opens, and the modal step is registered first
  // because OpenScreen runs the form modally and play happens inside that call.
  void Play(const char* subCode, std::function<void(frmNgang3So&)> play) {
    gDispatch.CurrentAction = gDispatch.CurrentSubCode = subCode;
    bool ran = false;
    driver.ExpectModal("frmNgang3So", [&](ui::Form& f) {
      ran = true;
      play(static_cast<frmNgang3So&>(f));
      // A play that closed the form itself skips this; otherwise the unload ends the modal run so
      // OpenScreen can return.
      if (f.Loaded()) f.Unload();
    });
    EXPECT_TRUE(OpenScreen("frmNgang3So"));
    // Catches the case where the handler, and so every check inside play, was never run.
    EXPECT_TRUE(ran);
  }
  // A decimal number held as an integer and its count of decimal places: {225, 2} is 2,25 and {25,
  // 0} is 25.
  struct Term {
    int mantissa, places;
  };
  // Writes the whole problem into the shared gProblem. Operator code 0 is plus and 1 is minus. It
  // is static so that the captureless lambdas handed to Give can call it.
  static void Line(Term a, int op1, Term b, int op2, Term c) {
    gProblem.Operand1 = a.mantissa;
    gProblem.Operand1Decimals = static_cast<int16_t>(a.places);
    gProblem.Operand2 = b.mantissa;
    gProblem.Operand2Decimals = static_cast<int16_t>(b.places);
    gProblem.Operand3 = c.mantissa;
    gProblem.Operand3Decimals = static_cast<int16_t>(c.places);
    gProblem.Operator1 = static_cast<int16_t>(op1);
    gProblem.Operator2 = static_cast<int16_t>(op2);
  }
};

TEST_F(Ngang3SoScreen, PlusThenMinusAndTheCaretMovesRight) {
  Play("2108", [&](frmNgang3So& s) {
    Give(s, [] { Line({25, 0}, 0, {13, 0}, 1, {8, 0}); });
    // The index is the operator's place in the line; lblDau1 holds the plus signs and lblDau2 the
    // minus signs, and one of the two shows at each place.
    EXPECT_TRUE(s.lblDau1[0].Visible());
    EXPECT_FALSE(s.lblDau2[0].Visible());
    EXPECT_FALSE(s.lblDau1[1].Visible());
    EXPECT_TRUE(s.lblDau2[1].Visible());
    // 25 + 13 - 8 = 30, one digit a box. ASSERT because the lines below index both boxes; a
    // failure leaves only the lambda, so Play still unloads the form.
    ASSERT_EQ(s.ExpectedAnswers, (Texts{"3", "0"}));
    // The chain: 25 + 13 - 8 = and the boxes, 150 apart; the bar under the boxes. A box is 250
    // wide, room for a digit of the line's size and its margins.
    EXPECT_EQ(s.lblDau1[0].Left(), s.lblTH1.Left() + s.lblTH1.Width() + 150);
    EXPECT_EQ(s.lblTH3.Left(), s.lblDau2[1].Left() + s.lblDau2[1].Width() + 150);
    EXPECT_EQ(s.txtKetQua[0].Left(), s.lblDauBang.Left() + s.lblDauBang.Width() + 150);
    EXPECT_EQ(s.txtKetQua[1].Left(), s.txtKetQua[0].Left() + 250);
    EXPECT_EQ(s.shKe.Left(), s.txtKetQua[0].Left());
    EXPECT_EQ(s.shKe.Width(), 500);
    // Centred by the line's computed width, the answer label or the wider boxes standing for the
    // answer.
    const int total = s.lblTH1.Width() + s.lblDau1[0].Width() + s.lblTH2.Width() + s.lblDau1[1].Width() +
                      s.lblTH3.Width() + s.lblDauBang.Width() + std::max(s.lblKQDung.Width(), 500) + 900;
    // The 900 in the total is six gaps of 150 between the seven items of the line.
    EXPECT_EQ(s.lblTH1.Left(), (10380 - total) / 2);
    Type("3");
    EXPECT_EQ(Focused(s), 1);
    Type("0");
    Press(s, kCheck);
    EXPECT_EQ(gScore.Score, 5);
    for (const ui::TextBox& b : s.txtKetQua) EXPECT_EQ(b.ForeColor(), kYellow);
    EXPECT_EQ(s.imgWR.Picture()->Path().stem(), "rightAnser");  // the second picture set
    EXPECT_FALSE(s.swfdayso.Visible());
  });
}

TEST_F(Ngang3SoScreen, OtherOperatorPairsAreTwoMinusSigns) {
  Play("2108", [&](frmNgang3So& s) {
    Give(s, [] { Line({50, 0}, 1, {20, 0}, 1, {5, 0}); });
    EXPECT_TRUE(s.lblDau2[0].Visible());
    EXPECT_TRUE(s.lblDau2[1].Visible());
    EXPECT_FALSE(s.lblDau1[0].Visible());
    EXPECT_EQ(s.ExpectedAnswers, (Texts{"2", "5"}));
    // Codes 3 and 0 give 25 as well, which is 50 - 20 - 5, although neither code is the minus
    // code.
    Give(s, [] { Line({50, 0}, 3, {20, 0}, 0, {5, 0}); });
    EXPECT_EQ(s.ExpectedAnswers, (Texts{"2", "5"}));
  });
}

TEST_F(Ngang3SoScreen, AWholeAnswerRefusesTheCommaAndThePadsCommaEmptiesTheBox) {
  // 1,5 + 2,25 + 0,25 = 4: the first problem has decimals, so the pad has a comma key.
  Play("2108", [&](frmNgang3So& s) {
    Give(s, [] { Line({15, 1}, 0, {225, 2}, 0, {25, 2}); });
    // The sum 4,00 loses its comma and trailing zeros, which leaves a single box.
    ASSERT_EQ(s.ExpectedAnswers, (Texts{"4"}));
    EXPECT_FALSE(s.CommaAllowed());
    Type(",");
    EXPECT_EQ(s.txtKetQua[0].Text(), "");
    Type("4");
    EXPECT_EQ(s.txtKetQua[0].Text(), "4");
    // With one box there is nowhere to move on to, so the focus stays after the digit.
    EXPECT_EQ(Focused(s), 0);
    s.PadKey(",");  // emptied, and the caret stays
    EXPECT_EQ(s.txtKetQua[0].Text(), "");
    EXPECT_EQ(s.CurrentBox, 0);
  });
}

TEST_F(Ngang3SoScreen, DecimalAnswerWithThePad) {
  Play("5103a", [&](frmNgang3So& s) {
    EXPECT_EQ(FileOf(s.swfdayso.MovieName()), "mangsophay.swf");
    Give(s, [] { Line({1, 1}, 0, {1, 1}, 0, {2, 1}); });  // 0,1 + 0,1 + 0,2
    // The comma takes a box of its own, so 0,4 needs three.
    ASSERT_EQ(s.ExpectedAnswers, (Texts{"0", ",", "4"}));
    Pad(s, {"0", ",", "5"});
    EXPECT_EQ(Boxes(s), (Texts{"0", ",", "5"}));
    EXPECT_EQ(s.txtKetQua[1].Alignment(), ui::kAlignCenter);
    Pad(s, {"thua"});  // clears the current box and keeps the caret there
    EXPECT_EQ(s.txtKetQua[2].Text(), "");
    EXPECT_EQ(s.CurrentBox, 2);
    Pad(s, {"3"});
    // The boxes now read 0,3 against 0,4: the check fails as a whole, but only the last box
    // changes colour.
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_EQ(s.txtKetQua[0].ForeColor(), kYellow);
    EXPECT_EQ(s.txtKetQua[2].ForeColor(), kWrong);
    EXPECT_TRUE(s.lblKQDung.Visible());
    EXPECT_EQ(s.lblKQDung.Caption(), "0,4");
    EXPECT_FALSE(s.swfdayso.Visible());
    // The keys still move while the feedback shows; typing does not.
    driver.Key(ui::VK_HOME);
    EXPECT_EQ(Focused(s), 0);
    Type("1");
    EXPECT_EQ(s.txtKetQua[0].Text(), "0");
    Press(s, kReset);
    EXPECT_EQ(Boxes(s), (Texts{"", "", ""}));
    EXPECT_EQ(s.txtKetQua[2].ForeColor(), kYellow);
    EXPECT_TRUE(s.swfdayso.Visible());
    EXPECT_FALSE(s.lblKQDung.Visible());
  });
}

TEST_F(Ngang3SoScreen, EmptyCheckArrowsAndHint) {
  Play("2108", [&](frmNgang3So& s) {
    // One point pays for the first hint only. The two later hints leave the score at 0, which the
    // final score of exactly 5 confirms.
    gScore.Score = 1;
    Give(s, [] { Line({125, 0}, 0, {250, 0}, 0, {300, 0}); });  // 675
    // With every box empty the check is not counted and the pad stays up.
    s.CheckAnswer();
    EXPECT_EQ(gScore.CheckCount, 0);
    EXPECT_TRUE(s.swfdayso.Visible());
    driver.Key(ui::VK_END);
    EXPECT_EQ(Focused(s), 2);
    driver.Key(ui::VK_RIGHT);  // swallowed on the last box
    EXPECT_EQ(Focused(s), 2);
    EXPECT_EQ(s.txtKetQua[2].SelStart(), 0);
    // Back to box 0, because a hint fills the current box and then moves the caret on.
    driver.Key(ui::VK_HOME);
    Press(s, kHint);
    EXPECT_EQ(gScore.Score, 0);
    EXPECT_EQ(Boxes(s), (Texts{"6", "", ""}));
    EXPECT_EQ(Focused(s), 1);
    Press(s, kHint);
    Press(s, kHint);
    EXPECT_EQ(Boxes(s), (Texts{"6", "7", "5"}));
    Press(s, kCheck);
    // Digits filled in by hints count as the pupil's own, so the check is right and earns the full
    // 5.
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, 5);
  });
}

TEST_F(Ngang3SoScreen, ContinueRebuildsTheBoxesAndTeacherDataUsesItsCode) {
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  Play("2108", [&](frmNgang3So& s) {
    // Must be set before the button is pressed, which puts this problem on the screen: 1000 + 2000
    // + 3000 = 6000, hence four boxes.
    teacherProblem = [] { Line({1000, 0}, 0, {2000, 0}, 0, {3000, 0}); };
    Press(s, kTeacherData);
    EXPECT_EQ(dialogCodes.back(), "08");
    EXPECT_EQ(s.BoxCount(), 4);
    Type("6");
    Press(s, kCheck);  // three boxes left empty
    // One filled box is enough for the check to count, unlike an empty line, and the missing
    // digits make it wrong.
    EXPECT_FALSE(gScore.LastCheckRight);
    Press(s, kContinue);
    EXPECT_FALSE(s.lblKQDung.Visible());
    EXPECT_FALSE(s.imgWR.Visible());
    EXPECT_TRUE(s.swfdayso.Visible());
    // Continue makes a new problem whose length is not known here, so the box count is compared
    // with its own answer rather than a number.
    EXPECT_EQ(s.BoxCount(), static_cast<int>(s.ExpectedAnswers.size()));
    for (const ui::TextBox& b : s.txtKetQua) {
      EXPECT_EQ(b.Text(), "");
      EXPECT_EQ(b.ForeColor(), kYellow);
    }
    EXPECT_EQ(Focused(s), 0);
  });
}

}  // namespace
}  // namespace ard::arithtest
