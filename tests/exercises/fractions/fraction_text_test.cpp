// The fraction arithmetic judged by an arithmetic of its own: worked examples of every step
// shape, and every sub-code drawn over many seeds against exact rationals and a comparison by
// continued fractions.
#include "tests/exercises/fractions/fractions_support.h"

#include <array>

#include "exercises/fractions/FractionText.h"
#include "problems/NewProblem.h"

namespace ard::fractionstest {
namespace {

using namespace fractions;

// Renders a row of boxes as text, with "-" for a box that is not shown, so one comparison checks
// both which boxes are asked and what each expects. N follows the step: five boxes for sums,
// simplifications and products, three for a mixed conversion.
template <size_t N>
std::array<std::string, N> ShapeOf(const std::array<Slot, N>& boxes) {
  std::array<std::string, N> shape;
  for (size_t i = 0; i < N; ++i) shape[i] = boxes[i].shown ? boxes[i].expected : "-";
  return shape;
}
using Five = std::array<std::string, 5>;

TEST(FractionText, SignsOfWorkedPairs) {
  struct Case {
    int64_t a, b, c, d;
    const char* sign;
  };
  // Each row sets a/b against c/d. 3/7 beats 3/8 because 3 x 8 = 24 exceeds 3 x 7 = 21.
  const Case cases[] = {{2, 4, 1, 2, "="}, {3, 7, 3, 8, ">"}, {1, 10, 1, 9, "<"},
                        // the cross products of five-digit terms leave 32 bits: 99999 x 99997 - 99998 x 99998 = -1
                        {99999, 99998, 99998, 99997, "<"}};
  for (const Case& c : cases) EXPECT_EQ(CompareFractions(c.a, c.b, c.c, c.d), c.sign) << c.a << "/" << c.b;
  struct Mixed {
    int64_t A, a, b, C, c, d;
    const char* sign;
  };
  // Each row sets A a/b against C c/d. The last two share the whole part 99999, so the fractions
  // decide: 99998 x 99998 = 9999600004 is one more than 99997 x 99999. Written as improper
  // fractions these values also have numerators beyond 32 bits.
  const Mixed mixed[] = {{2, 1, 3, 2, 2, 6, "="}, {3, 1, 2, 2, 9, 10, ">"}, {1, 3, 4, 1, 3, 5, ">"},
                         {99999, 1, 99999, 99999, 1, 99998, "<"}, {99999, 99998, 99999, 99999, 99997, 99998, ">"}};
  for (const Mixed& m : mixed) EXPECT_EQ(CompareMixed(m.A, m.a, m.b, m.C, m.c, m.d), m.sign) << m.A << " " << m.a;
}

TEST(FractionText, StepsOfWorkedProblems) {
  // Boxes 0 over 3 (unreduced), 4 (whole number), 1 over 2 (lowest terms); "-" not asked.
  struct Sum {
    int64_t a, b, c, d;
    int op;
    Five shape;
  };
  // Op 0 adds and op 1 subtracts. 5/6 - 1/3 is 3/6, which reduces to 1/2, so the unreduced pair is
  // asked too; 3/4 + 2/4 is 5/4, already in lowest terms, so only the final pair is, and it stays
  // improper. A result of 1 or 0 moves the answer to box 4 and hides boxes 1 and 2.
  const Sum sums[] = {{1, 2, 1, 3, 0, {"-", "5", "6", "-", "-"}},  {1, 4, 3, 4, 0, {"4", "-", "-", "4", "1"}},
                      {5, 6, 1, 3, 1, {"3", "1", "2", "6", "-"}},  {3, 5, 3, 5, 1, {"0", "-", "-", "5", "0"}},
                      {3, 4, 2, 4, 0, {"-", "5", "4", "-", "-"}},  {9999, 9998, 1, 9999, 0, {"-", "99989999", "99970002", "-", "-"}}};
  for (const Sum& s : sums) EXPECT_EQ(ShapeOf(SumOrDifference(s.a, s.b, s.c, s.d, s.op).box), s.shape) << s.a << "/" << s.b;

  // Boxes 0 whole part, 1 over 2 final fraction, 3 over 4 reduced step.
  struct Simple {
    int64_t t, m;
    int option;
    Five shape;
  };
  // Option 0 asks for a whole number or a single fraction, option 1 splits off the whole part.
  // With option 1, 14/4 goes through 7/2 to 3 1/2, while 7/3 has nothing to cancel and 8/4 comes
  // out whole, so neither asks for the reduced step.
  const Simple simple[] = {{12, 18, 0, {"-", "2", "3", "-", "-"}}, {15, 5, 0, {"3", "-", "-", "-", "-"}},
                           {7, 9, 0, {"-", "7", "9", "-", "-"}},   {14, 4, 1, {"3", "1", "2", "7", "2"}},
                           {7, 3, 1, {"2", "1", "3", "-", "-"}},   {8, 4, 1, {"2", "-", "-", "-", "-"}},
                           {6, 8, 1, {"-", "3", "4", "3", "4"}}};
  for (const Simple& s : simple) EXPECT_EQ(ShapeOf(Simplify(s.t, s.m, s.option).box), s.shape) << s.t << "/" << s.m;

  // Boxes 0 over 3 (unreduced P/Q), 4 (whole number), 1 over 2 (lowest terms).
  struct Product {
    int64_t P, Q;
    Five shape;
  };
  // Both lambdas below write their results here and copy them into the Product they return, so the
  // next call may overwrite the pair.
  int64_t P = 0, Q = 0;
  // Op 2 multiplies and op 3 divides; `first` puts the whole number before the fraction. The order
  // matters for a division: 4 divided by 1/3 is 12, but 1/3 divided by 4 is 1/12.
  auto whole = [&](int64_t a, int64_t b, int64_t n, int op, bool first) {
    WholeNumberTerms(a, b, n, op, first, P, Q);
    return Product{P, Q, {}};
  };
  auto two = [&](int64_t a, int64_t b, int64_t c, int64_t d, int op) {
    TwoFractionTerms(a, b, c, d, op, P, Q);
    return Product{P, Q, {}};
  };
  struct Named {
    Product terms;
    Five shape;
  };
  // 5/6 divided by 10 gives 5/60, then 1/12. 4 divided by 1/3 gives 12/1, which is already whole,
  // so box 4 stands alone. 3/4 divided by 3/8 gives 24/12 and then 2, so there the unreduced pair
  // is asked before the whole number.
  const Named products[] = {{whole(2, 3, 3, 2, false), {"6", "-", "-", "3", "2"}},
                            {whole(1, 4, 3, 2, true), {"-", "3", "4", "-", "-"}},
                            {whole(1, 3, 4, 3, true), {"-", "-", "-", "-", "12"}},
                            {whole(5, 6, 10, 3, false), {"5", "1", "12", "60", "-"}},
                            {whole(0, 7, 5, 3, false), {"0", "-", "-", "35", "0"}},
                            {two(2, 3, 3, 4, 2), {"6", "1", "2", "12", "-"}},
                            {two(3, 4, 3, 8, 3), {"24", "-", "-", "12", "2"}},
                            {two(1, 2, 1, 3, 2), {"-", "1", "6", "-", "-"}},
                            {two(5, 7, 5, 7, 3), {"35", "-", "-", "35", "1"}},
                            {two(10000, 9999, 10000, 9997, 2), {"-", "100000000", "99960003", "-", "-"}}};
  for (const Named& p : products) EXPECT_EQ(ShapeOf(ProductOf(p.terms.P, p.terms.Q).box), p.shape) << p.terms.P << "/" << p.terms.Q;

  // A whole number or a fraction divided by 0 has no result, and no box asks for one.
  for (int64_t numerator : {0, 3}) {
    const ProductSteps none = ProductOf(numerator, 0);
    EXPECT_FALSE(none.defined);
    EXPECT_EQ(ShapeOf(none.box), (Five{"-", "-", "-", "-", "-"}));
  }
  // std::gcd(0, 0) is 0; a result of 1 can be divided by without a special case.
  EXPECT_EQ(GcdOf(0, 0), 1);

  using Three = std::array<std::string, 3>;
  // Direction 1 asks for 17/5 as 3 2/5. Direction 2 asks for the improper fraction, so the whole
  // part is hidden. A remainder of 0 is still asked, as 3/1 shows.
  EXPECT_EQ(ShapeOf(MixedConversion(1, 17, 5).box), (Three{"3", "2", "5"}));
  EXPECT_EQ(ShapeOf(MixedConversion(2, 17, 5).box), (Three{"-", "17", "5"}));
  EXPECT_EQ(ShapeOf(MixedConversion(1, 3, 1).box), (Three{"3", "0", "1"}));
}

// Since gcd(0, d) is d, a zero numerator passes only over 1.
bool Lowest(int64_t n, int64_t d) { return std::gcd(n, d) == 1; }

// Every sub-code of the screens, drawn over many seeds: the sign is the one the continued
// fractions give, and every result equals the exact rational result in lowest terms.
TEST(FractionText, EveryDrawnProblemAgreesWithExactRationals) {
  std::vector<std::string> compare = {"4201", "4202"}, sums, simplify = {"4203", "4203a", "4203b", "4204", "4204a", "4204b"};
  for (int level = 1; level <= 9; ++level) {
    compare.push_back("4201a" + std::to_string(level));
    compare.push_back("4202a" + std::to_string(level));
    for (const char* stem : {"4205", "4206", "4207", "4208"}) sums.push_back(stem + std::to_string(level));
  }
  // The codes are grouped by the record fields they fill: these put the fraction in Numerator and
  // Denominator and the whole number in Result, while twoFractions uses the Fraction1 and
  // Fraction2 fields.
  const std::vector<std::string> wholeNumber = {"4209a1", "4209a2", "4209b1", "4209b2", "4212",  "42121", "42122",
                                                "4210a",  "4210a1", "4210a2", "4210b",  "4210b1", "4210b2"};
  const std::vector<std::string> twoFractions = {"4209", "42091", "42092", "4209c1", "4209c2", "4210", "42101", "42102"};
  // Seeded once, before all rounds, so a failure can be drawn again. The draws follow one another,
  // so adding or moving a code changes the problems drawn after it.
  SeedRandom(2026);
  for (int round = 0; round < 60; ++round) {
    for (const std::string& code : compare) {
      NewProblem(code);
      const ProblemRecord& r = gProblem;
      // The judge below divides by both denominators, so a zero must end the test here; an EXPECT
      // would carry on into the division.
      ASSERT_GE(r.Fraction1Den, 2) << code;
      ASSERT_GE(r.Fraction2Den, 2) << code;
      // For 3/7 and 3/8 the judge finds whole parts 0 and 0, turns to 7/3 and 8/3 with 2 and 2,
      // then to 3/1 and 3/2 with 3 and 1. Two turns cancel out, so the sign is ">".
      EXPECT_EQ(CompareFractions(r.Fraction1Num, r.Fraction1Den, r.Fraction2Num, r.Fraction2Den),
                SignByContinuedFraction(r.Fraction1Num, r.Fraction1Den, r.Fraction2Num, r.Fraction2Den))
          << code;
    }
    NewProblem("P51114");
    {
      const ProblemRecord& r = gProblem;
      EXPECT_EQ(CompareMixed(r.Operand1, r.Fraction1Num, r.Fraction1Den, r.Operand2, r.Fraction2Num, r.Fraction2Den),
                SignByContinuedFraction(r.Operand1 * r.Fraction1Den + r.Fraction1Num, r.Fraction1Den,
                                        r.Operand2 * r.Fraction2Den + r.Fraction2Num, r.Fraction2Den));
    }
    for (const char* code : {"P51116", "P51117"}) {
      NewProblem(code);
      const MixedSteps m = MixedConversion(1, gProblem.Numerator, gProblem.Denominator);
      EXPECT_GT(gProblem.Numerator, gProblem.Denominator) << code;
      // The sum alone would accept 17/5 as 2 7/5; the bound on the remainder in the next check
      // rules that out.
      EXPECT_EQ(Rational(m.W) + Rational(m.R, gProblem.Denominator), Rational(gProblem.Numerator, gProblem.Denominator));
      EXPECT_LT(m.R, gProblem.Denominator);
    }
    for (const std::string& code : sums) {
      NewProblem(code);
      const ProblemRecord& r = gProblem;
      const SumSteps s = SumOrDifference(r.Fraction1Num, r.Fraction1Den, r.Fraction2Num, r.Fraction2Den, r.Operation);
      const Rational a(r.Fraction1Num, r.Fraction1Den), b(r.Fraction2Num, r.Fraction2Den);
      const Rational exact = r.Operation == 0 ? a + b : a - b;
      // Answer boxes take digits only, so a drawn difference must not fall below zero.
      ASSERT_GE(exact.num, 0) << code << ": a difference below zero";
      // Demands the least common denominator: 1/4 + 1/6 has to be worked over 12. The value check
      // that follows would pass over 24 as well.
      EXPECT_EQ(s.L, std::lcm<int64_t>(r.Fraction1Den, r.Fraction2Den)) << code;
      EXPECT_EQ(Rational(s.N, s.L), exact) << code;
      // Rational reduces as it is built, so 4/4 becomes 1/1 and a denominator of 1 marks a whole
      // result.
      if (s.wholeResult) {
        EXPECT_EQ(exact.den, 1) << code;
        EXPECT_EQ(s.box[4].expected, Str(exact.num)) << code;
      } else {
        EXPECT_EQ(s.box[1].expected, Str(exact.num)) << code;
        EXPECT_EQ(s.box[2].expected, Str(exact.den)) << code;
      }
      // Holds both ways: the unreduced numerator must be shown under either condition and hidden
      // when neither is met.
      EXPECT_EQ(s.box[0].shown, s.g > 1 || s.N == 0) << code;
    }
    for (const std::string& code : simplify) {
      NewProblem(code);
      const int64_t t = gProblem.Numerator, m = gProblem.Denominator;
      ASSERT_GE(t, 1) << code;
      ASSERT_GE(m, 1) << code;
      const SimplifySteps s = Simplify(t, m, gProblem.ProblemOption);
      const Rational exact(t, m);
      // The answer is put together again from the box texts, as a pupil would write it, and a
      // hidden whole part counts as 0. For 14/4 with option 1 that is 3 + 1/2 = 7/2, equal to the
      // exact value.
      Rational written = s.box[0].shown ? Rational(std::stoll(s.box[0].expected)) : Rational(0);
      if (s.box[1].shown) {
        const int64_t n = std::stoll(s.box[1].expected), d = std::stoll(s.box[2].expected);
        EXPECT_TRUE(Lowest(n, d)) << code << " " << n << "/" << d;
        // Only the mixed form needs a proper fraction part; with option 0 the numerator may exceed
        // the denominator.
        if (gProblem.ProblemOption != 0) {
          EXPECT_LT(n, d) << code;
        }
        written = written + Rational(n, d);
      }
      EXPECT_EQ(written, exact) << code << " " << t << "/" << m;
      // The intermediate step must keep the value, as 7/2 does for 14/4.
      if (s.reduceStep) {
        EXPECT_EQ(Rational(std::stoll(s.box[3].expected), std::stoll(s.box[4].expected)), exact);
      }
    }
    for (const std::string& code : wholeNumber) {
      NewProblem(code);
      const ProblemRecord& r = gProblem;
      int64_t P = 0, Q = 0;
      WholeNumberTerms(r.Numerator, r.Denominator, r.Result, r.Operation, r.ProblemOption == 1, P, Q);
      const Rational f(r.Numerator, r.Denominator), n(r.Result);
      // A zero divisor does not trap here: it leaves a Rational with denominator 0, and the ASSERT
      // on `defined` ends the test before that value is compared.
      const Rational exact = r.Operation == 2 ? f * n : r.ProblemOption == 1 ? n / f : f / n;
      const ProductSteps s = ProductOf(P, Q);
      ASSERT_TRUE(s.defined) << code;
      // The raw terms are checked before the reduced result, so a failure shows whether forming
      // the product or reducing it went wrong.
      EXPECT_EQ(Rational(P, Q), exact) << code;
      EXPECT_EQ(s.wholeResult ? Rational(s.W) : Rational(s.N, s.D), exact) << code;
      if (!s.wholeResult) {
        EXPECT_TRUE(Lowest(s.N, s.D)) << code;
      }
    }
    for (const std::string& code : twoFractions) {
      NewProblem(code);
      const ProblemRecord& r = gProblem;
      int64_t P = 0, Q = 0;
      TwoFractionTerms(r.Fraction1Num, r.Fraction1Den, r.Fraction2Num, r.Fraction2Den, r.Operation, P, Q);
      const Rational a(r.Fraction1Num, r.Fraction1Den), b(r.Fraction2Num, r.Fraction2Den);
      const ProductSteps s = ProductOf(P, Q);
      ASSERT_TRUE(s.defined) << code;
      // Any operation other than 2 is judged as a division, first fraction by second. Both sides
      // are reduced by Rational, so this compares values.
      EXPECT_EQ(s.wholeResult ? Rational(s.W) : Rational(s.N, s.D), r.Operation == 2 ? a * b : a / b) << code;
    }
  }
}

}  // namespace
}  // namespace ard::fractionstest
