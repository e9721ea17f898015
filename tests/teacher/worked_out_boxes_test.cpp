// Every panel with a box worked out from the boxes the teacher types (a conversion, a third
// number, the speed or time of a motion, a sum, difference and ratio): after every edit, typed,
// erased with BackSpace or Delete, pasted, or no number at all, the worked-out box shows what the
// typed boxes hold then, never a value left from before; at OK the record holds the teacher's
// numbers, and where the screen's pupil answers it, the pupil's right answer is judged right.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "exercises/measure/frmchangeUnit.h"
#include "platform/ui/Keys.h"
#include "teacher/MeasureConversionPanels.h"
#include "teacher/ReductionPanels.h"
#include "teacher/StoryTemplatePanels.h"
#include "teacher/WordProblemPanels.h"
#include "teacher/frmInputCalenders.h"
#include "teacher/frmInputData2.h"
#include "teacher/frmInputDiemDt.h"
#include "teacher/frmInputTinhtoanDL.h"
#include "tests/teacher/dialog_support.h"

namespace ard::teacher {
namespace {

// One edit of a typed box: keys typed at its end ("\b" is BackSpace), "<del>" the Delete key at
// its start, "<auto>" the panel's auto-fill button, or "=text" pasted over what it holds; then
// what the worked-out boxes show (joined with "|"; nullptr: not looked at).
struct Edit {
  int box;
  const char* keys;
  const char* worked;
};

// One panel and its story: setup runs once, then the edits in order, each starting from the text
// the one before it left. The box and worked functions look the panel up from the form at each
// call, so the table holds no pointer to a dialog.
struct WorkedCase {
  const char* name;
  const char* screen;
  std::string_view dialog;
  std::function<void(testing::TestDriver&, ui::Form&)> setup;
  std::function<ui::TextBox&(ui::Form&, int)> box;  // the panel's boxes by their index
  std::function<std::string(ui::Form&)> worked;     // what its worked-out boxes show
  std::vector<Edit> edits;
  std::function<void(const ProblemRecord&)> written;
  // The problem the screen then shows and the pupil's right answer, typed into its first box.
  const char* shown = nullptr;
  // Without an answer the case ends at the record. A case with one must also give the shown line,
  // and its screen must be a frmchangeUnit, because the test casts to that.
  const char* answer = nullptr;
  // Needed by any case with an "<auto>" edit, since calling an empty std::function throws.
  std::function<void(testing::TestDriver&, ui::Form&)> autoFill = nullptr;
  bool leaveAfterEdit = false;  // the worked-out box follows when the typed box is left
};

// The cast to PanelDialog is not checked at run time, so the form handed in must be one of the
// panel dialogs.
template <class P>
P& WorkingPanel(ui::Form& d) {
  return static_cast<PanelDialog&>(d).PanelAs<P>();
}

ConversionPanel& ConversionIn(ui::Form& d) { return WorkingPanel<ConversionPanel>(d); }

auto ConversionBox = [](ui::Form& d, int i) -> ui::TextBox& { return ConversionIn(d).boxes.Txt[i]; };
// The index is captured by value because the returned function lives on in the static table.
auto ConversionAnswer(int box) {
  return [box](ui::Form& d) { return ConversionIn(d).boxes.Txt[box].Text(); };
}
// The list positions are also what the record keeps in Date1Day and Date2Day: in the length cases
// 1 is cm, 2 is dm and 3 is m.
void ChooseLevels(ConversionPanel& p, int first, int second) {
  p.CmbLevel[0].SetListIndex(first);
  p.CmbLevel[1].SetListIndex(second);
}

// Turns the conversion line into plain text for comparing: "[]" for a box to fill in, "^" before
// an exponent, and a space after each item, the last one included. That is why the expected lines
// end in a space, as in "70 cm = [] dm ".
std::string ShownLine(const frmchangeUnit& s) {
  std::string out;
  // Kept in a local because the loop below takes the addresses of its two sides.
  const measure::ConversionLine line = s.Line();
  for (const auto* side : {&line.left, &line.right}) {
    for (const measure::LineItem& item : *side)
      out += (item.box >= 0 ? "[]" : item.text) + (item.exponent ? "^" + line.exponent : "") + " ";
    if (side == &line.left) out += "= ";
  }
  return out;
}

// Built on the first call and shared afterwards. Cases that start with "<auto>" put drawn numbers
// into the boxes first, so that a drawn value surviving a later edit would be noticed.
const std::vector<WorkedCase>& WorkedCases() {
  static const std::vector<WorkedCase> cases = {
      {"conversion, whole numbers: dm to cm",
       "frmchangeUnit",
       frmInputCalenders::kWindowName,
       [](testing::TestDriver&, ui::Form&) {},
       ConversionBox,
       ConversionAnswer(2),
       {{0, "9", "90"},
        {0, "\b", ""},
        {0, "0", "0"},
        {0, "\b4", "40"},
        {0, "5", "450"},
        {0, "<del>", "50"},
        {0, "=2,5,5", ""},
        {0, "=2,5", ""},
        {0, "=07", ""},
        {0, "=", ""},
        {0, "7", "70"}},
       [](const ProblemRecord& r) {
         EXPECT_EQ(r.ProblemType, 1);
         EXPECT_EQ(r.QuestionKind, 1);
         EXPECT_EQ(r.Date1Day, 2);
         EXPECT_EQ(r.Date2Day, 1);
         // The last edits clear the box and type 7, so 7 dm and 70 cm are expected. RealValue2
         // goes with the first unit and RealValue3 with the second. The screen asks the other way
         // round, from 70 cm back to the teacher's 7.
         EXPECT_DOUBLE_EQ(r.RealValue2, 7);
         EXPECT_DOUBLE_EQ(r.RealValue3, 70);
         EXPECT_EQ(r.Operand1, 7);
         EXPECT_EQ(r.Operand2, 70);
       },
       "70 cm = [] dm ",
       "7"},
      {"conversion, whole numbers: 9, BackSpace, 0",
       "frmchangeUnit",
       frmInputCalenders::kWindowName,
       [](testing::TestDriver&, ui::Form&) {},
       ConversionBox,
       ConversionAnswer(2),
       {{0, "9", "90"}, {0, "\b", ""}, {0, "0", "0"}},
       [](const ProblemRecord& r) {
         // Zero is a number here and not an empty box: 0 dm converts to 0 cm and is accepted at
         // OK. The 90 from the erased 9 must not reach the record.
         EXPECT_DOUBLE_EQ(r.RealValue2, 0);
         EXPECT_DOUBLE_EQ(r.RealValue3, 0);
         EXPECT_EQ(r.Operand2, 0);
       },
       "0 cm = [] dm ",
       "0"},
      {"conversion, whole numbers drawn, then typed: cm to m",
       "frmchangeUnit",
       frmInputCalenders::kWindowName,
       [](testing::TestDriver&, ui::Form& d) { ChooseLevels(ConversionIn(d), 1, 3); },
       ConversionBox,
       ConversionAnswer(0),
       {{2, "<auto>", nullptr},
        {2, "=3", "300"},
        {2, "\b", ""},
        {2, "12", "1200"},
        {2, "<del>", "200"},
        {2, "=1a", ""},
        {2, "=4", "400"}},
       [](const ProblemRecord& r) {
         EXPECT_EQ(r.Date1Day, 1);
         EXPECT_EQ(r.Date2Day, 3);
         // Here the teacher types into the second unit's box and the first is worked out: 4 m
         // gives 400 cm. The record keeps the order of the units, not the order of typing, so 400
         // comes first.
         EXPECT_DOUBLE_EQ(r.RealValue2, 400);
         EXPECT_DOUBLE_EQ(r.RealValue3, 4);
         EXPECT_EQ(r.Operand1, 400);
         EXPECT_EQ(r.Operand2, 4);
       },
       "4 m = [] cm ",
       "400",
       [](testing::TestDriver& driver, ui::Form& d) { driver.Click(ConversionIn(d).Command4); }},
      {"conversion, decimals: dm³ to cm³",
       "frmchangeUnit",
       frmInputCalenders::kWindowName,
       [](testing::TestDriver& driver, ui::Form& d) {
         ConversionPanel& p = ConversionIn(d);
         // The third measure gives ProblemType 3 and the second kind gives QuestionKind 2, the one
         // that takes decimals. A number caught halfway, such as "2,", has no result until its
         // next digit comes: "2," shows nothing and "2,5" shows 2500.
         driver.Click(p.OptMT[2]);
         driver.Click(p.OptCT[1]);
       },
       ConversionBox,
       ConversionAnswer(2),
       {{0, "2", "2000"},
        {0, ",", ""},
        {0, "5", "2500"},
        {0, "\b", ""},
        {0, "\b", "2000"},
        {0, "<del>", ""},
        {0, "=1,2,5", ""},
        {0, "=1.25", "1250"},
        {0, "=", ""},
        {0, "1,25", "1250"}},
       [](const ProblemRecord& r) {
         EXPECT_EQ(r.ProblemType, 3);
         EXPECT_EQ(r.QuestionKind, 2);
         EXPECT_DOUBLE_EQ(r.RealValue2, 1.25);
         EXPECT_DOUBLE_EQ(r.RealValue3, 1250);
         // The decimal number is also stored as digits and places: 1.25 is 125 with 2 decimals.
         // The result 1250 is whole and needs no places.
         EXPECT_EQ(r.Operand1, 125);
         EXPECT_EQ(r.Operand1Decimals, 2);
         EXPECT_EQ(r.Operand2, 1250);
       },
       "1,25 dm^3 = [] cm^3 ",
       "1250"},
      {"conversion, two units: m and cm to cm",
       "frmchangeUnit",
       frmInputCalenders::kWindowName,
       [](testing::TestDriver& driver, ui::Form& d) {
         ConversionPanel& p = ConversionIn(d);
         driver.Click(p.OptCT[2]);
         // Metres in box 0 and centimetres in box 1 add up to centimetres in box 2: 3 and 25 give
         // 325. Both typed boxes must hold a number, and unlike in the whole-number case a 0 in
         // box 1 leaves the result empty.
         ChooseLevels(p, 3, 1);
       },
       ConversionBox,
       ConversionAnswer(2),
       {{0, "3", ""},
        {1, "25", "325"},
        {1, "\b", "302"},
        {1, "\b", ""},
        {1, "0", ""},
        {1, "\b7", "307"},
        {0, "<del>", ""},
        {0, "=4a", ""},
        {0, "=4", "407"}},
       [](const ProblemRecord& r) {
         EXPECT_EQ(r.QuestionKind, 3);
         EXPECT_DOUBLE_EQ(r.RealValue2, 4);
         // The smaller unit's number has a field of its own: 4 m and 7 cm are stored as 4 and 7
         // beside the total 407.
         EXPECT_EQ(r.Result, 7);
         EXPECT_DOUBLE_EQ(r.RealValue3, 407);
         EXPECT_EQ(r.Operand2, 407);
       }},
      {"two-step story: the third number, drawn, then typed",
       "frmTQType1_General2",
       frmInputTinhtoanDL::kWindowName,
       [](testing::TestDriver&, ui::Form&) {},
       [](ui::Form& d, int i) -> ui::TextBox& { return WorkingPanel<TwoStepStoryPanel>(d).Txtsh[i]; },
       [](ui::Form& d) { return WorkingPanel<TwoStepStoryPanel>(d).Txtsh[2].Text(); },
       {{0, "<auto>", nullptr},
        {1, "=", ""},
        {0, "=12", ""},
        {1, "5", "17"},
        {1, "\b", ""},
        {1, "8", "20"},
        {0, "<del>", "10"},
        {0, "=1a", ""},
        {0, "=15", "23"}},
       [](const ProblemRecord& r) {
         EXPECT_EQ(r.ResultMajor, 15);
         // The second number of the story, 8, is stored in ProblemOption, which the two-number and
         // percentage templates use for a record index. The third is the sum, 15 + 8 = 23.
         EXPECT_EQ(r.ProblemOption, 8);
         EXPECT_EQ(r.ResultMinor, 23);
       },
       nullptr,
       nullptr,
       [](testing::TestDriver& driver, ui::Form& d) { driver.Click(WorkingPanel<TwoStepStoryPanel>(d).CmdAuto); }},
      {"motion: the speed from distance and time, drawn, then typed",
       "frmTQphysics",
       frmInputData2::kWindowName,
       [](testing::TestDriver&, ui::Form&) {},
       [](ui::Form& d, int i) -> ui::TextBox& { return WorkingPanel<MotionPanel>(d).TxtInpPhysic[i]; },
       [](ui::Form& d) { return WorkingPanel<MotionPanel>(d).TxtInpPhysic[1].Text(); },
       {{0, "<auto>", nullptr},
        {2, "=", ""},
        {0, "=120", ""},
        {2, "3", "40"},
        {2, "\b", ""},
        {2, "4", "30"},
        {0, "<del>", "5"},
        {0, "=2,5,5", ""},
        {0, "=1a", ""},
        {0, "=60", "15"}},
       [](const ProblemRecord& r) {
         EXPECT_EQ(r.ProblemType, 1);
         // The distance 60 over the time 4 gives the speed 15. The time is stored in ResultMajor,
         // apart from the two real values.
         EXPECT_EQ(r.RealValue1, 60);
         EXPECT_EQ(r.RealValue2, 15);
         EXPECT_EQ(r.ResultMajor, 4);
       },
       nullptr,
       nullptr,
       [](testing::TestDriver& driver, ui::Form& d) { driver.Click(WorkingPanel<MotionPanel>(d).CmdTest); },
       true},
      {"two numbers: sum, difference and ratio, drawn, then typed",
       "frmFind2number",
       frmInputDiemDt::kWindowName,
       [](testing::TestDriver& driver, ui::Form& d) { driver.Click(WorkingPanel<TwoNumberPanel>(d).cmdnhapDL); },
       [](ui::Form& d, int i) -> ui::TextBox& { return WorkingPanel<TwoNumberPanel>(d).TxtInPNum[i]; },
       [](ui::Form& d) {
         TwoNumberPanel& p = WorkingPanel<TwoNumberPanel>(d);
         // Each text is followed by a bar, so four empty boxes read "||||" and 12 with 8 reads
         // "20|4|3|2|". A single box left filled would therefore show.
         return Joined({p.TxtInPNum[2].Text(), p.TxtInPNum[3].Text(), p.TxtInPNum[4].Text(), p.TxtInPNum[5].Text()});
       },
       {{0, "<auto>", nullptr},
        {1, "=", "||||"},
        {0, "=12", "||||"},
        {1, "8", "20|4|3|2|"},
        {1, "\b", "||||"},
        {1, "4", "16|8|3|1|"},
        {0, "<del>", "6|2|1|2|"},
        {0, "=2,5,5", "||||"},
        {0, "=1a", "||||"},
        {0, "=10", "14|6|5|2|"}},
       [](const ProblemRecord& r) {
         EXPECT_EQ(r.ResultMajor, 10);
         EXPECT_EQ(r.ResultMinor, 4);
         // The question type is left as the panel opens it, so the operands start with the sum 14
         // and the difference 6.
         EXPECT_EQ(r.Operand1, 14);
         EXPECT_EQ(r.Operand2, 6);
       },
       nullptr,
       nullptr,
       [](testing::TestDriver& driver, ui::Form& d) { driver.Click(WorkingPanel<TwoNumberPanel>(d).Command8); }},
  };
  return cases;
}

class WorkedOutBoxes : public DialogOnScreenTest<frmInputCalenders> {
 protected:
  // Carries out one edit. The box index has no effect for "<auto>", where the panel fills its
  // boxes itself.
  void Apply(const WorkedCase& c, ui::Form& d, const Edit& e) {
    ui::TextBox& box = c.box(d, e.box);
    // A std::string, so that the comparisons below look at the characters and not at pointers.
    const std::string keys = e.keys;
    if (keys == "<auto>") {
      c.autoFill(driver, d);
    } else if (keys == "<del>") {
      // Typing nothing serves to put the focus on the box, because the key press below goes to
      // whichever box has it.
      driver.Type(box, "");
      // With the caret at the start, Delete takes the first character: "45" becomes "5".
      box.SetSelStart(0);
      driver.Key(ui::VK_DELETE);
    } else if (keys.starts_with("=")) {
      // Replaces the whole text at once without key presses, so text such as "1a" can end up in
      // the box. A lone "=" clears it.
      box.SetText(keys.substr(1));
    } else {
      driver.Type(box, "");
      // Puts the caret behind the last character, so that new keys append and BackSpace removes
      // from the end.
      box.SetSelStart(static_cast<int>(box.Text().size()));
      driver.TypeHere(keys);
    }
    // Leaving the box: whichever box had the focus loses it at least once.
    if (c.leaveAfterEdit) {
      // Boxes 0 and 2 are the typed ones of the motion panel, the one case that sets this flag.
      // Visiting both in turn makes the focus leave either, wherever it was.
      for (int i : {0, 2}) driver.Type(c.box(d, i), "");
    }
  }
};

TEST_F(WorkedOutBoxes, FollowTheTypedBoxesAndOkTakesWhatWasTyped) {
  for (const WorkedCase& c : WorkedCases()) {
    SCOPED_TRACE(c.name);
    OnScreen(c.screen, [&](ExerciseForm& s) {
      // Starts as false, so a dialog that did not open at all fails the check below just like a
      // refused OK.
      bool closed = false;
      // Has to be set up before the press further down that opens the dialog, since the steps run
      // while it is open.
      driver.ExpectModal(std::string(c.dialog), [&](ui::Form& d) {
        c.setup(driver, d);
        for (const Edit& e : c.edits) {
          SCOPED_TRACE(std::string("box ") + std::to_string(e.box) + " " + e.keys);
          Apply(c, d, e);
          if (e.worked) {
            EXPECT_EQ(c.worked(d), e.worked);
          }
        }
        driver.Click(d, "Command1");
        closed = !d.Loaded();
        // A refused OK leaves the dialog open. Cancelling it lets the press return, and the
        // refusal is then reported as a failure.
        if (!closed) driver.Click(d, "Command2");
      });
      Press(s, screentest::kTeacherData);
      ASSERT_TRUE(closed) << "OK was refused";
      ASSERT_TRUE(gTeacherData.InputDataOk);
      c.written(gProblem);
      // Leaves only this case's function; the loop goes on with the next case.
      if (!c.answer) return;
      // A cast to a reference throws when the screen is of another type, so a wrong table row
      // cannot go on unnoticed.
      auto& screen = dynamic_cast<frmchangeUnit&>(s);
      EXPECT_EQ(ShownLine(screen), c.shown);
      driver.TypeHere(c.answer);
      Press(s, screentest::kCheck);
      EXPECT_TRUE(gScore.LastCheckRight) << "the pupil's " << c.answer << " for " << ShownLine(screen);
    });
  }
}

}  // namespace
}  // namespace ard::teacher
