// The triples of the number triple table by sub-code, and the table played as a pupil plays it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dispatch/Random.h"
#include "exercises/numbers/NumberTriples.h"
#include "exercises/numbers/frmDienSo3chieu.h"
#include "platform/ui/Color.h"
#include "problems/NewProblem.h"
#include "problems/draw/Random.h"
#include "sequence_support.h"

namespace ard::numbers {
namespace {

int64_t Apply(int operation, const Triple& t) {
  switch (operation) {
    case 0: return static_cast<int64_t>(t.a) + t.b;
    case 1: return static_cast<int64_t>(t.a) - t.b;
    case 2: return static_cast<int64_t>(t.a) * t.b;
    default: return t.b != 0 && t.a % t.b == 0 ? t.a / t.b : -1;
  }
}

// Every sub-code that opens the table, with the operations NewProblem gives it: each triple is a
// true statement of whole numbers that fit their boxes.
TEST(NumberTriples, EverySubCodeGivesTrueTriplesOfItsOperation) {
  SeedRandom(8);
  for (const char* code : {"C1212", "C1213", "C1214", "C1215", "C1216", "C1217", "C2102", "C2201", "C2202", "C3102",
                           "C3103", "C3104", "C3107", "C3108", "1215b", "1215"}) {
    SCOPED_TRACE(code);
    for (int n = 0; n < 150; ++n) {
      NewProblem(code);
      const int op = gProblem.ProblemOption;
      ASSERT_TRUE(op >= 0 && op <= 3);
      for (const Triple& t : MakeTriples(code, op)) {
        EXPECT_EQ(Apply(op, t), t.c) << t.a << " " << op << " " << t.b << " = " << t.c;
        EXPECT_TRUE(t.a >= 0 && t.b >= 0 && t.c >= 0);
        EXPECT_LE(std::to_string(t.a).size() + std::to_string(t.b).size() + std::to_string(t.c).size(), 15u);
      }
    }
  }
  // One blank per triple, in its own column.
  for (int n = 0; n < 100; ++n) {
    const std::vector<int> cells = PickBlankCells();
    ASSERT_EQ(cells.size(), 5u);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(cells[static_cast<size_t>(k)] / 3, k);
  }
  EXPECT_EQ(OperationName(2), "axb");
  EXPECT_EQ(OperationName(7), "");
}

}  // namespace
}  // namespace ard::numbers

