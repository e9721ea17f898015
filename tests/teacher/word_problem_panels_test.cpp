// The percentage and two-number panels of the points dialog: their checks, the numbers they
// complete or generate, the template records they draw, and the panels opened from their screens.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "problems/draw/Random.h"
#include "shell/services/Records.h"
#include "teacher/WordProblemChecks.h"
#include "teacher/WordProblemPanels.h"
#include "tests/teacher/points_panel_support.h"

namespace ard::teacher {
namespace {

// Builds one panel entry by hand. The type decides which box is asked for and so hidden: the
// percentage (index 2) for type 1, the second number (index 1) for type 2, the first number (index
// 0) for type 3. Source 1 stands for the teacher's own numbers and source 2 for numbers typed for
// a template.
PercentEntry Percent(int16_t type, const char* first, const char* second, const char* percent, int16_t source = 1) {
  PercentEntry e;
  e.type = type;
  e.source = source;
  e.boxes = {first, second, percent};
  e.shown = {type != 3, type != 2, type != 1};
  return e;
}

// Runs one table of accepted and refused entries through the check. Some rows pin the spelling
// rules: "020" and "07" are refused for the leading zero, "2." for having no digit after the
// point, while "12,50" passes and loses its last zero.
TEST(WordProblemChecks, PercentageDataAndItsMessages) {
  const struct {
    PercentEntry entry;
    std::string message;
    // An accepted percentage comes back as a whole number and a count of decimals. 1 of 8 is 12.5
    // %, so scaled is 125 and decimals 1; 1 of 3 has no end to its decimals and is refused.
    int64_t scaled;
    int16_t decimals;
  } rows[] = {
      {Percent(1, "200", "50", ""), "", 25, 0},
      {Percent(1, "8", "1", ""), "", 125, 1},
      {Percent(1, "3", "1", ""), "Lỗi: Phải nhập 2 số để Tỉ số phần trăm là số thập phân có phần thập phân < 2 chữ số!", 0, 0},
      {Percent(1, "", "1", ""), "Bạn chưa nhập Số thứ nhất:", 0, 0},
      {Percent(1, "20", "0", ""), "Lỗi: Số thứ nhất và thứ hai phải là giá trị nguyên khác 0 !", 0, 0},
      {Percent(1, "020", "5", ""), "Lỗi: Số thứ nhất và thứ hai phải là giá trị nguyên khác 0 !", 0, 0},
      {Percent(1, "50", "200", ""), "Số thứ nhất phải >= số thứ hai!", 0, 0},
      {Percent(1, "5000", "999", "", 2), "Số thứ hai phải >= 1000 và <= 50000", 0, 0},
      {Percent(1, "60000", "50001", "", 2), "Số thứ hai phải >= 1000 và <= 50000", 0, 0},
      // The hidden percentage box is not read: typed numbers of a template pass.
      {Percent(1, "20000", "5000", "", 2), "", 25, 0},
      {Percent(2, "80", "", "12.5"), "", 125, 1},
      {Percent(2, "80", "", "12,50"), "", 125, 1},
      {Percent(2, "80", "", ""), "Bạn chưa nhập Tỉ số phần trăm:", 0, 0},
      {Percent(2, "0", "", "5"), "Số thứ nhất là số nguyên khác 0 !", 0, 0},
      {Percent(2, "80", "", "0,0"), "Lỗi: Tỉ số phần trăm phải là số thập phân khác 0 !", 0, 0},
      {Percent(2, "80", "", "1.234"), "Lỗi: Tỉ số phần trăm phải là số thập phân có phần thập phân < 2 chữ số!", 0, 0},
      {Percent(3, "", "10", "20"), "", 20, 0},
      {Percent(3, "", "10", "2."), "Lỗi: Tỉ số phần trăm phải là số thập phân!", 0, 0},
      {Percent(3, "", "07", "2"), "Số thứ hai phải là số nguyên khác 0 !", 0, 0},
  };
  // The first two limits bound the second number, so 999 and 50001 are both refused. They count
  // for source 2 alone: the source 1 row with 200 and 50 passes under the same limits.
  const PercentLimits limits{1000, 50000, 1, 99};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.entry.boxes[0] + " " + row.entry.boxes[1] + " " + row.entry.boxes[2]);
    std::string message;
    PercentValue v;
    // The return value and the message must agree: true goes with an empty message, false with a
    // text for the teacher.
    EXPECT_EQ(TestinputPercent(row.entry, limits, message, &v), row.message.empty());
    EXPECT_EQ(message, row.message);
    // The value is looked at for accepted rows only, so the two zeros that end a refused row are
    // not expectations.
    if (row.message.empty()) {
      EXPECT_EQ(v.scaled, row.scaled);
      EXPECT_EQ(v.decimals, row.decimals);
    }
  }
}

