// The decimal-quotient division: the comma in the quotient, a 0 appended to every remainder, the
// input running through the comma and the appended zeros, the comma key and the pad's clear key.
#include "tests/exercises/arithmetic/division_support.h"

#include "exercises/arithmetic/frmChiaRuRG.h"

namespace ard::divtest {
namespace {

using arith::QuotientBox;
using arith::WorksheetBox;

class DecimalDivision : public DivisionScreenTest {
 protected:
  void SetUp() override {
    DivisionScreenTest::SetUp();
    gDispatch.CurrentAction = gDispatch.CurrentSubCode = "51100";
  }
  void GiveDecimal(frmChiaRuRG& s, int dividend, int divisor, int result, int decimals) {
    Give(s, [=] {
      gProblem.Operand1 = dividend;
      gProblem.Operand2 = divisor;
      gProblem.Result = result;
      gProblem.ResultDecimals = static_cast<int16_t>(decimals);
    });
  }
  // The boxes in the order the focus visits them, written as "q0 w0 ...".
  static std::string Visits(const frmChiaRuRG& s) {
    std::string out;
    for (arith::BoardBox b : s.Sheet().TypingOrder()) out += std::string(out.empty() ? "" : " ") + (b.worksheet ? "w" : "q") + std::to_string(b.index);
    return out;
  }
};

TEST_F(DecimalDivision, PlayedThroughFromTheActionCode) {
  PlayCode<frmChiaRuRG>("51100", [&](frmChiaRuRG& s) {
    EXPECT_GE(gProblem.ResultDecimals, 1);
    EXPECT_EQ(s.Sheet().Form(), arith::DivisionForm::Decimal);
    EXPECT_EQ(s.imgText.Caption(), "Chia số tự nhiên cho số tự nhiên:");
    EXPECT_TRUE(s.swfdayso.FindHotSpot(","));
    EXPECT_TRUE(s.swfdayso.FindHotSpot("thua"));
    TypeTheWholeDivision(driver, s);
    Png(s, "frmChiaRuRG_51100_typed.png");
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    driver.Click(s.btnFlash[kClose]);
  });
}

TEST_F(DecimalDivision, OneHundredTwentyFiveByTwo) {
  Play<frmChiaRuRG>("frmChiaRuRG", [&](frmChiaRuRG& s) {
    GiveDecimal(s, 125, 2, 625, 1);
    EXPECT_EQ(dialogCodes, std::vector<std::string>{"23"});
    EXPECT_EQ(s.lblKQDA.Caption(), "62,5");
    // Quotient 6, worksheet 0 and 5, quotient 2, worksheet 1, the comma, the appended 0,
    // quotient 5, the final 0.
    EXPECT_EQ(Visits(s), "q0 w0 w1 q1 w2 q2 w3 q3 w4");
    const int e = RightEdge(s.lblTH1);
    EXPECT_EQ(s.txtChia[0].Left(), e - 2 * 220);  // "05" under the tens and the units
    EXPECT_EQ(s.txtChia[1].Left(), e - 220);
    EXPECT_EQ(s.txtChia[2].Left(), e - 220);      // the 1 under the units,
    EXPECT_EQ(s.txtChia[3].Left(), e);            // its 0 one place right
    EXPECT_EQ(s.txtChia[4].Left(), e);            // the final 0 under that 0
    EXPECT_EQ(s.txtChia[4].Top(), 460 + 2 * 465);
    EXPECT_EQ(s.PicDoc[0].Left(), e + 50 + 210);  // room for the appended place
    EXPECT_EQ(s.PicDoc[0].Height(), 2 * 465 + 930);
    EXPECT_EQ(s.PicNgang[0].Width(), 210 * 5);
    Png(s, "frmChiaRuRG_125_2.png");

    TypeTheWholeDivision(driver, s);
    EXPECT_EQ(QuotientRow(s), "62,5");
    // The comma stands centred in its box once the input has left it.
    EXPECT_EQ(s.txtKetQua[2].Alignment(), ui::kAlignCenter);
    s.txtChia[4].SetText("5");
    Press(s, kCheck);
    ASSERT_TRUE(s.picKq.Visible());
    const std::vector<std::string> rows{"05", "10", "0"};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(s.lblCHIA[i].Caption(), rows[static_cast<size_t>(i)]);
    const int j = RightEdge(s.lblTH1DA);
    EXPECT_EQ(RightEdge(s.lblCHIA[0]), j);        // under the units
    EXPECT_EQ(RightEdge(s.lblCHIA[1]), j + 210);  // one place right of the units
    EXPECT_EQ(RightEdge(s.lblCHIA[2]), j + 210);  // under the appended 0
    Png(s, "frmChiaRuRG_125_2_wrong.png");
  });
}

TEST_F(DecimalDivision, WorkedExamples) {
  struct Case {
    int dividend, divisor, result, decimals;
    const char* quotient;
    std::vector<std::string> rows;  // the solution panel's rows
  };
  const Case cases[] = {
      {15, 2, 75, 1, "7,5", {"10", "0"}},
      {1, 4, 25, 2, "0,25", {"10", "20", "0"}},
      {3, 40, 75, 3, "0,075", {"30", "300", "200", "0"}},
      {7, 16, 4375, 4, "0,4375", {"70", "60", "120", "80", "0"}},
      {987, 8, 123375, 3, "123,375", {"18", "27", "30", "60", "40", "0"}},
  };
  Play<frmChiaRuRG>("frmChiaRuRG", [&](frmChiaRuRG& s) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(c.dividend) + " : " + std::to_string(c.divisor));
      GiveDecimal(s, c.dividend, c.divisor, c.result, c.decimals);
      TypeTheWholeDivision(driver, s);
      EXPECT_EQ(QuotientRow(s), c.quotient);
      std::vector<std::string> rows;
      for (const ui::Label& l : s.lblCHIA) rows.push_back(l.Caption());
      EXPECT_EQ(rows, c.rows);
    }
    EXPECT_EQ(Visits(s), "q0 w0 w1 q1 w2 w3 q2 w4 q3 w5 q4 w6 w7 q5 w8 w9 q6 w10");
    Png(s, "frmChiaRuRG_987_8.png");
  });
}

