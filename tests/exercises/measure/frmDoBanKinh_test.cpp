// Radius and diameter: the circle of each unit, the question the teacher may give, the ruler that
// always comes back fully onto the board, and the screen played from its action code.
#include "tests/exercises/measure/measure_support.h"

#include "exercises/measure/frmDoBanKinh.h"
#include "tests/support/Readability.h"

namespace ard::measuretest {
namespace {

class RadiusTest : public MeasureTest {
 protected:
  void Circle(frmDoBanKinh& s, const char* unit, int r, int question) {
    Give(s, [=] {
      gProblem.UnitText = unit;
      gProblem.ProblemOption = static_cast<int16_t>(r);
      gProblem.ProblemType = static_cast<int16_t>(question);
    });
  }
  std::vector<const ui::Control*> BoardItems(const frmDoBanKinh& s) {
    return {&s.LblYc, &s.lblda[0], &s.TxtDo, &s.lblda[2], &s.lblda[1], &s.lblda[3], &s.LblName[0]};
  }
};

TEST_F(RadiusTest, PlayedFromItsActionCode) {
  gActivity.ExerciseMode = 1;
  gSettings.ShowSolutionFlag = false;
  gFrame.LockButtonsAfterCheck = false;
  PlayCode<frmDoBanKinh>("G3204", [&](frmDoBanKinh& s) {
    EXPECT_TRUE(s.Question == 1 || s.Question == 2);
    EXPECT_TRUE(s.ImgRulers.Visible());
    EXPECT_EQ(s.ImgRulers.Left(), 420);
    EXPECT_EQ(s.ImgRulers.Top(), 1470);
    EXPECT_EQ(FirstOverlap(BoardItems(s)), "");
    // Box, pad and texts as the default window shows them.
    EXPECT_EQ(SmallBoxes(s), std::vector<std::string>{});
    EXPECT_EQ(SmallKeys(s.swfdayso), std::vector<std::string>{});
    EXPECT_EQ(SmallTexts(s), std::vector<std::string>{});
    Png(s, "DoBanKinh_G3204");
    const std::string expected = s.ExpectedAnswers[0];
    // A wrong answer shows the expected number and its unit, whatever the setting says.
    PadChars(s, expected == "9" ? "8" : "9");
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_EQ(s.TxtDo.ForeColor(), 0x8000u);
    EXPECT_TRUE(s.lblda[1].Visible());
    EXPECT_EQ(s.lblda[1].Caption(), expected);
    EXPECT_TRUE(s.lblda[3].Visible());
    EXPECT_TRUE(s.imgWR.Visible());
    s.TxtDo.SetFocus();
    Type("1");
    EXPECT_EQ(s.TxtDo.Text().size(), 1u) << "keys are swallowed after the check";
    Png(s, "DoBanKinh_wrong");
    // Reset: the ruler comes to its second place, the check does not score again.
    Press(s, kReset);
    EXPECT_EQ(s.ImgRulers.Left(), 3000);
    EXPECT_EQ(s.ImgRulers.Top() + s.ImgRulers.Height() <= s.Pic.Height(), true);
    EXPECT_FALSE(s.lblda[1].Visible());
    PadChars(s, expected);
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, 0);
    // The next problem: the first check of a right answer scores.
    Press(s, kContinue);
    PadChars(s, s.ExpectedAnswers[0]);
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, 5);
    EXPECT_TRUE(s.imgWR.Visible());
    ContinueUntilTheQuestion(s);
  });
}

// The answer box takes digits only, two at most, from the keys and from the pad alike; after a
// wrong check and Reset the first digit gives the box back its typing colour.
TEST_F(RadiusTest, TheBoxTakesTwoDigitsTypedOrPadded) {
  Play<frmDoBanKinh>("G3204", [&](frmDoBanKinh& s) {
    s.TxtDo.SetFocus();
    Type("a1.2");
    EXPECT_EQ(s.TxtDo.Text(), "12");
    Type("3");
    PadChars(s, "4");
    EXPECT_EQ(s.TxtDo.Text(), "12") << "a full box takes no more digits";
    s.TxtDo.SetText("");
    PadChars(s, "7");
    Type("x8");
    EXPECT_EQ(s.TxtDo.Text(), "78");
    const std::string wrong = s.ExpectedAnswers[0] == "9" ? "8" : "9";
    s.TxtDo.SetText("");
    PadChars(s, wrong);
    Press(s, kCheck);
    EXPECT_EQ(s.TxtDo.ForeColor(), measure::kRulerWrong);
    Press(s, kReset);
    EXPECT_EQ(s.TxtDo.Text(), "");
    Type("5");
    EXPECT_EQ(s.TxtDo.Text(), "5");
    EXPECT_EQ(s.TxtDo.ForeColor(), measure::RulerTypedInk());
  });
}

