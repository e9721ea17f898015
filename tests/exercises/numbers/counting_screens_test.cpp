// The grade-1 counting, comparing and adding screens played from their action codes as a pupil
// plays them: right and wrong answers, the hint and its cost, reset, continue and the continue
// question, the teacher's problems at the edges (0 and 20 pictures, 10 and 99, 20 + 20).
#include <string>
#include <vector>

#include "exercises/numbers/frmCongHinhHS.h"
#include "exercises/numbers/frmDemHS.h"
#include "exercises/numbers/frmNobong.h"
#include "exercises/numbers/frmSoSanh2So.h"
#include "exercises/numbers/frmSoSanhHS.h"
#include "platform/ui/Keys.h"
#include "problems/NewProblem.h"
#include "tests/exercises/numbers/counting_support.h"
#include "tests/support/Readability.h"

namespace ard::countingtest {
namespace {

// Plays the picture screens end to end: a test opens a screen by its code, replaces the problem
// through Teach, then types, clicks or uses the pad and reads back controls and score. The
// problem, the score and the frame settings are globals shared by the screen and the test, so the
// order of steps matters and scores are often compared with an earlier value. Animated hints are
// moved on by advancing the driver's clock. The generators are also drawn many times without a
// screen, to check that their numbers stay in the ranges the screens are tested with.
template <class Array>
int VisibleCount(const Array& images) {
  int n = 0;
  for (const auto& image : images) n += image.Visible();
  return n;
}

// An image without a picture gives an empty name, so a comparison with an expected name fails as a
// normal test failure instead of following a null pointer.
std::string Stem(const ui::Image& image) { return image.Picture() ? image.Picture()->Path().stem().string() : ""; }

// Adds nothing of its own; the base fixture registers the screens, turns the gift display off and
// the solution flag on before each test.
class CountingScreens : public CountingTest {};

// ---- frmDemHS ------------------------------------------------------------------------------------

TEST_F(CountingScreens, CountingFromZeroToTwentyPicturesIsDrawnAndJudged) {
  PlayAs<frmDemHS>("1101", [&](frmDemHS& s) {
    // The values cover nothing at all, both sides of the step from one digit to two, and the
    // largest count of 20.
    for (int n : {0, 1, 3, 9, 13, 16, 20}) {
      SCOPED_TRACE(n);
      // Teach clicks the teacher's data button and starts from a blank problem record, so a field
      // the lambda does not write keeps its default instead of the last problem's value.
      Teach(s, [n] { gProblem.Result = n; });
      EXPECT_EQ(openedCode, "19");
      EXPECT_EQ(VisibleCount(s.imgDem), n);
      // Zero still keeps one badge control, because the hint needs a place to show "0".
      EXPECT_EQ(s.picNumber.Count(), n == 0 ? 1 : n);
      EXPECT_EQ(VisibleCount(s.picNumber), 0);
      // The box takes as many digits as the answer has: 1 for 9, 2 for 13.
      EXPECT_EQ(s.txtKetQua.MaxLength(), n < 10 ? 1 : 2);
      const std::string kind = std::to_string(s.ObjectKind());
      for (const ui::Image& p : s.imgDem) {
        if (!p.Visible()) continue;
        // The assertion leaves the lambda at once, so the lines below do not work on an image that
        // has no picture.
        ASSERT_TRUE(p.Picture());
        // The picture's file name begins with the number of the object kind, so comparing that
        // prefix shows that the drawn pictures all belong to the kind the screen reports.
        EXPECT_EQ(Stem(p).substr(0, kind.size()), kind);
        EXPECT_LE(p.Left() + p.Width(), s.PicDem.Width());
        EXPECT_LE(p.Top() + p.Height(), s.PicDem.Height());
      }
      if (n == 20) Png(s, "demhs_20");
      if (n == 3) Png(s, "demhs_3");
      // The score adds up over the problems of this loop, so the gain of 5 is measured from here.
      const int before = gScore.Score;
      driver.TypeHere(std::to_string(n));
      Press(s, kCheck);
      EXPECT_EQ(gScore.Score, before + 5);
      EXPECT_TRUE(s.imgWR.Visible());
    }
  });
}

TEST_F(CountingScreens, CountingPlayedRightWrongHintResetContinue) {
  gFrame.LockButtonsAfterCheck = false;  // a second check on the same problem
  PlayAs<frmDemHS>("N116", [&](frmDemHS& s) {
    // This is the generated problem the screen opened with; the Teach call below replaces it by a
    // known 7.
    EXPECT_GE(gProblem.Result, 1);
    EXPECT_LE(gProblem.Result, 3);
    EXPECT_TRUE(s.btnFlash[kTeacherData].Visible());
    Teach(s, [] { gProblem.Result = 7; });
    EXPECT_NE(s.lblCauHoi.Caption().find("Có bao nhiêu "), std::string::npos);
    EXPECT_EQ(s.lblCauHoi.Caption().back(), '?');
    // The question, the box and the pad as the default window shows them.
    EXPECT_EQ(SmallTexts(s), std::vector<std::string>{});
    EXPECT_EQ(CutTexts(s), std::vector<std::string>{});
    EXPECT_EQ(SmallBoxes(s), std::vector<std::string>{});
    EXPECT_EQ(SmallKeys(s.swfdayso), std::vector<std::string>{});

    // Letters and a second digit are refused; the pad replaces a one-digit answer.
    driver.TypeHere("a67");
    // The "a" is not a digit, the 6 fills the one place an answer of 7 allows, and the typed 7
    // finds no room.
    EXPECT_EQ(s.txtKetQua.Text(), "6");
    PadChars(s, "8");
    EXPECT_EQ(s.txtKetQua.Text(), "8");
    Press(s, kCheck);
    // A wrong check takes nothing away, and the score stays at 0.
    EXPECT_EQ(gScore.Score, 0);
    EXPECT_EQ(s.txtKetQua.ForeColor(), kWrongColour);
    EXPECT_TRUE(s.lblKQDung.Visible());
    EXPECT_EQ(s.lblKQDung.Caption(), "7");
    EXPECT_FALSE(s.swfdayso.Visible());
    driver.TypeHere("7");
    EXPECT_EQ(s.txtKetQua.Text(), "8") << "keys wait while the feedback shows";
    Png(s, "demhs_wrong");

    Press(s, kReset);
    EXPECT_EQ(s.txtKetQua.Text(), "");
    EXPECT_FALSE(s.lblKQDung.Visible());
    EXPECT_FALSE(s.imgWR.Visible());
    EXPECT_TRUE(s.swfdayso.Visible());
    // A right check after a wrong one scores nothing.
    driver.TypeHere("7");
    Press(s, kCheck);
    EXPECT_EQ(gScore.Score, 0);
    // The verdict and the score are separate: this check is right, but the earlier wrong one has
    // used up the points of this problem, and Reset does not give them back.
    EXPECT_TRUE(gScore.LastCheckRight);

    // The hint (back with the next problem) costs a point and shows the badges one by one.
    Teach(s, [] { gProblem.Result = 7; });
    // Starting from 2 lets the cost be followed over three hints: 2 to 1, 1 to 0, then still 0.
    gScore.Score = 2;
    Press(s, kHint);
    EXPECT_EQ(gScore.Score, 1);
    // One badge appears for each 600 on the clock. The first step shows 1, three more make 4, and
    // the last three make 7 even though the hint was pressed again in between. A restarted count
    // would show only 3 at that point.
    driver.AdvanceClock(600);
    EXPECT_EQ(VisibleCount(s.picNumber), 1);
    driver.AdvanceClock(600 * 3);
    EXPECT_EQ(VisibleCount(s.picNumber), 4);
    Press(s, kHint);  // while counting: the point goes, the count runs on
    EXPECT_EQ(gScore.Score, 0);
    driver.AdvanceClock(600 * 3);
    EXPECT_EQ(VisibleCount(s.picNumber), 7);
    // Badges are numbered from 1 while the array starts at 0, so index 6 carries "7".
    EXPECT_EQ(Stem(s.picNumber[6]), "7");
    Png(s, "demhs_counted");
    // The seventh badge does not stop the timer by itself; the count is checked as ended after one
    // further step.
    driver.AdvanceClock(600);
    EXPECT_FALSE(s.TimerDem.Enabled());
    Press(s, kHint);  // with no points left it costs nothing
    EXPECT_EQ(gScore.Score, 0);

    // The first check of this problem is right: it scores.
    driver.TypeHere("7");
    Press(s, kCheck);
    EXPECT_EQ(gScore.Score, 5);
    EXPECT_TRUE(s.imgWR.Visible());
    // Clearing the score here makes the 5 expected further down come from Continue alone. If the
    // next Continue paid again for the answer already checked, the total would be 10.
    gScore.Score = 0;

    // Continue: a new generated problem; the reset hides every badge.
    Press(s, kContinue);
    EXPECT_FALSE(s.imgWR.Visible());
    EXPECT_EQ(s.txtKetQua.Text(), "");
    EXPECT_EQ(VisibleCount(s.picNumber), 0);
    EXPECT_FALSE(s.TimerDem.Enabled());
    // The pictures must be redrawn for the generated problem, so the visible ones are counted
    // against its result rather than against the 7 taught before.
    EXPECT_EQ(VisibleCount(s.imgDem), gProblem.Result);

    // Continue with an answer no check judged scores it silently.
    driver.TypeHere(std::to_string(gProblem.Result));
    Press(s, kContinue);
    EXPECT_EQ(gScore.Score, 5);
    // This turns the problem limit on and does not turn it off again, so it stands last, after the
    // steps that need Continue to bring a new problem.
    ContinueUntilAsked(s);
  });
}

TEST_F(CountingScreens, CountingNothingShowsTheZeroBadge) {
  PlayAs<frmDemHS>("1101", [&](frmDemHS& s) {
    Teach(s, [] { gProblem.Result = 0; });
    EXPECT_FALSE(s.imgDem[0].Visible());
    // With nothing to count the "0" badge comes at once: the clock is not advanced, and the timer
    // is not running afterwards.
    Press(s, kHint);
    EXPECT_TRUE(s.picNumber[0].Visible());
    EXPECT_EQ(Stem(s.picNumber[0]), "0");
    EXPECT_FALSE(s.TimerDem.Enabled());
    driver.TypeHere("05");
    // The answer 0 has one digit, so the box is full after "0" and the 5 is refused.
    EXPECT_EQ(s.txtKetQua.Text(), "0");
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
  });
}

// ---- frmSoSanhHS ----------------------------------------------------------------------------------

TEST_F(CountingScreens, ComparingGroupsFromNothingToTwenty) {
  PlayAs<frmSoSanhHS>("1102", [&](frmSoSanhHS& s) {
    // The sign is read from the first group to the second, so 0 and 20 give "<" and 20 and 0 give
    // ">". The ends of the range are tried on either side and on both.
    const struct {
      int a, b;
      const char* sign;
    } cases[] = {{0, 20, "<"}, {20, 0, ">"}, {20, 20, "="}, {0, 0, "="}, {3, 11, "<"}, {7, 7, "="}};
    for (const auto& c : cases) {
      SCOPED_TRACE(std::to_string(c.a) + " " + std::to_string(c.b));
      Teach(s, [&] {
        gProblem.Operand1 = c.a;
        gProblem.Operand2 = c.b;
      });
      EXPECT_EQ(openedCode, "20");
      EXPECT_EQ(s.ExpectedAnswers[0], c.sign);
      EXPECT_EQ(s.lblSS.Caption(), std::to_string(c.a));
      EXPECT_EQ(s.lblSS1.Caption(), std::to_string(c.b));
      EXPECT_EQ(VisibleCount(s.imgDem), c.a);
      EXPECT_EQ(VisibleCount(s.imgDem1), c.b);
      // Equal groups have no larger or smaller one to ask about, so only the question for the sign
      // fits them.
      if (c.a == c.b) {
        EXPECT_EQ(s.AskMode, numbers::AskMode::Sign);
      }
      for (const auto* group : {&s.imgDem, &s.imgDem1})
        for (const ui::Image& p : *group) {
          if (!p.Visible()) continue;
          EXPECT_LE(p.Left() + p.Width(), s.PicDem.Width());
          EXPECT_LE(p.Top() + p.Height(), s.PicDem.Height());
        }
      if (c.a == 3) {
        // Three pictures alone could be drawn larger, but both groups take the size that 11 needs,
        // so that size does not give the answer away.
        EXPECT_EQ(s.imgDem[0].Width(), 750) << "the larger count's small pictures for both";
        Png(s, "sosanhhs_3_11");
      }
      if (c.a == 20 && c.b == 20) Png(s, "sosanhhs_20_20");
      const int before = gScore.Score;
      PadKey(s, c.sign);
      Press(s, kCheck);
      EXPECT_EQ(gScore.Score, before + 5);
      if (c.a == 3) Png(s, "sosanhhs_3_11_checked");
    }
  });
}

TEST_F(CountingScreens, ComparingGroupsPlayedByKeysClicksAndHint) {
  PlayAs<frmSoSanhHS>("1102", [&](frmSoSanhHS& s) {
    EXPECT_LE(gProblem.Operand1, 10);
    // Equal counts: a click on a frame writes a wrong sign.
    Teach(s, [] { gProblem.Operand1 = gProblem.Operand2 = 5; });
    EXPECT_EQ(s.lblCauHoi.Caption(), "Điền dấu thích hợp vào ô trống");
    driver.Click(s.PicDem);
    // The click writes a sign even though neither group is smaller. With 5 and 5 the expected sign
    // is "=", so "<" is judged wrong.
    EXPECT_EQ(s.txtKetQua.Text(), "<");
    Press(s, kCheck);
    EXPECT_EQ(s.txtKetQua.ForeColor(), kWrongColour);
    EXPECT_TRUE(s.lblKQDung.Visible());
    EXPECT_EQ(s.lblKQDung.Caption(), "=");
    EXPECT_EQ(Stem(s.imgWR), "wrongAnser");
    driver.Click(s.picDem2);
    EXPECT_EQ(s.txtKetQua.Text(), "<") << "clicks wait while the feedback shows";
    Png(s, "sosanhhs_wrong");
    Press(s, kReset);
    EXPECT_EQ(s.txtKetQua.Text(), "");
    // The keyboard takes only the three signs.
    driver.TypeHere("5a=");
    // The 5 and the "a" are dropped without filling the box, which leaves room for the sign.
    EXPECT_EQ(s.txtKetQua.Text(), "=");
    // The hint (back with the next problem) lights both frames for equal counts.
    Teach(s, [] { gProblem.Operand1 = gProblem.Operand2 = 5; });
    Press(s, kHint);
    EXPECT_TRUE(s.Highlighted(0));
    EXPECT_TRUE(s.Highlighted(1));

    // Over many problems the questions about more and fewer come, and a click on the frame
    // they ask for, or the one the hint lights, answers right.
    bool sawMore = false, sawFewer = false;
    // The screen picks the kind of question itself, so the same 4 and 9 are taught 40 times and
    // the flags record that both kinds came up.
    for (int i = 0; i < 40; ++i) {
      Teach(s, [] {
        gProblem.Operand1 = 4;
        gProblem.Operand2 = 9;
      });
      // The frame lit by the hint of the round before must be dark again, or the reading after the
      // next hint would mean nothing.
      EXPECT_FALSE(s.Highlighted(0));
      Press(s, kHint);
      const bool left = s.Highlighted(0);
      // Different counts light exactly one frame, so knowing the left one is enough to tell which.
      EXPECT_NE(left, s.Highlighted(1));
      if (s.AskMode == numbers::AskMode::More) {
        sawMore = true;
        // The left group has 4 and the right one 9, so "more" must light the right frame and
        // "fewer" the left.
        EXPECT_FALSE(left);
        EXPECT_NE(s.lblCauHoi.Caption().find("nhiều hơn?"), std::string::npos);
      }
      if (s.AskMode == numbers::AskMode::Fewer) {
        sawFewer = true;
        EXPECT_TRUE(left);
        EXPECT_NE(s.lblCauHoi.Caption().find("ít hơn?"), std::string::npos);
      }
      // The click lands on a picture inside the frame, which must work like a click on the frame
      // itself. Either side gives "<", because the sign describes 4 against 9 and not the side
      // clicked.
      driver.Click(left ? s.imgDem[0] : s.imgDem1[0]);
      EXPECT_EQ(s.txtKetQua.Text(), "<");
    }
    EXPECT_TRUE(sawMore);
    EXPECT_TRUE(sawFewer);
    // The pointer over the background puts the borders back.
    driver.MouseMove(static_cast<ui::Control&>(s), 0, 0, 200.f, 200.f);
    EXPECT_FALSE(s.Highlighted(0));
    EXPECT_FALSE(s.Highlighted(1));
    Press(s, kContinue);
    EXPECT_EQ(s.txtKetQua.Text(), "");
    ContinueUntilAsked(s);
  });
}

// ---- frmSoSanh2So ---------------------------------------------------------------------------------

TEST_F(CountingScreens, TwoDigitNumbersAsRodsAndCubes) {
  PlayAs<frmSoSanh2So>("1214", [&](frmSoSanh2So& s) {
    EXPECT_GE(gProblem.Operand1, 10);
    EXPECT_LE(gProblem.Operand1, 99);
    EXPECT_EQ(s.lblCauHoi.Caption(), "So sánh các số có 2 chữ số");
    // Tens are drawn as rods and ones as cubes, so 96 needs 9 rods and 6 cubes, and 70 needs 7
    // rods and no cube. The row count is one value for the whole screen: 10 against 10 takes one
    // row, but 10 against 99 takes three.
    const struct {
      int a, b;
      const char* sign;
      int rods, cubes, rods1, cubes1, rows;
    } cases[] = {{10, 99, "<", 1, 0, 9, 9, 3}, {99, 99, "=", 9, 9, 9, 9, 3}, {10, 10, "=", 1, 0, 1, 0, 1},
                 {70, 45, ">", 7, 0, 4, 5, 2}, {96, 30, ">", 9, 6, 3, 0, 3}};
    for (const auto& c : cases) {
      SCOPED_TRACE(std::to_string(c.a) + " " + std::to_string(c.b));
      Teach(s, [&] {
        gProblem.Operand1 = c.a;
        gProblem.Operand2 = c.b;
      });
      EXPECT_EQ(openedCode, "31");
      EXPECT_EQ(s.ExpectedAnswers[0], c.sign);
      EXPECT_EQ(s.Rows(), c.rows);
      // Rods and cubes share one array per number, so they are told apart by the picture's name,
      // and hidden controls are left out.
      auto count = [](const ui::ControlArray<ui::Image>& pictures, const char* stem) {
        int n = 0;
        for (const ui::Image& p : pictures) n += p.Visible() && Stem(p) == stem;
        return n;
      };
      EXPECT_EQ(count(s.imgDem, "1chuc"), c.rods);
      EXPECT_EQ(count(s.imgDem, "1donvi"), c.cubes);
      EXPECT_EQ(count(s.imgDem1, "1chuc"), c.rods1);
      EXPECT_EQ(count(s.imgDem1, "1donvi"), c.cubes1);
      for (const auto* group : {&s.imgDem, &s.imgDem1})
        for (const ui::Image& p : *group) {
          if (!p.Visible()) continue;
          // The top edge is checked as well as the right and bottom ones, so no row may start
          // above its frame.
          EXPECT_GE(p.Top(), 0);
          EXPECT_LE(p.Left() + p.Width(), s.PicDem.Width());
          EXPECT_LE(p.Top() + p.Height(), s.PicDem.Height());
        }
      if (c.a == 10 && c.b == 99) Png(s, "sosanh2so_10_99");
      if (c.a == 70) Png(s, "sosanh2so_70_45");
      // A click on the frame of the smaller number (the one the hint lights) writes "<" or ">".
      Press(s, kHint);
      if (c.a == c.b) {
        EXPECT_TRUE(s.Highlighted(0) && s.Highlighted(1));
        driver.TypeHere("=");
      } else {
        // The lit frame decides the click: for 10 and 99 it is the left one and gives "<", for 70
        // and 45 the right one and gives ">".
        driver.Click(s.Highlighted(0) ? s.PicDem : s.picDem2);
      }
      EXPECT_EQ(s.txtKetQua.Text(), c.sign);
      const int before = gScore.Score;
      Press(s, kCheck);
      EXPECT_TRUE(gScore.LastCheckRight);
      EXPECT_EQ(gScore.Score, before + 5);
    }
    // Wrong: coloured, the sign shown under the box.
    Teach(s, [] {
      gProblem.Operand1 = 45;
      gProblem.Operand2 = 54;
    });
    // 45 is less than 54, so ">" is the wrong sign.
    PadKey(s, ">");
    Press(s, kCheck);
    EXPECT_EQ(s.txtKetQua.ForeColor(), kWrongColour);
    EXPECT_TRUE(s.lblKQDung.Visible());
    Png(s, "sosanh2so_wrong");
    Press(s, kReset);
    EXPECT_FALSE(s.lblKQDung.Visible());
    Press(s, kContinue);
    EXPECT_EQ(s.txtKetQua.Text(), "");
    ContinueUntilAsked(s);
  });
}

TEST_F(CountingScreens, WholeTensAskTheirOwnQuestion) {
  // The codes and the mode are set by hand because PlayAs would choose mode 3, the teacher's, by
  // default; this test runs in mode 1.
  gDispatch.CurrentAction = gDispatch.CurrentSubCode = "1213g";
  gActivity.ExerciseMode = 1;
  Play<frmSoSanh2So>("frmSoSanh2So", [&](frmSoSanh2So& s) {
    EXPECT_EQ(s.lblCauHoi.Caption(), "So sánh 2 số tròn chục");
    EXPECT_EQ(gProblem.Operand1 % 10, 0);
  });
}

// ---- frmCongHinhHS --------------------------------------------------------------------------------

TEST_F(CountingScreens, AddingAndSubtractingWithPictures) {
  PlayAs<frmCongHinhHS>("1103", [&](frmCongHinhHS& s) {
    EXPECT_EQ(gProblem.Operation, 0);
    // Operation 0 adds and 1 subtracts. For a sum the two groups are the operands: 20 + 20 shows
    // 20 and 20. For a difference they are the part taken away and the part left: 12 - 2 shows 2
    // and 10, and 5 - 5 shows 5 and 0.
    const struct {
      int a, op, b;
      const char* result;
      int first, second;
    } cases[] = {{0, 0, 4, "4", 0, 4}, {5, 1, 5, "0", 5, 0}, {12, 1, 2, "10", 2, 10}, {20, 0, 20, "40", 20, 20}};
    for (const auto& c : cases) {
      SCOPED_TRACE(c.result);
      Teach(s, [&] {
        gProblem.Operand1 = c.a;
        gProblem.Operand2 = c.b;
        gProblem.Operation = static_cast<int16_t>(c.op);
      });
      EXPECT_EQ(openedCode, "26");
      EXPECT_EQ(s.ExpectedAnswers[0], c.result);
      EXPECT_EQ(VisibleCount(s.imgTH1), c.first);
      EXPECT_EQ(VisibleCount(s.imgTH2), c.second);
      EXPECT_EQ(s.lblPT.Visible(), c.op == 0);
      EXPECT_EQ(s.shPT.Visible(), c.op == 1);
      // The line reads left to right and the box stays clear of the pad.
      EXPECT_LT(s.lblSS.Left() + s.lblSS.Width(), s.lblText[1].Left());
      EXPECT_LT(s.lblText[0].Left() + s.lblText[0].Width(), s.lblDauBang.Left());
      EXPECT_LT(s.lblDauBang.Left() + s.lblDauBang.Width(), s.txtKetQua.Left());
      EXPECT_LT(s.txtKetQua.Left() + s.txtKetQua.Width(), s.swfdayso.Left());
      // The hint runs through every picture, then stops.
      Press(s, kHint);
      // Each picture takes one step of 600. A sum steps through both operands, so 20 + 20 needs 40
      // steps; a difference has only the first operand's pictures, so 12 - 2 needs 12.
      driver.AdvanceClock(600 * (c.op == 0 ? c.a + c.b : c.a));
      EXPECT_EQ(VisibleCount(s.imgDem) + VisibleCount(s.imgDem2), c.op == 0 ? c.a + c.b : c.a);
      driver.AdvanceClock(600);
      EXPECT_FALSE(s.TimerDem.Enabled());
      // In a subtraction the first group is what goes away, so its badges are crosses by name and
      // not numbers.
      for (const ui::Image& badge : s.imgDem)
        if (badge.Visible() && c.op == 1) {
          EXPECT_EQ(Stem(badge), "delete");
        }
      if (c.a == 20) {
        // In a sum the count runs on from the first group into the second, so the last of 20 + 20
        // carries "40".
        EXPECT_EQ(Stem(s.imgDem2[19]), "40");
        EXPECT_TRUE(s.imgDem2[19].Picture()) << "a badge for 40";
        Png(s, "conghinhhs_20_20");
      }
      if (c.a == 12) {
        // In a subtraction the numbers begin with the second group: its tenth picture carries
        // "10", the answer to 12 - 2.
        EXPECT_EQ(Stem(s.imgDem2[9]), "10");
        Png(s, "conghinhhs_12_2");
      }
      driver.TypeHere(c.result);
      Press(s, kCheck);
      EXPECT_TRUE(gScore.LastCheckRight);
    }
    // Wrong, reset during the count, continue.
    Teach(s, [] {
      gProblem.Operand1 = 3;
      gProblem.Operand2 = 4;
      gProblem.Operation = 0;
    });
    Press(s, kHint);
    // Two of the seven steps have run, so the reset comes in the middle of the count and has to
    // stop the timer as well as hide the badges already shown.
    driver.AdvanceClock(600 * 2);
    Press(s, kReset);
    EXPECT_FALSE(s.TimerDem.Enabled());
    EXPECT_EQ(VisibleCount(s.imgDem) + VisibleCount(s.imgDem2), 0);
    PadChars(s, "6");
    Press(s, kCheck);
    EXPECT_EQ(s.txtKetQua.ForeColor(), kWrongColour);
    EXPECT_EQ(s.lblKQDung.Caption(), "7");
    EXPECT_TRUE(s.lblKQDung.Visible());
    Png(s, "conghinhhs_wrong");
    Press(s, kContinue);
    EXPECT_EQ(s.txtKetQua.Text(), "");
    // Continue goes back to the generator of this code, which gives an addition.
    EXPECT_EQ(gProblem.Operation, 0);
    ContinueUntilAsked(s);
  });
}

// ---- the generators behind these screens --------------------------------------------------------

TEST_F(CountingScreens, EverySubCodeGivesAProblemTheScreensCanShow) {
  const std::vector<std::string> counting = {"N116",  "N119",  "N1112", "N1115", "N1118", "N1121", "N1124",
                                             "1101",  "N1126", "N125",  "N1210", "N1215", "N1220", "N1225",
                                             "N1230", "N1235", "N1240", "N1245", "1201"};
  const std::vector<std::string> comparing = {"1102",  "N117",  "N1110", "N1113", "N1116", "N1119",
                                              "N1122", "N1125", "N126",  "N1211", "N1216", "N1221",
                                              "N1226", "N1231", "N1236", "N1241", "N1246", "1202"};
  const std::vector<std::string> twoDigit = {"N1257", "N1262", "N1267", "N1272", "1213g", "1214"};
  const std::vector<std::string> sums = {"1103",  "1104",  "1105",  "1106",  "P1112", "P1113", "P1117", "P1118",
                                         "P1122", "P1123", "P1124", "P1125", "P1132", "P1133", "P1135", "P1136",
                                         "P1138", "P1139", "P1141", "P1142", "P127",  "P128",  "P129"};
  // The problems vary from draw to draw, so each code is drawn 300 times; one draw could miss a
  // value outside the range.
  for (int draw = 0; draw < 300; ++draw) {
    for (const std::string& code : counting) {
      NewProblem(code);
      EXPECT_GE(gProblem.Result, 0) << code;
      EXPECT_LE(gProblem.Result, 20) << code;
    }
    for (const std::string& code : comparing) {
      NewProblem(code);
      // Both operands are converted to long so that they can stand in one list and share the same
      // two bounds.
      for (long v : {long(gProblem.Operand1), long(gProblem.Operand2)}) {
        EXPECT_GE(v, 0) << code;
        EXPECT_LE(v, 20) << code;
      }
    }
    for (const std::string& code : twoDigit) {
      NewProblem(code);
      for (long v : {long(gProblem.Operand1), long(gProblem.Operand2)}) {
        EXPECT_GE(v, 10) << code;
        EXPECT_LE(v, 99) << code;
      }
    }
    for (const std::string& code : sums) {
      NewProblem(code);
      const long a = gProblem.Operand1, b = gProblem.Operand2;
      // The result below treats everything but 0 as a subtraction, so the operation is checked
      // first.
      EXPECT_TRUE(gProblem.Operation == 0 || gProblem.Operation == 1) << code;
      EXPECT_GE(a, 0) << code;
      EXPECT_GE(b, 0) << code;
      const long r = gProblem.Operation == 0 ? a + b : a - b;
      EXPECT_GE(r, 0) << code;
      EXPECT_LE(r, 20) << code;
      // The second operand needs no upper bound of its own: in a sum it cannot exceed the result,
      // and in a difference a result of at least 0 keeps it no larger than the first operand.
      EXPECT_LE(a, 20) << code;
    }
  }
}

}  // namespace
}  // namespace ard::countingtest

