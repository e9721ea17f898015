// The teacher's comparison board and addition and subtraction board, played from their action
// codes: both boards filled, pictures moved within and across, deleted, the counts and the
// expression followed, the sign or the result checked, the continue question.
#include <gtest/gtest.h>

#include "board_support.h"
#include "exercises/numbers/frmCongHinhGV.h"
#include "exercises/numbers/frmSoSanhGV.h"

namespace ard::boardtest {
namespace {

constexpr int kW = 850, kH = 900;

class TwoBoardsTest : public BoardTest {
 protected:
  template <class Screen>
  void Fill(Screen& s, int left, int right) {
    for (int i = 0; i < left; ++i) DropFromPalette(s, i % 4, s.PicDem, i % 4, i / 4, kW, kH);
    for (int i = 0; i < right; ++i) DropFromPalette(s, i % 4, s.picDem1, i % 4, i / 4, kW, kH);
  }
};

TEST(SoSanhSign, ExpectedSignOfTwoCounts) {
  EXPECT_EQ(frmSoSanhGV::ExpectedSign(0, 0), "=");
  EXPECT_EQ(frmSoSanhGV::ExpectedSign(3, 5), "<");
  EXPECT_EQ(frmSoSanhGV::ExpectedSign(5, 3), ">");
}

TEST_F(TwoBoardsTest, ComparisonBoardFromBothCodes) {
  for (const char* code : {"1102g", "1202g"}) {
    SCOPED_TRACE(code);
    StartScreens(23, &RegisterBoardScreens);
    PlayCode<frmSoSanhGV>(code, [&](frmSoSanhGV& s) {
      EXPECT_EQ(s.ImgSelect.Count(), 4);
      EXPECT_EQ(s.lblSS.Caption(), "0");
      // Two empty boards: "=" is right, "<" wrong.
      Pad(s, {"<"});
      Press(s, kCheck);
      EXPECT_EQ(PictureStem(s.imgWR), "wrongAnser");
      Press(s, kReset);
      Pad(s, {"="});
      Press(s, kCheck);
      EXPECT_EQ(PictureStem(s.imgWR), "rightAnser");
      EXPECT_TRUE(s.btnFlash[PictureBoardScreen::kSound].Visible());  // the sound stays
      Press(s, kReset);
      Fill(s, 3, 5);
      EXPECT_EQ(s.lblSS.Caption(), "3");
      EXPECT_EQ(s.lblSS1.Caption(), "5");
      EXPECT_EQ(s.Spoken, (std::vector<int>{1, 2, 3, 1, 2, 3, 4, 5}));
      driver.Type(s, "txtKetQua", "a>");  // only signs
      EXPECT_EQ(s.txtKetQua.Text(), ">");
      Press(s, kCheck);
      EXPECT_EQ(PictureStem(s.imgWR), "wrongAnser");
      Press(s, kReset);
      driver.Type(s, "txtKetQua", "<");
      Press(s, kCheck);
      EXPECT_EQ(PictureStem(s.imgWR), "rightAnser");
      Png(s, std::string("sosanhgv_") + code + ".png");
      Press(s, kReset);
      // A left-board picture dropped on the right board moves nothing; Recycle then deletes it
      // from the left board.
      MovePicture(s, 0, 1, s.picDem1, 3, 4, kW, kH);
      EXPECT_EQ(s.BoardCount(0), 3);
      EXPECT_EQ(s.BoardCount(1), 5);
      Press(s, PictureBoardScreen::kRecycle);
      EXPECT_EQ(s.BoardCount(0), 2);
      EXPECT_EQ(s.lblSS.Caption(), "2");
      // A move within a board clears the selection: Recycle deletes nothing more.
      MovePicture(s, 1, 0, s.picDem1, 3, 3, kW, kH);
      Press(s, PictureBoardScreen::kRecycle);
      EXPECT_EQ(s.BoardCount(1), 5);
      Press(s, kNext);  // a new board: the sign box is cleared with it
      EXPECT_EQ(s.txtKetQua.Text(), "");
      EXPECT_EQ(s.lblSS.Caption(), "0");
      EXPECT_EQ(s.BoardCount(0) + s.BoardCount(1), 0);
    });
  }
}

TEST_F(TwoBoardsTest, ComparisonBoardFullAndTheOnlyPictureDeleted) {
  PlayCode<frmSoSanhGV>("1102g", [&](frmSoSanhGV& s) {
    DropFromPalette(s, 0, s.PicDem, 0, 0, kW, kH);
    const size_t spoken = s.Spoken.size();
    driver.Drag(s.imgDem[0], s.btnFlash[PictureBoardScreen::kRecycle]);  // dragged onto the bin
    EXPECT_EQ(s.lblSS.Caption(), "0");
    EXPECT_EQ(s.Spoken.size(), spoken);  // nothing spoken
    for (int i = 0; i < 21; ++i) DropFromPalette(s, i % 4, s.PicDem, i % 4, (i / 4) % 5, kW, kH);
    EXPECT_EQ(s.BoardCount(0), 20);
    EXPECT_EQ(Shown(s.imgDem), 20);
    DropFromPalette(s, 0, s.PicDem, 3, 4, kW, kH);
    EXPECT_EQ(s.BoardCount(0), 20);
    EXPECT_EQ(s.Spoken.back(), 20);
  });
}

TEST_F(TwoBoardsTest, ComparisonQuestionAfterFiveContinues) {
  PlayCode<frmSoSanhGV>("1102g", [&](frmSoSanhGV& s) {
    EXPECT_EQ(gScore.ProblemCount, 1);  // the first board, once
    for (int i = 0; i < 4; ++i) Press(s, kNext);
    EXPECT_EQ(gScore.ProblemCount, 5);
    int asked = 0;
    driver.ExpectModal("Dialog", [&](ui::Form& f) {
      ++asked;
      driver.Click(f, "cmdCo");
    });
    Press(s, kNext);
    EXPECT_EQ(asked, 1);
  });
}

TEST_F(TwoBoardsTest, AdditionBoardFromItsCodes) {
  for (const char* code : {"1103g", "1105g"}) {
    SCOPED_TRACE(code);
    StartScreens(23, &RegisterBoardScreens);
    PlayCode<frmCongHinhGV>(code, [&](frmCongHinhGV& s) {
      EXPECT_EQ(s.Operation(), 0);
      EXPECT_EQ(s.lblTitle.Caption(), "Học cộng 2 số bằng hình ảnh:");
      EXPECT_TRUE(s.lblDau.Visible());
      EXPECT_FALSE(s.lblTru.Visible());
      EXPECT_FALSE(s.btnFlash[PictureBoardScreen::kSound].Visible());
      driver.Type(s, "txtKetQua", "0");
      Press(s, kCheck);
      EXPECT_EQ(PictureStem(s.imgWR), "rightAnser");
      Press(s, kReset);
      Fill(s, 3, 4);
      EXPECT_EQ(s.lblSS.Caption(), "3");
      EXPECT_EQ(s.lblSS1.Caption(), "4");
      EXPECT_TRUE(s.Spoken.empty());  // no speech on this board
      driver.Type(s, "txtKetQua", "8");
      Press(s, kCheck);
      EXPECT_EQ(PictureStem(s.imgWR), "wrongAnser");
      EXPECT_EQ(s.txtKetQua.ForeColor(), 12632319u);
      // After a check nothing moves across boards.
      MovePicture(s, 1, 0, s.PicDem, 3, 3, kW, kH);
      EXPECT_EQ(s.BoardCount(0), 3);
      EXPECT_EQ(s.BoardCount(1), 4);
      Press(s, kReset);
      Pad(s, {"7"});
      Press(s, kCheck);
      EXPECT_EQ(PictureStem(s.imgWR), "rightAnser");
      Png(s, std::string("conghinhgv_") + code + ".png");
      Press(s, kReset);
      // Across: a right-board picture moves to the left board.
      MovePicture(s, 1, 0, s.PicDem, 3, 3, kW, kH);
      EXPECT_EQ(s.BoardCount(0), 4);
      EXPECT_EQ(s.BoardCount(1), 3);
      EXPECT_EQ(s.lblSS.Caption(), "4");
      EXPECT_EQ(s.lblSS1.Caption(), "3");
      EXPECT_EQ(Shown(s.imgDem) + Shown(s.imgDem1), 7);
    });
  }
}

TEST_F(TwoBoardsTest, SubtractionBoardFromItsCodes) {
  for (const char* code : {"1104g", "1106g"}) {
    SCOPED_TRACE(code);
    StartScreens(23, &RegisterBoardScreens);
    PlayCode<frmCongHinhGV>(code, [&](frmCongHinhGV& s) {
      EXPECT_EQ(s.Operation(), 1);
      EXPECT_EQ(s.lblTitle.Caption(), "Học trừ 2 số bằng hình ảnh:");
      EXPECT_FALSE(s.lblDau.Visible());
      EXPECT_TRUE(s.lblTru.Visible());
      Fill(s, 2, 5);
      EXPECT_EQ(s.lblSS.Caption(), "7");
      EXPECT_EQ(s.lblSS1.Caption(), "2");
      driver.Type(s, "txtKetQua", "5");
      Press(s, kCheck);
      EXPECT_EQ(PictureStem(s.imgWR), "rightAnser");
      Png(s, std::string("conghinhgv_") + code + ".png");
      Press(s, kReset);
      // Right to left: the first number stays, the second grows by one.
      MovePicture(s, 1, 4, s.PicDem, 3, 4, kW, kH);
      EXPECT_EQ(s.lblSS.Caption(), "7");
      EXPECT_EQ(s.lblSS1.Caption(), "3");
      // The Recycle button dragged onto a board leaves nothing there; a click deletes nothing
      // after a move within a board.
      driver.DragTo(s.btnFlash[PictureBoardScreen::kRecycle], s.PicDem, 3 * kW + 10, 10);
      EXPECT_EQ(s.BoardCount(0), 3);
      MovePicture(s, 0, 0, s.PicDem, 0, 4, kW, kH);
      Press(s, PictureBoardScreen::kRecycle);
      EXPECT_EQ(s.BoardCount(0), 3);
      // A picture moved from the other board onto a full board stays where it was.
      for (int i = 0; i < 20; ++i) DropFromPalette(s, i % 4, s.picDem1, i % 4, i / 4, kW, kH);
      EXPECT_EQ(s.BoardCount(1), 20);
      MovePicture(s, 0, 0, s.picDem1, 0, 0, kW, kH);
      EXPECT_EQ(s.BoardCount(0), 3);
      EXPECT_EQ(s.BoardCount(1), 20);
      // The question after five continues (the first board counted once).
      for (int i = 0; i < 4; ++i) Press(s, kNext);
      EXPECT_EQ(s.BoardCount(1), 0);
      EXPECT_EQ(s.Operation(), 1);
      driver.ExpectModal("Dialog", [&](ui::Form& f) { driver.Click(f, "cmdKhong"); });
      Press(s, kNext);
      EXPECT_FALSE(s.Loaded());
    });
  }
}

}  // namespace
}  // namespace ard::boardtest
