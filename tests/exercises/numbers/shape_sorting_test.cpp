// Sorting object pictures by shape: the deal and the moves on their own, then the screen played
// from its action code by dragging pictures as a pupil does.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "exercises/numbers/ShapeScreens.h"
#include "exercises/numbers/ShapeSorting.h"
#include "exercises/numbers/frmPhanLoai.h"
#include "problems/draw/Random.h"
#include "state/AppState.h"
#include "tests/exercises/measure/measure_support.h"
#include "tests/support/FrameGeometry.h"
#include "tests/support/PupilAnswers.h"

namespace ard {
namespace {

using namespace screentest;
using numbers::ShapeSorting;
using Area = ShapeSorting::Area;

bool AllUsable(int, int) { return true; }

std::string PictureStemOf(const ui::Image& image) {
  return image.Picture() ? image.Picture()->Path().stem().string() : std::string();
}

TEST(ShapeSorting, DealsTwoGroupsOfSixDifferentPictures) {
  SeedRandom(3);
  std::set<std::pair<int, int>> pairs;
  for (int round = 0; round < 300; ++round) {
    ShapeSorting s;
    s.NewProblem(AllUsable);
    ASSERT_TRUE(s.Dealt());
    EXPECT_NE(s.Group(0), s.Group(1));
    pairs.insert({s.Group(0), s.Group(1)});
    std::set<std::pair<int, int>> pieces;
    for (int i = 0; i < ShapeSorting::kPool; ++i) {
      const auto& p = s.At(Area::Pool, i);
      EXPECT_TRUE(p.group == s.Group(0) || p.group == s.Group(1));
      EXPECT_GE(p.picture, 1);
      EXPECT_LE(p.picture, 9);
      pieces.insert({p.group, p.picture});
    }
    EXPECT_EQ(pieces.size(), 12u);
    EXPECT_FALSE(s.AllPlaced());
  }
  EXPECT_EQ(pairs.size(), 12u);  // every ordered pair of the four groups
}

// A group with fewer than six pictures that can be shown is passed over; a missing picture of
// another group is never dealt.
TEST(ShapeSorting, MissingPicturesAreSkippedNeverDealtBlank) {
  SeedRandom(4);
  const auto usable = [](int g, int p) { return !(g == 2 && p <= 4) && !(g == 3 && p == 9); };
  for (int round = 0; round < 200; ++round) {
    ShapeSorting s;
    s.NewProblem(usable);
    EXPECT_NE(s.Group(0), 2);
    EXPECT_NE(s.Group(1), 2);
    for (int i = 0; i < ShapeSorting::kPool; ++i) {
      const auto& p = s.At(Area::Pool, i);
      EXPECT_FALSE(p.Empty());
      EXPECT_TRUE(usable(p.group, p.picture));
    }
  }
  ShapeSorting none;
  none.NewProblem([](int g, int) { return g == 1; });
  EXPECT_FALSE(none.Dealt());
  EXPECT_FALSE(none.AllPlaced());
  ShapeSorting teacher;  // the teacher's pair holds a group that cannot be dealt
  teacher.SetGroups(1, 2, usable);
  EXPECT_TRUE(teacher.Dealt());
  EXPECT_NE(teacher.Group(0), 2);
  EXPECT_NE(teacher.Group(1), 2);
}

TEST(ShapeSorting, MovesAndJudging) {
  SeedRandom(6);
  ShapeSorting s;
  s.SetGroups(1, 4, AllUsable);
  ASSERT_EQ(s.Group(0), 1);
  struct Case {
    Area from;
    int fromIndex;
    Area to;
    int toIndex;
    bool moves;
  };
  const Case cases[] = {
      {Area::Pool, 0, Area::Pool, 1, false},  // pool to pool
      {Area::Pool, 0, Area::Box1, 0, true},   {Area::Pool, 1, Area::Box1, 0, false},  // occupied
      {Area::Box1, 0, Area::Box1, 5, true},   // within a box
      {Area::Box1, 5, Area::Box2, 2, true},   // between the boxes
      {Area::Box2, 2, Area::Pool, 0, true},   // back to the pool
      {Area::Box2, 2, Area::Box1, 1, false},  // from an empty place
  };
  for (const Case& c : cases)
    EXPECT_EQ(s.Move(c.from, c.fromIndex, c.to, c.toIndex), c.moves) << c.from << c.fromIndex << c.to << c.toIndex;
  for (bool swap : {false, true}) {
    s.Deal();
    SortPool(s, swap, [&](int i, Area box, int place) { ASSERT_TRUE(s.Move(Area::Pool, i, box, place)); });
    EXPECT_TRUE(s.AllPlaced());
    EXPECT_TRUE(s.IsRight()) << swap;
    // Five of one group and one of the other.
    ASSERT_TRUE(s.Move(Area::Box1, 0, Area::Pool, 0));
    ASSERT_TRUE(s.Move(Area::Box2, 0, Area::Box1, 0));
    ASSERT_TRUE(s.Move(Area::Pool, 0, Area::Box2, 0));
    EXPECT_TRUE(s.AllPlaced());
    EXPECT_FALSE(s.IsRight());
  }
  s.Deal();
  s.Solve();
  EXPECT_TRUE(s.IsRight());
  for (int i = 0; i < ShapeSorting::kPool; ++i) EXPECT_TRUE(s.At(Area::Pool, i).Empty());
}

class SortingScreenTest : public measuretest::MeasureTest {
 protected:
  void SetUp() override {
    measuretest::MeasureTest::SetUp();
    RegisterShapeScreens();
  }
  void Sort(frmPhanLoai& s, bool swap) { SortPictures(driver, s, swap); }
};

TEST_F(SortingScreenTest, SortedBoxesScoreOnceAndLockTheMoves) {
  PlayCode<frmPhanLoai>("1133", [&](frmPhanLoai& s) {
    EXPECT_FALSE(s.swfdayso.Visible());
    for (const ui::Image& p : s.imgAnh) {
      EXPECT_NE(p.Picture(), nullptr);
      EXPECT_EQ(p.Tag(), std::to_string(s.Sorting().At(Area::Pool, p.Index()).group));
    }
    Png(s, "phanloai_dealt");
    // A drag that ends outside every place moves nothing; the next drag moves only its own.
    driver.DragTo(s.imgAnh[0], s.PicAnh, 4900, 3000);
    driver.Drag(s.imgAnh[1], s.imgAnhD2[3]);
    EXPECT_EQ(s.imgAnh[1].Picture(), nullptr);
    EXPECT_NE(s.imgAnh[0].Picture(), nullptr);
    EXPECT_EQ(s.imgAnhD2[3].Tag(), std::to_string(s.Sorting().At(Area::Box2, 3).group));
    driver.Drag(s.imgAnhD2[3], s.imgAnh[1]);
    Press(s, kCheck);  // boxes not full: nothing
    EXPECT_FALSE(s.imgWR.Visible());
    EXPECT_EQ(gScore.CheckCount, 0);
    Sort(s, true);
    Png(s, "phanloai_sorted");
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, gScore.PointsPerRight);
    driver.Drag(s.imgAnhD1[0], s.imgAnh[0]);  // locked
    EXPECT_TRUE(s.Sorting().AllPlaced());
    Press(s, kReset);  // the same pictures again, unlocked
    EXPECT_FALSE(s.Locked());
    EXPECT_FALSE(s.Sorting().AllPlaced());
    driver.Drag(s.imgAnh[0], s.imgAnhD1[0]);
    EXPECT_FALSE(s.Sorting().At(Area::Box1, 0).Empty());
  });
}

TEST_F(SortingScreenTest, WrongBoxShowsNoSolutionAndHintSolves) {
  gSettings.ShowSolutionFlag = true;
  PlayCode<frmPhanLoai>("G2103", [&](frmPhanLoai& s) {
    Sort(s, false);
    driver.Drag(s.imgAnhD1[0], s.imgAnh[0]);
    driver.Drag(s.imgAnhD2[0], s.imgAnhD1[0]);
    driver.Drag(s.imgAnh[0], s.imgAnhD2[0]);
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_EQ(PictureStemOf(s.imgWR), "Sairoi");
    EXPECT_FALSE(s.Sorting().IsRight());  // no solution shown
    EXPECT_EQ(measuretest::FirstOverlap({&s.PicAnh, &s.lblMark, &s.imgWR, &s.swfWR}), "");
    // The panel under the title and above the button bar, every place on it whole.
    EXPECT_FALSE(RectOf(s.PicAnh).Meets(RectOf(s.swfTitle))) << "the panel covers the title";
    EXPECT_FALSE(RectOf(s.PicAnh).Meets(BarPlate())) << "the panel covers the button bar";
    for (const ui::ControlArray<ui::Image>* places : {&s.imgAnh, &s.imgAnhD1, &s.imgAnhD2})
      for (const ui::Image& p : *places)
        EXPECT_TRUE(RectOf(s.PicAnh).Holds(RectOf(p))) << p.Name() << "(" << p.Index() << ")";
    Png(s, "phanloai_wrong");
    EXPECT_EQ(gScore.Score, 0);
    // Hint then check on a fresh problem: the hint costs, the first check earns.
    gScore.Score = 10;
    Press(s, kContinue);
    EXPECT_EQ(gScore.ProblemCount, 1);  // the window's first problem is not counted
    Press(s, kHint);
    EXPECT_EQ(gScore.Score, 10 - gScore.HintPenalty);
    for (const ui::Image& p : s.imgAnh) EXPECT_EQ(p.Picture(), nullptr);
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, 10 - gScore.HintPenalty + gScore.PointsPerRight);
  });
}

TEST_F(SortingScreenTest, TeacherChoosesThePair) {
  Play<frmPhanLoai>("1133", [&](frmPhanLoai& s) {
    Give(s, [] {
      gProblem.LengthList[0] = 3;
      gProblem.LengthList[1] = 2;
    });
    EXPECT_EQ(openedMode, 10);
    EXPECT_EQ(s.Sorting().Group(0), 3);
    EXPECT_EQ(s.Sorting().Group(1), 2);
    EXPECT_FALSE(s.Locked());
  });
}

}  // namespace
}  // namespace ard
