// The teacher's board of the picture word problem: pictures dragged from the palette, within and
// between the boxes and onto the recycle button set the story's numbers; a full box and a taken
// cell refuse a drop; after the choice the class answers and Check judges the addends in order,
// showing the expected values only with the solution setting; Continue makes a new board and a
// No closes it.
#include "tests/exercises/wordproblems/wordproblems_support.h"

#include "exercises/wordproblems/WordLook.h"
#include "exercises/wordproblems/frmTQType1_GV.h"
#include "state/DispatchState.h"

namespace ard::wordtest {
namespace {

using wordproblems::kMagenta;
using Screen = frmTQType1_GV;
constexpr int kBoardContinue = 3;

class BoardTest : public WordTest {
 protected:
  // A palette picture into the cell (column, row) of box 1 or 2.
  void Place(Screen& s, bool first, int column, int row) {
    driver.DragTo(s.imgSelect, first ? static_cast<ui::Control&>(s.PicDem) : s.picDem1,
                  static_cast<float>(850 * column + 400), static_cast<float>(900 * row + 400));
  }
};

TEST_F(BoardTest, BoardPicturesSetTheNumbers) {
  gSettings.ShowSolutionFlag = false;
  PlayCode<Screen>("TQ124", [&](Screen& s) {
    EXPECT_TRUE(s.SwfExe.Visible());
    EXPECT_FALSE(s.LblDeB.Visible());
    EXPECT_EQ(s.Story().x, 0);
    EXPECT_EQ(s.Story().y, 0);
    EXPECT_EQ(NumbersIn(s.LblDeB.Caption()), (std::vector<int64_t>{0, 0})) << s.LblDeB.Caption();
    // A subtraction board: box 2 is taken away, box 1 is what is left.
    gFrame.LimitProblems = false;
    while (s.Story().operation != 1) Press(s, kBoardContinue);
    gFrame.LimitProblems = true;
    gScore.ProblemCount = 1;
    for (int i = 0; i < 3; ++i) Place(s, true, i, 0);
    Place(s, true, 1, 0);  // a taken cell refuses the picture
    for (int i = 0; i < 2; ++i) Place(s, false, i, 1);
    EXPECT_EQ(s.PictureCount(true), 3);
    EXPECT_EQ(s.PictureCount(false), 2);
    EXPECT_EQ(s.Story().x, 5);
    EXPECT_EQ(s.Story().y, 2);
    EXPECT_EQ(s.Story().result, 3);
    // A picture of box 2 moved into box 1: X stays, Y goes down and R up by one.
    driver.DragTo(s.imgDem1[1], s.PicDem, 850.0f * 4 + 400, 900.0f + 400);
    EXPECT_EQ(s.PictureCount(true), 4);
    EXPECT_EQ(s.PictureCount(false), 1);
    EXPECT_EQ(s.Story().x, 5);
    EXPECT_EQ(s.Story().result, 4);
    // The recycle button deletes; the last picture of a box leaves it at 0.
    driver.Drag(s.imgDem1[0], s.btnFlash[Screen::kRecycle]);
    EXPECT_EQ(s.PictureCount(false), 0);
    EXPECT_FALSE(s.imgDem1[0].Visible());
    // Ten pictures fill a box; the eleventh is refused, a move inside too.
    for (int c = 0; c < 5; ++c)
      for (int r = 0; r < 2; ++r) Place(s, true, c, r);
    EXPECT_EQ(s.PictureCount(true), 10);
    const int left = s.imgDem[0].Left();
    driver.DragTo(s.imgDem[0], s.PicDem, 850.0f * 4 + 400, 900.0f + 400);
    EXPECT_EQ(s.imgDem[0].Left(), left);
    Place(s, false, 0, 0);
    Png(s, "board_built");

    // The choice: the story with the numbers, the panels; drops change nothing any more.
    Choose(s.SwfExe, "N");
    EXPECT_TRUE(s.LblDeB.Visible());
    EXPECT_FALSE(s.SwfExe.Visible());
    Place(s, false, 2, 0);
    EXPECT_EQ(s.PictureCount(false), 1);
    EXPECT_TRUE(s.swfdayso.Visible());
    ExpectAboveTheAreaLine(s, {&s.PicDem, &s.picDem1, &s.answers.PicTomTat, &s.answers.PicGiai});
    const auto& st = s.Story();
    EXPECT_EQ(st.x, 11);
    EXPECT_EQ(st.y, 1);
    // A check of empty boxes marks them all; without the solution setting nothing is revealed.
    Press(s, kCheck);
    for (int box = 2; box < 7; ++box) EXPECT_EQ(s.answers.BoxAt(box).ForeColor(), kMagenta) << box;
    EXPECT_FALSE(s.answers.LblPTinhDA.Visible());
    EXPECT_EQ(gScore.Score, 0) << "the board keeps no score";
    Press(s, kReset);
    Fill(s.answers, {"", "", "11", "-", "1", "10", "10"});
    Press(s, kCheck);
    EXPECT_TRUE(s.imgWR.Visible());
    EXPECT_NE(s.answers.BoxAt(2).ForeColor(), kMagenta);
    Png(s, "board_solved");
    ContinueUntilTheQuestion(s, kBoardContinue);
  });
  EXPECT_TRUE(ui::App::Get().Forms().empty());
}

TEST_F(BoardTest, BoardAddendsInOrderAndTheSolutionWithItsSetting) {
  gSettings.ShowSolutionFlag = true;
  gDispatch.CurrentAction = gDispatch.CurrentSubCode = "TQ124";
  gFrame.LimitProblems = false;
  Play<Screen>([&](Screen& s) {
    while (s.Story().operation != 0) Press(s, kBoardContinue);
    for (int i = 0; i < 3; ++i) Place(s, true, i, 0);
    for (int i = 0; i < 4; ++i) Place(s, false, i, 0);
    Choose(s.SwfExe, "D");
    EXPECT_TRUE(s.answers.PicTomTat.Visible());
    // 3 + 4 written as 4 + 3 is wrong on the board.
    Fill(s.answers, {"3", "4", "4", "+", "3", "7", "7"});
    Press(s, kCheck);
    EXPECT_EQ(s.answers.BoxAt(2).ForeColor(), kMagenta);
    EXPECT_EQ(s.answers.BoxAt(4).ForeColor(), kMagenta);
    EXPECT_TRUE(s.answers.LblPTinhDA.Visible());
    EXPECT_EQ(s.answers.LblPTinhDA.Caption(), "3 + 4 = 7");
    // Continue: a new board, empty, in its building stage.
    Press(s, kBoardContinue);
    EXPECT_TRUE(s.SwfExe.Visible());
    EXPECT_EQ(s.PictureCount(true), 0);
    EXPECT_EQ(s.answers.BoxAt(2).Text(), "");
  });
}

}  // namespace
}  // namespace ard::wordtest
