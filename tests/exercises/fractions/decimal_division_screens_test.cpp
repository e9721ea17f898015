// The three decimal division screens played as a pupil plays them: opened from their action
// codes, the whole division typed in the order the input runs, the first check scoring, a wrong
// box marked with the worked solution beside the board, the hint's cost, the header line, and
// the teacher's numbers the screens must carry (trailing zeros, whole quotients, long shifts).
#include "tests/exercises/fractions/decimal_support.h"

#include "exercises/fractions/frmChiaNgTpRG.h"
#include "exercises/fractions/frmChiaTPTPRG.h"
#include "exercises/fractions/frmChiaTpNgRG.h"
#include "shell/frame/Feedback.h"

namespace ard::dectest {
namespace {

using arith::BoardBox;
using decimals::DecimalDivisionBoard;

std::string QuotientRow(const arith::DivisionBoard& s) {
  std::string out;
  for (const ui::TextBox& box : s.txtKetQua) out += box.Text().empty() ? "_" : box.Text();
  return out;
}

class DecimalDivisionScreens : public DecimalScreenTest {
 protected:
  void TypeAll(arith::DivisionBoard& s) {
    for (BoardBox b : s.Sheet().TypingOrder()) {
      ui::TextBox* box = s.BoxOf(b);
      ASSERT_TRUE(box);
      ASSERT_TRUE(box->HasFocus()) << (b.worksheet ? "worksheet box " : "quotient box ") << b.index;
      driver.TypeHere(s.Sheet().Expected(b));
    }
  }
  void GiveNumbers(ExerciseForm& s, int m1, int p1, int m2, int p2) {
    Give(s, [=] {
      gProblem.Operand1 = m1;
      gProblem.Operand1Decimals = static_cast<int16_t>(p1);
      gProblem.Operand2 = m2;
      gProblem.Operand2Decimals = static_cast<int16_t>(p2);
      gProblem.Operation = 3;
    });
  }
};

TEST_F(DecimalDivisionScreens, EachCodeIsPlayedRightThenWrongWithTheSolution) {
  const struct {
    const char* code;
    const char* window;
    bool header;
    const char* teacherCode;
  } screens[] = {{"51091", "frmChiaTpNgRG", false, "42"},
                 {"51112", "frmChiaNgTpRG", true, "24"},
                 {"5112b1", "frmChiaTPTPRG", true, "25"},
                 {"5112c2", "frmChiaTPTPRG", true, "25"},
                 {"5112a3", "frmChiaTPTPRG", true, "25"}};
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  for (const auto& c : screens) {
    SCOPED_TRACE(c.code);
    gScore.Score = 0;
    PlayCode<DecimalDivisionBoard>(c.code, c.window, [&](DecimalDivisionBoard& s) {
      ASSERT_FALSE(s.Sheet().Empty());
      EXPECT_EQ(s.lblSH1.Visible(), c.header);
      if (c.header) {
        EXPECT_EQ(s.lblSH1.Caption(), decimals::DecimalText({gProblem.Operand1, gProblem.Operand1Decimals}));
        EXPECT_EQ(s.lblSH2.Caption(), decimals::DecimalText({gProblem.Operand2, gProblem.Operand2Decimals}));
        EXPECT_EQ(s.lblPT.Left(), s.lblSH1.Left() + s.lblSH1.Width() + 80);
      }
      // The quotient on the board is the record's quotient.
      EXPECT_EQ(s.Sheet().QuotientText(), decimals::DecimalText({gProblem.Result, gProblem.ResultDecimals}));
      TypeAll(s);
      Png(std::string(c.window) + "_" + c.code + "_typed.png");
      Press(s, kCheck);
      EXPECT_TRUE(gScore.LastCheckRight);
      EXPECT_EQ(gScore.Score, 5);
      EXPECT_FALSE(s.btnFlash[kCheck].Visible());  // locked until the next problem
      s.CheckAnswer();  // and a later check would score nothing
      EXPECT_EQ(gScore.Score, 5);

      Press(s, kContinue);
      EXPECT_EQ(QuotientRow(s).find_first_not_of('_'), std::string::npos);  // a new, empty board
      TypeAll(s);
      s.txtKetQua[0].SetText(s.txtKetQua[0].Text() == "9" ? "8" : "9");
      Press(s, kCheck);
      EXPECT_FALSE(gScore.LastCheckRight);
      EXPECT_EQ(gScore.Score, 5);
      EXPECT_EQ(s.txtKetQua[0].ForeColor(), arith::kWrongBox);
      EXPECT_TRUE(s.picKq.Visible());
      EXPECT_EQ(s.lblKQDA.Caption(), s.Sheet().QuotientText());
      Png(std::string(c.window) + "_" + c.code + "_wrong.png");
      // Keys stay locked after the check, whatever the feedback shows.
      driver.Click(s.txtChia[0]);
      const std::string before = s.txtChia[0].Text();
      driver.TypeHere(before == "1" ? "2" : "1");
      EXPECT_EQ(s.txtChia[0].Text(), before);
      Press(s, kTeacherData);
      EXPECT_EQ(openedCode, c.teacherCode);
    });
  }
}

TEST_F(DecimalDivisionScreens, KeysLockAfterACheckWithTheMovieOnlyFeedback) {
  gSettings.FeedbackStyle = 3;  // a movie and no picture
  Play<frmChiaTPTPRG>("frmChiaTPTPRG", [&](frmChiaTPTPRG& s) {
    GiveNumbers(s, 125, 2, 5, 1);
    driver.TypeHere("3");
    Press(s, kCheck);
    EXPECT_FALSE(s.imgWR.Visible());
    driver.Click(s.txtKetQua[0]);
    driver.TypeHere("2");
    EXPECT_EQ(s.txtKetQua[0].Text(), "3");
    Press(s, kReset);
    driver.TypeHere("2");
    EXPECT_EQ(s.txtKetQua[0].Text(), "2");
  });
}

TEST_F(DecimalDivisionScreens, HintWritesTheCurrentBoxAndCostsAPoint) {
  gScore.Score = 1;
  Play<frmChiaTpNgRG>("frmChiaTpNgRG", [&](frmChiaTpNgRG& s) {
    GiveNumbers(s, 375, 1, 15, 0);  // 37,5 : 15 = 2,5
    Press(s, kHint);
    EXPECT_EQ(s.txtKetQua[0].Text(), "2");
    EXPECT_EQ(gScore.Score, 0);
    EXPECT_TRUE(s.txtChia[0].HasFocus());
    Press(s, kHint);  // with no points left the hint is free
    EXPECT_EQ(gScore.Score, 0);
    EXPECT_EQ(s.txtChia[0].Text(), "7");
    // Checking an empty board does nothing here.
    Press(s, kReset);
    Press(s, kCheck);
    EXPECT_EQ(gScore.CheckCount, 0);
    EXPECT_TRUE(s.swfdayso.Visible());
  });
}

// Teacher numbers: trailing zeros are dropped before the layout, a whole quotient takes the
// whole-number board on every screen, and a shift past 32 bits is carried out.
TEST_F(DecimalDivisionScreens, TeacherNumbersTheBoardsMustCarry) {
  const struct {
    const char* window;
    int m1, p1, m2, p2;
    const char* header;  // "" on the screen without one
    const char* board;   // dividend : divisor on the board
    const char* quotient;
  } cases[] = {
      {"frmChiaTpNgRG", 1250, 2, 5, 0, "", "12,5 : 5", "2,5"},
      {"frmChiaNgTpRG", 12, 0, 4, 1, "12 : 0,4 =", "120 : 4", "30"},
      {"frmChiaNgTpRG", 7, 0, 5, 1, "7 : 0,5 =", "70 : 5", "14"},
      {"frmChiaTPTPRG", 15, 1, 5, 2, "1,5 : 0,05 =", "150 : 5", "30"},
      {"frmChiaTPTPRG", 18, 1, 24, 2, "1,8 : 0,24 =", "180 : 24", "7,5"},
      {"frmChiaNgTpRG", 999999999, 0, 8, 3, "999999999 : 0,008 =", "999999999000 : 8", "124999999875"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.window) + " " + c.board);
    Play<DecimalDivisionBoard>(c.window, [&](DecimalDivisionBoard& s) {
      GiveNumbers(s, c.m1, c.p1, c.m2, c.p2);
      if (*c.header) {
        EXPECT_EQ(s.lblSH1.Caption() + " " + s.lblPT.Caption() + " " + s.lblSH2.Caption() + " " + s.lblDB.Caption(), c.header);
      }
      EXPECT_EQ(s.lblTH1.Caption() + " : " + s.lblTH2.Caption(), c.board);
      EXPECT_EQ(s.lblKQDA.Caption(), c.quotient);
      TypeAll(s);
      std::string q = c.quotient;
      EXPECT_EQ(QuotientRow(s), q);
      Press(s, kCheck);
      EXPECT_TRUE(gScore.LastCheckRight);
      if (std::string(c.board) == "150 : 5") Png("frmChiaTPTPRG_whole_quotient.png");
    });
  }
}

}  // namespace
}  // namespace ard::dectest
