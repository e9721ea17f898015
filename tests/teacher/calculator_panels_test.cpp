// The calculator, common-denominator and decimal-fraction panels of the multi-panel data dialog:
// their checks, and the panels opened from their screens, typed, refused and cancelled.
#include <string>

#include "exercises/fractions/frmChuyenDoiSTP.h"
#include "exercises/numbers/frmquydongMS.h"
#include "exercises/wordproblems/frmCalculate.h"
#include "platform/render/Png.h"
#include "problems/draw/Random.h"
#include "teacher/CalculatorPanels.h"
#include "teacher/DialogControls.h"
#include "teacher/frmInputData2.h"
#include "tests/teacher/dialog_support.h"

namespace ard::teacher {
namespace {

// Calls the check functions directly, without a dialog. They take the texts of two boxes and give
// back a verdict, a message and, when the data passes, the numbers for the problem.
TEST(CalculatorPanels, DecimalAndPercentChecks) {
  const char* kValid = "Dữ liệu hợp lệ!";
  const struct {
    // 0 is addition, 1 subtraction, 2 multiplication and 3 division, the same order as the entries
    // of the operation list.
    int operation;
    std::string first, second, message;
    // The result comes first and then the two numbers as typed: 1.25 + 2.5 is expected as 3.75,
    // 1.25, 2.5.
    CalculatorNumbers numbers;
  } decimals[] = {
      {0, "1.25", "2.5", kValid, {3.75, 1.25, 2.5}},
      {1, "3", "5", "Số thứ nhất phải lớn hơn số thứ 2", {}},
      {1, "5.5", "0.25", kValid, {5.25, 5.5, 0.25}},
      {2, "12.5", "0.4", kValid, {5, 12.5, 0.4}},
      {2, "99999.99", "99999.99", "Dữ liệu nhập quá lớn", {}},
      // The quotient itself must end: 7.5 : 2.5 = 3 and 1 : 0.8 = 1.25 do, 1 : 3 and 2.5 : 1.5 do not.
      {3, "7.5", "2.5", kValid, {3, 7.5, 2.5}},
      {3, "1", "0.8", kValid, {1.25, 1, 0.8}},
      {3, "1", "3", "Bạn lưu ý thương số không là số thập phân vô hạn tuần hoàn", {}},
      {3, "2.5", "1.5", "Bạn lưu ý thương số không là số thập phân vô hạn tuần hoàn", {}},
      // A zero, however written, is refused before anything is worked out.
      {3, "8", "0.0", "Lỗi: Số thứ nhất và thứ hai phải là giá trị khác 0 !", {}},
      // An empty box is named, and "." is no number.
      {3, "8", "", "Lỗi: Bạn chưa nhập ô \"Số thứ hai\"!", {}},
      {3, "8", ".", "Lỗi: Ô \"Số thứ hai\" chứa \".\", không phải là một số thập phân!", {}},
      // A decimal comma reads as the point; a text with two of them, or a letter, is no number:
      // it is refused with its box named, never read as another number.
      {0, "2,5", "1", kValid, {3.5, 2.5, 1}},
      {0, "2,5,5", "1", "Lỗi: Ô \"Số thứ nhất\" chứa \"2,5,5\", không phải là một số thập phân!", {}},
      {2, "1.5", "2.5.5", "Lỗi: Ô \"Số thứ hai\" chứa \"2.5.5\", không phải là một số thập phân!", {}},
      {1, "7", "1,2.3", "Lỗi: Ô \"Số thứ hai\" chứa \"1,2.3\", không phải là một số thập phân!", {}},
      {0, "1a", "0", "Lỗi: Ô \"Số thứ nhất\" chứa \"1a\", không phải là một số thập phân!", {}},
  };
  for (const auto& row : decimals) {
    CalculatorNumbers n;
    std::string message;
    EXPECT_EQ(CheckCalculatorDecimals(row.operation, row.first, row.second, n, message), row.message == kValid)
        << row.first << " " << row.second;
    EXPECT_EQ(message, row.message) << row.first << " " << row.second;
    // For refused decimals the numbers are not compared, so nothing is promised here about what
    // they hold after a refusal.
    if (row.message != kValid) continue;
    // EXPECT_DOUBLE_EQ allows the tiny rounding of binary fractions, which a product such as 12.5
    // x 0.4 = 5 may carry.
    EXPECT_DOUBLE_EQ(n.value1, row.numbers.value1) << row.first << " " << row.second;
    EXPECT_DOUBLE_EQ(n.value2, row.numbers.value2);
    EXPECT_DOUBLE_EQ(n.value3, row.numbers.value3);
  }
  // The three types ask for a different one of the same three values, and the numbers come back in
  // one order: percentage, whole, part. Type 1 with 25 and 50 gives 50 %, type 2 with 80 and 12.5
  // gives the part 10, type 3 with 10 and 12.5 gives the whole 80.
  const struct {
    int type;
    std::string first, second, message;
    CalculatorNumbers numbers;
  } percents[] = {
      {1, "25", "50", kValid, {50, 50, 25}},
      {1, "25", "", "Bạn chưa nhập đủ dữ liệu", {}},
      {1, "2.5", "50", "Lỗi: Số thứ nhất và thứ hai phải là giá trị nguyên khác 0 !", {}},
      {1, "25", "0", "Lỗi: Số thứ nhất và thứ hai phải là giá trị nguyên khác 0 !", {}},
      {1, "20000", "10", "1<= Tỷ số phần trăm <=1001", {}},
      {1, "1", "1000", "1<= Tỷ số phần trăm <=1001", {}},
      {2, "80", "12.5", kValid, {12.5, 80, 10}},
      {2, "0", "12.5", "Số thứ nhất là số nguyên khác 0 !", {}},
      {2, "80", "0", "Lỗi: Tỉ số phần trăm không hợp lệ !", {}},
      {3, "10", "12.5", kValid, {12.5, 80, 10}},
      {3, "10", "0.0", "Lỗi: Tỉ số phần không hợp lệ!", {}},
      {3, "1.5", "20", "Số thứ hai phải là số nguyên khác 0 !", {}},
      {0, "1", "2", kValid, {}},
  };
  for (const auto& row : percents) {
    CalculatorNumbers n;
    std::string message;
    // The two range rows lie on either side of the limits: 20000 of 10 is 200000 %, and 1 of 1000
    // is 0.1 %.
    EXPECT_EQ(CheckCalculatorPercent(row.type, row.first, row.second, 1, 1000, n, message), row.message == kValid)
        << row.type << " " << row.first << " " << row.second;
    EXPECT_EQ(message, row.message) << row.type << " " << row.first << " " << row.second;
    // Unlike the decimals, refused rows are compared too: their numbers must still be zero. Type 0
    // passes but works nothing out, so it expects zeros as well.
    EXPECT_DOUBLE_EQ(n.value1, row.numbers.value1) << row.type << " " << row.first;
    EXPECT_DOUBLE_EQ(n.value2, row.numbers.value2) << row.type << " " << row.first;
    EXPECT_DOUBLE_EQ(n.value3, row.numbers.value3) << row.type << " " << row.first;
  }
}

TEST(CalculatorPanels, FractionChecks) {
  const struct {
    // Numerator and denominator of the first fraction, then of the second, so {"3", "4", "5", "5"}
    // is 3/4 and 5/5. The second equals 1 and is refused.
    std::string terms[4];
    std::string message;
  } pairs[] = {
      {{"3", "4", "5", "5"}, "Không cho phép nhập phân số =1!"},
      {{"0", "4", "1", "2"}, "Các giá trị tử, mẫu phải >=1!"},
      {{"3", "", "1", "2"}, "Bạn chưa nhập đủ dữ liệu!"},
      {{"3", "4", "1", "0"}, "Các giá trị tử, mẫu phải >=1!"},
      {{"3", "4", "1", "6"}, "Dữ liệu nhập hợp lệ!"},
  };
  for (const auto& row : pairs) {
    std::string message;
    // The expected verdict is derived from the message, so a row cannot ask for a pass with the
    // text of a refusal.
    EXPECT_EQ(CheckCommonDenominatorData(row.terms, message), row.message == "Dữ liệu nhập hợp lệ!") << row.message;
    EXPECT_EQ(message, row.message);
  }
  const char* kTen = "Mẫu số phải có dạng (10 mũ d), với d là số tự nhiên!";
  const char* kTwoFive = "Mẫu số của phân số tối giản phải có dạng (2 mũ d1)x(5 mũ d2), với d1, d2 là các số tự nhiên!";
  const char* kValid = "Dữ liệu thỏa mãn điều kiện!";
  const struct {
    // Kinds 1 and 3 need a power of ten as the denominator: 100 passes and 20 does not. Kind 2
    // reduces first and then allows factors 2 and 5: 3/12 becomes 1/4 and 4 = 2 x 2 passes, while
    // 1/3 fails.
    int kind;
    std::string numerator, denominator, message;
  } fractions[] = {
      {2, "3", "12", kValid},  // 1/4
      {2, "1", "3", kTwoFive},
      {2, "4", "2", kTwoFive},  // reduces to a denominator of 1
      {1, "7", "100", kValid},
      {1, "7", "20", kTen},
      {3, " 7 ", " 1000 ", kValid},
      {3, "", "10", "Bạn chưa nhập đủ dữ kiện!"},
      {1, "1a", "10", "Tử số không phải là số tự nhiên!"},
      {1, "1", "1,5", "Mẫu số không phải là số tự nhiên!"},
      {1, "0", "10", "Tử số phải >=1"},
      {1, "3", "1", "Mẫu số phải >1"},
      {1, "3", "0", "Mẫu số phải >1"},
  };
  for (const auto& row : fractions) {
    std::string message;
    // The row with " 7 " and " 1000 " passes, so blanks around a number do not count. An empty box
    // gets a message of its own, apart from the one for a text that is no natural number.
    EXPECT_EQ(CheckDecimalFractionData(row.kind, row.numerator, row.denominator, message), row.message == kValid)
        << row.numerator << "/" << row.denominator;
    EXPECT_EQ(message, row.message) << row.numerator << "/" << row.denominator;
  }
}

using CalculatorDialog = DialogOnScreenTest<frmInputData2>;

TEST_F(CalculatorDialog, CalculatorScreenTakesCheckedDecimalsAndPercentages) {
  OnScreen("frmCalculate", [&](ExerciseForm& screen) {
    // The cast is not checked at run time, so the window name given to OnScreen and this type have
    // to name the same screen.
    auto& s = static_cast<frmCalculate&>(screen);
    InDialog(s, [&](frmInputData2& d) {
      CalculatorPanel& p = d.PanelAs<CalculatorPanel>();
      EXPECT_TRUE(p.PicCalculate.Visible());
      EXPECT_EQ(p.WorkingMode(), 0);
      EXPECT_FALSE(p.Check1.Enabled());
      EXPECT_FALSE(p.txtSo1[0].Enabled());
      EXPECT_EQ(p.CmbPT.Text(), "Công");
      // The controls open one after another: the mode frees its check box, and the check box frees
      // the number boxes and the operation. Before that the boxes are disabled, so the clicks must
      // keep this order.
      driver.Click(p.OptMTinhMode[1]);
      EXPECT_TRUE(p.Check1.Enabled());
      EXPECT_FALSE(p.Check2.Enabled());
      driver.Click(p.Check1);
      EXPECT_TRUE(p.txtSo1[0].Enabled());
      EXPECT_TRUE(p.CmbPT.Enabled());
      p.CmbPT.SetListIndex(3);
      // The box drops the letter while typing. A text with a letter can therefore reach the check
      // by other ways than the keyboard, and the table above covers it there.
      driver.Type(p.txtSo1[0], "7.5a");
      EXPECT_EQ(p.txtSo1[0].Text(), "7.5");
      driver.Type(p.txtSo1[1], "2.5");
      driver.Click(p.cmdMTinhTestDL1);
      EXPECT_EQ(p.lblMTinhErr.Caption(), "Dữ liệu hợp lệ!");
      // A divisor typed after the passing check is checked at OK: 0 is refused.
      p.txtSo1[1].SetText("0");
      driver.Click(d.Command1);
      EXPECT_TRUE(d.Loaded());
      EXPECT_EQ(p.lblMTinhErr.Caption(), "Lỗi: Số thứ nhất và thứ hai phải là giá trị khác 0 !");
      p.txtSo1[1].SetText("2.5");
      EXPECT_TRUE(render::WriteFormPng(d, (Pictures() / "frmInputData2_9.png").string()));
      // Accepted without another press of the check button: OK judges the boxes itself and finds
      // 7.5 : 2.5 = 3.
      driver.Click(d.Command1);
      EXPECT_FALSE(d.Loaded());
    });
    EXPECT_TRUE(gTeacherData.InputDataOk);
    EXPECT_EQ(gProblem.ProblemType, 1);
    EXPECT_EQ(gProblem.Operation, 3);
    // The record takes the numbers in the order of the check function: the quotient first, then
    // the dividend and the divisor.
    EXPECT_EQ(gProblem.RealValue1, 3);
    EXPECT_EQ(gProblem.RealValue2, 7.5);
    EXPECT_EQ(gProblem.RealValue3, 2.5);
    // The teacher typed points, but the page writes decimal commas; the record in between holds
    // plain numbers.
    EXPECT_EQ(s.Page().line, "7,5 : 2,5 =");
    EXPECT_EQ(s.ExpectedText(), "3");

    // Percentages of type 2: 12.5 % of 80.
    InDialog(s, [&](frmInputData2& d) {
      CalculatorPanel& p = d.PanelAs<CalculatorPanel>();
      driver.Click(p.OptMTinhMode[2]);
      // The percentage mode locks the check box of the decimals and leaves the second one to
      // unlock boxes 2 and 3.
      EXPECT_FALSE(p.Check1.Enabled());
      driver.Click(p.optTypePercent[1]);
      EXPECT_EQ(p.lblName[19].Caption(), "Tỉ số phần trăm");
      driver.Click(p.Check2);
      driver.Type(p.txtSo1[2], "80");
      driver.Type(p.txtSo1[3], "12.5");
      driver.Click(d.Command1);
      EXPECT_FALSE(d.Loaded()) << p.lblMTinhErr.Caption();
    });
    EXPECT_EQ(gProblem.ProblemType, 2);
    // The second percentage option is stored as 2, its index plus one.
    EXPECT_EQ(gProblem.UnitLevel, 2);
    // 12.5 % of 80 is 10, the part, and it comes last in the order percentage, whole, part.
    EXPECT_EQ(gProblem.RealValue3, 10);
    EXPECT_EQ(s.Page().line, "12,5% của số 80 là:");

    // OK judges the boxes again and refuses what the check refused; Cancel then keeps the record.
    const ProblemRecord shown = gProblem;
    InDialog(s, [&](frmInputData2& d) {
      CalculatorPanel& p = d.PanelAs<CalculatorPanel>();
      driver.Click(p.OptMTinhMode[1]);
      driver.Click(p.Check1);
      // Subtraction with 3 and 5 would go below zero, so the check refuses it and OK has to refuse
      // it again.
      p.CmbPT.SetListIndex(1);
      driver.Type(p.txtSo1[0], "3");
      driver.Type(p.txtSo1[1], "5");
      driver.Click(p.cmdMTinhTestDL1);
      EXPECT_EQ(p.lblMTinhErr.Caption(), "Số thứ nhất phải lớn hơn số thứ 2");
      driver.Click(d.Command1);
      EXPECT_TRUE(d.Loaded());
      driver.Click(d.Command2);
    });
    EXPECT_FALSE(gTeacherData.InputDataOk);
    EXPECT_EQ(gProblem.RealValue2, shown.RealValue2);
    EXPECT_EQ(gProblem.ProblemType, shown.ProblemType);
    // The page is compared besides the record, because the screen could have drawn something new
    // although the record stayed the same.
    EXPECT_EQ(s.Page().line, "12,5% của số 80 là:");
  });
}

// What the teacher types stays as typed, the decimal comma included: a text that is no number is
// refused with the name of its box, OK stays refused, and the box still holds the text. A check
// that passes is written in green, a refusal in red.
TEST_F(CalculatorDialog, ATextThatIsNoNumberIsRefusedAndKept) {
  OnScreen("frmCalculate", [&](ExerciseForm& screen) {
    auto& s = static_cast<frmCalculate&>(screen);
    InDialog(s, [&](frmInputData2& d) {
      CalculatorPanel& p = d.PanelAs<CalculatorPanel>();
      driver.Click(p.OptMTinhMode[1]);
      driver.Click(p.Check1);
      driver.Type(p.txtSo1[0], "2,5,5");
      driver.Type(p.txtSo1[1], "2");
      // The box lets commas and digits through without counting the commas. Whether the text is a
      // number is decided by the check, so the teacher still sees what was typed.
      EXPECT_EQ(p.txtSo1[0].Text(), "2,5,5");
      driver.Click(p.cmdMTinhTestDL1);
      EXPECT_EQ(p.lblMTinhErr.Caption(), "Lỗi: Ô \"Số thứ nhất\" chứa \"2,5,5\", không phải là một số thập phân!");
      EXPECT_EQ(p.lblMTinhErr.ForeColor(), controls::kRefusalInk);
      driver.Click(d.Command1);
      EXPECT_TRUE(d.Loaded());
      EXPECT_EQ(p.txtSo1[0].Text(), "2,5,5");
      EXPECT_TRUE(render::WriteFormPng(d, (Pictures() / "frmInputData2_9_refused.png").string()));
      EXPECT_TRUE(render::WriteFormPng(d, (Pictures() / "frmInputData2_9_refused_180.png").string(), 1.8));
      // Beside an empty box it is refused all the same, not passed over.
      p.txtSo1[1].SetText("");
      p.lblMTinhErr.SetTag("");
      driver.Click(d.Command1);
      EXPECT_TRUE(d.Loaded());
      EXPECT_EQ(p.lblMTinhErr.Caption(), "Lỗi: Ô \"Số thứ nhất\" chứa \"2,5,5\", không phải là một số thập phân!");
      driver.Type(p.txtSo1[1], "2");
      // The teacher mends it with a decimal comma: 2,5 + 2.
      p.txtSo1[0].SetText("");
      driver.Type(p.txtSo1[0], "2,5");
      driver.Click(p.cmdMTinhTestDL1);
      EXPECT_EQ(p.lblMTinhErr.Caption(), "Dữ liệu hợp lệ!");
      EXPECT_EQ(p.lblMTinhErr.ForeColor(), controls::kPassedInk);
      EXPECT_TRUE(render::WriteFormPng(d, (Pictures() / "frmInputData2_9_passed.png").string()));
      driver.Click(d.Command1);
      EXPECT_FALSE(d.Loaded());
    });
    EXPECT_EQ(gProblem.RealValue2, 2.5);
    EXPECT_EQ(gProblem.RealValue3, 2);
    // No operation was picked, so the list's starting entry, addition, applies: 2.5 + 2 = 4.5.
    EXPECT_EQ(gProblem.RealValue1, 4.5);
  });
}

TEST_F(CalculatorDialog, CommonDenominatorScreenTakesTypedFractionsOrItsChosenKind) {
  OnScreen("frmquydongMS", [&](ExerciseForm& screen) {
    auto& s = static_cast<frmquydongMS&>(screen);
    InDialog(s, [&](frmInputData2& d) {
      CommonDenominatorPanel& p = d.PanelAs<CommonDenominatorPanel>();
      // The panel starts without direct entry and hides its boxes and the auto-fill button until
      // the check box is ticked.
      EXPECT_FALSE(gTeacherData.DirectEntry);
      EXPECT_FALSE(p.txtInp[0].Visible());
      EXPECT_FALSE(p.cmdAutDL.Visible());
      driver.Click(p.Check3);
      EXPECT_TRUE(p.txtInp[3].Visible());
      driver.Click(p.cmdAutDL);
      EXPECT_FALSE(p.txtInp[0].Text().empty());
      const std::string typed[4] = {"3", "4", "5", "5"};
      // Replaces the numbers of the auto-fill with 3/4 and 5/5. The second fraction equals 1,
      // which the check does not allow; changing its denominator to 6 below is enough to pass.
      for (int i = 0; i < 4; ++i) p.txtInp[i].SetText(typed[i]);
      driver.Click(d.Command1);
      EXPECT_TRUE(d.Loaded());
      EXPECT_EQ(p.lblErrQdms.Caption(), "Không cho phép nhập phân số =1!");
      p.txtInp[3].SetText("6");
      driver.Click(p.cmdTestQdms);
      EXPECT_EQ(p.lblErrQdms.Caption(), "Dữ liệu nhập hợp lệ!");
      EXPECT_TRUE(render::WriteFormPng(d, (Pictures() / "frmInputData2_10.png").string()));
      driver.Click(d.Command1);
      EXPECT_FALSE(d.Loaded());
    });
    // The flag tells the screen to take the typed fractions. It stays set after the dialog has
    // closed, so the next dialog has to clear it when nothing is typed.
    EXPECT_TRUE(gTeacherData.DirectEntry);
    // 20 and 1 are what the panel stores when no range and no kind are picked; the second entries,
    // chosen further down, give 100 and 2.
    EXPECT_EQ(gProblem.UnitLevel, 20);
    EXPECT_EQ(gProblem.ProblemSize, 1);
    EXPECT_EQ(s.Fractions().a, 3);
    EXPECT_EQ(s.Fractions().b, 4);
    EXPECT_EQ(s.Fractions().c, 5);
    EXPECT_EQ(s.Fractions().d, 6);
    EXPECT_EQ(s.lblDe[3].Caption(), "6");

    // Without typed fractions the screen draws them of the chosen kind: one denominator a
    // multiple of the other.
    for (int seed = 0; seed < 5; ++seed) {
      // Seeded before the dialog opens, because the fractions are drawn when OK is accepted. Five
      // seeds give the rule below several draws to hold for.
      SeedRandom(static_cast<uint32_t>(seed));
      InDialog(s, [&](frmInputData2& d) {
        CommonDenominatorPanel& p = d.PanelAs<CommonDenominatorPanel>();
        driver.Click(p.OptTypeQDMS[1]);
        p.cmbPvqd.SetListIndex(1);
        driver.Click(d.Command1);
      });
      // Direct entry was on after the first dialog. It must be off again here, or the screen would
      // go on showing 3/4 and 5/6.
      EXPECT_FALSE(gTeacherData.DirectEntry);
      EXPECT_EQ(gProblem.ProblemSize, 2);
      EXPECT_EQ(gProblem.UnitLevel, 100);
      const int32_t b = s.Fractions().b, dd = s.Fractions().d;
      // Either denominator may be the larger one: 4 and 12 pass, as do 12 and 4, while 4 and 6 do
      // not.
      EXPECT_TRUE(b % dd == 0 || dd % b == 0) << b << " " << dd;
    }
    // Cancel keeps the direct entry and the fractions.
    const numbers::FractionPair shown = s.Fractions();
    const bool direct = gTeacherData.DirectEntry;
    // Ticking direct entry and filling the boxes before Cancel gives it something to undo, both in
    // the flag and in the fractions.
    InDialog(s, [&](frmInputData2& d) {
      driver.Click(d.PanelAs<CommonDenominatorPanel>().Check3);
      driver.Click(d.PanelAs<CommonDenominatorPanel>().cmdAutDL);
      driver.Click(d.Command2);
    });
    EXPECT_EQ(gTeacherData.DirectEntry, direct);
    EXPECT_EQ(s.Fractions().b, shown.b);
  });
}

TEST_F(CalculatorDialog, DecimalFractionScreenTakesATypedFractionOrDrawsOne) {
  OnScreen("frmChuyenDoiSTP", [&](ExerciseForm& screen) {
    auto& s = static_cast<frmChuyenDoiSTP&>(screen);
    InDialog(s, [&](frmInputData2& d) {
      DecimalFractionPanel& p = d.PanelAs<DecimalFractionPanel>();
      EXPECT_TRUE(p.optDangofChuyendoiSTP[0].Value());
      // The level belongs to the second kind alone at this point: it is locked for the first kind
      // and opens, with its first option set, once the second is chosen.
      EXPECT_FALSE(p.optLevelChuyendoiSTP[0].Enabled());
      EXPECT_FALSE(p.txtPs[0].Enabled());
      EXPECT_FALSE(p.Command8.Enabled());
      driver.Click(p.optDangofChuyendoiSTP[1]);
      EXPECT_TRUE(p.optLevelChuyendoiSTP[0].Enabled());
      EXPECT_TRUE(p.optLevelChuyendoiSTP[0].Value());
      driver.Click(p.optLevelChuyendoiSTP[1]);
      // The boxes were disabled at the start, so direct entry has to be ticked before anything can
      // be typed into them.
      driver.Click(p.chkNhapTTChuyendoiSTP);
      EXPECT_TRUE(p.txtPs[1].Enabled());
      // 1/3 is already in lowest terms, and 3 is no product of twos and fives, so its decimal
      // would never end. The second kind refuses it.
      driver.Type(p.txtPs[0], "1");
      driver.Type(p.txtPs[1], "3");
      driver.Click(d.Command1);
      EXPECT_TRUE(d.Loaded());
      EXPECT_EQ(p.lblLoiChuyendoiSTP.Caption(),
                "Mẫu số của phân số tối giản phải có dạng (2 mũ d1)x(5 mũ d2), với d1, d2 là các số tự nhiên!");
      p.txtPs[0].SetText("3");
      p.txtPs[1].SetText("12");
      driver.Click(p.Command8);
      EXPECT_EQ(p.lblLoiChuyendoiSTP.Caption(), "Dữ liệu thỏa mãn điều kiện!");
      EXPECT_TRUE(render::WriteFormPng(d, (Pictures() / "frmInputData2_13.png").string()));
      driver.Click(d.Command1);
      EXPECT_FALSE(d.Loaded());
    });
    EXPECT_EQ(gProblem.ProblemVariant, 2);
    EXPECT_EQ(gProblem.UnitLevel, 2);
    EXPECT_EQ(gProblem.Numerator, 3);
    // The check reduces 3/12 to 1/4 for its verdict, but the record and the screen keep the
    // fraction as it was typed.
    EXPECT_EQ(gProblem.Denominator, 12);
    EXPECT_EQ(s.ProblemKind(), 2);
    EXPECT_EQ(s.LblTuDB[1].Caption(), "3");

    // Without direct entry the screen draws a fraction of the kind.
    InDialog(s, [&](frmInputData2& d) {
      driver.Click(d.PanelAs<DecimalFractionPanel>().optDangofChuyendoiSTP[2]);
      driver.Click(d.Command1);
      EXPECT_FALSE(d.Loaded());
    });
    EXPECT_EQ(s.ProblemKind(), 3);
    EXPECT_EQ(gProblem.ProblemVariant, 3);
    // The third kind is stored with level 1, although level 2 was chosen in the dialog before.
    EXPECT_EQ(gProblem.UnitLevel, 1);
    EXPECT_GE(gProblem.Numerator, 1);
    // A drawn fraction keeps to the rule for typed ones of this kind, a power of ten, with at most
    // three decimal places.
    EXPECT_TRUE(gProblem.Denominator == 10 || gProblem.Denominator == 100 || gProblem.Denominator == 1000);

    const ProblemRecord shown = gProblem;
    InDialog(s, [&](frmInputData2& d) {
      // Choosing another kind before Cancel makes the panel differ from the problem shown; the
      // record and the screen must both stay with the third kind.
      driver.Click(d.PanelAs<DecimalFractionPanel>().optDangofChuyendoiSTP[1]);
      driver.Click(d.Command2);
    });
    EXPECT_EQ(gProblem.ProblemVariant, shown.ProblemVariant);
    EXPECT_EQ(gProblem.Numerator, shown.Numerator);
    EXPECT_EQ(s.ProblemKind(), 3);
  });
}

}  // namespace
}  // namespace ard::teacher
