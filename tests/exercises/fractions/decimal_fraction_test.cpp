// Decimal fractions: the least decimal fraction and the decimal of a fraction against exact
// fractions, every kind drawn over many seeds answerable in its boxes, and the screen played
// from its five codes: ticking, the two boxes of a fraction, the decimal box, the blinking hint.
#include "tests/exercises/fractions/decimal_support.h"

#include "exercises/fractions/DecimalFraction.h"
#include "exercises/fractions/DecimalLook.h"
#include "exercises/fractions/DecimalNumber.h"
#include "exercises/fractions/frmChuyenDoiSTP.h"
#include "problems/draw/Random.h"
#include "tests/support/KeyRows.h"

#include <numeric>

namespace ard::dectest {
namespace {

using decimals::DecimalOfFraction;
using decimals::Fraction64;
using decimals::LeastDecimalFraction;

TEST(DecimalFraction, LeastDecimalFractionAndDecimal) {
  EXPECT_EQ(LeastDecimalFraction(8, 4), (Fraction64{20, 10}));
  EXPECT_EQ(LeastDecimalFraction(3, 8), (Fraction64{375, 1000}));
  EXPECT_EQ(LeastDecimalFraction(7, 1), (Fraction64{70, 10}));
  EXPECT_EQ(LeastDecimalFraction(1, 3), std::nullopt);
  EXPECT_EQ(LeastDecimalFraction(1, 128), std::nullopt);  // needs 7 places
  EXPECT_EQ(LeastDecimalFraction(99999, 64), (Fraction64{1562484375, 1000000}));  // past 32 bits
  EXPECT_EQ(DecimalOfFraction(37, 100), "0,37");
  EXPECT_EQ(DecimalOfFraction(50, 100), "0,5");
  EXPECT_EQ(DecimalOfFraction(12345, 10), "1234,5");
  EXPECT_EQ(DecimalOfFraction(500, 100), "5");
  EXPECT_EQ(DecimalOfFraction(3, 100000), "0,00003");  // no exponent
  EXPECT_TRUE(decimals::IsEqualDecimalFraction(20, 10, 8, 4));
  EXPECT_FALSE(decimals::IsEqualDecimalFraction(2, 1, 8, 4));
  EXPECT_TRUE(decimals::IsEqualDecimalFraction(3750, 10000, 3, 8));
}

// Over many draws of every kind: kind 1 and 3 give a decimal fraction, kind 2 one that has an
// equal decimal fraction (the least one checked against the fraction by cross-multiplying, and
// no smaller power of ten working), and kind 3 a decimal that fits its box and reads back as
// the fraction.
TEST(DecimalFraction, EveryDrawnKindIsAnswerable) {
  SeedRandom(109);
  const int16_t kinds[][2] = {{1, 0}, {2, 1}, {2, 2}, {3, 1}, {3, 2}};
  for (const auto& k : kinds) {
    for (int n = 0; n < 1000; ++n) {
      int32_t num = 0, den = 0;
      decimals::RandomDecimalFraction(k[0], k[1], num, den);
      SCOPED_TRACE(std::to_string(num) + "/" + std::to_string(den));
      ASSERT_GE(num, 1);
      ASSERT_GE(den, 1);
      if (k[0] != 2) {
        ASSERT_TRUE(den == 10 || den == 100 || den == 1000);
      }
      if (k[0] == 2) {
        const std::optional<Fraction64> f = LeastDecimalFraction(num, den);
        ASSERT_TRUE(f);
        ASSERT_EQ(f->numerator * den, f->denominator * num);
        if (f->denominator > 10) {
          ASSERT_NE((num * (f->denominator / 10)) % den, 0);
        }
        if (k[1] == 2) {
          ASSERT_GT(std::gcd(num, den), 1);
        }
      }
      if (k[0] == 3) {
        const std::string text = DecimalOfFraction(num, den);
        if (k[1] == 1) {
          ASSERT_LE(text.size(), 6u);
        }
        const auto read = decimals::ParseDecimal(text);
        ASSERT_TRUE(read);
        int64_t pow = 1;
        for (int i = 0; i < read->places; ++i) pow *= 10;
        ASSERT_EQ(read->mantissa * den, static_cast<int64_t>(num) * pow);
      }
    }
  }
}

// The least decimal fraction equal to t/m, worked out apart: the first 10^k, k = 1..6, that
// makes t x 10^k a multiple of m.
Fraction64 LeastByPowersOfTen(int64_t t, int64_t m) {
  int64_t power = 1;
  for (int k = 1; k <= 6; ++k) {
    power *= 10;
    if (t * power % m == 0) return {t * power / m, power};
  }
  ADD_FAILURE() << t << "/" << m << " has no decimal fraction";
  return {};
}

class DecimalFractionScreen : public DecimalScreenTest {
 protected:
  void Tick(frmChuyenDoiSTP& s, int i) { driver.Click(s.ImgCheck[i]); }
  void GiveFraction(frmChuyenDoiSTP& s, int kind, int num, int den) {
    Give(s, [=] {
      gProblem.ProblemVariant = static_cast<int16_t>(kind);
      gProblem.UnitLevel = 1;
      gProblem.Numerator = num;
      gProblem.Denominator = den;
    });
  }
};

TEST_F(DecimalFractionScreen, KindOneTicksTheDecimalFractions) {
  PlayCode<frmChuyenDoiSTP>("P51101", [&](frmChuyenDoiSTP& s) {
    EXPECT_EQ(s.ProblemKind(), 1);
    EXPECT_FALSE(s.swfdayso.Visible());
    int decimals = 0;
    for (int i = 0; i < 5; ++i) {
      const bool decimal = s.ImgCheck[i].Tag()[0] == '1';
      const int64_t den = std::stoll(s.LblMauDB[i].Caption());
      EXPECT_TRUE(!decimal || den == 10 || den == 100 || den == 1000 || den == gProblem.Denominator);
      decimals += decimal;
    }
    EXPECT_GE(decimals, 1);
    Press(s, kCheck);  // nothing ticked yet: nothing happens
    EXPECT_EQ(gScore.CheckCount, 0);
    // The hint marks every decimal fraction and blinks until the fourth tick.
    Press(s, kHint);
    EXPECT_EQ(s.lblNhay.Count(), 1 + decimals);
    for (int t = 0; t < 3; ++t) driver.AdvanceClock(1000);
    EXPECT_EQ(s.lblNhay.Count(), 1 + decimals);
    driver.AdvanceClock(1000);
    EXPECT_EQ(s.lblNhay.Count(), 1);
    for (int i = 0; i < 5; ++i)
      if (s.ImgCheck[i].Tag()[0] == '1') Tick(s, i);
    Png("frmChuyenDoiSTP_P51101_ticked.png");
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, 5);  // the hint was free with no points to lose
    Press(s, kContinue);
    // Ticking nothing after a click is wrong; the solution ticks the right ones.
    Tick(s, 0);
    Tick(s, 0);
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(s.ImgCheck[i].Picture(), s.ImgLists.Picture(s.ImgCheck[i].Tag()[0] == '1' ? 1 : 2));
    Tick(s, 0);  // locked after the check
    EXPECT_EQ(s.ImgCheck[0].Picture(), s.ImgLists.Picture(s.ImgCheck[0].Tag()[0] == '1' ? 1 : 2));
    Png("frmChuyenDoiSTP_P51101_wrong.png");
  });
}

TEST_F(DecimalFractionScreen, KindTwoTakesAnyEqualDecimalFraction) {
  for (const char* code : {"P51103", "P51104"}) {
    SCOPED_TRACE(code);
    gScore.Score = 0;
    PlayCode<frmChuyenDoiSTP>(code, [&](frmChuyenDoiSTP& s) {
      EXPECT_EQ(s.ProblemKind(), 2);
      // The given fraction as the pupil reads it, and its least decimal fraction worked out here.
      const Fraction64 least = LeastByPowersOfTen(std::stoll(s.LblTuDB[1].Caption()), std::stoll(s.LblMauDB[1].Caption()));
      const std::string tu = std::to_string(least.numerator), mau = std::to_string(least.denominator);
      EXPECT_EQ(s.txtPS[0].MaxLength(), static_cast<int>(tu.size()));
      EXPECT_EQ(s.txtPS[1].MaxLength(), static_cast<int>(mau.size()));
      driver.Click(s.txtPS[0]);
      driver.TypeHere(tu);
      EXPECT_TRUE(s.txtPS[0].HasFocus() || s.txtPS[1].HasFocus());
      driver.Click(s.txtPS[1]);
      PadChars(s, mau);
      Press(s, kCheck);
      EXPECT_EQ(gScore.Score, 5);
      Png(std::string("frmChuyenDoiSTP_") + code + "_right.png");
      Press(s, kContinue);
      driver.Click(s.txtPS[0]);
      driver.TypeHere("1");  // one box empty: judged and wrong
      Press(s, kCheck);
      EXPECT_FALSE(gScore.LastCheckRight);
      EXPECT_EQ(s.txtPS[1].ForeColor(), 255u);
      EXPECT_TRUE(s.lblTuDA.Visible());
      Png(std::string("frmChuyenDoiSTP_") + code + "_wrong.png");
    });
  }
  Play<frmChuyenDoiSTP>("frmChuyenDoiSTP", [&](frmChuyenDoiSTP& s) {
    Give(s, [] {
      gProblem.ProblemVariant = 2;
      gProblem.UnitLevel = 1;
      gProblem.Numerator = 8;
      gProblem.Denominator = 4;
    });
    EXPECT_EQ(openedMode, 13);
    EXPECT_EQ(s.txtPS[0].Tag() + "/" + s.txtPS[1].Tag(), "20/10");
    EXPECT_EQ(s.txtPS[0].MaxLength(), 2);
    driver.Click(s.txtPS[0]);
    Press(s, kHint);  // the numerator, and on to the denominator
    EXPECT_EQ(s.txtPS[0].Text(), "20");
    EXPECT_EQ(s.txtPS[0].ForeColor(), decimals::kLightBlueText);
    EXPECT_TRUE(s.txtPS[1].HasFocus());
    driver.TypeHere("10");
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
  });
}

// Each box of a decimal fraction holds a natural number written without a leading zero: 05/10
// and 5/010 are not ways to write 1/2, however the text reached the boxes; 5/10 is.
TEST_F(DecimalFractionScreen, KindTwoRefusesLeadingZeros) {
  Play<frmChuyenDoiSTP>("frmChuyenDoiSTP", [&](frmChuyenDoiSTP& s) {
    struct Case {
      const char* numerator;
      const char* denominator;
      bool right;
    } cases[] = {{"5", "10", true}, {"05", "10", false}, {"5", "010", false}, {"0", "10", false}, {"5", "1", false}};
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.numerator) + "/" + c.denominator);
      GiveFraction(s, 2, 1, 2);
      s.txtPS[0].SetText(c.numerator);
      s.txtPS[1].SetText(c.denominator);
      Press(s, kCheck);
      EXPECT_EQ(gScore.LastCheckRight, c.right);
      EXPECT_EQ(s.txtPS[0].ForeColor() == 255u, !c.right);
    }
  });
}

