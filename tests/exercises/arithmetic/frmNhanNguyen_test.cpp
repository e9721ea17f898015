// The column multiplication screen played as a pupil plays it: the rows of boxes, the caret's
// walk, the keys, the hint and the pad, the check with the worked solution, reset and continue.
#include "tests/exercises/arithmetic/division_support.h"

#include "exercises/arithmetic/frmNhanNguyen.h"
#include "platform/ui/Keys.h"

namespace ard::divtest {
namespace {

class ColumnMultiplication : public DivisionScreenTest {
 protected:
  void SetUp() override {
    DivisionScreenTest::SetUp();
    gDispatch.CurrentAction = gDispatch.CurrentSubCode = "3115";
  }
  void Give(frmNhanNguyen& s, int a, int b) {
    DivisionScreenTest::Give(s, [=] {
      gProblem.Operand1 = a;
      gProblem.Operand2 = b;
    });
  }
  static std::string Boxes(const frmNhanNguyen& s) {
    std::string out;
    for (const ui::TextBox& box : s.txtKetQua) out += box.Text().empty() ? "_" : box.Text();
    return out;
  }
  // Types every box's digit in box order.
  void TypeAll(frmNhanNguyen& s) {
    for (int k = 0; k < s.Sheet().BoxCount(); ++k) {
      ASSERT_TRUE(s.txtKetQua[k].HasFocus()) << "box " << k;
      driver.TypeHere(s.Sheet().Cells()[static_cast<size_t>(k)].Expected);
    }
  }
};

TEST_F(ColumnMultiplication, PlayedThroughFromTheActionCode) {
  PlayCode<frmNhanNguyen>("3115", [&](frmNhanNguyen& s) {
    EXPECT_EQ(s.lblTH1[0].Caption(), std::to_string(gProblem.Operand1));
    EXPECT_EQ(s.lblTH2[0].Caption(), std::to_string(gProblem.Operand2));
    EXPECT_TRUE(s.imgAnimal.Picture());
    EXPECT_TRUE(s.txtKetQua[0].HasFocus());
    EXPECT_EQ(ui::App::Get().Caret().bitmap, s.PicCusor.Picture());
    TypeAll(s);
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, 5);
    Png(s, "frmNhanNguyen_3115_right.png");
    driver.Click(s.btnFlash[kClose]);
  });
}

TEST_F(ColumnMultiplication, OneHundredTwentyThreeTimesFortyFive) {
  Play<frmNhanNguyen>("frmNhanNguyen", [&](frmNhanNguyen& s) {
    Give(s, 123, 45);
    EXPECT_EQ(dialogCodes, std::vector<std::string>{"09"});
    ASSERT_EQ(s.txtKetQua.Count(), 10);
    // Row r starts 220 further left and 465 lower; the product under the second bar.
    EXPECT_EQ(s.txtKetQua[0].Left(), 5455);
    EXPECT_EQ(s.txtKetQua[3].Left(), 5455 - 220);
    EXPECT_EQ(s.txtKetQua[3].Top(), 1745 + 465);
    EXPECT_EQ(s.txtKetQua[6].Left(), 5455);
    EXPECT_TRUE(s.lblGach1[0].Visible());
    EXPECT_EQ(s.lblGach1[0].Top(), 1745 + 2 * 465 + 20);
    EXPECT_EQ(s.lblGach1[0].Width(), 4 * 220);
    EXPECT_EQ(RightEdge(s.lblGach1[0]), 5455 + 220);
    EXPECT_EQ(s.txtKetQua[6].Top(), s.lblGach1[0].Top() + 50);
    // The sign and the first bar stand before the longer number, the bar to the numbers' end.
    EXPECT_EQ(RightEdge(s.lblTH1[0]), 5650);
    EXPECT_EQ(s.lblPT[0].Left(), s.lblTH1[0].Left() - 225 - 50);
    EXPECT_EQ(s.lblGach[0].Left(), s.lblPT[0].Left());
    EXPECT_EQ(RightEdge(s.lblGach[0]), 5650);
    Png(s, "frmNhanNguyen_123_45.png");

    // 5, 1, 6 fill row 0 from the right; the caret goes on to row 1's rightmost box.
    driver.TypeHere("5");
    driver.TypeHere("1");
    driver.TypeHere("6");
    EXPECT_EQ(s.CurrentBox, 3);
    EXPECT_TRUE(s.txtKetQua[3].HasFocus());
    driver.TypeHere("x");  // not a digit: swallowed
    EXPECT_EQ(s.txtKetQua[3].Text(), "");
    for (const char* d : {"2", "9", "4", "5", "3", "5"}) driver.TypeHere(d);
    EXPECT_TRUE(s.txtKetQua[9].HasFocus());
    EXPECT_EQ(Boxes(s), "516294535_");
    driver.TypeHere("5");
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_TRUE(s.imgWR.Visible());
    EXPECT_FALSE(s.swfdayso.Visible());
    EXPECT_FALSE(s.lblKQDung[0].Visible());
    Png(s, "frmNhanNguyen_123_45_right.png");
  });
}

TEST_F(ColumnMultiplication, WrongCheckShowsTheWorkedSolution) {
  Play<frmNhanNguyen>("frmNhanNguyen", [&](frmNhanNguyen& s) {
    Give(s, 123, 104);
    ASSERT_EQ(s.MultiplierDigits(), 3);
    EXPECT_EQ(s.Sheet().Rows()[1], "000");  // a digit 0 gives as many zeros as 123 has digits
    driver.TypeHere("2");
    driver.TypeHere("8");  // should be 9
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_EQ(s.txtKetQua[0].ForeColor(), 0xFFFFFFu);
    EXPECT_EQ(s.txtKetQua[1].ForeColor(), 8421631u);
    EXPECT_EQ(s.txtKetQua[5].ForeColor(), 8421631u);  // empty, so wrong
    for (const ui::Control* c : std::initializer_list<const ui::Control*>{
             &s.lblTH1[1], &s.lblTH2[1], &s.lblPT[1], &s.lblGach[1], &s.lblGach1[1]})
      EXPECT_TRUE(c->Visible()) << c->Name();
    const std::vector<std::string> rows{"492", "000", "123", "12792"};
    for (int i = 0; i <= 3; ++i) {
      EXPECT_TRUE(s.lblKQDung[i].Visible()) << i;
      EXPECT_EQ(s.lblKQDung[i].Caption(), rows[static_cast<size_t>(i)]);
    }
    EXPECT_EQ(RightEdge(s.lblKQDung[1]), 2500 - 220);
    EXPECT_EQ(RightEdge(s.lblKQDung[3]), 2500);  // the product ends under the units
    Png(s, "frmNhanNguyen_123_104_wrong.png");

    Press(s, kReset);
    EXPECT_EQ(Boxes(s), std::string(14, '_'));
    EXPECT_FALSE(s.lblKQDung[0].Visible());
    EXPECT_FALSE(s.lblKQDung[3].Visible());
    EXPECT_FALSE(s.lblTH1[1].Visible());
    EXPECT_FALSE(s.imgWR.Visible());
    EXPECT_TRUE(s.swfdayso.Visible());
    EXPECT_TRUE(s.txtKetQua[0].HasFocus());
    EXPECT_EQ(s.txtKetQua[1].ForeColor(), 0xFFFFFFu);
  });
}

TEST_F(ColumnMultiplication, OneDigitMultiplier) {
  Play<frmNhanNguyen>("frmNhanNguyen", [&](frmNhanNguyen& s) {
    Give(s, 12, 3);
    ASSERT_EQ(s.txtKetQua.Count(), 2);
    EXPECT_FALSE(s.lblGach1[0].Visible());
    EXPECT_EQ(s.Sheet().Cells()[1].Expected, "3");  // 3 and 6 from the left
    EXPECT_EQ(s.Sheet().Cells()[0].Expected, "6");
    driver.TypeHere("6");
    driver.TypeHere("4");
    Press(s, kCheck);
    EXPECT_TRUE(s.lblKQDung[0].Visible());
    EXPECT_TRUE(s.lblGach[1].Visible());
    EXPECT_FALSE(s.lblGach1[1].Visible());
    EXPECT_EQ(s.lblKQDung.Count(), 1);
    Png(s, "frmNhanNguyen_12_3_wrong.png");

    Give(s, 2, 3);  // a single box: Left and Up are swallowed, Right and Down stay
    ASSERT_EQ(s.txtKetQua.Count(), 1);
    for (int key : {ui::VK_LEFT, ui::VK_UP, ui::VK_RIGHT, ui::VK_DOWN}) {
      driver.Key(key);
      EXPECT_TRUE(s.txtKetQua[0].HasFocus());
    }
  });
}

TEST_F(ColumnMultiplication, KeysHintAndPad) {
  gScore.Score = 2;
  Play<frmNhanNguyen>("frmNhanNguyen", [&](frmNhanNguyen& s) {
    Give(s, 123, 45);  // 615 (boxes 0-2), 492 (3-5), 5535 (6-9)
    driver.Key(ui::VK_RIGHT);
    EXPECT_TRUE(s.txtKetQua[5].HasFocus());  // the 4 of 492
    driver.Key(ui::VK_LEFT);
    EXPECT_TRUE(s.txtKetQua[0].HasFocus());
    driver.Key(ui::VK_DOWN);  // nothing straight below the rightmost digit
    EXPECT_TRUE(s.txtKetQua[0].HasFocus());
    driver.Key(ui::VK_LEFT);
    driver.Key(ui::VK_DOWN);  // from the tens of row 0 to the same place in row 1
    EXPECT_TRUE(s.txtKetQua[3].HasFocus());
    driver.Key(ui::VK_HOME);
    EXPECT_TRUE(s.txtKetQua[9].HasFocus());
    driver.Key(ui::VK_END);
    EXPECT_TRUE(s.txtKetQua[0].HasFocus());

    Press(s, kHint);
    EXPECT_EQ(gScore.Score, 1);
    EXPECT_EQ(s.txtKetQua[0].Text(), "5");
    EXPECT_TRUE(s.txtKetQua[1].HasFocus());
    Pad(s, {"1", "6"});
    EXPECT_EQ(Boxes(s).substr(0, 3), "516");
    EXPECT_EQ(s.CurrentBox, 3);
    // Backspace takes back the digit after the box it is pressed in.
    driver.Click(s.txtKetQua[1]);
    driver.Key(ui::VK_BACK);
    EXPECT_EQ(s.txtKetQua[2].Text(), "");
    EXPECT_TRUE(s.txtKetQua[2].HasFocus());
    // A click on the board gives the caret back to the current box.
    driver.MouseDown(s.PicTable, ui::kLeftButton, 0, 600, 4000);
    driver.MouseUp(s.PicTable, ui::kLeftButton, 0, 600, 4000);
    EXPECT_TRUE(s.txtKetQua[s.CurrentBox].HasFocus());
    EXPECT_EQ(ui::App::Get().Caret().bitmap, s.PicCusor.Picture());
  });
}

TEST_F(ColumnMultiplication, ContinueMakesTheNextProblem) {
  Play<frmNhanNguyen>("frmNhanNguyen", [&](frmNhanNguyen& s) {
    const int counted = gScore.ProblemCount;
    Give(s, 123, 45);
    driver.TypeHere("5");
    Press(s, kContinue);  // scored silently: wrong, no feedback
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_FALSE(s.imgWR.Visible());
    EXPECT_EQ(gScore.ProblemCount, counted + 1);
    EXPECT_EQ(s.txtKetQua.Count(), s.Sheet().BoxCount());
    EXPECT_EQ(Boxes(s), std::string(static_cast<size_t>(s.Sheet().BoxCount()), '_'));
    EXPECT_TRUE(s.txtKetQua[0].HasFocus());
  });
}

}  // namespace
}  // namespace ard::divtest