// Whichever value is asked for, the record ends up with all three, the hidden one worked out from
// the other two. 12.5 % of 80 gives the part 10; a part of 10 at 20 % gives the whole 50.
TEST(WordProblemChecks, PercentageRecordHoldsTheWholeThePartAndThePercentage) {
  const struct {
    PercentEntry entry;
    // The percentage goes first and unscaled: 12.5 is real1 = 125 with decimals = 1. A reader of
    // the record has to apply ResultDecimals before using RealValue1.
    double real1, real2, real3;
    int16_t decimals;
  } rows[] = {
      {Percent(1, "200", "50", ""), 25, 200, 50, 0},
      {Percent(2, "80", "", "12.5"), 125, 80, 10, 1},
      {Percent(3, "", "10", "20"), 20, 50, 10, 0},
  };
  for (const auto& row : rows) {
    ProblemRecord r;
    std::string message;
    // The 3 is the record index handed in. These entries have source 1, so it must not turn up in
    // ProblemOption below.
    ASSERT_TRUE(CheckPercentData(row.entry, PercentLimits{}, 3, r, message)) << message;
    EXPECT_EQ(r.ProblemType, row.entry.type);
    EXPECT_EQ(r.QuestionKind, 1);
    EXPECT_EQ(r.RealValue1, row.real1);
    EXPECT_EQ(r.ResultDecimals, row.decimals);
    EXPECT_DOUBLE_EQ(r.RealValue2, row.real2);
    EXPECT_DOUBLE_EQ(r.RealValue3, row.real3);
    EXPECT_EQ(r.ProblemOption, 0);  // no template: the record index is not written
  }
}

