// Common denominators: the fractions each kind draws, the judge by cross products, and the
// screen played as a pupil plays it.
#include <gtest/gtest.h>

#include <numeric>
#include <string>

#include "exercises/numbers/CommonDenominator.h"
#include "exercises/numbers/frmquydongMS.h"
#include "problems/draw/Random.h"
#include "sequence_support.h"
#include "shell/services/RandomData.h"

namespace ard::numbers {
namespace {

TEST(CommonDenominator, EveryKindAndRangeDrawsTwoProperDenominators) {
  SeedRandom(4);
  for (DenominatorKind kind : {DenominatorKind::Coprime, DenominatorKind::Multiple, DenominatorKind::CommonFactor,
                               DenominatorKind::Any})
    for (int range : {2, 3, 4, 20, 50, 100, 1000}) {
      SCOPED_TRACE(std::to_string(static_cast<int>(kind)) + " within " + std::to_string(range));
      for (int n = 0; n < 300; ++n) {
        const FractionPair p = MakeFractions(kind, range);
        ASSERT_GE(p.b, 2);
        ASSERT_GE(p.d, 2);
        EXPECT_NE(p.b, p.d);
        EXPECT_GE(p.a, 1);
        EXPECT_GE(p.c, 1);
        const int g = std::gcd(p.b, p.d);
        const bool divides = p.b % p.d == 0 || p.d % p.b == 0;
        const bool related = kind == DenominatorKind::Coprime    ? g == 1
                             : kind == DenominatorKind::Multiple ? divides
                             : kind == DenominatorKind::CommonFactor ? g >= 2 && !divides
                                                                     : true;
        EXPECT_TRUE(related) << p.b << " " << p.d;
        // Every answer box can hold the least common denominator's answer.
        const CommonDenominatorSolution s = SolveCommonDenominator(p);
        EXPECT_LE(std::to_string(s.lcd).size(), static_cast<size_t>(AnswerBoxLength(p, 1)));
        EXPECT_LE(std::to_string(s.expected1).size(), static_cast<size_t>(AnswerBoxLength(p, 0)));
        EXPECT_LE(std::to_string(s.expected2).size(), static_cast<size_t>(AnswerBoxLength(p, 2)));
        EXPECT_TRUE(IsCommonDenominatorRight(p, std::to_string(s.expected1), std::to_string(s.lcd),
                                             std::to_string(s.expected2), std::to_string(s.lcd)));
      }
    }
  // The pair generator itself: 2 and 6 moved apart once would stay a multiple and give a
  // denominator of 1 after the common factor is taken out.
  for (uint32_t seed = 1; seed <= 400; ++seed) {
    SeedRandom(seed);
    int32_t a, b, c, d;
    RandomFractionPairCoprime(7, a, b, c, d);
    ASSERT_TRUE(b >= 2 && d >= 2 && b != d && a >= 1 && c >= 1) << a << "/" << b << " " << c << "/" << d;
  }
}

TEST(CommonDenominator, JudgedByCrossProductsOverOneDenominator) {
  const FractionPair p{1, 4, 1, 6};
  struct Case {
    const char *A, *B, *C, *D;
    bool right;
  };
  for (const Case& c : {Case{"3", "12", "2", "12", true}, Case{"6", "24", "4", "24", true},
                        Case{"03", "012", "2", "12", true}, Case{"3", "12", "4", "24", false},
                        Case{"3", "12", "3", "12", false}, Case{"0", "0", "0", "0", false},
                        Case{"", "12", "2", "12", false}, Case{"3", "12", "2", "1x", false}}) {
    EXPECT_EQ(IsCommonDenominatorRight(p, c.A, c.B, c.C, c.D), c.right) << c.A << "/" << c.B << " " << c.C << "/" << c.D;
  }
  const CommonDenominatorSolution s = SolveCommonDenominator({2, 3, 1, 4});
  EXPECT_EQ(s.numerator1, "2x4");
  EXPECT_EQ(s.numerator2, "1x3");
  EXPECT_EQ(s.lcd, 12);
  // The teacher's kinds, numbered as the sub-codes' kinds.
  EXPECT_EQ(KindOfTeacherChoice(1), DenominatorKind::Coprime);
  EXPECT_EQ(KindOfTeacherChoice(2), DenominatorKind::Multiple);
  EXPECT_EQ(KindOfTeacherChoice(3), DenominatorKind::CommonFactor);
  EXPECT_EQ(KindOfTeacherChoice(4), DenominatorKind::Any);
  EXPECT_EQ(KindOfSubCode(3), DenominatorKind::CommonFactor);
  EXPECT_EQ(KindOfSubCode(4), DenominatorKind::Any);
}

}  // namespace
}  // namespace ard::numbers

