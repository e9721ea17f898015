// The clock, time and measure data dialog opened from the teacher-data button of its screens:
// valid data makes the screen's next problem, refused data shows its message with the dialog
// still open, Cancel leaves every shared field as it was; the checks at their bounds, the
// choices of each panel and the pictures of every panel.
#include <functional>
#include <string>
#include <vector>

#include "exercises/Screens.h"
#include "problems/draw/Random.h"
#include "shell/frame/ExerciseForm.h"
#include "teacher/ClockChecks.h"
#include "teacher/ClockChoicePanels.h"
#include "teacher/ClockPanel.h"
#include "teacher/CountedMeasurePanels.h"
#include "teacher/PictureStoryPanel.h"
#include "teacher/TeacherDialogs.h"
#include "teacher/TimeQuantityPanels.h"
#include "teacher/frmInputClock.h"
#include "tests/support/ScreenFixture.h"
#include "tests/teacher/dialog_support.h"

namespace ard::teacher {
namespace {

using namespace screentest;
using Texts = std::vector<std::string>;

// One screen and its mode: what the teacher does in the dialog for valid and refused data, what
// the record then holds and what the refusal says.
struct ScreenCase {
  // The name by which the screen is opened; it also labels the failures of its case.
  const char* window;
  // The mode the screen's button must pass to the dialog. Mode 10 is absent from the table and has
  // a test of its own.
  int mode;
  std::function<void(testing::TestDriver&, frmInputClock&)> valid;
  std::function<void(const ProblemRecord&)> fields;
  std::string answers;  // the screen's expected answers, joined ("" to skip)
  // Left null for the panels that accept whatever is picked; label and message are then not used.
  std::function<void(testing::TestDriver&, frmInputClock&)> refused;
  // A function instead of a reference, because the label exists only once a dialog has been
  // opened.
  const ui::Label& (*label)(const frmInputClock&);
  std::string message;
};

const ui::Label& ClockLabel(const frmInputClock& d) { return d.PanelAs<ClockPanel>().lblChuy; }
// One accessor serves modes 2 to 6: the sum, factor and conversion panels are all reached through
// TimeQuantityPanel and show their refusals in the same label.
const ui::Label& TimeLabel(const frmInputClock& d) { return d.PanelAs<TimeQuantityPanel>().lblChuyAdd; }
const ui::Label& StoryLabel(const frmInputClock& d) { return d.PanelAs<PictureStoryPanel>().LblErrTQType1; }
const ui::Label& VolumeLabel(const frmInputClock& d) { return d.PanelAs<VolumePanel>().lblErrTheTich; }
const ui::Label& AreaLabel(const frmInputClock& d) { return d.PanelAs<AreaPanel>().lblErrDienTich; }

// A step of a case on the panel of its mode.
template <class Panel, class Step>
std::function<void(testing::TestDriver&, frmInputClock&)> On(Step step) {
  // Wraps a step written for one panel so that steps for different panels fit the one function
  // type of the table. The step is captured by value because the returned function outlives this
  // call.
  return [step](testing::TestDriver& driver, frmInputClock& d) { step(driver, d.PanelAs<Panel>()); };
}

void TypeTime(testing::TestDriver& driver, TimeQuantityPanel& d, const Texts& texts) {
  // The boxes are filled in the order larger unit, smaller unit, then the same for the second
  // quantity. With two texts the boxes of the second quantity are left alone.
  for (size_t i = 0; i < texts.size(); ++i) driver.Type(d.txtTimeAdd[static_cast<int>(i)], texts[i]);
}

// The table is built on the first call and shared by the tests for valid and for refused data.
const std::vector<ScreenCase>& Cases() {
  static const std::vector<ScreenCase> cases = {
      {"frmClockDisplay", 1,
       On<ClockPanel>([](auto& driver, auto& d) {
         // Index 3 is level 4. It is chosen before the minute is typed because the minute box is
         // hidden at the opening level, and level 4 allows minutes up to 59.
         d.CmbLevel.SetListIndex(3);
         driver.Type(d.txtValue[0], "14");
         driver.Type(d.txtValue[1], "45");
       }),
       [](auto& r) {
         EXPECT_EQ(r.ClockHour, 14);
         EXPECT_EQ(r.ClockMinute, 45);
         EXPECT_EQ(r.ProblemType, 1);
         EXPECT_EQ(r.ProblemLevel, 4);
         // No style was picked: 2 is the flower, the second in the list and the one the panel
         // opens with.
         EXPECT_EQ(r.PictureKind, 2);
         EXPECT_EQ(r.ShowDayWindow, 1);
       },
       "",
       On<ClockPanel>([](auto& driver, auto& d) {
         // Level 3 ends at minute 30. The hour is left empty as well, but the minute is checked
         // later and its message is the one shown.
         d.CmbLevel.SetListIndex(2);
         driver.Type(d.txtValue[1], "31");
       }),
       ClockLabel, "Lỗi: Với mức 3, phút chỉ từ 0 đến 30"},
      {"frmClockAdd", 2,
       On<TimeSumPanel>([](auto& driver, auto& d) {
         driver.Click(d.optTime[1]);
         // Index 1 is subtraction, stored as Operation 1. 5:10 less 2:45 is accepted although 10
         // is below 45, since the quantities are compared as a whole.
         d.cmbPT.SetListIndex(1);
         TypeTime(driver, d, {"5", "10", "2", "45"});
       }),
       [](auto& r) {
         EXPECT_EQ(r.UnitLevel, 2);
         EXPECT_EQ(r.Operation, 1);
         EXPECT_EQ(r.Amount1Major, 5);
         EXPECT_EQ(r.Amount1Minor, 10);
         EXPECT_EQ(r.Amount2Major, 2);
         EXPECT_EQ(r.Amount2Minor, 45);
       },
       "",
       On<TimeSumPanel>([](auto& driver, auto& d) {
         driver.Click(d.optTime[1]);
         d.cmbPT.SetListIndex(1);
         // Equal quantities are refused for a subtraction; the first must be larger.
         TypeTime(driver, d, {"2", "10", "2", "10"});
       }),
       TimeLabel, "Bộ dữ liệu thời gian thứ nhất phải > bộ dữ liệu thời gian thứ 2"},
      {"frmClockMulti", 3,
       On<TimeFactorPanel>([](auto& driver, auto& d) {
         TypeTime(driver, d, {"3", "25"});
         driver.Type(d.txtNhantu, "4");
       }),
       [](auto& r) {
         // No pair of units was clicked, so the first one stands.
         EXPECT_EQ(r.UnitLevel, 1);
         EXPECT_EQ(r.Amount1Major, 3);
         EXPECT_EQ(r.Amount1Minor, 25);
         // The factor is kept in ProblemOption, for multiplication and for both kinds of division.
         EXPECT_EQ(r.ProblemOption, 4);
       },
       "",
       On<TimeFactorPanel>([](auto& driver, auto& d) {
         TypeTime(driver, d, {"3", "25"});
         driver.Type(d.txtNhantu, "1");
       }),
       TimeLabel, "Lỗi: Thừa số nhân phải >= 2 và <=9"},
      {"frmClockDiv", 4,
       On<TimeFactorPanel>([](auto& driver, auto& d) {
         // This division needs each part to divide on its own: 9/3 = 3 hours and 30/3 = 10
         // minutes.
         driver.Click(d.optTime[1]);
         TypeTime(driver, d, {"9", "30"});
         driver.Type(d.txtNhantu, "3");
       }),
       [](auto& r) {
         EXPECT_EQ(r.UnitLevel, 2);
         EXPECT_EQ(r.Amount1Major, 9);
         EXPECT_EQ(r.Amount1Minor, 30);
         EXPECT_EQ(r.ProblemOption, 3);
       },
       "",
       On<TimeFactorPanel>([](auto& driver, auto& d) {
         driver.Click(d.optTime[1]);
         TypeTime(driver, d, {"9", "30"});
         // Neither 9 nor 30 divides by 4; the message shown is the one about the hours.
         driver.Type(d.txtNhantu, "4");
       }),
       TimeLabel, "Lỗi: giờ phải chia hết cho 4"},
      {"frmClockDiv2", 5,
       On<TimeFactorPanel>([](auto& driver, auto& d) {
         // The second kind of division wants a remainder in the hours: 7 leaves 1 by 3, yet the
         // whole, 7 x 60 + 30 = 450 minutes, divides evenly into 150.
         driver.Click(d.optTime[1]);
         TypeTime(driver, d, {"7", "30"});
         driver.Type(d.txtNhantu, "3");
       }),
       [](auto& r) {
         EXPECT_EQ(r.Amount1Major, 7);
         EXPECT_EQ(r.Amount1Minor, 30);
         EXPECT_EQ(r.ProblemOption, 3);
       },
       "",
       On<TimeFactorPanel>([](auto& driver, auto& d) {
         driver.Click(d.optTime[1]);
         // The data the other division accepts is refused here, because 9 hours divide by 3
         // without a remainder.
         TypeTime(driver, d, {"9", "30"});
         driver.Type(d.txtNhantu, "3");
       }),
       TimeLabel, "Lỗi: giờ phải không chia hết cho 3"},
      {"frmChangeTimeUnit", 6,
       On<TimeConversionPanel>([](auto& driver, auto& d) {
         // Three picks make the question: hours and minutes, conversion to the smaller unit, and a
         // quantity of two parts. 3 hours 20 minutes is 3 x 60 + 20 = 200 minutes, the first
         // answer expected of the screen.
         driver.Click(d.optTime[1]);
         driver.Click(d.OptNho[1]);
         driver.Click(d.OptDongian[1]);
         driver.Type(d.txtinput1, "3");
         driver.Type(d.txtinput2, "20");
       }),
       [](auto& r) {
         EXPECT_EQ(r.UnitLevel, 2);
         EXPECT_EQ(r.ProblemType, 1);
         EXPECT_EQ(r.QuestionKind, 2);
         EXPECT_EQ(r.Amount1Major, 3);
         EXPECT_EQ(r.Amount1Minor, 20);
       },
       "200|0|",
       On<TimeConversionPanel>([](auto& driver, auto& d) {
         driver.Click(d.optTime[1]);
         // The direction is left at minutes to hours with a whole result: 130 = 2 x 60 + 10 leaves
         // a remainder and is refused.
         driver.Type(d.txtinput1, "130");
       }),
       TimeLabel, "Lỗi: phút phải >=1 và < 10000 và phút phải chia hết cho 60"},
      {"frmTQType1_HS", 7,
       On<PictureStoryPanel>([](auto& driver, auto& d) {
         // Index 1 is object group 2. The subtraction 12 - 12 is accepted, so a result of 0 is
         // allowed.
         d.CboKieuAnh.SetListIndex(1);
         driver.Click(d.OptOp[1]);
         driver.Type(d.TxtSoHang[0], "12");
         driver.Type(d.TxtSoHang[1], "12");
       }),
       [](auto& r) {
         EXPECT_EQ(r.ObjectGroup, 2);
         EXPECT_EQ(r.Operation, 1);
         EXPECT_EQ(r.Operand1, 12);
         EXPECT_EQ(r.Operand2, 12);
         // 0 marks numbers typed by the teacher; a story drawn by the panel sets 1.
         EXPECT_EQ(r.AltUnitNames, 0);
       },
       "",
       On<PictureStoryPanel>([](auto& driver, auto& d) {
         // Each number is within 20, but 15 + 6 = 21 is over the limit for the sum.
         driver.Type(d.TxtSoHang[0], "15");
         driver.Type(d.TxtSoHang[1], "6");
       }),
       StoryLabel, "Tổng của phép cộng phải <=20."},
      {"frmVolume", 8, On<VolumePanel>([](auto& driver, auto& d) { driver.Type(d.txtTheTich, "12"); }),
       [](auto& r) { EXPECT_EQ(r.ProblemOption, 12); }, "12|",
       On<VolumePanel>([](auto& driver, auto& d) { driver.Type(d.txtTheTich, "16"); }), VolumeLabel, "Thể tích phải >=1 và <=15."},
      {"frmArea", 9,
       On<AreaPanel>([](auto& driver, auto& d) {
         d.CboDienTich.SetListIndex(1);
         driver.Type(d.txtDienTich, "17");
       }),
       [](auto& r) {
         EXPECT_EQ(r.ProblemOption, 17);
         // ProblemMax holds the picked index itself, without the one added for the object group or
         // the clock level.
         EXPECT_EQ(r.ProblemMax, 1);
       },
       "17|", [](auto&, auto&) {}, AreaLabel, "Bạn chưa nhập đủ dữ liệu."},
      {"frmDoLuongSTP", 11,
       On<DecimalMeasurePanel>([](auto& driver, auto& d) {
         d.cboKieuDvi.SetListIndex(3);
         // The list of units is disabled until this box is ticked, so the click comes before the
         // pick.
         driver.Click(d.chkChonDviDo);
         d.cboDviCuthe.SetListIndex(2);
       }),
       [](auto& r) {
         EXPECT_EQ(r.ProblemVariant, 4);
         // Index 2 in the list of units is stored as unit 3, just as index 3 in the kinds became
         // variant 4.
         EXPECT_EQ(r.UnitLevel, 3);
       },
       "", nullptr, nullptr, ""},
      {"frmQuanheSo", 12, On<NumberRelationPanel>([](auto&, auto& d) { d.cboDangTQheSo.SetListIndex(2); }),
       [](auto& r) {
         EXPECT_EQ(r.ProblemVariant, 3);
         // The factor list was not touched; its first entry is 2.
         EXPECT_EQ(r.ProblemOption, 2);
       },
       "", nullptr, nullptr, ""},
  };
  return cases;
}

using InputClockDialog = DialogOnScreenTest<frmInputClock>;

// Takes the whole way for each case: the screen's button opens the dialog, valid data closes it,
// the record holds the data, and the screen goes on with it.
TEST_F(InputClockDialog, EveryScreenOpensItsModeAndValidDataMakesItsNextProblem) {
  for (const ScreenCase& c : Cases()) {
    SCOPED_TRACE(c.window);
    OnScreen(c.window, [&](ExerciseForm& s) {
      // Remembered because the teacher's problem must leave the count alone, while the Continue
      // press at the end must raise it by exactly one.
      const int problems = gScore.ProblemCount;
      InDialog(s, [&](frmInputClock& d) {
        // The mode is checked in the shared data and in the dialog itself, so a screen that opens
        // the wrong panel fails before anything is typed.
        EXPECT_EQ(gTeacherData.InputDataMode, c.mode);
        EXPECT_EQ(d.Mode(), c.mode);
        c.valid(driver, d);
        driver.Click(d.Command1);
        EXPECT_FALSE(d.Loaded());
      });
      EXPECT_TRUE(gTeacherData.InputDataOk);
      c.fields(gProblem);
      EXPECT_EQ(gScore.ProblemCount, problems);  // a teacher's problem does not count
      // Answers are compared where the typed data fixes them and the table gives them.
      if (!c.answers.empty()) {
        EXPECT_EQ(Joined(s.ExpectedAnswers), c.answers);
      }
      Press(s, kContinue);
      EXPECT_EQ(gScore.ProblemCount, problems + 1);
    });
  }
}

// Makes two points for each case: a refusal keeps the dialog open with its message visible, and
// Cancel afterwards leaves the record and the screen's answers as they were.
TEST_F(InputClockDialog, RefusedDataShowsItsMessageWithTheDialogOpenAndCancelKeepsEverything) {
  for (const ScreenCase& c : Cases()) {
    SCOPED_TRACE(c.window);
    OnScreen(c.window, [&](ExerciseForm& s) {
      // Both copies are taken after the screen has drawn its own problem, so that problem is what
      // Cancel has to preserve.
      const ProblemRecord before = gProblem;
      const std::vector<std::string> answers = s.ExpectedAnswers;
      InDialog(s, [&](frmInputClock& d) {
        // For a panel without checks there is no refusal to provoke. Its valid picks are made
        // instead, which gives Cancel something to drop.
        if (c.refused) {
          c.refused(driver, d);
          driver.Click(d.Command1);
          EXPECT_TRUE(d.Loaded());
          EXPECT_FALSE(gTeacherData.InputDataOk);
          EXPECT_TRUE(c.label(d).Visible());
          EXPECT_EQ(c.label(d).Caption(), c.message);
        } else {
          c.valid(driver, d);  // a panel without checks: its picks are undone by Cancel
        }
        driver.Click(d.Command2);
        EXPECT_FALSE(d.Loaded());
      });
      EXPECT_FALSE(gTeacherData.InputDataOk);
      EXPECT_EQ(s.ExpectedAnswers, answers);
      // Pointers to members let one loop compare the fields by name; the amounts and the operand
      // follow as separate lines.
      for (auto field : {&ProblemRecord::ClockHour, &ProblemRecord::ClockMinute, &ProblemRecord::PictureKind,
                         &ProblemRecord::ProblemOption, &ProblemRecord::ProblemVariant, &ProblemRecord::UnitLevel,
                         &ProblemRecord::ProblemType, &ProblemRecord::QuestionKind, &ProblemRecord::ProblemMax,
                         &ProblemRecord::Operation, &ProblemRecord::AltUnitNames, &ProblemRecord::ObjectGroup})
        EXPECT_EQ(gProblem.*field, before.*field);
      EXPECT_EQ(gProblem.Amount1Major, before.Amount1Major);
      EXPECT_EQ(gProblem.Amount1Minor, before.Amount1Minor);
      EXPECT_EQ(gProblem.Operand1, before.Operand1);
    });
  }
}

// Mode 10 is opened directly, without a screen, once to cancel a pick and once to accept one.
TEST_F(InputClockDialog, DrawingExerciseTakesItsTwoPicksAndCancelDropsThem) {
  // 7 is none of the values picked below, so it shows whether Cancel wrote to the record and,
  // later, that OK did.
  gProblem.ProblemOption = 7;
  OpenInMode(10, [&](frmInputClock& d) {
    auto& p = d.PanelAs<DrawingChoicePanel>();
    EXPECT_TRUE(p.Pic.Visible());
    EXPECT_EQ(p.Pic.Name(), "PicVeDTVuongGocSongSong");
    p.CboDangBai.SetListIndex(1);
    driver.Click(d.Command2);
  });
  EXPECT_EQ(gProblem.ProblemOption, 7);
  OpenInMode(10, [&](frmInputClock& d) {
    // Only the second list is changed: index 1 becomes ProblemVariant 2, while the untouched first
    // list gives ProblemOption 1.
    d.PanelAs<DrawingChoicePanel>().CboSSVG.SetListIndex(1);
    driver.Click(d.Command1);
    EXPECT_FALSE(d.Loaded());
  });
  EXPECT_TRUE(gTeacherData.InputDataOk);
  EXPECT_EQ(gProblem.ProblemOption, 1);
  EXPECT_EQ(gProblem.ProblemVariant, 2);
}


// Covers the links between the clock panel's lists: kind and level decide which styles are
// offered, whether the minute is asked and which hours pass.
TEST_F(InputClockDialog, ClockStylesFollowTheKindAndLevelAndTheFocusStartsOnTheHour) {
  auto launcher = std::make_shared<ui::Form>("frmMainBaiGiang");
  // The launcher gives the dialog its place: opened over a form at 300, 200 it must stand at 2660,
  // 1800.
  launcher->Move(300, 200, 12000, 9000);
  gWindows.LauncherForm = launcher;
  // Joins the styles on offer into one string, so content and order are compared together.
  auto styles = [](const ClockPanel& d) {
    std::string out;
    for (int i = 0; i < d.cmbClock.ListCount(); ++i) out += d.cmbClock.List(i) + "|";
    return out;
  };
  OpenInMode(1, [&](frmInputClock& dialog) {
    EXPECT_EQ(dialog.Left(), 300 + 2360);
    EXPECT_EQ(dialog.Top(), 200 + 1600);
    auto& d = dialog.PanelAs<ClockPanel>();
    EXPECT_TRUE(d.Pic.Visible());
    EXPECT_EQ(d.Pic.Name(), "picShowClock");
    EXPECT_EQ(d.cmbClock.Text(), "Hình hoa");
    EXPECT_EQ(d.CmbLevel.Text(), "Mức 1");
    // No kind is picked at first, yet the panel works as kind 1; the first case of the table is
    // stored that way.
    EXPECT_EQ(d.Cmbisclock.ListIndex(), -1);
    EXPECT_FALSE(d.txtValue[1].Visible());
    // The hidden box already holds "0"; levels 1 and 2 do not ask for a minute.
    EXPECT_EQ(d.txtValue[1].Text(), "0");
    EXPECT_FALSE(d.lblMessage.Visible());
    EXPECT_EQ(ui::App::Get().ActiveControl(), &d.txtValue[0]);
    // Digits only reach the hour box.
    driver.Type(d.txtValue[0], "1a2");
    EXPECT_EQ(d.txtValue[0].Text(), "12");
    // Kind 1, level 4: no digital clock; it is back at level 3.
    d.cmbClock.SetListIndex(4);
    // Index 4 is the digital clock and index 3 is level 4, so this step removes the style that is
    // currently chosen.
    d.CmbLevel.SetListIndex(3);
    EXPECT_EQ(styles(d), "Hình tròn|Hình hoa|Đồng hồ đeo tay|Hình ngôi nhà|");
    EXPECT_EQ(d.cmbClock.Text(), "Hình hoa");  // the style that left gives way to the flower
    EXPECT_EQ(d.lblMessage.Caption(), "Xem giờ chẵn từ 1 đến 24 giờ, phút từ 1 đến 60");
    EXPECT_TRUE(d.txtValue[1].Visible());
    d.CmbLevel.SetListIndex(2);
    EXPECT_EQ(styles(d), "Hình tròn|Hình hoa|Đồng hồ đeo tay|Hình ngôi nhà|Đồng hồ số|");
    // Kind 2 offers no digital clock at any level and asks for the level.
    d.Cmbisclock.SetListIndex(1);
    EXPECT_EQ(d.QuestionKind(), 2);
    EXPECT_EQ(d.lblName[2].Caption(), "Chọn mức độ câu hỏi");
    EXPECT_EQ(d.CmbLevel.Text(), "Mức 1");
    d.CmbLevel.SetListIndex(0);
    EXPECT_EQ(styles(d), "Hình tròn|Hình hoa|Đồng hồ đeo tay|Hình ngôi nhà|");
    EXPECT_EQ(d.lblMessage.Caption(), "Xem giờ chẵn >=6, <=11, hoặc >=14, <=22");
    // 12 lies in the gap between the two ranges, 6 to 11 and 14 to 22; 14 below is the first hour
    // after it.
    driver.Type(d.txtValue[0], "12");
    driver.Click(dialog.Command1);
    EXPECT_EQ(d.lblChuy.Caption(), "Lỗi: Chỉ nhập giờ >= 6, <= 11 hoặc >= 14, <= 22");
    d.txtValue[0].SetText("14");
    driver.Click(dialog.Command1);
    EXPECT_FALSE(dialog.Loaded());
  });
  EXPECT_EQ(gProblem.ProblemType, 2);
  EXPECT_EQ(gProblem.ClockHour, 14);
  // The window list is shared by the whole program, so the launcher is removed again; otherwise
  // dialogs opened by later tests would be placed by it.
  gWindows.LauncherForm.reset();
}

// Watches the two boxes of a conversion: when the second appears, where it stands, and how a full
// first box hands on the focus.
TEST_F(InputClockDialog, ConversionBoxesFollowTheUnitsAndTheFirstBoxSendsTheFocusOn) {
  OpenInMode(6, [&](frmInputClock& dialog) {
    auto& d = dialog.PanelAs<TimeConversionPanel>();
    EXPECT_TRUE(d.picConChange.Visible());
    // The boxes of the sum and factor questions belong to the same base panel and must stay hidden
    // here.
    EXPECT_FALSE(d.txtTimeAdd[0].Visible());
    EXPECT_EQ(d.PairUnit(), 1);
    EXPECT_FALSE(d.txtinput2.Visible());
    EXPECT_FALSE(d.Label5.Caption().empty());
    driver.Click(d.OptNho[1]);
    driver.Click(d.OptDongian[1]);
    EXPECT_TRUE(d.txtinput2.Visible());
    // The second box has to begin to the right of the label after the first box, whatever width
    // the unit's name gives that label.
    EXPECT_GT(d.txtinput2.Left(), d.Label5.Left() + d.Label5.Width());
    // Letters are dropped; a fifth digit in the full first box moves on and is dropped.
    driver.Type(d.txtinput1, "1x234");
    EXPECT_EQ(d.txtinput1.Text(), "1234");
    driver.Type(d.txtinput1, "5");
    EXPECT_EQ(d.txtinput1.Text(), "1234");
    // The fifth digit is used up by the move: it appears in neither box, and the 5 typed
    // afterwards is the whole of the second value.
    EXPECT_EQ(ui::App::Get().ActiveControl(), &d.txtinput2);
    driver.Type(d.txtinput2, "5");
    driver.Click(dialog.Command1);
    EXPECT_FALSE(dialog.Loaded());
  });
  EXPECT_EQ(gProblem.UnitLevel, 1);
  EXPECT_EQ(gProblem.Amount1Major, 1234);
  EXPECT_EQ(gProblem.Amount1Minor, 5);
  // The pair offers no weeks and months.
  OpenInMode(6, [&](frmInputClock& d) {
    // Six pairs have buttons. Pair 5 of the checks, weeks and months, is refused there and must
    // not be offered here.
    for (int i = 0; i < 6; ++i) EXPECT_NE(d.PanelAs<TimeConversionPanel>().lblTime[i].Caption(), "tháng - tuần");
  });
}

// A drawn story carries its own numbers and text. The first visit shows that it reaches the screen
// unchanged, the second that a change of picture kind discards it together with its numbers.
TEST_F(InputClockDialog, ARandomStoryReachesTheScreenAndANewKindDropsIt) {
  OnScreen("frmTQType1_HS", [&](ExerciseForm& s) {
    std::string story;
    InDialog(s, [&](frmInputClock& dialog) {
      auto& d = dialog.PanelAs<PictureStoryPanel>();
      driver.Click(d.CmdSinhDL);
      ASSERT_TRUE(d.TxtDe.Visible());
      story = d.TxtDe.Text();
      // The text must be shown with its places filled in, so no angle bracket may be left.
      EXPECT_EQ(story.find('<'), std::string::npos) << story;
      // The numbers of the story are displayed but locked, since typing others would make them
      // disagree with the text.
      EXPECT_FALSE(d.TxtSoHang[0].Enabled());
      EXPECT_FALSE(d.TxtSoHang[0].Text().empty());
      driver.Click(dialog.Command1);
      EXPECT_FALSE(dialog.Loaded());
    });
    EXPECT_EQ(gProblem.AltUnitNames, 1);
    EXPECT_EQ(gProblem.ObjectGroup, 1);
    // ProblemData has to stand on the record whose number is in ProblemVariant, as the screen
    // takes its story from there.
    EXPECT_EQ(gProblem.ProblemData.Number(), gProblem.ProblemVariant);
    // The label must carry the very text the teacher saw, not another story drawn by the screen.
    EXPECT_EQ(s.Find<ui::Label>("LblDeB")->Caption(), story);

    // A story drawn for the animals, then toys chosen and numbers typed: the screen draws its
    // own toy story with those numbers instead of looking for an animal among the toys.
    InDialog(s, [&](frmInputClock& dialog) {
      auto& d = dialog.PanelAs<PictureStoryPanel>();
      driver.Click(d.CmdSinhDL);
      d.CboKieuAnh.SetListIndex(1);
      // The new kind hides the text, unlocks the boxes and empties them, so nothing of the animal
      // story can be accepted by mistake.
      EXPECT_FALSE(d.TxtDe.Visible());
      EXPECT_TRUE(d.TxtSoHang[0].Enabled());
      EXPECT_EQ(d.TxtSoHang[0].Text(), "");
      driver.Type(d.TxtSoHang[0], "4");
      driver.Type(d.TxtSoHang[1], "5");
      driver.Click(dialog.Command1);
      EXPECT_FALSE(dialog.Loaded());
    });
    EXPECT_TRUE(s.Loaded());
    // Back to 0: the screen now words the story itself, and the typed 4 has to appear in it.
    EXPECT_EQ(gProblem.AltUnitNames, 0);
    EXPECT_EQ(gProblem.ObjectGroup, 2);
    EXPECT_EQ(gProblem.Operand1, 4);
    EXPECT_NE(s.Find<ui::Label>("LblDeB")->Caption().find("4"), std::string::npos);
  });
}

// Opens each choice panel without touching it, then checks how the tick boxes enable the lists and
// what is stored with and without a tick.
TEST_F(InputClockDialog, ChoicePanelsStartOnTheirFirstEntries) {
  OpenInMode(11, [&](frmInputClock& dialog) {
    auto& d = dialog.PanelAs<DecimalMeasurePanel>();
    EXPECT_EQ(d.cboKieuDvi.Text(), "độ dài");
    EXPECT_FALSE(d.cboDviCuthe.Enabled());
    driver.Click(d.chkChonDviDo);
    EXPECT_TRUE(d.cboDviCuthe.Enabled());
    // Length offers six units; index 2 below is volume, for which the list is refilled with three.
    EXPECT_EQ(d.cboDviCuthe.ListCount(), 6);
    d.cboKieuDvi.SetListIndex(2);
    EXPECT_EQ(d.cboDviCuthe.ListCount(), 3);
    // Unticking leaves the unit to be drawn at random, so the record can only be held to the range
    // 1 to 3.
    driver.Click(d.chkChonDviDo);
    driver.Click(dialog.Command1);
  });
  EXPECT_EQ(gProblem.ProblemVariant, 3);
  EXPECT_GE(gProblem.UnitLevel, 1);
  EXPECT_LE(gProblem.UnitLevel, 3);
  OpenInMode(12, [&](frmInputClock& dialog) {
    auto& d = dialog.PanelAs<NumberRelationPanel>();
    EXPECT_EQ(d.chkChonNtuQheSo.Value(), 1);
    EXPECT_TRUE(d.cboNhanTu.Enabled());
    EXPECT_EQ(d.lblDangTQheSo.Caption(), "Dạng toán: Gấp một số lên nhiều lần (học bảng nhân)");
    // The factors start at 2, so index 5 stands for 7.
    d.cboNhanTu.SetListIndex(5);
    driver.Click(dialog.Command1);
  });
  EXPECT_EQ(gProblem.ProblemVariant, 1);
  EXPECT_EQ(gProblem.ProblemOption, 7);
  OpenInMode(12, [&](frmInputClock& dialog) {
    auto& d = dialog.PanelAs<NumberRelationPanel>();
    // The box is ticked at opening, so this click clears it. The list is then disabled and the
    // factor is stored as 0.
    driver.Click(d.chkChonNtuQheSo);
    EXPECT_FALSE(d.cboNhanTu.Enabled());
    driver.Click(dialog.Command1);
  });
  EXPECT_EQ(gProblem.ProblemOption, 0);
  // The volume's automatic fill closes the dialog with that volume.
  OpenInMode(8, [&](frmInputClock& dialog) {
    auto& d = dialog.PanelAs<VolumePanel>();
    // The volume filled in is random; it must pass the panel's check and lie in 1 to 15.
    driver.Click(d.CmdSinhTuDong);
    EXPECT_FALSE(d.txtTheTich.Text().empty());
    driver.Click(dialog.Command1);
    EXPECT_FALSE(dialog.Loaded());
  });
  EXPECT_GE(gProblem.ProblemOption, 1);
  EXPECT_LE(gProblem.ProblemOption, 15);
}

// A mode no screen passes opens the dialog with no panel, and its OK takes nothing.
TEST_F(InputClockDialog, AModeWithoutAPanelTakesNothing) {
  gProblem.ProblemOption = 7;
  OpenInMode(13, [&](frmInputClock& d) {
    // A cast from a null pointer gives null as well, so this holds whether the dialog has no panel
    // at all or one of another type.
    EXPECT_EQ(dynamic_cast<BoxPanel*>(d.Panel()), nullptr);
    driver.Click(d.Command1);
    // With nothing to check, OK neither closes the dialog nor raises the flag, and the 7 set above
    // survives.
    EXPECT_TRUE(d.Loaded());
    EXPECT_FALSE(gTeacherData.InputDataOk);
  });
  EXPECT_FALSE(gTeacherData.InputDataOk);
  EXPECT_EQ(gProblem.ProblemOption, 7);
}

// Draws each of the twelve modes to a picture file; the assertion covers the writing, and the look
// is left to whoever opens the file.
TEST_F(InputClockDialog, EveryPanelLooksRight) {
  for (int mode = 1; mode <= 12; ++mode) {
    OpenInMode(mode, [&](frmInputClock& d) {
      // With the refusal of an empty panel, where it has checks.
      if (mode <= 9) driver.Click(d.Command1);
      EXPECT_TRUE(render::WriteFormPng(d, (Pictures() / ("frmInputClock_" + std::to_string(mode) + ".png")).string()));
    });
  }
}

}  // namespace
}  // namespace ard::teacher

