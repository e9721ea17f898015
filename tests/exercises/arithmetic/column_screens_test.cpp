// frmAddSub2Row and frmAddSub3Row played as a pupil plays them: typing from the units leftwards,
// the pad, checks, hints, Reset and Continue.
#include "arithmetic_support.h"

#include "exercises/arithmetic/frmAddSub2Row.h"
#include "exercises/arithmetic/frmAddSub3Row.h"
#include "platform/ui/Keys.h"

namespace ard::arithtest {
namespace {

using Texts = std::vector<std::string>;
constexpr uint32_t kWhite = 0xFFFFFF, kWrong = 8421631;

class ColumnScreens : public ArithmeticTest {
 protected:
  // Opens frmAddSub2Row (first problem from `subCode`) and runs `play` on it.
  template <class Screen>
  void Play(const char* window, const char* subCode, std::function<void(Screen&)> play) {
    gDispatch.CurrentAction = gDispatch.CurrentSubCode = subCode;
    bool ran = false;
    driver.ExpectModal(window, [&](ui::Form& f) {
      ran = true;
      play(static_cast<Screen&>(f));
      if (f.Loaded()) f.Unload();
    });
    EXPECT_TRUE(OpenScreen(window));
    EXPECT_TRUE(ran);
  }
  static void Sum(int a, int b) { Whole(0, a, b); }
  static void Decimals(int op, int a, int pa, int b, int pb) {
    gProblem.Operation = static_cast<int16_t>(op);
    gProblem.Operand1 = a;
    gProblem.Operand1Decimals = static_cast<int16_t>(pa);
    gProblem.Operand2 = b;
    gProblem.Operand2Decimals = static_cast<int16_t>(pb);
  }
};

TEST_F(ColumnScreens, TypedFromTheUnitsLeftwardsARightAnswerScoresAtTheFirstCheckOnly) {
  Play<frmAddSub2Row>("frmAddSub2Row", "2101", [&](frmAddSub2Row& s) {
    Give(s, [] { Sum(4827, 356); });
    ASSERT_EQ(s.BoxCount(), 4);
    EXPECT_TRUE(s.lblCong.Visible());
    EXPECT_FALSE(s.lblTru.Visible());
    EXPECT_EQ(s.lblTH1[2].Caption(), "4827");
    EXPECT_EQ(s.lblTH2[2].Caption(), "356");
    // Box 0 is the rightmost, under the units; the boxes end where the bar ends.
    EXPECT_GT(s.txtKetQua[0].Left(), s.txtKetQua[1].Left());
    EXPECT_EQ(s.txtKetQua[0].Left() + s.txtKetQua[0].Width(), s.lblGach.Left() + s.lblGach.Width());
    EXPECT_EQ(Focused(s), 0);
    Type("3");
    EXPECT_EQ(Focused(s), 1);
    Type("815");
    EXPECT_EQ(Boxes(s), (Texts{"3", "8", "1", "5"}));
    EXPECT_EQ(Focused(s), 3);  // the row is full: the caret stays on the last box
    Press(s, kCheck);
    EXPECT_EQ(gScore.Score, 5);
    EXPECT_EQ(s.lblMark.Caption(), "5");
    EXPECT_EQ(gScore.RightInRow, 1);
    EXPECT_TRUE(s.imgWR.Visible());
    EXPECT_FALSE(s.swfdayso.Visible());
    for (const ui::TextBox& b : s.txtKetQua) EXPECT_EQ(b.ForeColor(), kWhite);
    // Check and Help rest until the next problem.
    EXPECT_FALSE(s.btnFlash[kCheck].Visible());
    EXPECT_TRUE(s.imgButton[1].Visible());
    // A second check of the same problem never scores.
    s.CheckAnswer();
    EXPECT_EQ(gScore.Score, 5);
    EXPECT_EQ(gScore.CheckCount, 2);
  });
}

TEST_F(ColumnScreens, AWrongCheckColoursTheWrongBoxesAndShowsTheSolution) {
  Play<frmAddSub2Row>("frmAddSub2Row", "2101", [&](frmAddSub2Row& s) {
    Give(s, [] { Decimals(1, 125, 1, 375, 2); });  // 12,5 - 3,75
    EXPECT_TRUE(s.lblTru.Visible());
    EXPECT_FALSE(s.lblCong.Visible());
    EXPECT_EQ(s.lblTH1[1].Left(), s.lblTH2[1].Left());  // the commas in one column
    EXPECT_EQ(s.lblTH1[0].Left(), s.lblTH2[0].Left());
    ASSERT_EQ(s.ExpectedAnswers, (Texts{"5", "7", ",", "8"}));
    Type("57,9");  // the last digit is wrong
    Press(s, kCheck);
    EXPECT_EQ(gScore.Score, 0);
    EXPECT_EQ(gScore.RightInRow, 0);
    EXPECT_EQ(s.txtKetQua[3].ForeColor(), kWrong);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(s.txtKetQua[i].ForeColor(), kWhite) << i;
    EXPECT_TRUE(s.lblKQDung[2].Visible());
    EXPECT_EQ(s.lblKQDung[2].Caption() + s.lblKQDung[1].Caption() + s.lblKQDung[0].Caption(), "8,75");
    EXPECT_EQ(s.imgWR.Picture()->Path().stem(), "Sairoi");
    // While the picture shows, typing does nothing and the pad is away.
    s.txtKetQua[3].SetFocus();
    Type("8");
    EXPECT_EQ(s.txtKetQua[3].Text(), "9");
    EXPECT_FALSE(s.swfdayso.Visible());
    // Reset empties the boxes, gives the pad back and keeps the colours until something is typed.
    Press(s, kReset);
    EXPECT_EQ(Boxes(s), (Texts{"", "", "", ""}));
    EXPECT_EQ(s.txtKetQua[3].ForeColor(), kWrong);
    EXPECT_TRUE(s.swfdayso.Visible());
    EXPECT_TRUE(s.lblTru.Visible());  // the sign stays
    EXPECT_FALSE(s.lblKQDung[0].Visible());
    Type("57,8");
    EXPECT_EQ(s.txtKetQua[3].ForeColor(), kWhite);
    // Right now, but the problem was checked before: no points.
    s.CheckAnswer();
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, 0);
  });
}

TEST_F(ColumnScreens, AnAnswerBelowOneKeepsItsPlacesUnderTheNumbersDigits) {
  Play<frmAddSub2Row>("frmAddSub2Row", "2101", [&](frmAddSub2Row& s) {
    Give(s, [] { Decimals(1, 35, 2, 15, 2); });  // 0,35 - 0,15
    ASSERT_EQ(s.BoxCount(), 4);
    EXPECT_EQ(s.ExpectedAnswers, (Texts{"0", "2", ",", "0"}));  // box 0 is the rightmost
    // Each box stands under its column: the comma box under the numbers' commas, the last box
    // ends with their last decimal.
    const int commaMiddle = s.lblTH1[1].Left() + s.lblTH1[1].Width() / 2;
    EXPECT_LE(s.txtKetQua[2].Left(), commaMiddle);
    EXPECT_GE(s.txtKetQua[2].Left() + s.txtKetQua[2].Width(), commaMiddle);
    EXPECT_EQ(s.txtKetQua[0].Left() + s.txtKetQua[0].Width(), s.lblTH1[0].Left() + s.lblTH1[0].Width());
    Type("02,0");  // from the units leftwards
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
  });
}

TEST_F(ColumnScreens, EmptyAndPartlyFilledChecks) {
  Play<frmAddSub2Row>("frmAddSub2Row", "2101", [&](frmAddSub2Row& s) {
    Give(s, [] { Sum(56, 47); });
    s.CheckAnswer();  // nothing typed: nothing happens
    EXPECT_EQ(gScore.CheckCount, 0);
    EXPECT_FALSE(s.imgWR.Visible());
    Type("3");
    s.CheckAnswer();
    EXPECT_EQ(gScore.CheckCount, 1);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_EQ(s.txtKetQua[0].ForeColor(), kWhite);
    EXPECT_EQ(s.txtKetQua[1].ForeColor(), kWrong);  // empty boxes are wrong
  });
}

TEST_F(ColumnScreens, ACommaOnAWholeNumberProblemIsTakenAndWrong) {
  Play<frmAddSub2Row>("frmAddSub2Row", "2101", [&](frmAddSub2Row& s) {
    Give(s, [] { Sum(3, 4); });
    ASSERT_EQ(s.BoxCount(), 1);
    Type(",");
    EXPECT_EQ(s.txtKetQua[0].Text(), ",");
    Type("x");  // letters are swallowed
    EXPECT_EQ(s.txtKetQua[0].Text(), ",");
    EXPECT_EQ(Focused(s), 0);  // one box: the caret stays on it
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_EQ(s.txtKetQua[0].ForeColor(), kWrong);
  });
}

TEST_F(ColumnScreens, WithTheMovieOnlyThePupilTypesOnAndWithoutTheSettingNoSolutionShows) {
  gSettings.FeedbackStyle = 3;
  gSettings.ShowSolutionFlag = false;
  Play<frmAddSub2Row>("frmAddSub2Row", "2101", [&](frmAddSub2Row& s) {
    Give(s, [] { Sum(56, 47); });
    Type("9");
    Press(s, kCheck);
    EXPECT_TRUE(s.swfWR.Visible());
    EXPECT_FALSE(s.imgWR.Visible());
    for (const ui::Label& l : s.lblKQDung) EXPECT_FALSE(l.Visible());
    s.txtKetQua[0].SetFocus();
    Type("3");
    EXPECT_EQ(s.txtKetQua[0].Text(), "3");
    EXPECT_EQ(s.txtKetQua[0].ForeColor(), kWhite);
  });
}

TEST_F(ColumnScreens, KeysMoveAlongTheRowFromTheRightmostBox) {
  Play<frmAddSub2Row>("frmAddSub2Row", "2101", [&](frmAddSub2Row& s) {
    Give(s, [] { Sum(4827, 356); });  // four boxes
    driver.Key(ui::VK_HOME);
    EXPECT_EQ(Focused(s), 3);  // Home: the leftmost box
    EXPECT_EQ(s.CurrentBox, 3);
    driver.Key(ui::VK_RIGHT);
    EXPECT_EQ(Focused(s), 2);
    driver.Key(ui::VK_END);
    EXPECT_EQ(Focused(s), 0);
    driver.Key(ui::VK_RIGHT);  // nothing right of box 0
    EXPECT_EQ(Focused(s), 0);
    driver.Key(ui::VK_LEFT);
    EXPECT_EQ(Focused(s), 1);
    // A digit typed out of turn sends the caret to its empty right neighbour.
    Type("8");
    EXPECT_EQ(Focused(s), 0);
    // Backspace empties the box on the left when it holds a digit, and goes there.
    driver.Key(ui::VK_BACK);
    EXPECT_EQ(s.txtKetQua[1].Text(), "");
    EXPECT_EQ(s.CurrentBox, 1);
  });
}

TEST_F(ColumnScreens, PadWithCommaAndClearKey) {
  // A first problem with decimals gives the pad with a comma key, inside the board.
  Play<frmAddSub2Row>("frmAddSub2Row", "5102a", [&](frmAddSub2Row& s) {
    EXPECT_EQ(FileOf(s.swfdayso.MovieName()), "mangsophay.swf");
    EXPECT_EQ(s.swfdayso.Parent(), &s.PicTable);
    EXPECT_LE(s.swfdayso.Left() + s.swfdayso.Width(), s.PicTable.ScaleWidth());
    EXPECT_LE(s.swfdayso.Top() + s.swfdayso.Height(), s.PicTable.ScaleHeight());
    Give(s, [] { Decimals(0, 125, 1, 375, 2); });  // 12,5 + 3,75 = 16,25
    Pad(s, {"5", "2", ","});
    EXPECT_EQ(Boxes(s), (Texts{"5", "2", ",", "", ""}));
    EXPECT_EQ(s.txtKetQua[2].Alignment(), ui::kAlignCenter);  // a comma stands in the middle of its box
    EXPECT_EQ(s.CurrentBox, 3);
    Pad(s, {"7", "thua"});  // the clear key empties the current box; the caret stays
    EXPECT_EQ(s.txtKetQua[4].Text(), "");
    EXPECT_EQ(s.CurrentBox, 4);
    Pad(s, {"1"});
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_EQ(s.txtKetQua[3].ForeColor(), kWrong);
    s.PadKey("6");  // the pad rests while the feedback shows
    EXPECT_EQ(s.txtKetQua[4].Text(), "1");
  });
}

TEST_F(ColumnScreens, APlainPadStaysForLaterDecimalProblems) {
  Play<frmAddSub2Row>("frmAddSub2Row", "2101", [&](frmAddSub2Row& s) {
    EXPECT_EQ(FileOf(s.swfdayso.MovieName()), "mangso.swf");
    Give(s, [] { Decimals(0, 125, 1, 375, 2); });
    EXPECT_EQ(FileOf(s.swfdayso.MovieName()), "mangso.swf");
    Type("52,");  // the keyboard still types the comma
    EXPECT_EQ(s.txtKetQua[2].Text(), ",");
  });
}

TEST_F(ColumnScreens, HintGivesTheCurrentBoxItsCharacterForAPoint) {
  Play<frmAddSub2Row>("frmAddSub2Row", "2101", [&](frmAddSub2Row& s) {
    gScore.Score = 2;
    Give(s, [] { Sum(4827, 356); });
    Press(s, kHint);
    EXPECT_EQ(gScore.Score, 1);
    EXPECT_EQ(s.lblMark.Caption(), "1");
    EXPECT_EQ(s.txtKetQua[0].Text(), "3");
    EXPECT_EQ(Focused(s), 1);
    gScore.Score = 0;
    Press(s, kHint);  // free at no points
    EXPECT_EQ(gScore.Score, 0);
    EXPECT_EQ(s.txtKetQua[1].Text(), "8");
  });
}

TEST_F(ColumnScreens, ContinueScoresAnUncheckedAnswerSilentlyAndDrawsANewProblem) {
  Play<frmAddSub2Row>("frmAddSub2Row", "2101", [&](frmAddSub2Row& s) {
    Give(s, [] { Decimals(1, 95, 0, 38, 0); });
    Type("75");
    const int problems = gScore.ProblemCount;
    Press(s, kContinue);
    EXPECT_EQ(gScore.Score, 5);  // 95 - 38 = 57, typed right and never checked
    EXPECT_FALSE(s.imgWR.Visible());
    EXPECT_EQ(gScore.ProblemCount, problems + 1);
    EXPECT_EQ(gScore.CheckCount, 0);
    // Sub-code 2101 adds: the minus sign of the last problem is gone.
    EXPECT_TRUE(s.lblCong.Visible());
    EXPECT_FALSE(s.lblTru.Visible());
    EXPECT_EQ(s.BoxCount(), static_cast<int>(std::to_string(gProblem.Operand1 + gProblem.Operand2).size()));
    for (const ui::TextBox& b : s.txtKetQua) EXPECT_EQ(b.Text(), "");
    EXPECT_EQ(Focused(s), 0);
    EXPECT_TRUE(s.swfdayso.Visible());
  });
}

TEST_F(ColumnScreens, TeacherDataOpensItsDialogAndBuildsThatProblem) {
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  Play<frmAddSub2Row>("frmAddSub2Row", "2101", [&](frmAddSub2Row& s) {
    ASSERT_TRUE(s.btnFlash[kTeacherData].Visible());
    const int problems = gScore.ProblemCount;
    teacherProblem = [] { Sum(700, 25); };
    Press(s, kTeacherData);
    EXPECT_EQ(dialogCodes.back(), "01");
    EXPECT_EQ(s.lblTH1[2].Caption(), "700");
    EXPECT_EQ(s.ExpectedAnswers, (Texts{"5", "2", "7"}));
    EXPECT_EQ(gScore.ProblemCount, problems);  // a teacher's problem does not count
  });
}

TEST_F(ColumnScreens, ThreeRowsAreAlwaysAdded) {
  Play<frmAddSub3Row>("frmAddSub3Row", "3107a", [&](frmAddSub3Row& s) {
    EXPECT_EQ(s.txtKetQua[0].Width(), 230);
    Give(s, [] {
      gProblem.Operand1 = 50;
      gProblem.Operand2 = 20;
      gProblem.Operand3 = 5;
      gProblem.Operator1 = 1;  // the numbers of a - b + c
    });
    EXPECT_TRUE(s.lblCong.Visible());
    EXPECT_EQ(s.lblTH3[2].Caption(), "50");  // the first number on top
    EXPECT_EQ(s.lblTH1[2].Caption(), "20");
    EXPECT_EQ(s.lblTH2[2].Caption(), "5");
    EXPECT_EQ(s.lblCong.Top(), s.lblTH1[2].Top() + 20);  // by the second row
    EXPECT_EQ(s.ExpectedAnswers, (Texts{"5", "7"}));
    Type("57");
    Press(s, kCheck);
    EXPECT_EQ(gScore.Score, 5);
    // The keys still move while the picture shows; Reset leaves the pad as the check left it.
    driver.Key(ui::VK_END);
    EXPECT_EQ(Focused(s), 0);
    Press(s, kReset);
    EXPECT_FALSE(s.swfdayso.Visible());
    Press(s, kContinue);
    EXPECT_TRUE(s.swfdayso.Visible());
    EXPECT_TRUE(s.lblCong.Visible());
  });
}

TEST_F(ColumnScreens, ThreeRowDecimals) {
  Play<frmAddSub3Row>("frmAddSub3Row", "5103a", [&](frmAddSub3Row& s) {
    EXPECT_EQ(FileOf(s.swfdayso.MovieName()), "mangsophay.swf");
    gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
    Give(s, [] {
      gProblem.Operand1 = 45;
      gProblem.Operand1Decimals = 1;
      gProblem.Operand2 = 1225;
      gProblem.Operand2Decimals = 2;
      gProblem.Operand3 = 3;
    });
    EXPECT_EQ(dialogCodes.back(), "02");
    EXPECT_EQ(s.ExpectedAnswers, (Texts{"5", "7", ",", "9", "1"}));
    EXPECT_EQ(s.lblTH2[1].Width(), 240);  // the comma column is kept on a whole number too
    EXPECT_EQ(s.lblTH3[1].Left(), s.lblTH1[1].Left());
    Type("57,91");
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
  });
}

}  // namespace
}  // namespace ard::arithtest
