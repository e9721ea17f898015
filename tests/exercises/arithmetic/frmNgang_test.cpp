// frmNgang played as a pupil plays it: both styles, the remainder, the digit hint and the
// counting picture, Reset, Continue and the teacher's problem.
#include "arithmetic_support.h"

#include "exercises/arithmetic/frmNgang.h"
#include "platform/ui/Keys.h"
#include "shell/frame/ScreenLook.h"

namespace ard::arithtest {
namespace {

using Texts = std::vector<std::string>;
constexpr uint32_t kWrong = 8421631;

class NgangScreen : public ArithmeticTest {
 protected:
  void Play(const char* subCode, std::function<void(frmNgang&)> play) {
    gDispatch.CurrentAction = gDispatch.CurrentSubCode = subCode;
    bool ran = false;
    driver.ExpectModal("frmNgang", [&](ui::Form& f) {
      ran = true;
      play(static_cast<frmNgang&>(f));
      if (f.Loaded()) f.Unload();
    });
    EXPECT_TRUE(OpenScreen("frmNgang"));
    EXPECT_TRUE(ran);
  }
  // The visible badges of the counting picture, in order: "x" crossed out, else the number.
  static Texts Badges(const frmNgang& s) {
    Texts marks;
    for (const ui::Image& b : s.picNumber) {
      if (!b.Visible() || !b.Picture()) continue;
      const std::string stem = b.Picture()->Path().stem().string();
      marks.push_back(stem == "delete" ? "x" : stem);
    }
    return marks;
  }
};

TEST_F(NgangScreen, DivisionWithARemainderIsPlainWithBoxesAfterDu) {
  Play("P2241", [&](frmNgang& s) {
    Give(s, [] { Whole(3, 17, 5); });
    EXPECT_EQ(s.BoxStyle(), 2);
    EXPECT_EQ(s.lblPT.Caption(), ":");
    ASSERT_EQ(s.ExpectedAnswers, (Texts{"3", "2"}));
    EXPECT_TRUE(s.lblDu.Visible());
    EXPECT_EQ(s.lblDu.Caption(), "dư");
    EXPECT_TRUE(s.shKe[1].Visible());
    // Left to right: 17, ":", 5, "=", the result box, "dư", the remainder box.
    EXPECT_LT(s.lblTH1.Left() + s.lblTH1.Width(), s.lblPT.Left());
    EXPECT_LT(s.lblTH2.Left() + s.lblTH2.Width(), s.lblDauBang.Left());
    EXPECT_LT(s.lblDauBang.Left() + s.lblDauBang.Width(), s.txtKetQua[0].Left());
    EXPECT_EQ(s.lblDu.Left(), s.shKe[0].Left() + s.shKe[0].Width() + 120);
    EXPECT_EQ(s.txtKetQua[1].Left(), s.lblDu.Left() + s.lblDu.Width() + 120);
    for (const ui::Image& img : s.imgBGNumber) EXPECT_FALSE(img.Visible());
    Type("32");
    Press(s, kCheck);
    EXPECT_EQ(gScore.Score, 5);
    EXPECT_EQ(s.imgWR.Picture()->Path().stem(), "Dungroi");
  });
}

TEST_F(NgangScreen, SmallProblemsStandOnPictures) {
  Play("P2241", [&](frmNgang& s) {
    Give(s, [] { Whole(0, 12, 7); });
    EXPECT_EQ(s.BoxStyle(), 1);
    ASSERT_EQ(s.ExpectedAnswers, (Texts{"1", "9"}));
    for (const ui::Image& img : s.imgBGNumber) {
      EXPECT_TRUE(img.Visible());
      EXPECT_TRUE(img.Picture());
    }
    EXPECT_EQ(s.txtKetQua[0].Width(), 320);
    EXPECT_EQ(s.txtKetQua[1].Left(), s.txtKetQua[0].Left() + 320);
    EXPECT_EQ(s.txtKetQua[1].BackColor(), s.txtKetQua[0].BackColor());  // box 1 takes box 0's look
    // Each number centred on its picture; the answer boxes on the third.
    const ui::Image& first = s.imgBGNumber[0];
    EXPECT_EQ(s.lblTH1.Left(), first.Left() + (first.Width() - s.lblTH1.Width()) / 2);
    EXPECT_EQ(s.lblPT.Left(), first.Left() + first.Width());
    const ui::Image& answer = s.imgBGNumber[2];
    EXPECT_EQ(s.txtKetQua[0].Left(), answer.Left() + (answer.Width() - 640) / 2);
    Type("1");
    EXPECT_EQ(Focused(s), 1);
    Type("9");
    EXPECT_EQ(Focused(s), 1);  // the row is full
    EXPECT_EQ(Boxes(s), (Texts{"1", "9"}));

    Give(s, [] { Whole(0, 12345, 1); });
    EXPECT_EQ(s.BoxStyle(), 2);
    EXPECT_EQ(s.BoxCount(), 5);
    EXPECT_EQ(s.txtKetQua[0].Width(), 220);
  });
}

TEST_F(NgangScreen, TypingRunsRightAndComesBackToAnEmptyBox) {
  Play("P2241", [&](frmNgang& s) {
    Give(s, [] { Whole(2, 125, 8); });  // 1000: four boxes
    driver.Key(ui::VK_END);
    EXPECT_EQ(Focused(s), 3);
    Type("0");
    EXPECT_EQ(Focused(s), 2);  // the last box goes back to the empty one on its left
    driver.Key(ui::VK_HOME);
    Type("10");
    EXPECT_EQ(Focused(s), 2);
    Type("0");
    EXPECT_EQ(Boxes(s), (Texts{"1", "0", "0", "0"}));
    // Backspace empties the box on the right; the focus comes back to the box it was pressed in,
    // and the pad fills the emptied box.
    driver.Key(ui::VK_LEFT);
    EXPECT_EQ(Focused(s), 1);
    driver.Key(ui::VK_BACK);
    EXPECT_EQ(Boxes(s), (Texts{"1", "0", "", "0"}));
    EXPECT_EQ(Focused(s), 1);
    EXPECT_EQ(s.txtKetQua[1].Text(), "0");
    EXPECT_EQ(s.CurrentBox, 2);
    Pad(s, {"0"});
    EXPECT_EQ(Boxes(s), (Texts{"1", "0", "0", "0"}));
    driver.Key(ui::VK_RIGHT);
    driver.Key(ui::VK_RIGHT);
    EXPECT_EQ(Focused(s), 3);
    Type("x");  // only digits
    EXPECT_EQ(s.txtKetQua[3].Text(), "0");
  });
}

TEST_F(NgangScreen, APartlyFilledCheckIsWrongAndALaterRightOneScoresNothing) {
  Play("P2241", [&](frmNgang& s) {
    Give(s, [] { Whole(0, 12, 7); });
    gScore.RightInRow = 3;
    Type("1");
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.RightInRow, 0);
    EXPECT_EQ(gScore.Score, 0);
    // Light red does not read on the picture style's cyan box: its readable shade.
    const uint32_t wrong = ReadableOn(kWrong, 0xFDE906, true);
    EXPECT_NE(wrong, kWrong);
    EXPECT_EQ(s.txtKetQua[1].ForeColor(), wrong);
    EXPECT_NE(s.txtKetQua[0].ForeColor(), wrong);
    EXPECT_TRUE(s.lblKQDung.Visible());
    EXPECT_EQ(s.lblKQDung.Caption(), "19");
    EXPECT_FALSE(s.lblDuDung.Visible());  // no remainder to show
    Type("9");  // swallowed while the picture shows
    EXPECT_EQ(s.txtKetQua[1].Text(), "");
    Press(s, kReset);
    EXPECT_EQ(s.txtKetQua[1].ForeColor(), 0xFF0000u);  // the picture style's blue again
    EXPECT_TRUE(s.swfdayso.Visible());
    EXPECT_FALSE(s.btnFlash[kCheck].Visible());  // Reset keeps Check locked
    Type("19");
    s.CheckAnswer();
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_TRUE(s.imgWR.Visible());
    EXPECT_EQ(gScore.Score, 0);
  });
}

TEST_F(NgangScreen, HintOnASmallSubtractionOpensTheCountingPicture) {
  Play("P2241", [&](frmNgang& s) {
    gScore.Score = 4;
    Give(s, [] { Whole(1, 7, 3); });
    EXPECT_TRUE(s.lblTru.Visible());
    EXPECT_FALSE(s.lblPT.Visible());
    Press(s, kHint);
    EXPECT_EQ(gScore.Score, 3);
    ASSERT_TRUE(s.PicDem.Visible());
    EXPECT_EQ(s.lblSS.Caption(), "7");
    EXPECT_EQ(s.lblSS1.Caption(), "3");
    EXPECT_TRUE(s.lblHTru.Visible());
    EXPECT_FALSE(s.lblHCong.Visible());
    EXPECT_EQ(Badges(s), (Texts{"x", "x", "x", "1", "2", "3", "4"}));
    EXPECT_EQ(s.txtKetQua[0].Text(), "");  // no digit given away
    // While it is open, Check does nothing and any press only closes it.
    s.btnFlash[kCheck].RaiseCommand("2", "");
    EXPECT_FALSE(s.picUnderTTip.Visible());
    s.btnFlash[kCheck].RaiseCommand("btnCheck", "");
    EXPECT_FALSE(s.PicDem.Visible());
    EXPECT_EQ(gScore.CheckCount, 0);
    EXPECT_EQ(Focused(s), 0);
    // A click on the picture closes it too; every opening costs a point.
    Press(s, kHint);
    EXPECT_EQ(gScore.Score, 2);
    driver.MouseDown(s.PicDem, ui::kLeftButton, 0, 600, 4800);  // beside the strips
    driver.MouseUp(s.PicDem, ui::kLeftButton, 0, 600, 4800);
    EXPECT_FALSE(s.PicDem.Visible());
  });
}

TEST_F(NgangScreen, CountingPictureOfTenTakeZeroAndOfZeroPlusZero) {
  Play("P2241", [&](frmNgang& s) {
    Give(s, [] { Whole(1, 10, 0); });
    Press(s, kHint);
    EXPECT_EQ(Badges(s), (Texts{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    EXPECT_TRUE(s.imgDem[0].Visible());
    EXPECT_FALSE(s.imgDem[1].Visible());
    s.CloseCountingPanel();
    Give(s, [] { Whole(0, 0, 0); });
    Press(s, kHint);
    EXPECT_TRUE(s.PicDem.Visible());
    EXPECT_TRUE(s.lblHCong.Visible());
    EXPECT_FALSE(s.imgDem[0].Visible());
    EXPECT_FALSE(s.imgDem[1].Visible());
    EXPECT_TRUE(Badges(s).empty());
  });
}

TEST_F(NgangScreen, HintOnALargerProblemGivesTheCurrentDigit) {
  Play("P2241", [&](frmNgang& s) {
    Give(s, [] { Whole(0, 23, 5); });
    Press(s, kHint);  // at no points the hint is free
    EXPECT_EQ(gScore.Score, 0);
    EXPECT_FALSE(s.PicDem.Visible());
    EXPECT_EQ(Boxes(s), (Texts{"2", ""}));
    EXPECT_EQ(Focused(s), 1);
    Press(s, kHint);
    EXPECT_EQ(Boxes(s), (Texts{"2", "8"}));
  });
}

TEST_F(NgangScreen, SubCode4156GivesTheZerosBackButNotToATeachersProblem) {
  Play("4156", [&](frmNgang& s) {
    ASSERT_GE(gProblem.ProblemOption, 1);
    int64_t scale = 1;
    for (int k = 0; k < gProblem.ProblemOption; ++k) scale *= 10;
    EXPECT_EQ(s.lblPT.Caption(), ":");
    EXPECT_EQ(s.lblTH1.Caption(), std::to_string(gProblem.Operand1 * scale));
    EXPECT_EQ(s.lblTH2.Caption(), std::to_string(gProblem.Operand2 * scale));
    Give(s, [] {
      Whole(3, 24, 3);
      gProblem.ProblemOption = 2;
    });
    EXPECT_EQ(s.lblTH1.Caption(), "24");
    EXPECT_EQ(s.ExpectedAnswers, (Texts{"8"}));
  });
}

TEST_F(NgangScreen, ContinueAndTeacherData) {
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  Play("P2241", [&](frmNgang& s) {
    teacherProblem = [] { Whole(3, 2400, 300); };
    Press(s, kTeacherData);
    EXPECT_EQ(dialogCodes.back(), "07");
    EXPECT_EQ(s.lblTH1.Caption(), "2400");
    EXPECT_EQ(s.ExpectedAnswers, (Texts{"8"}));
    EXPECT_EQ(s.BoxCount(), 1);
    Type("8");
    Press(s, kCheck);
    EXPECT_EQ(gScore.Score, 5);
    Press(s, kContinue);
    EXPECT_EQ(s.lblPT.Caption(), "x");  // P2241 multiplies
    EXPECT_FALSE(s.imgWR.Visible());
    EXPECT_TRUE(s.btnFlash[kCheck].Visible());
    EXPECT_EQ(s.BoxCount(), static_cast<int>(std::to_string(int64_t{gProblem.Operand1} * gProblem.Operand2).size()));
    EXPECT_EQ(Focused(s), 0);
  });
}

}  // namespace
}  // namespace ard::arithtest
