// The plane-figure and cuboid panels of the multi-panel data dialog: their checks at the edges of
// each shape, and the panels opened as the perimeter and area screen opens them.
#include <string>

#include "platform/render/Png.h"
#include "teacher/FigurePanels.h"
#include "teacher/frmInputData2.h"
#include "tests/teacher/dialog_support.h"

namespace ard::teacher {
namespace {

// Each row is one shape with a problem kind, 1 for the perimeter and 2 for the area. The limits
// depend on both: a second side of 120 passes for the perimeter of shape 2, where 250 is the top,
// and fails for its area, where 100 is.
TEST(FigurePanels, PlaneFigureMeasuresByShapeAndKind) {
  const struct {
    // The entry lists shape, kind, unit, the flag for the screen's own problems and the three
    // typed texts. Boxes a shape does not use may stay empty.
    PlaneFigureEntry entry;
    std::string message;
    // The values expected in RealValue2, RealValue3 and RealValue4. Two sides are put in order, so
    // 120 and 50 are stored as 50 and 120; a lone side goes to the small place and leaves the
    // large one at 0.
    double small, large, height;
  } rows[] = {
      {{1, 1, 0, false, "9", "", ""}, "Lỗi: Cạnh dài: phải > =10 và <=250", 0, 0, 0},
      {{1, 2, 0, false, "250", "", ""}, "", 250, 0, 0},
      {{2, 2, 0, false, "50", "120", ""}, "Lỗi: Cạnh thứ hai dài:phải > =10 và <=100", 0, 0, 0},
      {{2, 1, 0, false, "50", "120", ""}, "", 50, 120, 0},
      {{2, 1, 0, false, "120", "50", ""}, "", 50, 120, 0},
      // Both boxes fail; the last rule that fails is shown.
      {{2, 1, 0, false, "", "300", ""}, "Lỗi: Cạnh thứ hai dài:phải > =10 và <=250", 0, 0, 0},
      {{3, 1, 0, false, "10", "1000", ""}, "", 10, 1000, 0},
      {{3, 2, 0, false, "40", "", "101"}, "Lỗi: Đường cao dài:phải > =10 và <=100", 0, 0, 0},
      {{3, 2, 0, false, "40", "", "30"}, "", 40, 0, 30},
      {{4, 2, 0, false, "", "30", ""}, "Lỗi: Đường chéo thứ nhất:phải > =10 và <=100", 0, 0, 0},
      {{5, 2, 0, false, "30", "20", "15"}, "", 20, 30, 15},
      {{5, 2, 0, false, "30", "20", "5"}, "Lỗi: Đường cao dài:phải > =10 và <=100", 0, 0, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.entry.shape) + ": " + row.entry.first + " " + row.entry.second);
    ProblemRecord r;
    std::string message;
    EXPECT_EQ(CheckPlaneFigureData(row.entry, r, message), row.message.empty());
    EXPECT_EQ(message, row.message);
    // The zeros in the refused rows are fillers: the measures of a refused entry are not compared.
    if (!row.message.empty()) continue;
    EXPECT_EQ(r.ProblemVariant, row.entry.shape);
    EXPECT_EQ(r.ProblemOption, 0);
    EXPECT_DOUBLE_EQ(r.RealValue2, row.small);
    EXPECT_DOUBLE_EQ(r.RealValue3, row.large);
    EXPECT_DOUBLE_EQ(r.RealValue4, row.height);
  }
  // With the screen's own problems nothing is checked and no measure written.
  ProblemRecord r;
  // Set to a value other than the entry's unit of 0, so that a write by the check would show.
  r.UnitLevel = 3;
  std::string message;
  // The flag for the screen's own problems lets three empty texts through. ProblemOption becomes 1
  // and the shape's kind is still stored, but the unit stays as it was.
  ASSERT_TRUE(CheckPlaneFigureData({2, 2, 0, true, "", "", ""}, r, message));
  EXPECT_EQ(r.ProblemOption, 1);
  EXPECT_EQ(r.UnitLevel, 3);
  EXPECT_EQ(r.ProblemType, 2);
}

// Shape 0 is the cube and 1 the cuboid. Edges may be fractions and reach 50 inclusive. The cube
// has separate refusals for an empty box and for a zero, while the cuboid gives one message for
// both; the two shapes also word the upper limit differently.
TEST(FigurePanels, CubeAndCuboidEdges) {
  const struct {
    CubeEntry entry;
    std::string message;
  } rows[] = {
      {{0, 1, 1, 0, "12.5", "", ""}, ""},
      {{0, 1, 1, 0, "", "", ""}, "Bạn chưa nhập đủ dữ liệu!"},
      {{0, 1, 1, 0, "0", "", ""}, "Dữ liệu chưa hợp lệ hoặc chưa nhập đủ!"},
      {{0, 3, 1, 0, "51", "", ""}, "Dữ liệu nhập không cho phép lớn hơn 50!"},
      {{1, 3, 1, 0, "20", "0", "10"}, "Dữ liệu chưa hợp lệ hoặc chưa nhập đủ!"},
      {{1, 3, 1, 0, "20", "", "10"}, "Dữ liệu chưa hợp lệ hoặc chưa nhập đủ!"},
      {{1, 3, 1, 0, "60", "40", "30"}, "Nhập dữ liệu không vượt quá 50!"},
      {{1, 2, 2, 1, "50", "40", "30"}, ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.entry.edge1 + " " + row.entry.edge2 + " " + row.entry.edge3);
    ProblemRecord r;
    std::string message;
    EXPECT_EQ(CheckCubeData(row.entry, r, message), row.message.empty());
    EXPECT_EQ(message, row.message);
  }
  ProblemRecord r;
  std::string message;
  // The 9s stand in boxes a cube ignores; the second must not reach RealValue2. The entry's
  // numbers are shape, question, unit and size, in that order.
  ASSERT_TRUE(CheckCubeData({0, 2, 3, 1, "12.5", "9", "9"}, r, message));
  EXPECT_DOUBLE_EQ(r.RealValue1, 12.5);
  EXPECT_EQ(r.RealValue2, 0);  // a cube reads one edge
  EXPECT_EQ(r.QuestionKind, 2);
  EXPECT_EQ(r.UnitLevel, 3);
  EXPECT_EQ(r.ProblemSize, 1);
  ASSERT_TRUE(CheckCubeData({1, 3, 1, 0, "50", "40", "30"}, r, message));
  EXPECT_DOUBLE_EQ(r.RealValue3, 30);
  EXPECT_EQ(r.ProblemType, 1);
}

using FigureDialog = DialogOnScreenTest<frmInputData2>;

// Cancels a first visit after changing the shape and the template option, then corrects a refused
// side and follows the accepted measures to the screen.
TEST_F(FigureDialog, PerimeterAndAreaScreenTakesTheTypedMeasures) {
  OnScreen("frmGeomRectangle", [&](ExerciseForm& s) {
    // The whole record is copied so the fields the picks would change can be compared after
    // Cancel.
    const ProblemRecord before = gProblem;
    InDialog(s, [&](frmInputData2& d) {
      PlaneFigurePanel& p = d.PanelAs<PlaneFigurePanel>();
      EXPECT_TRUE(p.PicGeomRectangle.Visible());
      EXPECT_EQ(p.cmbHinh.Text(), "Hình vuông");
      EXPECT_EQ(p.CboDvi.Text(), "milimet");
      EXPECT_FALSE(p.txtCanh[1].Visible());
      // A rhombus is asked for its area only.
      p.cmbHinh.SetListIndex(3);
      // List index 3 is shape 4. Picking it disables the perimeter and moves the choice to the
      // area, and the units turn into square units with it.
      EXPECT_FALSE(p.OptDangToan[0].Enabled());
      EXPECT_TRUE(p.OptDangToan[1].Value());
      EXPECT_EQ(p.CboDvi.Text(), "milimet vuông");
      EXPECT_EQ(p.LblCanh[0].Caption(), "Đường chéo thứ nhất:");
      // Templates switch the typed rows off; Cancel leaves the record as it was.
      driver.Click(p.optSinhDL[1]);
      EXPECT_FALSE(p.txtCanh[0].Enabled());
      driver.Click(d.Command2);
    });
    EXPECT_FALSE(gTeacherData.InputDataOk);
    EXPECT_EQ(gProblem.ProblemVariant, before.ProblemVariant);
    EXPECT_EQ(gProblem.ProblemOption, before.ProblemOption);

    InDialog(s, [&](frmInputData2& d) {
      PlaneFigurePanel& p = d.PanelAs<PlaneFigurePanel>();
      // Index 1 is shape 2. The unit list below stores its index as it stands, so index 1 gives
      // UnitLevel 1.
      p.cmbHinh.SetListIndex(1);
      driver.Click(p.OptDangToan[1]);
      p.CboDvi.SetListIndex(1);
      driver.Type(p.txtCanh[0], "4a5");
      EXPECT_EQ(p.txtCanh[0].Text(), "45");
      driver.Type(p.txtCanh[1], "120");
      driver.Click(d.Command1);
      EXPECT_TRUE(d.Loaded());
      // 120 would pass for a perimeter, but the area question caps the side at 100.
      EXPECT_EQ(p.LblErr.Caption(), "Lỗi: Cạnh thứ hai dài:phải > =10 và <=100");
      p.txtCanh[1].SetText("32");
      driver.Click(d.Command1);
      EXPECT_FALSE(d.Loaded());
    });
    EXPECT_TRUE(gTeacherData.InputDataOk);
    EXPECT_EQ(gProblem.ProblemVariant, 2);
    EXPECT_EQ(gProblem.ProblemType, 2);
    EXPECT_EQ(gProblem.UnitLevel, 1);
    // Typed as 45 and then 32, the sides reach the record in order, the smaller one first.
    EXPECT_DOUBLE_EQ(gProblem.RealValue2, 32);
    EXPECT_DOUBLE_EQ(gProblem.RealValue3, 45);
    EXPECT_TRUE(render::WriteFormPng(s, (Pictures() / "frmGeomRectangle_teacher.png").string()));
  });
}

// Opens the cube panel by its mode number without a screen behind it, and checks that what the
// generator fills in gets past the panel's own check.
TEST_F(FigureDialog, CubePanelGeneratesEdgesItsCheckAccepts) {
  OpenInMode(3, [&](frmInputData2& d) {
    CubePanel& p = d.PanelAs<CubePanel>();
    EXPECT_TRUE(p.PicCube.Visible());
    EXPECT_EQ(ui::App::Get().ActiveControl(), &p.txtValueCube[0]);
    EXPECT_EQ(p.Cbodonvi.Text(), "cm");
    EXPECT_FALSE(p.txtValueCube[1].Visible());
    driver.Click(d.Command1);
    EXPECT_EQ(p.lblErrCube.Caption(), "Bạn chưa nhập đủ dữ liệu!");
    driver.Click(p.OptKieuhinh[1]);
    EXPECT_TRUE(p.txtValueCube[2].Visible());
    EXPECT_EQ(p.LblCanh[2].Caption(), "Chiều dài:");
    // The third question button is stored as QuestionKind 3.
    driver.Click(p.optKieubt[2]);
    driver.Click(p.Command3);
    EXPECT_FALSE(p.txtValueCube[2].Text().empty());
    EXPECT_TRUE(render::WriteFormPng(d, (Pictures() / "frmInputData2_3.png").string()));
    driver.Click(d.Command1);
    EXPECT_FALSE(d.Loaded());
  });
  EXPECT_TRUE(gTeacherData.InputDataOk);
  EXPECT_EQ(gProblem.ProblemType, 1);
  EXPECT_EQ(gProblem.QuestionKind, 3);
  // The edges are random, so bounds are checked instead of values. A positive third edge shows
  // that the cuboid's last box was read too.
  EXPECT_GT(gProblem.RealValue3, 0);
  EXPECT_LE(gProblem.RealValue1, 50);
  // Mode 2 is the plane-figure panel. This visit only takes its picture, with the refusal showing.
  OpenInMode(2, [&](frmInputData2& d) {
    driver.Click(d.Command1);  // with the refusal of an empty square
    EXPECT_TRUE(render::WriteFormPng(d, (Pictures() / "frmInputData2_2.png").string()));
  });
}

}  // namespace
}  // namespace ard::teacher