namespace ard::sequencetest {
namespace {

class DienSo3chieuTest : public SequenceTest {
 protected:
  // The teacher's five triples of one operation.
  static void Triples(int operation, std::vector<NumberTriple> triples) {
    gProblem.ProblemOption = static_cast<int16_t>(operation);
    gProblem.NumberTriples = std::move(triples);
  }
  // The box of cell i on the layout shown.
  static ui::TextBox& CellBox(frmDienSo3chieu& s, int i) { return s.Layout() == 1 ? s.Txtsohoa[i] : s.txtSo[i]; }
  // The cell's number as drawn.
  static std::string Value(frmDienSo3chieu& s, int i) {
    const numbers::Triple& t = s.Triples()[static_cast<size_t>(i / 3)];
    return std::to_string(i % 3 == 0 ? t.a : i % 3 == 1 ? t.b : t.c);
  }
};

TEST_F(DienSo3chieuTest, PlayedFromItsActionCodeWithTeacherTriples) {
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  gFrame.LockButtonsAfterCheck = false;
  PlayCode<frmDienSo3chieu>("C3108", [&](frmDienSo3chieu& s) {
    EXPECT_TRUE(s.Operation() == 2 || s.Operation() == 3);
    // Every blank answered right scores at the first check.
    for (int b : s.Blanks()) driver.Type(CellBox(s, b), Value(s, b));
    Png(s, "dienso3chieu_drawn");
    Press(s, kCheck);
    EXPECT_EQ(gScore.Score, 5);
    EXPECT_FALSE(s.swfdayso.Visible());

    Give(s, [] { Triples(1, {{90, 45, 45}, {72, 8, 64}, {50, 25, 25}, {9, 3, 6}, {100, 1, 99}}); });
    EXPECT_EQ(opened, "frmInputData2");
    EXPECT_EQ(openedMode, 8);
    EXPECT_EQ(s.Layout() == 1 ? s.lblchuhoa[5].Caption() : s.lblAvaB[0].Caption(), "a-b");
    EXPECT_EQ(Value(s, 4), "8");
    EXPECT_EQ(CellBox(s, s.Blanks()[1]).MaxLength(), static_cast<int>(Value(s, s.Blanks()[1]).size()));
    // One blank answered, four left "?": the check is made and marks the four.
    driver.Type(CellBox(s, s.Blanks()[0]), Value(s, s.Blanks()[0]));
    gSettings.ShowSolutionFlag = true;
    Press(s, kCheck);
    EXPECT_EQ(gScore.Score, 5);
    EXPECT_EQ(PictureStem(s.imgWR), "Sairoi");
    EXPECT_EQ(CellBox(s, s.Blanks()[0]).ForeColor(), ui::kColorWindowFrame);
    for (size_t k = 1; k < 5; ++k) EXPECT_EQ(CellBox(s, s.Blanks()[k]).ForeColor(), 32768u);
    EXPECT_TRUE(s.Panel(s.Layout(), 1).Visible());
    Png(s, "dienso3chieu_solution");
    Press(s, kReset);
    EXPECT_FALSE(s.Panel(s.Layout(), 1).Visible());
    EXPECT_EQ(CellBox(s, s.Blanks()[4]).Text(), "?");
    EXPECT_EQ(CellBox(s, s.Blanks()[4]).ForeColor(), 16711680u);
    // Hints: each fills its blank and costs a point, the last one too.
    for (int k = 0; k < 5; ++k) Press(s, kHint);
    EXPECT_EQ(gScore.Score, 0);
    for (int b : s.Blanks()) EXPECT_EQ(CellBox(s, b).Text(), Value(s, b));
    // Both tables, with a four-digit quotient and its divisor.
    bool seen[3] = {};
    for (int n = 0; n < 40 && !(seen[1] && seen[2]); ++n) {
      Give(s, [] { Triples(3, {{9996, 4, 2499}, {72, 8, 9}, {1000, 10, 100}, {9, 3, 3}, {100, 1, 100}}); });
      if (seen[s.Layout()]) continue;
      seen[s.Layout()] = true;
      Png(s, "dienso3chieu_layout" + std::to_string(s.Layout()));
    }
    EXPECT_TRUE(seen[1] && seen[2]);
    ContinueUntilTheQuestion(s);
  });
}

// Without feedback the pad stays after a check: the pupil types on and checks again, for no
// points.
TEST_F(DienSo3chieuTest, WithoutFeedbackTypingGoesOnAfterACheck) {
  gSettings.FeedbackStyle = 0;
  gFrame.LockButtonsAfterCheck = false;
  PlayCode<frmDienSo3chieu>("C1212", [&](frmDienSo3chieu& s) {
    EXPECT_EQ(s.Operation(), 0);
    const int first = s.Blanks()[0];
    driver.Type(CellBox(s, first), "0");
    Press(s, kCheck);
    EXPECT_TRUE(s.swfdayso.Visible());
    for (int b : s.Blanks()) {
      CellBox(s, b).SetText("");
      driver.Type(CellBox(s, b), Value(s, b));
    }
    Press(s, kCheck);
    EXPECT_EQ(gScore.CheckCount, 2);
    EXPECT_EQ(gScore.Score, 0);
  });
}

// The mixed activity draws its sub-code again for each problem: multiplication and division
// facts and additions and subtractions.
TEST_F(DienSo3chieuTest, TheMixedActivityChangesItsOperationsBetweenProblems) {
  gFrame.LimitProblems = false;
  SetDispatchRandomSource([](int low, int high) { return static_cast<int>(RandomNumber(low, high)); });
  PlayCode<frmDienSo3chieu>("C2203", [&](frmDienSo3chieu& s) {
    bool small = false, products = false;
    for (int n = 0; n < 30; ++n) {
      (s.Operation() <= 1 ? small : products) = true;
      Press(s, kContinue);
    }
    EXPECT_TRUE(small && products);
  });
  SetDispatchRandomSource(nullptr);
}

}  // namespace
}  // namespace ard::sequencetest
