// The number sequences by range kind, and the sequence screen played as a pupil plays it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "exercises/numbers/NumberSequence.h"
#include "exercises/numbers/frmDienSo.h"
#include "platform/movie/Palette.h"
#include "platform/ui/Color.h"
#include "problems/draw/Random.h"
#include "sequence_support.h"
#include "tests/exercises/layout_check.h"
#include "tests/support/ScreenAnswers.h"

namespace ard::numbers {
namespace {

constexpr int kKinds[] = {10, 15, 20, 30, 40, 50, 60, 70, 80, 90, 1, 2};

TEST(NumberSequence, EveryKindStepAndLayoutStaysWithinItsBound) {
  for (int kind : kKinds) {
    SCOPED_TRACE(kind);
    for (int step : SequenceSteps(kind))
      for (int layout = 1; layout <= SequenceLayouts(kind, step); ++layout) {
        const int terms = SequenceTerms(layout);
        const int limit = SequenceFirstTermLimit(kind, terms, step);
        ASSERT_GE(limit, 0) << "step " << step << " layout " << layout;
        EXPECT_LE(limit + (terms - 1) * step, SequenceBound(kind)) << "step " << step << " layout " << layout;
      }
  }
  // The bounds are reached: 0..9 or 1..10 within 10, 99 and 999 for kinds 1 and 2.
  EXPECT_EQ(SequenceFirstTermLimit(10, 10, 1) + 9, 10);
  for (int step : {1, 2, 5})
    for (int terms : {10, 12}) {
      EXPECT_EQ(SequenceFirstTermLimit(1, terms, step) + (terms - 1) * step, 99);
      EXPECT_EQ(SequenceFirstTermLimit(2, terms, step) + (terms - 1) * step, 999);
    }
}

TEST(NumberSequence, DrawnProblemsKeepTheirKindsRules) {
  SeedRandom(3);
  for (int kind : {10, 15, 20, 30, 40, 50, 60, 70, 80, 90, 1, 2, 0}) {
    SCOPED_TRACE(kind);
    std::set<int> layouts, steps;
    for (int n = 0; n < 400; ++n) {
      const SequenceProblem p = MakeSequenceProblem(kind);
      const int terms = SequenceTerms(p.layout);
      layouts.insert(p.layout);
      steps.insert(p.step);
      EXPECT_GE(p.first, 0);
      EXPECT_LE(p.first + (terms - 1) * p.step, SequenceBound(kind));
      ASSERT_EQ(static_cast<int>(p.blankList.size()), p.blanks);
      EXPECT_TRUE(p.blanks >= 1 && p.blanks <= 5);
      EXPECT_TRUE(std::is_sorted(p.blankList.begin(), p.blankList.end()));
      EXPECT_EQ(std::set<int>(p.blankList.begin(), p.blankList.end()).size(), p.blankList.size());
      EXPECT_TRUE(p.blankList.front() >= 0 && p.blankList.back() < terms);
    }
    const bool oneRow = kind == 10 || kind == 15 || kind == 50;
    EXPECT_EQ(*layouts.rbegin(), oneRow ? 3 : 5);
    const std::vector<int> allowed = SequenceSteps(kind);
    EXPECT_EQ(std::vector<int>(steps.begin(), steps.end()), allowed);
  }
  // A kind no sub-code sets (0) is kind 1.
  EXPECT_EQ(SequenceBound(0), 99);
  EXPECT_EQ(SequenceSteps(0), SequenceSteps(1));
}

}  // namespace
}  // namespace ard::numbers

