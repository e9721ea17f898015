// The dialogs with one panel per selector: a selector without a panel opens an empty dialog whose
// OK writes nothing, and a selector outside the dialog's range opens nothing at all.
#include <gtest/gtest.h>

#include "state/ProblemRecord.h"
#include "state/TeacherData.h"
#include "teacher/frmInputCalenders.h"
#include "teacher/frmInputDiemDt.h"
#include "teacher/frmInputTQTimer.h"
#include "teacher/PhysicsPanel.h"
#include "platform/ui/App.h"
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

// The motion panel no screen opens: every kind shows a template of its own kind, the boxes take
// numbers and move on when full, OK refuses a box that holds no number and keeps only the
// template drawn, and Cancel not even that.
TEST_F(PointsDialogTest, TheMotionPanelDrawsATemplateOfTheKindPicked) {
  gProblem.ProblemType = 7;
  gProblem.ProblemSize = 99;
  OpenInMode(24, [&](frmInputDiemDt& d) {
    auto& p = d.PanelAs<PhysicsPanel>();
    for (int kind = 1; kind <= 3; ++kind) {
      p.OptTphysic[kind - 1].SetValue(true);
      EXPECT_EQ(p.Kind(), kind);
      ASSERT_FALSE(p.Templates().empty()) << kind;
      for (const auto& t : p.Templates()) EXPECT_EQ(t->TQType, kind);
      ASSERT_GE(gProblem.ProblemSize, 0);
      ASSERT_LT(static_cast<size_t>(gProblem.ProblemSize), p.Templates().size());
      EXPECT_FALSE(p.LblContent.Caption().empty()) << kind;
    }
    driver.Type(p.TxtInpPhysic[0], "12a:5,x");
    EXPECT_EQ(p.TxtInpPhysic[0].Text(), "12:5,");
    driver.Type(p.TxtInpPhysic[0], "7");
    EXPECT_EQ(p.TxtInpPhysic[0].Text(), "12:5,7");
    driver.Type(p.TxtInpPhysic[0], "8");
    EXPECT_EQ(p.TxtInpPhysic[0].Text(), "12:5,7");
    EXPECT_EQ(ui::App::Get().ActiveControl(), &p.TxtInpPhysic[1]);
    const int16_t drawn = gProblem.ProblemSize;
    // A box that holds no decimal number is refused naming it; a number in it is let through.
    d.PressOk();
    ASSERT_TRUE(d.Loaded());
    EXPECT_EQ(p.LblErrPhysic.Caption(), "Ô \"Quãng đường\" chứa \"12:5,7\", không phải là một số thập phân!");
    p.TxtInpPhysic[0].SetText("12,5");
    d.PressOk();
    EXPECT_TRUE(gTeacherData.InputDataOk);
    EXPECT_EQ(gProblem.ProblemSize, drawn);
  });
  EXPECT_EQ(gProblem.ProblemType, 7);

  gProblem.ProblemSize = 99;
  OpenInMode(24, [&](frmInputDiemDt& d) { d.Command2.Click(0); });
  EXPECT_FALSE(gTeacherData.InputDataOk);
  EXPECT_EQ(gProblem.ProblemSize, 99);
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
