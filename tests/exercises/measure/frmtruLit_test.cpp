// Pouring litres: the pours a bucket and the big container allow, the subtraction they write and
// the pages of the number column; the screen played from its action code with the jug dragged,
// moved and poured, the buttons that wait for the first pour, and the checks that cannot score.
#include "tests/exercises/measure/measure_support.h"

#include "exercises/measure/frmtruLit.h"
#include "platform/movie/Palette.h"
#include "tests/support/FrameGeometry.h"
#include "tests/support/PupilAnswers.h"

namespace ard::measuretest {
namespace {

using litres::Pouring;

TEST(Pouring, PoursAndTheirSubtraction) {
  Pouring p(25);
  EXPECT_EQ(p.Line(), "");
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(p.PourOne(1));
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(p.PourOne(0));
  EXPECT_EQ(p.Line(), "25 lít - 4 lít - 3 lít =");
  EXPECT_EQ(p.Left(), 18);
  Pouring one(12);
  EXPECT_TRUE(one.PourOne(0));
  EXPECT_EQ(one.Line(), "12 lít - 1 lít =");
  // The eleventh litre into a bucket, and a litre beyond the big container, are refused.
  for (int i = 1; i < 10; ++i) EXPECT_TRUE(one.PourOne(0));
  EXPECT_FALSE(one.PourOne(0));
  EXPECT_EQ(one.Poured(0), 10);
  EXPECT_TRUE(one.PourOne(1));
  EXPECT_TRUE(one.PourOne(1));
  EXPECT_FALSE(one.PourOne(1));
  EXPECT_EQ(one.Left(), 0);
}

TEST(Pouring, NumberColumnPages) {
  using Page = std::array<std::string, 5>;
  struct Case {
    int first;
    bool forward;
    Page page;
  };
  for (const Case& c : {Case{10, true, {"15", "16", "17", "18", "19"}}, Case{45, true, {"50", "", "", "", ""}},
                        Case{50, true, {"50", "", "", "", ""}}, Case{50, false, {"45", "46", "47", "48", "49"}},
                        Case{10, false, {"10", "11", "12", "13", "14"}}})
    EXPECT_EQ(litres::ColumnPage(c.first, c.forward), c.page) << c.first << (c.forward ? " on" : " back");
}

class PouringTest : public MeasureTest {
 protected:
  // Drags `img` so that its top left lands at (left, top) of the board.
  void DragTo(frmtruLit& s, ui::Image& img, int left, int top) { screentest::DragJugTo(driver, s, img, left, top); }
  void PlaceJug(frmtruLit& s, int slot) { screentest::PlaceJug(driver, s, slot); }
  void PourTimes(frmtruLit& s, int slot, int times) { screentest::PourTimes(driver, s, slot, times); }
  std::vector<const ui::Control*> BoardItems(const frmtruLit& s) {
    return {&s.Imgmau, &s.ImgMinhHoa[0], &s.ImgMinhHoa[1], &s.Imgdrag, &s.lblNum[1], &s.lblNum[5], &s.Image4[0],
            &s.Image4[1], &s.lblda[2], &s.txtda[0], &s.lblDvDA[2], &s.Image2, &s.lblMax, &s.lblnhan[2]};
  }
};

TEST_F(PouringTest, PlayedFromItsActionCode) {
  gActivity.ExerciseMode = 1;
  gFrame.LockButtonsAfterCheck = true;
  PlayCode<frmtruLit>("M2141", [&](frmtruLit& s) {
    EXPECT_GE(s.Pour().Big(), 10);
    EXPECT_LE(s.Pour().Big(), 30);
    EXPECT_FALSE(s.btnFlash[kCheck].Visible()) << "Check waits for the first pour";
    EXPECT_FALSE(s.btnFlash[kHint].Visible());
    // The column chooses the litres while the jug is free; a label emptied by the last page does not.
    driver.Click(s.lblNum[2]);
    EXPECT_EQ(s.Pour().Big(), 11);
    for (int page = 0; page < 10; ++page) driver.Click(s.Image4[0]);
    EXPECT_EQ(s.lblNum[1].Caption(), "50");
    driver.Click(s.lblNum[2]);
    EXPECT_EQ(s.Pour().Big(), 11) << "an empty label chooses nothing";
    driver.Click(s.lblNum[1]);
    EXPECT_EQ(s.lblnhan[2].Caption(), "50 lít");
    driver.Click(s.Image4[1]);
    driver.Click(s.lblNum[5]);
    EXPECT_EQ(s.Pour().Big(), 49);
    // A drop far from the buckets leaves the jug free; on bucket 1 it holds the jug.
    DragTo(s, s.Imgdrag, 300, 300);
    EXPECT_TRUE(s.JugFree);
    PlaceJug(s, 1);
    EXPECT_FALSE(s.JugFree);
    EXPECT_TRUE(s.SlotHoldsJug(1));
    EXPECT_EQ(s.Imgdrag.Left(), s.Shdrag.Left() + 100) << "the spare jug goes home";
    driver.Click(s.lblNum[1]);
    EXPECT_EQ(s.Pour().Big(), 49) << "the amount is fixed once the jug stands on a bucket";
    Png(s, "truLit_jug");
    PourTimes(s, 1, 4);
    EXPECT_TRUE(s.Timer1.Enabled());
    driver.AdvanceClock(1200);
    EXPECT_TRUE(s.btnFlash[kCheck].Visible()) << "the end of the pour frees Check";
    // The jug moves to bucket 0 and pours there.
    DragTo(s, s.Imgvo[1], s.SlotHome(0) + 100, 690);
    EXPECT_TRUE(s.SlotHoldsJug(0));
    EXPECT_FALSE(s.SlotHoldsJug(1));
    EXPECT_EQ(s.Imgvo[1].Left(), s.SlotHome(1));
    PourTimes(s, 0, 3);
    EXPECT_EQ(s.lblda[2].Caption(), "49 lít - 4 lít - 3 lít =");
    EXPECT_EQ(gProblem.LengthList[3], 42);
    EXPECT_EQ(FirstOverlap(BoardItems(s)), "");
    // The pad's rows stand between the board and the button bar.
    EXPECT_FALSE(RectOf(s.swfdayso).Meets(BarPlate()));
    EXPECT_EQ(CoveredBy(s, s.swfdayso), std::vector<std::string>{});
    Png(s, "truLit_M2141");
    driver.AdvanceClock(1200);
    PadChars(s, "42");
    EXPECT_EQ(s.txtda[0].ForeColor(), 0xFF0000u);
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, 5);
    EXPECT_FALSE(s.Timer1.Enabled()) << "the check stops the timer";
    driver.DblClick(s.Imgvo[0]);
    EXPECT_EQ(s.Pour().Poured(0), 3) << "no pouring after the check";
    Png(s, "truLit_right");
    ContinueUntilTheQuestion(s);
  });
}

// The answer box key by key: a digit or Backspace in a box with room turns the text blue and
// finds the caret at the end; in a full box a key is the box's own (a digit refused, Backspace
// where the caret stands, the colour kept); other keys are swallowed; a pad key goes in blue
// while there is room, and one for a full box changes nothing.
TEST_F(PouringTest, AnswerBoxKeyByKey) {
  constexpr uint32_t kBlue = 0xFF0000, kHintRed = 255;
  Play<frmtruLit>("M2141", [&](frmtruLit& s) {
    Give(s, [] {
      gProblem.ProblemOption = 2;
      gProblem.LengthList[2] = 15;
    });
    PlaceJug(s, 0);
    PourTimes(s, 0, 3);
    ui::TextBox& box = s.txtda[0];
    ASSERT_TRUE(box.Visible());
    box.SetText("1");
    box.SetForeColor(kHintRed);
    box.SetFocus();
    box.SetSelStart(0);
    Type("x");
    EXPECT_EQ(box.ForeColor(), kHintRed) << "a swallowed key changes nothing";
    Type("2");
    EXPECT_EQ(box.Text(), "12") << "a digit goes in at the end";
    EXPECT_EQ(box.ForeColor(), kBlue);
    box.SetForeColor(kHintRed);
    box.SetSelStart(1);
    Type("3\b");
    EXPECT_EQ(box.Text(), "2") << "a full box refuses a digit; Backspace takes off the digit before the caret";
    EXPECT_EQ(box.ForeColor(), kHintRed);
    box.SetText("45");
    box.SetSelStart(0);
    box.SetSelLength(2);
    Type("6");
    EXPECT_EQ(box.Text(), "6") << "a digit replaces the selection of a full box";
    box.SetSelStart(0);
    Type("\b");
    EXPECT_EQ(box.Text(), "") << "Backspace with room takes off the last digit";
    EXPECT_EQ(box.ForeColor(), kBlue);
    box.SetText("78");
    box.SetForeColor(kHintRed);
    box.SetSelStart(1);
    PadChars(s, "9");
    EXPECT_EQ(box.Text(), "78");
    EXPECT_EQ(box.ForeColor(), kHintRed) << "a pad key for a full box changes nothing";
    box.SetText("7");
    PadChars(s, "9");
    EXPECT_EQ(box.Text(), "79");
    EXPECT_EQ(box.ForeColor(), kBlue);
    EXPECT_EQ(box.SelStart(), 2);
  });
}

TEST_F(PouringTest, ChecksThatCannotScore) {
  gSettings.ShowSolutionFlag = true;
  gFrame.LockButtonsAfterCheck = false;
  Play<frmtruLit>("M2141", [&](frmtruLit& s) {
    // The teacher's container and litres.
    Give(s, [] {
      gProblem.ProblemOption = 2;
      gProblem.LengthList[2] = 15;
    });
    EXPECT_EQ(openedMode, 32);
    EXPECT_EQ(s.ContainerStyle, 2);
    PlaceJug(s, 0);
    PourTimes(s, 0, 11);
    EXPECT_EQ(s.Pour().Poured(0), 10) << "the eleventh litre is refused";
    EXPECT_TRUE(s.BucketPoured(0)) << "a refused pour leaves the water's bucket as it was";
    driver.AdvanceClock(1200);
    // The jug leaves bucket 0: with no bucket just poured, a check is not used up.
    DragTo(s, s.Imgvo[0], s.SlotHome(1), 690);
    ASSERT_TRUE(s.SlotHoldsJug(1));
    s.txtda[0].SetFocus();
    Type("4");
    const int score = gScore.Score;
    Press(s, kCheck);
    EXPECT_EQ(gScore.CheckCount, 0);
    Press(s, kHint);
    EXPECT_EQ(gScore.Score, score) << "no hint without a pour";
    PourTimes(s, 1, 1);
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, score + 5);
    // A wrong answer shows the solution; Reset keeps the water and clears only the answer.
    Give(s, [] {
      gProblem.ProblemOption = 3;
      gProblem.LengthList[2] = 20;
    });
    PlaceJug(s, 1);
    PourTimes(s, 1, 2);
    s.txtda[0].SetFocus();
    Type("x17");
    EXPECT_EQ(s.txtda[0].Text(), "17");
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_TRUE(s.lblda[1].Visible());
    EXPECT_EQ(s.lblda[1].Caption(), "18");
    // The feedback: the picture between the board and the button bar, covering nothing; the
    // movie whole on the board, where the check hid the big container, far from the logo.
    EXPECT_TRUE(s.imgWR.Visible());
    EXPECT_FALSE(RectOf(s.imgWR).Meets(BarPlate()));
    EXPECT_EQ(CoveredBy(s, s.imgWR), std::vector<std::string>{});
    EXPECT_TRUE(s.swfWR.Visible());
    EXPECT_TRUE(RectOf(s.Pic).Holds(RectOf(s.swfWR)));
    EXPECT_EQ(CoveredBy(s, s.swfWR), std::vector<std::string>{"Pic(" + std::to_string(s.Pic.Index()) + ")"});
    Png(s, "truLit_wrong");
    Press(s, kReset);
    EXPECT_EQ(s.txtda[0].Text(), "");
    EXPECT_EQ(s.Pour().Poured(1), 2);
    EXPECT_FALSE(s.lblda[1].Visible());
    gScore.Score = 3;
    Press(s, kHint);
    EXPECT_EQ(s.txtda[0].Text(), "18");
    EXPECT_EQ(s.txtda[0].ForeColor(), 255u);
    EXPECT_EQ(gScore.Score, 2);
    Press(s, kCheck);
    EXPECT_EQ(gScore.Score, 2) << "a check after a reset does not score";
    // A hint before the first check gives the answer: that check does not score.
    Give(s, [] {
      gProblem.ProblemOption = 1;
      gProblem.LengthList[2] = 30;
    });
    PlaceJug(s, 0);
    PourTimes(s, 0, 5);
    Press(s, kHint);
    EXPECT_EQ(s.txtda[0].Text(), "25");
    EXPECT_EQ(gScore.Score, 1);
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, 1);
  });
}

}  // namespace
}  // namespace ard::measuretest
