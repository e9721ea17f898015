// frmOperation2 played as a pupil plays it, from each statement group's action code: the right
// answer scores at the first check, a wrong one is marked and shows its solution, the hint
// costs its point and follows a pair begun in the other order, Reset, Continue, the continue
// question and the teacher's problem; and a picture of every group, checked for pieces (the
// feedback among them) that overlap or leave the board; and every statement with all its boxes,
// or every other one, wrong, measured as the pupil reads it at the window's sizes.
#include <algorithm>
#include <string>
#include <vector>

#include "exercises/expressions/PropertyJudge.h"
#include "exercises/expressions/PropertyScreens.h"
#include "exercises/expressions/PropertyStatement.h"
#include "exercises/expressions/frmOperation2.h"
#include "platform/ui/Keys.h"
#include "tests/exercises/layout_check.h"
#include "tests/support/ScreenFixture.h"

namespace ard {
namespace {

using namespace screentest;

constexpr uint32_t kWrong = 12640511, kWhite = 16777215, kYellow = 65535;

class Operation2Test : public ScreenFixture {
 protected:
  void SetUp() override {
    StartScreens(5, &RegisterPropertyScreens, {"frmInputDiemDt"});
    gSettings.GiftDisplay = false;
  }

  // Types the expected numbers into the boxes from the pad, box after box.
  void Answer(frmOperation2& s, const std::vector<int64_t>& values) {
    for (size_t k = 0; k < values.size(); ++k) {
      s.TxtNum[static_cast<int>(k)].SetFocus();
      PadChars(s, std::to_string(values[k]));
    }
  }
  static std::vector<std::string> Texts(const frmOperation2& s) {
    std::vector<std::string> t;
    for (int k = 0; k <= s.LastBox; ++k) t.push_back(s.TxtNum[k].Text());
    return t;
  }
  static void Teacher(int type, int a, int b, int c) {
    gProblem.QuestionKind = static_cast<int16_t>(type);
    gProblem.ResultMajor = a;
    gProblem.ResultMinor = b;
    gProblem.Amount1Major = c;
    gTeacherData.DirectEntry = true;
  }
  // Every piece shown on the board stays inside it, clear of the others and of the pad.
  static void ExpectNoOverlap(const frmOperation2& s, const std::string& what) {
    struct Piece {
      std::string name;
      int l, t, r, b;
    };
    std::vector<Piece> pieces;
    auto add = [&](const ui::Control& c, const std::string& name) {
      if (c.Visible()) pieces.push_back({name, c.Left(), c.Top(), c.Left() + c.Width(), c.Top() + c.Height()});
    };
    for (int i = 0; i < 14; ++i) add(s.lblda[i], "lblda(" + std::to_string(i) + ")");
    for (int k = 0; k < 10; ++k) add(s.TxtNum[k], "TxtNum(" + std::to_string(k) + ")");
    for (int j = 0; j < 6; ++j) add(s.LblDaD[j], "LblDaD(" + std::to_string(j) + ")");
    for (int h = 0; h < 3; ++h) add(s.lblde[h], "lblde(" + std::to_string(h) + ")");
    add(s.swfdayso, "swfdayso");
    add(s.swfWR, "swfWR");
    add(s.imgWR, "imgWR");
    const ui::PictureBox& board = s.Pic[0];
    for (size_t i = 0; i < pieces.size(); ++i) {
      const Piece& p = pieces[i];
      EXPECT_TRUE(p.l >= 0 && p.t >= 0 && p.r <= board.Width() && p.b <= board.Height())
          << what << ": " << p.name << " leaves the board";
      for (size_t j = i + 1; j < pieces.size(); ++j) {
        const Piece& q = pieces[j];
        const bool apart = p.r <= q.l || q.r <= p.l || p.b <= q.t || q.b <= p.t;
        EXPECT_TRUE(apart) << what << ": " << p.name << " overlaps " << q.name;
      }
    }
  }
  void Png(const ui::Form& f, const std::string& name) {
    EXPECT_TRUE(render::WriteFormPng(f, (Pictures() / (name + ".png")).string())) << name;
  }
};

// One code per group, and the types its group may draw.
struct Group {
  const char* code;
  int type;
};
const Group kGroups[] = {{"FOP2_4101", 1},  {"FOP2_4102", 2},  {"FOP2_4104", 4},  {"FOP2_4106", 6},
                         {"FOP2_4108", 8},  {"FOP2_4109", 9},  {"FOP2_4111", 11}, {"FOP2_4112", 12}};

TEST_F(Operation2Test, EachGroupPlaysRightWrongHintResetAndContinue) {
  gActivity.ExerciseMode = 1;
  for (const Group& g : kGroups) {
    SCOPED_TRACE(g.code);
    gScore = {};
    gScore.PointsPerRight = 5;
    gScore.HintPenalty = 1;
    PlayCode<frmOperation2>(g.code, [&](frmOperation2& s) {
      ASSERT_EQ(s.Statement().type, g.type);
      ASSERT_EQ(gProblem.QuestionKind, g.type);
      ASSERT_EQ(s.LastBox + 1, static_cast<int>(s.ExpectedValues.size()));
      EXPECT_TRUE(s.TxtNum[s.LastBox].Visible());
      EXPECT_FALSE(s.TxtNum[s.LastBox + 1 < 10 ? s.LastBox + 1 : 9].Visible() && s.LastBox < 9);
      ExpectNoOverlap(s, g.code);
      Png(s, std::string("operation2_") + g.code);
      // Right at the first check.
      Answer(s, s.ExpectedValues);
      Press(s, kCheck);
      EXPECT_TRUE(gScore.LastCheckRight);
      EXPECT_EQ(gScore.Score, 5);
      EXPECT_TRUE(s.imgWR.Visible());
      EXPECT_FALSE(s.swfdayso.Visible());
      ExpectNoOverlap(s, std::string(g.code) + " right");
      driver.TypeHere("1");  // typing is locked after a check
      EXPECT_EQ(Texts(s).back(), std::to_string(s.ExpectedValues.back()));
      // Continue: a new problem of the same group, nothing typed.
      Press(s, kContinue);
      EXPECT_FALSE(s.imgWR.Visible());
      EXPECT_TRUE(s.swfdayso.Visible());
      for (const std::string& t : Texts(s)) EXPECT_EQ(t, "");
      // Wrong: the last box off by one; only it is marked and its solution shown.
      std::vector<int64_t> wrong = s.ExpectedValues;
      wrong.back() += 1;
      Answer(s, wrong);
      Press(s, kCheck);
      EXPECT_FALSE(gScore.LastCheckRight);
      EXPECT_EQ(gScore.Score, 5);
      EXPECT_EQ(s.TxtNum[s.LastBox].ForeColor(), kWrong);
      EXPECT_EQ(s.TxtNum[0].ForeColor(), kWhite);
      EXPECT_TRUE(s.imgWR.Visible());
      int shown = 0;
      for (int j = 0; j < 6; ++j) shown += s.LblDaD[j].Visible();
      EXPECT_EQ(shown, 1);
      ExpectNoOverlap(s, std::string(g.code) + " wrong");
      Png(s, std::string("operation2_") + g.code + "_wrong");
      // Reset empties and unlocks; the check stays spent.
      Press(s, kReset);
      EXPECT_TRUE(s.swfdayso.Visible());
      for (const std::string& t : Texts(s)) EXPECT_EQ(t, "");
      for (int j = 0; j < 6; ++j) EXPECT_FALSE(s.LblDaD[j].Visible());
      EXPECT_EQ(s.TxtNum[s.LastBox].ForeColor(), kWrong);  // until something is typed into it
      // The hint writes box 0, colours it, moves on and costs a point.
      s.TxtNum[0].SetFocus();
      s.ShowHint();
      EXPECT_EQ(gScore.Score, 4);
      EXPECT_EQ(s.TxtNum[0].Text(), std::to_string(s.ExpectedValues[0]));
      EXPECT_EQ(s.TxtNum[0].ForeColor(), kYellow);
      EXPECT_EQ(s.CurrentBox, 1);
      EXPECT_TRUE(s.TxtNum[1].HasFocus());
    });
  }
}

TEST_F(Operation2Test, EveryActionCodeOpensItsType) {
  const std::pair<const char*, std::vector<int>> codes[] = {
      {"FOP2_4101", {1}},  {"FOP2_4102", {2}},  {"FOP2_4103", {3}},  {"FOP2_4104", {4}},  {"FOP2_4105", {5}},
      {"FOP2_4106", {6}},  {"FOP2_4107", {7}},  {"FOP2_4108", {8}},  {"FOP2_4109", {9}},  {"FOP2_4110", {10}},
      {"FOP2_4111", {11}}, {"FOP2_4115", {15}}, {"FOP2_4112", {12}}, {"FOP2_4113", {13}}, {"FOP2_4114", {14}}};
  for (const auto& [code, types] : codes) {
    SCOPED_TRACE(code);
    PlayCode<frmOperation2>(code, [&](frmOperation2& s) {
      EXPECT_EQ(s.Statement().type, types[0]);
      EXPECT_FALSE(s.lblde[0].Caption().empty());
      for (int k = 0; k <= s.LastBox; ++k) {
        EXPECT_TRUE(s.TxtNum[k].Visible());
        EXPECT_GE(s.TxtNum[k].MaxLength(), static_cast<int>(std::to_string(s.ExpectedValues[static_cast<size_t>(k)]).size()));
      }
      ExpectNoOverlap(s, code);
      Png(s, std::string("operation2_type") + std::to_string(types[0]));
      Answer(s, s.ExpectedValues);
      Press(s, kCheck);
      EXPECT_TRUE(gScore.LastCheckRight);
      ExpectNoOverlap(s, std::string(code) + " right");
      // The first box wrong: its solution stands clear of the boxes and a blank under the
      // instruction, whose words keep to the line above it.
      Press(s, kContinue);
      std::vector<int64_t> wrong = s.ExpectedValues;
      wrong[0] += 1;
      Answer(s, wrong);
      Press(s, kCheck);
      ExpectNoOverlap(s, std::string(code) + " wrong");
      const int instructionBottom = s.lblde[0].Top() + s.lblde[0].Height();
      for (int j = 0; j < 6; ++j) {
        if (s.LblDaD[j].Visible()) {
          EXPECT_GE(s.LblDaD[j].Top(), instructionBottom + props::kAboveGap) << code << " LblDaD(" << j << ")";
        }
      }
    });
  }
}

// The corrections of a check that finds many boxes wrong stand under and over the boxes of
// every line at once: each reads whole, clear of the other words, of the boxes of the lines
// beside it and of the feedback, on every statement and at every size of the window.
TEST_F(Operation2Test, ManyWrongBoxesShowCorrectionsThatReadWhole) {
  const char* codes[] = {"FOP2_4101", "FOP2_4102", "FOP2_4103", "FOP2_4104", "FOP2_4105",
                         "FOP2_4106", "FOP2_4107", "FOP2_4108", "FOP2_4109", "FOP2_4110",
                         "FOP2_4111", "FOP2_4115", "FOP2_4112", "FOP2_4113", "FOP2_4114"};
  struct Pattern {
    const char* name;
    bool (*wrong)(int box);
  };
  const Pattern patterns[] = {{"all wrong", [](int) { return true; }},
                              {"even boxes wrong", [](int k) { return k % 2 == 0; }},
                              {"odd boxes wrong", [](int k) { return k % 2 == 1; }}};
  constexpr double kScales[] = {1.0, 1.1875, 1.25, 1.8};
  constexpr int kProblems = 6;
  gSettings.ShowSolutionFlag = true;
  gSettings.FeedbackStyle = 1;
  // A number no box expects, with as many digits as the box takes.
  auto wrongFor = [](const std::vector<int64_t>& e, size_t k, int limit) {
    auto fits = [&](int64_t v) {
      return v >= 0 && static_cast<int>(std::to_string(v).size()) <= limit &&
             std::find(e.begin(), e.end(), v) == e.end();
    };
    for (int64_t d = 1;; ++d) {
      if (fits(e[k] + d)) return e[k] + d;
      if (fits(e[k] - d)) return e[k] - d;
    }
  };
  for (const char* code : codes) {
    PlayCode<frmOperation2>(code, [&](frmOperation2& s) {
      gFrame.LimitProblems = false;
      for (int problem = 0; problem < kProblems; ++problem) {
        for (const Pattern& p : patterns) {
          Press(s, kContinue);  // a new problem of the code, the boxes empty
          std::vector<int64_t> typed = s.ExpectedValues;
          for (size_t k = 0; k < typed.size(); ++k)
            if (p.wrong(static_cast<int>(k)))
              typed[k] = wrongFor(s.ExpectedValues, k, s.TxtNum[static_cast<int>(k)].MaxLength());
          Answer(s, typed);
          Press(s, kCheck);
          ASSERT_FALSE(gScore.LastCheckRight) << code << " " << p.name;
          std::string numbers;
          for (int64_t v : s.ExpectedValues) numbers += " " + std::to_string(v);
          for (double scale : kScales) {
            const layoutcheck::Scene scene = layoutcheck::Describe(s, scale, true);
            for (const layoutcheck::Finding& f : layoutcheck::Measure(scene, {}))
              ADD_FAILURE() << code << " (expects" << numbers << "), " << p.name << ", at " << scale * 100
                            << " %: " << layoutcheck::RuleName(f.rule) << " " << f.control << ": " << f.detail;
          }
          if (problem == 0 && &p == &patterns[0])
            for (double scale : {1.0, 1.25})
              ScreenFixture::Png(
                  std::string("operation2_") + code + "_all_wrong_" + std::to_string(static_cast<int>(scale * 100)),
                  scale);
        }
      }
    });
  }
}

TEST_F(Operation2Test, KeysFillABoxAndPassOnWhenItIsFull) {
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  PlayCode<frmOperation2>("FOP2_4114", [&](frmOperation2& s) {
    Give(s, [] { Teacher(14, 6, 4, 8); });  // (6 x 4) : 8 = [24] : [8] = [3]
    ASSERT_EQ(s.ExpectedValues, (std::vector<int64_t>{24, 8, 3}));
    EXPECT_TRUE(s.TxtNum[0].HasFocus());
    driver.TypeHere("2x4");  // letters are swallowed
    EXPECT_EQ(s.TxtNum[0].Text(), "24");
    driver.TypeHere("9");  // a full box passes on; the digit is not typed
    EXPECT_EQ(s.TxtNum[1].Text(), "");
    EXPECT_TRUE(s.TxtNum[1].HasFocus());
    driver.TypeHere("8");
    driver.Key(ui::VK_DOWN);
    EXPECT_TRUE(s.TxtNum[2].HasFocus());
    driver.Key(ui::VK_UP);
    EXPECT_TRUE(s.TxtNum[1].HasFocus());
    driver.Key(ui::VK_DOWN);
    driver.TypeHere("3");
    driver.TypeHere("4");  // the last box swallows it
    EXPECT_EQ(Texts(s), (std::vector<std::string>{"24", "8", "3"}));
    // The hint on the last box keeps the focus there.
    s.ShowHint();
    EXPECT_TRUE(s.TxtNum[2].HasFocus());
  });
}

TEST_F(Operation2Test, PairsInTheOtherOrderAndTheHintThatFollowsThem) {
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  PlayCode<frmOperation2>("FOP2_4103", [&](frmOperation2& s) {
    Give(s, [] { Teacher(3, 25, 4, 7); });
    // Typed numbers name no pair: the round one is found.
    EXPECT_EQ(s.Numbers().pattern, 1);
    EXPECT_EQ(s.ExpectedValues, (std::vector<int64_t>{100, 7, 700}));
    s.TxtNum[1].SetFocus();
    PadChars(s, "100");
    s.TxtNum[0].SetFocus();
    s.ShowHint();
    EXPECT_EQ(s.TxtNum[0].Text(), "7");
    EXPECT_TRUE(s.TxtNum[1].HasFocus());
    s.TxtNum[2].SetFocus();
    PadChars(s, "700");
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
  });
  PlayCode<frmOperation2>("FOP2_4111", [&](frmOperation2& s) {
    Give(s, [] { Teacher(11, 400, 4, 25); });
    // c first: the second way expects 400 : 25 and then 4.
    Answer(s, {100, 4, 25, 4});
    s.TxtNum[4].SetFocus();
    EXPECT_EQ(s.ExpectedValues[4], 16);
    EXPECT_EQ(s.ExpectedValues[5], 4);
    s.ShowHint();
    EXPECT_EQ(s.TxtNum[4].Text(), "16");
    s.ShowHint();
    EXPECT_EQ(s.TxtNum[5].Text(), "4");
    s.ShowHint();
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
  });
}

TEST_F(Operation2Test, TeacherNumbersThatMakeNoWholeStatementAreRefused) {
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  PlayCode<frmOperation2>("FOP2_4108", [&](frmOperation2& s) {
    const std::vector<int64_t> before = s.ExpectedValues;
    Give(s, [] { Teacher(8, 12, 18, 0); });  // a zero divisor
    EXPECT_EQ(opened, "frmInputDiemDt");
    EXPECT_EQ(openedMode, 22);
    EXPECT_EQ(s.ExpectedValues, before);
    Give(s, [] { Teacher(10, 100, 3, 5); });  // 100 : 15 is not whole
    EXPECT_EQ(s.ExpectedValues, before);
    Give(s, [] { Teacher(10, 100, 4, 25); });
    EXPECT_EQ(s.Statement().type, 10);
    // Generated with the dialog's ranges when nothing was typed.
    Give(s, [] {
      gProblem.QuestionKind = 13;
      gProblem.UnitLevel = 1;
      gProblem.ProblemSize = 0;
      gTeacherData.DirectEntry = false;
    });
    EXPECT_EQ(s.Statement().type, 13);
    EXPECT_LE(s.Numbers().a, 99);
  });
}

TEST_F(Operation2Test, WrongWithoutSolutionsShowsOnlyTheColours) {
  gSettings.ShowSolutionFlag = false;
  PlayCode<frmOperation2>("FOP2_4101", [&](frmOperation2& s) {
    s.TxtNum[0].SetFocus();
    PadChars(s, "1");
    Press(s, kCheck);
    EXPECT_EQ(gScore.CheckCount, 1);
    EXPECT_FALSE(s.imgWR.Visible());
    for (int j = 0; j < 6; ++j) EXPECT_FALSE(s.LblDaD[j].Visible());
    EXPECT_EQ(s.TxtNum[1].ForeColor(), kWrong);
    EXPECT_FALSE(s.swfdayso.Visible());
  });
}

TEST_F(Operation2Test, EmptyCheckDoesNothingAndTheQuestionEndsTheStay) {
  gSettings.ProblemsBeforeAsk = 1;
  int asked = 0;
  PlayCode<frmOperation2>("FOP2_4113", [&](frmOperation2& s) {
    Press(s, kCheck);
    EXPECT_EQ(gScore.CheckCount, 0);
    EXPECT_FALSE(s.imgWR.Visible());
    Press(s, kContinue);
    driver.ExpectModal("Dialog", [&](ui::Form& f) {
      ++asked;
      driver.Click(f, "cmdKhong");
    });
    Press(s, kContinue);
    EXPECT_FALSE(s.Loaded());
  });
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(gDispatch.StayInForm);
}

}  // namespace
}  // namespace ard
