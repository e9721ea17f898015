/*
 * Runs table rows about the points dialog through two checks, one for data that OK accepts and one
 * for data that it refuses. A PointsCase names the screen and brings callbacks that fill the
 * panel, find its message label and inspect the record; the fixture itself opens the screen, then
 * the dialog on top of it, and clicks the buttons. Results come back through the globals
 * gTeacherData, gProblem and gScore, so they are read after the dialog closes and before the
 * screen is sent on to another problem.
 */
#pragma once
// The points dialog opened from a screen's teacher-data button: valid data makes the screen's
// next problem (without counting it), refused data shows its message in the panel's label with
// the dialog open, and Cancel then leaves the fields the screen reads as they were.
#include <functional>
#include <string>
#include <vector>

#include "platform/render/Png.h"
#include "platform/ui/Label.h"
#include "shell/frame/ExerciseForm.h"
#include "state/AppState.h"
#include "teacher/frmInputDiemDt.h"
#include "tests/teacher/dialog_support.h"

namespace ard::teacher {

// The two filling callbacks must leave the dialog open and not press OK, because the fixture takes
// a picture or clicks Command1 after them.
struct PointsCase {
  const char* window;
  std::function<void(testing::TestDriver&, frmInputDiemDt&)> valid;
  std::function<void(const ProblemRecord&)> fields;
  std::string answer;  // found in the screen's expected answers or shown texts ("" to skip)
  std::function<void(testing::TestDriver&, frmInputDiemDt&)> refused;
  std::function<const ui::Label&(frmInputDiemDt&)> label;
  std::string message;
};

// The screen's expected answers, then the captions of its visible labels.
inline std::string ShownOn(ExerciseForm& s) {
  std::string shown = Joined(s.ExpectedAnswers);
  // The bar after each caption keeps neighbours apart: labels "2" and "5" give "2|5|", in which a
  // search for "25" finds nothing.
  for (ui::Control* c : s.AllControls())
    if (auto* l = dynamic_cast<ui::Label*>(c); l && l->Visible()) shown += l->Caption() + "|";
  return shown;
}

class PointsDialogTest : public DialogOnScreenTest<frmInputDiemDt> {
 protected:
  void ValidDataMakesTheNextProblem(const PointsCase& c) {
    SCOPED_TRACE(c.window);
    OnScreen(c.window, [&](ExerciseForm& s) {
      // Taken before the dialog opens, as the reference for both counts below: starting from 4, it
      // must still be 4 after OK and become 5 only after Continue.
      const int problems = gScore.ProblemCount;
      InDialog(s, [&](frmInputDiemDt& d) {
        c.valid(driver, d);
        // The picture has to come before the click, since accepted data closes the dialog.
        EXPECT_TRUE(render::WriteFormPng(d, (Pictures() / (std::string(c.window) + "_data.png")).string()));
        driver.Click(d.Command1);
        EXPECT_FALSE(d.Loaded());
      });
      EXPECT_TRUE(gTeacherData.InputDataOk);
      c.fields(gProblem);
      EXPECT_EQ(gScore.ProblemCount, problems);
      if (!c.answer.empty()) {
        EXPECT_NE(ShownOn(s).find(c.answer), std::string::npos) << ShownOn(s);
      }
      EXPECT_TRUE(render::WriteFormPng(s, (Pictures() / (std::string(c.window) + "_teacher.png")).string()));
      Press(s, screentest::kContinue);
      EXPECT_EQ(gScore.ProblemCount, problems + 1);
    });
  }

  void RefusedDataStaysAndCancelKeepsEverything(const PointsCase& c) {
    SCOPED_TRACE(c.window);
    OnScreen(c.window, [&](ExerciseForm& s) {
      // A copy by value, as the dialog works on the global record itself; a reference would
      // compare the record with itself.
      const ProblemRecord before = gProblem;
      const std::vector<std::string> answers = s.ExpectedAnswers;
      InDialog(s, [&](frmInputDiemDt& d) {
        c.refused(driver, d);
        driver.Click(d.Command1);
        EXPECT_TRUE(d.Loaded());
        EXPECT_FALSE(gTeacherData.InputDataOk);
        EXPECT_TRUE(c.label(d).Visible());
        EXPECT_EQ(c.label(d).Caption(), c.message);
        EXPECT_TRUE(render::WriteFormPng(d, (Pictures() / (std::string(c.window) + "_refused.png")).string()));
        driver.Click(d.Command2);
        EXPECT_FALSE(d.Loaded());
      });
      EXPECT_FALSE(gTeacherData.InputDataOk);
      EXPECT_EQ(s.ExpectedAnswers, answers);
      // A braced list in a range-for needs elements of one type, so the member pointers are split
      // into loops by field type. A new field of the record is compared only once it is added to
      // one of them.
      for (auto field : {&ProblemRecord::ProblemOption, &ProblemRecord::ProblemVariant, &ProblemRecord::ProblemMax,
                         &ProblemRecord::UnitLevel, &ProblemRecord::ProblemType, &ProblemRecord::QuestionKind,
                         &ProblemRecord::ProblemSize, &ProblemRecord::PictureKind, &ProblemRecord::ResultDecimals})
        EXPECT_EQ(gProblem.*field, before.*field);
      for (auto field : {&ProblemRecord::Amount1Major, &ProblemRecord::ResultMajor, &ProblemRecord::ResultMinor,
                         &ProblemRecord::Operand1, &ProblemRecord::Operand2, &ProblemRecord::Operand3})
        EXPECT_EQ(gProblem.*field, before.*field);
      for (auto field : {&ProblemRecord::RealValue1, &ProblemRecord::RealValue2, &ProblemRecord::RealValue3})
        EXPECT_EQ(gProblem.*field, before.*field);
      EXPECT_EQ(gProblem.ValueList, before.ValueList);
      EXPECT_EQ(gProblem.ProblemData.List(), before.ProblemData.List());
    });
  }
};

}  // namespace ard::teacher
