// frmOperation1 played as a pupil plays it, from each action code: the right answer scores at
// the first check, a wrong one is greyed and shows its answer labels, no wrong feedback
// without the solution setting, marks that do not carry over to the next problem, the hint,
// Reset, the keys and the pad, the teacher's problem, the continue question; and many drawn
// problems of every kind on the board, clear of one another, with boxes long enough.
#include <string>
#include <vector>

#include "exercises/expressions/ExpressionScreens.h"
#include "exercises/expressions/frmOperation1.h"
#include "platform/ui/Keys.h"
#include "tests/exercises/expressions/expression_screens_support.h"

namespace ard {
namespace {

using namespace screentest;

constexpr uint32_t kWrong = 12632256, kWhite = 16777215, kYellow = 65535;

class Operation1Test : public ScreenFixture {
 protected:
  void SetUp() override {
    StartScreens(3, &RegisterExpressionScreens, {"frmInputDiemDt"});
    gSettings.GiftDisplay = false;
    gSettings.ShowSolutionFlag = true;
    gActivity.ExerciseMode = 1;
    gScore.PointsPerRight = 5;
    gScore.HintPenalty = 1;
  }
  static std::vector<std::string> Right(const frmOperation1& s) {
    if (s.Shown().kind == addprops::Kind::CompareSums) return {s.Shown().Sign()};
    std::vector<std::string> t;
    for (int k = 0; k <= s.LastBox; ++k) t.push_back(std::to_string(s.ExpectedValues[static_cast<size_t>(k)]));
    return t;
  }
  void Write(frmOperation1& s, const std::vector<std::string>& texts) {
    for (size_t k = 0; k < texts.size(); ++k) {
      s.TxtNum[static_cast<int>(k)].SetFocus();
      PadChars(s, texts[k]);
    }
  }
  static std::vector<std::string> Texts(const frmOperation1& s) {
    std::vector<std::string> t;
    for (int k = 0; k <= s.LastBox; ++k) t.push_back(s.TxtNum[k].Text());
    return t;
  }
  // Every piece shown stays on the board and clear of the others.
  static void ExpectNoOverlap(const frmOperation1& s, const std::string& what) {
    std::vector<const ui::Control*> pieces = {&s.Label1, &s.lblde[0], &s.swfdayso, &s.swfWR, &s.imgWR};
    for (int i = 0; i < 4; ++i) pieces.push_back(&s.lblda[i]);
    for (int k = 0; k < 3; ++k) pieces.push_back(&s.TxtNum[k]), pieces.push_back(&s.LblDaD[k]);
    ExpectApart(pieces, s.Pic[0].Width(), s.Pic[0].Height(), what);
  }
  void Png(const ui::Form& f, const std::string& name) {
    EXPECT_TRUE(render::WriteFormPng(f, (Pictures() / (name + ".png")).string())) << name;
  }
};

const std::pair<const char*, addprops::Kind> kCodes[] = {{"FOP1_4101", addprops::Kind::Commutative},
                                                         {"FOP1_4102", addprops::Kind::CompareSums},
                                                         {"FOP1_4103", addprops::Kind::ConvenientSum}};

TEST_F(Operation1Test, EachKindPlaysRightWrongHintResetAndContinue) {
  for (const auto& [code, kind] : kCodes) {
    SCOPED_TRACE(code);
    gScore.Score = 0;
    PlayCode<frmOperation1>(code, [&](frmOperation1& s) {
      ASSERT_EQ(s.Shown().kind, kind);
      for (int k = 0; k < 3; ++k) EXPECT_EQ(s.TxtNum[k].Visible(), k <= s.LastBox);
      ExpectNoOverlap(s, code);
      Png(s, std::string("operation1_") + code);
      Write(s, Right(s));
      Press(s, kCheck);
      EXPECT_TRUE(gScore.LastCheckRight);
      EXPECT_EQ(gScore.Score, 5);
      EXPECT_FALSE(s.swfdayso.Visible());
      driver.TypeHere("1");  // locked after a check
      EXPECT_EQ(Texts(s), Right(s));
      Press(s, kContinue);
      EXPECT_EQ(s.Shown().kind, kind);
      for (const std::string& t : Texts(s)) EXPECT_EQ(t, "");
      // Wrong: the last box wrong; it turns grey and its answer label shows.
      std::vector<std::string> wrong = Right(s);
      wrong.back() = kind == addprops::Kind::CompareSums ? (wrong.back() == "=" ? "<" : "=") : wrong.back() + "1";
      if (kind != addprops::Kind::CompareSums) wrong.back() = std::to_string(std::stoll(Right(s).back()) + 1);
      Write(s, wrong);
      Press(s, kCheck);
      EXPECT_FALSE(gScore.LastCheckRight);
      EXPECT_EQ(gScore.Score, 5);
      EXPECT_EQ(s.TxtNum[s.LastBox].ForeColor(), kWrong);
      EXPECT_TRUE(s.LblDaD[s.LastBox].Visible());
      EXPECT_EQ(s.LblDaD[s.LastBox].Caption(), Right(s).back());
      EXPECT_TRUE(s.imgWR.Visible());
      ExpectNoOverlap(s, std::string(code) + " wrong");
      Png(s, std::string("operation1_") + code + "_wrong");
      // Reset empties and hides the labels; the grey stays until typed into.
      Press(s, kReset);
      for (const std::string& t : Texts(s)) EXPECT_EQ(t, "");
      EXPECT_FALSE(s.LblDaD[s.LastBox].Visible());
      EXPECT_EQ(s.TxtNum[s.LastBox].ForeColor(), kWrong);
      // The hint writes box 0 in yellow, moves on and costs a point.
      s.ShowHint();
      EXPECT_EQ(gScore.Score, 4);
      EXPECT_EQ(s.TxtNum[0].Text(), Right(s)[0]);
      EXPECT_EQ(s.TxtNum[0].ForeColor(), kYellow);
      EXPECT_EQ(s.CurrentBox, s.LastBox > 0 ? 1 : 0);
      // The next problem starts with white boxes.
      Press(s, kContinue);
      for (int k = 0; k <= s.LastBox; ++k) EXPECT_EQ(s.TxtNum[k].ForeColor(), kWhite);
    });
  }
}

TEST_F(Operation1Test, WrongWithoutTheSolutionShowsOnlyTheGreyBoxes) {
  gSettings.ShowSolutionFlag = false;
  PlayCode<frmOperation1>("FOP1_4101", [&](frmOperation1& s) {
    Press(s, kCheck);  // nothing typed: nothing happens
    EXPECT_EQ(gScore.CheckCount, 0);
    EXPECT_FALSE(s.imgWR.Visible());
    s.TxtNum[0].SetFocus();
    PadChars(s, "0");
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.CheckCount, 1);
    EXPECT_FALSE(s.imgWR.Visible());
    EXPECT_FALSE(s.swfWR.Visible());
    EXPECT_EQ(s.TxtNum[0].ForeColor(), kWrong);
    EXPECT_FALSE(s.LblDaD[0].Visible());
  });
}

TEST_F(Operation1Test, KeysPadAndTeacherProblem) {
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  PlayCode<frmOperation1>("FOP1_4103", [&](frmOperation1& s) {
    Give(s, [] {
      gProblem.ProblemType = 2;
      gProblem.QuestionKind = 1;
      gProblem.ResultMajor = 47;
      gProblem.ResultMinor = 125;
      gProblem.Amount1Major = 75;
      gProblem.ProblemOption = 2;
    });
    EXPECT_EQ(openedMode, 21);
    ASSERT_EQ(s.lblda[0].Caption(), "47 + 125 + 75");
    EXPECT_EQ(s.ExpectedValues, (std::vector<int64_t>{200, 47, 247}));
    EXPECT_TRUE(s.TxtNum[0].HasFocus());
    driver.TypeHere("4a7");  // letters are swallowed
    driver.TypeHere("99");   // a full box (3 characters here) takes one more, then passes on
    EXPECT_EQ(s.TxtNum[0].Text(), "479");
    EXPECT_TRUE(s.TxtNum[1].HasFocus());
    driver.Key(ui::VK_UP);
    EXPECT_TRUE(s.TxtNum[0].HasFocus());
    s.TxtNum[0].SetText("47");
    driver.Key(ui::VK_DOWN);
    PadChars(s, "200");
    PadChars(s, "2");  // the pad on a full box passes on, untyped
    EXPECT_TRUE(s.TxtNum[2].HasFocus());
    PadChars(s, "247");
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);  // the pair in the other order
    // The sign kind takes only <, = and >, one of them.
    Give(s, [] {
      gProblem.ProblemType = 1;
      gProblem.QuestionKind = 2;
      gProblem.ResultMajor = 30;
      gProblem.ResultMinor = 40;
      gProblem.Amount1Major = 40;
    });
    s.TxtNum[0].SetFocus();
    driver.TypeHere("5=<");
    EXPECT_EQ(s.TxtNum[0].Text(), "=");
    PadKey(s, ">");
    EXPECT_EQ(s.TxtNum[0].Text(), "=");
  });
}