TEST(WordProblemChecks, TwoNumbersAreCompletedAndChecked) {
  // The four texts are the sum, the difference and the two ratio terms in lowest form. 12 and 8
  // share the divisor 4, which gives 3 and 2. 7 and 9 show that the difference is written without
  // a sign and that terms without a common divisor stay as they are.
  EXPECT_EQ(CompletedTwoNumbers(12, 8), (std::array<std::string, 4>{"20", "4", "3", "2"}));
  EXPECT_EQ(CompletedTwoNumbers(7, 9), (std::array<std::string, 4>{"16", "2", "7", "9"}));

  // Box order is the two numbers, their sum, their difference, then the two ratio terms. The
  // direct flag tells that the teacher went on to type numbers; without it even six good boxes are
  // refused with kChoices, as the first row shows.
  const auto entry = [](int16_t type, bool direct, std::array<std::string, 6> boxes) {
    TwoNumberEntry e;
    e.type = type;
    e.direct = direct;
    e.boxes = std::move(boxes);
    return e;
  };
  const std::string invalid = "Dữ liệu nhập không hợp lệ. Bạn hãy nhập lại!";
  const struct {
    TwoNumberEntry e;
    // The refusal tells which part of the dialog is at fault, the choices or the numbers, apart
    // from the text shown. Equal numbers get a message of their own for type 3, since their
    // difference is 0.
    TwoNumberRefusal refusal;
    std::string message;
  } rows[] = {
      {entry(1, false, {"12", "8", "20", "4", "3", "2"}), TwoNumberRefusal::kChoices, "Bạn chưa nhập dữ liệu!"},
      {entry(1, true, {"", "8", "", "", "", ""}), TwoNumberRefusal::kNumbers, invalid},
      {entry(2, true, {"12", "0", "12", "12", "1", "0"}), TwoNumberRefusal::kNumbers, invalid},
      {entry(3, true, {"9", "9", "18", "0", "1", "1"}), TwoNumberRefusal::kNumbers,
       "Trường hợp hiệu tỷ, số thứ nhất không được bằng số thứ 2!"},
      {entry(2, true, {"12", "8", "20", "4", "3", "0"}), TwoNumberRefusal::kNumbers, invalid},  // a zero ratio term
      {entry(3, true, {"12", "8", "20", "4", "3", "2"}), TwoNumberRefusal::kNone, ""},
  };
  for (const auto& row : rows) {
    ProblemRecord r;
    std::string message;
    EXPECT_EQ(CheckTwoNumberData(row.e, 0, r, message), row.refusal) << row.message;
    EXPECT_EQ(message, row.message);
  }
  // The operands hold what the question gives: type 1 starts with the sum 20 and the difference 4,
  // type 2 has the sum and the ratio 3 : 2, type 3 the difference and the same ratio.
  const int32_t sums[3][3] = {{20, 4, 2}, {20, 3, 2}, {4, 3, 2}};  // Operand1..3 by type
  for (int16_t type = 1; type <= 3; ++type) {
    ProblemRecord r;
    std::string message;
    TwoNumberEntry e = entry(type, true, {"12", "8", "20", "4", "3", "2"});
    e.source = 2;
    e.style = 3;
    e.diagram = 2;
    ASSERT_EQ(CheckTwoNumberData(e, 5, r, message), TwoNumberRefusal::kNone);
    EXPECT_EQ(r.ProblemType, type);
    EXPECT_EQ(r.QuestionKind, 2);
    EXPECT_EQ(r.UnitLevel, 2);
    // The style chosen above, 3, is what ProblemSize carries.
    EXPECT_EQ(r.ProblemSize, 3);
    // The two numbers to be found are the answer, so they are stored the same way for all three
    // types.
    EXPECT_EQ(r.ResultMajor, 12);
    EXPECT_EQ(r.ResultMinor, 8);
    EXPECT_EQ(r.Operand1, sums[type - 1][0]);
    EXPECT_EQ(r.Operand2, sums[type - 1][1]);
    EXPECT_EQ(r.Operand3, sums[type - 1][2]);
    // The index passed to the check is written here, as the entry's source is 2; the percentage
    // test above shows the opposite for source 1.
    EXPECT_EQ(r.ProblemOption, 5);
  }
}

using WordProblemDialog = PointsDialogTest;

