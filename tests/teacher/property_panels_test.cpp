// The operation-property panels of the points dialog: the checks of the addition laws and of the
// multiplication and division statements, the ranges and statement lists, and the panels opened
// from their screens.
#include <string>

#include <gtest/gtest.h>

#include "problems/draw/Random.h"
#include "teacher/PropertyChecks.h"
#include "teacher/PropertyPanels.h"
#include "tests/teacher/points_panel_support.h"

namespace ard::teacher {
namespace {

// The third box counts as shown only for property 2 or form 2, as on the panel. That is why a row
// with property 1 and form 1 can leave the third number empty and still be valid. The range is not
// a parameter and must be set on the result where it matters.
AdditionEntry Addition(int16_t property, int16_t form, int32_t maxA, std::array<std::string, 3> numbers) {
  AdditionEntry e;
  e.property = property;
  e.form = form;
  e.maxA = maxA;
  e.numbers = std::move(numbers);
  e.shown = {true, true, property == 2 || form == 2};
  return e;
}

// The pair number says which two numbers make the round sum. 25 + 75 = 100 gives 1 (first and
// second), 41 + 59 = 100 gives 2 (second and third), and 30 + 70 = 100 gives 3 (first and third).
// With 23, 41 and 18 the sums are 64, 59 and 41, none of them round, so the entry is refused with
// pair 0.
TEST(PropertyChecks, AdditionLawsAndTheRoundPair) {
  const std::string round = "Tổng của ít nhất 2 số phải có dạng q*10^d đồng thời <=1000000 !";
  const struct {
    AdditionEntry e;
    std::string message;
    int16_t pair;
  } rows[] = {
      {Addition(2, 1, 999999, {"25", "75", "40"}), "Dữ liệu hợp lệ!!!", 1},
      {Addition(2, 1, 999999, {"23", "41", "18"}), round, 0},
      {Addition(2, 1, 999999, {"23", "41", "59"}), "Dữ liệu hợp lệ!!!", 2},
      {Addition(2, 1, 999999, {"30", "41", "70"}), "Dữ liệu hợp lệ!!!", 3},
      {Addition(2, 1, 999999, {"25", "", "40"}), "Bạn chưa nhập đủ dữ liệu!", 0},
      {Addition(2, 1, 999999, {"025", "75", "40"}), "Dữ liệu nhập phải là số nguyên!", 0},
      {Addition(1, 1, 999, {"1000", "5", ""}), "Tổng của ít nhất 2 số phải <=1000 !", 0},
      {Addition(1, 1, 999, {"999", "5", ""}), "Dữ liệu hợp lệ!!!", 0},
      {Addition(1, 2, 99, {"12", "5", "100"}), "Tổng của ít nhất 2 số phải <=100 !", 0},
      {Addition(1, 1, 99, {"", "5", ""}), "Dữ liệu nhập phải là số nguyên!", 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.e.numbers[0] + " " + row.e.numbers[1] + " " + row.e.numbers[2]);
    // Starts at a value no row expects, so a check that returns without setting the pair fails
    // even in the rows that want 0.
    int16_t pair = -1;
    std::string message;
    // Success has a single text, so the expected return value is derived from the message and the
    // table needs no column for it.
    EXPECT_EQ(TestOperation1(row.e, pair, message), row.message == "Dữ liệu hợp lệ!!!");
    EXPECT_EQ(message, row.message);
    EXPECT_EQ(pair, row.pair);
  }
  ProblemRecord r;
  std::string message;
  AdditionEntry e = Addition(2, 1, 999, {"25", "75", "40"});
  e.range = 2;
  ASSERT_TRUE(CheckAdditionData(e, r, message));
  EXPECT_EQ(r.ProblemType, 2);
  EXPECT_EQ(r.QuestionKind, 1);
  // The range arrives here and the property in ProblemType. Both are 2 in this entry; the
  // frmOperation1 case below, with range 0 and property 2, is what tells the two fields apart.
  EXPECT_EQ(r.UnitLevel, 2);
  EXPECT_EQ(r.ResultMajor, 25);
  EXPECT_EQ(r.ResultMinor, 75);
  EXPECT_EQ(r.Amount1Major, 40);
  EXPECT_EQ(r.ProblemOption, 1);
}

// The four texts are two pairs of minimum and maximum, one pair for each number. The comparison is
// strict, so 50 to 50 is refused like 9 to 8, and the second pair is checked as well as the first.
// Unlike the other checks, this one reports success with an empty message.
TEST(PropertyChecks, RangesOfTheMultiplicationPanel) {
  const struct {
    std::array<std::string, 4> ranges;
    std::string message;
  } rows[] = {
      {{"1", "99", "1", "99"}, ""},
      {{"50", "50", "1", "99"}, "Giá trị tối thiểu phải nhỏ hơn giá trị tối đa!"},
      {{"1", "99", "9", "8"}, "Giá trị tối thiểu phải nhỏ hơn giá trị tối đa!"},
      {{"1", "", "1", "9"}, "Các giá trị tối thiểu và tối đa phải là số nguyên!"},
      {{"1", "9x", "1", "9"}, "Các giá trị tối thiểu và tối đa phải là số nguyên!"},
  };
  for (const auto& row : rows) {
    std::string message;
    EXPECT_EQ(TestOperation2(row.ranges, message), row.message.empty()) << row.message;
    EXPECT_EQ(message, row.message);
  }
}

TEST(PropertyChecks, EveryStatementTypeRefusesNumbersThatDoNotFitIt) {
  // Shared by the rows of types 5, 12 and 14, whose products pass the limit by far: 999999 x 99999
  // is 99998900001, which would not fit in 32 bits either.
  const std::string big = "Số thứ 1 nhân số thứ 2 <=  999999999";
  // The rows sit close to the rules they test. For type 2, 999 x 999 x 999 = 997002999 passes,
  // while 1000 x 1000 x 1000 is one above the limit. For type 8, 10 + 6 = 16 is a multiple of 4
  // and 10 + 5 = 15 is not. For type 14 the product must be divisible although neither factor is:
  // 6 x 10 = 60 passes with 4, but 8 is itself a multiple of 4.
  const struct {
    int16_t type;
    std::array<std::string, 3> numbers;
    std::string message;
  } rows[] = {
      {1, {"12", "34", ""}, "Dữ liệu hợp lệ"},
      {1, {"123", "4", ""}, "Số chữ số <=2"},
      {1, {"12", "", ""}, "Bạn nhập chưa đủ dữ liệu!"},
      {1, {"12", "0", ""}, "Các giá trị nhập phải là số nguyên khác 0!"},
      {1, {"12", "07", ""}, "Các giá trị nhập phải là số nguyên khác 0!"},
      {2, {"999", "999", "999"}, "Dữ liệu hợp lệ"},
      {2, {"1000", "1000", "1000"}, "Số thứ 1 nhân số thứ 2 nhân số thứ 3 <=  999999999"},
      {3, {"25", "4", "7"}, "Dữ liệu hợp lệ"},
      {4, {"999999", "999", "999"}, "Số thứ 1 nhân (số thứ 2 cộng số thứ 3) <=  999999999"},
      {5, {"999999", "99999", ""}, big},
      {6, {"5", "3", "4"}, "Số thứ 2 phải >= số thứ 3"},
      {6, {"999999", "9999", "1"}, "Số thứ 1 nhân (số thứ 2 trừ số thứ 3) <=  999999999"},
      {7, {"12", "3", ""}, "Dữ liệu hợp lệ"},
      {8, {"10", "5", "4"}, "(Số thứ 1 + số thứ 2 ) phải chia hết cho số thứ 3!"},
      {8, {"10", "6", "4"}, "Dữ liệu hợp lệ"},
      {9, {"5", "10", "5"}, "Số thứ 1 >= số thứ 2"},
      {9, {"10", "3", "5"}, "(Số thứ 1 - số thứ 2 ) phải chia hết cho số thứ 3"},
      {10, {"60", "4", "5"}, "Dữ liệu hợp lệ"},
      {11, {"60", "7", "5"}, "Số thứ 1  phải chia hết cho (số thứ 2 nhân số thứ 3)"},
      {15, {"60", "7", "5"}, "Số thứ 1  phải chia hết cho (số thứ 2 nhân số thứ 3)"},
      {12, {"12", "18", "6"}, "Dữ liệu hợp lệ"},
      {12, {"12", "20", "6"}, "Số thứ 1 phải đồng thời chia hết cho  số thứ 2  và số thứ 3"},
      {12, {"99999", "99999", "3"}, big},
      {13, {"6", "10", "4"}, "Dữ liệu hợp lệ"},
      {13, {"7", "9", "4"}, "Số thứ 1 chia hết cho số thứ 3 hoặc số thứ 2 chia hết cho số thứ 3"},
      {14, {"6", "10", "4"}, "Dữ liệu hợp lệ"},
      {14, {"8", "10", "4"},
       "(Số thứ 1 nhân  số thứ 2) phải chia hết cho số thứ 3, nhưng số thứ 1 không chia hết cho số thứ 3 và số thứ 2 "
       "không chia hết cho số thứ 3"},
      {14, {"999999", "999999", "4"}, big},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.type) + ": " + row.numbers[0] + " " + row.numbers[1] + " " + row.numbers[2]);
    ProductEntry e;
    e.type = row.type;
    e.factorDigits = 1;
    // Direct entry turns on the finer rules of the table; the entry after the loop leaves it at
    // its default to reach the shorter check.
    e.direct = true;
    e.numbers = row.numbers;
    std::string message;
    EXPECT_EQ(TestOperation22(e, message), row.message == "Dữ liệu hợp lệ");
    EXPECT_EQ(message, row.message);
  }
  // Without direct entry the three boxes must hold text, and no zero reaches a division.
  ProductEntry e;
  e.type = 10;
  e.numbers = {"5", "0", "0"};
  std::string message;
  // Only the refusal is expected here, not its wording. It has to come before any remainder is
  // taken, because an integer division by zero is undefined and could end the whole test run.
  EXPECT_FALSE(TestOperation22(e, message));
  e.numbers = {"5", "", "3"};
  EXPECT_FALSE(TestOperation22(e, message));
  EXPECT_EQ(message, "Bạn nhập chưa đủ dữ liệu!");
}