namespace ard::sequencetest {
namespace {

class DienSoTest : public SequenceTest {
 protected:
  // The teacher's sequence: layout, step, first term, blanks.
  static void Sequence(int layout, int step, int first, std::vector<double> blanks) {
    gProblem.PictureKind = static_cast<int16_t>(layout);
    gProblem.ProblemVariant = static_cast<int16_t>(step);
    gProblem.ProblemMax = static_cast<int16_t>(first);
    gProblem.ProblemOption = static_cast<int16_t>(blanks.size());
    gProblem.ValueList = std::move(blanks);
  }
};

TEST_F(DienSoTest, PlayedFromItsActionCodeRightWrongHintAndTheQuestion) {
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  gFrame.LockButtonsAfterCheck = false;  // Check stays pressable after Reset
  PlayCode<frmDienSo>("C1101", [&](frmDienSo& s) {
    // Within 10: 0..9 or 1..10, step 1, one row.
    EXPECT_LE(s.Layout(), 3);
    EXPECT_TRUE(s.Panel(s.Layout(), 0).Visible());
    ASSERT_FALSE(s.Blanks().empty());
    EXPECT_EQ(s.CurrentBox, s.Blanks().front());

    Give(s, [] { Sequence(4, 5, 40, {0, 7, 11}); });
    EXPECT_EQ(opened, "frmInputDiemDt");
    EXPECT_EQ(openedMode, 12);
    EXPECT_TRUE(s.Panel(4, 0).Visible());
    EXPECT_FALSE(s.Picture1.Visible());
    EXPECT_EQ(s.TxtArr2[1].Text(), "45");
    EXPECT_TRUE(s.TxtArr2[1].Locked());
    EXPECT_EQ(s.TxtArr2[7].Text(), "?");
    EXPECT_EQ(s.LblArr2[11].Caption(), "95");
    // A check with every blank unanswered does nothing.
    Press(s, kCheck);
    EXPECT_EQ(gScore.CheckCount, 0);
    // Letters are swallowed; a digit into a full blank goes on to the next blank without it.
    driver.Type(s.TxtArr2[0], "x404");
    EXPECT_EQ(s.TxtArr2[0].Text(), "40");
    EXPECT_EQ(s.CurrentBox, 7);
    EXPECT_EQ(s.TxtArr2[7].Text(), "");
    EXPECT_EQ(s.TxtArr2[0].ForeColor(), 16777088u);
    driver.TypeHere("75");
    // A pad key on a full blank goes on to the next blank without its digit.
    Pad(s, {"9", "9", "5"});
    EXPECT_EQ(s.TxtArr2[11].Text(), "95");
    EXPECT_EQ(s.TxtArr2[1].Text(), "45");  // the pad never writes into a given number
    Press(s, kCheck);
    EXPECT_EQ(gScore.Score, 5);
    EXPECT_EQ(PictureStem(s.imgWR), "rightAnser");
    EXPECT_FALSE(s.swfdayso.Visible());
    driver.Type(s.TxtArr2[11], "1");  // typing stops after a check
    EXPECT_EQ(s.TxtArr2[11].Text(), "95");
    // Reset: the blanks show "?" again, but a second check scores nothing.
    Press(s, kReset);
    EXPECT_EQ(s.TxtArr2[11].Text(), "?");
    EXPECT_TRUE(s.swfdayso.Visible());
    driver.Type(s.TxtArr2[0], "40");
    driver.TypeHere("75");
    driver.TypeHere("95");
    Press(s, kCheck);
    EXPECT_EQ(gScore.Score, 5);

    // One blank answered and two left: the check is made and marks the other two.
    Give(s, [] { Sequence(1, 1, 0, {2, 5, 9}); });
    driver.Type(s.TxtSoBong[2], "2");
    Press(s, kCheck);
    EXPECT_EQ(gScore.Score, 5);
    EXPECT_EQ(PictureStem(s.imgWR), "wrongAnser");
    EXPECT_EQ(s.TxtSoBong[2].ForeColor(), ui::kColorWindowText);  // right, as typed
    for (int box : {5, 9}) {  // green, deep enough to read on its ball
      EXPECT_EQ(s.TxtSoBong[box].ForeColor() & 0xFF00FFu, 0u) << box;
      EXPECT_GE(movie::ContrastRatio(s.TxtSoBong[box].ForeColor(), s.TxtSoBong[box].BackColor()), 4.5) << box;
    }
    EXPECT_TRUE(s.Panel(1, 1).Visible());  // the whole sequence
    EXPECT_EQ(s.LblSoBong[9].Caption(), "9");

    // The hint fills the current blank and goes on; it costs a point while there are any.
    Give(s, [] { Sequence(5, 2, 77, {3, 10}); });
    EXPECT_FALSE(s.Panel(1, 1).Visible());
    EXPECT_EQ(s.CurrentBox, 3);
    Press(s, kHint);
    EXPECT_EQ(s.TxtArr3[3].Text(), "83");
    EXPECT_EQ(s.CurrentBox, 10);
    EXPECT_EQ(gScore.Score, 4);
    Press(s, kHint);
    EXPECT_EQ(s.TxtArr3[10].Text(), "97");
    EXPECT_EQ(s.CurrentBox, 10);
    EXPECT_EQ(gScore.Score, 3);
    // Continue draws a new problem of the code's kind, first blank focused.
    Press(s, kContinue);
    EXPECT_LE(s.Layout(), 3);
    EXPECT_EQ(s.CurrentBox, s.Blanks().front());
    ContinueUntilTheQuestion(s);
  });
}

// Every number of a layout reads on its ball, star, belly or frame: as drawn, the "?" after
// Reset, as typed, a wrong box after the check and the solution's numbers.
TEST_F(DienSoTest, EveryNumberReadsOnItsGround) {
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  gFrame.LockButtonsAfterCheck = false;
  gSettings.ShowSolutionFlag = true;
  PlayCode<frmDienSo>("C1101", [&](frmDienSo& s) {
    ui::ControlArray<ui::Label>* const solution[] = {&s.LblSoBong, &s.LblSoSao, &s.lblso, &s.LblArr2, &s.LblArr3};
    for (int layout : {1, 2, 3, 5}) {
      SCOPED_TRACE(layout);
      Give(s, [&] { Sequence(layout, 1, 10, {0, 3, 9}); });
      const auto reads = [&](const char* state) {
        for (int i = 0; i < 10; ++i) {
          const ui::TextBox& box = *s.Cell(i);
          EXPECT_GE(movie::ContrastRatio(ui::ResolveColor(box.ForeColor()), box.BackColor()), 4.5)
              << state << ", box " << i;
        }
      };
      reads("drawn");
      Press(s, kReset);
      reads("after Reset");
      driver.Type(*s.Cell(0), "1");
      reads("typed");
      Press(s, kCheck);
      reads("checked");
      for (int i = 0; i < 10; ++i)
        EXPECT_GE(movie::ContrastRatio((*solution[layout - 1])[i].ForeColor(), s.Cell(i)->BackColor()), 4.5)
            << "label " << i;
    }
  });
}

// Only the blanks take digits: a given number keeps its text, its colour and the input, where a
// full blank hands the input on to the next blank.
TEST_F(DienSoTest, AGivenNumberTakesNoDigitAndKeepsTheInput) {
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  PlayCode<frmDienSo>("C1101", [&](frmDienSo& s) {
    Give(s, [] { Sequence(4, 5, 40, {0, 7, 11}); });
    const uint32_t drawn = s.TxtArr2[1].ForeColor();
    for (const char* typed : {"9", "x", "\b"}) {
      SCOPED_TRACE(typed);
      driver.Type(s.TxtArr2[1], typed);
      EXPECT_EQ(s.TxtArr2[1].Text(), "45");
      EXPECT_EQ(s.TxtArr2[1].ForeColor(), drawn);
      EXPECT_EQ(s.CurrentBox, 1);
      EXPECT_EQ(s.TxtArr2[7].Text(), "?");
    }
    driver.Type(s.TxtArr2[7], "55");  // a full blank: the next blank takes the input, not a given number
    driver.TypeHere("9");
    EXPECT_EQ(s.TxtArr2[7].Text(), "55");
    EXPECT_EQ(s.CurrentBox, 11);
    EXPECT_EQ(s.TxtArr2[8].Text(), "80");
  });
}

// The first blank keeps the focus when Reset shows "?" in it again: the "?" goes as it does when
// the blank takes the focus, and the digits typed there fill it whole.
TEST_F(DienSoTest, AFocusedBlankResetDropsItsQuestionMark) {
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  PlayCode<frmDienSo>("C1101", [&](frmDienSo& s) {
    Give(s, [] { Sequence(4, 5, 40, {0, 7, 11}); });
    driver.TypeHere("4");
    Press(s, kReset);
    ASSERT_EQ(s.CurrentBox, 0);
    driver.TypeHere("40");
    EXPECT_EQ(s.TxtArr2[0].Text(), "40");
  });
}

// The review passes a sub-code that sets no range kind: the sequence is drawn as kind 1, never
// from the first term an earlier problem left.
TEST_F(DienSoTest, AReviewSubCodeWithoutAKindDrawsWithinAHundred) {
  gDispatch.CurrentAction = gDispatch.CurrentSubCode = "1215";
  gProblem.ProblemMax = 5000;
  Play<frmDienSo>("frmDienSo", [&](frmDienSo& s) {
    for (int n = 0; n < 40; ++n) {
      ASSERT_FALSE(s.ExpectedAnswers.empty());
      EXPECT_LE(std::stoi(s.ExpectedAnswers.back()), 99);
      gScore.ProblemCount = 0;
      Press(s, kContinue);
    }
  });
}

// Each layout with a teacher's sequence of step 5 ending at 999, one blank typed (right on the
// ten-term layouts, wrong on the twelve-term ones) and the rest left open: the picture of the
// boxes, then after the check the solution's picture with the whole sequence. Both pictures
// are of the 800 x 600 frame.
TEST_F(DienSoTest, EveryLayoutDrawnAndPictured) {
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  gDispatch.CurrentAction = gDispatch.CurrentSubCode = "C3101";
  const testing::PictureSize frame{800, 600};
  Play<frmDienSo>("frmDienSo", [&](frmDienSo& s) {
    // The solution's labels of each layout.
    ui::ControlArray<ui::Label>* const sequence[] = {&s.LblSoBong, &s.LblSoSao, &s.lblso, &s.LblArr2, &s.LblArr3};
    for (int layout = 1; layout <= 5; ++layout) {
      SCOPED_TRACE(layout);
      const int terms = layout >= 4 ? 12 : 10, first = 999 - 5 * (terms - 1);
      gSettings.ShowSolutionFlag = false;
      Give(s, [&] { Sequence(layout, 5, first, {1, 4, 6, 8, 9}); });
      EXPECT_EQ(s.Layout(), layout);
      EXPECT_TRUE(s.Panel(layout, 0).Visible());
      EXPECT_FALSE(s.Panel(layout, 1).Visible());
      EXPECT_EQ(s.Blanks(), (std::vector<int>{1, 4, 6, 8, 9}));
      EXPECT_EQ(s.Cell(0)->Text(), std::to_string(first));
      EXPECT_EQ(s.Cell(7)->Text(), std::to_string(first + 35));
      EXPECT_EQ(s.Cell(9)->Text(), "?");
      driver.Type(*s.Cell(1), "959");
      EXPECT_EQ(s.Cell(1)->Text(), "959");
      EXPECT_EQ(testing::PngSize(Png(s, "dienso_layout" + std::to_string(layout))), frame);

      gSettings.ShowSolutionFlag = true;
      Press(s, kCheck);
      EXPECT_FALSE(gScore.LastCheckRight) << "four blanks are still open";
      EXPECT_TRUE(s.Panel(layout, 1).Visible()) << "no solution after a wrong check";
      ui::ControlArray<ui::Label>& labels = *sequence[layout - 1];
      for (int i = 0; i < terms; ++i) EXPECT_EQ(labels[i].Caption(), std::to_string(first + 5 * i)) << "term " << i;
      EXPECT_EQ(testing::PngSize(Png(s, "dienso_layout" + std::to_string(layout) + "_solution")), frame);
    }
  });
}


// Each layout as a pupil meets it (a problem drawn for a range within 1000, until that layout
// comes): new, after Reset, a wrong check with the whole sequence shown under the boxes, the hint
// on the wrong number and Reset after it, and a right check, each measured as the layout check
// measures a screen at 100 %, 118.75 % and 125 %.
TEST_F(DienSoTest, EveryLayoutReadsWholeInEveryState) {
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Pupil);
  gDispatch.CurrentAction = gDispatch.CurrentSubCode = "C3101";
  gFrame.LimitProblems = false;
  gFrame.LockButtonsAfterCheck = false;  // the hint stays pressable after a check
  gSettings.ShowSolutionFlag = true;
  Play<frmDienSo>("frmDienSo", [&](frmDienSo& s) {
    const auto drawLayout = [&](int layout) {
      for (int n = 0; n < 400 && s.Layout() != layout; ++n) Press(s, kContinue);
      ASSERT_EQ(s.Layout(), layout);
    };
    // Every blank typed as a pupil types it, the first one off by one in each digit when `mistake`.
    const auto answer = [&](bool mistake) {
      for (int b : s.Blanks()) {
        std::string typed = s.ExpectedAnswers[static_cast<size_t>(b)];
        if (mistake && b == s.Blanks().front()) typed = Mistyped(typed, s.ExpectedAnswers, s.Cell(b)->MaxLength());
        driver.Type(*s.Cell(b), typed);
      }
      Press(s, kCheck);
    };
    const auto measure = [&](int layout, const std::string& state) {
      for (double scale : {1.0, 1.1875, 1.25})
        for (const layoutcheck::Finding& f : layoutcheck::Measure(layoutcheck::Describe(s, scale, true), {}))
          ADD_FAILURE() << "layout " << layout << ", " << state << ", " << scale * 100 << " %: "
                        << layoutcheck::RuleName(f.rule) << " " << f.control << ": " << f.detail;
      std::string name = "dienso_reads_layout" + std::to_string(layout) + "_" + state;
      std::replace(name.begin(), name.end(), ' ', '_');
      Png(s, name);
    };
    for (int layout = 1; layout <= 5; ++layout) {
      drawLayout(layout);
      measure(layout, "new");
      Press(s, kReset);
      measure(layout, "reset");
      const uint32_t ground = s.Cell(s.Blanks().front())->BackColor();
      answer(true);
      ASSERT_FALSE(gScore.LastCheckRight);
      ASSERT_TRUE(s.Panel(layout, 1).Visible());
      measure(layout, "wrong");
      // The hint on the wrong number, then Reset: each number back on its cell's own ground.
      driver.Click(*s.Cell(s.Blanks().front()));
      Press(s, kHint);
      ASSERT_EQ(s.Cell(s.Blanks().front())->Text(), s.ExpectedAnswers[static_cast<size_t>(s.Blanks().front())]);
      EXPECT_EQ(s.Cell(s.Blanks().front())->BackColor(), ground) << "layout " << layout;
      measure(layout, "hint after the check");
      Press(s, kReset);
      measure(layout, "reset after the check");
      Press(s, kContinue);
      drawLayout(layout);
      answer(false);
      ASSERT_TRUE(gScore.LastCheckRight);
      measure(layout, "right");
    }
  });
}

}  // namespace
}  // namespace ard::sequencetest
