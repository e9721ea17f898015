// The unit-cube volume screen: the piece each placed cube shows, the solid over many draws
// agreeing with the answer, and the screen played from its action code with real drags.
#include <string>
#include <vector>

#include "exercises/geometry/UnitCells.h"
#include "exercises/geometry/frmVolume.h"
#include "state/AppState.h"
#include "tests/exercises/geometry/unit_tile_support.h"

namespace ard::measuretest {
namespace {

using geometry::kWholeCube;
using geometry::UnitCells;

// Reads as a table of covering cases. With rows of five, a cube with only the next one in its row
// shows 6, with only a cube on top 5, with both 7, and with the cube above that neighbour as well
// 8. For n = 7, cell 0 has cells 1, 5 and 6 around it and gives 8, while cell 1 has 2 and 6 but no
// 7 and gives 7. Cell 4 ends its row, so cell 5 does not cover it.
TEST(CubeWall, PiecesHideWhatTheirNeighboursCover) {
  constexpr int W = kWholeCube;
  struct Case {
    int n;
    std::vector<int> pieces;  // of cells 0 to n - 1
  } cases[] = {
      {1, {W}},
      {5, {6, 6, 6, 6, W}},
      {7, {8, 7, 6, 6, W, 6, W}},
      {15, {8, 8, 8, 8, 5, 8, 8, 8, 8, 5, 6, 6, 6, 6, W}},
  };
  for (const Case& c : cases)
    for (int i = 0; i < c.n; ++i) EXPECT_EQ(geometry::CubePiece(i, c.n), c.pieces[static_cast<size_t>(i)]) << c.n << " " << i;
  const auto places = UnitCells::VolumePlaces();
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(places[static_cast<size_t>(i + 5)].left, places[static_cast<size_t>(i)].left);
    // Tops grow downward, so a cube one layer up has a top smaller by 990. The last pair compared
    // is cells 14 and 9.
    EXPECT_EQ(places[static_cast<size_t>(i + 5)].top, places[static_cast<size_t>(i)].top - 990) << "cell i + 5 is on cell i";
  }
  EXPECT_EQ((std::vector<int>{geometry::OutlinePiece(0), geometry::OutlinePiece(3), geometry::OutlinePiece(5),
                              geometry::OutlinePiece(7), geometry::OutlinePiece(14)}),
            (std::vector<int>{0, 2, 1, 3, 4}));
}

class VolumeTest : public UnitTileTest {
 protected:
  static int SolidInDrawing(const frmVolume& s) {
    int n = 0;
    // A cell counts only when it is both visible and has a picture; a visible cell with no picture
    // adds nothing.
    for (const ui::Image& cell : s.imgVo) n += cell.Visible() && cell.Picture() ? 1 : 0;
    return n;
  }
  static std::vector<const ui::Control*> Shown(const frmVolume& s) {
    return {&s.lblcauhoi[0], &s.lblcauhoi[1], &s.txtDA, &s.lblcauhoi[5], &s.lblda, &s.swfdayso, &s.lblcauhoi[2]};
  }
};

TEST_F(VolumeTest, PlayedFromItsActionCode) {
  gSettings.ShowSolutionFlag = true;
  PlayCode<frmVolume>("M5201", [&](frmVolume& s) {
    EXPECT_EQ(gScore.ProblemCount, 0) << "the first problem of a visit is not counted";
    const int n = s.Cells().Size();
    EXPECT_EQ(SolidInDrawing(s), n);
    // Fills the solid from its last cube down; each shows its piece whatever is filled already.
    for (int i = n - 1; i >= 0; --i) {
      DragTile(s, i, 300, 200);
      const int piece = geometry::CubePiece(i, n);
      // A whole cube must show the very picture being dragged; any other piece number is an index
      // into imgGoc.
      EXPECT_EQ(s.imgVo[i].Picture(), piece == kWholeCube ? s.imgDrag.Picture() : s.imgGoc[piece].Picture()) << i;
    }
    EXPECT_FALSE(s.imgDrag.Visible());
    Png(s, "volume_filled");
    // Pads a single digit, so 7 is typed as 07 and 12 stays 12.
    driver.TypeHere(n < 10 ? "0" + std::to_string(n) : std::to_string(n));
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight) << "a leading 0 is accepted";
    EXPECT_EQ(gScore.Score, gScore.PointsPerRight);
    WrongResetRightHintAndClose(s);
  });
}

TEST_F(VolumeTest, EverySolidFitsAndIsAnswerable) {
  gFrame.LimitProblems = false;
  Play<frmVolume>("M5201", [&](frmVolume& s) {
    teacherProblem = [] { gProblem.ProblemOption = 15; };
    Press(s, kTeacherData);
    EXPECT_EQ(openedMode, 8);
    EXPECT_EQ(SolidInDrawing(s), 15);
    EXPECT_EQ(FirstOverlap(Shown(s)), "");
    for (int i = 0; i < 7; ++i) DragTile(s, i, 0, 0);
    Png(s, "volume_teacher15");
    // Cleared once the 15-cube problem has been opened, so the rounds below run without it.
    teacherProblem = nullptr;
    for (int round = 0; round < 150; ++round) {
      Press(s, kContinue);
      if (round == 0) {
        EXPECT_EQ(gScore.ProblemCount, 1) << "Continue counts the problem";
      }
      const int n = s.Cells().Size();
      // A failed ASSERT returns from this lambda, which ends the remaining rounds too.
      ASSERT_GE(n, 1);
      ASSERT_LE(n, 15);
      EXPECT_EQ(SolidInDrawing(s), n);
      // The cubes counted in the drawing are the answer: typed, or what the hint writes.
      const std::string counted = std::to_string(SolidInDrawing(s));
      // Even rounds type the count, odd rounds let the hint fill the box, so both ways of
      // answering go through Check.
      if (round % 2 == 0) {
        Type(counted);
      } else {
        Press(s, kHint);
        EXPECT_EQ(s.txtDA.Text(), counted);
      }
      Press(s, kCheck);
      ASSERT_TRUE(gScore.LastCheckRight) << "round " << round;
    }
  });
}

}  // namespace
}  // namespace ard::measuretest
