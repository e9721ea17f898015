// Number relations: the problems of every variant over many draws, the judge and the hint
// (factors in either order, values compared by number, boxes that hold nothing or a sign), and
// the screen played as a pupil.
#include <string>

#include "dispatch/ActionTable.h"
#include "exercises/numbers/NumberRelation.h"
#include "exercises/numbers/frmQuanheSo.h"
#include "notation_support.h"
#include "problems/NewProblem.h"
#include "problems/draw/Random.h"
#include "shell/services/Helpers.h"

namespace ard::notationtest {
namespace {

using numbers::JudgeRelation;
using numbers::RelationBoxes;
using numbers::RelationProblem;

// A problem of a variant with its numbers set, as the screen would draw it.
RelationProblem Fixed(int variant, int a, int d) {
  RelationProblem p = numbers::MakeRelation(variant, d);
  p.a = a;
  p.d = d;
  p.b = variant == 1 ? a * d : a / d;
  const std::string sa = std::to_string(p.a), sb = std::to_string(p.b), sd = std::to_string(d);
  if (variant == 1) p.expected = {sa, "x", sd, sb, sb};
  else if (variant == 3 || variant == 4) p.expected = {sa, ":", sb, sd, sd};
  else p.expected = {sa, ":", sd, sb, sb};
  return p;
}

TEST(NumberRelations, EveryActionCodeDrawsAnAnswerableProblem) {
  int codes = 0;
  for (const ActionRow& row : ActionTable()) {
    if (row.kind != LaunchKind::Single || row.target != "frmQuanheSo") continue;
    ++codes;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
      SeedRandom(seed);
      NewProblem(std::string(row.subCode.empty() ? row.code : row.subCode));
      const RelationProblem p = numbers::MakeRelation(gProblem.ProblemVariant, gProblem.ProblemOption);
      SCOPED_TRACE(std::string(row.code) + " " + p.question);
      EXPECT_GE(p.d, 2);
      EXPECT_LE(p.d, 9);
      EXPECT_GE(p.b, 1);
      EXPECT_EQ(p.variant == 1 ? p.b : p.a, (p.variant == 1 ? p.a : p.b) * p.d);
      for (const std::string& e : p.expected) EXPECT_LE(e.size(), 4u) << "fits its box";
      EXPECT_TRUE(JudgeRelation(p, p.expected).right);
      EXPECT_EQ(p.question.find("  "), std::string::npos);
      EXPECT_NE(p.question.find(std::to_string(p.a)), std::string::npos);
    }
  }
  EXPECT_EQ(codes, 5);
  // "How many times" with the factor 9 reaches numbers up to 999.
  int largest = 0;
  for (uint32_t seed = 1; seed <= 400; ++seed) {
    SeedRandom(seed);
    largest = std::max(largest, numbers::MakeRelation(3, 9).a);
  }
  EXPECT_GT(largest, 900);
  EXPECT_LE(largest, 999);
}

TEST(NumberRelations, JudgeTakesFactorsInEitherOrderAndNumbersByValue) {
  const struct {
    int variant, a, d;
    RelationBoxes typed;
    bool right;
    std::array<bool, 5> marked;
  } cases[] = {
      {1, 3, 4, {"3", "x", "4", "12", "12"}, true, {}},
      {1, 3, 4, {"4", "X", "3", "12", "12"}, true, {}},
      {1, 3, 4, {"3", ":", "4", "12", "12"}, false, {false, true, false, false, false}},
      {1, 3, 4, {"3", "x", "5", "12", "12"}, false, {true, false, true, false, false}},
      {1, 3, 4, {"3", "x", "", "12", "12"}, false, {true, false, true, false, false}},
      {1, 3, 4, {"3", "x", "x", "12", "12"}, false, {true, false, true, false, false}},
      {1, 3, 4, {"3", "x", "-", "12", "1"}, false, {true, false, true, false, true}},
      {2, 24, 3, {"24", ":", "3", "08", "8"}, true, {}},
      {2, 24, 3, {"24", "x", "3", "8", "8"}, false, {false, true, false, false, false}},
      {2, 24, 3, {"24", ":", "3", "", "8"}, false, {false, false, false, true, false}},
      {3, 18, 6, {"18", ":", "3", "6", "6"}, true, {}},
      {5, 40, 8, {"40", ":", "8", "5", "5"}, true, {}},
      // The first box must be written in digits: a leading zero, a letter, a blank or nothing
      // is wrong at once.
      {2, 24, 3, {"024", ":", "3", "8", "8"}, false, {true, false, false, false, false}},
      {2, 24, 3, {"2a", ":", "3", "8", "8"}, false, {true, false, false, false, false}},
      {2, 24, 3, {" 24", ":", "3", "8", "8"}, false, {true, false, false, false, false}},
      {2, 24, 3, {"", "", "", "", ""}, false, {true, true, false, false, false}},
  };
  for (const auto& c : cases) {
    const RelationProblem p = Fixed(c.variant, c.a, c.d);
    const numbers::RelationJudgement j = JudgeRelation(p, c.typed);
    EXPECT_EQ(j.right, c.right) << c.variant << " " << c.typed[0] << c.typed[1] << c.typed[2];
    EXPECT_EQ(j.wrong, c.marked) << c.variant << " " << c.typed[0] << c.typed[1] << c.typed[2];
  }
}

TEST(NumberRelations, HintOfAFactorFollowsTheOtherFactorBox) {
  const RelationProblem p = Fixed(1, 3, 4);
  const struct {
    int box;
    RelationBoxes typed;
    const char* hint;
  } cases[] = {
      {0, {"", "", "", "", ""}, "3"},   {0, {"", "", "3", "", ""}, "4"}, {0, {"", "", "4", "", ""}, "3"},
      {2, {"4", "", "", "", ""}, "3"},  {0, {"", "", "7", "", ""}, "3"}, {2, {"x", "", "", "", ""}, "4"},
      {1, {"", "", "", "", ""}, "x"},   {4, {"", "", "", "", ""}, "12"},
  };
  for (const auto& c : cases) EXPECT_EQ(numbers::RelationHint(p, c.box, c.typed), c.hint) << c.box << c.typed[2 - c.box % 4];
  EXPECT_EQ(numbers::RelationHint(Fixed(2, 24, 3), 2, {"", "", "24", "", ""}), "3");
}

class RelationsScreenTest : public NotationTest {};

TEST_F(RelationsScreenTest, RightWrongHintAndResetAsAPupil) {
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  PlayCode<frmQuanheSo>("P3182", [&](frmQuanheSo& s) {
    const RelationProblem& p = s.Problem();
    EXPECT_EQ(p.variant, 2);
    EXPECT_EQ(s.lblcauhoi.Caption(), p.question);
    EXPECT_TRUE(s.lbldonvi.Visible());
    EXPECT_EQ(gProblem.Operand1, p.a);
    Press(s, kTeacherData);
    EXPECT_EQ(opened, "frmInputClock");
    EXPECT_EQ(openedMode, 12);
    EXPECT_TRUE(s.txtda[0].HasFocus());
    // Typed from the keyboard: "/" is the division sign, a full box hands on to the next.
    driver.TypeHere(std::to_string(p.a));
    driver.Click(s.txtda[1]);
    driver.TypeHere("/");
    EXPECT_EQ(s.txtda[1].Text(), ":");
    driver.Click(s.txtda[2]);
    driver.TypeHere(std::to_string(p.d));
    driver.Click(s.txtda[3]);
    driver.TypeHere("0" + std::to_string(p.b));  // compared by value
    driver.Click(s.txtda[4]);
    Pad(s, {std::to_string(p.b)});
    EXPECT_EQ(s.txtda[4].ForeColor(), 12648447u);
    Png(s, "relations_typed");
    Press(s, kCheck);
    EXPECT_EQ(gScore.Score, 5);
    EXPECT_FALSE(s.swfdayso.Visible());
    driver.Click(s.txtda[4]);
    driver.TypeHere("9");
    EXPECT_EQ(s.txtda[4].Text(), std::to_string(p.b)) << "keys rest after a check";

    // Wrong: the sign "x" is marked, the solution shows with the setting on.
    gSettings.ShowSolutionFlag = true;
    Press(s, kContinue);
    const RelationProblem& q = s.Problem();
    driver.TypeHere(std::to_string(q.a));
    driver.Click(s.txtda[1]);
    driver.TypeHere("*");
    Press(s, kCheck);
    EXPECT_EQ(s.txtda[1].ForeColor(), 16776960u);
    EXPECT_TRUE(s.lblda[0].Visible());
    EXPECT_EQ(s.lblda[0].Caption(), q.expected[0] + " : " + q.expected[2] + " = " + q.expected[3]);
    EXPECT_EQ(s.lblda[1].Caption(), q.expected[4] + " " + q.unit);
    Png(s, "relations_wrong");
    // Reset keeps the solution; the pad is back.
    Press(s, kReset);
    EXPECT_TRUE(s.lblda[0].Visible());
    EXPECT_TRUE(s.swfdayso.Visible());
    EXPECT_EQ(s.txtda[0].Text(), "");
  });
}

TEST_F(RelationsScreenTest, HintWalksTheBoxesAndEmptyCheckDoesNothing) {
  PlayCode<frmQuanheSo>("P3181", [&](frmQuanheSo& s) {
    const RelationProblem& p = s.Problem();
    EXPECT_EQ(p.variant, 1);
    Press(s, kCheck);
    EXPECT_EQ(gScore.CheckCount, 0);
    gScore.Score = 2;
    for (int i = 0; i < 5; ++i) Press(s, kHint);
    EXPECT_EQ(gScore.Score, 0);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(s.txtda[i].Text(), p.expected[static_cast<size_t>(i)]);
    EXPECT_TRUE(s.txtda[4].HasFocus()) << "the last box keeps the focus";
    // The factors swapped are right too.
    Press(s, kReset);
    driver.TypeHere(std::to_string(p.d));
    driver.Click(s.txtda[1]);
    driver.TypeHere("X");
    driver.Click(s.txtda[2]);
    Press(s, kHint);  // the other factor, since box 0 holds d
    EXPECT_EQ(s.txtda[2].Text(), std::to_string(p.a));
    Press(s, kHint);
    Press(s, kHint);
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    Png(s, "relations_hinted");
  });
}

// The calculation boxes take digits and the four signs up to four characters; a key into a full
// box is lost and the input goes to the start of the next box, a pad key that fills one moves on.
TEST_F(RelationsScreenTest, TheBoxesTakeDigitsAndSignsAndWalkWhenFull) {
  const struct {
    int box;
    const char* before;
    const char* typed;
    const char* text;
    int current;
  } cases[] = {
      {0, "", "12*", "12x", 0},  {1, "", "/", ":", 1},     {2, "", "1X", "1x", 2},
      {0, "", "a+b-", "+-", 0},  {0, "12", "345", "1234", 1}, {4, "1234", "5", "1234", 4},
  };
  PlayCode<frmQuanheSo>("P3181", [&](frmQuanheSo& s) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::to_string(c.box) + " " + c.typed);
      for (ui::TextBox& b : s.txtda) b.SetText("");
      s.txtda[c.box].SetText(c.before);
      driver.Click(s.txtda[c.box]);
      s.txtda[c.box].SetSelStart(ui::CharCount(c.before));
      driver.TypeHere(c.typed);
      EXPECT_EQ(s.txtda[c.box].Text(), c.text);
      if (std::string(c.text) != c.before) {
        EXPECT_EQ(s.txtda[c.box].ForeColor(), 12648447u);
      }
      EXPECT_EQ(s.CurrentBox, c.current);
      EXPECT_TRUE(s.txtda[c.current].HasFocus());
      if (c.current != c.box) {
        EXPECT_EQ(s.txtda[c.current].Text(), "");
        EXPECT_EQ(s.txtda[c.current].SelStart(), 0);
      }
    }
    // The pad: a key that fills box 3 moves on to box 4.
    driver.Click(s.txtda[3]);
    Pad(s, {"1", "2", "3"});
    EXPECT_EQ(s.CurrentBox, 3);
    Pad(s, {"4"});
    EXPECT_EQ(s.txtda[3].Text(), "1234");
    EXPECT_EQ(s.CurrentBox, 4);
    EXPECT_TRUE(s.txtda[4].HasFocus());
  });
}

TEST_F(RelationsScreenTest, ContinueQuestionAndNoGoesBack) { NoAfterTheQuestion<frmQuanheSo>("P3185", kContinue); }

}  // namespace
}  // namespace ard::notationtest
