// The short division screen: only the remainders under the dividend, padded with zeros to the
// divisor's digits; the solution panel's rows ending under the digit brought down; a check with
// nothing typed doing nothing at all; the longest quotients the sub-codes make.
#include "tests/exercises/arithmetic/division_support.h"

#include "exercises/arithmetic/frmChiaRG.h"
#include "platform/ui/Keys.h"

namespace ard::divtest {
namespace {

class ShortDivision : public DivisionScreenTest {
 protected:
  void SetUp() override {
    DivisionScreenTest::SetUp();
    gDispatch.CurrentAction = gDispatch.CurrentSubCode = "3227";  // 2 to 4 digits by 2..9, a remainder
  }
};

TEST_F(ShortDivision, PlayedThroughFromTheActionCode) {
  PlayCode<frmChiaRG>("3227", [&](frmChiaRG& s) {
    EXPECT_NE(gProblem.Operand1 % gProblem.Operand2, 0);
    EXPECT_EQ(s.imgText.Caption(), "Thực hiện phép chia có nhẩm sau:");
    EXPECT_TRUE(s.txtKetQua[0].HasFocus());
    TypeTheWholeDivision(driver, s);
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, 5);
    Png(s, "frmChiaRG_3227_right.png");
    driver.Click(s.btnFlash[kClose]);
  });
}

TEST_F(ShortDivision, RemaindersPaddedToTheDivisorsDigits) {
  Play<frmChiaRG>("frmChiaRG", [&](frmChiaRG& s) {
    GiveDivision(s, 1234, 12);
    EXPECT_EQ(dialogCodes, std::vector<std::string>{"06"});
    ASSERT_EQ(s.txtChia.Count(), 8);
    const int e = RightEdge(s.lblTH1);
    // Row 0: "0", "0", "3" under the 1, the 2 and the 3; row 1 "0", "3", "4"; row 2 "1", "0".
    EXPECT_EQ(s.txtChia[1].Left(), e - 4 * 220);
    EXPECT_EQ(s.txtChia[2].Left(), e - 2 * 220);
    EXPECT_EQ(s.txtChia[0].Top(), 460);
    EXPECT_EQ(s.txtChia[3].Top(), 460 + 465);
    EXPECT_EQ(s.txtChia[7].Left(), e - 2 * 220);
    EXPECT_EQ(s.PicDoc[0].Height(), 465 * 2 + 930);
    EXPECT_FALSE(s.PicGachT[0].Visible());  // no lines in the short form
    // The pupil types the leading zeros too.
    driver.TypeHere("1");
    driver.TypeHere("0");
    driver.TypeHere("0");
    driver.TypeHere("3");
    EXPECT_TRUE(s.txtKetQua[1].HasFocus());
    driver.TypeHere("0");
    driver.TypeHere("4");  // should be 0: a wrong digit and empty boxes
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_EQ(s.txtChia[3].ForeColor(), arith::kWrongBox);
    EXPECT_EQ(s.txtChia[0].ForeColor(), arith::kBoardWhite);
    ASSERT_TRUE(s.picKq.Visible());
    const int j = RightEdge(s.lblTH1DA);
    EXPECT_EQ(s.lblCHIA[0].Caption(), "003");
    EXPECT_EQ(RightEdge(s.lblCHIA[0]), j - 210);  // ends under the 3
    EXPECT_EQ(s.lblCHIA[1].Caption(), "034");
    EXPECT_EQ(RightEdge(s.lblCHIA[1]), j);  // under the 4
    EXPECT_EQ(s.lblCHIA[2].Caption(), "10");
    EXPECT_EQ(RightEdge(s.lblCHIA[2]), j);
    EXPECT_EQ(s.lblCHIA[1].Top(), s.lblCHIA[0].Top() + s.lblCHIA[0].Height());
    EXPECT_FALSE(s.lblXX[0].Visible());
    Png(s, "frmChiaRG_1234_12_wrong.png");
  });
}

TEST_F(ShortDivision, WorkedExamples) {
  struct Case {
    int dividend, divisor;
    const char* quotient;
    std::vector<std::string> worksheet;  // every worksheet box in creation order
  };
  const Case cases[] = {
      {84, 4, "21", {"0", "4", "0"}},
      {6215, 3, "2071", {"0", "2", "2", "1", "0", "5", "2"}},
      {9, 2, "4", {"1"}},
      {98, 12, "8", {"2"}},  // one-digit quotient: the remainder not padded
  };
  Play<frmChiaRG>("frmChiaRG", [&](frmChiaRG& s) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(c.dividend) + " : " + std::to_string(c.divisor));
      GiveDivision(s, c.dividend, c.divisor);
      TypeTheWholeDivision(driver, s);
      EXPECT_EQ(QuotientRow(s), c.quotient);
      std::vector<std::string> typed;
      for (const ui::TextBox& box : s.txtChia) typed.push_back(box.Text());
      EXPECT_EQ(typed, c.worksheet);
      if (c.dividend == 9) {
        EXPECT_EQ(s.PicDoc[0].Height(), 930);
        EXPECT_EQ(s.txtChia[0].Left(), RightEdge(s.lblTH1) - 220);
      }
    }
  });
}

TEST_F(ShortDivision, CheckWithNothingTypedDoesNothingAtAll) {
  Play<frmChiaRG>("frmChiaRG", [&](frmChiaRG& s) {
    GiveDivision(s, 6215, 3);
    driver.Click(s.txtChia[2]);
    Press(s, kCheck);
    EXPECT_EQ(gScore.CheckCount, 0);
    EXPECT_FALSE(s.imgWR.Visible());
    EXPECT_EQ(s.txtChia[2].ForeColor(), arith::kBoardWhite);
    EXPECT_TRUE(s.txtChia[2].HasFocus());  // no focus change either
  });
}

// The longest problems of the screen: a nine-digit quotient (sub-code "4155") and a nine-digit
// dividend by a three-digit divisor; the board lengthens to hold every row.
TEST_F(ShortDivision, LongestProblemsStayOnTheBoard) {
  Play<frmChiaRG>("frmChiaRG", [&](frmChiaRG& s) {
    GiveDivision(s, 999999999, 2);
    EXPECT_EQ(s.Sheet().QuotientCount(), 9);
    for (const ui::TextBox& box : s.txtChia) {
      EXPECT_LE(box.Top() + box.Height(), s.picPT.Height());
      EXPECT_GE(box.Left(), 0);
    }
    EXPECT_LE(s.picPT.Left() + s.picPT.Width(), s.PicTable.Width());
    TypeTheWholeDivision(driver, s);
    s.txtChia[0].SetText("5");
    Press(s, kCheck);
    EXPECT_LE(s.picKq.Left() + s.picKq.Width(), s.picPT.Left());
    Png(s, "frmChiaRG_999999999_2_wrong.png");

    GiveDivision(s, 987654321, 123);
    EXPECT_EQ(s.Sheet().QuotientText(), "8029709");
    TypeTheWholeDivision(driver, s);
    Png(s, "frmChiaRG_987654321_123.png");
  });
}

}  // namespace
}  // namespace ard::divtest
