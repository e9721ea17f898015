// frmMathExpress2 played as a pupil plays it, from the action codes of every type: the right
// answer scores at the first check, a wrong one is marked and shows the worked solution, the hint
// fills the focused box, moves on and costs its point, Reset, Continue, the continue question,
// the keys and the pad; a picture of every type, checked for pieces that overlap or leave the
// screen; and the teacher's problem, refused when it divides by zero.
#include <algorithm>
#include <string>
#include <vector>

#include "exercises/expressions/ExpressionJudge.h"
#include "exercises/expressions/frmMathExpress2.h"
#include "platform/ui/Keys.h"
#include "tests/exercises/expressions/expression_screens_support.h"

namespace ard {
namespace {

using namespace screentest;
using namespace letters;

constexpr uint32_t kWrong = 12632319, kTyped = 12648447, kHinted = 12648384;

class MathExpress2Test : public ExpressionScreenTest {
 protected:
  void SetUp() override { StartExpressionScreens(11, "frmInputData2"); }

  // The right answer in writing order: the fixed texts, and the written-order step in the middle.
  static std::vector<std::string> RightAnswer(const Problem& pr) {
    std::vector<std::string> t;
    for (int slot : pr.Order()) {
      std::string text = pr.Expected(slot);
      if (slot == N3 && pr.ThreeNumbers())
        text = std::to_string(pr.Bracket() ? pr.p : *expr::Apply(pr.p, pr.o1, pr.q));
      if (slot == S2 && !pr.Bracket()) text = expr::SignOf(pr.o2);
      if (slot == N4) text = std::to_string(pr.Bracket() ? *pr.Step() : pr.r);
      t.push_back(text);
    }
    return t;
  }
  // Writes the texts box by box with the pad, from the first box on.
  void Write(frmMathExpress2& s, const std::vector<std::string>& texts) {
    const std::vector<int> order = s.Shown().Order();
    for (size_t k = 0; k < texts.size(); ++k) {
      s.SlotBox(order[k]).SetFocus();
      PadChars(s, texts[k]);
    }
  }
  static std::vector<std::string> Texts(frmMathExpress2& s) {
    std::vector<std::string> t;
    for (int slot : s.Shown().Order()) t.push_back(s.SlotBox(slot).Text());
    return t;
  }
  static void ExpectNoOverlap(frmMathExpress2& s, const std::string& what) {
    std::vector<const ui::Control*> pieces = {&s.LblYc, &s.PicKQ, &s.swfdayso, &s.swfWR, &s.imgWR, &s.lblMark};
    for (int i = 0; i < 2; ++i) pieces.push_back(&s.LblDeBG[i]), pieces.push_back(&s.lblDe[i]), pieces.push_back(&s.lblNgoac[i]);
    for (int i = 0; i < 3; ++i) pieces.push_back(&s.Lblbang[i]);
    for (int i = 0; i < 4; ++i) pieces.push_back(&s.lblGiai[i]);
    for (int slot = 0; slot < kSlots; ++slot) pieces.push_back(&s.SlotBox(slot));
    ExpectApart(pieces, s.Width(), s.Height(), what);
  }
  static void Teacher(int type, int p, int o1, int q, int o2 = 0, int r = 0) {
    gProblem.ProblemVariant = static_cast<int16_t>(type);
    gProblem.Result = p;
    gProblem.Operand1 = q;
    gProblem.Operand2 = r;
    gProblem.Operator1 = static_cast<int16_t>(o1);
    gProblem.Operator2 = static_cast<int16_t>(o2);
  }
};

TEST_F(MathExpress2Test, EveryTypePlaysRightWrongHintResetAndContinue) {
  for (int type = 1; type <= 9; ++type) {
    const std::string code = "E410" + std::to_string(type);
    SCOPED_TRACE(code);
    gScore.Score = 0;
    PlayCode<frmMathExpress2>(code, [&](frmMathExpress2& s) {
      const Problem& pr = s.Shown();
      ASSERT_EQ(pr.type, type);
      EXPECT_EQ(s.LblDeBG[0].Caption(), pr.LetterText());
      EXPECT_EQ(s.lblDe[0].Caption(), pr.LetterText());
      EXPECT_EQ(s.Lblbang[2].Visible(), type >= 5);
      EXPECT_EQ(s.lblDe[1].Visible(), type <= 6);
      EXPECT_EQ(s.lblNgoac[0].Visible(), type >= 8);
      // The first box of the writing order has the focus: a sign box in types 1, 3, 5 and 6.
      const int first = pr.Order().front();
      EXPECT_TRUE(s.SlotBox(first).HasFocus());
      EXPECT_EQ(IsSign(first), type == 1 || type == 3 || type == 5 || type == 6);
      for (int slot = 0; slot < kSlots; ++slot) {
        const std::vector<int> order = pr.Order();
        EXPECT_EQ(s.SlotBox(slot).Visible(), std::find(order.begin(), order.end(), slot) != order.end()) << slot;
      }
      ExpectNoOverlap(s, code);
      Png(s, "mathexpress2_" + code);
      // Right at the first check.
      Write(s, RightAnswer(pr));
      EXPECT_EQ(Texts(s), RightAnswer(pr));
      Press(s, kCheck);
      EXPECT_TRUE(gScore.LastCheckRight);
      EXPECT_EQ(gScore.Score, 5);
      EXPECT_TRUE(s.imgWR.Visible());
      EXPECT_FALSE(s.swfdayso.Visible());
      driver.TypeHere("1");  // swallowed while the feedback shows
      EXPECT_EQ(Texts(s), RightAnswer(pr));
      s.CheckAnswer();
      EXPECT_EQ(gScore.Score, 5);
      // Continue: a new problem of the same type, empty boxes.
      Press(s, kContinue);
      EXPECT_EQ(s.Shown().type, type);
      EXPECT_FALSE(s.imgWR.Visible());
      for (const std::string& t : Texts(s)) EXPECT_EQ(t, "");
      // Wrong: the value off by one; only the value box is marked and the solution shows.
      std::vector<std::string> wrong = RightAnswer(s.Shown());
      wrong.back() = std::to_string(*s.Shown().Value() + 1);
      Write(s, wrong);
      Press(s, kCheck);
      EXPECT_FALSE(gScore.LastCheckRight);
      EXPECT_EQ(gScore.Score, 5);
      const int last = s.Shown().Order().back();
      EXPECT_EQ(s.SlotBox(last).ForeColor(), kWrong);
      EXPECT_EQ(s.SlotBox(first).ForeColor(), kTyped);
      EXPECT_TRUE(s.PicKQ.Visible());
      EXPECT_TRUE(s.lblGiai[2].Visible());
      EXPECT_EQ(s.lblGiai[3].Visible(), type > 4);
      EXPECT_EQ(s.lblGiai[type > 4 ? 3 : 2].Caption(), " = " + std::to_string(*s.Shown().Value()));
      ExpectNoOverlap(s, code + " wrong");
      Png(s, "mathexpress2_" + code + "_wrong");
      // Reset empties and unlocks; the mark stays until the box is typed into.
      Press(s, kReset);
      EXPECT_TRUE(s.swfdayso.Visible());
      EXPECT_FALSE(s.lblGiai[0].Visible());
      for (const std::string& t : Texts(s)) EXPECT_EQ(t, "");
      EXPECT_EQ(s.SlotBox(last).ForeColor(), kWrong);
      // The hint fills the first box, moves on and costs a point; hinting every box gives an
      // answer the check takes.
      s.ShowHint();
      EXPECT_EQ(gScore.Score, 4);
      EXPECT_EQ(s.SlotBox(first).Text(), RightAnswer(s.Shown())[0]);
      EXPECT_EQ(s.SlotBox(first).ForeColor(), kHinted);
      EXPECT_EQ(s.CurrentBox, 1);
      EXPECT_TRUE(s.SlotBox(s.Shown().Order()[1]).HasFocus());
      for (size_t k = 1; k < s.Shown().Order().size(); ++k) s.ShowHint();
      s.CheckAnswer();
      EXPECT_TRUE(gScore.LastCheckRight);
      // A new problem starts with every box in its typing colour again.
      Press(s, kContinue);
      for (int slot : s.Shown().Order()) EXPECT_EQ(s.SlotBox(slot).ForeColor(), kTyped);
    });
  }
}

TEST_F(MathExpress2Test, TheRotationOpensItWithEachType) {
  PlayCode<frmMathExpress2>("E4202", [&](frmMathExpress2& s) {
    EXPECT_GE(s.Shown().type, 1);
    EXPECT_LE(s.Shown().type, 9);
    Write(s, RightAnswer(s.Shown()));
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
  });
}

TEST_F(MathExpress2Test, ManyDrawnProblemsFitTheScreen) {
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  PlayCode<frmMathExpress2>("E4101", [&](frmMathExpress2& s) {
    for (int type = 1; type <= 9; ++type) {
      ProblemRecord widest;
      int widestRight = 0;
      for (int round = 0; round < 80; ++round) {
        Give(s, [type] {
          gProblem.ProblemVariant = static_cast<int16_t>(type);
          DrawLetterNumbers(gProblem);
        });
        ASSERT_EQ(s.Shown().type, type);
        for (int slot : s.Shown().Order())
          if (!IsSign(slot)) {
            ASSERT_LE(s.Shown().Expected(slot).size(), 7u);
          }
        s.swfdayso.SetVisible(false);  // as after a wrong check
        s.swfWR.SetVisible(true);
        s.imgWR.SetVisible(true);
        s.PicKQ.SetVisible(true);
        for (int i = 0; i < 3; ++i) s.lblGiai[i].SetVisible(true);
        s.lblGiai[3].SetVisible(type > 4);
        ExpectNoOverlap(s, s.Shown().LetterText() + " " + s.Shown().ValuesLine());
        if (HasFailure()) return;
        int right = 0;
        for (int slot : s.Shown().Order()) right = std::max(right, s.SlotBox(slot).Left() + s.SlotBox(slot).Width());
        if (right > widestRight) widestRight = right, widest = gProblem;
      }
      Give(s, [&] { gProblem = widest; });
      Write(s, {"1", "+"});
      s.CheckAnswer();
      Png(s, "mathexpress2_widest_" + std::to_string(type));
    }
  });
}

TEST_F(MathExpress2Test, BracketsJudgedOnTheScreen) {
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  PlayCode<frmMathExpress2>("E4108", [&](frmMathExpress2& s) {
    Give(s, [] { Teacher(8, 40, 0, 12, 0, 17); });  // a + (b + c)
    ASSERT_EQ(s.LblDeBG[0].Caption(), "a +( b + c)");
    Write(s, {"40", "+", "17", "+", "12", "29", "+", "40", "69"});
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    Give(s, [] { Teacher(9, 87, 3, 12, 0, 17); });  // a : (b + c)
    Write(s, {"87", ":", "12", "+", "17", "29", ":", "87", "3"});
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_EQ(s.Txtketqua1[3].ForeColor(), kWrong);
    EXPECT_EQ(s.Txtketqua1[4].ForeColor(), kWrong);
    EXPECT_EQ(s.Txtketqua1[5].ForeColor(), kTyped);
    EXPECT_EQ(s.lblGiai[2].Caption(), " = 87 : 29");
  });
}

TEST_F(MathExpress2Test, KeysArrowsAndFullBoxes) {
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  PlayCode<frmMathExpress2>("E4105", [&](frmMathExpress2& s) {
    Give(s, [] { Teacher(5, 50, 0, 12, 1, 30); });  // 50 + a - b
    EXPECT_TRUE(s.Txtketqua1[0].HasFocus());         // after the teacher's problem
    s.Txtdau[0].SetFocus();
    driver.TypeHere("a+");  // letters are swallowed
    EXPECT_EQ(s.Txtdau[0].Text(), "+");
    driver.TypeHere("1");  // the sign box is full: the key moves on, untyped
    EXPECT_TRUE(s.Txtketqua1[0].HasFocus());
    driver.TypeHere("1234567");
    driver.TypeHere("8");  // a full N0 goes on to S1 in this type
    EXPECT_EQ(s.Txtketqua1[0].Text(), "1234567");
    EXPECT_TRUE(s.Txtdau[1].HasFocus());
    driver.TypeHere("/");
    EXPECT_EQ(s.Txtdau[1].Text(), ":");
    s.Txtdau[1].SetText("");
    driver.TypeHere("*");
    EXPECT_EQ(s.Txtdau[1].Text(), "x");
    driver.Key(ui::VK_DOWN);
    EXPECT_TRUE(s.Txtketqua1[3].HasFocus());
    driver.Key(ui::VK_DOWN);
    EXPECT_TRUE(s.Txtketqua1[5].HasFocus());
    driver.Key(ui::VK_UP);
    EXPECT_TRUE(s.Txtketqua1[3].HasFocus());
    driver.Key(ui::VK_UP);
    EXPECT_TRUE(s.Txtdau[0].HasFocus());
    s.Txtdau[0].SetSelStart(0);
    driver.Key(ui::VK_RIGHT);  // the caret at the start: it stays
    EXPECT_TRUE(s.Txtdau[0].HasFocus());
    s.Txtdau[0].SetSelStart(1);
    driver.Key(ui::VK_RIGHT);
    EXPECT_TRUE(s.Txtketqua1[0].HasFocus());
    s.Txtketqua1[0].SetSelStart(0);
    driver.Key(ui::VK_LEFT);
    EXPECT_TRUE(s.Txtdau[0].HasFocus());
    // Type 7 starts with a number box; a full N0 goes on to S0.
    Give(s, [] { Teacher(7, 1000000, 0, 2000000, 0, 3000000); });
    s.Txtketqua1[0].SetFocus();
    driver.TypeHere("10000009");
    EXPECT_TRUE(s.Txtdau[0].HasFocus());
  });
}

// The boxes take "*" and "/" (written "x" and ":") but not "x" or ":" typed as such; a refused
// key puts the caret at the end, a taken one goes in at the caret; the pad moves on from the box
// it fills.
TEST_F(MathExpress2Test, RefusedKeysTheCaretAndThePadThatFillsABox) {
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  PlayCode<frmMathExpress2>("E4105", [&](frmMathExpress2& s) {
    Give(s, [] { Teacher(5, 50, 0, 12, 1, 30); });  // 50 + a - b
    s.Txtdau[0].SetFocus();
    driver.TypeHere("x:");
    EXPECT_EQ(s.Txtdau[0].Text(), "");
    s.Txtketqua1[0].SetFocus();
    driver.TypeHere("123");
    s.Txtketqua1[0].SetSelStart(1);
    driver.TypeHere("a");
    EXPECT_EQ(s.Txtketqua1[0].SelStart(), 3);
    s.Txtketqua1[0].SetSelStart(1);
    driver.TypeHere("9");
    EXPECT_EQ(s.Txtketqua1[0].Text(), "1923");
    PadChars(s, "45");
    EXPECT_TRUE(s.Txtketqua1[0].HasFocus());
    PadChars(s, "6");  // the seventh character fills N0: on to S1
    EXPECT_EQ(s.Txtketqua1[0].Text(), "1923456");
    EXPECT_TRUE(s.Txtdau[1].HasFocus());
  });
}

TEST_F(MathExpress2Test, HintOnARightBoxStillCosts) {
  PlayCode<frmMathExpress2>("E4101", [&](frmMathExpress2& s) {
    gScore.Score = 3;
    const std::string sign = s.Shown().Expected(S0);
    Write(s, {sign});
    s.Txtdau[0].SetFocus();
    Press(s, kHint);
    EXPECT_EQ(gScore.Score, 2);
    EXPECT_EQ(s.Txtdau[0].ForeColor(), kTyped);  // left alone
    EXPECT_TRUE(s.Txtketqua1[0].HasFocus());
    Press(s, kHint);
    Press(s, kHint);
    EXPECT_TRUE(s.Txtketqua1[3].HasFocus());  // the last box keeps the focus
    Press(s, kHint);
    Press(s, kHint);
    EXPECT_EQ(gScore.Score, 0);
    EXPECT_EQ(s.lblMark.Caption(), "0");
  });
}

TEST_F(MathExpress2Test, TeacherProblemsAndAZeroDivisor) {
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  PlayCode<frmMathExpress2>("E4106", [&](frmMathExpress2& s) {
    Press(s, kTeacherData);
    EXPECT_EQ(opened, "frmInputData2");
    EXPECT_EQ(openedMode, 5);
    Give(s, [] { Teacher(6, 12, 2, 6, 3, 3); });  // 12 x a : b
    EXPECT_EQ(s.LblDeBG[0].Caption(), "12 x a : b");
    EXPECT_EQ(s.LblDeBG[1].Caption(), "với a = 6, b = 3");
    // A zero divisor makes no problem: the screen keeps the one it has.
    Give(s, [] { Teacher(6, 12, 3, 0, 3, 4); });
    EXPECT_EQ(s.LblDeBG[0].Caption(), "12 x a : b");
    EXPECT_EQ(gProblem.Operand1, 6);
    Write(s, {"x", "6", ":", "3", "4", "x", "6", "24"});
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
  });
}

TEST_F(MathExpress2Test, WrongWithoutSolutionsAndTheQuestionEndsTheStay) {
  gSettings.ShowSolutionFlag = false;
  gSettings.ProblemsBeforeAsk = 1;
  int asked = 0;
  PlayCode<frmMathExpress2>("E4102", [&](frmMathExpress2& s) {
    Press(s, kCheck);  // nothing typed: no check
    EXPECT_EQ(gScore.CheckCount, 0);
    Write(s, {"0"});
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_TRUE(s.imgWR.Visible());  // the wrong feedback shows without the solution
    EXPECT_FALSE(s.PicKQ.Visible());
    EXPECT_FALSE(s.lblGiai[0].Visible());
    asked = ContinueUntilNo(driver, [&] { Press(s, kContinue); });
    EXPECT_FALSE(s.Loaded());
  });
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(gDispatch.StayInForm);
}

}  // namespace
}  // namespace ard