// The keys and pad keys of the two boxes of kind 2 (digits; a full numerator box hands the input
// on, the key lost; a digit whitens its box even when full) and of the decimal box of kind 3
// (digits and the comma, a dot typed as a comma, in light yellow), keys waiting from a check to
// Reset.
TEST_F(DecimalFractionScreen, KeysAndPadKeysOfTheAnswerBoxes) {
  Play<frmChuyenDoiSTP>("frmChuyenDoiSTP", [&](frmChuyenDoiSTP& s) {
    GiveFraction(s, 2, 3, 8);  // 375/1000
    ASSERT_EQ(s.txtPS[0].MaxLength(), 3);
    ASSERT_EQ(s.txtPS[1].MaxLength(), 4);
    ExpectKeyRows(driver, s, {&s.txtPS[0], &s.txtPS[1]},
                  {
                      {"digits only", {"", ""}, 0, 0, "3a.7,", false, {"37", ""}, 0, 2},
                      {"backspace passes", {"37", ""}, 0, 2, "\b", false, {"3", ""}, 0, 1},
                      {"a digit on the full numerator is lost: on to the denominator", {"375", "10"}, 0, 1, "9", false,
                       {"375", "10"}, 1, 2},
                      {"a digit on the full denominator is dropped", {"375", "1000"}, 1, 4, "5", false,
                       {"375", "1000"}, 1, 4},
                      {"the pad appends; on the full numerator its key is lost, the input goes on", {"37", ""}, 0, 2,
                       "51", true, {"375", ""}, 1, 0},
                      {"the pad on the full denominator adds nothing", {"", "1000"}, 1, 2, "0", true, {"", "1000"}, 1,
                       4},
                  });
    s.txtPS[0].SetText("37");
    s.txtPS[1].SetText("10");
    driver.Click(s.txtPS[0]);
    Pad(s, {"thua"});
    EXPECT_EQ(s.txtPS[0].Text(), "");
    EXPECT_EQ(s.txtPS[1].Text(), "10");
    EXPECT_TRUE(s.txtPS[0].HasFocus());
    // The hint's light blue: a digit whitens the full box it finds, a letter does not.
    s.txtPS[0].SetText("");
    Press(s, kHint);
    ASSERT_EQ(s.txtPS[0].Text(), "375");
    driver.Click(s.txtPS[0]);
    driver.TypeHere("x");
    EXPECT_EQ(s.txtPS[0].ForeColor(), decimals::kLightBlueText);
    driver.TypeHere("4");
    EXPECT_EQ(s.txtPS[0].ForeColor(), decimals::kWhiteText);
    EXPECT_TRUE(s.txtPS[1].HasFocus());

    GiveFraction(s, 3, 50, 100);  // 0,5 in a box of six
    ASSERT_EQ(s.txtKetQua.MaxLength(), 6);
    ExpectKeyRows(driver, s, {&s.txtKetQua},
                  {
                      {"digits and the comma, a dot as the comma", {""}, 0, 0, "0.5a-", false, {"0,5"}, 0, 3},
                      {"a full box takes no more", {"0,1234"}, 0, 6, "5,", false, {"0,1234"}, 0, 6},
                      {"the pad appends while there is room", {"0"}, 0, 1, ",5", true, {"0,5"}, 0, 3},
                      {"the pad on the full box adds nothing", {"0,1234"}, 0, 1, "5", true, {"0,1234"}, 0, 6},
                  });
    EXPECT_EQ(TypeOverSelection(driver, s.txtKetQua, "0,1234", 2, 4, "."), "0,,") << "a key over a full box's selection";
    const BoxKeyCase colours[] = {
        {"a typed digit", "0,", 2, false, "5", "0,5", kLightYellowText},
        {"a key that finds the box full", "0,1234", 6, false, "5", "0,1234", kLightYellowText},
        {"a refused letter", "0,", 2, false, "a", "0,", decimals::kLightBlueText},
        {"backspace", "0,5", 3, false, "\b", "0,", decimals::kLightBlueText},
        {"a pad key", "0,", 2, true, "5", "0,5", kLightYellowText},
        {"a pad key that finds the box full", "0,1234", 6, true, "5", "0,1234", decimals::kLightBlueText},
        {"the erase key", "0,5", 3, true, "thua", "", decimals::kLightBlueText},
    };
    for (const BoxKeyCase& c : colours) {
      SCOPED_TRACE(c.what);
      PressBoxKey(s, s.txtKetQua, c, decimals::kLightBlueText);
    }

    // From a check until Reset keys and pad keys wait.
    s.txtKetQua.SetText("7");
    Press(s, kCheck);
    s.imgWR.SetVisible(false);
    driver.Click(s.txtKetQua);
    driver.TypeHere("1");
    s.PadKey("2");  // the pad is hidden: as if it were pressed all the same
    EXPECT_EQ(s.txtKetQua.Text(), "7");
    Press(s, kReset);
    driver.TypeHere("1");
    EXPECT_EQ(s.txtKetQua.Text(), "1");
  });
}

