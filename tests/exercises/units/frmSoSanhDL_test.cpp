// The quantity comparison played as a pupil: from its action code, the sign typed or padded, the
// worked answer after a wrong check, the hint (no check, so the first check after it still
// scores), and every FSU sub-code drawn many times giving a line that fits.
#include "tests/exercises/units/units_support.h"

#include "exercises/units/frmSoSanhDL.h"
#include "state/DispatchState.h"

namespace ard::unitstest {
namespace {

using units::kEntryText;
using units::kLightBlueText;
using units::kNormalText;

// Writes one comparison straight into gProblem, the first quantity as a1 and a2, the second as b1
// and b2, each with a larger and a smaller part. d1 and d2 count decimals in the stored whole
// number: 11 with d1 = 1 is shown as "1,1". Run it inside Give, so that the screen shows these
// numbers and not drawn ones.
void Compared(int size, int kind, int unit1, int unit2, int a1, int a2, int b1, int b2, int d1 = 0, int d2 = 0) {
  gProblem.ProblemSize = static_cast<int16_t>(size);
  gProblem.ProblemType = static_cast<int16_t>(kind);
  gProblem.UnitLevel = static_cast<int16_t>(unit1);
  gProblem.QuestionKind = static_cast<int16_t>(unit2);
  gProblem.Amount1Major = a1;
  gProblem.Amount1Minor = a2;
  gProblem.Amount2Major = b1;
  gProblem.Amount2Minor = b2;
  gProblem.Operand1Decimals = static_cast<int16_t>(d1);
  gProblem.Operand2Decimals = static_cast<int16_t>(d2);
}

TEST_F(UnitsTest, ComparisonPlayedFromItsActionCode) {
  gActivity.ExerciseMode = 1;
  PlayCode<frmSoSanhDL>("M2104a", [&](frmSoSanhDL& s) {
    EXPECT_EQ(gDispatch.CurrentSubCode, "FSU2101");
    EXPECT_TRUE(s.TxtKetQua.HasFocus());
    // The problem is drawn, so the right sign is asked of the screen and not fixed here.
    const std::string sign = units::SignText(s.Expected());
    Type("a");
    EXPECT_EQ(s.TxtKetQua.Text(), "") << "only the three signs are taken";
    Type(sign);
    // The second sign always differs from the first ("<" is followed by ">", "=" and ">" by "<"),
    // so unchanged text can only mean that the key was refused.
    Type(sign == "<" ? ">" : "<");
    EXPECT_EQ(s.TxtKetQua.Text(), sign) << "the box holds one sign";
    Png(s, "sosanhdl_FSU2101");
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, 5);
    ContinueUntilTheQuestion(s);
  });
  EXPECT_TRUE(ui::App::Get().Forms().empty());
}

TEST_F(UnitsTest, ComparisonWorkedExamplesWrongAndHint) {
  // Set before Play, which takes no sub-code here.
  gDispatch.CurrentAction = gDispatch.CurrentSubCode = "FSU2101";
  gSettings.ShowSolutionFlag = true;
  Play<frmSoSanhDL>([&](frmSoSanhDL& s) {
    // 1,1 m against 110 cm
    Give(s, [] { Compared(2, 1, 3, 1, 11, 0, 110, 0, 1, 0); });
    EXPECT_EQ(openedCode, "06");
    EXPECT_EQ(s.lblvaluenew[2].Caption(), "1,1 m");
    EXPECT_EQ(s.lblvaluenew[3].Caption(), "110 cm");
    // 1 stands for "=", as 1,1 m is 110 cm; the worked answer below shows the same sign.
    EXPECT_EQ(s.Expected(), 1);
    PadKey(s, ">");
    EXPECT_EQ(s.TxtKetQua.ForeColor(), kEntryText);
    PadKey(s, "<");
    EXPECT_EQ(s.TxtKetQua.Text(), "<") << "a pad key replaces the sign";
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_EQ(s.TxtKetQua.ForeColor(), kLightBlueText);
    EXPECT_TRUE(s.PicDapAn.Visible());
    EXPECT_TRUE(s.PicKQ.Visible());
    EXPECT_EQ(s.lblDauDA.Caption(), "=");
    EXPECT_EQ(s.lblDapAn[2].Caption(), "1,1 m");
    // "=" is the right sign and differs from the "<" in the box, so a key getting through would
    // show.
    Type("=");
    EXPECT_EQ(s.TxtKetQua.Text(), "<") << "no key reaches the box after a check";
    Png(s, "sosanhdl_wrong");
    Press(s, kReset);
    EXPECT_EQ(s.TxtKetQua.Text(), "");
    EXPECT_EQ(s.TxtKetQua.ForeColor(), kNormalText);
    EXPECT_FALSE(s.PicDapAn.Visible());

    // 47 dm against 5 dm 3 cm: ">"; a hint costs its point and is no check.
    Give(s, [] { Compared(3, 1, 2, 1, 47, 0, 5, 3); });
    EXPECT_EQ(s.lblvaluenew[2].Caption(), "47 dm");
    EXPECT_EQ(s.lblvaluenew[3].Caption(), "5 dm");
    EXPECT_EQ(s.lblvaluenew[4].Caption(), "3 cm");
    // The first quantity has one part, so label 1 stays hidden and 47 dm stands in label 2; labels
    // 3 and 4 hold the two parts of the second.
    EXPECT_FALSE(s.lblvaluenew[1].Visible());
    // Starting from 3 makes both steps visible: the hint takes 1 and leaves 2, then the right
    // check adds 5 and gives 7.
    gScore.Score = 3;
    Press(s, kHint);
    EXPECT_EQ(gScore.Score, 2);
    EXPECT_EQ(s.TxtKetQua.Text(), ">");
    EXPECT_EQ(s.TxtKetQua.ForeColor(), kLightBlueText);
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, 7);
    // An empty box: the check does nothing.
    Give(s, [] { Compared(1, 2, 2, 1, 7, 0, 700, 0); });
    EXPECT_EQ(s.lblMu[1].Caption(), "2");
    EXPECT_TRUE(s.lblMu[1].Visible());
    Png(s, "sosanhdl_area");
    // The count is compared before and after, and swfdayso, which goes away after a real check,
    // has to be still there.
    const int checks = gScore.CheckCount;
    Press(s, kCheck);
    EXPECT_EQ(gScore.CheckCount, checks);
    EXPECT_TRUE(s.swfdayso.Visible());
  });
}

