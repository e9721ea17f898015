// The unit-square area screen: where a dropped tile lands (the reach, the covered and outside
// cells, the lower index first), the region over many seeds agreeing with the answer, and the
// screen played from its action code with real drags, the check rules, the hint, Reset and
// Continue.
#include <string>
#include <vector>

#include "exercises/geometry/UnitCells.h"
#include "exercises/geometry/frmArea.h"
#include "platform/ui/Keys.h"
#include "problems/draw/Random.h"
#include "state/AppState.h"
#include "state/DispatchState.h"
#include "tests/exercises/geometry/unit_tile_support.h"

namespace ard::measuretest {
namespace {

using geometry::CellPlace;
using geometry::UnitCells;

TEST(UnitCells, DropLandsOnTheFirstFreeCellWithinReach) {
  UnitCells cells(UnitCells::AreaPlaces());
  cells.Start(7);  // cells 0-4 in the third row, 5 and 6 in the second
  const CellPlace c0 = cells.Place(0), c5 = cells.Place(5), c7 = cells.Place(7);
  EXPECT_EQ(c5.top, 3075);
  EXPECT_EQ(c5.left, c0.left) << "cell 5 stands above cell 0";
  struct Case {
    int left, top, expected;
  } cases[] = {
      {c0.left, c0.top + 548, -1},        // one twip out of reach
      {c0.left + 547, c0.top - 547, 0},   // at the edge of reach
      {c0.left, c0.top, -1},              // filled already
      {c7.left, c7.top, -1},              // outside the region
      {c5.left + 10, c5.top + 10, 5},
      {7785, 1935, -1},                   // the tile's home is no cell
  };
  for (const Case& c : cases) EXPECT_EQ(cells.Drop(c.left, c.top, 547), c.expected) << c.left << "," << c.top;
  EXPECT_EQ(cells.Placed(), 2);
  EXPECT_FALSE(cells.Complete());
  cells.Start(1);
  EXPECT_EQ(cells.TagOf(1), UnitCells::kOutside);
  EXPECT_EQ(cells.Drop(c0.left, c0.top, 547), 0);
  EXPECT_TRUE(cells.Complete()) << "one tile completes a region of one square";
  cells.Start(99);
  EXPECT_EQ(cells.Size(), 20) << "a region never leaves the cells";
}

class AreaTest : public UnitTileTest {
 protected:
  // The squares of the region as the drawing shows them: cells not covered.
  static int RegionInDrawing(const frmArea& s) {
    int n = 0;
    for (const ui::Image& cell : s.imgVo) n += cell.Picture() && cell.Picture() != s.imgXoa.Picture() ? 1 : 0;
    return n;
  }
  static std::vector<const ui::Control*> Shown(const frmArea& s) {
    return {&s.lblcauhoi[0], &s.lblcauhoi[1], &s.txtDA, &s.lblcauhoi[5], &s.lblda, &s.imgAnh[0], &s.swfdayso,
            &s.lblcauhoi[2]};
  }
};

TEST_F(AreaTest, PlayedFromItsActionCode) {
  gSettings.ShowSolutionFlag = true;
  PlayCode<frmArea>("M3108", [&](frmArea& s) {
    const int n = s.Cells().Size();
    EXPECT_GE(n, 5) << "the first problem of a visit has 5 to 20 squares";
    EXPECT_EQ(RegionInDrawing(s), n);
    EXPECT_EQ(gScore.ProblemCount, 1);
    // Drags every square; the tile goes home each time and leaves when the region is covered.
    for (int i = 0; i < n; ++i) {
      EXPECT_TRUE(s.imgDrag.Visible());
      DragTile(s, i, 200, -300);
      EXPECT_EQ(s.imgDrag.Left(), s.shDrag.Left());
      EXPECT_EQ(s.imgVo[i].Picture(), s.imgDrag.Picture());
    }
    EXPECT_FALSE(s.imgDrag.Visible());
    EXPECT_FALSE(s.lblcauhoi[2].Visible());
    Png(s, "area_covered");
    // An empty box: Check only focuses it.
    Press(s, kCheck);
    EXPECT_EQ(gScore.CheckCount, 0);
    driver.TypeHere("x" + std::to_string(n) + "9");
    EXPECT_EQ(s.txtDA.Text(), std::to_string(n));
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, gScore.PointsPerRight);
    EXPECT_FALSE(s.swfdayso.Visible());
    driver.TypeHere("\b1");
    EXPECT_EQ(s.txtDA.Text(), std::to_string(n)) << "after a check every key is refused";
    WrongResetRightHintAndClose(s);
  });
}

TEST_F(AreaTest, AnswerRulesAndTeacherRegions) {
  Play<frmArea>("M3108", [&](frmArea& s) {
    for (int picture : {0, 1}) {
      teacherProblem = [picture] {
        gProblem.ProblemOption = 5;
        gProblem.ProblemMax = static_cast<int16_t>(picture);
      };
      Press(s, kTeacherData);
      EXPECT_EQ(openedMode, 9);
      EXPECT_TRUE(s.imgAnh[picture].Visible());
      EXPECT_FALSE(s.imgAnh[1 - picture].Visible());
      EXPECT_EQ(RegionInDrawing(s), 5);
      EXPECT_EQ(FirstOverlap(Shown(s)), "") << "picture " << picture;
      Png(s, "area_picture" + std::to_string(picture));
    }
    teacherProblem = nullptr;
    // "05" is not a way to write 5.
    driver.TypeHere("05");
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
  });
}

// The answer box takes two digits, typed or padded, until the check; then nothing, typed or
// padded, until Reset.
TEST_F(AreaTest, TheBoxTakesTwoDigitsUntilTheCheck) {
  Play<frmArea>("M3108", [&](frmArea& s) {
    driver.Type(s.txtDA, "a1.b23");
    EXPECT_EQ(s.txtDA.Text(), "12") << "letters, the comma and a third digit are not taken";
    PadKey(s, "4");
    EXPECT_EQ(s.txtDA.Text(), "12") << "the pad adds nothing to a full box";
    driver.Key(ui::VK_BACK);
    EXPECT_EQ(s.txtDA.Text(), "1");
    PadKey(s, "7");
    EXPECT_EQ(s.txtDA.Text(), "17");
    Press(s, kCheck);
    const std::string checked = s.txtDA.Text();
    driver.Type(s.txtDA, "5");
    driver.Key(ui::VK_BACK);
    EXPECT_EQ(s.txtDA.Text(), checked) << "keys wait after the check";
    Press(s, kReset);
    EXPECT_EQ(s.txtDA.Text(), "");
    PadKey(s, "3");
    driver.Type(s.txtDA, "8");
    EXPECT_EQ(s.txtDA.Text(), "38");
  });
}

TEST_F(AreaTest, EveryDrawnRegionFitsAndIsAnswerable) {
  gFrame.LimitProblems = false;
  PlayCode<frmArea>("M3108", [&](frmArea& s) {
    for (int round = 0; round < 200; ++round) {
      const int n = s.Cells().Size();
      ASSERT_GE(n, 1);
      ASSERT_LE(n, 20);
      EXPECT_EQ(RegionInDrawing(s), n);
      EXPECT_LE(std::to_string(n).size(), 2u) << "the box holds the answer";
      EXPECT_TRUE(s.imgAnh[0].Visible() != s.imgAnh[1].Visible());
      // The squares counted in the drawing are the answer: typed, or what the hint writes.
      const std::string counted = std::to_string(RegionInDrawing(s));
      if (round % 2 == 0) {
        Type(counted);
      } else {
        Press(s, kHint);
        EXPECT_EQ(s.txtDA.Text(), counted);
      }
      Press(s, kCheck);
      ASSERT_TRUE(gScore.LastCheckRight) << "round " << round;
      Press(s, kContinue);
    }
  });
}

}  // namespace
}  // namespace ard::measuretest
