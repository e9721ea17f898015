// The coded data dialog opened from the teacher-data button of every written-arithmetic screen:
// valid data makes the screen's next problem, refused data shows its message with the dialog
// still open, Cancel leaves every shared field as it was; the counting and analysis panels, the
// placement, the key filter and pictures of the dialog.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "exercises/Screens.h"
#include "shell/frame/ExerciseForm.h"
#include "teacher/CodeRowsPanel.h"
#include "teacher/CountingPanels.h"
#include "teacher/TeacherDialogs.h"
#include "teacher/frmInputData.h"
#include "tests/support/ScreenFixture.h"
#include "tests/teacher/dialog_support.h"

namespace ard::teacher {
namespace {

using namespace screentest;
using Texts = std::vector<std::string>;

// One landed screen and its code: what the teacher types, and what its next problem holds.
struct ScreenCase {
  // Name of the screen's form. The table tests open the screen with it and also use it as the
  // trace label, so a failure says which row broke.
  const char* window;
  const char* subCode;
  // Two-digit code expected in gTeacherData.InputDataCode once the button is pressed. It decides
  // which rows the dialog shows.
  const char* code;
  // One text per row box, in row order, and an operator sign takes a row of its own. So {"700",
  // "+", "25"} needs a dialog of exactly three rows.
  Texts valid;
  // Checks run on the shared gProblem after OK. Each screen lists just the fields that tell its
  // data apart, with decimals stored as a whole number plus a count of decimal places.
  std::function<void(const ProblemRecord&)> fields;
  std::string answer;  // the screen's expected answers, joined ("" when it checks a worksheet)
  Texts operands;      // else the dividend and divisor its worksheet shows
  // Needs as many texts as valid has, none of them empty: an empty row stops OK with its own
  // message before the check under test is reached.
  Texts refused;
  std::string message;
};

// Both table tests walk this list, so a new row is tested for acceptance and for refusal at once.
const std::vector<ScreenCase>& Cases() {
  static const std::vector<ScreenCase> cases = {
      {"frmAddSub2Row", "2101", "01", {"700", "+", "25"},
       [](auto& r) {
         // 700 + 25 = 725, and the answers run from the units up: 5, 2, 7. Operation 0 is the plus
         // sign. The refused pair 3.25 - 3.5 would go below zero.
         EXPECT_EQ(r.Operand1, 700);
         EXPECT_EQ(r.Operand2, 25);
         EXPECT_EQ(r.Operation, 0);
       },
       "5|2|7|", {}, {"3.25", "-", "3.5"}, "Số thứ 1 phải >= Số thứ 2"},
      {"frmAddSub3Row", "3107a", "02", {"12", "3.5", "0.25"},
       [](auto& r) {
         // 3.5 is kept as 35 and 0.25 has two decimal places. The sum 12 + 3.5 + 0.25 = 15.75 is
         // answered from the right, with the comma as an entry of its own: 5, 7, comma, 5, 1.
         EXPECT_EQ(r.Operand2, 35);
         EXPECT_EQ(r.Operand3Decimals, 2);
       },
       "5|7|,|5|1|", {}, {"1", "2", "0.0"}, "Dữ liệu không hợp lệ!"},
      {"frmBangChia", "3113", "03", {"7"}, [](auto& r) { EXPECT_EQ(r.ProblemOption, 7); }, "", {}, {"11"},
       "Phải nhập một số tự nhiên <= 10"},
      {"frmBangNhan", "22013", "04", {"8"}, [](auto& r) { EXPECT_EQ(r.ProblemOption, 8); }, "", {}, {"11"},
       "Phải nhập một số tự nhiên <= 10"},
      {"frmChiaKRG", "3125", "05", {"9876", "6"},
       [](auto& r) {
         // 9876 : 6 = 1646 has four quotient digits, the most allowed. The refused 100000 : 7
         // starts at 14285, which has five.
         EXPECT_EQ(r.Operand1, 9876);
         EXPECT_EQ(r.Operand2, 6);
       },
       "", {"9876", "6"}, {"100000", "7"}, "Phải nhập hai số sao cho thương là một số có số chữ số <= 4"},
      {"frmChiaRG", "3227", "06", {"98765", "43"},
       [](auto& r) {
         EXPECT_EQ(r.Operand1, 98765);
         EXPECT_EQ(r.Operand2, 43);
       },
       "", {"98765", "43"}, {"5", "0"}, "Số chia phải khác 0"},
      {"frmNgang", "P2241", "07", {"125", ":", "5"},
       [](auto& r) {
         // Operation 3 is division. The quotient 25 is expected from the left here, 2 then 5. The
         // refused pair has 5 + 4 = 9 digits, one more than the 8 the message allows.
         EXPECT_EQ(r.Operand1, 125);
         EXPECT_EQ(r.Operation, 3);
       },
       "2|5|", {}, {"12345", "x", "6789"}, "Số chữ số của 2 số hạng không vượt quá 8!"},
      {"frmNgang3So", "2108", "08", {"15", "-", "2,5", "+", "1"},
       [](auto& r) {
         // "2,5" is typed with a comma and stored as 25 with one decimal place. The signs become 1
         // for minus and 0 for plus, and 15 - 2.5 + 1 = 13.5. The refused 1 - 2 - 3 ends at -4.
         EXPECT_EQ(r.Operand2, 25);
         EXPECT_EQ(r.Operand2Decimals, 1);
         EXPECT_EQ(r.Operator1, 1);
         EXPECT_EQ(r.Operator2, 0);
       },
       "1|3|,|5|", {}, {"1", "-", "2", "-", "3"}, "Phải nhập các số sao cho kết quả là một số tự nhiên(không là số nguyên âm)"},
      {"frmNhanNguyen", "3115", "09", {"4321", "12"},
       [](auto& r) {
         // The answers hold the whole worked multiplication, each line from the units up: 4321 x 2
         // = 8642 gives 2 4 6 8, 4321 x 1 gives 1 2 3 4, and the product 51852 gives 2 5 8 1 5.
         EXPECT_EQ(r.Operand1, 4321);
         EXPECT_EQ(r.Operand2, 12);
       },
       "2|4|6|8|1|2|3|4|2|5|8|1|5|", {}, {"1", "1000000"}, "Số chữ số của số thứ 2 phải <= 6"},
      {"frmChia0", "4156", "18", {"3600", "120"},
       [](auto& r) {
         // Both numbers lose their shared zero: 3600 : 120 becomes 360 : 12, and ProblemOption is
         // 1. The refused 12 does not end in 0.
         EXPECT_EQ(r.ProblemOption, 1);
         EXPECT_EQ(r.Operand1, 360);
         EXPECT_EQ(r.Operand2, 12);
       },
       "", {"360", "12"}, {"3600", "12"}, "Các số phải có chữ số tận cùng là chữ số 0"},
      {"frmChiaRuRG", "51100", "23", {"10", "4"},
       [](auto& r) {
         // 10 : 4 = 2.5 is stored as 25 with one decimal place. The refused 1 : 3 never ends, so
         // it cannot fit the limit of 8 digits in the message.
         EXPECT_EQ(r.Result, 25);
         EXPECT_EQ(r.ResultDecimals, 1);
       },
       "", {"10", "4"}, {"1", "3"},
       "Phải nhập hai số sao cho kết quả là một số có tổng các chữ số trước và sau dấu thập phân nhỏ hơn hoặc bằng 8"},
      {"frmNhanChiaHS", "22120", "30", {"20", ":", "5"},
       [](auto& r) {
         // 20 : 5 = 4 leaves no remainder. The refused 7 : 2 leaves 1, and its message is built
         // from the typed numbers.
         EXPECT_EQ(r.Operand1, 20);
         EXPECT_EQ(r.Operand2, 5);
         EXPECT_EQ(r.Operation, 3);
       },
       "4|", {}, {"7", ":", "2"}, "7 không chia hết cho 2"},
  };
  return cases;
}

class InputDataDialog : public ScreenFixture {
 protected:
  void SetUp() override {
    // The base fixture is set up first, since the screens, the dialogs and the teacher mode below
    // are put on top of it.
    ScreenFixture::SetUp();
    StartScreens(7, &RegisterExerciseScreens, {});
    RegisterTeacherDialogs();
    gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  }