namespace ard::sequencetest {
namespace {

class QuyDongTest : public SequenceTest {
 protected:
  static void Fractions(int a, int b, int c, int d) {
    gTeacherData.DirectEntry = true;
    gProblem.Fraction1Num = a;
    gProblem.Fraction1Den = b;
    gProblem.Fraction2Num = c;
    gProblem.Fraction2Den = d;
  }
  void Answer(frmquydongMS& s, const char* A, const char* B, const char* C, const char* D) {
    const char* texts[4] = {A, B, C, D};
    for (int i = 0; i < 4; ++i) {
      s.txtTu[i].SetText("");
      driver.Type(s.txtTu[i], texts[i]);
    }
  }
};

TEST_F(QuyDongTest, PlayedFromItsActionCodeAnyCommonDenominatorIsRight) {
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  gFrame.LockButtonsAfterCheck = false;
  PlayCode<frmquydongMS>("P42124", [&](frmquydongMS& s) {
    const numbers::FractionPair drawn = s.Fractions();
    EXPECT_TRUE(std::gcd(drawn.b, drawn.d) >= 2);
    Give(s, [] { Fractions(1, 4, 1, 6); });
    EXPECT_EQ(opened, "frmInputData2");
    EXPECT_EQ(openedMode, 10);
    EXPECT_EQ(s.lblTu[0].Caption(), "1");
    EXPECT_EQ(s.lblMau[1].Caption(), "6");
    EXPECT_EQ(s.txtTu[1].MaxLength(), 2);  // 24 fits, the largest denominator a pupil takes
    Png(s, "quydong_drawn");
    // A check with an empty box does nothing: the first check is still to come.
    Answer(s, "6", "24", "4", "");
    Press(s, kCheck);
    EXPECT_EQ(gScore.CheckCount, 0);
    EXPECT_FALSE(s.imgWR.Visible());
    EXPECT_EQ(s.CurrentBox, 3);
    driver.TypeHere("2x4");  // letters are swallowed, a full box takes no more
    EXPECT_EQ(s.txtTu[3].Text(), "24");
    Press(s, kCheck);
    EXPECT_EQ(gScore.Score, 5);
    EXPECT_EQ(PictureStem(s.imgWR), "Dungroi");
    EXPECT_FALSE(s.swfdayso.Visible());
    driver.Type(s.txtTu[0], "\b");  // keys are dropped after a check
    EXPECT_EQ(s.txtTu[0].Text(), "6");

    // Two different denominators are wrong; the solution uses the least one.
    Give(s, [] { Fractions(1, 4, 1, 6); });
    gSettings.ShowSolutionFlag = true;
    Answer(s, "3", "12", "4", "24");
    Press(s, kCheck);
    EXPECT_EQ(gScore.Score, 5);
    EXPECT_EQ(PictureStem(s.imgWR), "Sairoi");
    EXPECT_TRUE(s.lblTuDA[0].Visible());
    EXPECT_EQ(s.lblTuDA[0].Caption(), "1x3");
    EXPECT_EQ(s.lblMauDA[1].Caption(), "12");
    EXPECT_EQ(s.txtTu[3].ForeColor(), 8438015u);  // no box is coloured
    Png(s, "quydong_wrong");
    Press(s, kReset);
    EXPECT_FALSE(s.lblTuDA[0].Visible());
    EXPECT_EQ(s.txtTu[2].Text(), "");

    // The hint fills the current box and goes on; on the last box it stays.
    Give(s, [] { Fractions(2, 3, 1, 4); });
    for (int i = 0; i < 4; ++i) Press(s, kHint);
    EXPECT_EQ(s.txtTu[0].Text(), "8");
    EXPECT_EQ(s.txtTu[1].Text(), "12");
    EXPECT_EQ(s.txtTu[2].Text(), "3");
    EXPECT_EQ(s.txtTu[3].Text(), "12");
    EXPECT_EQ(s.CurrentBox, 3);
    EXPECT_EQ(s.txtTu[3].ForeColor(), 8454143u);
    EXPECT_EQ(gScore.Score, 1);
    // The pad writes into the current box.
    Press(s, kReset);
    Pad(s, {"8"});
    EXPECT_EQ(s.txtTu[0].Text(), "8");
    // A key into a full box is lost and the input goes on to the next box, caret first; a pad
    // key into a full box is lost and the input stays there.
    Press(s, kReset);
    const std::string full(static_cast<size_t>(s.txtTu[0].MaxLength()), '9');
    driver.Type(s.txtTu[0], full + "5");
    EXPECT_EQ(s.txtTu[0].Text(), full);
    EXPECT_EQ(s.CurrentBox, 1);
    EXPECT_EQ(s.txtTu[1].Text(), "");
    driver.TypeHere("7");
    EXPECT_EQ(s.txtTu[1].Text(), "7");
    driver.Type(s.txtTu[0], "");
    EXPECT_EQ(s.CurrentBox, 0);
    Pad(s, {"5"});
    EXPECT_EQ(s.txtTu[0].Text(), full);
    EXPECT_EQ(s.CurrentBox, 0);
    ContinueUntilTheQuestion(s);
  });
}

// The teacher's choice of kind is numbered 1 coprime, 2 multiple, 3 common factor, 4 any, with
// the range in UnitLevel: the screen draws what the teacher chose.
TEST_F(QuyDongTest, TheTeachersKindAndRangeAreReadTheDialogsWay) {
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  PlayCode<frmquydongMS>("P42112", [&](frmquydongMS& s) {
    for (int n = 0; n < 40; ++n) {
      Give(s, [] {
        gTeacherData.DirectEntry = false;
        gProblem.UnitLevel = 50;
        gProblem.ProblemSize = 2;
      });
      const numbers::FractionPair p = s.Fractions();
      EXPECT_TRUE(p.b % p.d == 0 || p.d % p.b == 0) << p.b << " " << p.d;
      EXPECT_LE(std::max(p.b, p.d), 75);
      Give(s, [] {
        gTeacherData.DirectEntry = false;
        gProblem.UnitLevel = 20;
        gProblem.ProblemSize = 1;
      });
      EXPECT_EQ(std::gcd(s.Fractions().b, s.Fractions().d), 1);
    }
    Give(s, [] { Fractions(7, 120, 11, 1000); });
    Png(s, "quydong_large");
    for (int i = 0; i < 4; ++i) EXPECT_LE(s.txtTu[i].Left() + s.txtTu[i].Width(), s.lblTuDA[i / 2].Left());
    EXPECT_LE(s.lblTuDA[0].Left() + s.lblTuDA[0].Width(), s.PicTable.Width());
  });
}

}  // namespace
}  // namespace ard::sequencetest
