// The ruler, length, litre and compass panels: their lists, the litres' check, and each panel
// opened from its screen's teacher-data button, with the next problem made of what was picked.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "exercises/drawing/frmDoveTrungDiem.h"
#include "exercises/drawing/frmDrawCircle.h"
#include "exercises/measure/frmDoBanKinh.h"
#include "exercises/measure/frmDoDoDai.h"
#include "exercises/measure/frmDo_VeBangthuoc.h"
#include "exercises/measure/frmtruLit.h"
#include "platform/render/Png.h"
#include "teacher/MeasurePanels.h"
#include "teacher/frmInputDiemDt.h"
#include "tests/teacher/dialog_support.h"

namespace ard::teacher {
namespace {

// Writes each entry as text(value), because the length shown and the value stored differ: in unit
// 2 the text 4 carries the value 3.
std::string Entries(int unit, int kind, int row) {
  std::string out;
  for (const auto& [text, value] : RulerRowEntries(unit, kind, row)) out += text + "(" + std::to_string(value) + ") ";
  return out;
}

// Each text is followed by a bar, the last one too, so the expected strings end in "|" and a
// missing or extra entry shows up.
std::string Items(const ui::ComboBox& c) {
  std::vector<std::string> texts;
  for (int i = 0; i < c.ListCount(); ++i) texts.push_back(c.List(i));
  return Joined(texts);
}

// The value is a code, not a length. In unit 1 the lengths 1, 2, 3 carry 1, 3, 5; in unit 2 the
// value is the length less one; in unit 3 it is the tens less one, so 40 carries 3. The row and
// kind decide how far a list runs.
TEST(MeasurePanels, RulerRowsByUnitAndKind) {
  EXPECT_EQ(Entries(1, 1, 0), "1(1) 2(3) 3(5) ");
  EXPECT_EQ(Entries(1, 1, 1), "1(1) 2(3) ");
  EXPECT_EQ(Entries(1, 2, 3), "1(1) 2(3) 3(5) ");
  EXPECT_EQ(Entries(2, 1, 0), "2(1) 3(2) 4(3) 5(4) 6(5) ");
  EXPECT_EQ(Entries(2, 1, 3), "2(1) 3(2) 4(3) 5(4) ");
  EXPECT_EQ(Entries(2, 2, 1), "2(1) 3(2) 4(3) 5(4) 6(5) ");
  EXPECT_EQ(Entries(3, 1, 1), "20(1) 30(2) 40(3) ");
  EXPECT_EQ(Entries(3, 2, 0), "20(1) 30(2) 40(3) 50(4) ");
  EXPECT_EQ(RulerDrawLengths(3).back(), "100");
  EXPECT_EQ(RulerDrawLengths(2).size(), 10u);
  // The pick is a zero-based list index: index 3 in unit 3 is the fourth length, 40, and index 4
  // in unit 1 is 5.
  EXPECT_EQ(RulerDrawLength(3, 3), 40);
  EXPECT_EQ(RulerDrawLength(1, 4), 5);
}

// Both ends of the range are accepted, which the pairs 9 and 10, 50 and 51 pin down. A leading
// zero is refused even when the number is in range, as with 050.
TEST(MeasurePanels, LitresAreAWholeNumberFromTenToFifty) {
  const struct {
    std::string typed, message;
  } rows[] = {
      {"", "Bạn chưa nhập đủ dữ liệu!"},
      {"050", "Số lít phải là một số nguyên!"},
      // Both checks fail: the range, checked later, is the one shown.
      {"05", "Số lít phải >= 10 và <=50!"},
      {"9", "Số lít phải >= 10 và <=50!"},
      {"10", ""},
      {"50", ""},
      {"51", "Số lít phải >= 10 và <=50!"},
      {"99999", "Số lít phải >= 10 và <=50!"},
  };
  for (const auto& row : rows) EXPECT_EQ(LitreRefusal(row.typed), row.message) << row.typed;
}

using RulerAndLengthDialog = DialogOnScreenTest<frmInputDiemDt>;

TEST_F(RulerAndLengthDialog, RulerScreenMeasuresTheSegmentsPicked) {
  OnScreen("frmDo_VeBangthuoc", [&](ExerciseForm& s) {
    auto& screen = static_cast<frmDo_VeBangthuoc&>(s);
    // The code selects the panel the dialog builds, \"1\" for measuring and \"2\" for drawing, so
    // it has to be set before the dialog opens.
    gTeacherData.InputDataCode = "1";
    // OK at once: one segment of the first length in decimetres.
    InDialog(s, [&](frmInputDiemDt& d) {
      RulerMeasurePanel& p = d.PanelAs<RulerMeasurePanel>();
      EXPECT_EQ(p.unit.CboDonVi.Text(), "dm");
      EXPECT_TRUE(p.CboDaiDT[0].Visible());
      EXPECT_FALSE(p.CboDaiDT[1].Visible());
      EXPECT_EQ(p.lbldonvi[0].Caption(), "dm");
      driver.Click(d.Command1);
    });
    EXPECT_TRUE(gTeacherData.InputDataOk);
    EXPECT_EQ(gProblem.UnitText, "dm");
    EXPECT_EQ(gProblem.UnitLevel, 1);
    // This is the stored value of the first entry, which for decimetres happens to equal its
    // length.
    EXPECT_EQ(gProblem.LengthList[0], 1);
    // Either problem type is accepted, as the dialog does not fix which of the two the screen
    // uses.
    EXPECT_TRUE(gProblem.ProblemType == 1 || gProblem.ProblemType == 2);
    EXPECT_EQ(screen.ShownSegments().size(), 1u);

    InDialog(s, [&](frmInputDiemDt& d) {
      RulerMeasurePanel& p = d.PanelAs<RulerMeasurePanel>();
      // Changing the unit refills the length lists, so it comes before the lengths are picked.
      p.unit.CboDonVi.SetListIndex(1);
      EXPECT_EQ(Items(p.CboDaiDT[0]).substr(0, 6), "2|3|4|");
      // Index 1 means two segments: the second list appears and the third stays hidden.
      p.Combo1.SetListIndex(1);
      EXPECT_TRUE(p.CboDaiDT[1].Visible());
      EXPECT_FALSE(p.CboDaiDT[2].Visible());
      p.CboDaiDT[0].SetListIndex(2);  // 4 cm
      EXPECT_TRUE(render::WriteFormPng(d, (Pictures() / "frmInputDiemDt_3.png").string()));
      driver.Click(d.Command1);
    });
    EXPECT_EQ(gProblem.UnitText, "cm");
    EXPECT_EQ(gProblem.UnitLevel, 2);
    // The record holds the values, not the centimetres: 4 cm is stored as 3, and the untouched
    // second list gives its first entry, 2 cm, stored as 1.
    EXPECT_EQ(gProblem.LengthList[0], 3);
    EXPECT_EQ(gProblem.LengthList[1], 1);
    EXPECT_EQ(screen.Unit(), "cm");
    std::vector<int> expected;
    // The shown segments are numbered two to a measured position, so halving the number gives the
    // index Expected takes. Sorting afterwards makes the check independent of where each length
    // was placed.
    for (int segment : screen.ShownSegments()) expected.push_back(screen.Expected(segment / 2));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(expected, (std::vector<int>{2, 4}));
  });
}

TEST_F(RulerAndLengthDialog, RulerScreenDrawsTheLengthPicked) {
  OnScreen("frmDo_VeBangthuoc", [&](ExerciseForm& s) {
    auto& screen = static_cast<frmDo_VeBangthuoc&>(s);
    gTeacherData.InputDataCode = "2";
    InDialog(s, [&](frmInputDiemDt& d) {
      RulerDrawPanel& p = d.PanelAs<RulerDrawPanel>();
      EXPECT_EQ(Items(p.CboDoDaiYC), "1|2|3|4|5|");
      p.unit.CboDonVi.SetListIndex(2);
      EXPECT_EQ(p.LblDV.Caption(), "mm");
      p.CboDoDaiYC.SetListIndex(3);
      EXPECT_TRUE(render::WriteFormPng(d, (Pictures() / "frmInputDiemDt_4.png").string()));
      driver.Click(d.Command1);
    });
    EXPECT_EQ(gProblem.UnitText, "mm");
    // When drawing, ProblemType carries the length itself. Index 3 in millimetres is 40, unlike
    // the measuring panel, which stores a coded value.
    EXPECT_EQ(gProblem.ProblemType, 40);
    EXPECT_TRUE(screen.Drawing());
    EXPECT_EQ(screen.Unit(), "mm");
  });
}

TEST_F(RulerAndLengthDialog, FigureLengthsScreenLabelsItsSixSegments) {
  OnScreen("frmDoDoDai", [&](ExerciseForm& s) {
    InDialog(s, [&](frmInputDiemDt& d) {
      SegmentLengthsPanel& p = d.PanelAs<SegmentLengthsPanel>();
      EXPECT_EQ(Items(p.CboDaiDT[6]), "1|2|3|4|5|6|7|8|");
      EXPECT_EQ(Items(p.CboDaiDT[9]), "1|2|3|4|5|6|");
      const int picks[] = {4, 0, 7, 2, 6, 5};
      // This panel uses the combo boxes 4 to 9 of the array, so k = 1 to 6 is shifted by 3. The
      // picks are zero-based and include the last entry of both the eight-long and the six-long
      // list.
      for (int k = 1; k <= 6; ++k) p.CboDaiDT[3 + k].SetListIndex(picks[k - 1]);
      EXPECT_TRUE(render::WriteFormPng(d, (Pictures() / "frmInputDiemDt_5.png").string()));
      driver.Click(d.Command1);
    });
    EXPECT_TRUE(gTeacherData.InputDataOk);
    const int16_t lengths[] = {5, 1, 8, 3, 7, 6};
    // The lengths are stored from index 0 and as plain lengths, each one more than its pick: pick
    // 7 gives 8.
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(gProblem.LengthList[i], lengths[i]) << i;
    auto& screen = static_cast<frmDoDoDai&>(s);
    // The segments are drawn to the lengths: the third eight times the second.
    auto width = [&screen](int i) { return screen.LineDo[i].X2() - screen.LineDo[i].X1(); };
    EXPECT_EQ(width(2), 8 * width(1));
  });
}

TEST_F(RulerAndLengthDialog, PickedCircleAndMidpointReachTheScreenOnlyAfterOk) {
  OnScreen("frmDoBanKinh", [&](ExerciseForm& s) {
    auto& screen = static_cast<frmDoBanKinh&>(s);
    // Taken before the dialog opens, because the panel writes to the record while it is still open
    // and the copy is what Cancel must bring back.
    const ProblemRecord before = gProblem;
    // The default picks are written at once, and Cancel takes them back.
    InDialog(s, [&](frmInputDiemDt& d) {
      RadiusPanel& p = d.PanelAs<RadiusPanel>();
      EXPECT_EQ(gProblem.UnitText, "cm");
      EXPECT_EQ(gProblem.ProblemOption, 1);
      EXPECT_EQ(gProblem.ProblemType, 1);
      EXPECT_EQ(Items(p.CboDo), "Bán kính |Đường kính|");
      driver.Key(ui::VK_ESCAPE);
    });
    EXPECT_FALSE(gTeacherData.InputDataOk);
    EXPECT_EQ(gProblem.UnitText, before.UnitText);
    EXPECT_EQ(gProblem.ProblemOption, before.ProblemOption);
    InDialog(s, [&](frmInputDiemDt& d) {
      RadiusPanel& p = d.PanelAs<RadiusPanel>();
      // The third millimetre size is picked on purpose: the decimetre list chosen afterwards has
      // one entry, so index 2 no longer exists there and the stored option must fall back to 1.
      p.CboDVDo.SetListIndex(2);
      EXPECT_EQ(Items(p.CboBanKinh), "10|20|30|");
      p.CboBanKinh.SetListIndex(2);
      p.CboDo.SetListIndex(1);
      p.CboDVDo.SetListIndex(1);  // back to one size: the size follows
      EXPECT_EQ(Items(p.CboBanKinh), "1|");
      EXPECT_EQ(gProblem.ProblemOption, 1);
      EXPECT_TRUE(render::WriteFormPng(d, (Pictures() / "frmInputDiemDt_27.png").string()));
      driver.Click(d.Command1);
    });
    EXPECT_TRUE(gTeacherData.InputDataOk);
    EXPECT_EQ(screen.Unit(), "dm");
    EXPECT_EQ(screen.Radius(), 1);
    // The choice of diameter, made before the unit was changed back, has to survive the refilling
    // of the sizes.
    EXPECT_EQ(screen.Question, 2);
  });
  OnScreen("frmDoveTrungDiem", [&](ExerciseForm& s) {
    InDialog(s, [&](frmInputDiemDt& d) {
      MidpointPanel& p = d.PanelAs<MidpointPanel>();
      EXPECT_EQ(Items(p.CboNuaDoDai), "1|2|3|4|5|");
      p.CboDonViThuoc.SetListIndex(2);
      EXPECT_EQ(Items(p.CboNuaDoDai), "10|20|30|40|50|");
      // Going back to decimetres refills the list with 1 to 5, so the second entry picked next is
      // a half length of 2, not 20.
      p.CboDonViThuoc.SetListIndex(1);
      p.CboNuaDoDai.SetListIndex(1);
      EXPECT_TRUE(render::WriteFormPng(d, (Pictures() / "frmInputDiemDt_29.png").string()));
      driver.Click(d.Command1);
    });
    auto& screen = static_cast<frmDoveTrungDiem&>(s);
    EXPECT_EQ(screen.ProblemUnit(), "dm");
    EXPECT_EQ(screen.HalfUnits(), 2);
  });
}

TEST_F(RulerAndLengthDialog, CompassRadiusReadsItsDecimalComma) {
  OnScreen("frmDrawCircle", [&](ExerciseForm& s) {
    InDialog(s, [&](frmInputDiemDt& d) {
      CompassPanel& p = d.PanelAs<CompassPanel>();
      EXPECT_DOUBLE_EQ(gProblem.RealValue2, 1);
      p.CboDrawCircle.SetListIndex(3);
      // The record follows the pick before OK is pressed. Reading the number only up to its comma
      // would give 2 here.
      EXPECT_DOUBLE_EQ(gProblem.RealValue2, 2.5);
      EXPECT_TRUE(render::WriteFormPng(d, (Pictures() / "frmInputDiemDt_30.png").string()));
      driver.Click(d.Command1);
    });
    EXPECT_TRUE(gTeacherData.InputDataOk);
    EXPECT_DOUBLE_EQ(static_cast<frmDrawCircle&>(s).ProblemRadius, 2.5);
  });
}

TEST_F(RulerAndLengthDialog, LitreScreenPoursTheTypedLitresFromTheContainerPicked) {
  OnScreen("frmtruLit", [&](ExerciseForm& s) {
    InDialog(s, [&](frmInputDiemDt& d) {
      LitrePanel& p = d.PanelAs<LitrePanel>();
      EXPECT_EQ(gProblem.ProblemOption, 1);
      EXPECT_NE(p.ImgBinhChua.Picture(), nullptr);
      // OK on an empty box is refused with the dialog left open, which the later steps rely on as
      // they all run in this one dialog.
      driver.Click(d.Command1);
      EXPECT_TRUE(d.Loaded());
      EXPECT_EQ(p.lblErrTruLit.Caption(), "Bạn chưa nhập đủ dữ liệu!");
      driver.Click(p.CmdSinhTuDong);
      EXPECT_FALSE(p.lblErrTruLit.Visible());
      const int drawn = std::stoi(p.txtBinhChua.Text());
      EXPECT_GE(drawn, 10);
      EXPECT_LE(drawn, 50);
      // Typing adds to what is in the box, so the drawn number is cleared before the 9 is entered.
      // The Enter that follows must not become part of the text.
      p.txtBinhChua.SetText("");
      driver.Type(p.txtBinhChua, "9\n");
      EXPECT_EQ(p.txtBinhChua.Text(), "9");
      driver.Click(d.Command1);
      EXPECT_EQ(p.lblErrTruLit.Caption(), "Số lít phải >= 10 và <=50!");
      // A letter is dropped; a decimal mark stays, so 3.5 is refused instead of read as 35.
      driver.Type(p.txtBinhChua, "\b3x.5");
      EXPECT_EQ(p.txtBinhChua.Text(), "3.5");
      driver.Click(d.Command1);
      EXPECT_EQ(p.lblErrTruLit.Caption(), "Số lít phải là một số nguyên!");
      // Two backspaces remove the 5 and the dot, leaving 3, and the new 5 makes 35.
      driver.Type(p.txtBinhChua, "\b\b5");
      EXPECT_EQ(p.txtBinhChua.Text(), "35");
      p.CboBinhChua.SetListIndex(1);
      EXPECT_TRUE(render::WriteFormPng(d, (Pictures() / "frmInputDiemDt_32.png").string()));
      driver.Click(d.Command1);
      EXPECT_FALSE(d.Loaded());
    });
    EXPECT_TRUE(gTeacherData.InputDataOk);
    auto& screen = static_cast<frmtruLit&>(s);
    EXPECT_EQ(gProblem.LengthList[2], 35);
    // The container style counts from 1 while the list counts from 0, so index 1 gives style 2.
    EXPECT_EQ(screen.ContainerStyle, 2);
  });
}

}  // namespace
}  // namespace ard::teacher