using PropertyDialog = PointsDialogTest;

// One row per screen. The callbacks that fill the panel also check its state on opening and after
// each pick, so their order is part of the test.
std::vector<PointsCase> Cases() {
  return {
      {"frmOperation1",
       [](testing::TestDriver& driver, frmInputDiemDt& d) {
         auto& p = d.PanelAs<AdditionPanel>();
         EXPECT_FALSE(p.Text1[2].Visible());
         EXPECT_FALSE(p.CmdChk.Enabled());
         EXPECT_FALSE(p.Combo3.Enabled());
         // Picks property 2, which brings up the third box. This has to precede the typing, as
         // that box is hidden when the panel opens.
         driver.Click(p.OptTinhchat[1]);
         EXPECT_TRUE(p.Text1[2].Visible());
         EXPECT_FALSE(p.OptDangtoan[1].Visible());
         driver.Type(p.Text1[0], "25");
         driver.Type(p.Text1[1], "75");
         driver.Type(p.Text1[2], "40");
         driver.Click(p.CmdChk);
         EXPECT_EQ(p.Lblloi21.Caption(), "Dữ liệu hợp lệ!!!");
       },
       [](const ProblemRecord& r) {
         EXPECT_EQ(r.ProblemType, 2);
         EXPECT_EQ(r.QuestionKind, 1);
         EXPECT_EQ(r.UnitLevel, 0);
         EXPECT_EQ(r.ResultMajor, 25);
         EXPECT_EQ(r.ResultMinor, 75);
         EXPECT_EQ(r.Amount1Major, 40);
         // 25 + 75 = 100 is the round sum, so the pair stored is 1.
         EXPECT_EQ(r.ProblemOption, 1);
       },
       "25",
       [](testing::TestDriver& driver, frmInputDiemDt& d) {
         auto& p = d.PanelAs<AdditionPanel>();
         // The second range moves the list along with it and sets the largest number to 999, so
         // the 1000 typed next is one too large.
         driver.Click(p.OptPhamvi[1]);
         EXPECT_EQ(p.Combo3.ListIndex(), 1);
         EXPECT_EQ(p.MaxA(), 999);
         driver.Type(p.Text1[0], "1000");
         driver.Type(p.Text1[1], "5");
       },
       [](frmInputDiemDt& d) -> const ui::Label& { return d.PanelAs<AdditionPanel>().Lblloi21; },
       "Tổng của ít nhất 2 số phải <=1000 !"},
      {"frmOperation2",
       [](testing::TestDriver& driver, frmInputDiemDt& d) {
         auto& p = d.PanelAs<ProductPanel>();
         EXPECT_FALSE(gTeacherData.DirectEntry);
         EXPECT_EQ(p.txtToithieu[1].Text(), "99");
         EXPECT_EQ(p.txtToithieu[3].Text(), "99");
         // Entry 8 is the product divided by a number. Its last rule, index 3 of four, is type 14,
         // and the record later holds both: 8 in ProblemType and 14 in QuestionKind.
         p.Cbophamvi.SetListIndex(8);
         EXPECT_EQ(p.Lbldemo.Caption(), "(a x b) : c");
         EXPECT_EQ(p.CboDangtoan.ListCount(), 4);
         p.CboDangtoan.SetListIndex(3);
         // Opens the area with the number boxes and switches on direct entry, so it must come
         // before the typing. It does so only when the ranges pass their check.
         driver.Click(p.Command12);
         EXPECT_TRUE(gTeacherData.DirectEntry);
         EXPECT_TRUE(p.PicInpDataOpr2.Visible());
         EXPECT_TRUE(p.CmdTestOPR2.Enabled());
         EXPECT_EQ(p.Type(), 14);
         // 6 x 10 = 60 is divisible by 4 while neither 6 nor 10 is, as type 14 demands; the screen
         // must then show 15.
         driver.Type(p.TxtDOpr2[0], "6");
         driver.Type(p.TxtDOpr2[1], "10");
         driver.Type(p.TxtDOpr2[2], "4");
       },
       [](const ProblemRecord& r) {
         EXPECT_EQ(r.ProblemType, 8);
         EXPECT_EQ(r.QuestionKind, 14);
         EXPECT_EQ(r.UnitLevel, 1);
         EXPECT_EQ(r.ProblemSize, 1);
         EXPECT_EQ(r.ResultMajor, 6);
         EXPECT_EQ(r.ResultMinor, 10);
         EXPECT_EQ(r.Amount1Major, 4);
       },
       "15",  // 6 x 10 : 4
       // OK before the numbers are asked for: the refusal shows on the panel that is seen.
       [](testing::TestDriver&, frmInputDiemDt& d) { EXPECT_FALSE(d.PanelAs<ProductPanel>().PicInpDataOpr2.Visible()); },
       [](frmInputDiemDt& d) -> const ui::Label& { return d.PanelAs<ProductPanel>().Lblloi22; },
       "Bạn nhập chưa đủ dữ liệu!"},
  };
}

