// The time-quantity panel of the time, money and number dialog: its check, the numbers its draw
// button gives, and the panel opened from its screen.
#include <string>

#include "exercises/units/frmTQTimeOperation.h"
#include "platform/render/Png.h"
#include "problems/draw/Random.h"
#include "teacher/TimeOperationPanel.h"
#include "teacher/frmInputTQTimer.h"
#include "tests/teacher/dialog_support.h"

namespace ard::teacher {
namespace {

// The check is tested alone first: one table for its limits and messages, one test for the values
// it writes. The panel is then opened without a screen to prove that its draws pass that same
// check and that its rows follow the chosen unit and operation. The last test goes through the
// real screen, where gTeacherData and gProblem show what Cancel and OK leave behind. The unit
// constants are the stored values, which differ from the positions of the option buttons.
constexpr int kHours = 2, kMinutes = 1;
// The operation constants serve both as the stored value and as the index into OptPhepToan.
constexpr int kAdd = 0, kSubtract = 1, kMultiply = 2, kDivide = 3;

// Builds an entry for addition and subtraction: two quantities, with the factor left empty because
// its box is hidden for them.
TimeOperationEntry Two(int unit, int op, int story, const char* A, const char* a, const char* B, const char* b) {
  return {unit, op, story, A, a, B, b, ""};
}
// Builds an entry for multiplication and division: one quantity and a factor or divisor, with the
// second quantity left empty.
TimeOperationEntry One(int unit, int op, int story, const char* A, const char* a, const char* k) {
  return {unit, op, story, A, a, "", "", k};
}

// Empty boxes are reported first, then text that is no number, and the ranges after that. Many
// rows break one limit by exactly 1, next to a row that still passes, so a limit that moves by one
// is noticed.
TEST(TimeOperation, ChecksInTheirOrder) {
  const struct {
    // Some limits depend on the other quantity. When adding hours in story 1, a first value of 20
    // leaves less than 24 - 20 = 4 for the second. When subtracting minutes in story 1, a first
    // value of 20 gives an upper limit of 18, two less, but 50 gives 31, where the limit is
    // capped.
    TimeOperationEntry entry;
    std::string message;
  } cases[] = {
      // What every operation asks first: the shown boxes filled, with numbers.
      {Two(kHours, kAdd, 1, "5", "", "2", "3"), "Bạn chưa nhập đủ dữ liệu!"},
      {One(kHours, kMultiply, 1, "10", "5", ""), "Bạn chưa nhập đủ dữ liệu!"},
      {Two(kHours, kAdd, 1, "5", "1x", "2", "3"), "Sai kiểu dữ liệu. Bạn chỉ được nhập số"},
      {One(kMinutes, kDivide, 1, "5", "30", "1.2.3"), "Sai kiểu dữ liệu. Bạn chỉ được nhập số"},
      // Addition.
      {Two(kMinutes, kAdd, 1, "4", "1", "5", "1"), "Phút trong bộ dữ liệu thứ nhất phải >=5 và <= 30"},
      {Two(kMinutes, kAdd, 1, "30", "59", "120", "59"), ""},
      {Two(kMinutes, kAdd, 1, "30", "60", "120", "59"), "Giây trong bộ dữ liệu thứ nhất phải > 0 và < 60"},
      {Two(kMinutes, kAdd, 1, "30", "1", "121", "1"), "Phút trong bộ dữ liệu thứ hai phải >=5 và <= 120"},
      {Two(kMinutes, kAdd, 1, "30", "1", "5", "0"), "Giây trong bộ dữ liệu thứ hai phải > 0 và < 60"},
      {Two(kMinutes, kAdd, 2, "14", "1", "15", "1"), "Phút trong bộ dữ liệu thứ nhất phải > 14 và <121"},
      {Two(kMinutes, kAdd, 2, "15", "1", "121", "1"), "Phút trong bộ dữ liệu thứ hai phải > 14 và < 121"},
      {Two(kMinutes, kAdd, 3, "20", "1", "21", "1"), "Phút trong bộ dữ liệu thứ hai phải > 0 và < 21"},
      {Two(kHours, kAdd, 1, "22", "1", "1", "1"), "Giờ trong bộ dữ liệu thứ nhất phải > 0 và < 22"},
      {Two(kHours, kAdd, 1, "20", "1", "3", "1"), ""},
      {Two(kHours, kAdd, 1, "20", "1", "4", "1"), "Giờ trong bộ dữ liệu thứ hai phải > 0 và <4"},
      {Two(kHours, kAdd, 1, "20", "0", "3", "1"), "Phút trong bộ dữ liệu thứ nhất phải > 0 và < 60"},
      {Two(kHours, kAdd, 1, "20", "1", "3", "60"), "Phút trong bộ dữ liệu thứ hai phải > 0 và < 60"},
      {Two(kHours, kAdd, 2, "100", "1", "101", "1"), "Giờ trong bộ dữ liệu thứ hai phải > 0 và < 101"},
      {Two(kHours, kAdd, 3, "4", "1", "5", "1"), "Giờ trong bộ dữ liệu thứ nhất phải > 4 và < 26"},
      {Two(kHours, kAdd, 3, "25", "1", "41", "1"), "Giờ trong bộ dữ liệu thứ hai phải > 4 và < 41"},
      // Subtraction: minutes and seconds test the first quantity first, hours and minutes the second.
      {Two(kMinutes, kSubtract, 1, "9", "1", "5", "1"), "Phút trong bộ dữ liệu thứ nhất phải > 9 và < 121"},
      {Two(kMinutes, kSubtract, 1, "20", "1", "17", "1"), ""},
      {Two(kMinutes, kSubtract, 1, "20", "1", "18", "1"), "Phút trong bộ dữ liệu thứ hai phải > 4 và <18"},
      {Two(kMinutes, kSubtract, 1, "50", "1", "30", "1"), ""},
      {Two(kMinutes, kSubtract, 1, "50", "1", "31", "1"), "Phút trong bộ dữ liệu thứ hai phải > 4 và <31"},
      {Two(kMinutes, kSubtract, 1, "50", "1", "4", "1"), "Phút trong bộ dữ liệu thứ hai phải > 4 và <31"},
      {Two(kMinutes, kSubtract, 2, "40", "1", "39", "1"), "Phút trong bộ dữ liệu thứ hai phải > 9 và <39"},
      {Two(kMinutes, kSubtract, 2, "40", "1", "38", "1"), ""},
      {Two(kMinutes, kSubtract, 3, "31", "1", "1", "1"), "Phút trong bộ dữ liệu thứ nhất phải > 2 và < 31"},
      {Two(kMinutes, kSubtract, 3, "10", "1", "9", "1"), "Phút trong bộ dữ liệu thứ hai phải > 0 và <9"},
      {Two(kHours, kSubtract, 1, "30", "0", "22", "1"), "Giờ trong bộ dữ liệu thứ hai phải > 0 và < 22"},
      {Two(kHours, kSubtract, 1, "5", "1", "5", "1"), "Giờ trong bộ dữ liệu thứ nhất phải >5 và < 24"},
      {Two(kHours, kSubtract, 1, "24", "1", "5", "1"), "Giờ trong bộ dữ liệu thứ nhất phải >5 và < 24"},
      {Two(kHours, kSubtract, 1, "23", "1", "5", "1"), ""},
      {Two(kHours, kSubtract, 2, "100", "1", "99", "1"), ""},
      {Two(kHours, kSubtract, 2, "99", "1", "99", "1"), "Giờ trong bộ dữ liệu thứ nhất phải >99 và < 101"},
      {Two(kHours, kSubtract, 3, "50", "1", "1", "1"), "Giờ trong bộ dữ liệu thứ hai phải > 1 và < 26"},
      {Two(kHours, kSubtract, 3, "12", "1", "9", "1"), "Giờ trong bộ dữ liệu thứ nhất phải >12  và < 51"},
      {Two(kHours, kSubtract, 3, "13", "1", "9", "60"), "Phút trong bộ dữ liệu thứ hai phải > 0 và < 60"},
      // Multiplication.
      {One(kHours, kMultiply, 1, "9", "1", "2"), "Giờ trong bộ dữ liệu thời gian phải > 9 và < 101"},
      {One(kHours, kMultiply, 1, "100", "59", "200"), ""},
      {One(kHours, kMultiply, 1, "100", "59", "201"), "Thừa số phải > 1 và < 201"},
      {One(kHours, kMultiply, 2, "51", "1", "2"), "Giờ trong bộ dữ liệu thời gian phải > 2 và < 51"},
      {One(kHours, kMultiply, 3, "4", "0", "10"), "Phút trong bộ dữ liệu thời gian phải > 0 và < 60"},
      {One(kHours, kMultiply, 3, "4", "1", "9"), "Thừa số phải > 9 và < 31"},
      {One(kMinutes, kMultiply, 1, "7", "1", "42"), ""},
      {One(kMinutes, kMultiply, 1, "7", "1", "43"), "Thừa số phải > 1 và < 43"},
      {One(kMinutes, kMultiply, 1, "0", "1", "2"), "Phút trong bộ dữ liệu thời gian phải > 0 và < 101"},
      {One(kMinutes, kMultiply, 1, "7", "60", "2"), "Giây trong bộ dữ liệu thời gian phải > 0 và < 60"},
      {One(kMinutes, kMultiply, 2, "61", "1", "2"), "Phút trong bộ dữ liệu thời gian phải > 9 và < 61"},
      {One(kMinutes, kMultiply, 3, "40", "1", "11"), "Thừa số phải > 1 và < 11"},
      // Division: the divisor, the smaller part, then whether it divides.
      {One(kHours, kDivide, 1, "2", "30", "7"), "Giờ x 60 + Phút phải chia hết cho 7"},
      {One(kHours, kDivide, 1, "2", "30", "6"), ""},
      {One(kHours, kDivide, 1, "2", "30", "1"), "Số chia phải > 1 và < 201"},
      {One(kHours, kDivide, 1, "500", "30", "201"), "Số chia phải > 1 và < 201"},
      {One(kHours, kDivide, 2, "50", "30", "101"), "Số chia phải > 1 và < 101"},
      {One(kHours, kDivide, 3, "5", "0", "10"), "Phút trong bộ dữ liệu thời gian phải > 0 và < 60"},
      {One(kHours, kDivide, 3, "5", "10", "9"), "Số chia phải > 9 và < 31"},
      {One(kMinutes, kDivide, 1, "5", "20", "160"), ""},
      {One(kMinutes, kDivide, 1, "1000", "20", "300"), "Phút x 60 + Giây phải chia hết cho 300"},  // in range
      {One(kMinutes, kDivide, 1, "1000", "20", "301"), "Số chia phải > 1 và < 301"},
      {One(kMinutes, kDivide, 1, "1000", "20", "99999"), "Số chia phải > 1 và < 301"},  // beyond 16 bits
      {One(kMinutes, kDivide, 2, "10", "20", "51"), "Số chia phải > 1 và < 51"},
      {One(kMinutes, kDivide, 3, "10", "20", "11"), "Số chia phải > 1 và < 11"},
      {One(kMinutes, kDivide, 3, "10", "21", "7"), "Phút x 60 + Giây phải chia hết cho 7"},
      {One(kMinutes, kDivide, 3, "10", "60", "10"), "Giây trong bộ dữ liệu thời gian phải > 0 và < 60"},
  };
  // A division must come out whole in the smaller unit. 2 hours 30 minutes is 150 minutes, which 6
  // divides and 7 does not; 5 minutes 20 seconds is 320 seconds, and 320 : 160 = 2. The divisor's
  // range is tested before this, so 99999 gets the range message and not the one about dividing.
  for (const auto& c : cases) {
    ProblemRecord r;
    std::string message;
    const TimeOperationEntry& e = c.entry;
    // The boxes are printed on failure, because many rows share the same message and could not be
    // told apart by it.
    EXPECT_EQ(CheckTimeOperation(e, r, message), c.message.empty())
        << e.unit << "/" << e.operation << "/" << e.story << " " << e.big1 << " " << e.small1 << " " << e.big2
        << " " << e.small2 << " " << e.factor;
    EXPECT_EQ(message, c.message);
  }
}

TEST(TimeOperation, WritesEveryBoxReadWhole) {
  ProblemRecord r;
  std::string message;
  // A hidden box is written with what it holds.
  ASSERT_TRUE(CheckTimeOperation({kHours, kMultiply, 2, "12", "05", "7", "8", "40"}, r, message));
  // Unit and operation are stored with the same numbers as the constants, and the story, counted
  // from 1, goes to ProblemSize.
  EXPECT_EQ(r.UnitLevel, kHours);
  EXPECT_EQ(r.Operation, kMultiply);
  EXPECT_EQ(r.ProblemSize, 2);
  EXPECT_EQ(r.Amount1Major, 12);
  // A leading zero does no harm here: "05" is read as 5.
  EXPECT_EQ(r.Amount1Minor, 5);
  // Multiplication hides the second quantity, yet its 7 and 8 are stored.
  EXPECT_EQ(r.Amount2Major, 7);
  EXPECT_EQ(r.Amount2Minor, 8);
  EXPECT_EQ(r.ProblemOption, 40);
  // A hidden divisor far beyond 16 bits does not wrap round.
  ASSERT_TRUE(CheckTimeOperation({kMinutes, kAdd, 3, "10", "5", "7", "8", "99999"}, r, message));
  // The value stops at the largest signed 16-bit number. The check still succeeds, because
  // addition does not use the divisor.
  EXPECT_EQ(r.ProblemOption, 32767);
  // A shown box asks for a whole number: a decimal is refused naming its box, not rounded.
  EXPECT_FALSE(CheckTimeOperation({kMinutes, kAdd, 3, "10,5", "5.5", "7", "8", ""}, r, message));
  // Both shown boxes hold a decimal, and the first in order is the one named. The message quotes
  // the text as it was typed.
  EXPECT_EQ(message, "Ô \"Phút trong bộ dữ liệu thứ nhất\" chứa \"10,5\", không phải là một số tự nhiên!");
  EXPECT_FALSE(CheckTimeOperation({kMinutes, kAdd, 3, "10", "5.5", "7", "8", ""}, r, message));
  EXPECT_EQ(message, "Ô \"Giây trong bộ dữ liệu thứ nhất\" chứa \"5.5\", không phải là một số tự nhiên!");
  EXPECT_FALSE(CheckTimeOperation({kHours, kDivide, 1, "2", "30", "", "", "2,5"}, r, message));
  // The divisor is held to the same rule, and its box is named in the message.
  EXPECT_EQ(message, "Ô \"Số chia\" chứa \"2,5\", không phải là một số tự nhiên!");
  // A hidden box is still read whole, a half to the even neighbour.
  ASSERT_TRUE(CheckTimeOperation({kHours, kMultiply, 2, "12", "5", "7,5", "8.5", "40"}, r, message));
  // Both 7,5 and 8.5 become 8, since each half goes to the even neighbour. Comma and point are
  // both read as the decimal sign.
  EXPECT_EQ(r.Amount2Major, 8);
  EXPECT_EQ(r.Amount2Minor, 8);
}

using TimerDialog = DialogOnScreenTest<frmInputTQTimer>;

// Every draw in every unit pair, operation and story gives numbers that OK takes: a drawn
// division never has 0 in its smaller part.
TEST_F(TimerDialog, TimeOperationDrawsWhatOkTakes) {
  // The dialog is opened in mode 4 with no exercise screen behind it, which is enough for trying
  // the panel's own buttons.
  OpenInMode(4, [&](frmInputTQTimer& d) {
    TimeOperationPanel& p = d.PanelAs<TimeOperationPanel>();
    // These are button positions, not stored units: 0 is hours and minutes, 1 is minutes and
    // seconds.
    for (int unit : {0, 1})
      for (int op = 0; op < 4; ++op)
        for (int story = 0; story < 3; ++story) {
          driver.Click(p.OptDonViTG[unit]);
          driver.Click(p.OptPhepToan[op]);
          // The story is chosen last, because the list of stories changes with the unit and the
          // operation.
          p.CboLVan.SetListIndex(story);
          // The list index counts from 0 and Story() from 1. The test stops here if the choice did
          // not take, as the draws below would then belong to another story.
          ASSERT_EQ(p.Story(), story + 1);
          for (int seed = 0; seed < 200; ++seed) {
            // 200 seeds for each of the 2 * 4 * 3 = 24 combinations give 4800 draws, enough to
            // meet rare bad values that a handful would miss.
            SeedRandom(static_cast<uint32_t>(seed));
            driver.Click(p.CmdSinhDL);
            ProblemRecord r;
            std::string message;
            // The panel's check is called directly and not through OK, which would close the
            // dialog after the first good draw.
            EXPECT_TRUE(p.Check(r, message)) << unit << op << story << " " << message << ": " << p.TxtGio[0].Text()
                                             << " " << p.TxtPhut[0].Text() << " " << p.TxtSoNC.Text();
          }
        }
  });
}

TEST_F(TimerDialog, TimeOperationRowsFollowTheChoices) {
  OpenInMode(4, [&](frmInputTQTimer& d) {
    TimeOperationPanel& p = d.PanelAs<TimeOperationPanel>();
    // The panel opens on hours and minutes with addition, so the second quantity is shown and the
    // factor is not.
    EXPECT_EQ(p.Unit(), kHours);
    EXPECT_EQ(p.Operation(), kAdd);
    EXPECT_EQ(p.CboLVan.Text(), "Về quê");
    EXPECT_TRUE(p.TxtGio[1].Visible());
    EXPECT_FALSE(p.TxtSoNC.Visible());
    EXPECT_EQ(p.Lblgio[0].Caption(), "giờ");
    // The letter is dropped as it is typed, and the longer text below is cut to five characters.
    driver.Type(p.TxtGio[1], "7a");
    driver.Type(p.TxtPhut[1], "123456");
    EXPECT_EQ(p.TxtGio[1].Text(), "7");
    EXPECT_EQ(p.TxtPhut[1].Text(), "12345");
    // Multiplication swaps the row of the second quantity, captions included, for the factor box.
    driver.Click(p.OptPhepToan[kMultiply]);
    EXPECT_FALSE(p.TxtGio[1].Visible());
    EXPECT_FALSE(p.Lblgio[1].Visible());
    EXPECT_TRUE(p.TxtSoNC.Visible());
    EXPECT_EQ(p.TxtGio[1].Text(), "7");  // kept while hidden
    // In hours and minutes one caption serves both multiplication and division. In minutes and
    // seconds each operation has its own, as the captions below show.
    EXPECT_EQ(p.LblDuLieu[2].Caption(), "Số nhân/chia:");
    EXPECT_EQ(p.CboLVan.Text(), "Sản xuất");
    driver.Click(p.OptDonViTG[1]);
    EXPECT_EQ(p.Lblgio[0].Caption(), "phút");
    EXPECT_EQ(p.LblPhut[0].Caption(), "giây");
    EXPECT_EQ(p.LblDuLieu[2].Caption(), "Thừa số nhân:");
    // The operation is unchanged, so the new story name comes from the change of unit alone.
    EXPECT_EQ(p.CboLVan.Text(), "Lao động trồng cây");
    driver.Click(p.OptPhepToan[kDivide]);
    EXPECT_EQ(p.LblDuLieu[2].Caption(), "Số chia:");
    p.TxtGio[0].SetText("7");
    // Setting the text directly passes by the filter on typed keys, so the check at OK has to
    // catch letters by itself.
    p.TxtPhut[0].SetText("abc");  // pasted
    p.TxtSoNC.SetText("3");
    driver.Click(d.Command1);
    // A refusal keeps the dialog open, with the reason in the panel's label.
    EXPECT_TRUE(d.Loaded());
    EXPECT_EQ(p.LblLoi.Caption(), "Sai kiểu dữ liệu. Bạn chỉ được nhập số");
    EXPECT_TRUE(render::WriteFormPng(d, (Pictures() / "frmInputTQTimer_4.png").string()));
  });
}

TEST_F(TimerDialog, TimeOperationFromItsScreen) {
  OnScreen("frmTQTimeOperation", [&](ExerciseForm& s) {
    // The record is copied before the first opening, to be compared after Cancel.
    const ProblemRecord before = gProblem;
    // 2 giờ 30 phút : 7, which does not divide.
    auto typeDivision = [&](TimeOperationPanel& p) {
      // Division is chosen first because the divisor box is hidden under the opening choice of
      // addition.
      driver.Click(p.OptPhepToan[kDivide]);
      driver.Type(p.TxtGio[0], "2");
      driver.Type(p.TxtPhut[0], "30");
      driver.Type(p.TxtSoNC, "7");
    };
    InDialog(s, [&](frmInputTQTimer& d) {
      TimeOperationPanel& p = d.PanelAs<TimeOperationPanel>();
      typeDivision(p);
      // Cancel closes the dialog although the numbers typed would not pass the check.
      driver.Click(d.Command2);
    });
    EXPECT_FALSE(gTeacherData.InputDataOk);
    // Pointers to members let one loop compare several fields of the record with the copy.
    for (auto field : {&ProblemRecord::Amount1Major, &ProblemRecord::Amount1Minor, &ProblemRecord::Amount2Major})
      EXPECT_EQ(gProblem.*field, before.*field);
    EXPECT_EQ(gProblem.Operation, before.Operation);
    EXPECT_EQ(gProblem.ProblemOption, before.ProblemOption);

    InDialog(s, [&](frmInputTQTimer& d) {
      TimeOperationPanel& p = d.PanelAs<TimeOperationPanel>();
      typeDivision(p);
      // 2 * 60 + 30 = 150 leaves 3 when divided by 7, so the first OK is refused. With 6 the
      // quotient is 25 and the second OK closes the dialog. The other boxes keep their values
      // between the two tries.
      driver.Click(d.Command1);
      EXPECT_TRUE(d.Loaded());
      EXPECT_TRUE(p.LblLoi.Visible());
      EXPECT_EQ(p.LblLoi.Caption(), "Giờ x 60 + Phút phải chia hết cho 7");
      p.TxtSoNC.SetText("6");
      driver.Click(d.Command1);
      EXPECT_FALSE(d.Loaded());
    });
    EXPECT_TRUE(gTeacherData.InputDataOk);
    EXPECT_EQ(gProblem.Operation, kDivide);
    EXPECT_EQ(gProblem.UnitLevel, kHours);
    EXPECT_EQ(gProblem.Amount1Major, 2);
    EXPECT_EQ(gProblem.Amount1Minor, 30);
    // The stored divisor is the corrected 6, not the 7 that was refused.
    EXPECT_EQ(gProblem.ProblemOption, 6);
    auto& screen = static_cast<frmTQTimeOperation&>(s);
    const std::string story = screen.lblCH[0].Caption();
    // The story on the screen must show the typed quantity with its units, which proves that the
    // new record was used to write the problem.
    EXPECT_NE(story.find("2 giờ 30 phút"), std::string::npos) << story;
    EXPECT_TRUE(render::WriteFormPng(s, (Pictures() / "frmTQTimeOperation_teacher.png").string()));
    // The continue button is pressed last, after the caption and the picture have been taken from
    // the teacher's problem.
    Press(s, screentest::kContinue);
  });
}

}  // namespace
}  // namespace ard::teacher
