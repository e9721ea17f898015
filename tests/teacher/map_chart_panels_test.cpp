// The map-scale and chart panels of the multi-panel data dialog: their checks, and the panels
// opened from their screens, typed, generated, refused and cancelled.
#include <string>

#include "exercises/wordproblems/frmTQChart.h"
#include "exercises/wordproblems/frmTQMapScale.h"
#include "platform/render/Png.h"
#include "problems/draw/Random.h"
#include "teacher/DialogControls.h"
#include "teacher/MapChartPanels.h"
#include "teacher/frmInputData2.h"
#include "tests/teacher/dialog_support.h"

namespace ard::teacher {
namespace {

TEST(MapChartPanels, MapScaleCheck) {
  // The missing scale is reported first, even when the distance is missing as well, which is why
  // two rows with different directions share this text.
  const char* kScale = "Bạn chưa nhập tỷ lệ bản đồ.";
  // The general refusal, for well-formed numbers that cannot be used: zeros, and results too large
  // for the record.
  const char* kInvalid = "Dữ liệu không hợp lệ!";
  const struct {
    // The first number is the direction: 1 finds the ground distance from the map, 2 the map
    // distance from the ground. Then come the map unit, 0 for mm and 1 for cm, and the ground
    // unit, 3 for m and 6 for km. The three texts are scale, map and ground.
    MapScaleEntry entry;
    // A missing distance is judged by direction: with direction 1 a ground distance of 3 does not
    // help, and the message asks for the map distance.
    std::string message;
    // Scale, ground distance, then the map distance as digits and decimal places, so 2.5 is 25 and
    // 1. In the last row 9999 mm at 1 : 9999999 is 99989.99 km, which rounds to 99990.
    MapScaleNumbers numbers;  // when it passes
  } rows[] = {
      // 2.5 cm at 1 : 200000 is 5 km; 3 km at that scale is 1.5 cm.
      {{1, 1, 6, "200000", "2.5", ""}, "", {200000, 5, 25, 1}},
      {{1, 1, 6, "200000", "2,5", ""}, "", {200000, 5, 25, 1}},
      {{2, 1, 6, "200000", "", "3"}, "", {200000, 3, 15, 1}},
      {{2, 1, 6, "300000", "", "1"}, "Bạn cần nhập khoảng cách thực và tỷ lệ bản đồ để tính ra khoảng cách trên bản đồ có phần thập phân < 3 chữ số", {}},
      // The ground distance is rounded, halves to even: 0.5 m and 1.5 m.
      {{1, 0, 3, "500", "1", ""}, "", {500, 0, 1, 0}},
      {{1, 0, 3, "500", "3", ""}, "", {500, 2, 3, 0}},
      {{1, 1, 6, "", "", ""}, kScale, {}},
      {{2, 1, 6, "", "", "3"}, kScale, {}},
      {{1, 1, 6, "100", "", "3"}, "Bạn chưa nhập khoảng cách trên bản đồ!", {}},
      {{2, 1, 6, "100", "3", ""}, "Bạn chưa nhập khoảng cách trên thực tế!", {}},
      {{1, 1, 6, "12:5", "2", ""}, "Nhập sai tỷ lệ. Tỷ lệ phải là số tự nhiên!", {}},
      {{1, 1, 6, "100", "12:5", ""}, "Nhập sai khoảng cách trên bản đồ. Khoảng cách phải là số!", {}},
      {{2, 1, 6, "100", "", "3:"}, "Nhập sai khoảng cách thực tế. Khoảng cách phải là số!", {}},
      {{1, 1, 6, "100", "1,234", ""}, "Khoảng cách trên bản đồ không nhập số thập phân có phần thập phân vượt quá 2 chữ số", {}},
      // A scale or a distance of 0, and numbers beyond the record's 32 bits, are refused.
      {{2, 1, 6, "0", "", "3"}, kInvalid, {}},
      {{1, 1, 6, "0", "2", ""}, kInvalid, {}},
      {{1, 1, 6, "100", "0", ""}, kInvalid, {}},
      {{2, 1, 6, "100", "", "0"}, kInvalid, {}},
      {{2, 0, 3, "1", "", "99999999999"}, kInvalid, {}},
      {{1, 2, 3, "9999999", "9999", ""}, kInvalid, {}},
      {{1, 0, 6, "9999999", "9999", ""}, "", {9999999, 99990, 9999, 0}},
  };
  // For 1 km at 1 : 300000 the map distance is 100000 / 300000 cm = 0.333..., which has no form
  // with fewer than three decimals, so the row is refused.
  for (const auto& row : rows) {
    MapScaleNumbers n;
    std::string message;
    const bool ok = CheckMapScaleData(row.entry, n, message);
    EXPECT_EQ(ok, row.message.empty()) << row.entry.scale << " " << row.entry.map << " " << row.entry.ground;
    EXPECT_EQ(message, row.message) << row.entry.scale << " " << row.entry.map << " " << row.entry.ground;
    // A refused row says nothing about the numbers, so they are compared only after a pass.
    if (!ok) continue;
    EXPECT_EQ(n.scale, row.numbers.scale);
    EXPECT_EQ(n.ground, row.numbers.ground) << row.entry.map;
    EXPECT_EQ(n.mantissa, row.numbers.mantissa);
    EXPECT_EQ(n.decimals, row.numbers.decimals);
  }
}

using MapChartDialog = DialogOnScreenTest<frmInputData2>;

TEST_F(MapChartDialog, MapScaleScreenTakesTypedNumbersAndNoOldCheckOutlivesItsBoxes) {
  OnScreen("frmTQMapScale", [&](ExerciseForm& screen) {
    auto& s = static_cast<frmTQMapScale&>(screen);
    // Kept to show at the end that the typed data really replaced the problem on the screen.
    const std::string text = s.LblDeB.Caption();
    InDialog(s, [&](frmInputData2& d) {
      MapScalePanel& p = d.PanelAs<MapScalePanel>();
      EXPECT_TRUE(p.PicTQMapScale.Visible());
      // A new panel starts with the first option of each group: the ground distance is computed
      // from the map, so only the map box takes input.
      EXPECT_TRUE(p.OptKieuTinhKc[0].Value());
      EXPECT_TRUE(p.OptChuDeChHet[0].Value());
      EXPECT_TRUE(p.OptKieuLoiGiai[0].Value());
      EXPECT_EQ(p.cboDviMap.Text(), "mm");
      EXPECT_EQ(p.cboDviThuc.Text(), "m");
      EXPECT_TRUE(p.TxtKcBando.Enabled());
      EXPECT_FALSE(p.TxtKcThuc.Enabled());
      // The keys: digits and ":" everywhere, one decimal mark in the map box, the lengths.
      driver.Type(p.TxtTyle, "12:a456789");
      // The letter is dropped and the box is full at seven characters, so 8 and 9 are lost.
      EXPECT_EQ(p.TxtTyle.Text(), "12:4567");
      EXPECT_EQ(p.TxtTyle.ForeColor(), controls::kTypedInk);
      driver.Type(p.TxtKcBando, "2,.5x");
      // After the comma a point is a second decimal mark and is ignored, just like the letter.
      EXPECT_EQ(p.TxtKcBando.Text(), "2,5");
      driver.Click(d.Command1);
      EXPECT_TRUE(d.Loaded());
      // The key filter lets a colon into the scale box, so it is the check that has to turn
      // "12:4567" away as no natural number.
      EXPECT_EQ(p.LblLoiTQMap.Caption(), "Nhập sai tỷ lệ. Tỷ lệ phải là số tự nhiên!");
      EXPECT_TRUE(p.LblLoiTQMap.Visible());

      // Choosing a unit empties the boxes, so the units have to be set before the numbers are
      // typed.
      p.cboDviMap.SetListIndex(1);  // cm, and the boxes emptied
      p.cboDviThuc.SetListIndex(1);  // km
      EXPECT_EQ(p.lblDviBando.Caption(), "cm");
      EXPECT_EQ(p.TxtTyle.Text(), "");
      driver.Type(p.TxtTyle, "200000");
      driver.Type(p.TxtKcBando, "2,5");
      driver.Click(p.CmdKiemTraDLMap);
      EXPECT_EQ(p.LblLoiTQMap.Caption(), "Dữ liệu hợp lệ!");
      // The check also fills in the box the teacher cannot type in: 2.5 cm x 200000 = 500000 cm =
      // 5 km.
      EXPECT_EQ(p.TxtKcThuc.Text(), "5");
      EXPECT_TRUE(p.Passed());
      // A passed check is undone by emptied boxes: OK checks again and refuses.
      driver.Click(p.OptKieuTinhKc[1]);
      // Switching the direction empties the boxes and hides the old verdict along with them.
      EXPECT_FALSE(p.LblLoiTQMap.Visible());
      driver.Click(d.Command1);
      // If OK relied on the earlier pass, the dialog would close here with empty boxes.
      EXPECT_TRUE(d.Loaded());
      EXPECT_EQ(p.LblLoiTQMap.Caption(), "Bạn chưa nhập tỷ lệ bản đồ.");
      // ... and by a box typed after it.
      driver.Click(p.OptKieuTinhKc[0]);
      // The direction is back to the first option and the boxes are empty again, so both numbers
      // are typed anew before the next check.
      driver.Type(p.TxtTyle, "200000");
      driver.Type(p.TxtKcBando, "2");
      driver.Click(p.CmdKiemTraDLMap);
      // Typing adds to the box, so "2" becomes "2,5". The check passed for 2, not for 2.5, and its
      // result must not stand.
      driver.Type(p.TxtKcBando, ",5");
      EXPECT_FALSE(p.Passed());
      driver.Click(p.OptKieuLoiGiai[1]);
      EXPECT_TRUE(render::WriteFormPng(d, (Pictures() / "frmInputData2_1.png").string()));
      // No check button was pressed since the last change: OK runs the check itself, and the
      // values below are those for 2.5.
      driver.Click(d.Command1);
      EXPECT_FALSE(d.Loaded());
    });
    EXPECT_TRUE(gTeacherData.InputDataOk);
    EXPECT_EQ(gProblem.ProblemType, 1);
    EXPECT_EQ(gProblem.ProblemSize, 0);
    EXPECT_EQ(gProblem.QuestionKind, 1);
    EXPECT_EQ(gProblem.ProblemOption, 1);
    // The 6 is the unit code for km, the second entry of the ground list, and not its list index.
    EXPECT_EQ(gProblem.ProblemVariant, 6);
    EXPECT_EQ(gProblem.ExtraNumber1, 200000);
    EXPECT_EQ(gProblem.ExtraNumber2, 5);
    // The map distance 2.5 is stored as 25 with one decimal place, while the computed 5 km is in
    // ExtraNumber2.
    EXPECT_EQ(gProblem.Result, 25);
    EXPECT_EQ(gProblem.ResultDecimals, 1);
    ASSERT_TRUE(s.Problem());
    EXPECT_EQ(s.Problem()->data.scale, 200000);
    // Follows from the second solution option picked before OK.
    EXPECT_FALSE(s.Problem()->data.full);
    EXPECT_EQ(s.Problem()->expected[wordproblems::kAnswerNumber], "5");
    EXPECT_NE(s.LblDeB.Caption(), text);

    // Cancel after generating and picking leaves the record and the problem as they were.
    const ProblemRecord shown = gProblem;
    // The text is compared as well as the record, because the screen could draw a new problem
    // while the record stays the same.
    const std::string shownText = s.LblDeB.Caption();
    InDialog(s, [&](frmInputData2& d) {
      MapScalePanel& p = d.PanelAs<MapScalePanel>();
      // Each opening starts fresh: neither the last verdict nor the last numbers are carried over.
      EXPECT_FALSE(p.LblLoiTQMap.Visible());
      EXPECT_EQ(p.TxtTyle.Text(), "");
      // Generating numbers and picking the place table are the steps that could touch the scale,
      // the size and the place number, the three fields compared after Cancel.
      driver.Click(p.cmdSinhDLMapScale);
      driver.Click(p.OptChuDeChHet[1]);
      driver.Click(d.Command2);
    });
    EXPECT_FALSE(gTeacherData.InputDataOk);
    EXPECT_EQ(gProblem.ExtraNumber1, shown.ExtraNumber1);
    EXPECT_EQ(gProblem.ProblemSize, shown.ProblemSize);
    EXPECT_EQ(gProblem.TermCountOption, shown.TermCountOption);
    EXPECT_EQ(s.LblDeB.Caption(), shownText);
  });
}

TEST_F(MapChartDialog, MapScaleGeneratedAndPlaceTableProblemsReachTheScreen) {
  OnScreen("frmTQMapScale", [&](ExerciseForm& screen) {
    auto& s = static_cast<frmTQMapScale&>(screen);
    // Generated numbers for every pair of units pass the check and make the screen's problem.
    for (int map = 0; map < 3; ++map)
      for (int ground = 0; ground < 2; ++ground) {
        // The pairs get the seeds 0, 1, 10, 11, 20 and 21, so each draws its own numbers and a
        // failure can be repeated.
        SeedRandom(static_cast<uint32_t>(10 * map + ground));
        std::string scale, length;
        InDialog(s, [&](frmInputData2& d) {
          MapScalePanel& p = d.PanelAs<MapScalePanel>();
          // Units come before generating, for two reasons: a change of unit empties the boxes, and
          // the numbers are drawn to suit the chosen pair.
          p.cboDviMap.SetListIndex(map);
          p.cboDviThuc.SetListIndex(ground);
          driver.Click(p.cmdSinhDLMapScale);
          // The texts are copied out while the dialog is open, as its boxes cannot be relied on
          // after OK closes it.
          scale = p.TxtTyle.Text();
          length = p.TxtKcBando.Text();
          EXPECT_FALSE(p.TxtKcThuc.Text().empty());
          driver.Click(d.Command1);
          EXPECT_FALSE(d.Loaded()) << p.LblLoiTQMap.Caption() << " " << scale << " " << length;
        });
        ASSERT_TRUE(s.Problem());
        EXPECT_EQ(std::to_string(s.Problem()->data.scale), scale);
        EXPECT_EQ(s.Problem()->data.mapUnit, map);
        // The two list entries become the unit codes 3 for m and 6 for km, while the map unit goes
        // through as its plain index.
        EXPECT_EQ(s.Problem()->data.realUnit, ground == 0 ? 3 : 6);
        // The generated text uses a point and the screen's expected answer a comma, so 2.5 has to
        // become 2,5 before they are compared. A whole number has no mark and stays as it is.
        if (const size_t point = length.find('.'); point != std::string::npos) length[point] = ',';
        EXPECT_EQ(s.Problem()->expected[2], length);  // the map length, with the screen's comma
      }
    // The place table: the units, the scale and the check are off, OK takes the drawn place.
    int place = 0;
    InDialog(s, [&](frmInputData2& d) {
      MapScalePanel& p = d.PanelAs<MapScalePanel>();
      // The direction is chosen first to show that it still counts with the place table: it
      // arrives as ProblemType 2 and as the problem's direction 2.
      driver.Click(p.OptKieuTinhKc[1]);
      driver.Click(p.OptChuDeChHet[1]);
      EXPECT_FALSE(p.CmdKiemTraDLMap.Enabled());
      EXPECT_FALSE(p.cmdSinhDLMapScale.Enabled());
      EXPECT_FALSE(p.TxtTyle.Enabled());
      EXPECT_FALSE(p.TxtKcThuc.Enabled());
      EXPECT_FALSE(p.TxtKcBando.Enabled());
      // The place is already drawn when the option is clicked, and OK must use this one and not
      // draw again. Places are numbered from 1.
      place = p.PlaceIndex();
      EXPECT_GE(place, 1);
      // All three boxes are off, so OK has to accept without the check that would ask for a scale.
      driver.Click(d.Command1);
      EXPECT_FALSE(d.Loaded());
    });
    EXPECT_TRUE(gTeacherData.InputDataOk);
    EXPECT_EQ(gProblem.ProblemSize, 1);
    EXPECT_EQ(gProblem.ProblemType, 2);
    EXPECT_EQ(gProblem.TermCountOption, place);
    ASSERT_TRUE(s.Problem());
    EXPECT_TRUE(s.Problem()->data.places);
    EXPECT_EQ(s.Problem()->data.direction, 2);
  });
}

// Fills the slots from the front and leaves the rest empty, which is how a row describes unfilled
// boxes. Pass no more texts than ChartTexts has slots, as the index is not checked.
ChartTexts Values(std::initializer_list<std::string> texts) {
  ChartTexts t;
  size_t i = 0;
  for (const std::string& v : texts) t[i++] = v;
  return t;
}

TEST(MapChartPanels, ChartCheck) {
  const struct {
    // Type 2 is the pie chart. It has its own rules: one message covers both an empty box and a
    // zero, and the sum of the values is tested as well.
    int type;
    bool chosen;
    // Only this many boxes are read, from the front. Three values and two empty boxes pass at a
    // count of 3, but the same kind of gap is refused when the count covers it.
    int count;
    ChartTexts values;
    // For type 1 the empty boxes are looked for before the zeros: 5, 0 and an empty box give the
    // message for missing data, not the one for values that are too small.
    std::string message;
    // Only the pie chart adds up its values, and a sum may be refused and still be returned: 1 + 1
    // + 1 gives 3 with an error, 1 + 1 + 2 gives 4 and passes. Five times 9999 is 49995, the
    // largest sum.
    int32_t total;
  } rows[] = {
      {1, false, 3, Values({"1", "2", "3"}), "Bạn chưa chọn sinh đề bài!", 0},
      {1, true, 3, Values({"5", "0", ""}), "Bạn chưa nhập đủ dữ liệu!", 0},  // the empty box after the zero
      {1, true, 3, Values({"0", "5", "7"}), "Mỗi dữ liệu nhập phải lớn hơn 1!", 0},
      {1, true, 3, Values({"5", "9999", "7", "", ""}), "", 0},  // boxes past the count are not read
      {2, true, 3, Values({"1", "1", "1"}), "Dữ liệu nhập chưa hợp lệ!", 3},
      {2, true, 3, Values({"1", "1", "2"}), "", 4},
      {2, true, 4, Values({"1", "1", "2", ""}), "Bạn chưa nhập đúng dữ liệu!", 0},
      {2, true, 3, Values({"0", "1", "2"}), "Bạn chưa nhập đúng dữ liệu!", 0},
      {2, true, 5, Values({"9999", "9999", "9999", "9999", "9999"}), "", 49995},
  };
  for (const auto& row : rows) {
    // Reset for every row, so a total of 0 means that the check did not set one.
    int32_t total = 0;
    std::string message;
    EXPECT_EQ(CheckChartData(row.type, row.chosen, row.count, row.values, total, message), row.message.empty())
        << row.type << " " << row.values[0];
    EXPECT_EQ(message, row.message) << row.type << " " << row.values[0];
    EXPECT_EQ(total, row.total) << row.type << " " << row.values[0];
  }
}

TEST_F(MapChartDialog, ChartScreenTakesTheChosenTemplateAndItsValues) {
  OnScreen("frmTQChart", [&](ExerciseForm& screen) {
    auto& s = static_cast<frmTQChart&>(screen);
    InDialog(s, [&](frmInputData2& d) {
      ChartPanel& p = d.PanelAs<ChartPanel>();
      EXPECT_TRUE(p.PicChart.Visible());
      EXPECT_TRUE(p.OptTypeChart[0].Value());
      EXPECT_TRUE(p.optTypeCalculator[2].Visible());
      // The value boxes stay hidden until a template is chosen, because the template decides how
      // many there are.
      EXPECT_FALSE(p.txtValueChart[0].Visible());
      driver.Click(p.CmdAuto);
      // Generating values without a template is refused with its own message, different from the
      // one OK gives below.
      EXPECT_EQ(p.LblErrInpChart.Caption(), "Bạn chưa chọn sinh ngẫu nhiên đề bài!");
      driver.Click(d.Command1);
      EXPECT_TRUE(d.Loaded());
      EXPECT_EQ(p.LblErrInpChart.Caption(), "Bạn chưa chọn sinh đề bài!");
      // Previous and next stop at the ends and show the template's boxes again, emptied.
      driver.Click(p.CmdRnd);
      // Index 0 means that no template is chosen, so a drawn one is at least 1 and the last one is
      // the list's size minus 1.
      ASSERT_GE(p.Index(), 1);
      const int last = static_cast<int>(p.Templates().size()) - 1;
      // The draw may have landed anywhere, so this many clicks are enough from any start, and the
      // spare ones show that Next stops at the end.
      for (int i = 0; i < last; ++i) driver.Click(p.CmdNext);
      EXPECT_EQ(p.Index(), last);
      driver.Type(p.txtValueChart[0], "7");
      driver.Click(p.CmdNext);
      EXPECT_EQ(p.Index(), last);
      // Next has nowhere to go here, yet it shows the same template again and empties the boxes.
      EXPECT_EQ(p.txtValueChart[0].Text(), "");
      for (int i = 0; i < last; ++i) driver.Click(p.CmdPrivious);
      // Previous stops at 1 and never goes back to 0, the state without a template.
      EXPECT_EQ(p.Index(), 1);
      const ChartRecord& r = p.Templates()[1];
      ASSERT_GE(p.Count(), 3);
      EXPECT_EQ(p.Count(), r.Count);
      EXPECT_TRUE(p.txtValueChart[p.Count() - 1].Visible());
      // The fifth box is tied to the count, so a template with three or four values must not show
      // it.
      EXPECT_EQ(p.txtValueChart[4].Visible(), p.Count() == 5);
      EXPECT_EQ(p.LbldeChart.Caption().find('+'), std::string::npos);
      // Keys: digits only, at most four.
      driver.Type(p.txtValueChart[0], "12a345");
      // The letter is dropped and does not use up a place; the 5 would be the fifth digit and is
      // cut off.
      EXPECT_EQ(p.txtValueChart[0].Text(), "1234");
      // SetText replaces the "1234" left by the key test. The values 10, 20, 30 and so on differ
      // from each other, so a mixed-up order would show on the screen.
      for (int i = 0; i < p.Count(); ++i) p.txtValueChart[i].SetText(std::to_string(10 * (i + 1)));
      driver.Click(p.optTypeCalculator[2]);
      driver.Click(p.CmdCheckData);
      EXPECT_EQ(p.LblErrInpChart.Caption(), "Dữ liệu hợp lệ!");
      EXPECT_TRUE(render::WriteFormPng(d, (Pictures() / "frmInputData2_4.png").string()));
      driver.Click(d.Command1);
      EXPECT_FALSE(d.Loaded());
    });
    EXPECT_TRUE(gTeacherData.InputDataOk);
    EXPECT_EQ(gProblem.ProblemType, 1);
    // The third question, index 2, is stored as 3. It asks for the sum, so three values give 10 +
    // 20 + 30 = 60 as the expected answer.
    EXPECT_EQ(gProblem.QuestionKind, 3);
    // The template's index, which is 1 after all the clicks on Previous.
    EXPECT_EQ(gProblem.ProblemOption, 1);
    ASSERT_TRUE(s.Problem());
    double sum = 0;
    for (size_t i = 0; i < s.Problem()->values.size(); ++i) {
      EXPECT_EQ(s.Problem()->values[i], 10.0 * static_cast<double>(i + 1));
      sum += s.Problem()->values[i];
    }
    EXPECT_EQ(s.ExpectedAnswer(), sum);

    // The pie chart: the third question hidden, changing the type forgets the template, the
    // generated values pass and their total reaches the screen.
    InDialog(s, [&](frmInputData2& d) {
      ChartPanel& p = d.PanelAs<ChartPanel>();
      // A template is drawn for the first chart type on purpose, so that there is one to forget
      // when the type changes.
      driver.Click(p.CmdRnd);
      driver.Click(p.OptTypeChart[1]);
      EXPECT_FALSE(p.optTypeCalculator[2].Visible());
      EXPECT_EQ(p.Index(), 0);
      EXPECT_EQ(p.LbldeChart.Caption(), "");
      // Drawn again because each type has its own choice of templates, and generating values needs
      // one.
      driver.Click(p.CmdRnd);
      ASSERT_GE(p.Index(), 1);
      driver.Click(p.CmdAuto);
      // Only the boxes the template uses are looked at; the ones past its count are not part of
      // the problem.
      for (int i = 0; i < p.Count(); ++i) EXPECT_FALSE(p.txtValueChart[i].Text().empty());
      driver.Click(d.Command1);
      EXPECT_FALSE(d.Loaded()) << p.LblErrInpChart.Caption();
    });
    EXPECT_EQ(gProblem.ProblemType, 2);
    ASSERT_TRUE(s.Problem());
    double total = 0;
    // The values start at entry 1, so entry 0 is left out of the sum.
    for (size_t i = 1; i < gProblem.ChoiceList.size(); ++i) total += gProblem.ChoiceList[i];
    EXPECT_EQ(gProblem.ResultMajor, total);
    EXPECT_EQ(s.Problem()->total, total);

    // Cancel keeps the record the screen shows.
    const ProblemRecord shown = gProblem;
    // The same three steps as a real change, type, template and values, but ended with Cancel: the
    // values, their total and the template number must all still be those of the problem on the
    // screen.
    InDialog(s, [&](frmInputData2& d) {
      driver.Click(d.PanelAs<ChartPanel>().OptTypeChart[1]);
      driver.Click(d.PanelAs<ChartPanel>().CmdRnd);
      driver.Click(d.PanelAs<ChartPanel>().CmdAuto);
      driver.Click(d.Command2);
    });
    EXPECT_FALSE(gTeacherData.InputDataOk);
    EXPECT_EQ(gProblem.ChoiceList, shown.ChoiceList);
    EXPECT_EQ(gProblem.ResultMajor, shown.ResultMajor);
    EXPECT_EQ(gProblem.ProblemOption, shown.ProblemOption);
  });
}

}  // namespace
}  // namespace ard::teacher
