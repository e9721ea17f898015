// frmFindX played as a pupil plays it, opened from its action codes: the right answer scores at
// the first check, a wrong one is marked and shows the worked solution, the hint costs its point
// once, Reset, Continue with fresh colours, the continue question; the key filter, the pad and
// the arrow keys; the teacher's problem; and pictures of both layouts with the overlap check.
#include <set>
#include <string>
#include <vector>

#include "exercises/wordproblems/TwoNumberScreens.h"
#include "exercises/wordproblems/frmFindX.h"
#include "platform/ui/Keys.h"
#include "tests/support/ScreenFixture.h"

namespace ard {
namespace {

using namespace screentest;
using findx::kValueBox;

constexpr uint32_t kTyped = 12640511, kHintColour = 16761087, kMagenta = 16711935;
constexpr int kRim = 250;  // the painted frame of the board picture
struct Code {
  const char* code;
  int kind;
  bool threeTerms;
};
const Code kCodes[] = {{"FFX2101", 1, false}, {"FFX2102", 1, true}, {"FFX2103", 2, false}, {"FFX2104", 3, false},
                       {"FFX2201", 4, false}, {"FFX2202", 5, false}, {"FFX2301", 6, false}};

class FindXTest : public ScreenFixture {
 protected:
  void SetUp() override {
    StartScreens(3, &RegisterTwoNumberScreens, {"frmInputTinhtoanDL"});
    gSettings.GiftDisplay = false;
    gScore.PointsPerRight = 5;
    gScore.HintPenalty = 1;
  }