// The sign box's keys and the pad's: one of the three signs, the caret put at the end before every
// key (Backspace takes the sign wherever the caret was); typing keeps the box's colour (here the
// hint's), a pad sign replaces the box's in light yellow; after a check no key reaches the box.
TEST_F(UnitsTest, ComparisonSignBoxKeysAndPadKeys) {
  // Each case gives the text before, the caret, whether the pad is used, the key, then the text
  // and colour expected. The caret starts at 0 throughout: Backspace there would have nothing to
  // its left to delete, so the emptied box shows that the caret was moved first.
  const BoxKeyCase cases[] = {
      {"a sign goes into the empty box, keeping its colour", "", 0, false, "<", "<", kLightBlueText},
      {"each of the three signs", "", 0, false, "=", "=", kLightBlueText},
      {"the box holds one sign", ">", 0, false, "<", ">", kLightBlueText},
      {"a letter is swallowed", "", 0, false, "a", "", kLightBlueText},
      {"a digit is swallowed", "<", 0, false, "5", "<", kLightBlueText},
      {"backspace takes the sign with the caret before it", "<", 0, false, "\b", "", kLightBlueText},
      {"a pad sign replaces the box's in light yellow", "<", 0, true, ">", ">", kEntryText},
      {"a pad sign into the empty box", "", 0, true, "=", "=", kEntryText},
  };
  gActivity.ExerciseMode = 1;
  PlayCode<frmSoSanhDL>("M2104a", [&](frmSoSanhDL& s) {
    for (const BoxKeyCase& c : cases) {
      SCOPED_TRACE(c.what);
      // The box starts in the hint's colour, which differs from the pad's, so a kept colour and a
      // changed one can be told apart.
      PressBoxKey(s, s.TxtKetQua, c, kLightBlueText);
      EXPECT_EQ(s.TxtKetQua.SelStart(), ui::CharCount(c.text)) << "the caret at the end";
      EXPECT_TRUE(s.TxtKetQua.HasFocus());
    }
    // A sign that is wrong for whatever was drawn: ">" when 0 ("<") is expected, otherwise "<",
    // which is wrong for both "=" and ">".
    const std::string wrong = s.Expected() == 0 ? ">" : "<";
    s.TxtKetQua.SetText(wrong);
    Press(s, kCheck);
    // Confirms that the check was taken; without it the keys below would be tried on an open
    // question.
    ASSERT_FALSE(s.swfdayso.Visible());
    // Focus is put back by hand, so that the keys are aimed at the box and the unchanged text is
    // not just a matter of lost focus.
    s.TxtKetQua.SetFocus();
    // Tries both ways of changing the box, deleting its sign and entering another.
    Type("\b=");
    EXPECT_EQ(s.TxtKetQua.Text(), wrong) << "after a check no key reaches the box";
    Press(s, kReset);
    EXPECT_EQ(s.TxtKetQua.ForeColor(), kNormalText);
    Type("=");
    EXPECT_EQ(s.TxtKetQua.Text(), "=");
    EXPECT_EQ(s.TxtKetQua.ForeColor(), kNormalText);
  });
}

