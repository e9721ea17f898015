// The teacher's counting board played from its action codes: pictures dragged on, moved,
// deleted, the count spoken and checked, the buttons, the continue question.
#include <gtest/gtest.h>

#include "board_support.h"
#include "exercises/numbers/frmDemGV.h"
#include "tests/support/FrameGeometry.h"
#include "shell/services/Layout.h"

namespace ard::boardtest {
namespace {

constexpr int kCell = 950;

class DemGVTest : public BoardTest {};

TEST_F(DemGVTest, CountingBoardFromBothCodes) {
  for (const char* code : {"1101g", "1201g"}) {
    SCOPED_TRACE(code);
    StartScreens(23, &RegisterBoardScreens);
    PlayCode<frmDemGV>(code, [&](frmDemGV& s) {
      EXPECT_EQ(gDispatch.CurrentAction, code);
      EXPECT_EQ(s.ImgSelect.Count(), 8);
      for (const ui::Image& p : s.ImgSelect) EXPECT_TRUE(p.Picture()) << p.Tag();
      EXPECT_EQ(s.BoardCount(0), 0);
      EXPECT_FALSE(s.imgDem[0].Visible());
      // An empty board and 0 check right.
      driver.Type(s, "txtKetQua", "0");
      Press(s, kCheck);
      EXPECT_EQ(PictureStem(s.imgWR), "rightAnser");
      EXPECT_FALSE(s.btnFlash[PictureBoardScreen::kSound].Visible());
      EXPECT_EQ(gScore.Score, 0);
      Press(s, kReset);
      EXPECT_TRUE(s.btnFlash[PictureBoardScreen::kSound].Visible());
      EXPECT_EQ(s.txtKetQua.Text(), "");

      DropFromPalette(s, 0, s.picDem, 0, 0, kCell, kCell);
      DropFromPalette(s, 3, s.picDem, 2, 1, kCell, kCell);
      DropFromPalette(s, 5, s.picDem, 7, 3, kCell, kCell);
      EXPECT_EQ(s.BoardCount(0), 3);
      EXPECT_EQ(Shown(s.imgDem), 3);
      EXPECT_EQ(s.imgDem[1].Left(), 2 * kCell + 30);
      EXPECT_EQ(s.imgDem[1].Top(), kCell + 30);
      EXPECT_EQ(s.imgDem[1].Tag(), s.ImgSelect[3].Tag());
      EXPECT_EQ(s.Spoken, (std::vector<int>{1, 2, 3}));
      EXPECT_TRUE(s.shOver.Visible());  // marks the picture just placed
      Png(s, std::string("demgv_") + code + ".png");

      // A drop on a taken cell adds nothing; the count is spoken unchanged.
      DropFromPalette(s, 1, s.picDem, 2, 1, kCell, kCell);
      EXPECT_EQ(s.BoardCount(0), 3);
      EXPECT_EQ(s.Spoken.back(), 3);
      EXPECT_EQ(s.Dragged(), nullptr);  // refused: no longer selected

      driver.Type(s, "txtKetQua", "x4");  // letters are swallowed
      EXPECT_EQ(s.txtKetQua.Text(), "4");
      Press(s, kCheck);
      EXPECT_EQ(PictureStem(s.imgWR), "wrongAnser");
      driver.Type(s, "txtKetQua", "3");  // blocked while the feedback shows
      EXPECT_EQ(s.txtKetQua.Text(), "4");
      EXPECT_TRUE(s.swfWR.Visible());
      // The feedback stands in the pad's place, clear of the palette, the board and the box.
      for (const ui::Control* c : std::initializer_list<const ui::Control*>{&s.swfWR, &s.imgWR}) {
        EXPECT_TRUE(c->Visible()) << c->Name();
        EXPECT_EQ(screentest::CoveredBy(s, *c), std::vector<std::string>{}) << c->Name();
        EXPECT_LE(screentest::RectOf(*c).b, screentest::BarPlate().t) << c->Name();
      }
      gSettings.FeedbackStyle = 2;      // with the picture alone the palette shows, and gives nothing
      Press(s, kReset);
      driver.Type(s, "txtKetQua", "4");
      Press(s, kCheck);
      DropFromPalette(s, 0, s.picDem, 4, 0, kCell, kCell);
      EXPECT_EQ(s.BoardCount(0), 3);
      gSettings.FeedbackStyle = 1;
      Press(s, kReset);
      Pad(s, {"3"});
      Press(s, kCheck);
      EXPECT_EQ(PictureStem(s.imgWR), "rightAnser");
      Press(s, kReset);
      Press(s, kClose);
    });
  }
}

TEST_F(DemGVTest, MoveRecycleAndTheSoundSwitch) {
  PlayCode<frmDemGV>("1101g", [&](frmDemGV& s) {
    for (int c = 0; c < 5; ++c) DropFromPalette(s, c, s.picDem, c, 0, kCell, kCell);
    ASSERT_EQ(s.BoardCount(0), 5);
    // A moved picture dropped on its own cell stays; moved to a free cell it goes there.
    MovePicture(s, 0, 4, s.picDem, 4, 0, kCell, kCell);
    EXPECT_EQ(s.imgDem[4].Left(), 4 * kCell + 30);
    MovePicture(s, 0, 4, s.picDem, 6, 2, kCell, kCell);
    EXPECT_EQ(s.imgDem[4].Left(), 6 * kCell + 30);
    EXPECT_EQ(s.BoardCount(0), 5);
    // Deleting picture 2 of 5: instance 4 moves into its place.
    const std::string lastFile = s.imgDem[4].Tag();
    MovePicture(s, 0, 2, s.picDem, 2, 0, kCell, kCell);  // select it by a drag onto its own cell
    Press(s, PictureBoardScreen::kRecycle);
    EXPECT_EQ(s.BoardCount(0), 4);
    EXPECT_EQ(Shown(s.imgDem), 4);
    EXPECT_EQ(s.imgDem.Count(), 4);
    EXPECT_EQ(s.imgDem[2].Tag(), lastFile);
    EXPECT_EQ(s.imgDem[2].Left(), 6 * kCell + 30);
    // After a palette drop the Recycle deletes nothing.
    DropFromPalette(s, 0, s.picDem, 0, 3, kCell, kCell);
    Press(s, PictureBoardScreen::kRecycle);
    EXPECT_EQ(s.BoardCount(0), 5);
    // The Recycle and Sound buttons dragged onto the board leave nothing there.
    DropFromPalette(s, 1, s.picDem, 2, 1, kCell, kCell);
    driver.DragTo(s.btnFlash[PictureBoardScreen::kRecycle], s.picDem, 5 * kCell + 10, 3 * kCell + 10);
    driver.DragTo(s.btnFlash[PictureBoardScreen::kSound], s.picDem, 5 * kCell + 10, 2 * kCell + 10);
    EXPECT_EQ(s.BoardCount(0), 6);
    EXPECT_EQ(Shown(s.imgDem), 6);
    // Speech off: nothing spoken; on again from the next drop.
    const size_t spoken = s.Spoken.size();
    Press(s, PictureBoardScreen::kSound);
    EXPECT_FALSE(s.SpeechOn);
    EXPECT_EQ(s.btnFlash[PictureBoardScreen::kSound].FrameNum(), 1);
    DropFromPalette(s, 2, s.picDem, 3, 3, kCell, kCell);
    EXPECT_EQ(s.Spoken.size(), spoken);
    Press(s, PictureBoardScreen::kSound);
    DropFromPalette(s, 2, s.picDem, 4, 3, kCell, kCell);
    EXPECT_EQ(s.Spoken.back(), 8);
    EXPECT_EQ(s.BoardCount(0), 8);
  });
}

TEST_F(DemGVTest, FullBoardOffTheBoardAndDeletingTheOnlyPicture) {
  PlayCode<frmDemGV>("1101g", [&](frmDemGV& s) {
    DropFromPalette(s, 0, s.picDem, 0, 0, kCell, kCell);
    Press(s, PictureBoardScreen::kRecycle);  // a palette selection: nothing deleted
    MovePicture(s, 0, 0, s.picDem, 0, 0, kCell, kCell);
    Press(s, PictureBoardScreen::kRecycle);
    EXPECT_EQ(s.BoardCount(0), 0);
    EXPECT_FALSE(s.imgDem[0].Visible());
    DropFromPalette(s, 1, s.picDem, 1, 1, kCell, kCell);  // reuses instance 0
    EXPECT_EQ(s.Spoken.back(), 1);
    EXPECT_TRUE(s.imgDem[0].Visible());
    // Off the board: a drop on the form changes nothing.
    driver.DragTo(s.ImgSelect[2], s, 600, 8000);
    EXPECT_EQ(s.BoardCount(0), 1);
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 8; ++c) DropFromPalette(s, (r + c) % 8, s.picDem, c, r, kCell, kCell);
    EXPECT_EQ(s.BoardCount(0), 32);
    EXPECT_EQ(Shown(s.imgDem), 32);
    EXPECT_EQ(s.Spoken.back(), 32);
    MovePicture(s, 0, 5, s.picDem, 0, 0, kCell, kCell);  // full: not even a move
    EXPECT_EQ(s.BoardCount(0), 32);
    EXPECT_EQ(s.Spoken.back(), 32);
    Png(s, "demgv_full.png");
    driver.Type(s, "txtKetQua", "32");
    Press(s, kCheck);
    EXPECT_EQ(PictureStem(s.imgWR), "rightAnser");
    Press(s, kNext);
    EXPECT_EQ(s.BoardCount(0), 0);
    EXPECT_EQ(Shown(s.imgDem), 0);
    EXPECT_EQ(s.txtKetQua.Text(), "");
    EXPECT_FALSE(s.imgWR.Visible());
    EXPECT_TRUE(s.btnFlash[PictureBoardScreen::kSound].Visible());
  });
}

TEST_F(DemGVTest, TheQuestionComesAtTheSixthContinueAndNoGoesBack) {
  int messages = 0;
  DispatchHost host;
  host.ShowMessage = [&](const std::string&, const std::string&) { ++messages; };
  SetDispatchHost(host);
  PlayCode<frmDemGV>("1101g", [&](frmDemGV& s) {
    for (int i = 0; i < 5; ++i) Press(s, kNext);
    EXPECT_EQ(gScore.ProblemCount, 5);
    driver.ExpectModal("Dialog", [&](ui::Form& f) { driver.Click(f, "cmdKhong"); });
    Press(s, kNext);
    EXPECT_FALSE(s.Loaded());
  });
  EXPECT_EQ(messages, 0);
}

}  // namespace
}  // namespace ard::boardtest