TEST_F(PropertyDialog, ValidDataMakesTheScreensNextProblem) {
  // The trace set in the fixture names the window, which tells the rows apart when one of them
  // fails.
  for (const PointsCase& c : Cases()) ValidDataMakesTheNextProblem(c);
}

TEST_F(PropertyDialog, RefusedDataShowsItsMessageAndCancelKeepsTheProblem) {
  for (const PointsCase& c : Cases()) RefusedDataStaysAndCancelKeepsEverything(c);
}

TEST_F(PropertyDialog, RangesDigitsAndTheMixedStatement) {
  OpenInMode(22, [&](frmInputDiemDt& d) {
    auto& p = d.PanelAs<ProductPanel>();
    // Each of the two lists sets the digits allowed in its range boxes and fills in the largest
    // number of that length: six digits give 999999, three give 999.
    p.cbogioihan1.SetListIndex(0);
    EXPECT_EQ(p.txtToithieu[0].MaxLength(), 6);
    EXPECT_EQ(p.txtToithieu[1].Text(), "999999");
    p.Cbogioihan2.SetListIndex(2);
    EXPECT_EQ(p.txtToithieu[3].MaxLength(), 3);
    EXPECT_EQ(p.txtToithieu[3].Text(), "999");
    // Equal bounds break the strict comparison of minimum and maximum, so the click must show the
    // message and leave the number boxes hidden.
    p.txtToithieu[0].SetText("50");
    p.txtToithieu[1].SetText("50");
    driver.Click(p.Command12);
    EXPECT_TRUE(p.Lblloi22.Visible());
    EXPECT_EQ(p.Lblloi22.Caption(), "Giá trị tối thiểu phải nhỏ hơn giá trị tối đa!");
    EXPECT_FALSE(p.PicInpDataOpr2.Visible());
    p.txtToithieu[1].SetText("500");
    driver.Click(p.Command12);  // kind 0, "Hỗn hợp": a type drawn once, boxes of three digits
    ASSERT_TRUE(p.PicInpDataOpr2.Visible());
    // The type is drawn at random and no seed is set before it, so only its bounds can be
    // expected, and the third box is compared with what the drawn type needs.
    EXPECT_GE(p.Type(), 1);
    EXPECT_LE(p.Type(), 15);
    EXPECT_EQ(p.TxtDOpr2[0].MaxLength(), 3);
    // With the mixed entry the check button stays off, whereas a kind and rule picked by the
    // teacher, as in the frmOperation2 case, leave it on.
    EXPECT_FALSE(p.CmdTestOPR2.Enabled());
    EXPECT_EQ(p.TxtDOpr2[2].Visible(), UsesThreeNumbers(p.Type()));
    for (uint32_t seed = 0; seed < 10; ++seed) {
      // Seeding before each click makes every draw repeatable, so a failure comes back with the
      // same numbers.
      SeedRandom(seed);
      driver.Click(p.CmdAutoOPR2);
      EXPECT_FALSE(p.TxtDOpr2[0].Text().empty());
    }
    EXPECT_TRUE(render::WriteFormPng(d, (Pictures() / "frmInputDiemDt_22_numbers.png").string()));
  });
}

