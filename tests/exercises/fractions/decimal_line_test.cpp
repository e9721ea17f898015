// One-line decimal operations: the results against exact fractions, the worked examples, and the
// screen played from its codes: the boxes typed left to right, the comma key, the pad's clear
// key, the moving keys, the first check scoring, a wrong box marked, the hint.
#include "tests/exercises/fractions/decimal_support.h"

#include "exercises/fractions/DecimalLook.h"
#include "exercises/fractions/frmNgangChiaTP.h"
#include "platform/ui/Keys.h"

namespace ard::dectest {
namespace {

using decimals::DecimalNumber;
using decimals::MakeDecimalLine;

// The numbers are the operation codes that GiveLine stores in gProblem.Operation; whatever is not
// 0, 1 or 2 reads as division.
const char* Sign(int op) { return op == 0 ? "+" : op == 1 ? "-" : op == 2 ? "x" : ":"; }

TEST(DecimalLine, ResultsInTheirShortestForm) {
  const struct {
    int op;
    // A number is its digits without the comma plus the count of decimal places, so {325, 2} is
    // 3,25. The quotient q is filled in for the division row alone: 123,45 : 100 comes with
    // {12345, 4}, that is 1,2345.
    DecimalNumber a, b, q;
    const char* line;
    const char* result;
  } cases[] = {
      {0, {325, 2}, {175, 2}, {}, "3,25 + 1,75", "5"},
      {3, {12345, 2}, {100, 0}, {12345, 4}, "123,45 : 100", "1,2345"},
      {1, {1234, 2}, {56, 1}, {}, "12,34 - 5,6", "6,74"},
      {2, {45, 1}, {1000, 0}, {}, "4,5 x 1000", "4500"},
      {2, {3, 1}, {2, 1}, {}, "0,3 x 0,2", "0,06"},
      {1, {15, 1}, {150, 2}, {}, "1,5 - 1,5", "0"},  // a teacher's equal numbers
      {2, {999999999, 4}, {999999999, 4}, {}, "99999,9999 x 99999,9999", "9999999980,00000001"},
  };
  for (const auto& c : cases) {
    const auto line = MakeDecimalLine(c.op, c.a, c.b, c.q);
    // ASSERT rather than EXPECT, because the lines below dereference the optional.
    ASSERT_TRUE(line) << c.line;
    EXPECT_EQ(line->first + " " + Sign(c.op) + " " + line->second, c.line);
    EXPECT_EQ(line->result, c.result) << c.line;
    // One entry in chars for each character, the comma counted too: "1,2345" needs 6.
    EXPECT_EQ(static_cast<int>(line->chars.size()), static_cast<int>(std::string(c.result).size()));
  }
}

class DecimalLineScreen : public DecimalScreenTest {
 protected:
  // Mantissa and decimal places of each operand, then of the quotient. Addition and subtraction
  // leave q and qp at 0; a division has to pass them.
  void GiveLine(ExerciseForm& s, int op, int m1, int p1, int m2, int p2, int q = 0, int qp = 0) {
    Give(s, [=] {
      gProblem.Operation = static_cast<int16_t>(op);
      gProblem.Operand1 = m1;
      gProblem.Operand1Decimals = static_cast<int16_t>(p1);
      gProblem.Operand2 = m2;
      gProblem.Operand2Decimals = static_cast<int16_t>(p2);
      gProblem.Result = q;
      gProblem.ResultDecimals = static_cast<int16_t>(qp);
    });
  }
  // An empty box shows as "_", so a gap keeps its place: "6,__" is four boxes with the first two
  // filled.
  static std::string Typed(const frmNgangChiaTP& s) {
    std::string out;
    for (const ui::TextBox& b : s.txtKetQua) out += b.Text().empty() ? "_" : b.Text();
    return out;
  }
};

TEST_F(DecimalLineScreen, PlayedFromItsCodes) {
  for (const char* code : {"5105", "5105b", "5108", "5108c"}) {
    SCOPED_TRACE(code);
    // Back to zero for each code, so that the 5 expected below is what this code's first check
    // earns.
    gScore.Score = 0;
    PlayCode<frmNgangChiaTP>(code, [&](frmNgangChiaTP& s) {
      const std::string result = s.Line().result;
      ASSERT_FALSE(result.empty());
      EXPECT_EQ(s.txtKetQua.Count(), static_cast<int>(result.size()));
      // The whole result goes in without a click: the input starts in the first box and moves on
      // after each character.
      driver.TypeHere(result);
      EXPECT_EQ(Typed(s), result);
      Press(s, kCheck);
      EXPECT_EQ(gScore.Score, 5);
      Png(std::string("frmNgangChiaTP_") + code + "_right.png");
      Press(s, kContinue);
      const std::string next = s.Line().result;
      driver.TypeHere(next.substr(0, next.size() - 1));
      Press(s, kCheck);  // the last box is empty, so wrong
      // The wrong check leaves the 5 points as they were.
      EXPECT_EQ(gScore.Score, 5);
      EXPECT_TRUE(s.lblKQDung.Visible());
      EXPECT_EQ(s.lblKQDung.Caption(), next);
      // The solution appears in its label; the pupil's empty box is not filled in.
      EXPECT_EQ(s.txtKetQua[s.txtKetQua.UBound()].Text(), "");
      driver.TypeHere("7");  // locked after the check
      EXPECT_EQ(s.txtKetQua[s.txtKetQua.UBound()].Text(), "");
      Png(std::string("frmNgangChiaTP_") + code + "_wrong.png");
    });
  }
}

TEST_F(DecimalLineScreen, CommaPadAndMovingKeys) {
  // Starts above zero so that the hint further down has a point to take, 3 to 2.
  gScore.Score = 3;
  Play<frmNgangChiaTP>("frmNgangChiaTP", [&](frmNgangChiaTP& s) {
    GiveLine(s, 0, 325, 2, 175, 2);  // 3,25 + 1,75 = 5: one box, no comma
    ASSERT_EQ(s.txtKetQua.Count(), 1);
    driver.TypeHere(",");
    EXPECT_EQ(s.txtKetQua[0].Text(), "");
    PadKey(s, "5");
    PadKey(s, ",");  // a refused comma from the pad empties the box
    EXPECT_EQ(s.txtKetQua[0].Text(), "");

    GiveLine(s, 1, 1234, 2, 56, 1);  // 12,34 - 5,6 = 6,74
    EXPECT_EQ(s.lblTru.Visible(), true);
    EXPECT_FALSE(s.lblCongChia.Visible());
    driver.TypeHere("6.");  // the dot arrives as the comma
    EXPECT_EQ(Typed(s), "6,__");
    EXPECT_TRUE(s.txtKetQua[2].HasFocus());
    // Box 2 has the input, so the hint writes the 7 of 6,74 there.
    Press(s, kHint);
    EXPECT_EQ(Typed(s), "6,7_");
    EXPECT_EQ(gScore.Score, 2);
    driver.Key(ui::VK_HOME);
    EXPECT_TRUE(s.txtKetQua[0].HasFocus());
    // At either end the arrow stays put and does not wrap round.
    driver.Key(ui::VK_LEFT);
    EXPECT_TRUE(s.txtKetQua[0].HasFocus());
    driver.Key(ui::VK_END);
    EXPECT_TRUE(s.txtKetQua[3].HasFocus());
    driver.Key(ui::VK_RIGHT);
    EXPECT_TRUE(s.txtKetQua[3].HasFocus());
    // END left the input in box 3, so the 4 completes 6,74.
    PadKey(s, "4");
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    // Box 1 is the one holding the comma.
    EXPECT_EQ(s.txtKetQua[1].Alignment(), ui::kAlignCenter);

    GiveLine(s, 3, 12345, 2, 100, 0, 12345, 4);
    EXPECT_EQ(s.lblCongChia.Caption(), ":");
    // 1,2345 takes five digits and a comma.
    EXPECT_EQ(s.txtKetQua.Count(), 6);
    Png("frmNgangChiaTP_division.png");
    EXPECT_EQ(openedCode, "21");
  });
}

}  // namespace
}  // namespace ard::dectest