// Each case lists, in this order, the screen, the steps that enter good data, the checks on the
// record, a text expected of the screen, the steps that lead to a refusal, the label that shows it
// and its message. The two-number case needs no steps for its refusal: pressing on without having
// entered numbers is enough.
std::vector<PointsCase> Cases() {
  return {
      {"frmTQPercentRation",
       [](testing::TestDriver& driver, frmInputDiemDt& d) {
         auto& p = d.PanelAs<PercentPanel>();
         EXPECT_TRUE(p.OptTypeQue[0].Value());
         // Type 1 is chosen when the panel opens and asks for the percentage, so that box is
         // hidden.
         EXPECT_FALSE(p.TxtInvalue[2].Visible());
         driver.Type(p.TxtInvalue[0], "200");
         // The letter is dropped while typing and the digits around it stay, which leaves 50.
         driver.Type(p.TxtInvalue[1], "5a0");
         EXPECT_EQ(p.TxtInvalue[1].Text(), "50");
       },
       [](const ProblemRecord& r) {
         EXPECT_EQ(r.ProblemType, 1);
         EXPECT_EQ(r.QuestionKind, 1);
         EXPECT_EQ(r.RealValue1, 25);
         EXPECT_EQ(r.RealValue2, 200);
         EXPECT_EQ(r.RealValue3, 50);
       },
       "25",
       [](testing::TestDriver& driver, frmInputDiemDt& d) {
         auto& p = d.PanelAs<PercentPanel>();
         // Type 2 needs the first number and the percentage. Only the first is typed, so the empty
         // percentage box is what gets refused.
         driver.Click(p.OptTypeQue[1]);
         driver.Type(p.TxtInvalue[0], "80");
       },
       [](frmInputDiemDt& d) -> const ui::Label& { return d.PanelAs<PercentPanel>().Label18; },
       "Bạn chưa nhập Tỉ số phần trăm:"},
      {"frmFind2number",
       [](testing::TestDriver& driver, frmInputDiemDt& d) {
         auto& p = d.PanelAs<TwoNumberPanel>();
         // This check box belongs to the ratio question: it is hidden for type 1 and appears once
         // type 2 is chosen.
         EXPECT_FALSE(p.ChkDRType.Visible());
         driver.Click(p.OptItype[1]);
         EXPECT_TRUE(p.ChkDRType.Visible());
         // Opens the typing boxes in place of the choices. Without this click the entry does not
         // count as typed in directly.
         driver.Click(p.cmdnhapDL);
         EXPECT_FALSE(p.Pic.Visible());
         EXPECT_TRUE(p.PicnhapDL.Visible());
         driver.Type(p.TxtInPNum[0], "12");
         driver.Type(p.TxtInPNum[1], "8");
         // Nothing is typed into boxes 2 to 5; they follow from 12 and 8 as soon as both are
         // there.
         EXPECT_EQ(p.TxtInPNum[2].Text(), "20");
         EXPECT_EQ(p.TxtInPNum[3].Text(), "4");
         EXPECT_EQ(p.TxtInPNum[4].Text(), "3");
         EXPECT_EQ(p.TxtInPNum[5].Text(), "2");
       },
       [](const ProblemRecord& r) {
         EXPECT_EQ(r.ProblemType, 2);
         EXPECT_EQ(r.QuestionKind, 1);
         EXPECT_EQ(r.UnitLevel, 1);
         EXPECT_EQ(r.ProblemSize, 1);
         EXPECT_EQ(r.ResultMajor, 12);
         EXPECT_EQ(r.ResultMinor, 8);
         EXPECT_EQ(r.Operand1, 20);
         EXPECT_EQ(r.Operand2, 3);
         EXPECT_EQ(r.Operand3, 2);
       },
       "20",
       [](testing::TestDriver&, frmInputDiemDt&) {},
       [](frmInputDiemDt& d) -> const ui::Label& { return d.PanelAs<TwoNumberPanel>().Label4; },
       "Bạn chưa nhập dữ liệu!"},
  };
}

TEST_F(WordProblemDialog, ValidDataMakesTheScreensNextProblem) {
  for (const PointsCase& c : Cases()) ValidDataMakesTheNextProblem(c);
}

TEST_F(WordProblemDialog, RefusedDataShowsItsMessageAndCancelKeepsTheProblem) {
  for (const PointsCase& c : Cases()) RefusedDataStaysAndCancelKeepsEverything(c);
}

