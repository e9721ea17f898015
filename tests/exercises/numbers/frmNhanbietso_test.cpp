// The number recognition board played from its action codes: pictures counted aloud, a card
// dragged into the slot, the check, the paging of the cards, Recycle, Reset and Continue.
#include <gtest/gtest.h>

#include "board_support.h"
#include "exercises/numbers/frmNhanbietso.h"

namespace ard::boardtest {
namespace {

constexpr int kW = 850, kH = 900;

class NhanbietsoTest : public BoardTest {
 protected:
  // Grabs card i at its middle and lets it go with its top left corner at (left, top).
  void DropCard(frmNhanbietso& s, int i, int left, int top) {
    ui::Label& card = s.lblso[i];
    const float gx = static_cast<float>(card.Width()) / 2, gy = static_cast<float>(card.Height()) / 2;
    driver.MouseDown(card, ui::kLeftButton, 0, gx, gy);
    driver.MouseMove(card, ui::kLeftButton, 0, gx + static_cast<float>(left - card.Left()),
                     gy + static_cast<float>(top - card.Top()));
    driver.MouseUp(card, ui::kLeftButton, 0, gx, gy);
  }
};

TEST_F(NhanbietsoTest, CountCardSlotAndCheck) {
  PlayCode<frmNhanbietso>("N1150", [&](frmNhanbietso& s) {
    EXPECT_EQ(s.ImgSelect.Count(), 8);
    EXPECT_FALSE(s.swfdayso.Visible());
    EXPECT_EQ(s.lblso[0].Caption(), "1");
    Press(s, kCheck);  // an empty slot: nothing
    EXPECT_FALSE(s.imgWR.Visible());
    for (int i = 0; i < 3; ++i) DropFromPalette(s, i, s.picDem1, i, 0, kW, kH);
    EXPECT_EQ(s.Spoken, (std::vector<int>{1, 2, 3}));
    DropCard(s, 2, s.imgso.Left() + 200, s.imgso.Top() + 100);
    EXPECT_EQ(s.imgso.Tag(), "3");
    EXPECT_EQ(PictureStem(s.imgso), "so3");
    EXPECT_EQ(s.lblso[2].Left(), 720);  // back home
    Press(s, kCheck);
    EXPECT_EQ(PictureStem(s.imgWR), "rightAnser");
    EXPECT_FALSE(s.btnFlash[PictureBoardScreen::kSound].Visible());
    Png(s, "nhanbietso_right.png");
    Press(s, kReset);  // empties the slot, brings the sound back
    EXPECT_EQ(s.imgso.Tag(), "");
    EXPECT_TRUE(s.btnFlash[PictureBoardScreen::kSound].Visible());
    // On the slot's right edge still counts; outside only goes home.
    DropCard(s, 3, s.imgso.Left() + s.imgso.Width(), s.imgso.Top() + s.imgso.Height());
    EXPECT_EQ(s.imgso.Tag(), "4");
    Press(s, kCheck);
    EXPECT_EQ(PictureStem(s.imgWR), "wrongAnser");
    EXPECT_TRUE(s.lblDA.Visible());
    EXPECT_EQ(s.lblDA.Caption(), "3");
    Png(s, "nhanbietso_wrong.png");
    Press(s, kReset);
    DropCard(s, 0, s.imgso.Left() + s.imgso.Width() + 15, s.imgso.Top());
    EXPECT_EQ(s.imgso.Tag(), "");
    // Recycle after a move deletes the moved picture; a single picture goes unselected.
    MovePicture(s, 0, 1, s.picDem1, 4, 4, kW, kH);
    Press(s, PictureBoardScreen::kRecycle);
    EXPECT_EQ(s.BoardCount(0), 2);
    EXPECT_EQ(Shown(s.imgDem1), 2);
    Press(s, PictureBoardScreen::kRecycle);  // nothing selected any more
    EXPECT_EQ(s.BoardCount(0), 2);
    MovePicture(s, 0, 1, s.picDem1, 4, 3, kW, kH);
    Press(s, PictureBoardScreen::kRecycle);
    Press(s, PictureBoardScreen::kRecycle);
    EXPECT_EQ(s.BoardCount(0), 0);
    EXPECT_FALSE(s.imgDem1[0].Visible());
    // Recycle and Sound dragged onto the board leave nothing there.
    driver.DragTo(s.btnFlash[PictureBoardScreen::kSound], s.picDem1, 100, 100);
    driver.DragTo(s.btnFlash[PictureBoardScreen::kRecycle], s.picDem1, 100, 100);
    EXPECT_EQ(s.BoardCount(0), 0);
    EXPECT_EQ(Shown(s.imgDem1), 0);
    EXPECT_TRUE(s.SpeechOn);  // dropped on the board, not on itself: no switch
  });
}

TEST_F(NhanbietsoTest, PagingContinueAndTheAlternatingCode) {
  PlayCode<frmNhanbietso>("N1150", [&](frmNhanbietso& s) {
    driver.Click(s.lblSau);  // 1-5: no previous page
    EXPECT_EQ(s.lblso[0].Caption(), "1");
    for (int i = 0; i < 4; ++i) driver.Click(s.lblTruoc);
    EXPECT_EQ(s.lblso[0].Caption(), "16");
    EXPECT_EQ(s.lblso[4].Caption(), "20");
    driver.Click(s.lblSau);
    EXPECT_EQ(s.lblso[0].Tag(), "11");
    DropFromPalette(s, 0, s.picDem1, 0, 0, kW, kH);
    DropCard(s, 0, s.imgso.Left() + 10, s.imgso.Top() + 10);
    Press(s, kCheck);
    Press(s, kNext);  // a new board, the card page stays, the sound comes back
    EXPECT_EQ(s.BoardCount(0), 0);
    EXPECT_EQ(s.imgso.Tag(), "");
    EXPECT_FALSE(s.imgWR.Visible());
    EXPECT_EQ(s.lblso[0].Tag(), "11");
    EXPECT_TRUE(s.btnFlash[PictureBoardScreen::kSound].Visible());
    EXPECT_EQ(gScore.ProblemCount, 2);  // one per board, not two
    for (int i = 0; i < 3; ++i) Press(s, kNext);
    int asked = 0;
    driver.ExpectModal("Dialog", [&](ui::Form& f) {
      ++asked;
      driver.Click(f, "cmdCo");
    });
    Press(s, kNext);
    EXPECT_EQ(asked, 1);
  });
  // N1126 alternates this board with the pupil's counting screen (not registered here).
  bool board = false;
  driver.ExpectModal("frmNhanbietso", [&](ui::Form& f) {
    board = true;
    f.Unload();
  });
  for (int i = 0; i < 2 && !board; ++i) StartActivity("N1126");
  EXPECT_TRUE(board);
}

}  // namespace
}  // namespace ard::boardtest