namespace ard::countingtest {
namespace {

// ---- frmNobong ------------------------------------------------------------------------------------

TEST_F(CountingScreens, CountingGameScoresTheFirstTenOfEachGame) {
  PlayAs<frmNobong>("N1141", [&](frmNobong& s) {
    // Only Close and Continue, also for a teacher; the game comes from the program's data.
    EXPECT_TRUE(s.btnFlash[0].Visible());
    EXPECT_TRUE(s.btnFlash[4].Visible());
    // PlayAs runs in the teacher's mode by default, so these buttons are hidden by the screen
    // itself and not for lack of that mode.
    for (int i : {1, 2, 3, 5}) EXPECT_FALSE(s.btnFlash[i].Visible()) << i;
    EXPECT_EQ(s.swfHinh.StandInKind(), "game");
    EXPECT_TRUE(s.swfHinh.Playing());
    Png(s, "nobong");
    // The test raises the commands the game would send, one for each count reached. Counts 1 to 9
    // must leave the score alone, and the tenth brings 5.
    for (int count = 1; count <= 9; ++count) s.swfHinh.RaiseCommand(std::to_string(count), std::to_string(count));
    EXPECT_EQ(gScore.Score, 0);
    s.swfHinh.RaiseCommand("10", "10");
    EXPECT_EQ(gScore.Score, 5);
    EXPECT_TRUE(gScore.LastCheckRight);
    s.swfHinh.RaiseCommand("10", "10");
    EXPECT_EQ(gScore.Score, 5) << "once a game";
    Press(s, kContinue);
    // Checked again after Continue, since starting a new game must not bring the hidden buttons
    // back.
    for (int i : {1, 2, 3}) EXPECT_FALSE(s.btnFlash[i].Visible()) << i;
    s.swfHinh.RaiseCommand("10", "10");
    // Continue makes the game ready to score once more, so the total goes from 5 to 10.
    EXPECT_EQ(gScore.Score, 10) << "a new game scores again";
    ContinueUntilAsked(s);
  });
}

}  // namespace
}  // namespace ard::countingtest
