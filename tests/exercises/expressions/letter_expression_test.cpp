// The expressions with letters without the screen: the judge on the worked examples and
// on many drawn problems of every type (every step it takes keeps the value, wrong lines are
// refused), the hint of the middle line, and teacher problems that divide by zero or do not come
// out whole.
#include "exercises/expressions/LetterExpression.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "exercises/expressions/ExpressionJudge.h"
#include "problems/draw/Random.h"

namespace ard::letters {
namespace {

using Marks = std::set<int>;

// The arguments come in written order, number, sign, number, sign, number, and are rearranged here
// into the field order of Problem, which puts the numbers before the operators. Two-number
// problems leave o2 and r at 0.
Problem P(int type, int64_t p, int o1, int64_t q, int o2 = 0, int64_t r = 0) { return {type, p, q, r, o1, o2}; }

// The boxes written as the pupil writes them; "" leaves a box empty.
Boxes Line(const Problem& pr, std::vector<std::string> line1, std::vector<std::string> line2, std::string value) {
  Boxes b;
  // Order() lists the slots as the pupil meets them, so the texts can be dealt out one after
  // another. For type 5, {"+", "12", "-", "30"}, {"62", "-", "30"} and "32" fill S0, N0, S1, N1,
  // N3, S2, N4 and N5.
  const std::vector<int> order = pr.Order();
  std::vector<std::string> texts = line1;
  texts.insert(texts.end(), line2.begin(), line2.end());
  if (!value.empty() || pr.ThreeNumbers()) texts.push_back(value);
  // The loop ends at the shorter list: surplus texts are dropped, and slots without a text keep
  // their default.
  for (size_t i = 0; i < order.size() && i < texts.size(); ++i) b[static_cast<size_t>(order[i])] = texts[i];
  return b;
}
// The straight answer: the expected texts, with the written-order step in the middle.
Boxes Straight(const Problem& pr) {
  Boxes b;
  for (int slot : pr.Order()) b[static_cast<size_t>(slot)] = pr.Expected(slot);
  if (pr.ThreeNumbers() && !pr.Bracket()) {
    // The first operation is carried out and the second is left standing: 50 + 12 - 30 gives 62,
    // "-", 30. The result of Apply is dereferenced untested, so the first step must have a value.
    b[N3] = std::to_string(*expr::Apply(pr.p, pr.o1, pr.q));
    b[S2] = expr::SignOf(pr.o2);
    b[N4] = std::to_string(pr.r);
  } else if (pr.Bracket()) {
    // With a bracket, Step() is the bracket's value, and the outer sign S2 has already come from
    // Expected(): 50 - (12 + 17) gives 50, "-", 29.
    b[N3] = std::to_string(pr.p);
    b[N4] = std::to_string(*pr.Step());
  }
  return b;
}
Marks Marked(const Verdict& v) {
  Marks m;
  // Collecting slot numbers in a set lets a whole verdict be compared at once, so an extra mark
  // fails a test just as a missing one does.
  for (int s = 0; s < kSlots; ++s)
    if (v.wrong[static_cast<size_t>(s)]) m.insert(s);
  return m;
}

constexpr int kPlus = 0, kMinus = 1, kTimes = 2, kDivide = 3;

TEST(LetterExpression, TextsFixedAnswersAndSolution) {
  const Problem five = P(5, 15, kPlus, 20, kMinus, 12);
  // The first number of type 5 stays a figure, and the two after it become a and b.
  EXPECT_EQ(five.LetterText(), "15 + a - b");
  EXPECT_EQ(five.ValuesLine(), "với a = 20, b = 12");
  const Problem nine = P(9, 6, kTimes, 9, kPlus, 3);
  EXPECT_EQ(nine.LetterText(), "a x( b + c)");
  // The blank stands on the side of the letter: before the 5 in a - 5, after the 40 in 40 - a.
  EXPECT_EQ(P(2, 7, kMinus, 5).FixedPart(), " 5");
  EXPECT_EQ(P(1, 40, kMinus, 15).FixedPart(), "40 ");
  // Type 8: 50 - (12 + 17).
  const Problem eight = P(8, 50, kMinus, 12, kPlus, 17);
  // S2 is the sign outside the bracket. The bracket comes to 29, and 50 - 29 = 21 goes into N5.
  EXPECT_EQ(eight.Expected(S2), "-");
  EXPECT_EQ(eight.Expected(N5), "21");
  EXPECT_EQ(eight.Expected(N3), "");
  const auto solution = eight.Solution();
  EXPECT_EQ(solution[0], " = 50 - (12 + 17)");
  EXPECT_EQ(solution[1], " = 50 - 29");
  EXPECT_EQ(solution[2], " = 21");
  EXPECT_EQ(five.Solution()[1], " = 35 - 12");
  // Type 9 with an empty bracket is 0.
  EXPECT_EQ(P(9, 80, kTimes, 7, kMinus, 7).Expected(N5), "0");
}

struct Case {
  const char* what;
  Problem problem;
  std::vector<std::string> line1, line2;
  std::string value;
  // Checked apart from the marks, because a line can be wrong with no box marked: 40 + 40 in place
  // of 40 + 29 marks nothing.
  bool right;
  Marks marked;
};

TEST(LetterExpression, JudgeOnTheWorkedExamples) {
  // Three first steps lead to 32: 50 + 12 = 62 leaves 62 - 30, 50 - 30 = 20 leaves 20 + 12 or 12 +
  // 20, and 30 - 12 = 18 leaves 50 - 18.
  const Problem five = P(5, 50, kPlus, 12, kMinus, 30);  // 50 + a - b, a = 12, b = 30: 32
  // Two equal signs cannot tell a from b, so 3 and 5 may stand in either order. When one of them
  // is written twice, the box in its written place is kept: 5 5 marks N0, 3 3 marks N1.
  const Problem sum = P(5, 9, kPlus, 3, kPlus, 5);       // 9 + a + b, a = 3, b = 5
  const Problem eight = P(8, 40, kPlus, 12, kPlus, 17);  // a + (b + c)
  // A division cannot be turned round, so 29 : 87 is refused with both numbers marked, even beside
  // the right value 3.
  const Problem nine = P(9, 87, kDivide, 12, kPlus, 17); // a : (b + c)
  // Here b and c are both 9, so the signs have to tell them apart. 9 + 30 - 9 is accepted, while 9
  // - 9 + 30 is refused although it also comes to 30.
  const Problem seven = P(7, 30, kMinus, 9, kPlus, 9);   // a - b + c with c = b
  const Case cases[] = {
      {"written order", five, {"+", "12", "-", "30"}, {"62", "-", "30"}, "32", true, {}},
      {"b taken first", five, {"-", "30", "+", "12"}, {"50", "-", "18"}, "32", true, {}},
      {"12 + 20", five, {"+", "12", "-", "30"}, {"12", "+", "20"}, "32", true, {}},
      {"20 + 12", five, {"+", "12", "-", "30"}, {"20", "+", "12"}, "32", true, {}},
      {"one number off", five, {"+", "13", "-", "30"}, {"62", "-", "30"}, "32", false, {N0}},
      {"signs exchanged", five, {"-", "12", "+", "30"}, {"62", "-", "30"}, "32", false, {S0, S1, N0, N1}},
      {"wrong value only", five, {"+", "12", "-", "30"}, {"62", "-", "30"}, "33", false, {N5}},
      {"a sign line 2 never takes", five, {"+", "12", "-", "30"}, {"62", "x", "30"}, "32", false, {S2, N3, N4}},
      {"right sign, numbers of the other", five, {"+", "12", "-", "30"}, {"62", "+", "30"}, "32", false, {N3, N4}},
      {"fixed list 7 3", sum, {"+", "7", "+", "3"}, {"12", "+", "5"}, "17", false, {N0}},
      {"fixed list 5 7", sum, {"+", "5", "+", "7"}, {"12", "+", "5"}, "17", false, {N1}},
      {"fixed list 3 7", sum, {"+", "3", "+", "7"}, {"12", "+", "5"}, "17", false, {N1}},
      {"fixed list 7 5", sum, {"+", "7", "+", "5"}, {"12", "+", "5"}, "17", false, {N0}},
      {"fixed list 5 5", sum, {"+", "5", "+", "5"}, {"12", "+", "5"}, "17", false, {N0}},
      {"fixed list 3 3", sum, {"+", "3", "+", "3"}, {"12", "+", "5"}, "17", false, {N1}},
      {"fixed list 7 8", sum, {"+", "7", "+", "8"}, {"12", "+", "5"}, "17", false, {N0, N1}},
      {"swapped sum", sum, {"+", "5", "+", "3"}, {"9", "+", "8"}, "17", true, {}},
      {"equal signs compared alone", sum, {"-", "3", "+", "5"}, {"14", "+", "3"}, "17", false, {S0}},
      {"bracket r + q", eight, {"40", "+", "17", "+", "12"}, {"29", "+", "40"}, "69", true, {}},
      {"bracket r + r", eight, {"40", "+", "17", "+", "17"}, {"40", "+", "29"}, "69", false, {N2}},
      {"bracket q and stray", eight, {"40", "+", "12", "+", "5"}, {"40", "+", "29"}, "69", false, {N2}},
      {"bracket r and stray", eight, {"40", "+", "17", "+", "5"}, {"40", "+", "29"}, "69", false, {N1}},
      {"bracket stray r", eight, {"40", "+", "5", "+", "17"}, {"40", "+", "29"}, "69", false, {N1}},
      {"bracket both stray", eight, {"40", "+", "5", "+", "6"}, {"40", "+", "29"}, "69", false, {N1, N2}},
      {"p + p", eight, {"40", "+", "12", "+", "17"}, {"40", "+", "40"}, "69", false, {}},
      {"line 2 with a stray", eight, {"40", "+", "12", "+", "17"}, {"40", "+", "28"}, "69", false, {N4}},
      {"t : p", nine, {"87", ":", "12", "+", "17"}, {"29", ":", "87"}, "3", false, {N3, N4}},
      {"p : t", nine, {"87", ":", "12", "+", "17"}, {"87", ":", "29"}, "3", true, {}},
      {"a - b + c, c first", seven, {"9", "-", "9", "+", "30"}, {"21", "+", "9"}, "30", false, {S0, S1, N0, N1, N2}},
      {"a + c - b", seven, {"30", "+", "9", "-", "9"}, {"39", "-", "9"}, "30", true, {}},
      {"c + a - b", seven, {"9", "+", "30", "-", "9"}, {"21", "+", "9"}, "30", true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Verdict v = Judge(c.problem, Line(c.problem, c.line1, c.line2, c.value));
    EXPECT_EQ(v.right, c.right);
    EXPECT_EQ(Marked(v), c.marked);
  }
  // A number box that is not plain digits is marked and nothing else is judged.
  const Verdict junk = Judge(five, Line(five, {"+", "012", "-", "30"}, {"62", "", "30"}, ""));
  EXPECT_FALSE(junk.right);
  EXPECT_EQ(Marked(junk), (Marks{N0, N5}));
}

TEST(LetterExpression, TwoNumberTypesAndRounding) {
  // Two-number problems have no second line, and their value goes into N3 instead of N5. In the
  // rounding rows 2.5 becomes 2, 3.5 becomes 4, and 8 : 3 becomes 3.
  const Case cases[] = {
      {"type 1", P(1, 40, kMinus, 15), {"-", "15"}, {}, "25", true, {}},
      {"type 2 order", P(2, 40, kMinus, 15), {"40", "-"}, {}, "25", true, {}},
      {"type 3 sign", P(3, 12, kDivide, 4), {"x", "4"}, {}, "3", false, {S0}},
      {"type 4 all wrong", P(4, 12, kTimes, 4), {"4", ":"}, {}, "3", false, {S0, N0, N3}},
      // A teacher's quotient that is not whole is rounded to the nearest, halves to even.
      {"5 : 2", P(3, 5, kDivide, 2), {":", "2"}, {}, "2", true, {}},
      {"7 : 2", P(3, 7, kDivide, 2), {":", "2"}, {}, "4", true, {}},
      {"8 : 3", P(3, 8, kDivide, 3), {":", "3"}, {}, "3", true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Verdict v = Judge(c.problem, Line(c.problem, c.line1, c.line2, c.value));
    EXPECT_EQ(v.right, c.right);
    EXPECT_EQ(Marked(v), c.marked);
  }
}

TEST(LetterExpression, ZeroDivisorsAreRefusedAndNeverBreakTheJudge) {
  // The zero divisor comes as the second number, as the third, as both, and as a bracket worth 0
  // in 12 : (5 - 5). A zero dividend does not help: 0 : 0 is refused too.
  const Problem cases[] = {P(3, 12, kDivide, 0), P(4, 0, kDivide, 0), P(6, 12, kDivide, 0, kDivide, 0),
                           P(6, 12, kTimes, 0, kDivide, 0), P(6, 0, kDivide, 0, kTimes, 3),
                           P(9, 12, kDivide, 5, kMinus, 5)};
  for (const Problem& pr : cases) {
    SCOPED_TRACE(pr.LetterText());
    EXPECT_FALSE(pr.Answerable());
    Boxes b;
    // The typed line is itself made of zeros and ":", so the judge and the hints meet division by
    // zero in the boxes as well as in the problem.
    for (int slot : pr.Order()) b[static_cast<size_t>(slot)] = IsSign(slot) ? ":" : "0";
    const Verdict v = Judge(pr, b);
    EXPECT_FALSE(v.right);
    // The value box is N5 with three numbers and N3 with two, so one condition serves both kinds.
    EXPECT_TRUE(v.wrong[N5] || v.wrong[N3]);
    // The hint itself is discarded; what is tested is that the call returns for a problem that has
    // no answer.
    for (int slot : pr.Order()) (void)HintFor(pr, slot, b);
  }
  EXPECT_FALSE(P(1, 10, kMinus, 12).Answerable());        // below zero
  // The product is 99980001, eight digits.
  EXPECT_FALSE(P(4, 9999, kTimes, 9999).Answerable());    // too long for a box
  EXPECT_TRUE(P(3, 7, kDivide, 2).Answerable());          // not whole, rounded
}

// Every operator, both orders of numbers and signs, evaluated left to right.
int64_t LeftToRight(int64_t x, const std::string& s, int64_t y) {
  if (s == "+") return x + y;
  if (s == "-") return x - y;
  if (s == "x") return x * y;
  // The zero test must come before the remainder, since % by zero is undefined. A quotient that is
  // not whole returns a negative number, which cannot equal the value of an answerable problem.
  if (s == ":") return y != 0 && x % y == 0 ? x / y : -999999999;
  return -999999999;
}

TEST(LetterExpression, EveryAcceptedLineKeepsTheValueOverManyDrawnProblems) {
  // A fixed seed draws the same problems from run to run, so a failure can be repeated.
  SeedRandom(20261219);
  const std::vector<std::string> signs = {"+", "-", "x", ":"};
  for (int type = 1; type <= 9; ++type) {
    for (int round = 0; round < 150; ++round) {
      ProblemRecord rec;
      // The type has to be set before DrawLetterNumbers, which is given nothing but the record.
      rec.ProblemVariant = static_cast<int16_t>(type);
      DrawLetterNumbers(rec);
      const Problem pr = Problem::From(rec);
      SCOPED_TRACE(pr.LetterText() + " " + pr.ValuesLine());
      // An ASSERT, because the next line dereferences the optional value and must not run without
      // one.
      ASSERT_TRUE(pr.Answerable());
      const int64_t value = *pr.Value();
      // The straight answer is right and marks nothing.
      const Boxes straight = Straight(pr);
      const Verdict v = Judge(pr, straight);
      ASSERT_TRUE(v.right);
      ASSERT_TRUE(Marked(v).empty());
      // A wrong value is refused and marks the value box.
      Boxes off = straight;
      const int last = pr.ThreeNumbers() ? N5 : N3;
      off[static_cast<size_t>(last)] = std::to_string(value + 1);
      ASSERT_EQ(Marked(Judge(pr, off)), Marks{last});
      if (!pr.ThreeNumbers()) continue;
      // Line 2 from every pair of candidate numbers and every sign: what is taken keeps the value.
      const int64_t a = pr.p, b = pr.q, c = pr.r;
      // Candidates are the three numbers with their sums, differences, products and quotients, at
      // most 19 entries. With four signs that makes up to 19 x 19 x 4 = 1444 second lines for one
      // problem.
      std::vector<int64_t> pool = {a, b, c, a + b, a + c, b + c, a - b, a - c, b - c, c - b, a * b, a * c, b * c};
      // These quotients are truncated and may belong to no right step. That does no harm, because
      // a candidate counts only once the judge accepts it. Zero divisors are skipped.
      for (int64_t d : {b, c})
        if (d != 0) pool.push_back(a / d), pool.push_back((b + c) / d);
      if (c != 0) pool.push_back(b / c);
      if (b != 0) pool.push_back(c / b);
      for (int64_t x : pool)
        for (int64_t y : pool) {
          if (x < 0 || y < 0) continue;
          for (const std::string& s : signs) {
            Boxes line = straight;
            line[N3] = std::to_string(x);
            line[S2] = s;
            line[N4] = std::to_string(y);
            if (Judge(pr, line).right) {
              // The check runs one way: an accepted line must keep the value, but a refused line
              // that would also keep it is not reported.
              ASSERT_EQ(LeftToRight(x, s, y), value) << x << s << y;
            }
          }
        }
      // Line 1 from every order of the numbers and signs: what is taken keeps the value.
      if (pr.Bracket()) continue;
      // Type 7 has the pupil write all three numbers; the other types reaching this point keep a
      // fixed in front.
      std::vector<int64_t> nums = type == 7 ? std::vector<int64_t>{a, b, c} : std::vector<int64_t>{b, c};
      for (const std::string& s1 : signs)
        for (const std::string& s2 : signs)
          for (int swap = 0; swap < 6; ++swap) {
            std::vector<int64_t> n = nums;
            if (type == 7) {
              const int pick[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
              n = {nums[static_cast<size_t>(pick[swap][0])], nums[static_cast<size_t>(pick[swap][1])],
                   nums[static_cast<size_t>(pick[swap][2])]};
            } else if (swap > 1) {
              continue;
            } else if (swap == 1) {
              std::swap(n[0], n[1]);
            }
            Boxes line = straight;
            line[S0] = s1;
            line[S1] = s2;
            // Relies on N0, N1 and N2 being consecutive slot numbers.
            for (size_t i = 0; i < n.size(); ++i) line[static_cast<size_t>(N0 + static_cast<int>(i))] = std::to_string(n[i]);
            if (!Judge(pr, line).right) continue;
            // Outside type 7 the line starts from the fixed a: for 50 + 12 - 30, the order 30, 12
            // with "-" and "+" is evaluated as 50 - 30 + 12 = 32.
            const int64_t first = type == 7 ? n[0] : a;
            const int64_t got = LeftToRight(LeftToRight(first, s1, type == 7 ? n[1] : n[0]), s2, type == 7 ? n[2] : n[1]);
            ASSERT_EQ(got, value) << s1 << s2;
          }
    }
  }
}

TEST(LetterExpression, HintsCompleteTheStepBegun) {
  // The steps to 22 are 34 - 12, 14 + 8 and 2 + 20. Starting with 14 and "-" would need 12 - 20,
  // which is below zero, so that row falls back to the 12 of 34 - 12.
  const Problem five = P(5, 14, kPlus, 20, kMinus, 12);  // 14 + a - b, value 22
  // The steps to 24 are 72 : 3, 12 x 2 and 4 x 6. An "x" with a 2 therefore asks for 12, while ":"
  // with the same 2 fits no step and gets the written 72.
  const Problem six = P(6, 12, kTimes, 6, kDivide, 3);   // 12 x a : b, value 24
  struct HintCase {
    const char* what;
    Problem problem;
    std::string x, s, y;
    int slot;
    std::string gives;
  } cases[] = {
      {"empty: the written-order left", five, "", "", "", N3, "34"},
      {"empty: the written-order sign", five, "34", "", "", S2, "-"},
      {"empty: the written-order right", five, "34", "-", "", N4, "12"},
      {"14 + 8", five, "", "+", "8", N3, "14"},
      {"2 + 20", five, "2", "+", "", N4, "20"},
      {"20 + 2 follows", five, "20", "", "", S2, "+"},
      {"14 - (12 - 20) is none", five, "14", "-", "", N4, "12"},
      {"12 x 2", six, "", "x", "2", N3, "12"},
      {"with : the fallback", six, "", ":", "2", N3, "72"},
      {"4 x 6 follows", six, "4", "", "", S2, "x"},
      {"nothing: the written sign", six, "", "", "", S2, ":"},
  };
  for (const HintCase& c : cases) {
    SCOPED_TRACE(c.what);
    Boxes b = Straight(c.problem);
    b[N3] = c.x;
    b[S2] = c.s;
    b[N4] = c.y;
    EXPECT_EQ(HintFor(c.problem, c.slot, b), c.gives);
  }
  // A box of line 1 that is right is left alone; a wrong one gets its answer.
  Boxes b = Straight(five);
  EXPECT_EQ(HintFor(five, S0, b), std::nullopt);
  b[N0] = "21";
  EXPECT_EQ(HintFor(five, N0, b), "20");
  // Types 8 and 9: line 2 is p o1 t, or t o1 p where the operator allows it.
  const Problem eight = P(8, 40, kPlus, 12, kPlus, 17);
  b = Straight(eight);
  b[N3] = "";
  // A sum may be turned round, so the 40 already standing on the right leaves 29 for the left box.
  b[N4] = "40";
  EXPECT_EQ(HintFor(eight, N3, b), "29");
  const Problem nine = P(9, 87, kDivide, 12, kPlus, 17);
  b = Straight(nine);
  // Both numbers are present but exchanged. As ":" cannot be turned round, each box is given its
  // own number instead of the partner of the other.
  b[N3] = "29";
  b[N4] = "87";
  EXPECT_EQ(HintFor(nine, N3, b), "87");
  EXPECT_EQ(HintFor(nine, N4, b), "29");
}

}  // namespace
}  // namespace ard::letters
