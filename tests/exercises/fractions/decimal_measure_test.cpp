// The decimal measures: the expected decimal of two-unit quantities against exact fractions, the
// drawing rules over many seeds, and the screen played from its codes.
#include "tests/exercises/fractions/decimal_support.h"

#include "exercises/fractions/DecimalLook.h"
#include "exercises/fractions/frmDoLuongSTP.h"
#include "problems/draw/Random.h"

namespace ard::dectest {
namespace {

using decimals::DecimalMeasure;

TEST(DecimalMeasure, ExpectedDecimalOfTheLargerUnit) {
  const struct {
    DecimalMeasure m;
    const char* expected;
  } cases[] = {
      {{1, 3, 1, 5, 7}, "5,07"},        // 5 m 7 cm
      {{1, 1, 0, 25, 7}, "25,7"},       // 25 cm 7 mm
      {{2, 3, 2, 3, 50}, "3,5"},        // 3 m² 50 dm²
      {{2, 3, 1, 4, 5}, "4,0005"},      // 4 m² 5 cm²
      {{3, 3, 2, 2, 40}, "2,04"},       // 2 m³ 40 dm³
      {{4, 6, 3, 7, 45}, "7,045"},      // 7 tấn 45 kg
      {{4, 6, 3, 7, 450}, "7,45"},      // trailing zeros dropped
  };
  for (const auto& c : cases) EXPECT_EQ(c.m.Expected(), c.expected);
}

// Over many draws: the smaller value stays below one larger unit, the units are those the kind
// allows, and the text read back as a fraction is larger + smaller / step^gap.
TEST(DecimalMeasure, DrawsStayWithinOneLargerUnit) {
  SeedRandom(110);
  for (int16_t kind = 1; kind <= 4; ++kind) {
    const int64_t step = kind == 2 ? 100 : (kind == 3 ? 1000 : 10);
    for (int n = 0; n < 500; ++n) {
      DecimalMeasure m;
      m.kind = kind;
      m.larger = decimals::DrawLargerUnit(kind);
      decimals::DrawMeasure(kind, m.larger, m.smaller, m.largerValue, m.smallerValue);
      ASSERT_GE(m.larger, 1);
      ASSERT_LE(m.larger, kind == 3 ? 3 : 6);
      const int gap = m.larger - m.smaller;
      ASSERT_GE(gap, 1);
      ASSERT_LE(gap, kind == 3 ? 1 : (kind == 2 ? 2 : 3));
      int64_t scale = 1;
      for (int i = 0; i < gap; ++i) scale *= step;
      ASSERT_GE(m.smallerValue, 1);
      ASSERT_LT(m.smallerValue, scale);
      ASSERT_GE(m.largerValue, 1);
      ASSERT_LE(m.largerValue, 1000);
      const auto read = decimals::ParseDecimal(m.Expected());
      ASSERT_TRUE(read);
      // read = larger + smaller / scale, cross-multiplied.
      int64_t pow = 1;
      for (int i = 0; i < read->places; ++i) pow *= 10;
      ASSERT_EQ(read->mantissa * scale, (m.largerValue * scale + m.smallerValue) * pow) << m.Expected();
    }
  }
}

class DecimalMeasureScreen : public DecimalScreenTest {};

TEST_F(DecimalMeasureScreen, PlayedFromItsCodes) {
  for (const char* code : {"P51109", "P51111", "P51112", "P51110"}) {
    SCOPED_TRACE(code);
    gScore.Score = 0;
    PlayCode<frmDoLuongSTP>(code, [&](frmDoLuongSTP& s) {
      const std::string e = s.Measure().Expected();
      EXPECT_EQ(s.txtKetQua.MaxLength(), static_cast<int>(e.size()));
      EXPECT_EQ(s.lblmu[0].Visible(), s.Measure().kind == 2 || s.Measure().kind == 3);
      driver.Click(s.txtKetQua);
      std::string typed = e;
      for (char& c : typed)
        if (c == ',') c = '.';  // a dot typed becomes the comma
      driver.TypeHere("x" + typed);
      EXPECT_EQ(s.txtKetQua.Text(), e);
      Press(s, kCheck);
      EXPECT_EQ(gScore.Score, 5);
      Png(std::string("frmDoLuongSTP_") + code + "_right.png");
      Press(s, kContinue);
      const std::string next = s.Measure().Expected();
      PadChars(s, next == "1" ? "2" : "1");
      Press(s, kCheck);
      EXPECT_EQ(gScore.Score, 5);
      EXPECT_EQ(s.txtKetQua.ForeColor(), 12632256u);
      EXPECT_TRUE(s.lblDA[2].Visible());
      EXPECT_EQ(s.lblDA[2].Caption().substr(0, next.size()), next);
      driver.TypeHere("5");  // locked after the check
      EXPECT_EQ(s.txtKetQua.Text(), next == "1" ? "2" : "1");
      Png(std::string("frmDoLuongSTP_") + code + "_wrong.png");
      Press(s, kReset);
      EXPECT_FALSE(s.lblDA[2].Visible());
      Press(s, kContinue);
      Press(s, kHint);
      EXPECT_EQ(s.txtKetQua.Text(), s.Measure().Expected());
      EXPECT_EQ(s.txtKetQua.ForeColor(), decimals::kLightYellowText);
      EXPECT_EQ(gScore.Score, 4);
    });
  }
}

TEST_F(DecimalMeasureScreen, TeacherChoosesTheKindAndTheLargerUnit) {
  Play<frmDoLuongSTP>("frmDoLuongSTP", [&](frmDoLuongSTP& s) {
    Give(s, [] {
      gProblem.ProblemVariant = 2;
      gProblem.UnitLevel = 3;
    });
    EXPECT_EQ(opened, "frmInputClock");
    EXPECT_EQ(openedMode, 11);
    EXPECT_EQ(s.Measure().kind, 2);
    EXPECT_EQ(s.Measure().larger, 3);
    EXPECT_GE(s.Measure().smaller, 1);
    EXPECT_EQ(s.lblDe[2].Caption(), "m");
  });
}

}  // namespace
}  // namespace ard::dectest