TEST_F(RadiusTest, CirclesQuestionsAndHints) {
  Play<frmDoBanKinh>("G3204", [&](frmDoBanKinh& s) {
    struct Case {
      const char* unit;
      int r, question;
      const char* expected;
      int radius, leftmost;
    };
    for (const Case& c : {Case{"dm", 1, 2, "2", 1680, 5000}, Case{"mm", 3, 2, "60", 2520, 3400},
                          Case{"cm", 2, 1, "2", 1680, 4000}, Case{"mm", 1, 1, "10", 840, 5000}}) {
      Circle(s, c.unit, c.r, c.question);
      EXPECT_EQ(s.ExpectedAnswers[0], c.expected) << c.unit << c.r;
      EXPECT_EQ(s.lblda[0].Caption(), c.question == 1 ? "Bán kính r =" : "Đường kính d =");
      EXPECT_EQ(s.lblda[2].Caption(), c.unit);
      const int centre = s.shChamDo[0].Left() + s.shChamDo[0].Width() / 2;
      EXPECT_EQ(centre - c.radius, c.leftmost) << c.unit << c.r;
      EXPECT_EQ(FirstOverlap(BoardItems(s)), "") << c.unit << c.r;
    }
    Png(s, "DoBanKinh_mm");
    EXPECT_EQ(openedMode, 27);
    // "06" for an expected 6 is right: the numbers are compared.
    Circle(s, "cm", 3, 2);
    EXPECT_EQ(s.LblYc.Caption(), "Bạn hãy điền đường kính thích hợp của hình tròn vào ô trống");
    s.TxtDo.SetFocus();
    Type("06");
    const int score = gScore.Score;
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, score + 5);
    // A question other than the radius and the diameter is asked as the radius, with its own
    // text and expected number: nothing of the diameter question before stays.
    Circle(s, "cm", 3, 3);
    EXPECT_EQ(s.lblda[0].Caption(), "Bán kính r =");
    EXPECT_EQ(s.LblYc.Caption(), "Bạn hãy điền bán kính thích hợp của hình tròn vào ô trống");
    EXPECT_EQ(s.ExpectedAnswers[0], "3");
    // The hint fills the box and costs a point; the check after it does not score.
    gScore.Score = 4;
    Press(s, kHint);
    EXPECT_EQ(s.TxtDo.Text(), "3");
    EXPECT_EQ(gScore.Score, 3);
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, 3);
    // Turning the ruler: pictures 2, 3, 1, ...
    Circle(s, "cm", 1, 1);
    const char* const turns[] = {"thuoccm2.svg", "thuoccm3.svg", "thuoccm1.svg", "thuoccm2.svg"};
    for (const char* picture : turns) {
      driver.DblClick(s.ImgRulers);
      EXPECT_EQ(s.ImgRulers.Picture()->Path().filename().string(), picture);
    }
  });
}

// Dropped anywhere over and far beyond the board, the ruler ends with all of it on the board,
// in each of its three turns.
TEST_F(RadiusTest, TheRulerAlwaysEndsOnTheBoard) {
  Play<frmDoBanKinh>("G3204", [&](frmDoBanKinh& s) {
    for (int turn = 0; turn < 3; ++turn) {
      driver.DblClick(s.ImgRulers);
      ExpectEveryDropEndsOnBoard(s.ImgRulers, s.Pic);
    }
    // Dropped far left and below, it comes to the board's bottom left corner.
    DropToolAt(s.ImgRulers, -9000, 9000);
    EXPECT_EQ(s.ImgRulers.Left(), 0);
    EXPECT_EQ(s.ImgRulers.Top() + s.ImgRulers.Height(), s.Pic.Height());
  });
}

}  // namespace
}  // namespace ard::measuretest
