// The one-line quantity calculation played as a pupil: from its action code, the right answer
// scoring at the first check, a wrong one marked with the expected numbers under the boxes, hints
// box by box, keys and pad held to the box lengths, and every FTU sub-code drawn many times
// giving a line that fits on the board and boxes as long as their answers.
#include "tests/exercises/units/units_support.h"

#include "exercises/units/frmTinhToanDLDG.h"
#include "platform/ui/Keys.h"
#include "state/DispatchState.h"

namespace ard::unitstest {
namespace {

using units::kLightRedText;
using units::kNormalText;

void TwoUnits(int op, int kind, int level, int a1, int a2, int b1, int b2, int factor, int r1, int r2) {
  gProblem.Operation = static_cast<int16_t>(op);
  gProblem.ProblemVariant = static_cast<int16_t>(kind);
  gProblem.UnitLevel = static_cast<int16_t>(level);
  gProblem.CompoundUnits = 1;
  gProblem.Amount1Major = a1;
  gProblem.Amount1Minor = a2;
  gProblem.Amount2Major = b1;
  gProblem.Amount2Minor = b2;
  gProblem.ProblemOption = static_cast<int16_t>(factor);
  gProblem.ResultMajor = r1;
  gProblem.ResultMinor = r2;
}

TEST_F(UnitsTest, OneLinePlayedFromItsActionCode) {
  gActivity.ExerciseMode = 1;
  PlayCode<frmTinhToanDLDG>("FTU5111", [&](frmTinhToanDLDG& s) {
    EXPECT_EQ(gDispatch.CurrentSubCode, "FTU5111");
    EXPECT_FALSE(s.btnFlash[kTeacherData].Visible());
    EXPECT_TRUE(s.TxtKetQua[0].HasFocus());
    const std::string major = s.Line().major, minor = s.Line().minor;
    Png(s, "tinhtoandldg_FTU5111");
    Type(major);
    if (s.TxtKetQua[1].Visible()) {
      EXPECT_TRUE(s.TxtKetQua[1].HasFocus()) << "a full box hands over";
      Type(minor);
    }
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, 5);
    EXPECT_FALSE(s.swfdayso.Visible());
    Type("1");
    EXPECT_EQ(s.TxtKetQua[0].Text(), major) << "keys are swallowed after a check";
    Press(s, kReset);
    Type(major);
    if (s.TxtKetQua[1].Visible()) Type(minor);
    s.CheckAnswer();  // the check button gives way to its picture until the next problem
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, 5) << "only the first check scores";
    Press(s, kContinue);
    EXPECT_TRUE(s.swfdayso.Visible());
    EXPECT_EQ(s.TxtKetQua[0].Text(), "");
    ContinueUntilTheQuestion(s, 2);
  });
  EXPECT_TRUE(ui::App::Get().Forms().empty());
}

TEST_F(UnitsTest, OneLineWrongHintResetAndTeacherData) {
  gDispatch.CurrentAction = gDispatch.CurrentSubCode = "FTU5111";
  Play<frmTinhToanDLDG>([&](frmTinhToanDLDG& s) {
    // 7 kg 2 hg - 3 kg 5 hg = 3 kg 7 hg
    gProblem.Operation = 2;
    Give(s, [] { TwoUnits(1, 4, 3, 7, 2, 3, 5, 0, 3, 7); });
    EXPECT_EQ(openedMode, 2) << "the dialog is told the operation";
    EXPECT_EQ(gDispatch.CurrentSubCode, "FTU5111");
    EXPECT_EQ(s.lblvaluenew[1].Caption(), "7 kg");
    EXPECT_EQ(s.LblOp.Caption(), "−");
    EXPECT_TRUE(s.TxtKetQua[1].Visible());
    EXPECT_EQ(s.TxtKetQua[0].Width(), 277);
    // Only box 0 filled: the check counts, box 1 reads 0 and is marked.
    Type("3");
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_EQ(s.TxtKetQua[0].ForeColor(), kNormalText);
    EXPECT_EQ(s.TxtKetQua[1].ForeColor(), kLightRedText);
    EXPECT_FALSE(s.lbldapan[0].Visible());
    EXPECT_TRUE(s.lbldapan[1].Visible());
    EXPECT_EQ(s.lbldapan[1].Caption(), "7");
    Png(s, "tinhtoandldg_wrong");
    gProblem.Operation = 1;
    Give(s, [] { TwoUnits(1, 4, 3, 7, 2, 3, 5, 0, 3, 7); });
    Type("3");
    Press(s, kReset);
    EXPECT_EQ(s.TxtKetQua[1].Text(), "");
    EXPECT_EQ(s.TxtKetQua[1].ForeColor(), kNormalText);
    EXPECT_FALSE(s.lbldapan[1].Visible());
    EXPECT_TRUE(s.TxtKetQua[0].HasFocus());
    // Hints fill box 0 then box 1, each at the penalty, never below 0.
    gScore.Score = 1;
    Press(s, kHint);
    EXPECT_EQ(s.TxtKetQua[0].Text(), "3");
    EXPECT_TRUE(s.TxtKetQua[1].HasFocus());
    Press(s, kHint);
    EXPECT_EQ(s.TxtKetQua[1].Text(), "7");
    EXPECT_EQ(gScore.Score, 0);
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, 5) << "hints are no check: the first check scores";

    // Two units whose smaller part is 0: box 0 alone; the digit typed into a full box is dropped.
    Give(s, [] { TwoUnits(2, 1, 3, 3, 5, 0, 0, 4, 14, 0); });
    EXPECT_FALSE(s.TxtKetQua[1].Visible());
    EXPECT_EQ(s.lblvaluenew[4].Caption(), "4");
    Type("149");
    EXPECT_EQ(s.TxtKetQua[0].Text(), "14");
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, 10);
    Png(s, "tinhtoandldg_times_right");

    // Hectares: no exponent anywhere; the arrows walk between the boxes; the pad fills and hands over.
    Give(s, [] {
      TwoUnits(0, 2, 5, 5, 20, 2, 30, 0, 7, 50);
      gProblem.AltUnitNames = 1;
    });
    for (const ui::Label& mu : s.lblMu) EXPECT_FALSE(mu.Visible());
    Pad(s, {"7"});
    EXPECT_TRUE(s.TxtKetQua[1].HasFocus());
    Pad(s, {"5", "0", "1"});
    EXPECT_EQ(s.TxtKetQua[1].Text(), "50");
    driver.Key(ui::VK_HOME);
    driver.Key(ui::VK_LEFT);
    EXPECT_TRUE(s.TxtKetQua[0].HasFocus());
    driver.Key(ui::VK_RIGHT);
    EXPECT_TRUE(s.TxtKetQua[1].HasFocus());
    Png(s, "tinhtoandldg_hectares");
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
  });
}

