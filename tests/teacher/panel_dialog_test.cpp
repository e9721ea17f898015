// The dialogs with one panel per selector: a selector without a panel opens an empty dialog whose
// OK writes nothing, and a selector outside the dialog's range opens nothing at all.
#include <gtest/gtest.h>

#include "state/ProblemRecord.h"
#include "state/TeacherData.h"
#include "teacher/frmInputCalenders.h"
#include "teacher/frmInputDiemDt.h"
#include "teacher/frmInputTQTimer.h"
#include "tests/teacher/dialog_support.h"

namespace ard::teacher {
namespace {

using PointsDialogTest = DialogOnScreenTest<frmInputDiemDt>;

TEST_F(PointsDialogTest, TheSelectorWithoutAPanelConfirmsAndWritesNothing) {
  gProblem.ProblemType = 7;
  OpenInMode(13, [](frmInputDiemDt& d) {
    EXPECT_NE(d.Panel(), nullptr);
    d.PressOk();
  });
  EXPECT_TRUE(gTeacherData.InputDataOk);
  EXPECT_EQ(gProblem.ProblemType, 7);
}

TEST_F(PointsDialogTest, SelectorsOutsideEveryDialogOpenNothing) {
  gTeacherData.InputDataOk = true;
  gTeacherData.InputDataMode = 33;
  EXPECT_FALSE(frmInputDiemDt::HasPanel());
  EXPECT_TRUE(OpenTeacherDialog("frmInputDiemDt"));
  EXPECT_FALSE(gTeacherData.InputDataOk);

  gTeacherData.InputDataMode = 0;
  EXPECT_FALSE(frmInputTQTimer::HasPanel());
  for (const char* code : {"", "00", "11", "1", "x1", "001"}) {
    gTeacherData.InputDataCode = code;
    EXPECT_FALSE(frmInputCalenders::HasPanel()) << code;
  }
}

}  // namespace
}  // namespace ard::teacher
