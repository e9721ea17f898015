// The unit-reduction and motion panels of the multi-panel data dialog: their checks, the motion
// panel's completion of the box it locks, and both panels opened from their screens.
#include <string>

#include "exercises/wordproblems/frmTQUnitReduction.h"
#include "exercises/wordproblems/frmTQphysics.h"
#include "platform/render/Png.h"
#include "problems/draw/Random.h"
#include "teacher/ReductionPanels.h"
#include "teacher/frmInputData2.h"
#include "teacher/DialogControls.h"
#include "tests/teacher/dialog_support.h"

namespace ard::teacher {
namespace {

// Two table tests call the checks directly on plain entry values, and two screen tests then drive
// the same panels through the dialog. InDialog opens the dialog on a running screen. After it
// returns, the test reads what OK or Cancel left in gTeacherData, gProblem and the screen's
// current problem. That state carries over from one opening to the next within a screen test, so
// the blocks depend on their order. Random draws are seeded first, so a failing round can be
// repeated.
TEST(ReductionPanels, UnitCheckStopsAtTheFirstFailure) {
  const struct {
    // The values are the kind, X, p, then two boxes of which one is in use: the third box for kind
    // 1 and the fourth for kind 2. Messages about the fourth box also call it q. For kind 2, X =
    // 24 and p = 4 give 24 : 4 = 6, so 18 passes and 15 is refused.
    UnitEntry entry;
    std::string message;
  } rows[] = {
      {{2, "24", "4", "", ""}, "Nhập thiếu dữ liệu!"},  // the hidden q box is not asked for
      {{1, "024", "4", "7", ""}, "Nhập sai dữ liệu. x phải là số tự nhiên khác 0!"},
      {{1, "0", "4", "7", ""}, "Nhập sai dữ liệu. x phải là số tự nhiên khác 0!"},
      {{1, "24", "1", "7", ""}, "Nhập sai dữ liệu. p phải là số tự nhiên, 2<=p<=9!"},
      {{1, "24", "12", "7", ""}, "Nhập sai dữ liệu. p phải là số tự nhiên, 2<=p<=9!"},
      {{2, "24", "4", "", "1a"}, "Nhập sai dữ liệu. q phải là số tự nhiên!"},
      {{1, "24", "5", "7", ""}, "Nhập sai dữ liệu. ĐK: X phải chia hết cho p"},
      {{1, "25", "5", "100", ""}, "Nhập sai dữ liệu. ĐK: 2<= q <= 99"},
      {{1, "25", "5", "7", ""}, "Dữ liệu hợp lệ!"},
      {{2, "24", "4", "", "15"}, "Nhập sai dữ liệu. ĐK: Y phải chia hết cho (X : p)"},
      {{2, "24", "4", "", "18"}, "Dữ liệu hợp lệ!"},
      {{2, "24", "4", "", "0"}, "Nhập sai dữ liệu. q phải là số tự nhiên!"},  // 0 litres fill no can
      {{1, "12345678901234567890", "4", "7", ""}, "Nhập sai dữ liệu. x phải là số tự nhiên khác 0!"},
  };
  for (const auto& row : rows) {
    // Both are fresh for each row, so no number or message left by the row before can make a check
    // look right.
    UnitValues v;
    std::string message;
    // This check also writes a message when the data is valid, so the expected result is derived
    // from the text. The motion check below leaves its message empty on a pass instead.
    EXPECT_EQ(CheckUnitData(row.entry, v, message), row.message == "Dữ liệu hợp lệ!") << row.message;
    EXPECT_EQ(message, row.message) << row.entry.X << " " << row.entry.p;
  }
}

TEST(ReductionPanels, MotionTimeIsInTheScreensUnitForEveryKind) {
  // The locked box completed from the other two.
  EXPECT_EQ(CompletedMotionText({1, 0, "120", "", "3"}), "40");
  // With one of the two needed values missing, the result is empty text and not a number worked
  // out from a blank.
  EXPECT_EQ(CompletedMotionText({1, 0, "120", "", ""}), "");
  // Kind 2 completes the distance, 12.5 * 4 = 50, and a decimal speed is allowed.
  EXPECT_EQ(CompletedMotionText({2, 0, "", "12.5", "4"}), "50");
  // Kind 3 completes the time. With time kind 0 it is the plain quotient, 45 / 1 = 45.
  EXPECT_EQ(CompletedMotionText({3, 0, "45", "1", ""}), "45");
  // With time kind 2 the quotient is multiplied by 60: 7 / 6 * 60 = 70.
  EXPECT_EQ(CompletedMotionText({3, 2, "7", "6", ""}), "70");  // minutes, as the screen reads them
  // A speed of 0 gives empty text, so no infinite quotient reaches the box.
  EXPECT_EQ(CompletedMotionText({3, 1, "7", "0", ""}), "");

  const struct {
    // The values are the kind, the time kind, distance, speed and time. With time kind 2 the time
    // is in minutes, so 7, 6 and 70 agree because 7 * 60 = 6 * 70 = 420, while 71 gives 426 and is
    // refused. Time kind 1 compares without the factor 60, as in 150 = 1 * 150, but still wants at
    // least 60 minutes.
    MotionEntry entry;
    std::string message;  // "" passes
  } rows[] = {
      {{1, 0, "120", "40", "3"}, ""},
      {{1, 0, "120", "", "3"}, "Bạn chưa nhập đủ dữ liệu!"},
      {{1, 0, "120", "0", "3"}, "Dữ liệu không hợp lệ!"},
      {{1, 0, "120", "4:0", "3"}, "Dữ liệu không hợp lệ!"},
      {{1, 0, "3", "2", "1,5"}, "Thời gian chỉ được phép nhập số nguyên"},
      {{1, 0, "10", "3.33333333333333", "3"}, "Dữ liệu không hợp lệ. Cần nhập lại!"},  // not a problem to show
      {{2, 0, "125", "12.5", "10"}, ""},
      {{3, 0, "45", "1", "45"}, ""},
      {{3, 1, "45", "1", "45"}, "Giá trị thời gian phải nguyên >=60. Bạn cần sinh lại bộ dữ liệu!"},
      {{3, 1, "150", "1", "150"}, ""},
      {{3, 0, "123456", "1", "123456"}, "Giá trị thời gian lớn quá. Cần nhập lại!"},
      {{3, 1, "40000", "1", "40000"}, "Giá trị thời gian lớn quá. Cần nhập lại!"},  // beyond the 16-bit field
      {{3, 2, "7", "6", "70"}, ""},
      {{3, 2, "7", "6", "71"}, "Dữ liệu không hợp lệ. Cần nhập lại!"},
      {{3, 2, "0.25", "1", "15"}, "Dữ liệu không hợp lệ cho dạng toán (nhập V*t sao cho không chia hết cho 6)!"},
      {{3, 2, "7", "6", "1.16666666666667"}, "Thời gian chỉ được phép nhập số nguyên"},
  };
  for (const auto& row : rows) {
    std::string message;
    // The message doubles as the verdict: empty text must go with true, and any other text with
    // false.
    EXPECT_EQ(CheckMotionData(row.entry, message), row.message.empty()) << row.entry.S << " " << row.entry.t;
    EXPECT_EQ(message, row.message) << row.entry.S << " " << row.entry.t;
  }
}

using ReductionDialog = DialogOnScreenTest<frmInputData2>;

TEST_F(ReductionDialog, UnitReductionScreenTakesTheTeachersTemplateAndNumbers) {
  OnScreen("frmTQUnitReduction", [&](ExerciseForm& form) {
    auto& s = static_cast<frmTQUnitReduction&>(form);
    // The whole record is copied before the dialog opens, because the cancelled run below steps
    // through templates and draws numbers that must not stay in gProblem.
    const ProblemRecord before = gProblem;
    // The problem pointer is tested before use, here and in the comparison after Cancel, so a
    // screen without a problem compares as empty text.
    const std::string shownText = s.Problem() ? s.Problem()->text : "";
    InDialog(s, [&](frmInputData2& d) {
      UnitReductionPanel& p = d.PanelAs<UnitReductionPanel>();
      EXPECT_EQ(d.Mode(), 6);
      EXPECT_TRUE(p.PicTQUnitRe.Visible());
      EXPECT_TRUE(p.OptDangBai[0].Value());
      // Box 2 belongs to the first kind and box 3 to the second. Only the box of the chosen kind
      // is shown.
      EXPECT_TRUE(p.txtXPQ[2].Visible());
      EXPECT_FALSE(p.txtXPQ[3].Visible());
      // Stepping forward needs a second template, so the test stops here if the list is too short.
      ASSERT_GT(p.Templates().size(), 2u);
      // The back button is off at index 0 and comes on after one step forward, so the index can't
      // go below the first template.
      EXPECT_FALSE(p.cmdDeTruocSau[0].Enabled());
      EXPECT_FALSE(p.LblDeTQUnitRe.Caption().empty());
      driver.Click(p.cmdDeTruocSau[1]);
      EXPECT_EQ(p.Index(), 1);
      EXPECT_TRUE(p.cmdDeTruocSau[0].Enabled());
      driver.Click(p.cmdDeTruocSau[0]);
      EXPECT_EQ(p.Index(), 0);
      EXPECT_FALSE(p.cmdDeTruocSau[0].Enabled());
      // The box drops the letter as it is typed, which leaves "24".
      driver.Type(p.txtXPQ[0], "24a");
      driver.Type(p.txtXPQ[1], "5");
      driver.Type(p.txtXPQ[2], "7");
      EXPECT_EQ(p.txtXPQ[0].Text(), "24");
      // OK runs the check first. 24 leaves 4 when divided by 5, so the dialog stays loaded and
      // shows the reason.
      driver.Click(d.Command1);
      EXPECT_TRUE(d.Loaded());
      EXPECT_EQ(p.LblErrTQUnit.Caption(), "Nhập sai dữ liệu. ĐK: X phải chia hết cho p");
      // Drawing new numbers also hides the refusal, which spoke of the numbers just replaced.
      driver.Click(p.CmdSinhDL);
      EXPECT_FALSE(p.LblErrTQUnit.Visible());
      driver.Click(d.Command2);
    });
    // After Cancel the flag is false, and the record and the shown text are the ones from before
    // the opening.
    EXPECT_FALSE(gTeacherData.InputDataOk);
    EXPECT_EQ(gProblem.RealValue2, before.RealValue2);
    EXPECT_EQ(gProblem.ProblemVariant, before.ProblemVariant);
    EXPECT_EQ(s.Problem() ? s.Problem()->text : "", shownText);

    std::string chosen;
    InDialog(s, [&](frmInputData2& d) {
      UnitReductionPanel& p = d.PanelAs<UnitReductionPanel>();
      driver.Click(p.OptDangBai[1]);
      // Choosing the second kind swaps the visible box from 2 to 3.
      EXPECT_FALSE(p.txtXPQ[2].Visible());
      EXPECT_TRUE(p.txtXPQ[3].Visible());
      driver.Click(p.cmdDeTruocSau[1]);
      chosen = p.LblDeTQUnitRe.Caption();
      driver.Click(p.OptTrinhB[1]);
      driver.Type(p.txtXPQ[0], "24");
      driver.Type(p.txtXPQ[1], "4");
      driver.Type(p.txtXPQ[3], "18");
      // The check button shows its verdict and leaves the dialog open. OK, pressed further down,
      // is what closes it.
      driver.Click(p.CmdKiemTraDL);
      EXPECT_EQ(p.LblErrTQUnit.Caption(), "Dữ liệu hợp lệ!");
      EXPECT_TRUE(render::WriteFormPng(d, (Pictures() / "frmInputData2_6.png").string()));
      driver.Click(d.Command1);
      EXPECT_FALSE(d.Loaded());
    });
    EXPECT_TRUE(gTeacherData.InputDataOk);
    // The stored type counts from 1, so option 1 is written as 2.
    EXPECT_EQ(gProblem.ProblemType, 2);
    EXPECT_EQ(gProblem.QuestionKind, 1);
    EXPECT_EQ(gProblem.ProblemVariant, 1);
    EXPECT_EQ(gProblem.ProblemMax, 0);
    // The number typed in the fourth box lands here: 24 : 4 = 6, and 18 is a multiple of 6.
    EXPECT_EQ(gProblem.RealValue3, 18);
    ASSERT_TRUE(s.Problem());
    // The text is searched for the typed numbers because the wording around them depends on the
    // template.
    EXPECT_NE(s.Problem()->text.find("24"), std::string::npos) << s.Problem()->text;
    EXPECT_NE(s.Problem()->text.find("18"), std::string::npos) << s.Problem()->text;
    EXPECT_FALSE(s.Pictt.Visible());  // the short layout
    EXPECT_TRUE(s.Pic2.Visible());

    // Drawn numbers of every template of both kinds pass and reach the screen.
    for (int kind = 0; kind < 2; ++kind)
      for (int round = 0; round < 6; ++round) {
        // The same six seeds serve both kinds. Seeding comes before the dialog opens, so the
        // template and number draws repeat from run to run.
        SeedRandom(static_cast<uint32_t>(round));
        std::string X;
        InDialog(s, [&](frmInputData2& d) {
          UnitReductionPanel& p = d.PanelAs<UnitReductionPanel>();
          driver.Click(p.OptDangBai[kind]);
          driver.Click(p.cmdDeNgauNhienTQUnit);
          driver.Click(p.CmdSinhDL);
          // X is read before OK, because a successful OK unloads the dialog.
          X = p.txtXPQ[0].Text();
          driver.Click(d.Command1);
          EXPECT_FALSE(d.Loaded()) << p.LblErrTQUnit.Caption();
          // If OK refused the numbers, the dialog is unloaded by hand, so the failed round is
          // reported and the loop can go on.
          if (d.Loaded()) d.Unload();
        });
        ASSERT_TRUE(s.Problem());
        EXPECT_EQ(gProblem.ProblemType, kind + 1);
        EXPECT_NE(s.Problem()->text.find(X), std::string::npos) << X << ": " << s.Problem()->text;
      }
  });
}

TEST_F(ReductionDialog, MotionScreenTakesTheTeachersNumbersInItsTimeUnit) {
  OnScreen("frmTQphysics", [&](ExerciseForm& form) {
    auto& s = static_cast<frmTQphysics&>(form);
    // Kind 1: the speed follows from distance and time.
    InDialog(s, [&](frmInputData2& d) {
      MotionPanel& p = d.PanelAs<MotionPanel>();
      EXPECT_EQ(d.Mode(), 7);
      EXPECT_EQ(p.Kind(), 1);
      // The time units are offered for kind 3 alone. Kinds 1 and 2 keep the frame hidden.
      EXPECT_FALSE(p.fraTime.Visible());
      // The locked box is the one the panel works out, which for kind 1 is the speed.
      EXPECT_TRUE(p.TxtInpPhysic[1].Locked());
      EXPECT_FALSE(p.LblContent.Caption().empty());
      driver.Type(p.TxtInpPhysic[0], "120");
      driver.Type(p.TxtInpPhysic[2], "3");
      // This click takes the focus out of the time box, and leaving a box triggers the completion:
      // 120 / 3 = 40.
      driver.Click(p.TxtInpPhysic[0]);
      EXPECT_EQ(p.TxtInpPhysic[1].Text(), "40");
      driver.Click(d.Command1);
      EXPECT_FALSE(d.Loaded()) << p.LblErrPhysic.Caption();
    });
    EXPECT_TRUE(gTeacherData.InputDataOk);
    // Distance goes to RealValue1, speed to RealValue2 and time to ResultMajor.
    EXPECT_EQ(gProblem.RealValue1, 120);
    EXPECT_EQ(gProblem.RealValue2, 40);
    EXPECT_EQ(gProblem.ResultMajor, 3);
    ASSERT_TRUE(s.Problem());
    EXPECT_EQ(s.Problem()->kind, 1);
    // The three texts are joined as distance, time, speed, so one comparison shows a swapped field
    // as well as a wrong one.
    EXPECT_EQ(s.Problem()->S + " " + s.Problem()->t + " " + s.Problem()->v, "120 3 40");
    EXPECT_FALSE(s.AnswerOnly());

    // Kind 3 in hours and minutes: a time under 60 is refused with the dialog open; Cancel keeps
    // the screen's problem and record though the template draw wrote ProblemSize.
    const ProblemRecord before = gProblem;
    InDialog(s, [&](frmInputData2& d) {
      MotionPanel& p = d.PanelAs<MotionPanel>();
      driver.Click(p.OptTphysic[2]);
      EXPECT_TRUE(p.fraTime.Visible());
      driver.Click(p.OptType[1]);
      // For kind 3 the lock moves from the speed to the time.
      EXPECT_TRUE(p.TxtInpPhysic[2].Locked());
      driver.Type(p.TxtInpPhysic[0], "45");
      driver.Type(p.TxtInpPhysic[1], "1");
      // Leaving the speed box fills in the time, 45 / 1 = 45, which is below the 60 this time kind
      // asks for.
      driver.Click(p.TxtInpPhysic[0]);
      EXPECT_EQ(p.TxtInpPhysic[2].Text(), "45");
      driver.Click(d.Command1);
      EXPECT_TRUE(d.Loaded());
      EXPECT_TRUE(p.LblErrPhysic.Visible());
      EXPECT_EQ(p.LblErrPhysic.Caption(), "Giá trị thời gian phải nguyên >=60. Bạn cần sinh lại bộ dữ liệu!");
      EXPECT_EQ(p.LblErrPhysic.ForeColor(), controls::kRefusalInk);
      // Numbers are drawn once more before Cancel, so the restore is tested against a panel that
      // has been used after a refusal.
      driver.Click(p.CmdTest);
      driver.Click(d.Command2);
    });
    EXPECT_FALSE(gTeacherData.InputDataOk);
    EXPECT_EQ(gProblem.ProblemSize, before.ProblemSize);
    EXPECT_EQ(gProblem.RealValue1, before.RealValue1);
    EXPECT_EQ(gProblem.Operation, before.Operation);
    // The distance is still the 120 accepted in the first opening.
    EXPECT_EQ(s.Problem()->S, "120");

    // Minutes over 60: drawn, then the distance box left again; the time stays in minutes.
    std::string S, V, t;
    InDialog(s, [&](frmInputData2& d) {
      MotionPanel& p = d.PanelAs<MotionPanel>();
      driver.Click(p.OptTphysic[2]);
      driver.Click(p.OptType[2]);
      driver.Click(p.CmdTest);
      // The drawn texts are kept because the dialog is gone when the record and the screen are
      // compared with them.
      S = p.TxtInpPhysic[0].Text();
      V = p.TxtInpPhysic[1].Text();
      t = p.TxtInpPhysic[2].Text();
      // Two clicks move the focus through both open boxes, so the completion runs again on drawn
      // data. It must give the same minutes, not the plain quotient in hours.
      driver.Click(p.TxtInpPhysic[0]);
      driver.Click(p.TxtInpPhysic[1]);
      EXPECT_EQ(p.TxtInpPhysic[2].Text(), t);
      driver.Click(p.CmdTestPhysic);
      EXPECT_EQ(p.LblErrPhysic.Caption(), "Dữ liệu hợp lệ");
      EXPECT_EQ(p.LblErrPhysic.ForeColor(), controls::kPassedInk) << "a pass is not written as a refusal";
      EXPECT_TRUE(render::WriteFormPng(d, (Pictures() / "frmInputData2_7.png").string()));
      driver.Click(d.Command1);
      EXPECT_FALSE(d.Loaded()) << p.LblErrPhysic.Caption();
    });
    EXPECT_TRUE(gTeacherData.InputDataOk);
    EXPECT_EQ(gProblem.UnitLevel, 2);
    // The minutes are stored split into hours and minutes. A time of 70, for example, gives 1 and
    // 10.
    EXPECT_EQ(gProblem.Operator1, std::stoi(t) / 60);
    EXPECT_EQ(gProblem.Operator2, std::stoi(t) % 60);
    ASSERT_TRUE(s.Problem());
    EXPECT_EQ(s.Problem()->level, 2);
    // The screen keeps the time in whole minutes, and the order here is distance, speed, time.
    EXPECT_EQ(s.Problem()->S + " " + s.Problem()->v + " " + s.Problem()->t, S + " " + V + " " + t);

    // Every kind and time kind drawn reaches the screen.
    for (int kind = 0; kind < 3; ++kind)
      for (int level = 0; level < (kind == 2 ? 3 : 1); ++level)
        for (int round = 0; round < 4; ++round) {
          SeedRandom(static_cast<uint32_t>(round));
          InDialog(s, [&](frmInputData2& d) {
            MotionPanel& p = d.PanelAs<MotionPanel>();
            driver.Click(p.OptTphysic[kind]);
            // The time kind is clicked for the third kind alone, since the other two hide its
            // frame. That is also why they run with a single level.
            if (kind == 2) driver.Click(p.OptType[level]);
            driver.Click(p.cmdRD);
            driver.Click(p.CmdTest);
            driver.Click(d.Command1);
            EXPECT_FALSE(d.Loaded()) << kind << " " << level << ": " << p.LblErrPhysic.Caption();
            // A refused round must not leave the dialog loaded for the next one.
            if (d.Loaded()) d.Unload();
          });
          ASSERT_TRUE(s.Problem());
          EXPECT_EQ(s.Problem()->kind, kind + 1);
          // The level is compared for kind 3 only, the one kind for which this loop chose it.
          if (kind == 2) {
            EXPECT_EQ(s.Problem()->level, level);
          }
        }
  });
}

}  // namespace
}  // namespace ard::teacher