// Every sub-code the screen serves, many times: the line inside the board, nothing overlapping,
// every box as long as its answer, and the hints give a right answer.
TEST_F(UnitsTest, OneLineEverySubCodeFitsAndCanBeAnswered) {
  // The sub-codes of the activities that open this screen, directly or in turn with the columns.
  std::vector<std::string> codes{"1242", "FTU1201", "FTU1202", "FTU2107", "FTU2108", "FTU2109", "FTU2110",
                                 "FTU3118", "FTU3119", "FTU3201", "FTU3202", "FTU4101", "FTU5111", "FTU5112"};
  for (int base : {2100, 2200, 3100, 3110})
    for (int i = 1; i <= (base == 2100 ? 4 : base == 3100 ? 5 : 6); ++i) codes.push_back("FTU" + std::to_string(base + i));
  gFrame.LimitProblems = false;
  gSettings.ShowSolutionFlag = true;
  Play<frmTinhToanDLDG>([&](frmTinhToanDLDG& s) {
    for (const std::string& code : codes) {
      gDispatch.CurrentAction = gDispatch.CurrentSubCode = code;
      for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(code + " round " + std::to_string(round));
        Press(s, kContinue);
        if (gProblem.ResultMajor == 0 && gProblem.ResultMinor == 0 && gProblem.Amount1Major == 0) continue;
        EXPECT_GE(gProblem.ResultMajor, 0);
        EXPECT_GE(gProblem.ResultMinor, 0);
        for (int i = 0; i < 2; ++i) {
          const ui::TextBox& box = s.TxtKetQua[i];
          EXPECT_EQ(box.MaxLength(), static_cast<int>(box.Tag().size()));
          EXPECT_EQ(box.Width(), 277 * box.MaxLength());
        }
        for (const ui::Label& l : s.lblvaluenew) {
          if (!l.Visible()) continue;
          EXPECT_GE(l.Left(), 0) << l.Caption();
          EXPECT_LE(l.Left() + l.Width(), s.picTable.Width()) << l.Caption();
        }
        Press(s, kHint);
        if (s.TxtKetQua[1].Visible()) Press(s, kHint);
        Press(s, kCheck);
        EXPECT_TRUE(gScore.LastCheckRight);
      }
      Png(s, "tinhtoandldg_" + code);
    }
  });
}

// The two boxes key by key: digits where the caret stands, no more than the answer has; a digit
// for a full box 0 is lost and the input goes to the end of box 1; a pad key goes on from box 0
// only when it fills it, one for a full box is lost and the input stays at its end.
TEST_F(UnitsTest, LineQuantityBoxesKeyByKey) {
  gDispatch.CurrentAction = gDispatch.CurrentSubCode = "FTU5111";
  Play<frmTinhToanDLDG>([&](frmTinhToanDLDG& s) {
    Give(s, [] {  // 9 ha 20 a + 3 ha 30 a = 12 ha 50 a
      TwoUnits(0, 2, 5, 9, 20, 3, 30, 0, 12, 50);
      gProblem.AltUnitNames = 1;
    });
    ui::TextBox &major = s.TxtKetQua[0], &minor = s.TxtKetQua[1];
    ASSERT_TRUE(minor.Visible());
    ASSERT_EQ(major.MaxLength(), 2);
    const int room = major.MaxLength();
    const std::string full(static_cast<size_t>(room), '1');
    major.SetFocus();
    Type("a" + full + "2");
    EXPECT_EQ(major.Text(), full);
    EXPECT_TRUE(minor.HasFocus());
    EXPECT_EQ(minor.SelStart(), ui::CharCount(minor.Text()));
    minor.SetText("");
    major.SetFocus();
    Pad(s, {"3"});
    EXPECT_EQ(major.Text(), full) << "a pad key for a full box is lost";
    EXPECT_TRUE(major.HasFocus());
    major.SetText(full.substr(1));
    Pad(s, {"4"});
    EXPECT_EQ(major.Text(), full.substr(1) + "4");
    EXPECT_TRUE(minor.HasFocus()) << "the pad key that fills box 0 goes on";
  });
}

}  // namespace
}  // namespace ard::unitstest