TEST_F(WordProblemDialog, TypedNumbersOfAPercentageTemplatePassAndTheScreenTellsItsStory) {
  OnScreen("frmTQPercentRation", [&](ExerciseForm& s) {
    // Read inside the dialog, while the panel is there, and compared with the record after the
    // dialog has closed. A template index is not negative, so -1 cannot match by accident.
    int16_t drawn = -1;
    InDialog(s, [&](frmInputDiemDt& d) {
      auto& p = d.PanelAs<PercentPanel>();
      driver.Click(p.OptProbType[1]);
      const PercentLimits limits = p.Limits();
      // A lower limit of 0 would make both typed numbers 0, which the check refuses for another
      // reason.
      EXPECT_GT(limits.minA, 0);
      drawn = p.DrawnRecord();
      // Four times the lower limit against the limit itself is 25 % whatever record was drawn, and
      // the second number sits just inside the range. With a limit of 1000 the boxes hold 4000 and
      // 1000.
      driver.Type(p.TxtInvalue[0], std::to_string(limits.minA * 4));
      driver.Type(p.TxtInvalue[1], std::to_string(limits.minA));
      driver.Click(p.Command5);
      EXPECT_EQ(p.Label18.Caption(), "Dữ liệu hợp lệ");
      driver.Click(d.Command1);
      EXPECT_FALSE(d.Loaded());
    });
    ASSERT_TRUE(gTeacherData.InputDataOk);
    EXPECT_EQ(gProblem.QuestionKind, 2);
    EXPECT_EQ(gProblem.ProblemOption, drawn);
    EXPECT_EQ(gProblem.RealValue1, 25);
    EXPECT_NE(ShownOn(s).find("25"), std::string::npos) << ShownOn(s);
  });
}

// The screen finds the drawn record among the templates of the question type, so a later
// question pick draws again among that type's records.
TEST_F(WordProblemDialog, APercentageTemplateIsDrawnAmongTheRecordsOfTheQuestionType) {
  OpenInMode(19, [&](frmInputDiemDt& d) {
    auto& p = d.PanelAs<PercentPanel>();
    driver.Click(p.OptProbType[1]);
    // The template option is clicked once, before the loop, so each change of question type has to
    // draw by itself. Type 1 comes last to cover going back to it from type 3.
    for (int16_t type : {int16_t{2}, int16_t{3}, int16_t{1}}) {
      driver.Click(p.OptTypeQue[type - 1]);
      const RecordList<PercentRatio> records = DataSource().Search4(type);
      ASSERT_FALSE(records.empty());
      // The cast turns a negative index into a huge number, so this bound also catches a panel
      // that has drawn nothing.
      ASSERT_LT(static_cast<size_t>(p.DrawnRecord()), records.size());
      const PercentRatio& t = *records[static_cast<size_t>(p.DrawnRecord())];
      // The limits and the index must come from the same record; a draw that renewed only one of
      // them would fail here.
      EXPECT_EQ(p.Limits().minA, static_cast<int32_t>(t.minA));
      EXPECT_EQ(p.Limits().maxP, static_cast<int32_t>(t.MaxP));
    }
  });
}

TEST_F(WordProblemDialog, PercentageAutoFillGivesNumbersThatPass) {
  OpenInMode(19, [&](frmInputDiemDt& d) {
    auto& p = d.PanelAs<PercentPanel>();
    for (int type = 0; type < 3; ++type) {
      driver.Click(p.OptTypeQue[type]);
      for (uint32_t seed = 0; seed < 10; ++seed) {
        // A fixed seed for each round makes a failing set of numbers repeatable.
        SeedRandom(seed);
        driver.Click(p.Command6);
        // The percentage is filled in for type 1 too, although its box is hidden there.
        EXPECT_FALSE(p.TxtInvalue[2].Text().empty());
        driver.Click(p.Command5);
        EXPECT_EQ(p.Label18.Caption(), "Dữ liệu hợp lệ") << type << " " << p.TxtInvalue[0].Text() << " "
                                                          << p.TxtInvalue[1].Text() << " " << p.TxtInvalue[2].Text();
      }
    }
  });
}