TEST_F(UnitsTest, ComparisonEverySubCodeFits) {
  const char* const codes[] = {"1243",    "FSU2101", "FSU2102", "FSU2103", "FSU2106", "FSU2107", "FSU2201", "FSU2202", "FSU3101",
                               "FSU3102", "FSU3105", "FSU3106", "FSU4101", "FSU4102", "FSU4104", "FSU4105", "FSU4106",
                               "FSU4108", "FSU4109", "FSU4110", "FSU4111", "FSU4112", "FSU4113", "FSU5101", "FSU5104", "FSU5105"};
  // One screen goes through all the codes, 15 rounds each, so the run must not end at a problem
  // limit.
  gFrame.LimitProblems = false;
  Play<frmSoSanhDL>([&](frmSoSanhDL& s) {
    for (const char* code : codes) {
      // The code is set before Continue, which draws the next problem from it; the problem shown
      // on opening is not examined.
      gDispatch.CurrentAction = gDispatch.CurrentSubCode = code;
      for (int round = 0; round < 15; ++round) {
        SCOPED_TRACE(std::string(code) + " round " + std::to_string(round));
        Press(s, kContinue);
        ASSERT_GE(gProblem.ProblemSize, 1);
        ASSERT_LE(gProblem.ProblemSize, 3);
        EXPECT_GE(gProblem.Amount1Major, 0);
        EXPECT_GE(gProblem.Amount2Major, 0);
        int shown = 0;
        // Only visible labels count; each must lie between the left edge of picTable and its right
        // edge.
        for (const ui::Label& l : s.lblvaluenew) {
          if (!l.Visible()) continue;
          ++shown;
          EXPECT_GE(l.Left(), 0) << l.Caption();
          EXPECT_LE(l.Left() + l.Width(), s.picTable.Width()) << l.Caption();
        }
        // A comparison needs at least one label on each side of the sign.
        EXPECT_GE(shown, 2);
        // Answering right also closes the round, so that the next Continue moves on to a new
        // problem.
        Pad(s, {units::SignText(s.Expected())});
        Press(s, kCheck);
        EXPECT_TRUE(gScore.LastCheckRight);
      }
      // One picture for each code, showing the last of its 15 draws after the check.
      Png(s, std::string("sosanhdl_") + code);
    }
  });
}

}  // namespace
}  // namespace ard::unitstest
