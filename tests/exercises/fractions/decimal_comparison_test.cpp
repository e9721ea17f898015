// The decimal comparison screens: the sign against exact rational arithmetic, the question by
// the numbers' places, and both screens played from their action codes: typed signs, the first
// check scoring, a wrong sign marked with the right one shown, the hint, keys that do nothing.
#include "tests/exercises/fractions/decimal_support.h"

#include <random>

#include "exercises/fractions/DecimalLook.h"
#include "exercises/fractions/frmSoSanhTP.h"
#include "exercises/fractions/frmSoSanhTPLTy.h"

namespace ard::dectest {
namespace {

using decimals::ComparisonQuestion;
using decimals::ComparisonSign;
using decimals::DecimalComparison;
using decimals::DecimalNumber;

// 128 bits are needed because scaling to equal places outgrows 64: a mantissa near 10^11 with 0
// places against one with 9 is multiplied up to about 10^20. __extension__ keeps pedantic builds
// quiet about the non-standard type.
__extension__ typedef __int128 Wide;

// a : b compared as fractions over powers of ten, in 128 bits.
std::string RationalSign(DecimalNumber a, DecimalNumber b) {
  Wide x = a.mantissa, y = b.mantissa;
  // At most one of the two loops runs: the number with fewer places is scaled up, so nothing is
  // divided or rounded. For 2,45 against 2,5, y goes from 25 to 250 and 245 < 250 gives "<".
  for (int i = a.places; i < b.places; ++i) x *= 10;
  for (int i = b.places; i < a.places; ++i) y *= 10;
  return x > y ? ">" : (x < y ? "<" : "=");
}

TEST(DecimalComparisonSign, AgreesWithExactFractions) {
  // The pairs where comparing bare mantissas or text misleads: 245 > 25 though 2,45 < 2,5, equal
  // values written with different places, zero with and without places, and whole numbers past 32
  // bits.
  const struct {
    DecimalNumber a, b;
    const char* sign;
  } cases[] = {{{245, 2}, {25, 1}, "<"},   {{25, 1}, {245, 2}, ">"},   {{45, 2}, {5, 1}, "<"},
               {{5, 2}, {5, 1}, "<"},      {{25, 1}, {250, 2}, "="},   {{205, 2}, {25, 1}, "<"},
               {{7, 0}, {69, 1}, ">"},     {{9999999999, 0}, {9999999998, 0}, ">"},
               {{10000000000, 0}, {99999999999, 0}, "<"}, {{0, 0}, {0, 3}, "="}};
  for (const auto& c : cases) EXPECT_EQ(ComparisonSign(c.a, c.b), c.sign) << decimals::DecimalText(c.a) << " ? " << decimals::DecimalText(c.b);
  // The fixed seed repeats the same draws on each run with the same standard library.
  std::mt19937 gen(111);
  std::uniform_int_distribution<int64_t> mantissa(0, 99999999999);
  std::uniform_int_distribution<int> places(0, 9);
  for (int i = 0; i < 5000; ++i) {
    const DecimalNumber a{mantissa(gen), places(gen)};
    // Near neighbours as often as strangers: the same digits with other places, or one apart.
    DecimalNumber b{mantissa(gen), places(gen)};
    // Same value, one more place (12/1 becomes 120/2), so the sign must be "="; independent draws
    // would hardly ever be equal.
    if (i % 3 == 1) b = {a.mantissa * 10, a.places + 1};
    // One unit apart in the last place, so the sign must be "<".
    if (i % 3 == 2) b = {a.mantissa + 1, a.places};
    ASSERT_EQ(ComparisonSign(a, b), RationalSign(a, b)) << a.mantissa << "/" << a.places << " ? " << b.mantissa << "/" << b.places;
  }
}

// Two whole numbers and two decimals each have their own wording; a mixed pair, in either order,
// gets the neutral one.
TEST(DecimalComparisonSign, QuestionByPlaces) {
  EXPECT_EQ(ComparisonQuestion(0, 0), "So sánh 2 số tự nhiên");
  EXPECT_EQ(ComparisonQuestion(2, 1), "So sánh 2 số thập phân");
  EXPECT_EQ(ComparisonQuestion(0, 2), "So sánh 2 số");
  EXPECT_EQ(ComparisonQuestion(1, 0), "So sánh 2 số");
}

class DecimalComparisonScreens : public DecimalScreenTest {
 protected:
  // The mantissas travel as doubles, which hold whole numbers exactly up to 2^53, so ten-digit
  // values arrive unchanged.
  void GiveNumbers(ExerciseForm& s, int64_t m1, int p1, int64_t m2, int p2) {
    Give(s, [=] {
      gProblem.RealValue2 = static_cast<double>(m1);
      gProblem.Operand1Decimals = static_cast<int16_t>(p1);
      gProblem.RealValue3 = static_cast<double>(m2);
      gProblem.Operand2Decimals = static_cast<int16_t>(p2);
    });
  }
};

TEST_F(DecimalComparisonScreens, PlayedFromTheirCodes) {
  const struct {
    const char* code;
    const char* window;
  } screens[] = {{"5101a", "frmSoSanhTP"}, {"5101b", "frmSoSanhTP"}, {"N4135", "frmSoSanhTPLTy"}};
  for (const auto& c : screens) {
    SCOPED_TRACE(c.code);
    // The score checks below are absolute, so each code starts from zero.
    gScore.Score = 0;
    PlayCode<DecimalComparison>(c.code, c.window, [&](DecimalComparison& s) {
      const DecimalNumber a{decimals::WholeMantissa(gProblem.RealValue2), gProblem.Operand1Decimals};
      const DecimalNumber b{decimals::WholeMantissa(gProblem.RealValue3), gProblem.Operand2Decimals};
      EXPECT_EQ(s.lblSS.Caption(), decimals::DecimalText(a));
      EXPECT_EQ(s.lblSS1.Caption(), decimals::DecimalText(b));
      // Worked out from the problem's numbers rather than from ExpectedAnswers, so a wrong answer
      // stored by the screen would show up here.
      const std::string sign = RationalSign(a, b);
      driver.Click(s.txtKetQua);
      driver.TypeHere("a7.");  // nothing but the three signs is taken
      EXPECT_EQ(s.txtKetQua.Text(), "");
      PadKey(s, sign);
      Press(s, kCheck);
      EXPECT_EQ(gScore.Score, 5);
      Png(std::string(c.window) + "_" + c.code + "_right.png");
      Press(s, kContinue);
      EXPECT_EQ(s.txtKetQua.Text(), "");
      const std::string next = s.ExpectedAnswers[0];
      // Differs from the right sign in all three cases: "<" gets ">", while ">" and "=" get "<".
      PadKey(s, next == "<" ? ">" : "<");
      Press(s, kCheck);
      EXPECT_EQ(gScore.Score, 5);
      EXPECT_EQ(s.txtKetQua.ForeColor(), decimals::kWrongText);
      EXPECT_TRUE(s.lblKQDung.Visible());
      EXPECT_EQ(s.lblKQDung.Caption(), next);
      // Locked after the check, whatever the feedback shows.
      driver.Click(s.txtKetQua);
      // The box holds "<" or ">" here, so an "=" could only come from these keys getting through.
      driver.TypeHere("\b=");
      EXPECT_NE(s.txtKetQua.Text(), "=");
      Png(std::string(c.window) + "_" + c.code + "_wrong.png");
      Press(s, kReset);
      EXPECT_FALSE(s.lblKQDung.Visible());
      driver.TypeHere("=");  // typing again after Reset
      EXPECT_EQ(s.txtKetQua.Text(), "=");
      Press(s, kContinue);
      Press(s, kHint);
      // The hint fills in the right sign and takes one point, from 5 to 4.
      EXPECT_EQ(s.txtKetQua.Text(), s.ExpectedAnswers[0]);
      EXPECT_EQ(gScore.Score, 4);
    });
  }
}

TEST_F(DecimalComparisonScreens, TeacherNumbers) {
  Play<frmSoSanhTP>("frmSoSanhTP", [&](frmSoSanhTP& s) {
    GiveNumbers(s, 25, 1, 250, 2);  // 2,5 against 2,50
    EXPECT_EQ(s.lblSS.Caption(), "2,5");
    EXPECT_EQ(s.lblSS1.Caption(), "2,5");
    EXPECT_EQ(s.ExpectedAnswers[0], "=");
    // 7 against 6,9: one whole number and one decimal, hence the neutral question; at equal places
    // 70 > 69.
    GiveNumbers(s, 7, 0, 69, 1);
    EXPECT_EQ(s.lblCauHoi.Caption(), "So sánh 2 số");
    EXPECT_EQ(s.ExpectedAnswers[0], ">");
  });
  Play<frmSoSanhTPLTy>("frmSoSanhTPLTy", [&](frmSoSanhTPLTy& s) {
    // Both exceed 32 bits and differ only in the last digit, so narrowing or rounding on the way
    // to the screen would change the text or the sign.
    GiveNumbers(s, 9876543210, 0, 9876543211, 0);
    EXPECT_EQ(s.lblSS.Caption(), "9876543210");
    EXPECT_EQ(s.ExpectedAnswers[0], "<");
    EXPECT_EQ(openedCode, "11b");
    Png("frmSoSanhTPLTy_teacher.png");
  });
}

}  // namespace
}  // namespace ard::dectest
