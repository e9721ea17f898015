// The multi-panel data dialog and its number-puzzle panel: drawn and typed columns, the compute
// button, OK only for columns whose result is right, Cancel keeping the record; the columns'
// arithmetic at its bounds.
#include <functional>
#include <string>
#include <vector>

#include "exercises/Screens.h"
#include "shell/frame/ExerciseForm.h"
#include "teacher/NumberTriples.h"
#include "teacher/TeacherDialogs.h"
#include "teacher/TriplesPanel.h"
#include "teacher/frmInputData2.h"
#include "tests/support/ScreenFixture.h"
#include "tests/teacher/dialog_support.h"

namespace ard::teacher {
namespace {

using namespace screentest;

// Texts fill the boxes from the start, three to a column: first number, second number, result.
// Boxes past the end of the list keep the empty string they start with, so a short list means
// blank trailing columns. The index is not checked, so a list must not hold more texts than
// TripleTexts has boxes.
TripleTexts Columns(std::initializer_list<std::string> texts) {
  TripleTexts t;
  size_t i = 0;
  for (const std::string& s : texts) t[i++] = s;
  return t;
}

// In the first row a wrong typed 6 is overwritten with 2 + 3 = 5, the column lacking its first
// number is passed over without a message, and 10 + 5 still gives 15. A column that breaks a rule
// ends the run, but results written before it stay: 9 - 4 leaves 5 although 5 - 5 is then refused.
TEST(NumberTriples, ComputeFillsTypedColumnsAndStopsAtTheFirstItCannot) {
  const struct {
    int operation;
    TripleTexts boxes;
    std::string message;
    // Every column adds its result and a bar, so a blank result still leaves its bar: "5||15|||"
    // reads 5, blank, 15, blank, blank. The product 99 x 999 = 98901 is written to its box even
    // though the message refuses it for having five digits.
    std::string results;  // the result boxes after computing, joined
  } rows[] = {
      {0, Columns({"2", "3", "6", "", "4", "", "10", "5"}), "", "5||15|||"},
      {1, Columns({"9", "4", "", "5", "5", ""}), "Số thứ nhất phải lớn hơn số thứ 2", "5|||||"},
      {2, Columns({"99", "999", ""}), "Giá trị tích không được vượt quá 4 chữ số", "98901|||||"},
      {2, Columns({"12345", "2", ""}), "Phạm vi vượt quá giới hạn", "|||||"},
      {2, Columns({"99", "99", ""}), "", "9801|||||"},
      {3, Columns({"8", "2", "", "7", "2", ""}), "Số thứ nhất phải chia hết cho số thứ 2", "4|||||"},
      {3, Columns({"8", "0", ""}), "Số thứ 2 phải khác 0", "|||||"},
      {0, Columns({"99999999999", "1", ""}), "Phạm vi vượt quá giới hạn", "|||||"},
  };
  for (const auto& row : rows) {
    // ComputeTriples writes results into the array it is given, so each row works on a copy and
    // the table stays constant.
    TripleTexts boxes = row.boxes;
    EXPECT_EQ(ComputeTriples(row.operation, boxes), row.message) << row.operation << " " << row.boxes[0];
    std::string results;
    for (int c = 0; c < kTripleColumns; ++c) results += boxes[static_cast<size_t>(3 * c + 2)] + "|";
    EXPECT_EQ(results.substr(0, row.results.size()), row.results) << row.operation << " " << row.boxes[0];
  }
}

TEST(NumberTriples, OkTakesOnlyCompleteColumnsWithTheirRightResults) {
  const TripleTexts right = Columns({"2", "3", "5", "4", "4", "8", "10", "5", "15", "1", "0", "1", "7", "6", "13"});
  ProblemRecord r;
  std::string message;
  ASSERT_TRUE(CheckTriples(0, right, r, message));
  EXPECT_EQ(r.ProblemOption, 0);
  ASSERT_EQ(r.NumberTriples.size(), 5u);
  EXPECT_EQ(r.NumberTriples[4].First, 7);
  EXPECT_EQ(r.NumberTriples[4].Third, 13);

  // Only the first result changes, from 2 + 3 = 5 to 6. The message counts columns from 1, while
  // the array counts from 0.
  TripleTexts wrong = right;
  wrong[2] = "6";
  EXPECT_FALSE(CheckTriples(0, wrong, r, message));
  EXPECT_EQ(message, "Cột thứ 1: kết quả không đúng");

  // The first four quotients are right, among them 0 : 5 = 0, so a zero dividend passes and the
  // refusal can only name the fifth column, where the divisor is 0.
  const TripleTexts quotients = Columns({"8", "2", "4", "9", "3", "3", "0", "5", "0", "6", "6", "1", "7", "0", "0"});
  EXPECT_FALSE(CheckTriples(3, quotients, r, message));
  EXPECT_EQ(message, "Cột thứ 5: số thứ 2 phải khác 0");

  // An empty, non-numeric or too long box is refused by name.
  const struct {
    const char* text;
    const char* message;
  } bad[] = {
      {"", "Bạn chưa nhập ô \"b của cột thứ 3\"!"},
      {"1a", "Ô \"b của cột thứ 3\" chứa \"1a\", không phải là một số tự nhiên!"},
      {"2,5,5", "Ô \"b của cột thứ 3\" chứa \"2,5,5\", không phải là một số tự nhiên!"},
      {"2147483648", "Ô \"b của cột thứ 3\" chứa số lớn hơn 2.147.483.647!"},
  };
  for (const auto& b : bad) {
    TripleTexts t = right;
    // Box 7 is 3 * 2 + 1, the second number of the third column, which is what the messages call
    // "b của cột thứ 3". The last text, 2147483648, is one above the largest number accepted.
    t[7] = b.text;
    EXPECT_FALSE(CheckTriples(0, t, r, message)) << b.text;
    EXPECT_EQ(message, b.message) << b.text;
  }
  TripleTexts subtraction = Columns({"5", "3", "2", "4", "1", "3", "10", "5", "5", "1", "0", "1", "7", "6", "1"});
  EXPECT_TRUE(CheckTriples(1, subtraction, r, message)) << message;
  // The rules of the compute button hold at OK too, whether or not it was pressed.
  subtraction[4] = "4";
  // With 4 - 4 = 0 the arithmetic is right, so the refusal comes from the rule that the first
  // number must be strictly greater than the second.
  subtraction[5] = "0";
  EXPECT_FALSE(CheckTriples(1, subtraction, r, message));
  EXPECT_EQ(message, "Cột thứ 2: số thứ nhất phải lớn hơn số thứ 2");
}

TEST(NumberTriples, EveryDrawnColumnPassesOk) {
  // A fixed seed makes the 240 draws (3 ranges, 4 operations, 2 carrying choices, 10 draws each)
  // the same on every run, so a failure can be repeated.
  SeedRandom(3);
  for (int range = 1; range <= 3; ++range)
    for (int operation = 0; operation < 4; ++operation)
      for (int carrying = 1; carrying <= 2; ++carrying)
        for (int draw = 0; draw < 10; ++draw) {
          const NumberTriple t = DrawTriple(operation, range, carrying);
          TripleTexts boxes;
          // CheckTriples wants all columns complete, so the one drawn triple is copied into each
          // of them. This also relies on equal columns being accepted.
          for (int c = 0; c < kTripleColumns; ++c) {
            boxes[static_cast<size_t>(3 * c)] = std::to_string(t.First);
            boxes[static_cast<size_t>(3 * c + 1)] = std::to_string(t.Second);
            boxes[static_cast<size_t>(3 * c + 2)] = std::to_string(t.Third);
          }
          ProblemRecord r;
          std::string message;
          EXPECT_TRUE(CheckTriples(operation, boxes, r, message))
              << range << " " << operation << " " << carrying << ": " << t.First << " " << t.Second << " " << t.Third;
        }
}

class InputData2Dialog : public DialogOnScreenTest<frmInputData2> {};

TEST_F(InputData2Dialog, ThePuzzleScreenTakesDrawnColumnsAndRefusesWrongTypedOnes) {
  OnScreen("frmDienSo3chieu", [&](ExerciseForm& s) {
    // The sub code and the record are saved before the dialog opens, because ProblemSize reads 0
    // while it is open. The comparison after Cancel therefore shows that the old value came back.
    const std::string subCode = gDispatch.CurrentSubCode;
    const ProblemRecord before = gProblem;
    // Typed columns with a wrong result are refused; Cancel keeps everything.
    InDialog(s, [&](frmInputData2& d) {
      TriplesPanel& p = d.PanelAs<TriplesPanel>();
      EXPECT_EQ(d.Mode(), 8);
      EXPECT_TRUE(p.Picarr3chieu.Visible());
      EXPECT_EQ(p.Cboopt.Text(), "Phép cộng");
      EXPECT_EQ(p.Range(), 1);
      EXPECT_FALSE(p.Txtsohoa[0].Enabled());
      EXPECT_FALSE(p.lblErrpic3Chieu.Visible());
      EXPECT_EQ(gProblem.ProblemSize, 0);
      // The boxes are locked on generated entry, so this switch to direct entry has to come before
      // any typing.
      driver.Click(p.OptChon2[1]);
      EXPECT_TRUE(p.Txtsohoa[0].Enabled());
      const std::vector<std::string> typed = {"2", "3", "6", "4", "4", "8", "10", "5", "15", "1", "0", "1", "7", "6", "13"};
      for (int k = 0; k < 15; ++k) driver.Type(p.Txtsohoa[k], typed[static_cast<size_t>(k)]);
      driver.Click(d.Command1);
      EXPECT_TRUE(d.Loaded());
      EXPECT_EQ(p.lblErrpic3Chieu.Caption(), "Cột thứ 1: kết quả không đúng");
      // While the refusal shows, OK refuses; a passing compute clears it and mends the result.
      driver.Click(p.Command4);
      EXPECT_FALSE(p.lblErrpic3Chieu.Visible());
      // The typed 6 became 2 + 3 = 5. Cancel follows although the columns are now right, so even a
      // valid entry must leave the record alone.
      EXPECT_EQ(p.Txtsohoa[2].Text(), "5");
      driver.Click(d.Command2);
    });
    EXPECT_FALSE(gTeacherData.InputDataOk);
    EXPECT_EQ(gProblem.ProblemSize, before.ProblemSize);
    EXPECT_EQ(gDispatch.CurrentSubCode, subCode);

    // Declared outside the callback so that the drawn texts can be compared with the record after
    // the dialog has closed.
    std::vector<std::string> drawn;
    InDialog(s, [&](frmInputData2& d) {
      TriplesPanel& p = d.PanelAs<TriplesPanel>();
      p.Cboopt.SetListIndex(2);
      EXPECT_FALSE(p.OptChon[1].Enabled());  // within 20 a product has no carrying to choose
      p.CmbPv.SetListIndex(1);
      EXPECT_TRUE(p.OptChon[1].Enabled());
      EXPECT_EQ(p.lblchuhoa[2].Caption(), "a x b");
      driver.Click(p.OptChon[2]);
      driver.Click(p.Command5);
      for (int k = 0; k < 15; ++k) drawn.push_back(p.Txtsohoa[k].Text());
      // A letter is refused.
      driver.Click(p.OptChon2[1]);
      driver.Type(p.Txtsohoa[0], "x");
      // Switching to direct entry keeps the drawn numbers, and the refused letter leaves the box
      // as it was, so OK still has five right columns to take.
      EXPECT_EQ(p.Txtsohoa[0].Text(), drawn[0]);
      driver.Click(d.Command1);
      EXPECT_FALSE(d.Loaded());
    });
    EXPECT_TRUE(gTeacherData.InputDataOk);
    EXPECT_EQ(gProblem.ProblemOption, 2);
    ASSERT_EQ(gProblem.NumberTriples.size(), 5u);
    for (int c = 0; c < 5; ++c) {
      EXPECT_EQ(std::to_string(gProblem.NumberTriples[static_cast<size_t>(c)].First), drawn[static_cast<size_t>(3 * c)]);
      EXPECT_EQ(std::to_string(gProblem.NumberTriples[static_cast<size_t>(c)].Third), drawn[static_cast<size_t>(3 * c + 2)]);
    }
    EXPECT_EQ(gDispatch.CurrentSubCode, subCode);
    EXPECT_FALSE(s.ExpectedAnswers.empty());
  });
}

// The panel opens on generated entry with its boxes locked and empty: OK then takes five
// columns drawn for the operation and range shown, and the screen builds its puzzle from them.
TEST_F(InputData2Dialog, OkOnGeneratedEntryTakesColumnsOfThePanelsChoices) {
  const struct {
    int operation, rangeIndex;  // list indexes as the teacher picks them; -1 leaves the default
  } cases[] = {{-1, -1}, {1, 1}, {2, 2}, {3, 0}, {3, 2}};
  OnScreen("frmDienSo3chieu", [&](ExerciseForm& s) {
    // The untouched defaults come first, then the dialog is opened afresh on the same screen for
    // each further choice.
    for (const auto& c : cases) {
      SCOPED_TRACE(std::to_string(c.operation) + " " + std::to_string(c.rangeIndex));
      const int operation = c.operation < 0 ? 0 : c.operation;  // the panel opens on addition
      InDialog(s, [&](frmInputData2& d) {
        TriplesPanel& p = d.PanelAs<TriplesPanel>();
        if (c.operation >= 0) p.Cboopt.SetListIndex(c.operation);
        if (c.rangeIndex >= 0) p.CmbPv.SetListIndex(c.rangeIndex);
        // Picking an operation or a range leaves generated entry selected.
        ASSERT_TRUE(p.OptChon2[0].Value());
        EXPECT_EQ(p.Txtsohoa[0].Text(), "");
        driver.Click(d.Command1);
        EXPECT_FALSE(d.Loaded());
        EXPECT_FALSE(p.lblErrpic3Chieu.Visible());
      });
      EXPECT_TRUE(gTeacherData.InputDataOk);
      EXPECT_EQ(gProblem.ProblemOption, operation);
      ASSERT_EQ(gProblem.NumberTriples.size(), 5u);
      ASSERT_EQ(s.ExpectedAnswers.size(), 15u);
      for (size_t k = 0; k < 5; ++k) {
        // The 64-bit type keeps a * b and b * r from overflowing, even for two numbers at the
        // 2147483647 limit.
        const int64_t a = gProblem.NumberTriples[k].First, b = gProblem.NumberTriples[k].Second,
                      r = gProblem.NumberTriples[k].Third;
        EXPECT_GE(a, 0);
        EXPECT_GE(b, 0);
        switch (operation) {
          case 0: EXPECT_EQ(a + b, r) << k; break;
          case 1: EXPECT_EQ(a - b, r) << k; break;
          case 2: EXPECT_EQ(a * b, r) << k; break;
          default:
            EXPECT_NE(b, 0) << k;
            // Multiplying back proves the division exact without dividing: 8, 2, 4 passes because
            // 2 * 4 = 8, while a quotient with a remainder dropped would fail.
            EXPECT_EQ(b * r, a) << k;
            break;
        }
        // The puzzle shows the columns as the dialog gave them.
        EXPECT_EQ(s.ExpectedAnswers[3 * k], std::to_string(a));
        EXPECT_EQ(s.ExpectedAnswers[3 * k + 1], std::to_string(b));
        EXPECT_EQ(s.ExpectedAnswers[3 * k + 2], std::to_string(r));
      }
    }

    // Direct entry with boxes left empty is the teacher's to complete: OK keeps the dialog open.
    InDialog(s, [&](frmInputData2& d) {
      TriplesPanel& p = d.PanelAs<TriplesPanel>();
      driver.Click(p.OptChon2[1]);
      driver.Type(p.Txtsohoa[0], "4");
      driver.Click(d.Command1);
      EXPECT_TRUE(d.Loaded());
      // The second box is still empty, so OK on direct entry did not draw numbers to fill the gaps
      // as it does on generated entry.
      EXPECT_EQ(p.Txtsohoa[1].Text(), "");
      driver.Click(d.Command2);
    });
    EXPECT_FALSE(gTeacherData.InputDataOk);
  });
}

TEST_F(InputData2Dialog, ScreensOfPanelsNotBuiltOpenNothingAndTheDialogLooksRight) {
  // Set to true beforehand, so that finding it false afterwards proves the call cleared it. The
  // call returns true even though no dialog is expected here.
  gTeacherData.InputDataOk = true;
  gTeacherData.InputDataMode = 14;
  EXPECT_TRUE(OpenTeacherDialog("frmInputData2"));
  EXPECT_FALSE(gTeacherData.InputDataOk);

  gTeacherData.InputDataMode = 8;
  // Set inside the callback; without it the test would pass even if the dialog never opened and
  // none of the checks in the callback ran.
  bool shown = false;
  driver.ExpectModal("frmInputData2", [&](ui::Form& f) {
    shown = true;
    auto& d = static_cast<frmInputData2&>(f);
    driver.Click(d.PanelAs<TriplesPanel>().Command5);
    driver.Click(d.PanelAs<TriplesPanel>().OptChon2[1]);
    // Overwrites the first drawn result. Unless the draw gave 1 there, OK refuses the column and
    // the dialog stays loaded, with its refusal showing, for the picture.
    d.PanelAs<TriplesPanel>().Txtsohoa[2].SetText("1");
    driver.Click(d.Command1);
    EXPECT_TRUE(render::WriteFormPng(d, (Pictures() / "frmInputData2_8.png").string()));
    d.Unload();
  });
  EXPECT_TRUE(OpenTeacherDialog("frmInputData2"));
  EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace ard::teacher