// A template pick draws one record of the type's file: its first range becomes the panel's, and
// its second range too for the sum and difference; the ratio types keep no second range.
TEST_F(WordProblemDialog, ATwoNumberTemplateGivesTheRangesOfTheDrawnRecord) {
  OpenInMode(20, [&](frmInputDiemDt& d) {
    auto& p = d.PanelAs<TwoNumberPanel>();
    for (int type : {1, 2, 3}) {
      driver.Click(p.OptItype[type - 1]);
      for (uint32_t seed = 0; seed < 6; ++seed) {
        SCOPED_TRACE("type " + std::to_string(type) + " seed " + std::to_string(seed));
        // Goes back to the other option first, so that the click on the template option below is a
        // change again and draws anew.
        driver.Click(p.OptProType[0]);
        SeedRandom(seed);
        driver.Click(p.OptProType[1]);
        // Type 1 has its own list of records; types 2 and 3 share one whose records derive from
        // Find2Number. Copying the pointers into a vector of the base type lets the checks below
        // read both alike.
        const std::vector<std::shared_ptr<const Find2Number>> records =
            type == 1 ? DataSource().Search5() : [] {
              const RecordList<Find2NumberB> b = DataSource().Search6();
              return std::vector<std::shared_ptr<const Find2Number>>(b.begin(), b.end());
            }();
        // With a single record any draw would give index 0 and the comparison would prove nothing.
        ASSERT_GT(records.size(), 1u);
        // Seeding again with the same value repeats the panel's draw. This holds only while the
        // panel's first random number after the click is the record index, drawn over the same
        // range.
        SeedRandom(seed);
        const Find2Number& t = *records[static_cast<size_t>(RandomNumber(0, static_cast<double>(records.size()) - 1))];
        EXPECT_EQ(p.MinA(), t.minA);
        EXPECT_EQ(p.MaxA(), t.MaxA);
        // The types run from 1 to 3, so a second range left over from type 1 would show up here as
        // something other than 0.
        EXPECT_EQ(p.MinB(), type == 1 ? t.MinB : 0);
        EXPECT_EQ(p.MaxB(), type == 1 ? t.MaxB : 0);
      }
    }
  });
}

TEST_F(WordProblemDialog, TwoNumberAutoFillAndRatioExchange) {
  OpenInMode(20, [&](frmInputDiemDt& d) {
    auto& p = d.PanelAs<TwoNumberPanel>();
    driver.Click(p.OptItype[2]);
    driver.Click(p.cmdnhapDL);
    driver.Type(p.TxtInPNum[0], "12");
    driver.Type(p.TxtInPNum[1], "8");
    // The exchange swaps the terms 3 : 2 to 2 : 3 and has no need for new numbers.
    driver.Click(p.Command10);
    EXPECT_EQ(p.TxtInPNum[4].Text(), "2");
    EXPECT_EQ(p.TxtInPNum[5].Text(), "3");
    for (uint32_t seed = 0; seed < 10; ++seed) {
      SeedRandom(seed);
      driver.Click(p.Command8);
      const int a = std::stoi(p.TxtInPNum[0].Text()), b = std::stoi(p.TxtInPNum[1].Text());
      EXPECT_EQ(std::stoi(p.TxtInPNum[2].Text()), a + b);
      EXPECT_EQ(std::stoi(p.TxtInPNum[3].Text()), std::abs(a - b));
      const int m = std::stoi(p.TxtInPNum[4].Text()), n = std::stoi(p.TxtInPNum[5].Text());
      // Cross products compare the ratio without division, and either order of the terms is
      // accepted. For 12 and 8 with 2/3, 12 * 2 equals 8 * 3, so the second half holds.
      EXPECT_TRUE(a * n == b * m || a * m == b * n) << a << " " << b << " " << m << "/" << n;
    }
    EXPECT_TRUE(render::WriteFormPng(d, (Pictures() / "frmInputDiemDt_20_numbers.png").string()));
  });
}

}  // namespace
}  // namespace ard::teacher