  // The expected boxes typed from the pad, signs by their keys.
  void Answer(frmFindX& s, const findx::Boxes& texts) {
    for (int k = 0; k < findx::kBoxCount; ++k) {
      if (!s.txtKetQua1[k].Visible()) continue;
      s.txtKetQua1[k].SetFocus();
      PadChars(s, texts[static_cast<size_t>(k)]);
    }
  }
  static findx::Boxes RightTexts(const frmFindX& s) {
    findx::Boxes t = s.Problem().expected;
    for (int k : {1, 3}) t[static_cast<size_t>(k)] = std::string(findx::SignOf(t[static_cast<size_t>(k)]));
    return t;
  }
  // The teacher's equation: kind, terms, position, layout, letter, a, b, x, c.
  void Teacher(frmFindX& s, int kind, int terms, int position, int layout, int letter, int a, int b, int x, int c = 0) {
    Give(s, [=] {
      gProblem.CarryMode = static_cast<int16_t>(kind);
      gProblem.ProblemOption = static_cast<int16_t>(terms);
      gProblem.CompoundUnits = static_cast<int16_t>(position);
      gProblem.ProblemType = static_cast<int16_t>(layout);
      gProblem.ProblemVariant = static_cast<int16_t>(letter);
      gProblem.Operand1 = a;
      gProblem.Operand2 = b;
      gProblem.Result = x;
      gProblem.Operand3 = c;
    });
  }
  // Shown pieces of the board stay inside its painted rim and clear of each other (the unknown's
  // letter stands in the room its label keeps for it; the title's letter beside its words).
  static void ExpectNoOverlap(const frmFindX& s, const std::string& what) {
    std::vector<const ui::Control*> pieces = {&s.LblYc, &s.ImgYc, &s.LblYcColon, &s.ImgBienDe, &s.swfdayso, &s.swfWR, &s.imgWR};
    for (int i = 0; i < 3; ++i) pieces.push_back(&s.lblDe[i]);
    for (int i = 0; i < 3; ++i) pieces.push_back(&s.Lblbang[i]);
    for (int i = 0; i < 2; ++i) pieces.push_back(&s.LblX[i]);
    for (int k = 0; k < findx::kBoxCount; ++k) pieces.push_back(&s.txtKetQua1[k]);
    for (int j = 0; j < 4; ++j) pieces.push_back(&s.lblGiai[j]);
    for (int j = 0; j < 3; ++j) pieces.push_back(&s.ImgGiai[j]);
    const int W = s.picTable.Width() - kRim, H = s.picTable.Height() - kRim;
    for (size_t i = 0; i < pieces.size(); ++i) {
      const ui::Control& a = *pieces[i];
      if (!a.Visible()) continue;
      EXPECT_TRUE(a.Left() >= kRim && a.Top() >= kRim && a.Left() + a.Width() <= W && a.Top() + a.Height() <= H)
          << what << ": " << a.Name() << "(" << a.Index() << ") leaves the board";
      for (size_t j = i + 1; j < pieces.size(); ++j) {
        const ui::Control& b = *pieces[j];
        if (!b.Visible()) continue;
        const ui::Control& gap = s.lblDe[s.Problem().gap < 0 ? 0 : s.Problem().gap];
        auto pair = [&](const ui::Control& x, const ui::Control& y) { return (&a == &x && &b == &y) || (&a == &y && &b == &x); };
        if (pair(s.ImgBienDe, gap)) continue;
        const bool apart = a.Left() + a.Width() <= b.Left() || b.Left() + b.Width() <= a.Left() ||
                           a.Top() + a.Height() <= b.Top() || b.Top() + b.Height() <= a.Top();
        EXPECT_TRUE(apart) << what << ": " << a.Name() << "(" << a.Index() << ") overlaps " << b.Name() << "("
                           << b.Index() << ")";
      }
    }
  }
};

TEST_F(FindXTest, EveryCodePlaysRightWrongHintAndContinue) {
  gActivity.ExerciseMode = 1;
  gSettings.ShowSolutionFlag = true;
  for (const Code& c : kCodes) {
    SCOPED_TRACE(c.code);
    gScore.Score = 0;
    PlayCode<frmFindX>(c.code, [&](frmFindX& s) {
      EXPECT_EQ(s.Problem().kind, c.kind);
      EXPECT_EQ(s.Problem().threeTerms, c.threeTerms);
      EXPECT_EQ(gProblem.ProblemVariant, 1);
      EXPECT_EQ(s.CurrentBox, s.FullLine() ? 0 : kValueBox);
      for (int k = 0; k < kValueBox; ++k)
        EXPECT_EQ(s.txtKetQua1[k].Visible(), s.FullLine() && s.Problem().Uses(k)) << k;
      // Right at the first check.
      Answer(s, RightTexts(s));
      Press(s, kCheck);
      EXPECT_TRUE(gScore.LastCheckRight);
      EXPECT_EQ(gScore.Score, 5);
      EXPECT_TRUE(s.imgWR.Visible());
      EXPECT_FALSE(s.swfdayso.Visible());
      EXPECT_FALSE(s.PicKQ.Visible());
      // Continue: a new problem with empty boxes and the pad.
      Press(s, kContinue);
      EXPECT_FALSE(s.imgWR.Visible());
      EXPECT_TRUE(s.swfdayso.Visible());
      for (int k = 0; k < findx::kBoxCount; ++k) EXPECT_EQ(s.txtKetQua1[k].Text(), "");
      // Wrong value: box 5 alone is marked and the worked solution shows.
      findx::Boxes wrong = RightTexts(s);
      wrong[kValueBox] = std::to_string(std::stoll(wrong[kValueBox]) + 1);
      Answer(s, wrong);
      Press(s, kCheck);
      EXPECT_FALSE(gScore.LastCheckRight);
      EXPECT_EQ(gScore.Score, 5);
      EXPECT_EQ(s.txtKetQua1[kValueBox].ForeColor(), kMagenta);
      if (s.FullLine()) {
        EXPECT_EQ(s.txtKetQua1[0].ForeColor(), kTyped);
      }
      EXPECT_TRUE(s.PicKQ.Visible());
      EXPECT_TRUE(s.lblGiai[3].Visible());
      EXPECT_EQ(s.lblGiai[2].Visible(), s.FullLine());
      EXPECT_TRUE(s.imgWR.Visible());
      // Keys are dropped while the feedback shows.
      driver.TypeHere("9");
      EXPECT_EQ(s.txtKetQua1[s.CurrentBox].Text(), wrong[static_cast<size_t>(s.CurrentBox)]);
      // Reset empties the boxes, keeps the mark and hides the solution.
      Press(s, kReset);
      EXPECT_EQ(s.txtKetQua1[kValueBox].Text(), "");
      EXPECT_EQ(s.txtKetQua1[kValueBox].ForeColor(), kMagenta);
      EXPECT_FALSE(s.PicKQ.Visible());
      EXPECT_TRUE(s.swfdayso.Visible());
      EXPECT_EQ(s.CurrentBox, s.FullLine() ? 0 : kValueBox);
      // The next problem starts in the typing colour.
      Press(s, kContinue);
      EXPECT_EQ(s.txtKetQua1[kValueBox].ForeColor(), kTyped);
      // The hint fills the current box and costs one point, once.
      const int box = s.CurrentBox;
      Press(s, kHint);
      EXPECT_EQ(gScore.Score, 4);
      EXPECT_EQ(s.txtKetQua1[box].ForeColor(), kHintColour);
      EXPECT_EQ(s.txtKetQua1[box].Text(), RightTexts(s)[static_cast<size_t>(box)]);
      s.txtKetQua1[box].SetFocus();
      Press(s, kHint);
      EXPECT_EQ(gScore.Score, 4);
    });
  }
}

TEST_F(FindXTest, TheProductsUnknownIsDrawnForEveryProblem) {
  gActivity.ExerciseMode = 1;
  gFrame.LimitProblems = false;
  gProblem.CompoundUnits = 2;
  PlayCode<frmFindX>("FFX2201", [&](frmFindX& s) {
    std::set<findx::UnknownAt> seen;
    for (int i = 0; i < 30; ++i) {
      seen.insert(s.Problem().at);
      Press(s, kContinue);
    }
    EXPECT_EQ(seen.size(), 2u);
  });
}

TEST_F(FindXTest, KeyFilterPadAndArrows) {
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  Play<frmFindX>("frmFindX", [&](frmFindX& s) {
    // x - 15 = 27 with the solution line.
    Teacher(s, 2, 1, 0, 1, 1, 15, 27, 42);
    ASSERT_TRUE(s.FullLine());
    EXPECT_EQ(s.CurrentBox, 0);
    // Keys: "/" and "*" become signs, letters are dropped.
    s.txtKetQua1[1].SetFocus();
    driver.TypeHere("/");
    EXPECT_EQ(s.txtKetQua1[1].Text(), ":");
    driver.TypeHere("*");
    EXPECT_EQ(s.txtKetQua1[1].Text(), ":x");
    s.txtKetQua1[1].SetSelStart(0);
    driver.TypeHere("a");
    EXPECT_EQ(s.txtKetQua1[1].Text(), ":x");
    EXPECT_EQ(s.txtKetQua1[1].SelStart(), 2) << "a refused key puts the caret at the end";
    // A full box (five characters) hands a further key on to the next box, which loses it.
    s.txtKetQua1[kValueBox].SetFocus();
    driver.TypeHere("123456");
    EXPECT_EQ(s.txtKetQua1[kValueBox].Text(), "12345");
    EXPECT_EQ(s.CurrentBox, 0);
    // The pad moves on as soon as a box is full: box 2 is followed by box 5 in a two-term line.
    s.txtKetQua1[2].SetFocus();
    PadChars(s, "11111");
    EXPECT_EQ(s.CurrentBox, kValueBox);
    // Left from the start of box 5 goes back to box 2, Right from the end of box 2 to box 5,
    // Up to box 0, Down to box 5.
    s.txtKetQua1[kValueBox].SetSelStart(0);
    driver.Key(ui::VK_LEFT);
    EXPECT_EQ(s.CurrentBox, 2);
    driver.Key(ui::VK_RIGHT);
    EXPECT_EQ(s.CurrentBox, kValueBox);
    driver.Key(ui::VK_UP);
    EXPECT_EQ(s.CurrentBox, 0);
    driver.Key(ui::VK_DOWN);
    EXPECT_EQ(s.CurrentBox, kValueBox);
    // The hint on box 2 follows a pair begun in the other order.
    Press(s, kReset);
    s.txtKetQua1[0].SetFocus();
    PadChars(s, "15");
    s.txtKetQua1[2].SetFocus();
    Press(s, kHint);
    EXPECT_EQ(s.txtKetQua1[2].Text(), "27");
    // A check with only signs typed does nothing.
    Press(s, kReset);
    s.txtKetQua1[1].SetFocus();
    PadChars(s, "+");
    Press(s, kCheck);
    EXPECT_EQ(gScore.CheckCount, 0);
    EXPECT_FALSE(s.imgWR.Visible());

    // Value only: the arrows do nothing and a full box keeps the focus.
    Teacher(s, 6, 1, 0, 2, 1, 56, 7, 8);
    ASSERT_FALSE(s.FullLine());
    EXPECT_EQ(s.CurrentBox, kValueBox);
    for (int k = 0; k < kValueBox; ++k) EXPECT_FALSE(s.txtKetQua1[k].Visible());
    driver.TypeHere("123456");
    EXPECT_EQ(s.CurrentBox, kValueBox);
    driver.Key(ui::VK_UP);
    EXPECT_EQ(s.CurrentBox, kValueBox);
  });
}

TEST_F(FindXTest, TheTeachersEquationWithItsLetter) {
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  Play<frmFindX>("frmFindX", [&](frmFindX& s) {
    gDispatch.CurrentSubCode = "FFX2104";
    Teacher(s, 1, 3, 2, 1, 2, 12, 23, 7, 42);  // 12 + y + 23 = 42
    EXPECT_EQ(openedMode, 7);
    EXPECT_EQ(gDispatch.CurrentSubCode, "FFX2104");
    EXPECT_EQ(s.ImgBienDe.Picture(), s.ImgY.Picture());
    EXPECT_EQ(s.LblX[0].Picture(), s.ImgY.Picture());
    EXPECT_EQ(s.ImgGiai[2].Picture(), s.ImgGiaiY.Picture());
    EXPECT_TRUE(s.txtKetQua1[4].Visible());
    // The line 42 - 12 - 23 is right as well.
    Answer(s, {"42", "-", "12", "-", "23", "7"});
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    Teacher(s, 4, 1, 2, 1, 3, 6, 42, 7);
    EXPECT_EQ(s.ImgYc.Picture(), s.ImgZ.Picture());
    // Continue draws from the kept sub-code.
    Press(s, kContinue);
    EXPECT_EQ(gProblem.CarryMode, 3);
  });
}

TEST_F(FindXTest, TheQuestionComesAfterTheSetNumberAndNoHandsBack) {
  gActivity.ExerciseMode = 1;
  gSettings.ProblemsBeforeAsk = 2;
  gFrame.LimitProblems = true;
  bool asked = false;
  PlayCode<frmFindX>("FFX2104", [&](frmFindX& s) {
    for (int problem = 2; problem <= 3; ++problem) {
      Press(s, kContinue);
      ASSERT_TRUE(s.Loaded());
      EXPECT_EQ(gScore.ProblemCount, problem);
      EXPECT_EQ(gProblem.CarryMode, 3);
    }
    driver.ExpectModal("Dialog", [&](ui::Form& d) {
      asked = true;
      driver.Click(d, "cmdKhong");
    });
    Press(s, kContinue);
    EXPECT_FALSE(s.Loaded());
  });
  EXPECT_TRUE(asked);
  EXPECT_FALSE(gDispatch.StayInForm);
}

TEST_F(FindXTest, BothLayoutsAreLegible) {
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  gSettings.ShowSolutionFlag = true;
  struct Shot {
    const char* name;
    int kind, terms, position, layout, a, b, x, c;
  };
  const Shot shots[] = {
      {"findx_three_terms_middle", 1, 3, 2, 1, 12, 23, 7, 42},
      {"findx_three_terms_last", 1, 3, 3, 1, 450, 123, 301, 874},
      {"findx_divisor", 6, 1, 0, 1, 56, 7, 8, 0},
      {"findx_value_only", 2, 1, 0, 2, 15, 27, 42, 0},
      {"findx_wide_box", 5, 1, 0, 1, 9, 12345, 111105, 0},
  };
  Play<frmFindX>("frmFindX", [&](frmFindX& s) {
    for (const Shot& k : shots) {
      SCOPED_TRACE(k.name);
      Teacher(s, k.kind, k.terms, k.position, k.layout, 1, k.a, k.b, k.x, k.c);
      ExpectNoOverlap(s, k.name);
      Png(s, k.name);
      // With the worked solution shown after a wrong check.
      s.txtKetQua1[kValueBox].SetFocus();
      PadChars(s, "1");
      Press(s, kCheck);
      ExpectNoOverlap(s, std::string(k.name) + " solved");
      Png(s, std::string(k.name) + "_solution");
    }
    EXPECT_EQ(s.txtKetQua1[kValueBox].Width(), 1320);
    EXPECT_EQ(s.txtKetQua1[kValueBox].MaxLength(), 6);
  });
}

}  // namespace
}  // namespace ard