TEST_F(DecimalDivision, CommaKeyPadClearAndHint) {
  gScore.Score = 4;
  Play<frmChiaRuRG>("frmChiaRuRG", [&](frmChiaRuRG& s) {
    GiveDecimal(s, 125, 2, 625, 1);
    // A "," typed into a digit box of the quotient stays there and is wrong at the check.
    driver.TypeHere(",");
    EXPECT_EQ(s.txtKetQua[0].Text(), ",");
    EXPECT_TRUE(s.txtChia[0].HasFocus());
    // A "," typed or tapped in the worksheet changes nothing.
    driver.TypeHere(",");
    EXPECT_EQ(s.txtChia[0].Text(), "");
    Pad(s, {","});
    EXPECT_EQ(s.txtChia[0].Text(), "");
    EXPECT_TRUE(s.txtChia[0].HasFocus());
    // The pad's clear key empties the current box and keeps the input there.
    Pad(s, {"0"});
    EXPECT_TRUE(s.txtChia[1].HasFocus());
    driver.Click(s.txtChia[0]);
    Pad(s, {"thua"});
    EXPECT_EQ(s.txtChia[0].Text(), "");
    EXPECT_TRUE(s.txtChia[0].HasFocus());
    // The hint on the comma box writes "," and moves on to the first appended 0.
    driver.Click(s.txtKetQua[2]);
    Press(s, kHint);
    EXPECT_EQ(gScore.Score, 3);
    EXPECT_EQ(s.txtKetQua[2].Text(), ",");
    EXPECT_TRUE(s.txtChia[3].HasFocus());
    EXPECT_EQ(s.txtKetQua[2].Alignment(), ui::kAlignCenter);
    // Back in the comma box its text stands left, where the caret is.
    driver.Click(s.txtKetQua[2]);
    EXPECT_EQ(s.txtKetQua[2].Alignment(), ui::kAlignLeft);
    Press(s, kCheck);
    EXPECT_EQ(s.txtKetQua[0].ForeColor(), arith::kWrongBox);
    EXPECT_EQ(s.txtKetQua[2].ForeColor(), arith::kBoardWhite);
  });
}

TEST_F(DecimalDivision, RightArrowPastTheFinalRemainderGoesToTheQuotient) {
  Play<frmChiaRuRG>("frmChiaRuRG", [&](frmChiaRuRG& s) {
    GiveDecimal(s, 3, 40, 75, 3);
    driver.Click(s.txtChia[s.txtChia.UBound()]);
    driver.Key(ui::VK_RIGHT);
    EXPECT_TRUE(s.txtKetQua[0].HasFocus());
    EXPECT_FALSE(s.CaretInWorksheet);
  });
}

TEST_F(DecimalDivision, TeacherDataWithoutDecimalsGivesTheShortBoard) {
  Play<frmChiaRuRG>("frmChiaRuRG", [&](frmChiaRuRG& s) {
    GiveDecimal(s, 1234, 12, 102, 0);
    EXPECT_EQ(s.Sheet().Form(), arith::DivisionForm::Short);
    EXPECT_EQ(s.lblKQDA.Caption(), "102");
    TypeTheWholeDivision(driver, s);
    EXPECT_EQ(s.txtChia[0].Text(), "0");  // 003: the short board's padding
  });
}

}  // namespace
}  // namespace ard::divtest
