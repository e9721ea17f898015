// The division with final zeros: the struck zeros after both numbers, the short division of
// what is left, the board widened by the zeros and still centred.
#include "tests/exercises/arithmetic/division_support.h"
#include "tests/support/Readability.h"

#include "exercises/arithmetic/frmChia0.h"

namespace ard::divtest {
namespace {

class FinalZeros : public DivisionScreenTest {
 protected:
  void SetUp() override {
    DivisionScreenTest::SetUp();
    gDispatch.CurrentAction = gDispatch.CurrentSubCode = "4156";
  }
  void GiveZeros(frmChia0& s, int dividend, int divisor, int zeros) {
    Give(s, [=] {
      gProblem.Operand1 = dividend;
      gProblem.Operand2 = divisor;
      gProblem.ProblemOption = static_cast<int16_t>(zeros);
    });
  }
};

TEST_F(FinalZeros, PlayedThroughFromTheActionCode) {
  PlayCode<frmChia0>("4156", [&](frmChia0& s) {
    const int k = gProblem.ProblemOption;
    EXPECT_GE(k, 1);
    EXPECT_LE(k, 4);
    EXPECT_EQ(s.lblTH11.Caption(), std::string(static_cast<size_t>(k), '0'));
    EXPECT_TRUE(s.lblTH11.Font().Strikethrough);
    TypeTheWholeDivision(driver, s);
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    Png(s, "frmChia0_4156_right.png");
    driver.Click(s.btnFlash[kClose]);
  });
}

TEST_F(FinalZeros, TwentyFourThousandByThreeHundred) {
  Play<frmChia0>("frmChia0", [&](frmChia0& s) {
    GiveZeros(s, 24, 3, 2);
    EXPECT_EQ(dialogCodes, std::vector<std::string>{"18"});
    for (const ui::Label* l : {&s.lblTH11, &s.lblTH22, &s.lblTH11DA, &s.lblTH22DA}) EXPECT_EQ(l->Caption(), "00");
    EXPECT_EQ(s.lblTH1.Caption(), "24");
    EXPECT_EQ(s.lblTH2.Caption(), "3");
    // The zeros after each number, the same small gap apart on both panels; the bar after the
    // dividend's zeros.
    const int gap = TextLeft(s.lblTH11) - RightEdge(s.lblTH1);
    EXPECT_GT(gap, 0);
    EXPECT_LT(gap, 210);
    EXPECT_EQ(TextLeft(s.lblTH22) - RightEdge(s.lblTH2), gap);
    EXPECT_EQ(TextLeft(s.lblTH11DA) - RightEdge(s.lblTH1DA), gap);
    EXPECT_EQ(TextLeft(s.lblTH22DA) - RightEdge(s.lblTH2DA), gap);
    EXPECT_EQ(s.PicDoc[0].Left(), RightEdge(s.lblTH11) + 50);
    EXPECT_EQ(RightEdge(s.lblTH11DA), s.PicDoc[1].Left() - 50);
    // One quotient box (8), one worksheet box under the 4 (0), never under the zeros.
    ASSERT_EQ(s.txtKetQua.Count(), 1);
    ASSERT_EQ(s.txtChia.Count(), 1);
    EXPECT_EQ(s.txtChia[0].Left(), RightEdge(s.lblTH1) - 220);
    EXPECT_EQ(s.Sheet().Expected(arith::QuotientBox(0)), "8");
    EXPECT_EQ(s.Sheet().Expected(arith::WorksheetBox(0)), "0");
    // The header and the numbers read whole at the default window; the pad takes a finger.
    EXPECT_EQ(SmallTexts(s), std::vector<std::string>{});
    EXPECT_EQ(CutTexts(s), std::vector<std::string>{});
    EXPECT_EQ(SmallKeys(s.swfdayso), std::vector<std::string>{});
    Png(s, "frmChia0_24000_300.png");
  });
}

TEST_F(FinalZeros, TwelveHundredFiftyByFifty) {
  Play<frmChia0>("frmChia0", [&](frmChia0& s) {
    GiveZeros(s, 125, 5, 1);
    TypeTheWholeDivision(driver, s);
    EXPECT_EQ(QuotientRow(s), "25");
    const int e = RightEdge(s.lblTH1);
    EXPECT_EQ(s.txtChia[0].Text(), "2");
    EXPECT_EQ(s.txtChia[0].Left(), e - 2 * 220);  // under the 2 of 125
    EXPECT_EQ(s.txtChia[1].Text(), "5");
    EXPECT_EQ(s.txtChia[1].Left(), e - 220);       // the 5 brought down under the units
    EXPECT_EQ(s.txtChia[2].Text(), "0");
    s.txtKetQua[1].SetText("4");
    Press(s, kCheck);
    ASSERT_TRUE(s.picKq.Visible());
    EXPECT_EQ(RightEdge(s.lblCHIA[1]), RightEdge(s.lblTH1DA));
    Png(s, "frmChia0_1250_50_wrong.png");
  });
}

TEST_F(FinalZeros, FourZerosWidenTheBoardWhichStaysCentred) {
  Play<frmChia0>("frmChia0", [&](frmChia0& s) {
    GiveZeros(s, 84, 4, 1);
    const int narrow = s.picPT.Width();
    const int oneZero = TextWidthOf(s.lblTH11);
    GiveZeros(s, 84, 4, 4);
    EXPECT_EQ(s.lblTH22.Caption(), "0000");
    const int z = TextWidthOf(s.lblTH11);
    EXPECT_EQ(s.picPT.Width() - narrow, 3 * (z - oneZero));  // the bar and both numbers' zeros
    EXPECT_EQ(s.PicNgang[0].Width(), 210 * 3 + z);
    EXPECT_EQ(s.picPT.Left(), arith::kBoardWidth / 2 - s.picPT.Width() / 2);
    Png(s, "frmChia0_840000_40000.png");
  });
}

TEST_F(FinalZeros, CheckWithNothingTypedReturnsTheFocusToTheQuotient) {
  Play<frmChia0>("frmChia0", [&](frmChia0& s) {
    GiveZeros(s, 125, 5, 1);
    driver.Click(s.txtKetQua[1]);
    driver.Click(s.txtChia[1]);
    Press(s, kCheck);
    EXPECT_EQ(gScore.CheckCount, 0);
    EXPECT_TRUE(s.txtKetQua[1].HasFocus());
  });
}

}  // namespace
}  // namespace ard::divtest
