// The find-x equation without its screen: what the row, the boxes and the worked solution say for
// every form, the judge of a pupil's boxes (pairs that may swap, signs, badly formed numbers), the
// hint in a pair begun in the other order, the box sizes, and every sub-code over many seeds.
#include <gtest/gtest.h>

#include <string>

#include "exercises/wordproblems/FindXEquation.h"
#include "problems/NewProblem.h"
#include "problems/draw/Random.h"
#include "state/ProblemRecord.h"

namespace ard::findx {
namespace {

// Table test with exact string comparison, so the blanks inside the row and solution pieces count
// too: one three-term solution ends in "  = 7" with two leading spaces, and trimming it would fail
// the case.
TEST(FindXEquation, EachFormWritesItsRowBoxesAndSolution) {
  // The numbers stand in the argument order of BuildEquation, with x before c. In the two-number
  // forms b is the right-hand side and c stays 0; with three terms a and b are both added to x and
  // c is the total, as in 7 + 12 + 23 = 42.
  struct Case {
    int kind, terms, position, a, b, x, c;
    UnknownAt at;
    std::array<std::string, 3> row;
    Boxes expected;
    std::array<std::string, 4> solution;
  };
  // Boxes 0, 2 and 4 expect numbers, box 5 the value, and boxes 1 and 3 a sign code: 0 is +, 1 is
  // -, 2 is x, 3 is the division sign. So x - 15 = 27 expects 27, code 0, 15 and the value 42,
  // read as 27 + 15 = 42. Boxes the form does not use expect an empty string.
  const Case cases[] = {
      {1, 1, 1, 12, 42, 30, 0, UnknownAt::First, {"", "+ 12 ", "42"}, {"42", "1", "12", "", "", "30"},
       {" + 12", " = 42", " = 42 - 12", " = 30"}},
      {1, 1, 2, 12, 42, 30, 0, UnknownAt::AfterFirst, {"12 + ", "", "42"}, {"42", "1", "12", "", "", "30"},
       {"12 + ", "= 42", " = 42 - 12", " = 30"}},
      {1, 3, 1, 12, 23, 7, 42, UnknownAt::First, {"", "+ 12 + 23 ", "42"}, {"42", "1", "23", "1", "12", "7"},
       {" + 12 + 23", " = 42", " = 42 - 23 - 12", " = 7"}},
      {1, 3, 2, 12, 23, 7, 42, UnknownAt::Between, {"12 +     + ", "23 ", "42"}, {"42", "1", "23", "1", "12", "7"},
       {"12 + ", " + 23 = 42", " = 42 - 23 - 12", " = 7"}},
      {1, 3, 3, 12, 23, 7, 42, UnknownAt::AfterFirst, {"12 + 23 + ", "", "42"}, {"42", "1", "23", "1", "12", "7"},
       {"12 + 23 + ", " = 42", " = 42 - 23 - 12", "  = 7"}},
      {2, 1, 0, 15, 27, 42, 0, UnknownAt::First, {"", " - 15 ", "27"}, {"27", "0", "15", "", "", "42"},
       {" - 15", " = 27", " = 27 + 15", " = 42"}},
      {3, 1, 0, 50, 8, 42, 0, UnknownAt::AfterFirst, {"50 -", "", "8"}, {"50", "1", "8", "", "", "42"},
       {"50 - ", " = 8", " = 50 - 8", " = 42"}},
      {4, 1, 2, 6, 42, 7, 0, UnknownAt::AfterFirst, {"6 x ", "", "42"}, {"42", "3", "6", "", "", "7"},
       {"6 x ", " = 42", " = 42 : 6", " = 7"}},
      {4, 1, 1, 6, 42, 7, 0, UnknownAt::First, {"", " x 6 ", "42"}, {"42", "3", "6", "", "", "7"},
       {" x 6", " = 42", " = 42 : 6", " = 7"}},
      {5, 1, 0, 4, 9, 36, 0, UnknownAt::First, {"", ": 4 ", "9"}, {"9", "2", "4", "", "", "36"},
       {" : 4", " = 9", " = 9 x 4", " = 36"}},
      {6, 1, 0, 56, 7, 8, 0, UnknownAt::AfterFirst, {"56 : ", "", "7"}, {"56", "3", "7", "", "", "8"},
       {"56 : ", " = 7", " = 56 : 7", " = 8"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.row[0] + "|" + k.row[1] + "|" + k.row[2]);
    const Equation e = BuildEquation(k.kind, k.terms, k.position, k.a, k.b, k.x, k.c);
    EXPECT_EQ(e.at, k.at);
    EXPECT_EQ(e.row, k.row);
    EXPECT_EQ(e.expected, k.expected);
    EXPECT_EQ(e.solution, k.solution);
    // The gap is the index of the empty row piece the unknown stands in. For Between there is no
    // such piece, as the space for x lies inside the first text ("12 +     + "), hence -1.
    EXPECT_EQ(e.gap, k.at == UnknownAt::First ? 0 : k.at == UnknownAt::AfterFirst ? 1 : -1);
  }
}

TEST(FindXEquation, JudgeMarksTheWrongBoxesOnly) {
  const Equation minus = BuildEquation(2, 1, 0, 15, 27, 42, 0);     // x - 15 = 27
  const Equation divisor = BuildEquation(6, 1, 0, 56, 7, 8, 0);     // 56 : x = 7
  const Equation three = BuildEquation(1, 3, 1, 12, 23, 7, 42);     // x + 12 + 23 = 42
  // With x = 0 and two equal numbers this one shows that "0" is a valid value, and that in 5 - 5 a
  // missing or wrong sign is marked without touching the numbers.
  const Equation plus = BuildEquation(1, 1, 1, 5, 5, 0, 0);         // x + 5 = 5
  const Equation dividend = BuildEquation(5, 1, 0, 4, 9, 36, 0);    // x : 4 = 9
  using W = std::array<bool, kBoxCount>;
  // e refers to the equations declared above, which must outlive the table. Trailing entries left
  // out of wrong are false, so {} means that no box is marked.
  struct Case {
    const char* what;
    const Equation& e;
    bool fullLine;
    Boxes typed;
    W wrong;
  };
  // 27 + 15 and 4 x 9 may be swapped, 56 : 7 may not; in 42 - 23 - 12 the 23 and 12 may change
  // places but 42 must stay first. The marks for a bad pair differ by case: 27 + 16 marks both
  // numbers, 42 - 23 - 23 marks both subtracted numbers, yet 42 - 23 - 11 marks just box 4.
  const Case cases[] = {
      {"sum in order", minus, true, {"27", "+", "15", "", "", "42"}, {}},
      {"sum swapped", minus, true, {"15", " + ", "27", "", "", "42"}, {}},
      {"sum, one number off", minus, true, {"27", "+", "16", "", "", "42"}, {true, false, true}},
      {"product swapped", dividend, true, {"4", "x", "9", "", "", "36"}, {}},
      {"quotient swapped", divisor, true, {"7", ":", "56", "", "", "8"}, {true, false, true}},
      {"quotient in order", divisor, true, {"56", ":", "7", "", "", "8"}, {}},
      {"three terms", three, true, {"42", "-", "23", "-", "12", "7"}, {}},
      {"three terms swapped", three, true, {"42", "-", "12", "-", "23", "7"}, {}},
      {"three terms, the total moved", three, true, {"12", "-", "42", "-", "23", "7"}, {true, false, true}},
      {"three terms, one number twice", three, true, {"42", "-", "23", "-", "23", "7"}, {false, false, true, false, true}},
      {"three terms, the last number off", three, true, {"42", "-", "23", "-", "11", "7"}, {false, false, false, false, true}},
      {"empty sign", plus, true, {"5", "", "5", "", "", "0"}, {false, true}},
      {"wrong sign", plus, true, {"5", "+", "5", "", "", "0"}, {false, true}},
      {"zero alone", plus, false, {"", "", "", "", "", "0"}, {}},
      {"leading zeros", plus, false, {"", "", "", "", "", "007"}, {false, false, false, false, false, true}},
      {"value only ignores the line", minus, false, {"9", "?", "", "", "", "42"}, {}},
      {"value only, wrong", minus, false, {"27", "+", "15", "", "", "41"}, {false, false, false, false, false, true}},
      // A badly formed number alone is marked: the wrong sign and value are not compared.
      {"badly formed first", minus, true, {"05", ":", "15", "", "", "1"}, {true}},
      {"sign in a number box", minus, true, {"27", "+", "1+5", "", "", ""}, {false, false, true, false, false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Verdict v = Judge(c.e, c.fullLine, c.typed);
    EXPECT_EQ(v.wrong, c.wrong);
    // W{} is all false, so the verdict must be right exactly when no box is marked.
    EXPECT_EQ(v.right, c.wrong == W{});
  }
}

TEST(FindXEquation, HintWritesSignsAndFollowsAPairBegunTheOtherWay) {
  const Equation minus = BuildEquation(2, 1, 0, 15, 27, 42, 0);  // x = 27 + 15
  const Equation three = BuildEquation(1, 3, 2, 12, 23, 7, 42);  // x = 42 - 23 - 12
  const Equation divisor = BuildEquation(6, 1, 0, 56, 7, 8, 0);  // no pair
  // The equation stores a sign as a code, here "0", but the hint has to give the character the
  // pupil would type.
  EXPECT_EQ(HintText(minus, true, 1, {}), "+");
  EXPECT_EQ(HintText(divisor, true, 1, {}), ":");
  // Box 0 already holds 15, the second number of 27 + 15, so box 2 is offered the number still
  // left, 27. The next line does the same from box 2 back to box 0.
  EXPECT_EQ(HintText(minus, true, 2, {"15"}), "27");
  EXPECT_EQ(HintText(minus, true, 0, {"", "", "27"}), "15");
  EXPECT_EQ(HintText(minus, true, 2, {"27"}), "15");
  // In the three-term form the pair is boxes 2 and 4: with 12 typed in box 2, box 4 gets 23
  // instead of its usual 12.
  EXPECT_EQ(HintText(three, true, 4, {"42", "-", "12"}), "23");
  EXPECT_EQ(HintText(three, true, 2, {"", "", "", "", "023"}), "12");  // compared by value
  // A quotient has a fixed order, so the 7 wrongly typed in box 0 changes nothing and box 2 is
  // still offered 7.
  EXPECT_EQ(HintText(divisor, true, 2, {"7"}), "7");
  // With the value only there is no pair: box 5 gets the value.
  EXPECT_EQ(HintText(minus, false, kValueBox, {}), "42");
}

// Both sides of the limit are tested: up to five characters share one size, and the sixth adds 135
// to the width and one to the length.
TEST(FindXEquation, BoxesTakeFiveCharactersOrTheirTextsLength) {
  EXPECT_EQ(SizeFor("1").width, 1185);
  EXPECT_EQ(SizeFor("1").maxLength, 5);
  EXPECT_EQ(SizeFor("12345").width, 1185);
  EXPECT_EQ(SizeFor("12345").maxLength, 5);
  EXPECT_EQ(SizeFor("123456").width, 1320);
  EXPECT_EQ(SizeFor("123456").maxLength, 6);
}

// Every sub-code, drawn many times: x satisfies the equation, every number is a non-negative
// whole number that fits its box, and the solution line written as expected is judged right and
// comes to x.
TEST(FindXEquation, EverySubCodeGivesAnAnswerableEquation) {
  for (const char* code : {"FFX2101", "FFX2102", "FFX2103", "FFX2104", "FFX2201", "FFX2202", "FFX2301"}) {
    SCOPED_TRACE(code);
    // Reseeding for each code keeps its 300 draws the same when codes are added, removed or
    // reordered.
    SeedRandom(7);
    for (int draw = 0; draw < 300; ++draw) {
      // A fresh record keeps values of the previous draw from leaking into this one. CompoundUnits
      // is set after the reset and before the draw, alternating 1 and 2, and is later passed to
      // BuildEquation as the position.
      gProblem = ProblemRecord{};
      gProblem.CompoundUnits = static_cast<int16_t>(1 + draw % 2);
      NewProblem(code);
      const ProblemRecord& p = gProblem;
      // Widened to 64 bits so that the sums and products below are worked out in that width.
      const int64_t a = p.Operand1, b = p.Operand2, c = p.Operand3, x = p.Result;
      ASSERT_TRUE(a >= 0 && b >= 0 && c >= 0 && x >= 0) << a << " " << b << " " << x;
      // Checks the drawn numbers against the equation itself, before BuildEquation is involved.
      // Both division forms are tested by multiplying back, which also proves the quotient whole:
      // for 56 : x = 7, x = 8 gives 8 * 7 = 56.
      switch (p.CarryMode) {
        case 1: ASSERT_EQ(p.ProblemOption == 1 ? x + a : x + a + b, p.ProblemOption == 1 ? b : c); break;
        case 2: ASSERT_EQ(x - a, b); break;
        case 3: ASSERT_EQ(a - x, b); break;
        case 4: ASSERT_EQ(x * a, b); break;
        case 5: ASSERT_TRUE(a != 0 && x == a * b); break;
        case 6: ASSERT_TRUE(x != 0 && a == x * b); break;
        default: FAIL() << "kind " << p.CarryMode;
      }
      // Result goes before Operand3 because x precedes c in the parameter order.
      const Equation e = BuildEquation(p.CarryMode, p.ProblemOption, p.CompoundUnits, p.Operand1, p.Operand2, p.Result,
                                       p.Operand3);
      Boxes typed;
      int64_t line = 0;
      for (int k = 0; k < kBoxCount; ++k) {
        const std::string& want = e.expected[static_cast<size_t>(k)];
        // Expected sign boxes hold codes, so they are turned into the typed character; Judge and
        // the evaluation below both work on what a pupil would write.
        typed[static_cast<size_t>(k)] = Equation::IsSignBox(k) ? std::string(SignOf(want)) : want;
        if (!want.empty()) {
          ASSERT_LE(want.size(), static_cast<size_t>(SizeFor(want).maxLength));
        }
      }
      // Evaluate the solution line left to right.
      line = std::stoll(typed[0]);
      // k walks the sign boxes 1 and 3, each with its number in k + 1, and stops before the value
      // box or at the first unused sign. For 42 - 23 - 12 the line goes 42, 19, 7.
      for (int k = 1; k + 1 < kValueBox && e.Uses(k); k += 2) {
        const int64_t n = std::stoll(typed[static_cast<size_t>(k + 1)]);
        const std::string& s = typed[static_cast<size_t>(k)];
        line = s == "+" ? line + n : s == "-" ? line - n : s == "x" ? line * n : line / n;
      }
      // Compared with the drawn result, not with the text expected in box 5, so a wrong solution
      // line cannot confirm itself.
      ASSERT_EQ(line, x);
      ASSERT_TRUE(Judge(e, true, typed).right);
      ASSERT_TRUE(Judge(e, false, typed).right);
    }
  }
}

}  // namespace
}  // namespace ard::findx
