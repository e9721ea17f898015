// The polyline, triangle and circle panels opened from their screens' teacher-data button: what
// they show at load and on a pick, what their keys let through, their refusals, and the next
// problem made of what passed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exercises/geometry/frmGeomCircle.h"
#include "exercises/geometry/frmGeomLines.h"
#include "exercises/geometry/frmGeomTriangle.h"
#include "platform/render/Png.h"
#include "teacher/FigureLinePanels.h"
#include "teacher/frmInputDiemDt.h"
#include "tests/teacher/dialog_support.h"

namespace ard::teacher {
namespace {

using FigureLineDialog = DialogOnScreenTest<frmInputDiemDt>;

// Joins two texts so that one comparison covers both and a failure prints them side by side.
std::string Captions(const ui::Control& a, const ui::Control& b) { return a.Text() + "|" + b.Text(); }

// Opens the dialog three times on one screen: cancelled after typing, refused twice and then
// accepted, and last to try the generator.
TEST_F(FigureLineDialog, PolylineScreenDrawsTheTypedLengths) {
  OnScreen("frmGeomLines", [&](ExerciseForm& s) {
    auto& screen = static_cast<frmGeomLines&>(s);
    // A copy is taken because the screen's own lengths have to be compared after the dialog has
    // closed.
    const std::vector<int> before = screen.Lengths();
    InDialog(s, [&](frmInputDiemDt& d) {
      PolylinePanel& p = d.PanelAs<PolylinePanel>();
      driver.Type(p.TxtInput[0], "12");
      driver.Click(p.Image2[0]);
      // Command2 is Cancel: the typed 12 and the picked image must reach neither the flag nor the
      // screen.
      driver.Click(d.Command2);
    });
    EXPECT_FALSE(gTeacherData.InputDataOk);
    EXPECT_EQ(screen.Lengths(), before);

    InDialog(s, [&](frmInputDiemDt& d) {
      PolylinePanel& p = d.PanelAs<PolylinePanel>();
      // Reopening starts over: the focus is in the first box, the count is back at 2 and no image
      // is marked, with nothing left of the cancelled entry.
      EXPECT_EQ(ui::App::Get().ActiveControl(), &p.TxtInput[0]);
      EXPECT_EQ(p.Cbocount.Text(), "2");
      EXPECT_EQ(p.CboDv.Text(), "m");
      EXPECT_TRUE(p.OptTypeSolut[0].Value());
      EXPECT_TRUE(p.TxtInput[1].Visible());
      EXPECT_FALSE(p.TxtInput[2].Visible());
      EXPECT_FALSE(p.Image1[0].Visible());
      // 8421504 is 0x808080, the grey border of an image that is not picked; the pick below
      // changes it to 0xFF00FF.
      EXPECT_EQ(p.Shape2[0].BorderColor(), 8421504u);
      // The list of counts starts at 2, so index 1 means three lengths and brings up the third
      // box.
      p.Cbocount.SetListIndex(1);
      EXPECT_TRUE(p.TxtInput[2].Visible());
      // Digits and a decimal mark, three at most: a letter and Enter are dropped, a mark stays
      // for the check to refuse.
      driver.Type(p.TxtInput[0], "4a0.05\n");
      // Of "4a0.05" the letter is dropped, "40." fills the three places and the remaining digits
      // no longer fit.
      EXPECT_EQ(p.TxtInput[0].Text(), "40.");
      p.TxtInput[0].SetText("");
      driver.Type(p.TxtInput[0], "4a005\n");
      EXPECT_EQ(p.TxtInput[0].Text(), "400");
      driver.Type(p.TxtInput[1], "300");
      driver.Type(p.TxtInput[2], "300");
      driver.Click(d.Command1);
      EXPECT_TRUE(d.Loaded());
      // The total of 1000 is wrong as well, but the missing representation is checked later and
      // its message replaces the other. Once an image is picked, the next OK shows the refusal of
      // the total.
      EXPECT_EQ(p.Lblloi2.Caption(), "Bạn chưa chọn kiểu đường gấp khúc !");
      driver.Click(p.Image2[1]);
      EXPECT_EQ(p.Representation(), 1);
      EXPECT_TRUE(p.Image1[1].Visible());
      EXPECT_FALSE(p.Image1[0].Visible());
      EXPECT_EQ(p.Shape2[1].BorderColor(), 0xFF00FFu);
      driver.Click(d.Command1);
      EXPECT_TRUE(d.Loaded());
      EXPECT_EQ(p.Lblloi2.Caption(), "Tổng độ dài đường gấp khúc phải <1000");
      EXPECT_TRUE(render::WriteFormPng(d, (Pictures() / "frmInputDiemDt_17.png").string()));
      // One less in the last box brings the total to 999, the largest that passes.
      p.TxtInput[2].SetText("299");
      // The unit is stored as the list index plus one: index 2 gives UnitLevel 3, which the screen
      // words as cm.
      p.CboDv.SetListIndex(2);
      driver.Click(p.OptTypeSolut[1]);
      driver.Click(d.Command1);
      EXPECT_FALSE(d.Loaded());
    });
    EXPECT_TRUE(gTeacherData.InputDataOk);
    EXPECT_EQ(screen.Lengths(), (std::vector<int>{400, 300, 299}));
    EXPECT_FALSE(screen.Full());
    EXPECT_EQ(gProblem.ProblemType, 1);
    EXPECT_EQ(gProblem.UnitLevel, 3);
    // Finding "400 cm" in the question shows that the length and the unit both travelled from the
    // dialog through the record to the screen's text.
    EXPECT_NE(screen.lbNot[1].Caption().find("400 cm"), std::string::npos) << screen.lbNot[1].Caption();

    // The generated lengths fill the boxes of the count.
    InDialog(s, [&](frmInputDiemDt& d) {
      PolylinePanel& p = d.PanelAs<PolylinePanel>();
      // Index 3 is a count of five, so the generator has to fill all the boxes.
      p.Cbocount.SetListIndex(3);
      driver.Click(p.Command7);
      for (int i = 0; i < 5; ++i) EXPECT_FALSE(p.TxtInput[i].Text().empty()) << i;
      driver.Click(d.Command2);
    });
  });
}

// Figure and question limit each other: the two-value question exists for the triangle alone. The
// test walks those switches, then the check button, the generator, an accepted quadrilateral and a
// refused triangle.
TEST_F(FigureLineDialog, TrianglePanelShowsTheBoxesOfTheFigureAndQuestion) {
  OnScreen("frmGeomTriangle", [&](ExerciseForm& s) {
    InDialog(s, [&](frmInputDiemDt& d) {
      TrianglePanel& p = d.PanelAs<TrianglePanel>();
      // Spells the visibility of the four boxes as digits, so "1110" reads as three boxes shown
      // and the fourth hidden.
      auto shown = [&p] {
        std::string out;
        for (int i = 0; i < 4; ++i) out += p.TxtInpValue[i].Visible() ? "1" : "0";
        return out;
      };
      EXPECT_EQ(shown(), "1110");
      // The question's reaction runs last at load.
      EXPECT_EQ(p.Label8.Caption(), "Thông tin về các cạnh tam giác:");
      EXPECT_EQ(Captions(p.CmbUnit, p.CmbNum), "m|1");
      driver.Click(p.OptTypEvalu[1]);
      EXPECT_EQ(shown(), "1100");
      // With the height and base question chosen the quadrilateral is withdrawn, and further down
      // choosing the quadrilateral withdraws this question. Clicks therefore cannot reach the
      // combination of both.
      EXPECT_FALSE(p.OptType[1].Visible());
      EXPECT_EQ(p.Label8.Caption(), "Thông tin chiều cao, cạnh đáy tam giác:");
      driver.Click(p.OptType[0]);
      EXPECT_EQ(p.Label8.Caption(), "Thông tin chiều cao, cạnh đáy tam giác:");
      driver.Click(p.OptTypEvalu[0]);
      EXPECT_TRUE(p.OptType[1].Visible());
      driver.Click(p.OptType[1]);
      EXPECT_EQ(shown(), "1111");
      EXPECT_FALSE(p.OptTypEvalu[1].Visible());
      EXPECT_EQ(p.Label8.Caption(), "Thông tin các cạnh tứ giác:");
      driver.Click(p.OptType[0]);
      // The two reactions word the caption differently: a pick of the figure writes it without
      // "về", a pick of the question with it. The wording shows which one ran last.
      EXPECT_EQ(p.Label8.Caption(), "Thông tin các cạnh tam giác:");
      driver.Click(p.OptType[1]);
      // Sides that close only flat are refused every time, and the check button says so too.
      const char* flat[] = {"3", "1", "1", "2"};
      for (int i = 0; i < 4; ++i) driver.Type(p.TxtInpValue[i], flat[i]);
      // Command4 runs the check without closing the dialog; its verdict must match the one OK
      // gives for the same sides.
      driver.Click(p.Command4);
      EXPECT_EQ(p.LblLoitriangle.Caption(), "Bạn nên nhập lại dữ liệu hợp lý!");
      driver.Click(d.Command1);
      EXPECT_TRUE(d.Loaded());
      EXPECT_EQ(p.LblLoitriangle.Caption(), "Bạn nên nhập lại dữ liệu hợp lý!");
      // The generated sides of every figure pass the check.
      for (int figure : {1, 0}) {
        driver.Click(p.OptType[figure]);
        for (int question : {0, 1}) {
          // The quadrilateral has no height and base question and its button is hidden at this
          // point, so the pair is skipped.
          if (figure == 1 && question == 1) continue;
          driver.Click(p.OptTypEvalu[question]);
          for (int again = 0; again < 30; ++again) {
            // The generator is random, so a single draw could pass by luck; thirty are tried for
            // each choice. The message of a failure names the figure, the question and the first
            // two values drawn.
            driver.Click(p.Command3);
            driver.Click(p.Command4);
            ASSERT_EQ(p.LblLoitriangle.Caption(), "Dữ liệu đã được kiểm tra hợp lệ!")
                << figure << question << " " << p.TxtInpValue[0].Text() << " " << p.TxtInpValue[1].Text();
          }
        }
      }
      // The loop ends on the triangle's height and base question, which hides the quadrilateral.
      // The question has to be set back before the figure can be clicked.
      driver.Click(p.OptTypEvalu[0]);
      driver.Click(p.OptType[1]);
      // The longest side is already first, so the turn changes nothing and the screen must show a
      // = 4 and d = 3. The sides 2+1+3 = 6 exceed 4.
      const char* sides[] = {"4", "2", "1", "3"};
      for (int i = 0; i < 4; ++i) driver.Type(p.TxtInpValue[i], sides[i]);
      p.CmbUnit.SetListIndex(2);
      p.CmbNum.SetListIndex(1);
      EXPECT_TRUE(render::WriteFormPng(d, (Pictures() / "frmInputDiemDt_18.png").string()));
      driver.Click(d.Command1);
      EXPECT_FALSE(d.Loaded());
    });
    EXPECT_TRUE(gTeacherData.InputDataOk);
    auto& screen = static_cast<frmGeomTriangle&>(s);
    EXPECT_EQ(screen.Figure().question, geometry::PlaneQuestion::QuadrilateralPerimeter);
    EXPECT_TRUE(screen.Figure().closed);
    EXPECT_EQ(screen.Figure().sides.a, 4);
    EXPECT_EQ(screen.Figure().sides.d, 3);
    EXPECT_EQ(gProblem.UnitLevel, 3);
    EXPECT_EQ(gProblem.ProblemSize, 2);

    // Keeps the stored side to prove that the refused triangle below, 999 against 3+6, writes
    // nothing to the record.
    const int16_t side = gProblem.LengthList[1];
    InDialog(s, [&](frmInputDiemDt& d) {
      TrianglePanel& p = d.PanelAs<TrianglePanel>();
      driver.Type(p.TxtInpValue[0], "9z99");
      EXPECT_EQ(p.TxtInpValue[0].Text(), "999");
      EXPECT_EQ(p.TxtInpValue[0].ForeColor(), 0xFF00FFu);
      driver.Type(p.TxtInpValue[1], "3");
      driver.Type(p.TxtInpValue[2], "6");
      driver.Click(d.Command1);
      EXPECT_EQ(p.LblLoitriangle.Caption(), "Bộ dữ liệu không tạo thành các cạnh của tam giác!");
      driver.Click(d.Command2);
    });
    // The flag was true after the accepted quadrilateral, so opening the dialog and cancelling it
    // must also clear the earlier success.
    EXPECT_FALSE(gTeacherData.InputDataOk);
    EXPECT_EQ(gProblem.LengthList[1], side);
  });
}

// Follows the circle panel through its refusals and the switches between radius, diameter and area
// before one accepted diameter.
TEST_F(FigureLineDialog, CirclePanelTakesWholeRadiiAndDiameters) {
  OnScreen("frmGeomCircle", [&](ExerciseForm& s) {
    InDialog(s, [&](frmInputDiemDt& d) {
      CirclePanel& p = d.PanelAs<CirclePanel>();
      EXPECT_EQ(p.Cbodv1.Text(), "cm");
      EXPECT_EQ(Captions(p.fraBk, p.lblnhan), "Tính chu vi hình tròn theo:|Bán kính:");
      // A typed decimal point stays in the box, and the decimal is refused by the name of what the
      // box takes instead of read as 125.
      driver.Type(p.TxtValueBt, "12.5");
      EXPECT_EQ(p.TxtValueBt.Text(), "12.5");
      EXPECT_EQ(p.TxtValueBt.ForeColor(), 0x0000FFu);
      driver.Click(d.Command1);
      EXPECT_EQ(p.LoIpiCircle.Caption(), "Bán kính phải là một số nguyên!");
      // 125 is refused by the limit, with another message than 12.5 got. The two texts together
      // show that the point was not silently skipped.
      p.TxtValueBt.SetText("125");
      driver.Click(d.Command1);
      EXPECT_EQ(p.LoIpiCircle.Caption(), "Độ dài bán kính không lớn hơn 50!");
      driver.Click(p.OptBk[1]);
      EXPECT_EQ(p.lblnhan.Caption(), "Đường kính:");
      EXPECT_FALSE(p.LoIpiCircle.Visible());
      // Changing the measure empties the box and hides the old refusal, so a number typed as a
      // radius is not taken over as a diameter.
      EXPECT_EQ(p.TxtValueBt.Text(), "");
      // The area takes a radius: the hidden diameter is no longer the choice in force.
      driver.Click(p.OptchonBt[1]);
      EXPECT_EQ(Captions(p.fraBk, p.lblnhan), "Tính diện tích hình tròn:|Bán kính:");
      EXPECT_FALSE(p.OptBk[1].Visible());
      EXPECT_TRUE(p.OptBk[0].Value());
      driver.Click(p.OptchonBt[0]);
      // Coming back from the area leaves the radius chosen; the diameter has to be picked again.
      EXPECT_EQ(p.lblnhan.Caption(), "Bán kính:");
      driver.Click(p.OptBk[1]);
      EXPECT_EQ(p.lblnhan.Caption(), "Đường kính:");
      driver.Type(p.TxtValueBt, "1000000");
      // The box takes six characters, so the seventh digit is lost and the limit check sees
      // 100000.
      EXPECT_EQ(p.TxtValueBt.Text(), "100000");
      driver.Click(d.Command1);
      EXPECT_EQ(p.LoIpiCircle.Caption(), "Độ dài đường kính không lớn hơn 100!");
      EXPECT_TRUE(render::WriteFormPng(d, (Pictures() / "frmInputDiemDt_23.png").string()));
      p.TxtValueBt.SetText("100");
      // This list stores its index unchanged: index 3 becomes UnitLevel 3, where the polyline and
      // triangle panels add one.
      p.Cbodv1.SetListIndex(3);
      driver.Click(d.Command1);
      EXPECT_FALSE(d.Loaded());
    });
    EXPECT_TRUE(gTeacherData.InputDataOk);
    EXPECT_EQ(gProblem.Operation, 100);
    // The circumference for diameter 100, with pi as 3.14.
    EXPECT_DOUBLE_EQ(gProblem.RealValue2, 314);
    EXPECT_EQ(gProblem.UnitLevel, 3);
    auto& screen = static_cast<frmGeomCircle&>(s);
    EXPECT_NE(screen.lblcauhoi[1].Caption().find("100"), std::string::npos) << screen.lblcauhoi[1].Caption();
    EXPECT_TRUE(render::WriteFormPng(s, (Pictures() / "frmGeomCircle_teacher.png").string()));
  });
}

}  // namespace
}  // namespace ard::teacher
