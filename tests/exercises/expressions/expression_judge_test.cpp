// The judge and the step hint of the numerical expressions, without the screen: the regroupings
// each shape accepts and refuses as a table, soundness over many drawn problems of every shape
// (every accepted line computes the value, every other line is refused, the hint's own answer
// is right), the hint's choices that follow what the pupil wrote, and quotients of numbers that
// do not divide.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "exercises/expressions/ExpressionJudge.h"
#include "exercises/expressions/ExpressionNumbers.h"
#include "problems/draw/Random.h"
#include "state/ProblemRecord.h"

namespace ard::expr {
namespace {

constexpr int P = kPlus, M = kMinus, T = kTimes, D = kDivide;

Expression E(int variant, int64_t a, int o1, int64_t b, int o2 = 0, int64_t c = 0) { return {variant, a, b, c, o1, o2}; }

struct Line {
  const char* x;
  const char* sign;
  const char* y;
  bool right;
};
struct Case {
  Expression e;
  const char* value;
  std::vector<Line> lines;
};

TEST(ExpressionJudge, RegroupingsAcceptedAndRefusedByShape) {
  const Case cases[] = {
      {E(2, 45, P, 27, P, 13), "85",
       {{"45", "+", "40", true}, {"40", "+", "45", true}, {"72", "+", "13", true}, {"13", "+", "72", true},
        {"58", "+", "27", true}, {"27", "+", "58", true}, {"45", "-", "40", false}, {"45", "+", "41", false}}},
      {E(2, 90, M, 30, M, 20), "40",
       {{"90", "-", "50", true}, {"60", "-", "20", true}, {"70", "-", "30", true}, {"90", "-", "10", false}}},
      {E(2, 90, M, 30, P, 20), "80",
       {{"110", "-", "30", true}, {"90", "-", "10", true}, {"60", "+", "20", true}, {"20", "+", "60", true},
        {"90", "-", "50", false}}},
      {E(2, 45, P, 32, M, 17), "60",
       {{"77", "-", "17", true}, {"45", "+", "15", true}, {"15", "+", "45", true}, {"28", "+", "32", true},
        {"45", "x", "15", false}}},
      {E(4, 72, D, 6, D, 2), "6",
       {{"12", ":", "2", true}, {"36", ":", "6", true}, {"72", ":", "12", true}, {"72", ":", "3", false}}},
      {E(4, 24, D, 2, T, 6), "72",
       {{"12", "x", "6", true}, {"6", "x", "12", true}, {"24", "x", "3", true}, {"3", "x", "24", true},
        {"144", ":", "2", true}, {"24", ":", "3", false}}},
      {E(4, 12, T, 7, D, 3), "28", {{"84", ":", "3", true}, {"4", "x", "7", true}, {"12", "x", "2", false}}},
      {E(5, 25, P, 12, T, 3), "61", {{"25", "+", "36", true}, {"36", "+", "25", true}, {"25", "-", "36", false}}},
      {E(5, 60, M, 12, D, 3), "56", {{"60", "-", "4", true}, {"4", "-", "60", false}}},
      {E(6, 12, T, 3, M, 6), "30", {{"36", "-", "6", true}, {"6", "-", "36", false}}},
      {E(7, 25, M, 12, M, 4), "17", {{"25", "-", "8", true}, {"8", "-", "25", false}, {"21", "-", "4", false}}},
      {E(8, 96, D, 12, D, 3), "24", {{"96", ":", "4", true}, {"4", ":", "96", false}}},
      {E(9, 7, T, 12, P, 3), "105", {{"7", "x", "15", true}, {"15", "x", "7", true}, {"7", "+", "15", false}}},
      {E(10, 25, P, 5, T, 3), "90", {{"30", "x", "3", true}, {"3", "x", "30", true}, {"28", "x", "3", false}}},
      {E(10, 25, P, 5, D, 3), "10", {{"30", ":", "3", true}, {"3", ":", "30", false}}},
  };
  for (const Case& c : cases)
    for (const Line& l : c.lines) {
      SCOPED_TRACE(c.e.Text() + " = " + l.x + " " + l.sign + " " + l.y);
      const Verdict v = Judge(c.e, {l.x, l.sign, l.y, c.value});
      EXPECT_EQ(v.right, l.right);
      EXPECT_FALSE(v.wrong[3]);  // the value itself is right
    }
}

TEST(ExpressionJudge, MarksTheBoxesThatAreWrong) {
  struct Marks {
    Expression e;
    Boxes boxes;
    std::array<bool, 4> wrong;
  };
  const Marks cases[] = {
      // An empty sign box: wrong, and nothing coloured.
      {E(2, 45, P, 27, P, 13), {"45", "", "40", "85"}, {false, false, false, false}},
      // A wrong sign where the pair is still judged; a wrong pair marks both its numbers.
      {E(2, 45, P, 27, P, 13), {"45", "-", "40", "85"}, {false, true, false, false}},
      {E(2, 90, M, 30, M, 20), {"90", "-", "10", "40"}, {true, false, true, false}},
      // A right line with a wrong value marks only the value.
      {E(2, 90, M, 30, M, 20), {"90", "-", "50", "41"}, {false, false, false, true}},
      // A leading zero or a sign in a number box: marked, nothing else judged.
      {E(2, 90, M, 30, M, 20), {"090", "-", "50", "4+"}, {true, false, false, true}},
      // A fixed order checks each number on its own.
      {E(5, 60, M, 12, D, 3), {"60", "-", "5", "56"}, {false, false, true, false}},
      {E(1, 45, P, 27), {"73", "", "", ""}, {true, false, false, false}},
      {E(3, 84, D, 4), {"21", "", "", ""}, {false, false, false, false}},
  };
  for (const Marks& m : cases) {
    SCOPED_TRACE(m.e.Text() + " / " + m.boxes[0] + " " + m.boxes[1] + " " + m.boxes[2] + " = " + m.boxes[3]);
    const Verdict v = Judge(m.e, m.boxes);
    EXPECT_EQ(v.wrong, m.wrong);
    const bool none = m.wrong == std::array<bool, 4>{};
    EXPECT_EQ(v.right, none && !m.boxes[1].empty() ? true : none && m.e.TwoTerms());
  }
}

// x sign y computes v exactly (a division only when it leaves no remainder).
bool Computes(int64_t x, const std::string& sign, int64_t y, int64_t v) {
  if (sign == "+") return x + y == v;
  if (sign == "-") return x - y == v;
  if (sign == "x") return x * y == v;
  return sign == ":" && y != 0 && x % y == 0 && x / y == v;
}

Boxes HintEverything(const Expression& e) {
  Boxes boxes;
  for (int k = 0; k <= (e.TwoTerms() ? 0 : 3); ++k) {
    const Hint h = HintFor(e, k, boxes);
    if (h.text) boxes[static_cast<size_t>(k)] = *h.text;
  }
  return boxes;
}

TEST(ExpressionJudge, SoundOverManyDrawnProblemsOfEveryShape) {
  SeedRandom(2024);
  const char* const signs[] = {"+", "-", "x", ":"};
  for (int variant = 1; variant <= 10; ++variant)
    for (int round = 0; round < 60; ++round) {
      ProblemRecord p;
      p.ProblemVariant = static_cast<int16_t>(variant);
      DrawExpressionNumbers(p);
      const Expression e{variant, p.Result, p.Operand1, p.Operand2, p.Operator1, p.Operator2};
      SCOPED_TRACE(e.Text());
      ASSERT_TRUE(e.Answerable());
      const int64_t v = *e.Value();
      // Every box of a drawn problem fits its 7 characters.
      for (const std::string& t : HintEverything(e)) EXPECT_LE(t.size(), 7u);
      // The hint's own answer, box after box from an empty screen, is right.
      EXPECT_TRUE(Judge(e, HintEverything(e)).right) << "hinted answer refused";
      if (e.TwoTerms()) {
        EXPECT_TRUE(Judge(e, {std::to_string(v), "", "", ""}).right);
        EXPECT_FALSE(Judge(e, {std::to_string(v + 1), "", "", ""}).right);
        continue;
      }
      // The written-order step is accepted.
      const auto step = e.LastPartFirst() ? std::pair{e.a, *e.Back()} : std::pair{*e.Front(), e.c};
      const std::string last = SignOf(e.LastPartFirst() ? e.o1 : e.o2);
      EXPECT_TRUE(Judge(e, {std::to_string(step.first), last, std::to_string(step.second), std::to_string(v)}).right);
      // Every line the judge accepts among numbers made of the terms computes the value.
      std::set<int64_t> numbers = {e.a, e.b, e.c, v, step.first, step.second, v + 1, 0};
      for (int64_t p1 : {e.a, e.b, e.c})
        for (int64_t p2 : {e.a, e.b, e.c}) {
          numbers.insert(p1 + p2);
          if (p1 >= p2) numbers.insert(p1 - p2);
          numbers.insert(p1 * p2);
          if (p2 != 0 && p1 % p2 == 0) numbers.insert(p1 / p2);
        }
      for (int64_t x : numbers)
        for (int64_t y : numbers)
          for (const char* s : signs) {
            if (x < 0 || y < 0) continue;
            const bool right = Judge(e, {std::to_string(x), s, std::to_string(y), std::to_string(v)}).right;
            if (right) {
              EXPECT_TRUE(Computes(x, s, y, v)) << "accepted " << x << " " << s << " " << y;
            }
          }
    }
}

TEST(ExpressionHint, FollowsWhatThePupilWroteInTheOtherBox) {
  struct Step {
    Expression e;
    Boxes boxes;
    int box;
    const char* writes;
  };
  const Step steps[] = {
      {E(2, 45, P, 32, M, 17), {"45", "", "", ""}, 2, "15"},
      {E(2, 45, P, 32, M, 17), {"45", "", "", ""}, 1, "+"},
      {E(2, 45, P, 32, M, 17), {"", "", "", ""}, 0, "77"},
      {E(2, 45, P, 32, M, 17), {"77", "", "", ""}, 1, "-"},
      {E(2, 45, P, 32, M, 17), {"77", "-", "", ""}, 2, "17"},
      {E(2, 45, P, 32, M, 17), {"77", "-", "17", ""}, 3, "60"},
      {E(2, 10, P, 20, P, 30), {"", "", "30", ""}, 0, "30"},  // box 2 holds a + b: box 0 gets c
      {E(2, 90, M, 30, M, 20), {"90", "", "7", ""}, 2, "50"},
      {E(2, 90, M, 30, P, 20), {"110", "", "", ""}, 2, "30"},
      {E(2, 90, M, 30, P, 20), {"20", "", "", ""}, 2, "60"},
      {E(4, 24, T, 5, D, 6), {"5", "x", "", ""}, 2, "4"},
      {E(4, 24, D, 2, T, 6), {"144", "", "", ""}, 2, "2"},
      {E(4, 25, T, 6, D, 3), {"", "", "2", ""}, 0, "150"},  // 3 does not divide 25
      {E(4, 7, D, 2, T, 4), {"", "", "", ""}, 0, "3,5"},   // a real quotient, decimal comma
      {E(6, 7, D, 2, P, 1), {"", "", "", ""}, 0, "4"},     // elsewhere rounded, halves to even
      {E(6, 5, D, 2, P, 1), {"", "", "", ""}, 0, "2"},
      {E(1, 45, P, 27), {"", "", "", ""}, 0, "72"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.e.Text() + " box " + std::to_string(s.box));
    const Hint h = HintFor(s.e, s.box, s.boxes);
    ASSERT_TRUE(h.text);
    EXPECT_EQ(*h.text, s.writes);
    EXPECT_EQ(h.moveOn, !s.e.TwoTerms() && s.box < 3);
  }
  // An operator pair a shape does not list writes nothing and stays.
  const Hint none = HintFor(E(2, 4, T, 2, P, 1), 0, {});
  EXPECT_FALSE(none.text);
  EXPECT_FALSE(none.moveOn);
}

TEST(ExpressionJudge, QuotientsAndDivisionByZero) {
  EXPECT_EQ(*Quotient(7, 2), 4);
  EXPECT_EQ(*Quotient(5, 2), 2);
  EXPECT_EQ(*Quotient(10, 4), 2);
  EXPECT_EQ(*Quotient(11, 4), 3);
  EXPECT_FALSE(Quotient(5, 0));
  // A zero divisor: no value, no answer accepted, nothing answerable, and the hint writes nothing.
  for (const Expression& e : {E(3, 5, D, 0), E(4, 8, D, 0, D, 2), E(5, 8, P, 4, D, 0), E(10, 1, P, 1, D, 0)}) {
    SCOPED_TRACE(e.Text());
    EXPECT_FALSE(e.Answerable());
    EXPECT_FALSE(Judge(e, {"0", ":", "0", "0"}).right);
    EXPECT_FALSE(HintFor(e, 3, {}).text);
  }
  EXPECT_FALSE(E(2, 10, M, 20, P, 5).Answerable());  // a step below zero
}

}  // namespace
}  // namespace ard::expr