TEST_F(PropertyDialog, AutoFilledStatementsPassTheirCheck) {
  // Starts at 1 because entry 0 is the mixed one, whose check button is disabled. Eight kinds with
  // five seeds each make 40 statements.
  for (int kind = 1; kind <= 8; ++kind) {
    OpenInMode(22, [&](frmInputDiemDt& d) {
      auto& p = d.PanelAs<ProductPanel>();
      p.Cbophamvi.SetListIndex(kind);
      // The general rule of a product divided by a number (the last of kind 8) draws numbers in
      // which a factor may itself be a multiple of the divisor, which its check refuses.
      p.CboDangtoan.SetListIndex(kind == 8 ? 2 : p.CboDangtoan.ListCount() - 1);
      driver.Click(p.Command12);
      for (uint32_t seed = 0; seed < 5; ++seed) {
        SeedRandom(seed);
        driver.Click(p.CmdAutoOPR2);
        driver.Click(p.CmdTestOPR2);
        // The result of checking the numbers appears in this label; refusals given before the
        // number boxes are shown go to Lblloi22.
        EXPECT_EQ(p.Lblloi22_1.Caption(), "Dữ liệu hợp lệ")
            << p.Type() << ": " << p.TxtDOpr2[0].Text() << " " << p.TxtDOpr2[1].Text() << " " << p.TxtDOpr2[2].Text();
      }
    });
  }
}

