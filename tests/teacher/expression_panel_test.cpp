// The expression panel of the multi-panel data dialog: its check step by step, the ranges its
// lists set, and the panel opened from the expression screen.
#include <string>

#include "exercises/expressions/frmMathExpress2.h"
#include "platform/render/Png.h"
#include "problems/draw/Random.h"
#include "teacher/ExpressionPanel.h"
#include "teacher/frmInputData2.h"
#include "tests/teacher/dialog_support.h"

namespace ard::teacher {
namespace {

// Takes its arguments in reading order, number, sign, number, sign, number, and sorts them into
// the numbers and signs of the entry. Entry(9, "15", ":", "7", "-", "2") is thus 15 : (7 - 2). The
// ranges are filled with valid limits, so a row fails on them only when it changes them.
LetterExpressionEntry Entry(int pattern, std::string f, std::string s1, std::string s, std::string s2 = "",
                      std::string t = "") {
  LetterExpressionEntry e;
  e.pattern = pattern;
  e.numbers = {std::move(f), std::move(s), std::move(t)};
  e.signs = {std::move(s1), std::move(s2)};
  e.addMin = "10";
  e.addMax = "99";
  e.mulMin = "1";
  e.mulMax = "9";
  return e;
}

// The check reports one message, that of the first step that fails, so each row must pass all the
// steps before the one it aims at. Reordering the steps can change the message of an entry with
// two faults even though it is refused either way.
TEST(ExpressionPanel, TheCheckStopsAtTheFirstFailingStep) {
  const std::string wrong = "Nhập sai dữ liệu. ";
  LetterExpressionEntry noMax = Entry(1, "5", "+", "3");
  // An empty limit counts as missing data, just like an empty number.
  noMax.addMax = "";
  LetterExpressionEntry badMin = Entry(1, "5", "+", "3");
  // A leading zero is refused in a limit, as it is in the number "05" below.
  badMin.addMin = "010";
  LetterExpressionEntry crossed = Entry(3, "6", ":", "3");
  // 6 : 3 is itself valid, so the minimum of 9 above the maximum of 1 is the single reason for the
  // refusal.
  crossed.mulMin = "9";
  crossed.mulMax = "1";
  LetterExpressionEntry badMul9 = Entry(9, "6", ":", "2", "+", "1");
  // The boxes let a colon through, so a text like this can really be entered and the check has to
  // catch it.
  badMul9.mulMax = "9:";
  // Patterns 8 and 9 bracket the second and third numbers. 12 : (3 + 2) fails because 5 does not
  // divide 12, while 15 : (7 - 2) passes with 3. Pattern 7 has no brackets, so 9 - 3 - 7 fails
  // because 9 is less than 3 + 7. Size limits stop at seven digits: 999999 + 9000001 makes
  // 10000000, one digit too many.
  const struct {
    LetterExpressionEntry entry;
    std::string message;
  } rows[] = {
      {noMax, "Nhập thiếu dữ liệu."},
      {Entry(5, "5", "+", "3", "+", ""), "Nhập thiếu dữ liệu."},
      {Entry(1, "05", "+", "3"), wrong + "Số thứ nhất phải là số nguyên khác 0"},
      {Entry(1, "5", "+", "0"), wrong + "Số thứ hai phải là số nguyên khác 0"},
      {Entry(7, "5", "+", "3", "+", "0"), wrong + "Số thứ ba phải là nguyên khác 0"},
      {badMin, wrong + "Giá trị tối thiểu phép cộng, trừ phải là số tự nhiên"},
      {crossed, "Nhập sai phạm vi số. Giá trị tối đa phải >= giá trị tối thiểu!"},
      {badMul9, wrong + "Giá trị tối đa phép nhân chia phải là số tự nhiên"},
      // The typed numbers are not compared with the ranges.
      {Entry(1, "500", "-", "500"), "Dữ liệu hợp lệ!"},
      {Entry(1, "5", "-", "6"), "Số thứ nhất phải >= Số thứ hai"},
      {Entry(2, "5", "x", "6"), "Dấu phép toán sai hoặc không khớp với dạng toán đã chọn!"},
      {Entry(1, "999999", "+", "9000001"), "Tổng Số thứ nhất + Số thứ haiphải là số không vượt quá 7 chữ số"},
      {Entry(3, "7", "*", "2"), "Dấu của phép toán sai hoặc không khớp với dạng toán đã chọn!"},
      {Entry(4, "7", "/", "2"), "Dấu của phép toán sai hoặc không khớp với dạng toán đã chọn!"},
      {Entry(3, "7", ":", "2"), wrong + "Số thứ nhất phải chia hết cho Số thứ hai"},
      {Entry(3, "4000", "x", "4000"), "Tích của Số thứ nhất x Số thứ hai phải là số <= 7 chữ số"},
      {Entry(3, "99999", "x", "99999"), "Phạm vi số trong phép nhân, chia không vượt qua số có 3 chữ số\""},
      {Entry(6, "7", "+", "2", "x", "3"), "Dấu thứ nhất của phép toán sai hoặc không khớp với dạng toán đã chọn!"},
      {Entry(6, "7", "x", "2", "-", "3"), "Dấu thứ hai của phép toán sai hoặc không khớp với dạng toán đã chọn!"},
      {Entry(6, "7", "x", "2", ":", "3"), wrong + "Số thứ nhất nhân với Số thứ hai phải chia hết cho Số thứ ba"},
      {Entry(6, "12", ":", "2", ":", "4"), wrong + "Số thứ nhất phải chia hết cho Số thứ hai nhân Số thứ ba"},
      {Entry(6, "999999", "x", "999999", "x", "999999"),
       "Phạm vi số trong phép nhân, chia không vượt qua số có 3 chữ số\""},
      {Entry(6, "300", "x", "200", "x", "200"), "Tích 3 số phải là số không vượt quá 7 chữ số"},
      {Entry(7, "5", "+", "3", "+", "4"), "Dữ liệu hợp lệ!"},
      {Entry(7, "5", "-", "6", "+", "4"), wrong + "Số thứ nhất phải >= Số thứ hai"},
      {Entry(5, "5", "+", "3", "-", "9"), wrong + "Số thứ nhất + Số thứ hai phải >= Số thứ ba"},
      {Entry(7, "9", "-", "3", "-", "7"), wrong + "Số thứ nhất phải >= Số thứ hai + Số thứ ba"},
      {Entry(8, "9", "-", "3", "+", "7"), wrong + "Số thứ nhất phải >= Số thứ hai + Số thứ ba"},
      {Entry(8, "9", "+", "3", "-", "7"), wrong + "Số thứ hai phải >= Số thứ ba"},
      {Entry(8, "2", "-", "9", "-", "3"),
       wrong + "Số thứ hai phải >= Số thứ ba và Số thứ nhất phải >= (Số thứ hai - Số thứ ba)"},
      {Entry(9, "12", ":", "5", "-", "5"), wrong + "Số thứ hai phải > Số thứ ba"},
      {Entry(9, "12", ":", "7", "-", "2"),
       wrong + "Số thứ hai phải >= Số thứ ba và Số thứ nhất phai chia het cho (Số thứ hai - Số thứ ba)"},
      {Entry(9, "12", ":", "3", "+", "2"), wrong + "Số thứ nhất phải chia hết cho (Số thứ hai + Số thứ ba)"},
      {Entry(9, "5000", "x", "1000", "+", "1000"), "Kết quả phép toán phải là số không vượt quá 7 chữ số"},
      {Entry(9, "15", ":", "7", "-", "2"), "Dữ liệu hợp lệ!"},
      // Steps the rules leave unbounded would not fit the screen's seven-digit boxes.
      {Entry(9, "999999", "x", "999999", "-", "1"), "Kết quả phép toán phải là số không vượt quá 7 chữ số"},
      {Entry(6, "99999", "x", "9999", ":", "1"), "Kết quả phép toán phải là số không vượt quá 7 chữ số"},
      {Entry(6, "999999", ":", "1", "x", "999"), "Kết quả phép toán phải là số không vượt quá 7 chữ số"},
  };
  for (const auto& row : rows) {
    ExpressionNumbers n;
    std::string message;
    const bool passed = CheckExpressionData(row.entry, n, message);
    EXPECT_EQ(message, row.message) << row.entry.pattern << " " << row.entry.numbers[0];
    // The return value must agree with the message: true goes with the valid-data text and with no
    // other.
    EXPECT_EQ(passed, row.message == "Dữ liệu hợp lệ!") << row.message;
  }
  ExpressionNumbers n;
  std::string message;
  // The later reads of the numbers make sense only after a passed check, hence the assertion.
  ASSERT_TRUE(CheckExpressionData(Entry(9, "15", ":", "7", "-", "2"), n, message));
  EXPECT_EQ(n.first, 15);
  EXPECT_EQ(n.second, 7);
  EXPECT_EQ(n.third, 2);
  // A sign may be given as its symbol or as its digit code, so "x" gives 2 and "3" gives 3. The
  // star has no code, in line with the refusal of 7 * 2 above.
  EXPECT_EQ(SignCode("x"), int16_t{2});
  EXPECT_EQ(SignCode("3"), int16_t{3});
  EXPECT_FALSE(SignCode("*"));
}

using ExpressionDialog = DialogOnScreenTest<frmInputData2>;

// Opens the panel in mode 5 without a screen and walks through its lists. The choices build on
// each other, because all rows act on the same open panel.
TEST_F(ExpressionDialog, KindsPatternsAndRangeListsSetTheirBoxes) {
  OpenInMode(5, [&](frmInputData2& d) {
    ExpressionPanel& p = d.PanelAs<ExpressionPanel>();
    EXPECT_TRUE(p.PicMathExpress2.Visible());
    EXPECT_FALSE(p.LblErrMathExpres.Visible());
    EXPECT_EQ(p.Pattern(), 1);
    EXPECT_EQ(p.CboDangCuthe.ListCount(), 4);
    EXPECT_EQ(p.TxtPvi1[0].Text() + "-" + p.TxtPvi1[1].Text(), "10-99");
    // The first pattern has no use for the multiplication range, so its list is disabled and its
    // digit count is 0, while the addition range of 10-99 gives 2 digits.
    EXPECT_FALSE(p.CboPvi2.Enabled());
    EXPECT_FALSE(p.txtSoBT[2].Visible());
    EXPECT_EQ(p.AddDigits(), 2);
    EXPECT_EQ(p.MulDigits(), 0);
    // An index of -1 leaves that range list alone, and an empty range text means that the group is
    // not checked. The row with -1 twice shows that choosing the pattern is enough to set both
    // groups to 10-99.
    const struct {
      int kind, pattern, addEntry, mulEntry;  // list indexes to choose, -1 none
      std::string add, mul;                   // the ranges then shown, "min-max/length"
    } rows[] = {
        {0, 0, 4, -1, "10-999999/6", "1-9/2"},
        {0, 2, -1, 0, "", "1-9/1"},
        {0, 3, -1, 2, "", "10-999/3"},
        {2, 2, -1, -1, "10-99/2", "10-99/2"},  // the larger option sets both groups
        {2, 2, 2, -1, "1000-9999/4", ""},
        {1, 1, -1, 1, "", "10-99/2"},
    };
    for (const auto& row : rows) {
      // The order matters: the kind decides which patterns are listed, and a pattern can set the
      // ranges itself. A range entry chosen before the pattern could be overwritten by it.
      p.CboKieuBT.SetListIndex(row.kind);
      p.CboDangCuthe.SetListIndex(row.pattern);
      if (row.addEntry >= 0) p.CboPvi1.SetListIndex(row.addEntry);
      if (row.mulEntry >= 0) p.CboPvi2.SetListIndex(row.mulEntry);
      auto range = [](ui::ControlArray<ui::TextBox>& b) {
        // The length limit of the minimum box stands for the pair; for 10-999999 it is 6.
        return b[0].Text() + "-" + b[1].Text() + "/" + std::to_string(b[0].MaxLength());
      };
      if (!row.add.empty()) {
        EXPECT_EQ(range(p.TxtPvi1), row.add) << row.pattern;
      }
      if (!row.mul.empty()) {
        EXPECT_EQ(range(p.TxtPvi2), row.mul) << row.pattern;
      }
      // Patterns from 5 up have three numbers, so the third box appears with them.
      EXPECT_EQ(p.txtSoBT[2].Visible(), p.Pattern() > 4);
      // Patterns 3, 4 and 6 take no addition range, so its list is locked for them.
      EXPECT_EQ(p.CboPvi1.Enabled(), p.Pattern() != 3 && p.Pattern() != 4 && p.Pattern() != 6);
    }
    // A change of list empties the entry and hides the message.
    driver.Type(p.txtSoBT[0], "12");
    // With one number typed the entry is incomplete, so the check shows its message and gives the
    // list change below something to hide.
    driver.Click(p.CmdMathExpresTestData);
    EXPECT_TRUE(p.LblErrMathExpres.Visible());
    p.CboPvi2.SetListIndex(0);
    EXPECT_EQ(p.txtSoBT[0].Text(), "");
    EXPECT_FALSE(p.LblErrMathExpres.Visible());
    // Letters and signs stay out of the number boxes; ":" goes in, as in the range boxes.
    driver.Type(p.txtSoBT[0], "1a+:");
    // Of the four typed characters the digit and the colon stay. The box therefore does not
    // guarantee a number, and CheckExpressionData must still refuse such a text.
    EXPECT_EQ(p.txtSoBT[0].Text(), "1:");
  });
}

// Goes from a refused and cancelled dialog to a typed expression and then to drawn ones, all on
// one screen, so each stage starts from the problem that the last one left.
TEST_F(ExpressionDialog, TheScreenShowsTheTeachersExpressionAndCancelKeepsItsOwn) {
  OnScreen("frmMathExpress2", [&](ExerciseForm& form) {
    auto& s = static_cast<frmMathExpress2&>(form);
    // Both are copies, because the dialog writes to the record while it is open and a reference
    // would follow those writes.
    const ProblemRecord before = gProblem;
    const letters::Problem shown = s.Shown();
    // A refused entry keeps the dialog open with its message; a drawn one, then Cancel, changes
    // nothing the screen reads.
    InDialog(s, [&](frmInputData2& d) {
      ExpressionPanel& p = d.PanelAs<ExpressionPanel>();
      EXPECT_EQ(d.Mode(), 5);
      driver.Type(p.txtSoBT[0], "5");
      driver.Type(p.txtDauBT[0], "-");
      driver.Type(p.txtSoBT[1], "6");
      // 5 - 6 would be negative, so OK must refuse it by itself, without the check button being
      // pressed first.
      driver.Click(d.Command1);
      EXPECT_TRUE(d.Loaded());
      EXPECT_TRUE(p.LblErrMathExpres.Visible());
      EXPECT_EQ(p.LblErrMathExpres.Caption(), "Số thứ nhất phải >= Số thứ hai");
      p.CboKieuBT.SetListIndex(2);
      p.CboDangCuthe.SetListIndex(2);
      // Draws numbers for the chosen pattern. The third box must be filled, because kind 2 with
      // entry 2 is pattern 9, which has three numbers.
      driver.Click(p.Command7);
      EXPECT_FALSE(p.txtSoBT[2].Text().empty());
      // The lower factor limit is in the record before OK, so the Cancel below has something to
      // undo.
      EXPECT_EQ(gProblem.Amount1Minor, 10);
      driver.Click(p.CmdMathExpresTestData);
      EXPECT_EQ(p.LblErrMathExpres.Caption(), "Dữ liệu hợp lệ!");
      driver.Click(d.Command2);
    });
    EXPECT_FALSE(gTeacherData.InputDataOk);
    // Pointers to members let one loop compare these fields with the copy taken before the dialog.
    // The two operators follow on their own.
    for (auto field : {&ProblemRecord::Amount1Major, &ProblemRecord::Amount2Major, &ProblemRecord::Amount1Minor,
                       &ProblemRecord::Amount2Minor, &ProblemRecord::Result, &ProblemRecord::Operand1})
      EXPECT_EQ(gProblem.*field, before.*field);
    EXPECT_EQ(gProblem.Operator1, before.Operator1);
    EXPECT_EQ(gProblem.Operator2, before.Operator2);
    EXPECT_EQ(s.Shown().LetterText(), shown.LetterText());

    // Typed: 15 : (7 - 2), OK without the check button.
    InDialog(s, [&](frmInputData2& d) {
      ExpressionPanel& p = d.PanelAs<ExpressionPanel>();
      // Kind and pattern come before the typing, because a change of list empties the number
      // boxes.
      p.CboKieuBT.SetListIndex(2);
      p.CboDangCuthe.SetListIndex(2);
      const char* typed[3] = {"15", "7", "2"};
      for (int i = 0; i < 3; ++i) driver.Type(p.txtSoBT[i], typed[i]);
      driver.Type(p.txtDauBT[0], ":");
      driver.Type(p.txtDauBT[1], "-");
      EXPECT_TRUE(render::WriteFormPng(d, (Pictures() / "frmInputData2_5.png").string()));
      // OK runs the check itself, and a valid entry closes the dialog.
      driver.Click(d.Command1);
      EXPECT_FALSE(d.Loaded());
    });
    EXPECT_TRUE(gTeacherData.InputDataOk);
    // Kind index 2 is recorded as 3, since the types count from 1.
    EXPECT_EQ(gProblem.ProblemType, 3);
    EXPECT_EQ(gProblem.Date2Day, 2);
    EXPECT_EQ(gProblem.Date2Month, 1);
    EXPECT_EQ(gProblem.Amount1Minor, 10);  // the pattern's larger option sets the factor range
    EXPECT_EQ(gProblem.Amount2Minor, 99);
    // Pattern 9 reaches the screen as its type, and the brackets show in the letter text. With the
    // typed values that is 15 : (7 - 2) = 3.
    EXPECT_EQ(s.Shown().type, 9);
    EXPECT_EQ(s.Shown().LetterText(), "a :( b - c)");
    EXPECT_EQ(s.Shown().ValuesLine(), "với a = 15, b = 7, c = 2");
    EXPECT_EQ(s.Shown().Value(), 3);

    // Drawn numbers pass their own check and reach the screen.
    for (int seed = 0; seed < 6; ++seed) {
      // Seeding before the dialog opens makes the draws the same in every run.
      SeedRandom(static_cast<uint32_t>(seed));
      std::string first;
      InDialog(s, [&](frmInputData2& d) {
        ExpressionPanel& p = d.PanelAs<ExpressionPanel>();
        // Six seeds go through each of the three kinds twice.
        p.CboKieuBT.SetListIndex(seed % 3);
        // The list length depends on the kind just chosen, so it is read after that choice; the
        // remainder keeps the index inside the list.
        p.CboDangCuthe.SetListIndex(seed % p.CboDangCuthe.ListCount());
        driver.Click(p.Command7);
        // Kept before OK, because an accepted entry unloads the dialog along with its boxes.
        first = p.txtSoBT[0].Text();
        driver.Click(d.Command1);
        EXPECT_FALSE(d.Loaded()) << p.Pattern() << ": " << p.LblErrMathExpres.Caption();
        // Closes a dialog that refused its own draw, so that the failure above is reported and the
        // next seed can open a new one.
        if (d.Loaded()) d.Unload();
      });
      // The screen holds a number and the box a text, so the number is turned into text for the
      // comparison.
      EXPECT_EQ(std::to_string(s.Shown().p), first);
    }
  });
}

}  // namespace
}  // namespace ard::teacher