namespace ard::teacher {
namespace {

// The verdict of a check: its message, or "" when it passes.
template <class Entry>
std::string Verdict(bool (*check)(const Entry&, ProblemRecord&, std::string&), const Entry& e) {
  // The record is thrown away here; tests that care about the stored values call the check
  // themselves.
  ProblemRecord r;
  std::string message;
  const bool ok = check(e, r, message);
  // Holds each check to the same contract: a passing entry leaves the message empty and a failing
  // one fills it.
  EXPECT_EQ(ok, message.empty());
  return message;
}

// Kind 1 takes hours 1 to 24, kind 2 the two ranges 6 to 11 and 14 to 22, each tried at both ends.
// A number of twenty digits is too long for a 64-bit integer and must be reported as out of range,
// not as missing.
TEST(ClockChecks, ClockHoursAndMinutesByKindAndLevel) {
  const std::string story = "Chỉ nhập giờ >= 6, <= 11 hoặc >= 14, <= 22";
  const struct {
    // The entry lists kind, level, style, hour and minute. Level 3 stops at minute 30, levels 4
    // and 5 at 59, and an empty minute is worded differently at level 5.
    ClockEntry entry;
    std::string message;
  } rows[] = {
      {{1, 1, 2, "1", "0"}, ""},
      {{1, 2, 2, "24", "0"}, ""},
      {{1, 1, 2, "0", "0"}, "Giờ chỉ từ 1 đến 24"},
      {{1, 1, 2, "25", "0"}, "Giờ chỉ từ 1 đến 24"},
      {{1, 1, 2, "99999999999999999999", "0"}, "Giờ chỉ từ 1 đến 24"},
      {{1, 1, 2, "", "0"}, "Chưa nhập giờ"},
      {{2, 1, 2, "12", "0"}, story},
      {{2, 1, 2, "13", "0"}, story},
      {{2, 1, 2, "5", "0"}, story},
      {{2, 1, 2, "23", "0"}, story},
      {{2, 1, 2, "6", "0"}, ""},
      {{2, 1, 2, "11", "0"}, ""},
      {{2, 1, 2, "14", "0"}, ""},
      {{2, 1, 2, "22", "0"}, ""},
      // The minute is checked after a failed hour and its message is the one given.
      {{1, 3, 2, "", "31"}, "Với mức 3, phút chỉ từ 0 đến 30"},
      {{1, 3, 2, "", "30"}, "Chưa nhập giờ"},
      {{1, 3, 2, "5", ""}, "Chưa nhập phút"},
      {{1, 4, 2, "5", "59"}, ""},
      {{1, 4, 2, "5", "60"}, "Với mức 4, phút chỉ từ 0 đến 59"},
      {{1, 5, 2, "5", ""}, "Nhập phút sai"},
      {{1, 5, 2, "5", "60"}, "Với mức 5, phút chỉ từ 0 đến 59"},
      {{1, 2, 2, "5", "45"}, ""},  // levels 1 and 2 read no minute
  };
  for (const auto& row : rows)
    EXPECT_EQ(Verdict(&CheckClockData, row.entry), row.message) << row.entry.kind << " " << row.entry.level << " "
                                                                 << row.entry.hour << ":" << row.entry.minute;
  ProblemRecord r;
  std::string message;
  // At level 2 the minute is not read: the typed 45 is stored as 0.
  ASSERT_TRUE(CheckClockData({2, 2, 3, "20", "45"}, r, message));
  EXPECT_EQ(r.ClockMinute, 0);
  EXPECT_EQ(r.ClockHour, 20);
  EXPECT_EQ(r.PictureKind, 3);
}

// The number of a pair fixes the bounds of both parts. In pair 2 the smaller part stays below 60,
// in pair 4 below 7, and in pair 7 the centuries stay below 1000 while 99 years pass.
TEST(ClockChecks, TimeQuantitiesInTheirPairs) {
  const std::string incomplete = "Chưa nhập đủ bộ dữ liệu thời gian, hoặc nhập sai!";
  const struct {
    // After the pair comes the operation, 0 for a sum and 1 for a difference. A difference also
    // compares the quantities: 1:59 less 2:00 already fails on the hours, 2:10 less 2:10 on being
    // equal.
    TimeAddEntry entry;
    std::string message;
  } sums[] = {
      {{2, 0, "1", "0", "9999", "59"}, ""},
      {{2, 0, "0", "0", "1", "0"}, "giờ phải >= 1 và < 10000"},
      {{2, 0, "1", "0", "10000", "0"}, "giờ phải >= 1 và < 10000"},
      {{2, 0, "1", "60", "1", "0"}, "phút phải >= 0 và < 60"},
      {{7, 0, "999", "99", "1", "0"}, ""},
      {{7, 0, "1000", "0", "1", "0"}, "thế kỷ phải >= 1 và < 1000"},
      {{4, 0, "3", "7", "1", "0"}, "ngày phải >= 0 và < 7"},
      {{6, 0, "3", "11", "1", "0"}, ""},
      {{2, 0, "3", "", "1", "0"}, incomplete},
      {{2, 0, "3", "1a", "1", "0"}, incomplete},
      // No pair of weeks and months: a month holds no whole number of weeks.
      {{5, 0, "3", "1", "1", "0"}, incomplete},
      {{2, 1, "2", "10", "2", "10"}, "Bộ dữ liệu thời gian thứ nhất phải > bộ dữ liệu thời gian thứ 2"},
      {{2, 1, "2", "11", "2", "10"}, ""},
      {{2, 1, "1", "59", "2", "0"}, "giờ của bộ thời gian thứ nhất phải >= giờ của bộ thời gian thứ 2"},
      // The order of the two quantities is checked after a range failure and replaces its message.
      {{2, 1, "3", "75", "3", "80"}, "Bộ dữ liệu thời gian thứ nhất phải > bộ dữ liệu thời gian thứ 2"},
      {{2, 1, "99999999999999999999", "0", "1", "0"}, "giờ phải >= 1 và < 10000"},
  };
  for (const auto& row : sums)
    EXPECT_EQ(Verdict(&CheckTimeAddData, row.entry), row.message)
        << row.entry.unit << " " << row.entry.major1 << " " << row.entry.minor1;

  const struct {
    // Mode 3 multiplies, 4 divides each part, 5 divides the whole. In mode 5, 7:31 is 451 minutes
    // and leaves 1 by 3. The two numbers may have five digits together: 9997 and 57 make six and
    // are refused, 997 and 57 make five and pass.
    TimeFactorEntry entry;
    std::string message;
  } factors[] = {
      {{3, 2, "3", "25", "9"}, ""},
      {{3, 2, "3", "25", "10"}, "Thừa số nhân phải >= 2 và <=9"},
      {{4, 2, "3", "25", "1"}, "Thừa số chia phải >= 2 và <=9"},
      {{4, 2, "9", "30", "3"}, ""},
      {{4, 2, "9", "30", "4"}, "giờ phải chia hết cho 4"},
      {{4, 2, "9", "31", "3"}, "phút phải chia hết cho 3"},
      {{5, 2, "9", "30", "3"}, "giờ phải không chia hết cho 3"},
      {{5, 2, "7", "31", "3"}, "giờ x 60 + phút phải chia hết cho 3"},
      {{5, 2, "7", "30", "3"}, ""},
      {{5, 2, "9997", "57", "3"}, "Tổng độ dài của giờ + phút phải <= 5 "},
      {{5, 2, "997", "57", "3"}, ""},
      {{3, 2, "", "25", "3"}, "Chưa nhập đủ bộ dữ liệu thời gian, hoặc nhập sai!"},
  };
  for (const auto& row : factors)
    EXPECT_EQ(Verdict(&CheckTimeFactorData, row.entry), row.message)
        << row.entry.mode << " " << row.entry.major << " " << row.entry.minor << " " << row.entry.factor;
}

// Direction 0 goes to the larger unit and 1 to the smaller. In direction 0, shape 1 needs a whole
// result, 120/60 = 2, and shape 2 needs a remainder, as 130 has. In direction 1, shape 2 needs a
// smaller part of at least 1, so 3:00 is refused.
TEST(ClockChecks, ConversionsByDirectionAndShape) {
  const struct {
    ConversionEntry entry;
    std::string message;
  } rows[] = {
      {{2, 0, 1, "120", ""}, ""},
      {{2, 0, 1, "130", ""}, "phút phải >=1 và < 10000 và phút phải chia hết cho 60"},
      {{2, 0, 2, "130", ""}, ""},
      {{2, 0, 2, "120", ""}, "phút phải >=1 và < 10000 và phút phải không chia hết cho 60"},
      {{2, 0, 1, "0", ""}, "phút phải >=1 và < 10000 và phút phải chia hết cho 60"},
      {{2, 1, 1, "9999", ""}, ""},
      {{2, 1, 1, "10000", ""}, "giờ phải >=1 và < 10000"},
      {{2, 1, 2, "3", "59"}, ""},
      {{2, 1, 2, "3", "0"}, "giờ phải >=1 và < 10000, phút phải >= 1 và < 60"},
      {{2, 1, 2, "3", ""}, "Chưa nhập đủ bộ dữ liệu thời gian, hoặc nhập sai!"},
      {{7, 1, 2, "999", "99"}, ""},
      {{7, 1, 1, "1000", ""}, "thế kỷ phải >=1 và < 1000"},
      {{6, 0, 1, "24", ""}, ""},
  };
  for (const auto& row : rows) {
    const ConversionEntry& e = row.entry;
    EXPECT_EQ(Verdict(&CheckConversionData, e), row.message) << e.unit << " " << e.direction << e.shape << " " << e.first;
    // The public verdict agrees when the boxes hold numbers.
    if (!e.first.empty() && (e.direction == 0 || e.shape == 1 || !e.second.empty())) {
      // CheckInput takes the shape before the direction, the reverse of the entry's order.
      EXPECT_EQ(CheckInput(e.unit, e.shape, e.direction, std::stoll(e.first), e.second.empty() ? 0 : std::stoll(e.second)),
                row.message.empty());
    }
  }
  EXPECT_FALSE(CheckInput(5, 1, 0, 8, 0));  // weeks to months: no factor to divide by
}

// In a story, operation 0 is a sum and 1 a difference. Both numbers stay within 20, a sum may
// reach 20 (14 + 6), and a difference may be 0 (12 - 12) but not below. The text that is not a
// number is repeated at the front of its message.
TEST(ClockChecks, StoryVolumeAndArea) {
  const struct {
    WordProblemEntry entry;
    std::string message;
  } stories[] = {
      {{0, 1, "14", "6"}, ""},
      {{0, 1, "15", "6"}, "Tổng của phép cộng phải <=20."},
      {{0, 1, "21", "0"}, "Số hạng thứ nhất và thứ hai phải <=20."},
      {{0, 1, "", "3"}, "Bạn chưa nhập đủ dữ liệu."},
      {{0, 1, "3x", "3"}, "3xkhông phải số tự nhiên"},
      {{1, 1, "12", "12"}, ""},
      {{1, 1, "21", "3"}, "Số bị trừ phải <=20."},
      {{1, 1, "20", "21"}, "Số trừ phải <=20."},
      {{1, 1, "11", "12"}, "Số bị trừ phải > số trừ."},
  };
  for (const auto& row : stories)
    EXPECT_EQ(Verdict(&CheckWordProblemData, row.entry), row.message) << row.entry.first << " " << row.entry.second;

  const struct {
    // Volume and area take the bare text and share a signature, so one table can name the check of
    // each row.
    bool (*check)(const std::string&, ProblemRecord&, std::string&);
    // Text that is not a number is reported as such even when its digits would break the range, as
    // in "20a". Digits too many for an integer still get the range message.
    std::string text, message;
  } counts[] = {
      {&CheckVolumeData, "1", ""},
      {&CheckVolumeData, "15", ""},
      {&CheckVolumeData, "0", "Thể tích phải >=1 và <=15."},
      {&CheckVolumeData, "16", "Thể tích phải >=1 và <=15."},
      {&CheckVolumeData, "", "Bạn chưa nhập đủ dữ liệu."},
      {&CheckVolumeData, "3a", "Thể tích không phải số tự nhiên"},
      {&CheckVolumeData, "a", "Thể tích không phải số tự nhiên"},  // no leading digits are read for the range
      {&CheckVolumeData, "20a", "Thể tích không phải số tự nhiên"},
      {&CheckAreaData, "5", ""},
      {&CheckAreaData, "20", ""},
      {&CheckAreaData, "4", "Diện tích phải >=5 và <=20."},
      {&CheckAreaData, "21", "Diện tích phải >=5 và <=20."},
      {&CheckAreaData, "99999999999999999999", "Diện tích phải >=5 và <=20."},
  };
  for (const auto& row : counts) {
    ProblemRecord r;
    std::string message;
    EXPECT_EQ(row.check(row.text, r, message), row.message.empty()) << row.text;
    EXPECT_EQ(message, row.message) << row.text;
  }
}

// The choice panels pass whatever is picked; what they write is what the screens read.
TEST(ClockChecks, ChoicesWriteTheirPicks) {
  ProblemRecord r;
  // 9 is preset because a drawing choice has no unit: the call must leave this field alone.
  r.UnitLevel = 9;
  ASSERT_TRUE(CheckDrawingChoice(2, 1, r));
  EXPECT_EQ(r.ProblemOption, 2);
  EXPECT_EQ(r.ProblemVariant, 1);
  EXPECT_EQ(r.UnitLevel, 9);

  const struct {
    // A factor of 0 is what an unticked box passes on, and it must be accepted and stored as it
    // is.
    int16_t form, factor;
  } relations[] = {{1, 2}, {5, 9}, {3, 0}};
  for (const auto& row : relations) {
    ProblemRecord q;
    ASSERT_TRUE(CheckNumberRelationChoice(row.form, row.factor, q));
    EXPECT_EQ(q.ProblemVariant, row.form);
    EXPECT_EQ(q.ProblemOption, row.factor);
  }

  // A picked unit stands; without one a unit of the kind is drawn, and every unit of the kind
  // comes up: the screen needs one with a smaller unit below it (volume has three, the others six).
  ProblemRecord picked;
  // The arguments are the kind and the unit; a unit other than 0 is the teacher's pick and is
  // stored without a draw.
  ASSERT_TRUE(CheckDecimalMeasureChoice(4, 3, picked));
  EXPECT_EQ(picked.ProblemVariant, 4);
  EXPECT_EQ(picked.UnitLevel, 3);
  // A fixed seed repeats the same draws on each run, so the count at the end cannot fail by chance
  // now and then.
  SeedRandom(5);
  for (int16_t kind = 1; kind <= 4; ++kind) {
    const int units = kind == 3 ? 3 : 6;
    // One place more than there are units, so that a unit's number is its index; place 0 stays
    // unused.
    std::vector<int> seen(static_cast<size_t>(units) + 1, 0);
    for (int draw = 0; draw < 200; ++draw) {
      ProblemRecord q;
      ASSERT_TRUE(CheckDecimalMeasureChoice(kind, 0, q));
      EXPECT_EQ(q.ProblemVariant, kind);
      // These two stop the test before the number is used as an index, since a unit out of range
      // would write outside the vector.
      ASSERT_GE(q.UnitLevel, 1) << kind;
      ASSERT_LE(q.UnitLevel, units) << kind;
      ++seen[static_cast<size_t>(q.UnitLevel)];
    }
    // Each unit must have come up at least once in the 200 draws; a draw that left out the first
    // or the last unit would fail here.
    for (int u = 1; u <= units; ++u) EXPECT_GT(seen[static_cast<size_t>(u)], 0) << kind << " " << u;
  }
}

}  // namespace
}  // namespace ard::teacher