TEST_F(DecimalFractionScreen, KindThreeComparesTheDecimalAsANumber) {
  for (const char* code : {"P51106", "P51107"}) {
    SCOPED_TRACE(code);
    PlayCode<frmChuyenDoiSTP>(code, [&](frmChuyenDoiSTP& s) {
      EXPECT_EQ(s.ProblemKind(), 3);
      const std::string e = s.lblDADang3.Caption();
      driver.Click(s.txtKetQua);
      std::string typed = e;
      for (char& c : typed)
        if (c == ',') c = '.';
      driver.TypeHere("a" + typed);
      EXPECT_EQ(s.txtKetQua.Text(), e);
      Press(s, kCheck);
      EXPECT_TRUE(gScore.LastCheckRight);
      Png(std::string("frmChuyenDoiSTP_") + code + "_right.png");
    });
  }
  Play<frmChuyenDoiSTP>("frmChuyenDoiSTP", [&](frmChuyenDoiSTP& s) {
    const auto give = [&](int num, int den) {
      Give(s, [=] {
        gProblem.ProblemVariant = 3;
        gProblem.UnitLevel = 1;
        gProblem.Numerator = num;
        gProblem.Denominator = den;
      });
    };
    give(50, 100);
    driver.Click(s.txtKetQua);
    driver.TypeHere("0,50");  // equal values are right
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    // 75/10 is 7,5: a decimal is written without leading zeros, trailing ones do no harm.
    for (const auto& [typed, right] : {std::pair{"7,5", true}, {"7,50", true}, {"07,5", false}, {"007,5", false},
                                       {"7.5", true}, {",75", false}, {"75", false}}) {
      SCOPED_TRACE(typed);
      give(75, 10);
      driver.Click(s.txtKetQua);
      driver.TypeHere(typed);
      Press(s, kCheck);
      EXPECT_EQ(gScore.LastCheckRight, right);
    }
    give(12345, 100000);  // longer than six characters: the box takes it all
    EXPECT_EQ(s.lblDADang3.Caption(), "0,12345");
    driver.Click(s.txtKetQua);
    PadChars(s, "0,1234");
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_EQ(s.txtKetQua.ForeColor(), 255u);
    EXPECT_TRUE(s.lblDADang3.Visible());
    Png("frmChuyenDoiSTP_kind3_wrong.png");
    Press(s, kReset);
    EXPECT_FALSE(s.lblDADang3.Visible());
    PadChars(s, "0,12345");
    EXPECT_EQ(s.txtKetQua.Text(), "0,12345");
    s.CheckAnswer();  // Check stays locked until the next problem; a later check is not scored
    EXPECT_TRUE(gScore.LastCheckRight);
  });
}

}  // namespace
}  // namespace ard::dectest