  // Opens `window` on its first problem of `subCode` and runs `play` on it.
  void OnScreen(const char* window, const char* subCode, std::function<void(ExerciseForm&)> play) {
    // Both dispatch fields get the same sub code before the window opens. The refusal test later
    // reads CurrentSubCode back to see that the dialog left it alone.
    gDispatch.CurrentAction = gDispatch.CurrentSubCode = subCode;
    Play<ExerciseForm>(window, std::move(play));
  }

  // Presses the teacher-data button and runs `step` on the dialog it opens.
  void InDialog(ExerciseForm& s, std::function<void(frmInputData&)> step) {
    // The checks in step run only if the dialog really opens. Without this flag a button that
    // opened nothing would let the test pass with none of them run.
    bool shown = false;
    // The handler has to be registered before the press, because the dialog runs inside Press. It
    // may hold references to shown and step, as both outlive that call.
    driver.ExpectModal("frmInputData", [&](ui::Form& f) {
      shown = true;
      step(static_cast<frmInputData&>(f));
    });
    Press(s, kTeacherData);
    EXPECT_TRUE(shown) << s.Name() << " opened no frmInputData";
  }

  void TypeRows(frmInputData& dialog, const Texts& texts) {
    auto& d = dialog.PanelAs<CodeRowsPanel>();
    // A failed ASSERT leaves this helper only, not the calling test. It keeps the loop below from
    // indexing rows that the dialog does not have.
    ASSERT_EQ(d.RowCount(), static_cast<int>(texts.size())) << gTeacherData.InputDataCode;
    // Typing goes through the driver, not SetText, so the texts also have to get past the key
    // filter of the row boxes.
    for (size_t i = 0; i < texts.size(); ++i) driver.Type(d.txtValue[static_cast<int>(i)], texts[i]);
  }
};

TEST_F(InputDataDialog, EveryScreenOpensItsCodeAndValidDataMakesItsNextProblem) {
  for (const ScreenCase& c : Cases()) {
    SCOPED_TRACE(c.window);
    OnScreen(c.window, c.subCode, [&](ExerciseForm& s) {
      // Taken before the dialog opens, as the base for both count checks below: unchanged after
      // the teacher's problem, one higher after Continue.
      const int problems = gScore.ProblemCount;
      InDialog(s, [&](frmInputData& d) {
        EXPECT_EQ(gTeacherData.InputDataCode, c.code);
        TypeRows(d, c.valid);
        driver.Click(d.Command1);
        // A dialog that is no longer loaded is the sign that OK accepted the data.
        EXPECT_FALSE(d.Loaded());
      });
      EXPECT_TRUE(gTeacherData.InputDataOk);
      // Read after the dialog has closed, so these are the values the screen made its problem
      // from.
      c.fields(gProblem);
      EXPECT_EQ(gScore.ProblemCount, problems);  // a teacher's problem does not count
      // The row decides how the screen is checked: by its joined answers, by the two numbers on
      // its worksheet, or, when it gives neither as the table screens do, only by having some
      // expected answers.
      if (!c.answer.empty()) {
        EXPECT_EQ(Joined(s.ExpectedAnswers), c.answer);
      }
      if (!c.operands.empty()) {
        EXPECT_EQ(s.Find<ui::Label>("lblTH1")->Caption(), c.operands[0]);
        EXPECT_EQ(s.Find<ui::Label>("lblTH2")->Caption(), c.operands[1]);
      }
      if (c.answer.empty() && c.operands.empty()) {
        EXPECT_FALSE(s.ExpectedAnswers.empty());
      }
      // The next Continue draws at random again and counts.
      Press(s, kContinue);
      EXPECT_EQ(gScore.ProblemCount, problems + 1);
    });
  }
}

TEST_F(InputDataDialog, RefusedDataShowsItsMessageWithTheDialogOpenAndCancelKeepsEverything) {
  for (const ScreenCase& c : Cases()) {
    SCOPED_TRACE(c.window);
    OnScreen(c.window, c.subCode, [&](ExerciseForm& s) {
      // A copy, not a reference: the dialog works on the shared gProblem, so a reference would
      // change along with it and prove nothing.
      const ProblemRecord before = gProblem;
      const std::vector<std::string> answers = s.ExpectedAnswers;
      const std::string subCode = gDispatch.CurrentSubCode;
      InDialog(s, [&](frmInputData& d) {
        TypeRows(d, c.refused);
        driver.Click(d.Command1);
        EXPECT_TRUE(d.Loaded());
        // The flag has to be false already while the dialog is open, not just after Cancel.
        EXPECT_FALSE(gTeacherData.InputDataOk);
        auto& p = d.PanelAs<CodeRowsPanel>();
        EXPECT_TRUE(p.lblChuy.Visible());
        // The same label pair serves hints and errors. "Lỗi: " marks an error, while a hint starts
        // with "Chú ý: ".
        EXPECT_EQ(p.lblChuy.Caption(), "Lỗi: ");
        EXPECT_EQ(p.lblMessage.Caption(), c.message);
        // What was typed stays; pressing OK again gives the same answer.
        EXPECT_EQ(p.txtValue[0].Text(), c.refused[0]);
        // A second OK on the same texts must not slip through on something left over from the
        // first refusal.
        driver.Click(d.Command1);
        EXPECT_TRUE(d.Loaded());
        // Command2 is Cancel. It has to close the dialog even though the boxes still hold refused
        // data.
        driver.Click(d.Command2);
        EXPECT_FALSE(d.Loaded());
      });
      EXPECT_FALSE(gTeacherData.InputDataOk);
      EXPECT_EQ(gDispatch.CurrentSubCode, subCode);
      EXPECT_EQ(s.ExpectedAnswers, answers);
      // Every field as it was, including those the refused check wrote before it stopped.
      EXPECT_EQ(gProblem.Operand1, before.Operand1);
      EXPECT_EQ(gProblem.Operand2, before.Operand2);
      EXPECT_EQ(gProblem.Operand3, before.Operand3);
      EXPECT_EQ(gProblem.Operation, before.Operation);
      EXPECT_EQ(gProblem.Result, before.Result);
      EXPECT_EQ(gProblem.ProblemOption, before.ProblemOption);
      EXPECT_EQ(gProblem.Operand1Decimals, before.Operand1Decimals);
      EXPECT_EQ(gProblem.Operand2Decimals, before.Operand2Decimals);
      EXPECT_EQ(gProblem.Operator1, before.Operator1);
    });
  }
}

TEST_F(InputDataDialog, ThePlaceValueScreenGetsTheAnalysisPanel) {
  OnScreen("frmPhanTichCT", "N3235", [&](ExerciseForm& s) {
    InDialog(s, [&](frmInputData& dialog) {
      EXPECT_EQ(gTeacherData.InputDataCode, "47");
      auto& d = dialog.PanelAs<AnalysisPanel>();
      EXPECT_TRUE(d.picPhantichCT.Visible());
      // Looking up the first row box by name finds nothing, which shows that this panel replaces
      // the rows and does not lie over them.
      EXPECT_EQ(dialog.Find<ui::TextBox>("txtValue", 0), nullptr);  // no rows
      EXPECT_EQ(d.AnalysisKind(), 3);  // place and class, untouched
      // An empty number reaches the check, which names no number.
      driver.Click(dialog.Command1);
      // The two spaces in the message mark the place where the number would stand; it is empty
      // here.
      EXPECT_EQ(d.lblLoiPtCt.Caption(), "Lỗi:  không phải là một số tự nhiên");
      // Thirteen digits, one more than the twelve allowed. The box takes them all, so it is OK
      // that refuses.
      driver.Type(d.txtSoPtCt, "1234567890123");
      driver.Click(dialog.Command1);
      EXPECT_EQ(d.lblLoiPtCt.Caption(), "Lỗi: Không nhập số tự nhiên vượt quá 12 chữ số");
      EXPECT_TRUE(dialog.Loaded());
      // Type adds to what the box holds, so the thirteen digits have to go before the new number
      // is typed.
      d.txtSoPtCt.SetText("");
      driver.Type(d.txtSoPtCt, "45678");
      // The first option button, index 0, stands for kind 1, and that kind is what ProblemVariant
      // holds after OK.
      driver.Click(d.optKieuPhantich[0]);
      EXPECT_EQ(d.AnalysisKind(), 1);
      driver.Click(dialog.Command1);
      EXPECT_FALSE(dialog.Loaded());
    });
    EXPECT_TRUE(gTeacherData.InputDataOk);
    EXPECT_EQ(gProblem.RealValue1, 45678.0);
    EXPECT_EQ(gProblem.ProblemVariant, 1);
    // Kind 1 on 45678 asks for its digits from the left, unlike the column sums, which start at
    // the units.
    EXPECT_EQ(Joined(s.ExpectedAnswers), "4|5|6|7|8|");
  });
}

// Opens the dialog with `code` as a screen does and runs `step` on it.
void OpenWithCode(testing::TestDriver& driver, const char* code, std::function<void(frmInputData&)> step) {
  // Stands in for the screen's button, which would set the code. It must be set before the dialog
  // opens, since the panel is picked by it.
  gTeacherData.InputDataCode = code;
  bool shown = false;
  driver.ExpectModal("frmInputData", [&](ui::Form& f) {
    shown = true;
    step(static_cast<frmInputData&>(f));
    // A step may finish with the dialog still open, after a refusal or when it only looks at
    // captions. Unloading it here ends the modal run.
    if (f.Loaded()) f.Unload();
  });
  // True means that the dialog was opened, not that its data was accepted: steps that never press
  // a successful OK pass this line too.
  EXPECT_TRUE(OpenTeacherDialog("frmInputData"));
  EXPECT_TRUE(shown) << code;
}

// The count within its range (list entries 5, 10, 15, 20), held at the pictures a screen has.
TEST(CountChecks, CountsWithinTheirRange) {
  // Three kinds of refusal are kept apart: nothing typed, a text that is not a count, and a count
  // outside the range.
  const std::string incomplete = "Chưa nhập đủ dữ liệu!!", wrong = "Nhập sai số đếm!!";
  const struct {
    std::string count;
    // Index i stands for the range 5 x (i + 1), so 2 means 15. A mostCount of 0 sets no bound; 12
    // cuts the range of 15 to 12 but leaves a range of 5 as it is.
    int rangeIndex, mostCount;
    std::string message;  // "" passes
    // The limit after the bound is applied: a count of 12 in the range of 15 with a bound of 12
    // gives 12. Refused rows carry 0, which is not compared.
    int range;            // ProblemMax of a pass
  } rows[] = {
      {"1", 0, 0, "", 5},
      {"5", 0, 0, "", 5},
      {"6", 0, 0, "Chỉ nhập số đếm từ 1 đến 5!!", 0},
      {"10", 1, 0, "", 10},
      {"11", 1, 0, "Chỉ nhập số đếm từ 1 đến 10!!", 0},
      {"20", 3, 0, "", 20},
      {"21", 3, 0, "Chỉ nhập số đếm từ 1 đến 20!!", 0},
      {"12", 2, 12, "", 12},
      {"13", 2, 12, "Chỉ nhập số đếm từ 1 đến 12!!", 0},
      {"4", 0, 12, "", 5},  // a bound above the range leaves the range
      {"0", 1, 0, "Chỉ nhập số đếm từ 1 đến 10!!", 0},
      {"05", 1, 0, wrong, 0},  // a leading zero is no count
      {"99999999999999999999", 3, 0, "Chỉ nhập số đếm từ 1 đến 20!!", 0},
      {"", 1, 0, incomplete, 0},
      {"3a", 1, 0, wrong, 0},
      {"-3", 1, 0, wrong, 0},
  };
  // The twenty-digit row is larger than a 64-bit integer and must still get the range message, so
  // the check cannot rely on a plain conversion to a number.
  for (const auto& row : rows) {
    ProblemRecord r;
    std::string message;
    EXPECT_EQ(CheckCountData(row.count, row.rangeIndex, row.mostCount, r, message), row.message.empty()) << row.count;
    EXPECT_EQ(message, row.message) << row.count;
    if (row.message.empty()) {
      // Only rows that pass get here, and their counts are plain digits up to 20, so stoi cannot
      // throw.
      EXPECT_EQ(r.ProblemOption, std::stoi(row.count));
      EXPECT_EQ(r.ProblemMax, row.range);
    }
  }
}

TEST_F(InputDataDialog, CountingPanels) {
  OpenWithCode(driver, "45", [&](frmInputData& dialog) {
    auto& d = dialog.PanelAs<CountingPanel>();
    EXPECT_TRUE(d.picForm.Visible());
    EXPECT_EQ(d.lblNameCount.Caption(), "Nhập số nến muốn châm");
    // The candles offer three ranges, up to 15. The panel of code 46 below has a fourth entry for
    // 20.
    EXPECT_EQ(d.cmbPhamVi.ListCount(), 3);
    EXPECT_EQ(d.cmbPhamVi.Text(), "Phạm vi 10 ");
    driver.Click(dialog.Command1);
    EXPECT_EQ(d.lblMessageCount.Caption(), "Chưa nhập đủ dữ liệu!!");
    driver.Type(d.txtValueCount, "0");
    driver.Click(dialog.Command1);
    EXPECT_EQ(d.lblMessageCount.Caption(), "Chỉ nhập số đếm từ 1 đến 10!!");
    // SetText replaces the "0" typed before and bypasses the key filter, so the check itself meets
    // the leading zero.
    d.txtValueCount.SetText("05");
    driver.Click(dialog.Command1);
    EXPECT_EQ(d.lblMessageCount.Caption(), "Nhập sai số đếm!!");
    d.cmbPhamVi.SetListIndex(2);  // 15, but the candles stop at 12
    d.txtValueCount.SetText("13");
    driver.Click(dialog.Command1);
    EXPECT_EQ(d.lblMessageCount.Caption(), "Chỉ nhập số đếm từ 1 đến 12!!");
    d.txtValueCount.SetText("99999999999999999999");
    driver.Click(dialog.Command1);
    EXPECT_EQ(d.lblMessageCount.Caption(), "Chỉ nhập số đếm từ 1 đến 12!!");
    d.txtValueCount.SetText("12");
    driver.Click(dialog.Command1);
    EXPECT_FALSE(dialog.Loaded());
  });
  EXPECT_TRUE(gTeacherData.InputDataOk);
  EXPECT_EQ(gProblem.ProblemOption, 12);
  // The record gets the bound of 12, not the 15 chosen in the list.
  EXPECT_EQ(gProblem.ProblemMax, 12);

  // The variant picks what is counted, 2 for hens and 1 for flowers. It is set before opening
  // because the caption is already there when the step starts.
  gDispatch.VariantCounter = 2;
  OpenWithCode(driver, "46", [&](frmInputData& dialog) {
    auto& d = dialog.PanelAs<CountingPanel>();
    EXPECT_EQ(d.lblNameCount.Caption(), "Nhập số gà");
    EXPECT_EQ(d.cmbPhamVi.ListCount(), 4);
    d.cmbPhamVi.SetListIndex(3);
    // The largest count of the largest range passes, so the candles' limit of 12 does not apply to
    // this code.
    driver.Type(d.txtValueCount, "20");
    driver.Click(dialog.Command1);
    EXPECT_FALSE(dialog.Loaded());
  });
  EXPECT_EQ(gProblem.ProblemOption, 20);
  EXPECT_EQ(gProblem.ProblemMax, 20);
  gDispatch.VariantCounter = 1;
  OpenWithCode(driver, "46", [&](frmInputData& d) {
    EXPECT_EQ(d.PanelAs<CountingPanel>().lblNameCount.Caption(), "Nhập số hoa");
  });
}

TEST_F(InputDataDialog, RowsByTheProblemOnScreen) {
  struct Row {
    const char* code;
    // Written to ProblemSize and ProblemOption before the dialog opens. One code can show
    // different rows depending on the problem that is on the screen.
    int16_t size, option;
    Texts captions;
    bool hidden;
  };
  // Code 12 asks for numerator and denominator at size 3 but for one number at size 1. Code 17 has
  // three rows at option 1 and four at option 0, where the operator gets a row and the natural
  // number comes last.
  const std::vector<Row> rows = {
      {"12", 3, 0, {"Tử số", "Mẫu số"}, false},
      {"12", 1, 0, {"Nhập vào số để đọc"}, false},
      {"43", 3, 0, {"Tử số", "Mẫu số"}, true},
      {"43", 2, 0, {"Nhập số cần Viết"}, true},
      {"17", 0, 1, {"Số tự nhiên", "Tử số của phân số thứ 1", "Mẫu số của phân số thứ 1"}, false},
      {"17", 0, 0, {"Tử số của phân số thứ 1", "Mẫu số của phân số thứ 1", "Phép toán", "Số tự nhiên"}, false},
      {"44", 0, 0, {"Tử số", "Mẫu số"}, true},
  };
  for (const Row& row : rows) {
    gProblem.ProblemSize = row.size;
    gProblem.ProblemOption = row.option;
    OpenWithCode(driver, row.code, [&](frmInputData& dialog) {
      auto& d = dialog.PanelAs<CodeRowsPanel>();
      // The count is settled first because the loop indexes the captions by row. A failure leaves
      // only this step, and the other rows of the table still run.
      ASSERT_EQ(d.RowCount(), static_cast<int>(row.captions.size())) << row.code;
      for (int i = 0; i < d.RowCount(); ++i) {
        EXPECT_EQ(d.lblName[i].Caption(), row.captions[static_cast<size_t>(i)]) << row.code;
        // Codes 43 and 44 mask what is typed with asterisks; the others show it.
        EXPECT_EQ(d.txtValue[i].PasswordChar(), row.hidden ? "*" : "") << row.code;
        EXPECT_TRUE(d.txtValue[i].Visible());
      }
    });
  }
}

TEST_F(InputDataDialog, PlacementKeyFilterMarksAndEmptyRows) {
  auto launcher = std::make_shared<ui::Form>("frmMainBaiGiang");
  launcher->Move(300, 200, 12000, 9000);
  // The dialog is placed relative to this form: with the launcher's top at 200 it has to open at
  // 200 + 1600 = 1800.
  gWindows.LauncherForm = launcher;
  int left01 = 0, left05 = 0;
  OpenWithCode(driver, "01", [&](frmInputData& dialog) {
    auto& d = dialog.PanelAs<CodeRowsPanel>();
    left01 = dialog.Left();
    EXPECT_EQ(dialog.Top(), 200 + 1600);
    // Only digits, marks and operator signs reach a row box.
    driver.Type(d.txtValue[0], "3a,5 ");
    // The letter and the space are dropped, the comma stays. Of the letters, x gets through in the
    // next row, as the multiplication sign.
    EXPECT_EQ(d.txtValue[0].Text(), "3,5");
    driver.Type(d.txtValue[1], "x:+-");
    EXPECT_EQ(d.txtValue[1].Text(), "x:+-");
    // An empty row stops OK before any check; the comma already reads as a point.
    driver.Click(dialog.Command1);
    // The comma is rewritten even though this OK is refused for the empty third row.
    EXPECT_EQ(d.txtValue[0].Text(), "3.5");
    EXPECT_EQ(d.lblChuy.Caption(), "Lỗi: ");
    EXPECT_EQ(d.lblMessage.Caption(), "Chưa nhập đủ dữ liệu");
    EXPECT_TRUE(d.lblMessage.Visible());
  });
  OpenWithCode(driver, "05", [&](frmInputData& dialog) {
    auto& d = dialog.PanelAs<CodeRowsPanel>();
    left05 = dialog.Left();
    EXPECT_FALSE(d.lblMessage.Visible());  // no hint for this code
  });
  EXPECT_EQ(left01, 300 + 1360);
  // Code 05 opens 1000 further right than code 01: 2660 against 1660 for a launcher at 300.
  EXPECT_EQ(left05 - left01, 1000);
  OpenWithCode(driver, "03", [&](frmInputData& dialog) {
    auto& d = dialog.PanelAs<CodeRowsPanel>();
    // Two characters leave room for 10, the highest table, but also for 11, which is why the check
    // still has to refuse 11.
    EXPECT_EQ(d.txtValue[0].MaxLength(), 2);
    EXPECT_TRUE(d.lblMessage.Visible());
    EXPECT_EQ(d.lblChuy.Caption(), "Chú ý: ");
  });
  // The window's close box is Cancel too.
  gProblem.Operand1 = 41;
  // The 41 is a marker. 1234567 has seven digits where six are allowed, so OK is refused with 4321
  // already typed, and closing the window must bring back 41.
  OpenWithCode(driver, "09", [&](frmInputData& dialog) {
    auto& d = dialog.PanelAs<CodeRowsPanel>();
    driver.Type(d.txtValue[0], "4321");
    driver.Type(d.txtValue[1], "1234567");
    driver.Click(dialog.Command1);
    ui::App::Get().CloseRequest(dialog);
    EXPECT_FALSE(dialog.Loaded());
  });
  EXPECT_FALSE(gTeacherData.InputDataOk);
  EXPECT_EQ(gProblem.Operand1, 41);
  // Taken out again so that the launcher's position does not affect dialogs opened by later tests.
  gWindows.LauncherForm.reset();
}

TEST_F(InputDataDialog, EveryCodeOpensAPanelAndLooksRight) {
  // The codes come from the dialog's own list, so a newly added code is opened here without a
  // change to this test.
  for (const std::string& code : InputDataCodes()) {
    OpenWithCode(driver, code.c_str(), [&](frmInputData& d) {
      auto* rows = dynamic_cast<CodeRowsPanel*>(d.Panel());
      auto* counting = dynamic_cast<CountingPanel*>(d.Panel());
      auto* analysis = dynamic_cast<AnalysisPanel*>(d.Panel());
      // The panel has to be one of the three known kinds and show something: at least one row, or
      // its visible picture box.
      EXPECT_TRUE((rows && rows->RowCount() > 0) || (counting && counting->picForm.Visible()) ||
                  (analysis && analysis->picPhantichCT.Visible()))
          << code;
      // Pictures are written for these six codes only. Codes 45 and 47 have no rows panel and so
      // get no refused picture.
      if (code == "15" || code == "07" || code == "30" || code == "45" || code == "47" || code == "08") {
        EXPECT_TRUE(render::WriteFormPng(d, (Pictures() / ("frmInputData_" + code + ".png")).string())) << code;
        // A refusal with the longest message of three lines.
        if (rows) {
          // OK on the empty rows brings up the error labels. The caption is then replaced by the
          // longest text to show whether three lines fit.
          driver.Click(d.Command1);
          rows->lblMessage.SetCaption(
              "Phép toán không hợp lệ\r\nPhép cộng = 0(+); Phép trừ = 1(-)\r\n Phép nhân = 2(x); Phép chia = 3(:)");
          EXPECT_TRUE(render::WriteFormPng(d, (Pictures() / ("frmInputData_" + code + "_refused.png")).string()));
        }
      }
    });
  }
}

}  // namespace
}  // namespace ard::teacher
