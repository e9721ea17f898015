// Written decimal multiplication: the rows and the result of the worked examples, the product
// against exact fractions over many factors, the arrow keys between the rows, and the screen
// played from its codes: typing row by row, the comma only in the result row, the check, the
// solution panel, the hint.
#include "tests/exercises/fractions/decimal_support.h"

#include <random>

#include "exercises/fractions/DecimalLook.h"
#include "exercises/fractions/DecimalProduct.h"
#include "exercises/fractions/frmNhanTP.h"
#include "platform/ui/Keys.h"

namespace ard::dectest {
namespace {

using decimals::DecimalProductSheet;
using Key = DecimalProductSheet::Key;

TEST(DecimalProduct, WorkedExamples) {
  const struct {
    decimals::DecimalNumber a, b;
    std::vector<std::string> rows;
    const char* result;
  } cases[] = {
      {{125, 1}, {34, 1}, {"500", "375", "4250"}, "42,5"},
      {{2, 1}, {3, 0}, {"6"}, "0,6"},
      {{125, 1}, {105, 2}, {"625", "000", "125", "13125"}, "13,125"},
      {{25, 1}, {4, 1}, {"100"}, "1"},
      {{2, 1}, {3, 1}, {"6"}, "0,06"},
  };
  for (const auto& c : cases) {
    const DecimalProductSheet s(c.a, c.b);
    EXPECT_EQ(s.Rows(), c.rows) << c.result;
    EXPECT_EQ(s.ResultText(), c.result);
    EXPECT_EQ(s.LastRow(), s.Digits() + 1);
    // The result row is the last: its cells, right to left, spell the result.
    std::string result;
    for (const AnswerCell& cell : s.Cells())
      if (cell.Row == s.LastRow()) result.insert(0, cell.Expected);
    EXPECT_EQ(result, c.result);
  }
}

// Over many factors: the product text read back as a fraction is m1/10^p1 x m2/10^p2.
TEST(DecimalProduct, ResultIsTheExactProduct) {
  std::mt19937 gen(113);
  std::uniform_int_distribution<int64_t> mantissa(1, 999999999);
  std::uniform_int_distribution<int> places(0, 4);
  for (int i = 0; i < 3000; ++i) {
    const decimals::DecimalNumber a{mantissa(gen), places(gen) + 1}, b{mantissa(gen) % 100000, places(gen)};
    const DecimalProductSheet s(a, b);
    const auto read = decimals::ParseDecimal(s.ResultText());
    ASSERT_TRUE(read);
    __extension__ typedef __int128 Wide;
    Wide left = read->mantissa, right = static_cast<Wide>(a.mantissa) * b.mantissa;
    for (int k = read->places; k < a.places + b.places; ++k) left *= 10;
    for (int k = a.places + b.places; k < read->places; ++k) right *= 10;
    ASSERT_TRUE(left == right) << s.ResultText();
  }
}

TEST(DecimalProduct, ArrowKeysBetweenTheRows) {
  // 12,5 x 3,4: boxes 0-2 row 0 (500), 3-5 row 1 (375), 6-9 the product (4250), 10-13 the
  // result (42,5).
  const DecimalProductSheet s({125, 1}, {34, 1});
  EXPECT_EQ(s.KeyTarget(1, Key::Right), 0);
  EXPECT_EQ(s.KeyTarget(0, Key::Right), 5);   // the left end of row 1
  EXPECT_EQ(s.KeyTarget(2, Key::Left), std::nullopt);  // the left end of row 0
  EXPECT_EQ(s.KeyTarget(5, Key::Left), 0);    // on to the right end of row 0
  EXPECT_EQ(s.KeyTarget(1, Key::Down), 3);    // straight below, one column in
  EXPECT_EQ(s.KeyTarget(3, Key::Down), 7);    // the product cell in the same screen column
  EXPECT_EQ(s.KeyTarget(7, Key::Down), 11);
  EXPECT_EQ(s.KeyTarget(11, Key::Up), 7);
  EXPECT_EQ(s.KeyTarget(7, Key::Up), 3);
  EXPECT_EQ(s.KeyTarget(3, Key::Up), 1);
  EXPECT_EQ(s.KeyTarget(4, Key::Home), 13);
  EXPECT_EQ(s.KeyTarget(12, Key::End), 0);
  EXPECT_EQ(s.KeyTarget(10, Key::Right), std::nullopt);
  // One digit in the second factor: no row 1; the keys that would reach it stay.
  const DecimalProductSheet one({2, 1}, {3, 0});
  EXPECT_EQ(one.KeyTarget(0, Key::Right), 0);
  EXPECT_EQ(one.KeyTarget(0, Key::Down), 0);
  EXPECT_EQ(one.KeyTarget(1, Key::Up), 1);
  EXPECT_EQ(one.KeyTarget(3, Key::Left), 3);
}

class DecimalProductScreen : public DecimalScreenTest {
 protected:
  void GiveFactors(ExerciseForm& s, int m1, int p1, int m2, int p2) {
    Give(s, [=] {
      gProblem.Operand1 = m1;
      gProblem.Operand1Decimals = static_cast<int16_t>(p1);
      gProblem.Operand2 = m2;
      gProblem.Operand2Decimals = static_cast<int16_t>(p2);
    });
  }
  void TypeAll(frmNhanTP& s) {
    for (int k = 0; k < s.Sheet().BoxCount(); ++k) {
      ASSERT_TRUE(s.txtKetQua[k].HasFocus()) << "box " << k;
      driver.TypeHere(s.Sheet().Cells()[static_cast<size_t>(k)].Expected);
    }
  }
};

TEST_F(DecimalProductScreen, PlayedFromItsCodes) {
  for (const char* code : {"5106a", "5107"}) {
    SCOPED_TRACE(code);
    gScore.Score = 0;
    gDispatch.VariantCounter = 0;
    PlayCode<frmNhanTP>(code, [&](frmNhanTP& s) {
      EXPECT_GE(gProblem.Operand1Decimals, 1);
      TypeAll(s);
      Press(s, kCheck);
      EXPECT_TRUE(gScore.LastCheckRight);
      EXPECT_EQ(gScore.Score, 5);
      Png(std::string("frmNhanTP_") + code + "_right.png");
      Press(s, kContinue);
      TypeAll(s);
      const int last = s.Sheet().BoxCount() - 1;
      s.txtKetQua[last].SetText(s.txtKetQua[last].Text() == "9" ? "8" : "9");
      Press(s, kCheck);
      EXPECT_FALSE(gScore.LastCheckRight);
      EXPECT_EQ(s.txtKetQua[last].ForeColor(), decimals::kWrongText);
      EXPECT_TRUE(s.lblTH1[1].Visible());
      EXPECT_EQ(s.lblKQDung[s.lblKQDung.UBound()].Caption(), s.Sheet().ResultText());
      Png(std::string("frmNhanTP_") + code + "_wrong.png");
    });
  }
}

TEST_F(DecimalProductScreen, CommaOnlyInTheResultRowAndTheHint) {
  gScore.Score = 2;
  Play<frmNhanTP>("frmNhanTP", [&](frmNhanTP& s) {
    GiveFactors(s, 125, 1, 34, 1);  // 12,5 x 3,4
    EXPECT_EQ(openedCode, "22");
    EXPECT_EQ(s.lblNgang[0].Caption() + " x " + s.lblNgang[1].Caption(), "12,5 x 3,4");
    EXPECT_EQ(s.lblTH1[0].Caption() + " " + s.lblTH2[0].Caption(), "125 34");
    driver.TypeHere(",");  // no comma in a partial product
    EXPECT_EQ(s.txtKetQua[0].Text(), "");
    PadKey(s, ",");
    EXPECT_EQ(s.txtKetQua[0].Text(), "");
    Press(s, kHint);
    EXPECT_EQ(s.txtKetQua[0].Text(), "0");
    EXPECT_EQ(gScore.Score, 1);
    EXPECT_TRUE(s.txtKetQua[1].HasFocus());
    driver.Key(ui::VK_HOME);
    EXPECT_TRUE(s.txtKetQua[13].HasFocus());
    driver.TypeHere("4.");  // the dot arrives as the comma, taken in the result row
    EXPECT_EQ(s.txtKetQua[13].Text(), "4");
    driver.Click(s.txtKetQua[11]);
    driver.TypeHere(",");
    EXPECT_EQ(s.txtKetQua[11].Text(), ",");
    Png("frmNhanTP_12,5x3,4.png");
    // A result with no comma left: 2,5 x 0,4 is the single box 1.
    GiveFactors(s, 25, 1, 4, 1);
    EXPECT_EQ(s.Sheet().ResultText(), "1");
  });
}

}  // namespace
}  // namespace ard::dectest
