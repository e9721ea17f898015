// The calculation data dialog opened from the teacher-data button of its ten screens: valid data
// makes the screen's next problem, refused data shows its message with the dialog still open,
// Cancel leaves every shared field as it was; then the behaviour of each panel's controls.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "exercises/Screens.h"
#include "platform/files/Paths.h"
#include "platform/render/Png.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Picture.h"
#include "problems/draw/Random.h"
#include "shell/frame/ExerciseForm.h"
#include "state/AppState.h"
#include "teacher/CalculationChoicePanels.h"
#include "teacher/DialogControls.h"
#include "teacher/FindXPanel.h"
#include "teacher/MoneyOperationPanel.h"
#include "teacher/NumericalExpressionPanel.h"
#include "teacher/QuantityOperationPanel.h"
#include "teacher/StoryTemplatePanels.h"
#include "teacher/TeacherDialogs.h"
#include "teacher/frmInputTinhtoanDL.h"
#include "tests/support/ScreenFixture.h"
#include "tests/teacher/dialog_support.h"

namespace ard::teacher {
namespace {

using namespace screentest;
using Dialog = frmInputTinhtoanDL;

// The panel of the mode the dialog was opened in.
QuantityOperationPanel& QuantityOf(const Dialog& d) { return d.PanelAs<QuantityOperationPanel>(); }
MoneyOperationPanel& MoneyOf(const Dialog& d) { return d.PanelAs<MoneyOperationPanel>(); }
ScalesPanel& ScalesOf(const Dialog& d) { return d.PanelAs<ScalesPanel>(); }
TwoStepStoryPanel& TwoStepOf(const Dialog& d) { return d.PanelAs<TwoStepStoryPanel>(); }
FindXPanel& FindXOf(const Dialog& d) { return d.PanelAs<FindXPanel>(); }
OneStepStoryPanel& OneStepOf(const Dialog& d) { return d.PanelAs<OneStepStoryPanel>(); }
NumericalExpressionPanel& ExpressionOf(const Dialog& d) { return d.PanelAs<NumericalExpressionPanel>(); }
ShapePairPanel& ShapesOf(const Dialog& d) { return d.PanelAs<ShapePairPanel>(); }
FigurePuzzlePanel& FigureOf(const Dialog& d) { return d.PanelAs<FigurePuzzlePanel>(); }

// One row feeds two tests. The accepting test uses valid, fields and answer; the refusing test
// uses refused, label and message. A null refused marks a panel without checks, whose label is
// null too and is then not called, so a row gives both or neither.
struct ScreenCase {
  const char* window;
  int mode;  // -1: the screen's own operation
  std::function<void(testing::TestDriver&, Dialog&)> valid;
  // Receives gProblem after OK has closed the dialog, so it judges what was stored for the screen
  // and not what the controls showed.
  std::function<void(const ProblemRecord&)> fields;
  std::string answer;  // found among the screen's expected answers or in its problem ("" to skip)
  std::function<void(testing::TestDriver&, Dialog&)> refused;
  // A function and not a reference, because the table is built while no dialog exists; the label
  // is looked up in the dialog that is open at that moment.
  const ui::Label& (*label)(const Dialog&);
  std::string message;
};

// Pairs box numbers with texts by position: {4, 5, 6} with {"250", "300", "120"} types 250 into
// box 4 and 120 into box 6. The iterator over the texts is not compared with its end, so there
// must be at least as many texts as box numbers.
void Type(testing::TestDriver& driver, ui::ControlArray<ui::TextBox>& boxes, std::initializer_list<int> at,
          std::initializer_list<const char*> texts) {
  auto t = texts.begin();
  for (int i : at) driver.Type(boxes[i], *t++);
}

// Metres and decimetres, two units, with carrying: 5 m 7 dm + 3 m 6 dm.
void MetresAdded(testing::TestDriver& driver, Dialog& d) {
  QuantityOf(d).cmbPT.SetListIndex(0);
  // The unit comes before the typing, because a change of unit empties the quantity boxes.
  QuantityOf(d).cmbDVdo.SetListIndex(3);
  driver.Click(QuantityOf(d).optKDTT[1]);
  // Carrying has to be chosen for these numbers: 7 dm + 6 dm = 13 dm, which makes 1 m 3 dm, so the
  // sum is 5 + 3 + 1 = 9 m and 3 dm.
  driver.Click(QuantityOf(d).optPTDL[1]);
  Type(driver, QuantityOf(d).txtTimeAdd, {0, 1, 2, 3}, {"5", "7", "3", "6"});
}

// The same unit and numbers as the accepted case, but the carrying option is left alone. The 13 dm
// of the minor units then break the choice of a sum without carrying, which isolates that one rule
// as the reason for the refusal.
void MetresRefused(testing::TestDriver& driver, Dialog& d) {
  QuantityOf(d).cmbPT.SetListIndex(0);
  QuantityOf(d).cmbDVdo.SetListIndex(3);
  driver.Click(QuantityOf(d).optKDTT[1]);
  Type(driver, QuantityOf(d).txtTimeAdd, {0, 1, 2, 3}, {"5", "7", "3", "6"});
}

// The two chosen options are stored by their index: CompoundUnits 1 for two units and CarryMode 1
// for carrying. The result is stored already carried, as 9 m 3 dm and not as 8 m 13 dm.
void MetresFields(const ProblemRecord& r) {
  EXPECT_EQ(r.Operation, 0);
  EXPECT_EQ(r.ProblemVariant, 1);
  EXPECT_EQ(r.UnitLevel, 3);
  EXPECT_EQ(r.CompoundUnits, 1);
  EXPECT_EQ(r.CarryMode, 1);
  EXPECT_EQ(r.Amount1Major, 5);
  EXPECT_EQ(r.Amount2Minor, 6);
  EXPECT_EQ(r.ResultMajor, 9);
  EXPECT_EQ(r.ResultMinor, 3);
}

const ui::Label& MeasureLabel(const Dialog& d) { return QuantityOf(d).lblChuyAdd; }
const ui::Label& MoneyLabel(const Dialog& d) { return MoneyOf(d).Label1; }
const ui::Label& TwoStepLabel(const Dialog& d) { return TwoStepOf(d).LblErrTQ2; }
const ui::Label& FindXLabel(const Dialog& d) { return FindXOf(d).LblErrFindX; }
const ui::Label& OneStepLabel(const Dialog& d) { return OneStepOf(d).LblErrTQ1; }
const ui::Label& ExpressionLabel(const Dialog& d) { return ExpressionOf(d).LblErrMathExpres; }

// Built at the first call and shared by both tests that walk through it. The lambdas keep no state
// of their own, so a row can be used again with another dialog.
const std::vector<ScreenCase>& Cases() {
  static const std::vector<ScreenCase> cases = {
      {"frmTinhtoanDLdoc", -1, MetresAdded, MetresFields, "", MetresRefused, MeasureLabel,
       "Lỗi: Không nhập phép toán có nhớ."},
      {"frmTinhToanDLDG", -1, MetresAdded, MetresFields, "", MetresRefused, MeasureLabel,
       "Lỗi: Không nhập phép toán có nhớ."},
      {"frmPhepToanTVN", 4,
       [](auto& driver, Dialog& d) { Type(driver, MoneyOf(d).txtTimeAdd, {4, 5, 6}, {"250", "300", "120"}); },
       [](auto& r) {
         EXPECT_EQ(r.Operation, 0);
         // No range option is clicked here, so 1 is the range the panel starts with, the one whose
         // refusal names 100 to 999. The refused row types 1000, one step past that upper end.
         EXPECT_EQ(r.MoneyRange, 1);
         EXPECT_EQ(r.TermCountOption, 0);
         EXPECT_EQ(r.Operand1, 250);
         EXPECT_EQ(r.Operand3, 120);
       },
       "", [](auto& driver, Dialog& d) { Type(driver, MoneyOf(d).txtTimeAdd, {4, 5, 6}, {"1000", "300", "120"}); }, MoneyLabel,
       "Giá trị tiền  =>100 và <=999"},
      {"frmCan", 5,
       [](auto& driver, Dialog& d) {
         // The second option of both groups is clicked because the panel starts on the first ones,
         // which store 0 and 0. A panel that stored nothing could otherwise pass unseen.
         driver.Click(ScalesOf(d).Optdv[1]);
         driver.Click(ScalesOf(d).OptThaoTacCan[1]);
       },
       [](auto& r) {
         EXPECT_EQ(r.ProblemType, 1);
         EXPECT_EQ(r.ProblemOption, 1);
       },
       "", nullptr, nullptr, ""},
      {"frmTQType1_General2", 6,
       [](auto& driver, Dialog& d) {
         driver.Click(TwoStepOf(d).OptSolution[1]);
         Type(driver, TwoStepOf(d).Txtsh, {0, 1}, {"12", "30"});
         // The third number is not typed: the panel works it out while the first two are entered,
         // here 12 + 30 = 42.
         EXPECT_EQ(TwoStepOf(d).Txtsh[2].Text(), "42");
       },
       [](auto& r) {
         // This panel stores the operation as the option's index plus one, so addition is 1 and
         // division is 4. The one-step panel below stores the bare index, where addition is 0; the
         // two must not be mixed up.
         EXPECT_EQ(r.Operation, 1);
         EXPECT_EQ(r.QuestionKind, 1);
         // The three numbers are spread over fields with other names: the first is in ResultMajor,
         // the second in ProblemOption and the computed third in ResultMinor.
         EXPECT_EQ(r.ResultMajor, 12);
         EXPECT_EQ(r.ProblemOption, 30);
         EXPECT_EQ(r.ResultMinor, 42);
       },
       "",
       [](auto& driver, Dialog& d) {
         // With subtraction the same two numbers would give 12 - 30 = -18, and the panel refuses a
         // negative number.
         driver.Click(TwoStepOf(d).OptOp[1]);
         Type(driver, TwoStepOf(d).Txtsh, {0, 1}, {"12", "30"});
       },
       TwoStepLabel, "Số thứ 2>=0!"},
      {"frmFindX", 7,
       [](auto& driver, Dialog& d) {
         FindXOf(d).CboDangToan.SetListIndex(1);
         Type(driver, FindXOf(d).txtConstA, {0, 1}, {"5", "7"});
       },
       [](auto& r) {
         // The kind of equation is stored as its list index plus one: entry 1 gives 2 here, and
         // entry 3 gives 4 in the test of the places.
         EXPECT_EQ(r.CarryMode, 2);
         EXPECT_EQ(r.Operand1, 5);
         EXPECT_EQ(r.Operand2, 7);
         // Result is the unknown itself, 5 + 7 = 12. The row also names "12" as its answer, so the
         // screen has to expect the same value from the pupil.
         EXPECT_EQ(r.Result, 12);
       },
       "12",
       [](auto& driver, Dialog& d) {
         // This kind asks for a - b >= 0, and 5 - 7 = -2 breaks it. The same numbers were fine for
         // the kind before, so the refusal comes from the kind and not from the numbers alone.
         FindXOf(d).CboDangToan.SetListIndex(2);
         Type(driver, FindXOf(d).txtConstA, {0, 1}, {"5", "7"});
       },
       FindXLabel, "Dữ liệu không hợp lệ. Điều kiện: a - b >= 0"},
      {"frmTQType1_General", 8, [](auto& driver, Dialog& d) { Type(driver, OneStepOf(d).Txtshtq1, {0, 1}, {"12", "30"}); },
       [](auto& r) {
         EXPECT_EQ(r.Operation, 0);
         EXPECT_EQ(r.ResultMajor, 12);
         EXPECT_EQ(r.ResultMinor, 30);
       },
       "",
       [](auto& driver, Dialog& d) {
         // Division must come out even here: 35 : 6 leaves a remainder of 5.
         driver.Click(OneStepOf(d).OptOp_tq1[3]);
         Type(driver, OneStepOf(d).Txtshtq1, {0, 1}, {"35", "6"});
       },
       OneStepLabel, "Số thứ nhất phải chia hết cho nhân tử!"},
      {"frmMathExpres", 9,
       [](auto& driver, Dialog& d) {
         Type(driver, ExpressionOf(d).txtSoBT, {0, 1}, {"25", "10"});
         driver.Type(ExpressionOf(d).txtDauBT[0], "-");
       },
       [](auto& r) {
         // The form is stored as its list index plus one. Nothing is picked from the list, so this
         // is the first form, X +/- Y.
         EXPECT_EQ(r.ProblemVariant, 1);
         // Result holds the first number of the expression and not its value, which would be 15.
         // The second number is in Operand1, and Operand2 stays 0 because this form has two
         // numbers.
         EXPECT_EQ(r.Result, 25);
         EXPECT_EQ(r.Operand1, 10);
         EXPECT_EQ(r.Operator1, 1);
         EXPECT_EQ(r.Operand2, 0);
       },
       "25 - 10",
       [](auto& driver, Dialog& d) {
         // The accepted numbers in reverse order: 10 - 25 would be negative, so the first number
         // must not be smaller than the second.
         Type(driver, ExpressionOf(d).txtSoBT, {0, 1}, {"10", "25"});
         driver.Type(ExpressionOf(d).txtDauBT[0], "-");
       },
       ExpressionLabel, "Lỗi: Số thứ nhất phải >= Số thứ hai"},
      {"frmPhanLoai", 10, [](auto&, Dialog& d) { ShapesOf(d).CboPhanLoai.SetListIndex(2); },
       [](auto& r) {
         // A list entry stands for a pair of shape numbers. Entry 0 gives 1 and 2, entry 2 gives 1
         // and 4, entry 5 gives 3 and 4, which fits the order 1-2, 1-3, 1-4, 2-3, 2-4, 3-4.
         EXPECT_EQ(r.LengthList[0], 1);
         EXPECT_EQ(r.LengthList[1], 4);
       },
       "", nullptr, nullptr, ""},
      {"frmXepHinh", 11,
       [](auto&, Dialog& d) {
         FigureOf(d).CboXepHinh.SetListIndex(2);
         EXPECT_NE(FigureOf(d).ImgXepHinh.Picture(), nullptr);  // the screen's own figure
       },
       [](auto& r) { EXPECT_EQ(r.ProblemOption, 3); }, "", nullptr, nullptr, ""},
  };
  return cases;
}

using CalculationDialog = DialogOnScreenTest<Dialog>;

// Each row goes the whole way: open the screen, fill the panel, press OK, compare the shared
// record, look for the answer on the screen and go on to the next problem. The steps depend on
// each other, since the record is judged after the dialog has closed and before Continue replaces
// the problem.
TEST_F(CalculationDialog, EveryScreenOpensItsModeAndValidDataMakesItsNextProblem) {
  gActivity.ActivityClass = 2;
  for (const ScreenCase& c : Cases()) {
    SCOPED_TRACE(c.window);
    OnScreen(c.window, [&](ExerciseForm& s) {
      // Taken before the dialog opens, so that the count can be compared once after the teacher's
      // problem and once after Continue.
      const int problems = gScore.ProblemCount;
      // Read before the dialog opens, because accepting the data overwrites Operation. For the two
      // measure screens the expected mode is thus whatever operation the screen had at that
      // moment, although the row then switches the panel to addition.
      const int mode = c.mode < 0 ? gProblem.Operation : c.mode;
      InDialog(s, [&](Dialog& d) {
        EXPECT_EQ(d.Mode(), mode);
        c.valid(driver, d);
        driver.Click(d.Command1);
        // Checked inside the callback, while the reference to the dialog can still be used.
        EXPECT_FALSE(d.Loaded());
      });
      EXPECT_TRUE(gTeacherData.InputDataOk);
      c.fields(gProblem);
      EXPECT_EQ(gScore.ProblemCount, problems);  // a teacher's problem does not count
      if (!c.answer.empty()) {
        // Not each screen has a label of this name; Find then gives null and the expected answers
        // are searched alone.
        const ui::Label* problem = s.Find<ui::Label>("lblDe");
        // Both places are joined into one text, so a row need not say where its answer stands:
        // "12" may be an expected answer, "25 - 10" is part of a problem.
        const std::string shown = Joined(s.ExpectedAnswers) + (problem ? problem->Caption() : "");
        EXPECT_NE(shown.find(c.answer), std::string::npos) << shown;
      }
      // Drawn before Continue is pressed, so that the picture shows the problem made from the
      // teacher's data.
      EXPECT_TRUE(render::WriteFormPng(s, (Pictures() / (std::string(c.window) + "_teacher.png")).string()));
      // Continue makes a problem of the screen's own, and this one does count. It shows that the
      // count is held back for the teacher's problem and not switched off for good.
      Press(s, kContinue);
      EXPECT_EQ(gScore.ProblemCount, problems + 1);
    });
  }
}

// Cancel is pressed after a refused OK, or after valid picks where the panel has no checks. It
// therefore has to undo whatever the panel has written by then, and not merely close an untouched
// dialog.
TEST_F(CalculationDialog, RefusedDataShowsItsMessageWithTheDialogOpenAndCancelKeepsEverything) {
  gActivity.ActivityClass = 2;
  for (const ScreenCase& c : Cases()) {
    SCOPED_TRACE(c.window);
    OnScreen(c.window, [&](ExerciseForm& s) {
      // These are copies and not references, because a panel may write into the shared record
      // while its dialog is still open.
      const ProblemRecord before = gProblem;
      const std::string subCode = gDispatch.CurrentSubCode;
      const std::vector<std::string> answers = s.ExpectedAnswers;
      InDialog(s, [&](Dialog& d) {
        if (c.refused) {
          c.refused(driver, d);
          driver.Click(d.Command1);
          // A refusal leaves the dialog loaded, InputDataOk false and the message visible. The
          // three are checked together because a message alone would not show that the data was
          // held back.
          EXPECT_TRUE(d.Loaded());
          EXPECT_FALSE(gTeacherData.InputDataOk);
          EXPECT_TRUE(c.label(d).Visible());
          EXPECT_EQ(c.label(d).Caption(), c.message);
        } else {
          c.valid(driver, d);  // a panel without checks: its picks are undone by Cancel
        }
        driver.Click(d.Command2);
        EXPECT_FALSE(d.Loaded());
      });
      EXPECT_FALSE(gTeacherData.InputDataOk);
      EXPECT_EQ(s.ExpectedAnswers, answers);
      // The sub-code is shared as well, and the auto-fill of the unknown-number panel changes it,
      // so Cancel has to bring it back with the record.
      EXPECT_EQ(gDispatch.CurrentSubCode, subCode);
      // The members in one braced list must have the same type for the loop to deduce it. A field
      // of another type goes into the second loop or gets a comparison of its own.
      for (auto field : {&ProblemRecord::ProblemOption, &ProblemRecord::ProblemVariant, &ProblemRecord::UnitLevel,
                         &ProblemRecord::ProblemType, &ProblemRecord::QuestionKind, &ProblemRecord::Operation,
                         &ProblemRecord::CarryMode, &ProblemRecord::CompoundUnits})
        EXPECT_EQ(gProblem.*field, before.*field);
      for (auto field : {&ProblemRecord::Amount1Major, &ProblemRecord::ResultMajor, &ProblemRecord::Operand1,
                         &ProblemRecord::Result})
        EXPECT_EQ(gProblem.*field, before.*field);
      // The shape panel sets this list as soon as it opens, even before OK, so its row depends on
      // Cancel restoring it.
      EXPECT_EQ(gProblem.LengthList, before.LengthList);
    });
  }
}

// One dialog is led through its states in order, and later steps build on earlier ones: the mass
// option must be on before the litre box is shown, and the area option chosen afterwards is what
// the record holds at the end.
TEST_F(CalculationDialog, MeasurePanelFollowsTheKindUnitAndFormat) {
  // Mode 3 is division, so the part with the divisor is shown in place of the one for addition.
  OpenInMode(3, [&](Dialog& d) {
    auto& p = QuantityOf(d);
    EXPECT_TRUE(p.picconDiv.Visible());
    EXPECT_FALSE(p.picConAdd.Visible());
    EXPECT_EQ(p.lblNhantu.Caption(), "Thừa số chia:");
    EXPECT_EQ(ui::App::Get().ActiveControl(), &p.txtTimeAdd[0]);
    EXPECT_EQ(p.lblChuyAdd.Caption(), "Chú ý");
    EXPECT_FALSE(p.Check1.Visible());
    EXPECT_FALSE(p.optKDTT[1].Visible());  // millimetres have no smaller unit
    EXPECT_FALSE(p.txtTimeAdd[1].Visible());
    // Letters never reach a quantity box.
    driver.Type(p.txtTimeAdd[0], "1a2");
    EXPECT_EQ(p.txtTimeAdd[0].Text(), "12");
    // Mass in kilograms and hectograms; a new unit empties the boxes.
    driver.Click(p.optTime[3]);
    EXPECT_TRUE(p.Check1.Visible());
    EXPECT_EQ(p.Check1.Caption(), "Chọn độ đo lít");
    p.cmbDVdo.SetListIndex(3);
    EXPECT_EQ(p.txtTimeAdd[0].Text(), "");
    driver.Click(p.optKDTT[1]);
    EXPECT_TRUE(p.txtTimeAdd[1].Visible());
    EXPECT_EQ(p.lblChu[0].Caption(), "kg");
    EXPECT_EQ(p.lblChu[2].Caption(), "hg");
    // The right arrow at the end of a box goes on to the next one shown.
    driver.Type(p.txtTimeAdd[0], "7");
    // Position 1 is behind the single character "7". The arrow leaves a box from its end, so the
    // caret is put there first.
    p.txtTimeAdd[0].SetSelStart(1);
    driver.Key(ui::VK_RIGHT);
    EXPECT_EQ(ui::App::Get().ActiveControl(), &p.txtTimeAdd[1]);
    // The second box is empty, its start is also its end, and one more press moves on to the
    // divisor.
    driver.Key(ui::VK_RIGHT);
    EXPECT_EQ(ui::App::Get().ActiveControl(), &p.txtNhantu);
    // Litres: the list locks on the kilogram, one unit only, labels "lit".
    driver.Click(p.Check1);
    EXPECT_FALSE(p.cmbDVdo.Enabled());
    EXPECT_EQ(p.cmbDVdo.Text(), "Kilo gam");
    EXPECT_FALSE(p.optKDTT[1].Visible());
    EXPECT_FALSE(p.txtTimeAdd[1].Visible());
    EXPECT_EQ(p.lblChu[0].Caption(), "lit");
    driver.Click(p.Check1);
    EXPECT_TRUE(p.cmbDVdo.Enabled());
    EXPECT_TRUE(p.optKDTT[1].Visible());
    EXPECT_EQ(p.lblChu[0].Caption(), "kg");
    // Area: superscripts by the unit labels.
    driver.Click(p.optTime[1]);
    p.cmbDVdo.SetListIndex(3);
    EXPECT_TRUE(p.lblMu[0].Visible());
    EXPECT_EQ(p.lblMu[0].Caption(), "2");
    EXPECT_GT(p.lblMu[0].Left(), p.lblChu[0].Left());
    // Carrying turns the auto-fill off; without carrying it fills a quantity the check accepts.
    driver.Click(p.optPTDL[1]);
    EXPECT_FALSE(p.Command3.Enabled());
    driver.Click(p.optPTDL[0]);
    driver.Click(p.Command3);
    EXPECT_FALSE(p.txtTimeAdd[0].Text().empty());
    EXPECT_FALSE(p.txtNhantu.Text().empty());
    // OK runs the panel's check on the filled quantity, so a closed dialog shows that the
    // auto-fill keeps to the rules for typed data.
    driver.Click(d.Command1);
    EXPECT_FALSE(d.Loaded());
  });
  EXPECT_TRUE(gTeacherData.InputDataOk);
  // The kind of measure is stored as its option index plus one: area is option 1 and gives 2, as
  // length gave 1 in the metre rows.
  EXPECT_EQ(gProblem.ProblemVariant, 2);
  EXPECT_EQ(gProblem.Operation, 3);
  // For a division ProblemOption holds the divisor, and the auto-fill must not offer 1 or less.
  EXPECT_GE(gProblem.ProblemOption, 2);
}

TEST_F(CalculationDialog, MoneyPanelSwapsTheThirdSumForAFactor) {
  OpenInMode(4, [&](Dialog& d) {
    auto& p = MoneyOf(d);
    // The sums use boxes 4, 5 and 6 of the array, so the first box to fill is number 4.
    EXPECT_EQ(ui::App::Get().ActiveControl(), &p.txtTimeAdd[4]);
    EXPECT_TRUE(p.picAdd.Visible());
    // This option takes the third sum away. With division chosen next, the box of the second sum
    // goes as well and the factor takes its place.
    driver.Click(p.optKPT[1]);
    EXPECT_FALSE(p.picAdd.Visible());
    p.cmbPTTien.SetListIndex(3);
    EXPECT_TRUE(p.picMult.Visible());
    EXPECT_FALSE(p.txtTimeAdd[5].Visible());
    EXPECT_EQ(p.lblNhan.Caption(), "Thừa số chia:");
    driver.Click(p.optTien[2]);
    driver.Click(p.cmdTudongsinh);
    EXPECT_FALSE(p.txtNhan.Text().empty());
    driver.Click(d.Command1);
    EXPECT_FALSE(d.Loaded());
  });
  EXPECT_EQ(gProblem.MoneyRange, 3);
  EXPECT_EQ(gProblem.Operation, 3);
  // The filled amount must divide evenly by the factor kept in ProblemOption; 12000 and 4 would
  // pass, 12001 and 4 would not.
  EXPECT_EQ(gProblem.Operand1 % gProblem.ProblemOption, 0);
  // The third range option stores 3, and the amounts drawn for it start at 10000.
  EXPECT_GE(gProblem.Operand1, 10000);
}

TEST_F(CalculationDialog, ScalesAndChoicePanelsStartOnTheirFirstEntries) {
  OpenInMode(5, [&](Dialog& d) {
    auto& p = ScalesOf(d);
    EXPECT_TRUE(p.Label2.Visible());
    // OK is pressed with nothing picked: the first option of both groups counts as the choice and
    // is stored as 0 and 0.
    driver.Click(d.Command1);
  });
  EXPECT_EQ(gProblem.ProblemType, 0);
  EXPECT_EQ(gProblem.ProblemOption, 0);
  OpenInMode(10, [&](Dialog& d) {
    auto& p = ShapesOf(d);
    // Read while the dialog is open and before OK: the panel has already put the pair of its first
    // entry into the shared record.
    EXPECT_EQ(gProblem.LengthList[0], 1);
    EXPECT_EQ(gProblem.LengthList[1], 2);
    EXPECT_FALSE(p.lblErrPhanLoaiHinh.Visible());
    p.CboPhanLoai.SetListIndex(5);
    driver.Click(d.Command1);
  });
  EXPECT_EQ(gProblem.LengthList[0], 3);
  EXPECT_EQ(gProblem.LengthList[1], 4);
  // Figures 5 and 12 stand for figure 1.
  for (int entry : {4, 11, 14}) {
    OpenInMode(11, [&](Dialog& d) {
      auto& p = FigureOf(d);
      p.CboXepHinh.SetListIndex(entry);
      driver.Click(d.Command1);
    });
    // Entries 4 and 11 are figures 5 and 12, and both are stored as 1. Entry 14 is the ordinary
    // case beside them and keeps its number, 14 + 1 = 15.
    EXPECT_EQ(gProblem.ProblemOption, entry == 14 ? 15 : 1);
  }
}

// The preview of the triangle puzzle shows each figure of the screen in its own proportions, as
// large as its square allows and centred in it; figures that are not square are not stretched.
TEST_F(CalculationDialog, TheFigurePreviewKeepsTheFiguresShape) {
  OnScreen("frmXepHinh", [&](ExerciseForm& screen) {
    InDialog(screen, [&](Dialog& d) {
      auto& p = FigureOf(d);
      const ui::Image& preview = p.ImgXepHinh;
      // The centre is taken before the first entry is picked and serves for the whole loop, so a
      // drift that builds up from figure to figure would show. Halving whole numbers can lose a
      // unit, hence the tolerance of 1 below.
      const int cx = preview.Left() + preview.Width() / 2, cy = preview.Top() + preview.Height() / 2;
      int notSquare = 0;
      for (int entry = 0; entry < p.CboXepHinh.ListCount(); ++entry) {
        SCOPED_TRACE(entry);
        p.CboXepHinh.SetListIndex(entry);
        const ui::PicturePtr picture = preview.Picture();
        ASSERT_NE(picture, nullptr);
        // One side is turned into a double first; whole-number division would make a picture of
        // 3000 by 2000 look square, with a ratio of 1.
        const double shape = static_cast<double>(picture->WidthTwips()) / picture->HeightTwips();
        if (std::abs(shape - 1) > 0.05) ++notSquare;
        EXPECT_NEAR(static_cast<double>(preview.Width()) / preview.Height(), shape, 0.01);
        // The longer side fills the square of 2600 and the other follows the ratio: a picture half
        // as wide as tall would be shown 1300 by 2600.
        EXPECT_EQ(std::max(preview.Width(), preview.Height()), 2600);
        EXPECT_NEAR(preview.Left() + preview.Width() / 2, cx, 1);
        EXPECT_NEAR(preview.Top() + preview.Height() / 2, cy, 1);
        // The pictures are saved for the first figure that is not square. The count alone would
        // not do, since it stays at 1 through the square figures that come after it.
        if (std::abs(shape - 1) > 0.05 && notSquare == 1) {
          EXPECT_TRUE(render::WriteFormPng(d, (Pictures() / "frmInputTinhtoanDL_11_figure.png").string()));
          EXPECT_TRUE(render::WriteFormPng(d, (Pictures() / "frmInputTinhtoanDL_11_figure_180.png").string(), 1.8));
        }
      }
      // With square figures alone, a stretched preview could not be told from a right one, so the
      // loop would prove nothing.
      EXPECT_GT(notSquare, 0) << "some figure is wider than tall or taller than wide";
      driver.Click(d.Command2);
    });
  });
}

TEST_F(CalculationDialog, WordProblemTemplatesArePagedAndTheThirdNumberComputed) {
  OpenInMode(6, [&](Dialog& d) {
    auto& p = TwoStepOf(d);
    EXPECT_EQ(ui::App::Get().ActiveControl(), &p.Txtsh[0]);
    // The paging below needs a filled list: an empty one would make the last index -1, and that
    // index is used to read a template.
    ASSERT_FALSE(p.Templates().empty());
    EXPECT_EQ(p.Lblde.Caption().substr(0, 3), "   ");
    EXPECT_EQ(p.Lblde.Caption().find('+'), std::string::npos);
    // Paging stops at both ends of the list.
    while (p.TemplateIndex() > 0) driver.Click(p.CmdPrevious);
    driver.Click(p.CmdPrevious);
    EXPECT_EQ(p.TemplateIndex(), 0);
    const int last = static_cast<int>(p.Templates().size()) - 1;
    while (p.TemplateIndex() < last) driver.Click(p.CmdNext);
    driver.Click(p.CmdNext);
    EXPECT_EQ(p.TemplateIndex(), last);
    // Read after the paging, because the label belongs to the template now shown. A vType2 of 1 is
    // addition there, and the other value is labelled as subtraction.
    const int16_t second = p.Templates()[static_cast<size_t>(last)]->vType2;
    EXPECT_EQ(p.LblPt2.Caption(), second == 1 ? "Cộng" : "Trừ");
    // Division: the quotient shows while typing, and a remainder is refused.
    driver.Click(p.OptOp[3]);
    EXPECT_EQ(p.Txtsh[0].Text(), "");
    Type(driver, p.Txtsh, {0, 1}, {"7", "2"});
    // 7 : 2 = 3.5 is shown as it stands. The panel does not round it or hide it while typing; the
    // remainder is judged when OK is pressed.
    EXPECT_EQ(p.Txtsh[2].Text(), "3.5");
    driver.Click(d.Command1);
    EXPECT_EQ(p.LblErrTQ2.Caption(), "Số thứ nhất phải chia hết cho thừa số!");
    driver.Click(p.CmdAuto);
    driver.Click(d.Command1);
    EXPECT_FALSE(d.Loaded());
  });
  EXPECT_EQ(gProblem.Operation, 4);
  // An even division read backwards: the first number equals the factor in ProblemOption times the
  // quotient in ResultMinor.
  EXPECT_EQ(gProblem.ResultMajor, gProblem.ProblemOption * gProblem.ResultMinor);
  OpenInMode(8, [&](Dialog& d) {
    auto& p = OneStepOf(d);
    EXPECT_EQ(ui::App::Get().ActiveControl(), &p.Txtshtq1[0]);
    driver.Click(p.OptOp_tq1[2]);
    EXPECT_EQ(p.lblTQ1[4].Caption(), "Nhân tử:(p)");
    Type(driver, p.Txtshtq1, {0, 1}, {"12", "4"});
    // A marker put in behind the panel's back. For multiplication the factor 4 goes into
    // ProblemOption and ResultMinor must stay untouched, whereas addition stores its second number
    // there; finding 99 afterwards shows that OK did not write the field.
    gProblem.ResultMinor = 99;
    driver.Click(d.Command1);
  });
  EXPECT_EQ(gProblem.ProblemOption, 4);
  EXPECT_EQ(gProblem.ResultMinor, 99);
}

TEST_F(CalculationDialog, AMissingTemplateFileIsRefusedInsideTheDialog) {
  const std::filesystem::path folder = std::filesystem::path(ARDELUNE_TEST_TMP) / "broken";
  std::filesystem::create_directories(folder / "Common" / "AnhDem" / "50x50");
  // The template files do exist in this folder, but hold nothing beyond a line end. What the
  // panels meet is a file without a usable template.
  for (const char* file : {"ContentQ.gif", "debaitd2.gif"})
    std::ofstream(folder / "Common" / "AnhDem" / "50x50" / file) << "\r\n";
  // The path is changed before the dialogs open, since the panels report the broken file as soon
  // as they are shown.
  files::SetAppPath(folder.string());
  for (int mode : {6, 8}) {
    SCOPED_TRACE(mode);
    OpenInMode(mode, [&](Dialog& d) {
      const ui::Label& label = mode == 6 ? TwoStepOf(d).LblErrTQ2 : OneStepOf(d).LblErrTQ1;
      EXPECT_TRUE(label.Visible());
      EXPECT_EQ(label.Caption(), mode == 6 ? "Du lieu da bi loi, ban co the cho dia vao cai dat lai de sua chua loi nay!"
                                           : "Lỗi file ContentQ.gif. Bạn hãy gỡ chương trình đi rồi cài lại.");
      ui::ControlArray<ui::TextBox>& boxes = mode == 6 ? TwoStepOf(d).Txtsh : OneStepOf(d).Txtshtq1;
      // Good numbers are typed and the auto-fill and paging buttons pressed on purpose: without a
      // template none of this may crash or make OK accept the data.
      Type(driver, boxes, {0, 1}, {"12", "4"});
      driver.Click(mode == 6 ? TwoStepOf(d).CmdAuto : OneStepOf(d).Command9);
      driver.Click(mode == 6 ? TwoStepOf(d).CmdNext : OneStepOf(d).CmdNextTq1);
      driver.Click(d.Command1);
      EXPECT_TRUE(d.Loaded());
      EXPECT_FALSE(gTeacherData.InputDataOk);
      driver.Click(d.Command2);
    });
  }
  // The path is shared by the whole process, so it has to be put back or the tests that run
  // afterwards would look in the broken folder.
  files::SetAppPath(ARDELUNE_APP_DIR);
}

TEST_F(CalculationDialog, UnknownPanelOffersThePlacesOfItsKind) {
  OpenInMode(7, [&](Dialog& d) {
    auto& p = FindXOf(d);
    EXPECT_EQ(ui::App::Get().ActiveControl(), &p.txtConstA[0]);
    // Every choice of the sum draws two or three known numbers afresh.
    bool two = false, three = false;
    // The number of known values is drawn at random, so the choice is repeated until both cases
    // have been seen, at most 40 times. Each turn also checks that the controls agree with the
    // case it got.
    for (int i = 0; i < 40 && !(two && three); ++i) {
      // The kind is left and chosen again, so that each turn is a new choice of the sum and makes
      // a new draw.
      p.CboDangToan.SetListIndex(1);
      p.CboDangToan.SetListIndex(0);
      const bool c = p.txtConstA[2].Visible();
      (c ? three : two) = true;
      EXPECT_EQ(p.OptViTriBien[2].Visible(), c);
      EXPECT_EQ(p.OptViTriBien[0].Caption(), c ? "x + a + b = c" : "x + a = b");
      // A new choice of the kind goes back to the first place for the unknown, whatever the draw
      // was.
      EXPECT_EQ(p.Position(), 1);
    }
    EXPECT_TRUE(two && three);
    // Kinds with one equation show it beside the places.
    p.CboDangToan.SetListIndex(4);
    EXPECT_FALSE(p.Frame10.Visible());
    EXPECT_TRUE(p.LblViTriKhac.Visible());
    EXPECT_EQ(p.LblViTriKhac.Caption(), "x : a = b");
    p.CboDangToan.SetListIndex(3);
    EXPECT_EQ(p.OptViTriBien[1].Caption(), "a x X = b");
    // These three options are stored by index plus one as well: OptKieuBien[2] becomes
    // ProblemVariant 3, and the two second options become the 2 in CompoundUnits and in
    // ProblemType.
    driver.Click(p.OptViTriBien[1]);
    driver.Click(p.OptKieuBien[2]);
    driver.Click(p.OptCachGiai[1]);
    // The auto-fill uses the generator of the kind.
    driver.Click(p.Command6);
    EXPECT_EQ(gDispatch.CurrentSubCode, "FFX2201");
    EXPECT_FALSE(p.txtConstA[0].Text().empty());
    driver.Click(d.Command1);
    EXPECT_FALSE(d.Loaded());
  });
  EXPECT_EQ(gProblem.CarryMode, 4);
  EXPECT_EQ(gProblem.CompoundUnits, 2);
  EXPECT_EQ(gProblem.ProblemVariant, 3);
  EXPECT_EQ(gProblem.ProblemType, 2);
  // a x X = b, so the unknown times the first number gives the second. The product is worked out
  // in 64 bits so that it cannot overflow.
  EXPECT_EQ(static_cast<int64_t>(gProblem.Result) * gProblem.Operand1, gProblem.Operand2);
}

TEST_F(CalculationDialog, ExpressionRangesFollowTheFormAndTheAutoFillPassesTheCheck) {
  OpenInMode(9, [&](Dialog& d) {
    auto& p = ExpressionOf(d);
    EXPECT_EQ(p.CboKieuBT.Text(), "Hỗn hợp");
    EXPECT_EQ(p.CboDangCuthe.Text(), "X +/- Y");
    EXPECT_EQ(p.TxtPvi1[0].Text(), "10");
    EXPECT_EQ(p.TxtPvi1[1].Text(), "99");
    // The length limit follows the upper bound: two digits for 99, and three once the range
    // reaches 999.
    EXPECT_EQ(p.TxtPvi1[0].MaxLength(), 2);
    EXPECT_FALSE(p.CboPvi2.Enabled());
    EXPECT_FALSE(p.txtSoBT[2].Visible());
    // Form 5: both ranges, the larger digit choice sets both.
    p.CboDangCuthe.SetListIndex(4);
    EXPECT_EQ(p.CboPvi2.Text(), "1 chữ số");
    EXPECT_EQ(p.TxtPvi2[0].Text(), "10");
    EXPECT_EQ(p.TxtPvi2[1].Text(), "99");
    // Both lists are set to the same digit choice. The upper bound becomes 999, while the lower
    // one stays at 10.
    p.CboPvi1.SetListIndex(2);
    p.CboPvi2.SetListIndex(2);
    EXPECT_EQ(p.TxtPvi2[0].Text(), "10");
    EXPECT_EQ(p.TxtPvi2[1].Text(), "999");
    EXPECT_EQ(p.TxtPvi2[0].MaxLength(), 3);
    // A capital X is no sign.
    p.CboDangCuthe.SetListIndex(2);
    Type(driver, p.txtSoBT, {0, 1}, {"12", "3"});
    driver.Type(p.txtDauBT[0], "X");
    driver.Click(p.CmdMathExpresTestData);
    EXPECT_EQ(p.LblErrMathExpres.Caption(), "Lỗi: Dấu của phép toán sai hoặc không khớp với dạng toán đã chọn!");
    // SetText replaces the refused X. With the colon the expression is 12 : 3, which comes out
    // even and passes.
    p.txtDauBT[0].SetText(":");
    driver.Click(p.CmdMathExpresTestData);
    EXPECT_EQ(p.LblErrMathExpres.Caption(), "Dữ liệu hợp lệ!");
    // The check button gives a verdict and nothing more; it leaves the dialog open even when the
    // data passes.
    EXPECT_TRUE(d.Loaded());
    // An emptied range box stops the auto-fill.
    p.TxtPvi1[1].SetText("");
    driver.Click(p.Command7);
    EXPECT_EQ(p.LblErrMathExpres.Caption(), "Bạn chưa nhập đúng phạm vi dữ liệu!");
    // Every form's auto-fill gives an expression the check accepts.
    for (int form = 0; form < 10; ++form)
      for (int seed = 0; seed < 25; ++seed) {
        // Each pair gets a seed of its own from 0 to 249, for example 37 for seed 3 and form 7, so
        // a failing draw can be repeated alone.
        SeedRandom(static_cast<uint32_t>(seed * 10 + form));
        // Choosing the form also has to fill the range boxes again; the bound emptied above would
        // otherwise stop the auto-fill.
        p.CboDangCuthe.SetListIndex(form);
        driver.Click(p.Command7);
        driver.Click(p.CmdMathExpresTestData);
        EXPECT_EQ(p.LblErrMathExpres.Caption(), "Dữ liệu hợp lệ!")
            << p.CboDangCuthe.Text() << ": " << p.txtSoBT[0].Text() << p.txtDauBT[0].Text() << p.txtSoBT[1].Text()
            << p.txtDauBT[1].Text() << p.txtSoBT[2].Text();
      }
    driver.Click(d.Command1);
    EXPECT_FALSE(d.Loaded());
  });
  // The loop ends on list entry 9, so the expression that OK accepts is of form 10.
  EXPECT_EQ(gProblem.ProblemVariant, 10);
}

// "Dữ liệu hợp lệ!" is a pass: it is not written in the ink of a refusal, and a refusal after it
// (from the check button, from OK or from the auto-fill) is written in that ink again.
TEST_F(CalculationDialog, TheExpressionCheckShowsAPassApartFromARefusal) {
  OpenInMode(9, [&](Dialog& d) {
    auto& p = ExpressionOf(d);
    const ui::Label& verdict = p.LblErrMathExpres;
    // Caption and ink are compared together, because a right text in the ink of the verdict before
    // it is what this test looks for.
    auto expect = [&](const char* caption, bool passed) {
      EXPECT_TRUE(verdict.Visible());
      EXPECT_EQ(verdict.Caption(), caption);
      EXPECT_EQ(verdict.ForeColor(), passed ? controls::kPassedInk : controls::kRefusalInk) << caption;
    };
    Type(driver, p.txtSoBT, {0, 1}, {"25", "10"});
    driver.Type(p.txtDauBT[0], "-");
    driver.Click(p.CmdMathExpresTestData);
    expect("Dữ liệu hợp lệ!", true);
    EXPECT_TRUE(render::WriteFormPng(d, (Pictures() / "frmInputTinhtoanDL_9_passed.png").string()));
    p.txtSoBT[0].SetText("5");
    driver.Click(p.CmdMathExpresTestData);
    expect("Lỗi: Số thứ nhất phải >= Số thứ hai", false);
    p.txtSoBT[0].SetText("25");
    driver.Click(p.CmdMathExpresTestData);
    expect("Dữ liệu hợp lệ!", true);
    // The number is changed after a pass and OK is pressed without a new check. OK must judge the
    // boxes as they are now, 5 - 10, and not rely on the earlier pass.
    p.txtSoBT[0].SetText("5");
    driver.Click(d.Command1);
    EXPECT_TRUE(d.Loaded());
    expect("Lỗi: Số thứ nhất phải >= Số thứ hai", false);
    p.txtSoBT[0].SetText("25");
    // A pass comes first, so that the refusal of the auto-fill has to change the ink and does not
    // simply inherit it.
    driver.Click(p.CmdMathExpresTestData);
    p.TxtPvi1[1].SetText("");
    driver.Click(p.Command7);
    expect("Bạn chưa nhập đúng phạm vi dữ liệu!", false);
    driver.Click(d.Command2);
  });
}

TEST_F(CalculationDialog, EveryPanelLooksRight) {
  for (int mode = 0; mode <= 11; ++mode) {
    OpenInMode(mode, [&](Dialog& d) {
      // Modes 5, 10 and 11 have no checks: OK would accept them and close the dialog before the
      // picture is drawn. The others refuse empty boxes and stay open with their message.
      if (mode != 5 && mode < 10) driver.Click(d.Command1);  // with the refusal of an empty panel
      EXPECT_TRUE(
          render::WriteFormPng(d, (Pictures() / ("frmInputTinhtoanDL_" + std::to_string(mode) + ".png")).string()));
    });
  }
}

}  // namespace
}  // namespace ard::teacher
