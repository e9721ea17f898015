// The full long division screen played as a pupil plays it: the board of a problem, the input
// running through the division in the written order, the check, the solution panel, the hint,
// the reset, the arrow keys, the one-digit quotient, and a problem with nothing to divide.
#include "tests/exercises/arithmetic/division_support.h"
#include "tests/support/Readability.h"

#include "exercises/arithmetic/frmChiaKRG.h"
#include "platform/ui/Keys.h"

namespace ard::divtest {
namespace {

using arith::QuotientBox;
using arith::WorksheetBox;

class FullDivision : public DivisionScreenTest {
 protected:
  void SetUp() override {
    DivisionScreenTest::SetUp();
    gDispatch.CurrentAction = gDispatch.CurrentSubCode = "3125";  // 10..999 by 2..9
  }
};

TEST_F(FullDivision, PlayedThroughFromTheActionCode) {
  PlayCode<frmChiaKRG>("3119", [&](frmChiaKRG& s) {
    // "3119": a two-digit dividend, a divisor 2..9, no remainder.
    EXPECT_GE(gProblem.Operand1, 10);
    EXPECT_LE(gProblem.Operand1, 99);
    EXPECT_EQ(gProblem.Operand1 % gProblem.Operand2, 0);
    EXPECT_TRUE(s.picPT.Visible());
    EXPECT_FALSE(s.picKq.Visible());
    EXPECT_EQ(s.lblTH1.Caption(), std::to_string(gProblem.Operand1));
    EXPECT_EQ(s.lblTH2.Caption(), std::to_string(gProblem.Operand2));
    EXPECT_TRUE(s.txtKetQua[0].HasFocus());
    EXPECT_EQ(ui::App::Get().Caret().bitmap, s.PicCusor.Picture());
    EXPECT_EQ(s.imgText.Caption(), "Thực hiện phép chia không nhẩm sau:");
    Png(s, "frmChiaKRG_open.png");
    TypeTheWholeDivision(driver, s);
    Press(s, kCheck);
    EXPECT_EQ(gScore.Score, 5);
    EXPECT_TRUE(s.imgWR.Visible());
    driver.Click(s.btnFlash[kClose]);
  });
  EXPECT_TRUE(ui::App::Get().Forms().empty());
}

TEST_F(FullDivision, BoardOf6215By3AndItsRightCheck) {
  Play<frmChiaKRG>("frmChiaKRG", [&](frmChiaKRG& s) {
    const int counted = gScore.ProblemCount;
    GiveDivision(s, 6215, 3);
    EXPECT_EQ(dialogCodes, std::vector<std::string>{"05"});
    EXPECT_EQ(gScore.ProblemCount, counted);  // teacher data does not count
    ASSERT_EQ(s.txtKetQua.Count(), 4);
    ASSERT_EQ(s.txtChia.Count(), 12);
    // Each worksheet box under the dividend digit of its column, at its row's top.
    const int e = RightEdge(s.lblTH1);
    EXPECT_EQ(s.lblTH1.Left(), 100);
    EXPECT_EQ(s.txtChia[0].Left(), e - 4 * 220);
    EXPECT_EQ(s.txtChia[0].Top(), 440);
    EXPECT_EQ(s.txtChia[2].Left(), e - 3 * 220);  // the 2 brought down, under the dividend's 2
    EXPECT_EQ(s.txtChia[11].Left(), e - 220);
    EXPECT_EQ(s.txtChia[11].Top(), 3455);
    // The quotient boxes in a row from the divisor's left, under the bar.
    EXPECT_EQ(s.txtKetQua[0].Left(), s.lblTH2.Left());
    EXPECT_EQ(s.txtKetQua[3].Left(), s.lblTH2.Left() + 3 * 220);
    EXPECT_EQ(s.PicDoc[0].Height(), 930 * 3 + 1395);
    EXPECT_EQ(s.PicNgang[0].Width(), 210 * 5);
    EXPECT_EQ(s.picPT.Width(), s.lblTH1.Width() + 50 + 40 + 210 * 5 + 100);
    // The lines under the products end at the digit brought down.
    ASSERT_EQ(s.PicGachT.Count(), 4);
    EXPECT_EQ(RightEdge(s.PicGachT[0]), RightEdge(s.txtChia[2]));
    EXPECT_EQ(s.PicGachT[0].Width(), 440);
    // Between the product's digits and the remainder's, clear of the remainder's row.
    EXPECT_LE(s.PicGachT[0].Top() + s.PicGachT[0].Height(), s.txtChia[2].Top());
    EXPECT_GT(s.PicGachT[0].Top(), s.txtChia[0].Top() + 465 / 2);
    EXPECT_EQ(RightEdge(s.PicGachT[3]), RightEdge(s.txtChia[11]));
    // The header and the numbers read whole at the default window; the pad takes a finger.
    EXPECT_EQ(SmallTexts(s), std::vector<std::string>{});
    EXPECT_EQ(CutTexts(s), std::vector<std::string>{});
    EXPECT_EQ(SmallKeys(s.swfdayso), std::vector<std::string>{});
    Png(s, "frmChiaKRG_6215_3.png");

    // The pupil writes the division in the order it is written by hand.
    TypeTheWholeDivision(driver, s);
    EXPECT_EQ(QuotientRow(s), "2071");
    EXPECT_TRUE(s.txtChia[11].HasFocus());  // the last box keeps the focus
    driver.TypeHere("7");                    // and a digit typed again replaces its digit
    EXPECT_EQ(s.txtChia[11].Text(), "7");
    driver.TypeHere("2");
    Press(s, kCheck);
    EXPECT_EQ(gScore.Score, 5);
    EXPECT_EQ(gScore.RightInRow, 1);
    EXPECT_TRUE(s.imgWR.Visible());
    EXPECT_FALSE(s.swfdayso.Visible());
    EXPECT_FALSE(s.btnFlash[kCheck].Visible());  // Check and Help rest until the next problem
    EXPECT_FALSE(s.picKq.Visible());
    EXPECT_TRUE(s.txtKetQua[3].HasFocus());  // the current quotient box, though the pupil was below
    driver.TypeHere("9");                    // keys are swallowed while the feedback shows
    EXPECT_EQ(s.txtKetQua[3].Text(), "1");
    Png(s, "frmChiaKRG_right.png");
  });
}

TEST_F(FullDivision, WrongCheckShowsTheSolutionPanel) {
  Play<frmChiaKRG>("frmChiaKRG", [&](frmChiaKRG& s) {
    GiveDivision(s, 6215, 3);
    driver.TypeHere("2");
    driver.TypeHere("6");
    driver.TypeHere("1");  // should be 0
    Press(s, kCheck);
    EXPECT_EQ(gScore.CheckCount, 1);
    EXPECT_EQ(gScore.Score, 0);
    EXPECT_EQ(s.txtKetQua[0].ForeColor(), arith::kBoardWhite);
    EXPECT_EQ(s.txtChia[1].ForeColor(), arith::kWrongBox);
    EXPECT_EQ(s.txtChia[5].ForeColor(), arith::kWrongBox);  // an empty box is wrong
    EXPECT_TRUE(s.picKq.Visible());
    EXPECT_TRUE(s.imgWR.Visible());
    // The panels side by side, the solution on the left.
    const int gap = (arith::kBoardWidth - (s.picKq.Width() + s.picPT.Width())) / 3;
    EXPECT_EQ(s.picKq.Left(), gap);
    EXPECT_EQ(s.picPT.Left(), s.picKq.Width() + 2 * gap);
    // Each product under its partial, each remainder with the digit brought down.
    const std::vector<std::string> products{"6", "0", "21", "3"}, partials{"02", "21", "05", "2"};
    const int j = RightEdge(s.lblTH1DA);
    for (int step = 0; step < 4; ++step) {
      SCOPED_TRACE(step);
      const int k = 3 - step;
      EXPECT_EQ(s.lblXX[step].Caption(), products[static_cast<size_t>(step)]);
      EXPECT_EQ(RightEdge(s.lblXX[step]), j - 210 * k);
      EXPECT_EQ(s.lblCHIA[step].Caption(), partials[static_cast<size_t>(step)]);
      EXPECT_EQ(RightEdge(s.lblCHIA[step]), RightEdge(s.lblXX[step]) + (k >= 1 ? 210 : 0));
      EXPECT_TRUE(s.PicGach[step].Visible());
    }
    EXPECT_EQ(s.PicGach[0].Left(), TextLeft(s.lblXX[0]));
    EXPECT_EQ(s.PicGach[0].Width(), 210 * 2);
    EXPECT_EQ(s.PicGach[2].Left(), TextLeft(s.lblCHIA[1]));
    EXPECT_EQ(s.PicGach[3].Width(), 210 * 2);  // "05", no digit brought down after the last
    EXPECT_EQ(s.lblKQDA.Caption(), "2071");
    Png(s, "frmChiaKRG_wrong.png");

    // Reset: everything empty and white, the panel gone, the input back in quotient box 0; a
    // check after it does not score.
    Press(s, kReset);
    EXPECT_FALSE(s.picKq.Visible());
    EXPECT_FALSE(s.imgWR.Visible());
    EXPECT_TRUE(s.swfdayso.Visible());
    EXPECT_EQ(QuotientRow(s), "____");
    EXPECT_EQ(s.txtChia[1].ForeColor(), arith::kBoardWhite);
    EXPECT_TRUE(s.txtKetQua[0].HasFocus());
    EXPECT_FALSE(s.CaretInWorksheet);
    TypeTheWholeDivision(driver, s);
    EXPECT_FALSE(s.btnFlash[kCheck].Visible());  // out of use since the first check
    s.CheckAnswer();
    EXPECT_EQ(gScore.CheckCount, 2);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, 0);
  });
}

TEST_F(FullDivision, CheckWithNothingTypedOnlyReturnsTheFocus) {
  Play<frmChiaKRG>("frmChiaKRG", [&](frmChiaKRG& s) {
    GiveDivision(s, 84, 4);
    driver.Click(s.txtChia[3]);
    EXPECT_TRUE(s.CaretInWorksheet);
    EXPECT_EQ(s.CurrentWorkBox, 3);
    Press(s, kCheck);
    EXPECT_EQ(gScore.CheckCount, 0);
    EXPECT_FALSE(s.imgWR.Visible());
    EXPECT_TRUE(s.txtKetQua[0].HasFocus());
    EXPECT_TRUE(s.CaretInWorksheet);  // the pad and the hint still act on the worksheet box
    // The next check with something typed is still the first one.
    driver.TypeHere("5");
    Press(s, kCheck);
    EXPECT_EQ(gScore.CheckCount, 1);
  });
}

TEST_F(FullDivision, HintPadAndArrowKeys) {
  gScore.Score = 3;
  Play<frmChiaKRG>("frmChiaKRG", [&](frmChiaKRG& s) {
    GiveDivision(s, 6215, 3);
    Press(s, kHint);
    EXPECT_EQ(gScore.Score, 2);
    EXPECT_EQ(s.txtKetQua[0].Text(), "2");
    EXPECT_TRUE(s.txtChia[0].HasFocus());
    EXPECT_TRUE(s.CaretInWorksheet);
    Pad(s, {"6", "0"});
    EXPECT_EQ(s.txtChia[0].Text(), "6");
    EXPECT_EQ(s.txtChia[1].Text(), "0");
    EXPECT_TRUE(s.txtChia[2].HasFocus());
    EXPECT_EQ(ui::App::Get().Caret().owner, &s.txtChia[2]);
    EXPECT_EQ(ui::App::Get().Caret().bitmap, s.PicCusor.Picture());

    // Letters are swallowed; a digit typed into a box whose successor holds text stays there.
    driver.TypeHere("a");
    EXPECT_EQ(s.txtChia[2].Text(), "");
    driver.Click(s.txtChia[0]);
    driver.TypeHere("6");
    EXPECT_TRUE(s.txtChia[0].HasFocus());

    // Left reads backwards, Right forwards; Right in the bottom row's units box goes to the
    // quotient, Left in quotient box 0 to the first row's rightmost box.
    driver.Click(s.txtChia[2]);
    driver.Key(ui::VK_LEFT);
    EXPECT_TRUE(s.txtChia[1].HasFocus());
    driver.Key(ui::VK_LEFT);
    EXPECT_TRUE(s.txtChia[0].HasFocus());
    driver.Key(ui::VK_DOWN);
    EXPECT_TRUE(s.txtChia[1].HasFocus());
    driver.Click(s.txtChia[11]);
    driver.Key(ui::VK_RIGHT);
    EXPECT_TRUE(s.txtKetQua[0].HasFocus());
    EXPECT_FALSE(s.CaretInWorksheet);
    driver.Key(ui::VK_RIGHT);
    EXPECT_TRUE(s.txtKetQua[1].HasFocus());
    driver.Key(ui::VK_LEFT);
    driver.Key(ui::VK_LEFT);
    EXPECT_TRUE(s.txtChia[0].HasFocus());
    EXPECT_TRUE(s.CaretInWorksheet);

    // A click on the board hands the keys back to the current box.
    driver.MouseDown(s.PicTable, ui::kLeftButton, 0, 300, 2500);
    driver.MouseUp(s.PicTable, ui::kLeftButton, 0, 300, 2500);
    EXPECT_TRUE(s.txtChia[0].HasFocus());
    EXPECT_EQ(ui::App::Get().Caret().owner, &s.txtChia[0]);
  });
}

TEST_F(FullDivision, OneDigitQuotient) {
  Play<frmChiaKRG>("frmChiaKRG", [&](frmChiaKRG& s) {
    GiveDivision(s, 75, 9);
    ASSERT_EQ(s.txtKetQua.Count(), 1);
    ASSERT_EQ(s.txtChia.Count(), 3);
    const int e = RightEdge(s.lblTH1);
    EXPECT_EQ(s.txtChia[0].Left(), e - 220);  // the product 72 under 75, units first
    EXPECT_EQ(s.txtChia[1].Left(), e - 440);
    EXPECT_EQ(s.txtChia[2].Left(), e - 220);  // the remainder 3 under the 5
    EXPECT_EQ(s.txtChia[2].Top(), 440 + 465);
    EXPECT_EQ(s.PicDoc[0].Height(), 1395);
    EXPECT_EQ(s.PicGachT[0].Top(), 855);
    EXPECT_EQ(s.PicGachT[0].Width(), 440);
    EXPECT_EQ(s.PicGachT[0].Left(), s.txtChia[1].Left());
    TypeTheWholeDivision(driver, s);
    EXPECT_EQ(QuotientRow(s), "8");
    s.txtChia[2].SetText("4");
    Press(s, kCheck);
    ASSERT_TRUE(s.picKq.Visible());
    EXPECT_EQ(s.lblXX[0].Caption(), "72");
    EXPECT_EQ(s.lblCHIA[0].Caption(), "3");
    EXPECT_EQ(RightEdge(s.lblXX[0]), RightEdge(s.lblTH1DA));
    EXPECT_EQ(RightEdge(s.lblCHIA[0]), RightEdge(s.lblTH1DA));
    EXPECT_EQ(s.PicGach[0].Left(), TextLeft(s.lblTH1DA));
    EXPECT_EQ(s.PicGach[0].Width(), 420);
    Png(s, "frmChiaKRG_75_9_wrong.png");
  });
}

TEST_F(FullDivision, NothingToDivideLeavesTheBoardHidden) {
  Play<frmChiaKRG>("frmChiaKRG", [&](frmChiaKRG& s) {
    GiveDivision(s, 84, 0);
    EXPECT_FALSE(s.picPT.Visible());
    EXPECT_TRUE(s.Sheet().Empty());
    EXPECT_EQ(s.txtKetQua.Count(), 1);
    EXPECT_EQ(s.txtChia.Count(), 1);
    // Every button still works on the empty board.
    Press(s, kCheck);
    EXPECT_EQ(gScore.CheckCount, 0);
    Press(s, kHint);
    Press(s, kReset);
    Png(s, "frmChiaKRG_empty.png");
    Press(s, kContinue);  // a generated problem again
    EXPECT_TRUE(s.picPT.Visible());
    EXPECT_FALSE(s.Sheet().Empty());
  });
}

TEST_F(FullDivision, ContinueMakesTheNextProblemInPlace) {
  gDispatch.CurrentAction = gDispatch.CurrentSubCode = "4118c";  // 6 digits by 3 digits
  Play<frmChiaKRG>("frmChiaKRG", [&](frmChiaKRG& s) {
    const int counted = gScore.ProblemCount;
    TypeTheWholeDivision(driver, s);
    Png(s, "frmChiaKRG_4118c.png");
    Press(s, kContinue);  // scored silently as the first check
    EXPECT_EQ(gScore.Score, 5);
    EXPECT_FALSE(s.imgWR.Visible());
    EXPECT_EQ(gScore.ProblemCount, counted + 1);
    EXPECT_EQ(gScore.CheckCount, 0);
    EXPECT_EQ(s.txtKetQua.Count(), s.Sheet().QuotientCount());
    EXPECT_EQ(s.txtChia.Count(), s.Sheet().WorksheetCount());
    EXPECT_EQ(QuotientRow(s), std::string(static_cast<size_t>(s.Sheet().QuotientCount()), '_'));
    EXPECT_TRUE(s.txtKetQua[0].HasFocus());
    EXPECT_TRUE(s.btnFlash[kCheck].Visible());
  });
}

TEST_F(FullDivision, TeacherModeHasTheDataButton) {
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  Play<frmChiaKRG>("frmChiaKRG", [&](frmChiaKRG& s) {
    ASSERT_TRUE(s.btnFlash[kTeacherData].Visible());
    teacherProblem = [] {
      gProblem.Operand1 = 612;
      gProblem.Operand2 = 6;
    };
    Press(s, kTeacherData);
    teacherProblem = nullptr;
    EXPECT_EQ(QuotientRow(s), "___");
    EXPECT_EQ(s.lblKQDA.Caption(), "102");
    TypeTheWholeDivision(driver, s);
    EXPECT_EQ(QuotientRow(s), "102");
    EXPECT_EQ(s.txtChia[3].Text(), "0");  // the product of the quotient digit 0
    Png(s, "frmChiaKRG_teacher_612_6.png");
  });
}

}  // namespace
}  // namespace ard::divtest
