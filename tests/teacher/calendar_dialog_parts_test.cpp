// The line-pair and angle panels of the calendar and measures dialog, opened from their screens.
#include "exercises/drawing/frmNhanBietGoc.h"
#include "exercises/drawing/frmsongsong_vuonggoc.h"
#include "platform/render/Png.h"
#include "teacher/CalendarDialogParts.h"
#include "teacher/frmInputCalenders.h"
#include "tests/teacher/dialog_support.h"

namespace ard::teacher {
namespace {

using SmallPanels = DialogOnScreenTest<frmInputCalenders>;

// Three openings share one screen and one global record, and each builds on the last: confirm the
// opening choices, confirm changed ones, then cancel. The cancel step relies on relation 1 left by
// the second opening, so the order matters.
TEST_F(SmallPanels, LinePairsReachTheScreen) {
  OnScreen("frmsongsong_vuonggoc", [&](ExerciseForm& f) {
    auto& s = dynamic_cast<frmsongsong_vuonggoc&>(f);
    // Confirmed at once: one parallel pair.
    gProblem.QuestionKind = 1;
    // The record starts with kind 1, yet the panel must open on option 0: its opening choice does
    // not come from the record.
    gProblem.ProblemType = 2;
    InDialog(s, [&](frmInputCalenders& d) {
      auto& p = d.PanelAs<LinePairsPanel>();
      EXPECT_TRUE(p.OptChon[0].Value());
      EXPECT_EQ(p.Cmbchon.Text(), "1");
      EXPECT_TRUE(render::WriteFormPng(d, (Pictures() / "frmInputCalenders_09.png").string()));
      driver.Click(d.Command1);
    });
    EXPECT_TRUE(gTeacherData.InputDataOk);
    EXPECT_EQ(s.Relation(), 0);
    EXPECT_EQ(s.Figures(), 1);

    InDialog(s, [&](frmInputCalenders& d) {
      auto& p = d.PanelAs<LinePairsPanel>();
      driver.Click(p.OptChon[1]);
      // List positions count from zero, so index 1 is the second entry and the screen then has 2
      // figures.
      p.Cmbchon.SetListIndex(1);
      driver.Click(d.Command1);
    });
    EXPECT_EQ(gProblem.QuestionKind, 1);
    EXPECT_EQ(s.Relation(), 1);
    EXPECT_EQ(s.Figures(), 2);

    // Cancel leaves the record as the screen had it.
    InDialog(s, [&](frmInputCalenders& d) {
      // Option 0 differs from the confirmed option 1, so a cancel that still wrote the pick would
      // show in the checks below.
      driver.Click(d.PanelAs<LinePairsPanel>().OptChon[0]);
      driver.Click(d.Command2);
    });
    EXPECT_FALSE(gTeacherData.InputDataOk);
    EXPECT_EQ(gProblem.QuestionKind, 1);
    EXPECT_EQ(s.Relation(), 1);
  });
}

TEST_F(SmallPanels, AnglesReachTheScreen) {
  OnScreen("frmNhanBietGoc", [&](ExerciseForm& f) {
    auto& s = dynamic_cast<frmNhanBietGoc&>(f);
    const struct {
      // Both numbers are zero-based positions, while the record holds one more: {2, 2} must give
      // kind 3 and 3 angles. The last row leaves kind 2, which the cancel step below expects to
      // find.
      int option, count;
    } rows[] = {{0, 0}, {2, 2}, {1, 1}};
    for (const auto& row : rows) {
      SCOPED_TRACE(row.option);
      InDialog(s, [&](frmInputCalenders& d) {
        auto& p = d.PanelAs<AnglesPanel>();
        // Each opening starts again from option 0 and "1", even right after {2, 2} was confirmed.
        EXPECT_TRUE(p.OptHoiGoc[0].Value());
        EXPECT_EQ(p.CboSoGoc.Text(), "1");
        driver.Click(p.OptHoiGoc[row.option]);
        p.CboSoGoc.SetListIndex(row.count);
        if (row.option == 2) {
          EXPECT_TRUE(render::WriteFormPng(d, (Pictures() / "frmInputCalenders_10.png").string()));
        }
        driver.Click(d.Command1);
      });
      EXPECT_TRUE(gTeacherData.InputDataOk);
      EXPECT_EQ(gProblem.QuestionKind, row.option + 1);
      EXPECT_EQ(gProblem.ProblemOption, row.count + 1);
      EXPECT_EQ(s.AskedKind(), row.option + 1);
      EXPECT_EQ(s.AngleCount(), row.count + 1);
    }
    InDialog(s, [&](frmInputCalenders& d) {
      // Option 2 would mean kind 3 if it were passed on, so a kind still at 2 shows that the pick
      // was dropped.
      driver.Click(d.PanelAs<AnglesPanel>().OptHoiGoc[2]);
      driver.Click(d.Command2);
    });
    EXPECT_EQ(gProblem.QuestionKind, 2);
    EXPECT_EQ(s.AskedKind(), 2);
  });
}

}  // namespace
}  // namespace ard::teacher