TEST_F(PropertyDialog, AdditionAutoFillPassesAndTheSignFormShowsTheThirdNumber) {
  OpenInMode(21, [&](frmInputDiemDt& d) {
    auto& p = d.PanelAs<AdditionPanel>();
    // The sign form is picked before the law on purpose: the change of law must then put the form
    // back to the first one, which a panel still in its opening state could not show.
    driver.Click(p.OptDangtoan[1]);
    EXPECT_TRUE(p.Text1[2].Visible());
    driver.Click(p.OptTinhchat[1]);  // the associative law has no sign form
    EXPECT_TRUE(p.OptDangtoan[0].Value());
    for (uint32_t seed = 0; seed < 10; ++seed) {
      SeedRandom(seed);
      // Law 2 is in force by now, so every drawn triple must contain a pair with a round sum to
      // pass the check that follows.
      driver.Click(p.CmdAuto);
      driver.Click(p.CmdChk);
      EXPECT_EQ(p.Lblloi21.Caption(), "Dữ liệu hợp lệ!!!") << p.Text1[0].Text() << " " << p.Text1[1].Text() << " "
                                                            << p.Text1[2].Text();
    }
    EXPECT_TRUE(render::WriteFormPng(d, (Pictures() / "frmInputDiemDt_21.png").string()));
  });
}

}  // namespace
}  // namespace ard::teacher
