// The average and statistics panels of the multi-panel data dialog: their checks, the rows they
// generate, and the panels opened from their screens.
#include <string>

#include "platform/render/Png.h"
#include "problems/draw/Random.h"
#include "teacher/RowPanels.h"
#include "teacher/frmInputData2.h"
#include "tests/teacher/dialog_support.h"

namespace ard::teacher {
namespace {

// The check functions are tested first on plain entries, and the same rules are then met through
// the dialog opened on a live screen. Each panel is filled by drawing or typing, OK copies the row
// into gProblem, and the screen's expected answers show that it was used. The statistics test
// opens the dialog three times on one screen. The DirectEntry flag it reads is global and outlives
// each opening, so those blocks must stay in order.
TEST(RowPanels, AverageAndStatisticsChecks) {
  const struct {
    // The values are the count, Min, Max, the typed-entry flag and the typed row. A gap of exactly
    // 7 passes (10 to 17) and 6 does not. The row is judged by its sum: 4 + 5 + 7 = 16 does not
    // divide by 3, while 4 + 5 + 6 = 15 does. Typed numbers are not held to Min and Max, since 4,
    // 5 and 6 pass with 10 to 17.
    AverageEntry entry;
    std::string message;
  } averages[] = {
      {{2, "", "20", false, {}}, "Bạn hãy nhập giá trị Min và Max"},
      {{2, "20", "20", false, {}}, "Giá trị Max phải lớn hơn Min"},
      {{2, "10", "16", false, {}}, "Max phải lớn hơn Min ít nhất 7 đơn vị"},
      {{2, "10", "17", false, {}}, ""},
      {{3, "10", "17", true, {"4", "5", "7"}}, "Giá trị trung bình phải là giá trị nguyên! "},
      {{3, "10", "17", true, {"4", "5", "6"}}, ""},
      {{3, "10", "17", true, {"", "", ""}}, "Bạn chưa nhập đủ dữ liệu! "},
  };
  for (const auto& row : averages) {
    std::string message;
    EXPECT_EQ(CheckAverageData(row.entry, message), row.message.empty()) << row.message;
    EXPECT_EQ(message, row.message);
  }
  const struct {
    // The values are the count, the question, Min, Max, the typed-entry flag and the row. Equal
    // limits get the gap message here, where the average check says that Max must be larger.
    // Question 8 wants a whole average: 2 + 4 + 6 + 8 = 20 gives 5, but with 9 the sum is 21. With
    // the flag off, empty boxes are accepted.
    StatisticsEntry entry;
    std::string message;
  } statistics[] = {
      {{2, 1, "20", "20", true, {"1", "2"}}, "Max phải lớn hơn Min ít nhất 7 đơn vị"},
      {{2, 1, "20", "19", true, {"1", "2"}}, "Giá trị Max phải lớn hơn Min"},
      {{2, 8, "10", "1001", true, {"1", "3"}}, "Giá trị Max bạn đặt quá lớn!"},
      {{4, 8, "1", "20", true, {"2", "4", "6", "8"}}, ""},
      {{4, 8, "1", "20", true, {"2", "4", "6", "9"}}, "Giá trị trung bình phải là giá trị nguyên! "},
      {{3, 5, "1", "20", true, {"2", "", "6"}}, "Bạn chưa nhập đủ dữ liệu! "},
      {{3, 5, "1", "20", false, {"", "", ""}}, ""},
  };
  for (const auto& row : statistics) {
    std::string message;
    EXPECT_EQ(CheckStatisticsData(row.entry, message), row.message.empty()) << row.message;
    EXPECT_EQ(message, row.message);
  }
  EXPECT_EQ(StatisticsRangeRefusal("10", "16"), "Hiệu giữa Max và Min phải lớn hơn 7");
  // The range function draws the same line as the full check: a difference of 7 is accepted and 6
  // is refused.
  EXPECT_EQ(StatisticsRangeRefusal("10", "17"), "");
}

using RowDialog = DialogOnScreenTest<frmInputData2>;

TEST_F(RowDialog, AverageScreenTakesAGeneratedOrTypedRow) {
  OnScreen("frmTBcong", [&](ExerciseForm& s) {
    InDialog(s, [&](frmInputData2& d) {
      AveragePanel& p = d.PanelAs<AveragePanel>();
      EXPECT_TRUE(p.PicTBcong.Visible());
      // The panel opens with a row of two boxes, and the rest stay hidden until a larger count is
      // chosen.
      EXPECT_TRUE(p.txtInpTBC[1].Visible());
      EXPECT_FALSE(p.txtInpTBC[2].Visible());
      p.CmbTBC.SetListIndex(2);  // four numbers
      driver.Type(p.txtInpMinMax[0], "10");
      driver.Type(p.txtInpMinMax[1], "16");
      // The draw button tests the range before it draws, and 16 - 10 = 6 is too narrow.
      driver.Click(p.cmdAutoTBC);
      EXPECT_EQ(p.lblErrTBC.Caption(), "Max phải lớn hơn Min ít nhất 7 đơn vị");
      p.txtInpMinMax[1].SetText("17");
      for (int seed = 0; seed < 20; ++seed) {
        // Twenty fixed seeds repeat the draw, because one lucky row would not show that both
        // limits and the whole average always hold together.
        SeedRandom(static_cast<uint32_t>(seed));
        driver.Click(p.cmdAutoTBC);
        int sum = 0;
        for (int i = 0; i < 4; ++i) {
          const int v = std::stoi(p.txtInpTBC[i].Text());
          EXPECT_GE(v, 10);
          EXPECT_LE(v, 17);
          sum += v;
        }
        EXPECT_EQ(sum % 4, 0);
      }
      // Switching to typed entry takes the draw button away.
      driver.Click(p.Check4);
      EXPECT_FALSE(p.cmdAutoTBC.Visible());
      // 10 + 11 + 12 + 13 = 46 leaves 2 when divided by 4, so OK must refuse and keep the dialog
      // open for the correction below.
      for (int i = 0; i < 4; ++i) p.txtInpTBC[i].SetText(std::to_string(10 + i));
      driver.Click(d.Command1);
      EXPECT_EQ(p.lblErrTBC.Caption(), "Giá trị trung bình phải là giá trị nguyên! ");
      p.txtInpTBC[3].SetText("15");  // 10 + 11 + 12 + 15: an average of 12
      EXPECT_TRUE(render::WriteFormPng(d, (Pictures() / "frmInputData2_11.png").string()));
      driver.Click(d.Command1);
      EXPECT_FALSE(d.Loaded());
    });
    EXPECT_TRUE(gTeacherData.InputDataOk);
    EXPECT_EQ(gProblem.ProblemSize, 4);
    // Four numbers make a list of five, because the row starts at index 1.
    ASSERT_EQ(gProblem.ValueList.size(), 5u);
    EXPECT_EQ(gProblem.ValueList[1], 10);
    EXPECT_EQ(gProblem.ValueList[4], 15);
    // Min and Max are stored next to the row, although the row itself was typed.
    EXPECT_EQ(gProblem.RealValue2, 10);
    EXPECT_EQ(gProblem.RealValue3, 17);
    EXPECT_NE(Joined(s.ExpectedAnswers).find("12"), std::string::npos) << Joined(s.ExpectedAnswers);
  });
}

TEST_F(RowDialog, StatisticsScreenTakesTheTypedRowAtTheQuestionsPlaces) {
  OnScreen("frmThongkeDL", [&](ExerciseForm& s) {
    InDialog(s, [&](frmInputData2& d) {
      StatisticsPanel& p = d.PanelAs<StatisticsPanel>();
      EXPECT_EQ(p.Check5.Value(), 1);
      // The tick box starts on, and opening the panel has already set the global flag to match.
      EXPECT_TRUE(gTeacherData.DirectEntry);
      EXPECT_TRUE(p.txtInpTK[1].Visible());
      EXPECT_FALSE(p.txtInpTK[2].Visible());
      // The question list can't be used until the second question option is clicked. Until then
      // the panel supplies a kind from 1 to 4 itself.
      EXPECT_FALSE(p.cmbCHTK.Enabled());
      EXPECT_GE(p.Kind(), 1);
      EXPECT_LE(p.Kind(), 4);
      // Index 2 stands for four numbers, which the record later holds as Operation 4.
      p.cmbThongke.SetListIndex(2);
      driver.Click(p.optTypeCH[1]);
      EXPECT_TRUE(p.cmbCHTK.Enabled());
      p.cmbCHTK.SetListIndex(7);  // the average
      EXPECT_TRUE(p.optTypeTK[1].Value());
      // Three characters are enough for the limits typed here, and a four-digit Max can't be typed
      // in this state.
      EXPECT_EQ(p.txtInpMinMaxTK[1].MaxLength(), 3);
      driver.Type(p.txtInpMinMaxTK[0], "1");
      driver.Type(p.txtInpMinMaxTK[1], "20");
      for (int i = 0; i < 4; ++i) driver.Type(p.txtInpTK[i], std::to_string(2 * (i + 1)));
      EXPECT_TRUE(render::WriteFormPng(d, (Pictures() / "frmInputData2_12.png").string()));
      driver.Click(d.Command1);
      EXPECT_FALSE(d.Loaded());
    });
    EXPECT_TRUE(gTeacherData.InputDataOk);
    EXPECT_EQ(gProblem.Operation, 4);
    // The stored question counts from 1, so list index 7 becomes 8.
    EXPECT_EQ(gProblem.ProblemSize, 8);
    EXPECT_EQ(gProblem.UnitLevel, 2);
    EXPECT_EQ(Joined(s.ExpectedAnswers), "5|");  // the average of the typed row 2, 4, 6, 8

    // Sorting reads the row from index 0; without direct entry the screen draws its own row.
    InDialog(s, [&](frmInputData2& d) {
      StatisticsPanel& p = d.PanelAs<StatisticsPanel>();
      p.cmbThongke.SetListIndex(2);
      driver.Click(p.optTypeCH[1]);
      // Index 4 is stored as question 5.
      p.cmbCHTK.SetListIndex(4);
      driver.Type(p.txtInpMinMaxTK[0], "1");
      driver.Type(p.txtInpMinMaxTK[1], "20");
      // The draw button fills the visible boxes even though typed entry is on, so OK takes the row
      // from them.
      driver.Click(p.CmdAutoTK);
      for (int i = 0; i < 4; ++i) EXPECT_FALSE(p.txtInpTK[i].Text().empty());
      driver.Click(d.Command1);
    });
    EXPECT_EQ(gProblem.ProblemSize, 5);
    EXPECT_FALSE(s.ExpectedAnswers.empty());
    InDialog(s, [&](frmInputData2& d) {
      StatisticsPanel& p = d.PanelAs<StatisticsPanel>();
      // Unticking the box clears the global flag at once, before OK, and hides the row.
      driver.Click(p.Check5);
      EXPECT_FALSE(gTeacherData.DirectEntry);
      EXPECT_FALSE(p.txtInpTK[0].Visible());
      driver.Click(p.optTypeTK[1]);
      driver.Type(p.txtInpMinMaxTK[0], "1");
      driver.Type(p.txtInpMinMaxTK[1], "20");
      driver.Click(d.Command1);
    });
    // The flag stays off after the dialog has closed.
    EXPECT_FALSE(gTeacherData.DirectEntry);
    EXPECT_GE(gProblem.ProblemSize, 5);  // drawn again for the level at OK
    EXPECT_EQ(gProblem.UnitLevel, 2);
  });
}

}  // namespace
}  // namespace ard::teacher
