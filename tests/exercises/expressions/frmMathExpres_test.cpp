// frmMathExpres played as a pupil plays it, from the action codes of every shape: the right
// answer scores at the first check, a wrong one is marked and shows the worked solution, the
// step hint fills a box, moves on and costs its point once, Reset, Continue, the continue
// question, the keys and the pad; a picture of every shape, checked for pieces that overlap or
// leave the screen; and the teacher's problem, refused when it divides by zero.
#include <algorithm>
#include <string>
#include <vector>

#include "exercises/expressions/ExpressionNumbers.h"
#include "exercises/expressions/frmMathExpres.h"
#include "platform/ui/Keys.h"
#include "tests/exercises/expressions/expression_screens_support.h"

namespace ard {
namespace {

using namespace screentest;

constexpr uint32_t kWrong = 12632319, kTyped = 12648447, kHinted = 12648384;

class MathExpresTest : public ExpressionScreenTest {
 protected:
  void SetUp() override { StartExpressionScreens(7, "frmInputTinhtoanDL"); }

  // The right answer as the pupil writes it: the written-order step, then the value.
  static std::vector<std::string> RightAnswer(const expr::Expression& e) {
    if (e.TwoTerms()) return {std::to_string(*e.Value())};
    if (e.LastPartFirst())
      return {std::to_string(e.a), expr::SignOf(e.o1), std::to_string(*e.Back()), std::to_string(*e.Value())};
    return {std::to_string(*e.Front()), expr::SignOf(e.o2), std::to_string(e.c), std::to_string(*e.Value())};
  }
  void Write(frmMathExpres& s, const std::vector<std::string>& texts) {
    for (size_t k = 0; k < texts.size(); ++k) {
      s.Txtketqua1[static_cast<int>(k)].SetFocus();
      PadChars(s, texts[k]);
    }
  }
  static std::vector<std::string> Texts(const frmMathExpres& s) {
    std::vector<std::string> t;
    for (int k = 0; k < 4; ++k)
      if (s.Txtketqua1[k].Visible()) t.push_back(s.Txtketqua1[k].Text());
    return t;
  }
  // Every piece shown stays on the form and clear of the others.
  static void ExpectNoOverlap(const frmMathExpres& s, const std::string& what) {
    std::vector<const ui::Control*> pieces = {&s.LblYc, &s.lblDe, &s.PicKQ, &s.swfdayso, &s.swfWR, &s.imgWR, &s.lblMark};
    for (int i = 0; i < 2; ++i) pieces.push_back(&s.Lblbang[i]), pieces.push_back(&s.lblGiai[i]);
    for (int k = 0; k < 4; ++k) pieces.push_back(&s.Txtketqua1[k]);
    ExpectApart(pieces, s.Width(), s.Height(), what);
  }
  static void Teacher(int variant, int a, int o1, int b, int o2, int c) {
    gProblem.ProblemVariant = static_cast<int16_t>(variant);
    gProblem.Result = a;
    gProblem.Operand1 = b;
    gProblem.Operand2 = c;
    gProblem.Operator1 = static_cast<int16_t>(o1);
    gProblem.Operator2 = static_cast<int16_t>(o2);
  }
};

struct Shape {
  const char* code;
  int variant;
};
const Shape kShapes[] = {{"FMath3101a", 1}, {"FMath3102", 2}, {"FMath3103b", 3}, {"FMath3104", 4}, {"FMath3105", 5},
                         {"FMath3106", 6},  {"FMath3107", 7}, {"FMath3108", 8},  {"FMath3109", 9}, {"FMath3110", 10}};

TEST_F(MathExpresTest, EveryShapePlaysRightWrongHintResetAndContinue) {
  for (const Shape& sh : kShapes) {
    SCOPED_TRACE(sh.code);
    gScore.Score = 0;
    PlayCode<frmMathExpres>(sh.code, [&](frmMathExpres& s) {
      ASSERT_EQ(s.Shown().variant, sh.variant);
      const int boxes = s.Shown().TwoTerms() ? 1 : 4;
      for (int k = 0; k < 4; ++k) EXPECT_EQ(s.Txtketqua1[k].Visible(), k < boxes);
      EXPECT_EQ(s.lblDe.Caption(), s.Shown().Text());
      ExpectNoOverlap(s, sh.code);
      Png(s, std::string("mathexpres_") + sh.code);
      // Right at the first check.
      Write(s, RightAnswer(s.Shown()));
      EXPECT_EQ(Texts(s), RightAnswer(s.Shown()));
      Press(s, kCheck);
      EXPECT_TRUE(gScore.LastCheckRight);
      EXPECT_EQ(gScore.Score, 5);
      EXPECT_TRUE(s.imgWR.Visible());
      EXPECT_FALSE(s.swfdayso.Visible());
      driver.TypeHere("1");  // the keyboard is locked while the feedback shows
      EXPECT_EQ(Texts(s), RightAnswer(s.Shown()));
      s.CheckAnswer();  // a second check scores nothing
      EXPECT_EQ(gScore.Score, 5);
      // Continue: a new problem of the same shape, empty boxes.
      Press(s, kContinue);
      EXPECT_EQ(s.Shown().variant, sh.variant);
      EXPECT_FALSE(s.imgWR.Visible());
      for (const std::string& t : Texts(s)) EXPECT_EQ(t, "");
      // Wrong: the value off by one. Only the value box is marked; the solution shows.
      std::vector<std::string> wrong = RightAnswer(s.Shown());
      wrong.back() = std::to_string(*s.Shown().Value() + 1);
      Write(s, wrong);
      Press(s, kCheck);
      EXPECT_FALSE(gScore.LastCheckRight);
      EXPECT_EQ(gScore.Score, 5);
      EXPECT_EQ(s.Txtketqua1[boxes - 1].ForeColor(), kWrong);
      EXPECT_EQ(s.Txtketqua1[0].ForeColor() == kTyped, boxes > 1);
      EXPECT_TRUE(s.imgWR.Visible());
      EXPECT_TRUE(s.lblGiai[0].Visible());
      EXPECT_EQ(s.lblGiai[1].Visible(), boxes > 1);
      EXPECT_TRUE(s.PicKQ.Visible());
      EXPECT_EQ(s.lblGiai[0].Caption(), s.Shown().SolutionLine());
      ExpectNoOverlap(s, std::string(sh.code) + " wrong");
      Png(s, std::string("mathexpres_") + sh.code + "_wrong");
      // Reset empties and unlocks; the marked colour stays until something is typed.
      Press(s, kReset);
      EXPECT_TRUE(s.swfdayso.Visible());
      EXPECT_FALSE(s.lblGiai[0].Visible());
      for (const std::string& t : Texts(s)) EXPECT_EQ(t, "");
      EXPECT_EQ(s.Txtketqua1[boxes - 1].ForeColor(), kWrong);
      // The hint fills box 0 green, moves on (not in the one-box shapes) and costs a point. (Check
      // and Help rest after a check until the next problem: they are called here directly.)
      s.ShowHint();
      EXPECT_EQ(gScore.Score, 4);
      EXPECT_EQ(s.Txtketqua1[0].Text(), RightAnswer(s.Shown())[0]);
      EXPECT_EQ(s.Txtketqua1[0].ForeColor(), kHinted);
      EXPECT_EQ(s.CurrentBox, boxes > 1 ? 1 : 0);
      EXPECT_TRUE(s.Txtketqua1[s.CurrentBox].HasFocus());
      // Hinting every box gives an answer the check takes (the check is spent: no points).
      for (int k = 1; k < boxes; ++k) s.ShowHint();
      s.CheckAnswer();
      EXPECT_TRUE(gScore.LastCheckRight);
    });
  }
}

TEST_F(MathExpresTest, EveryActionCodeOpensItsShape) {
  const std::pair<const char*, std::vector<int>> codes[] = {
      {"FMath3101b", {1}}, {"FMath3103a", {3}},    {"E3101", {1, 2, 3, 4}}, {"E3102", {5, 6}},
      {"E3103", {7, 8, 9, 10}}, {"E3201", {1, 2}}, {"E3202", {3, 4}},       {"E3203", {5, 6}},
      {"E3204", {7}},      {"E3205", {8}},         {"E3206", {9, 10}},      {"E4201", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}};
  for (const auto& [code, variants] : codes) {
    SCOPED_TRACE(code);
    PlayCode<frmMathExpres>(code, [&](frmMathExpres& s) {
      EXPECT_NE(std::find(variants.begin(), variants.end(), s.Shown().variant), variants.end());
      Write(s, RightAnswer(s.Shown()));
      Press(s, kCheck);
      EXPECT_TRUE(gScore.LastCheckRight);
    });
  }
}

TEST_F(MathExpresTest, ManyDrawnProblemsOfEveryShapeFitTheScreen) {
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  PlayCode<frmMathExpres>("FMath3101a", [&](frmMathExpres& s) {
    ProblemRecord widest;
    int widestRight = 0;
    for (int variant = 1; variant <= 10; ++variant)
      for (int round = 0; round < 80; ++round) {
        Give(s, [variant] {
          gProblem.ProblemVariant = static_cast<int16_t>(variant);
          DrawExpressionNumbers(gProblem);
        });
        ASSERT_EQ(s.Shown().variant, variant);
        // As after a wrong check: the solution and the feedback shown, the pad hidden.
        s.swfdayso.SetVisible(false);
        s.swfWR.SetVisible(true);
        s.imgWR.SetVisible(true);
        s.PicKQ.SetVisible(true);
        s.lblGiai[0].SetVisible(true);
        s.lblGiai[1].SetVisible(!s.Shown().TwoTerms());
        ExpectNoOverlap(s, s.Shown().Text());
        if (HasFailure()) return;
        const ui::TextBox& last = s.Txtketqua1[s.Shown().TwoTerms() ? 0 : 2];
        if (last.Left() + last.Width() > widestRight) widestRight = last.Left() + last.Width(), widest = gProblem;
      }
    Give(s, [&] { gProblem = widest; });
    Write(s, {"1", "+", "2", "3"});
    s.CheckAnswer();
    Png(s, "mathexpres_widest");
  });
}

TEST_F(MathExpresTest, KeysSignsArrowsAndFullBoxes) {
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  PlayCode<frmMathExpres>("FMath3104", [&](frmMathExpres& s) {
    Give(s, [] { Teacher(4, 24, 3, 2, 2, 6); });  // 24 : 2 x 6
    ASSERT_EQ(s.lblDe.Caption(), "24 : 2 x 6");
    EXPECT_TRUE(s.Txtketqua1[0].HasFocus());
    driver.TypeHere("1a44");  // letters are swallowed
    EXPECT_EQ(s.Txtketqua1[0].Text(), "144");
    driver.Key(ui::VK_RIGHT);  // the caret at the end passes on
    EXPECT_TRUE(s.Txtketqua1[1].HasFocus());
    driver.TypeHere("/");  // written as ":"
    EXPECT_EQ(s.Txtketqua1[1].Text(), ":");
    driver.TypeHere("2");  // the one-character box is full: the key passes it on, untyped
    EXPECT_EQ(s.Txtketqua1[1].Text(), ":");
    EXPECT_TRUE(s.Txtketqua1[2].HasFocus());
    driver.TypeHere("2");
    s.Txtketqua1[2].SetSelStart(0);
    driver.Key(ui::VK_LEFT);  // the caret at the start goes back
    EXPECT_TRUE(s.Txtketqua1[1].HasFocus());
    s.Txtketqua1[1].SetText("");
    driver.TypeHere("*");
    EXPECT_EQ(s.Txtketqua1[1].Text(), "x");
    // 144 x 2 is no step of 24 : 2 x 6: the pair is marked, the sign and the value are not.
    s.Txtketqua1[3].SetFocus();
    PadChars(s, "72");
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_EQ(s.Txtketqua1[0].ForeColor(), kWrong);
    EXPECT_EQ(s.Txtketqua1[1].ForeColor(), kTyped);
    EXPECT_EQ(s.Txtketqua1[2].ForeColor(), kWrong);
    EXPECT_EQ(s.Txtketqua1[3].ForeColor(), kTyped);
    // In a one-box shape a full box keeps the focus and the arrows do nothing.
    Give(s, [] { Teacher(1, 1000000, 0, 2000000, 0, 0); });
    s.Txtketqua1[0].SetFocus();
    driver.TypeHere("30000001");
    EXPECT_EQ(s.Txtketqua1[0].Text(), "3000000");
    driver.Key(ui::VK_RIGHT);
    EXPECT_TRUE(s.Txtketqua1[0].HasFocus());
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
  });
}

// Every key but Backspace leaves the caret at the end: a key the box takes goes in there wherever
// the caret stood, a refused one moves it there; Backspace erases where the caret stands. "x"
// and ":" typed as such are refused (the keyboard writes them from "*" and "/").
TEST_F(MathExpresTest, KeysGoInAtTheEndAndBackspaceWhereTheCaretStands) {
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  PlayCode<frmMathExpres>("FMath3104", [&](frmMathExpres& s) {
    Give(s, [] { Teacher(4, 24, 3, 2, 2, 6); });  // 24 : 2 x 6
    ui::TextBox& box = s.Txtketqua1[0];
    driver.TypeHere("123");
    box.SetSelStart(1);
    driver.TypeHere("4");
    EXPECT_EQ(box.Text(), "1234");
    box.SetSelStart(1);
    driver.TypeHere("x");
    EXPECT_EQ(box.Text(), "1234");
    EXPECT_EQ(box.SelStart(), 4);
    box.SetSelStart(2);
    driver.TypeHere("\b");
    EXPECT_EQ(box.Text(), "134");
    EXPECT_EQ(box.SelStart(), 1);
    s.Txtketqua1[1].SetFocus();
    driver.TypeHere(":");
    EXPECT_EQ(s.Txtketqua1[1].Text(), "");
  });
}

TEST_F(MathExpresTest, HintChargesOnceAndFollowsThePupil) {
  PlayCode<frmMathExpres>("FMath3102", [&](frmMathExpres& s) {
    Give(s, [] { Teacher(2, 45, 0, 32, 1, 17); });  // 45 + 32 - 17
    gScore.Score = 3;
    s.Txtketqua1[0].SetFocus();
    PadChars(s, "45");
    s.Txtketqua1[2].SetFocus();
    Press(s, kHint);
    EXPECT_EQ(s.Txtketqua1[2].Text(), "15");
    EXPECT_EQ(gScore.Score, 2);
    EXPECT_TRUE(s.Txtketqua1[3].HasFocus());
    s.Txtketqua1[1].SetFocus();
    Press(s, kHint);
    EXPECT_EQ(s.Txtketqua1[1].Text(), "+");
    // Back on a box the hint filled: nothing happens, nothing is charged.
    s.Txtketqua1[2].SetFocus();
    Press(s, kHint);
    EXPECT_EQ(gScore.Score, 1);
    EXPECT_TRUE(s.Txtketqua1[2].HasFocus());
    s.Txtketqua1[3].SetFocus();
    Press(s, kHint);
    Press(s, kHint);
    EXPECT_EQ(s.Txtketqua1[3].Text(), "60");
    EXPECT_EQ(gScore.Score, 0);
    EXPECT_TRUE(s.Txtketqua1[3].HasFocus());
    // With no points left the hint still fills; the score stays at 0.
    s.Txtketqua1[3].SetText("");
    Press(s, kHint);
    EXPECT_EQ(s.Txtketqua1[3].Text(), "60");
    EXPECT_EQ(gScore.Score, 0);
    EXPECT_EQ(s.lblMark.Caption(), "0");
  });
}

TEST_F(MathExpresTest, TeacherProblemsAndAZeroDivisor) {
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  PlayCode<frmMathExpres>("FMath3110", [&](frmMathExpres& s) {
    Press(s, kTeacherData);
    EXPECT_EQ(opened, "frmInputTinhtoanDL");
    EXPECT_EQ(openedMode, 9);
    Give(s, [] { Teacher(10, 25, 0, 5, 2, 3); });
    EXPECT_EQ(s.lblDe.Caption(), "(25 + 5) x 3");
    // A zero divisor makes no problem: the screen keeps the one it has.
    Give(s, [] { Teacher(8, 40, 3, 4, 2, 0); });
    EXPECT_EQ(s.lblDe.Caption(), "(25 + 5) x 3");
    EXPECT_EQ(gProblem.ProblemVariant, 10);
    Write(s, {"30", "x", "3", "90"});
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
  });
}

TEST_F(MathExpresTest, WrongWithoutSolutionsAndTheQuestionEndsTheStay) {
  gSettings.ShowSolutionFlag = false;
  gSettings.ProblemsBeforeAsk = 1;
  int asked = 0;
  PlayCode<frmMathExpres>("FMath3101a", [&](frmMathExpres& s) {
    Press(s, kCheck);  // nothing typed: no check
    EXPECT_EQ(gScore.CheckCount, 0);
    Write(s, {"1"});
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_EQ(s.Txtketqua1[0].ForeColor(), kWrong);
    EXPECT_FALSE(s.lblGiai[0].Visible());
    EXPECT_FALSE(s.PicKQ.Visible());
    asked = ContinueUntilNo(driver, [&] { Press(s, kContinue); });
    EXPECT_FALSE(s.Loaded());
  });
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(gDispatch.StayInForm);
}

}  // namespace
}  // namespace ard