TEST_F(Operation1Test, ManyDrawnProblemsFitTheBoard) {
  gFrame.LimitProblems = false;  // no continue question in between
  for (const auto& [code, kind] : kCodes) {
    SCOPED_TRACE(code);
    PlayCode<frmOperation1>(code, [&](frmOperation1& s) {
      for (int round = 0; round < 60 && !HasFailure(); ++round) {
        ASSERT_EQ(s.Shown().kind, kind);
        for (int k = 0; k <= s.LastBox; ++k) {
          const std::string want = Right(s)[static_cast<size_t>(k)];
          EXPECT_GE(s.TxtNum[k].MaxLength(), static_cast<int>(want.size()));
          EXPECT_NE(want.front(), '-');
        }
        // As after a wrong check: the answer labels and the feedback shown, the pad hidden.
        for (int k = 0; k <= s.LastBox; ++k) s.LblDaD[k].SetVisible(true);
        s.swfdayso.SetVisible(false);
        s.swfWR.SetVisible(true);
        s.imgWR.SetVisible(true);
        ExpectNoOverlap(s, s.lblda[0].Caption());
        Press(s, kContinue);
      }
    });
  }
}

TEST_F(Operation1Test, TheQuestionEndsTheStay) {
  gSettings.ProblemsBeforeAsk = 1;
  int asked = 0;
  PlayCode<frmOperation1>("FOP1_4102", [&](frmOperation1& s) {
    asked = ContinueUntilNo(driver, [&] { Press(s, kContinue); });
    EXPECT_FALSE(s.Loaded());
  });
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(gDispatch.StayInForm);
}

}  // namespace
}  // namespace ard
