// The midpoint screen: its segments, the ruler's edge and pull-back, the judge of the mark, and
// the screen played as a pupil with the ruler, the draw and erase tools, the hint and the
// teacher's data.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "exercises/drawing/MidpointRuler.h"
#include "exercises/drawing/frmDoveTrungDiem.h"
#include "platform/ui/Picture.h"
#include "shell/services/Layout.h"
#include "tests/exercises/drawing/drawing_support.h"
#include "tests/support/PupilAnswers.h"

namespace ard {
namespace {

using namespace drawing;
using namespace drawingtest;

constexpr int kBoardW = 9495, kBoardH = 6045;

bool OnBoard(RulerPoint p, int margin) {
  return p.x >= margin && p.x <= kBoardW - margin && p.y >= margin && p.y <= kBoardH - margin;
}

TEST(MidpointLayout, EveryKindUnitAndLengthFitsTheBoardAndHalvesTheSegment) {
  // The figures the layout is built from.
  const MidpointLayout falling = LayOutMidpointSegment(0, "cm", 1);
  EXPECT_NEAR(falling.middle.x, 2379.6, 0.1);
  EXPECT_NEAR(falling.middle.y, 1479.3, 0.1);
  EXPECT_NEAR(falling.end.x, 3109.2, 0.1);
  EXPECT_NEAR(falling.end.y, 1953.6, 0.1);
  const MidpointLayout rising = LayOutMidpointSegment(1, "mm", 1);
  EXPECT_NEAR(rising.middle.x, 1862.6, 0.1);
  EXPECT_NEAR(rising.middle.y, 4645.2, 0.1);
  EXPECT_NEAR(rising.end.x, 2580.1, 0.1);
  EXPECT_NEAR(rising.end.y, 4215.4, 0.1);
  EXPECT_EQ(LayOutMidpointSegment(2, "cm", 5).start.x, 500);
  EXPECT_EQ(LayOutMidpointSegment(2, "mm", 5).end.x, 8900);
  EXPECT_EQ(LayOutMidpointSegment(2, "dm", 2).start.x, 2000);
  EXPECT_EQ(LayOutMidpointSegment(2, "dm", 2).end.x, 8720);

  for (const char* unit : {"cm", "mm", "dm"})
    for (int half = 1; half <= (std::string(unit) == "dm" ? 2 : 5); ++half)
      for (int kind = 0; kind < 3; ++kind) {
        const MidpointLayout m = LayOutMidpointSegment(kind, unit, half);
        const std::string at = std::string(unit) + " " + std::to_string(half) + " kind " + std::to_string(kind);
        for (RulerPoint p : {m.start, m.middle, m.end, m.startDot, m.endDot, m.middleDot}) EXPECT_TRUE(OnBoard(p, 200)) << at;
        for (RulerPoint p : {m.startLetter, m.endLetter, m.middleLetter}) EXPECT_TRUE(OnBoard({p.x + 200, p.y + 300}, 150)) << at;
        // Both halves are the half-length as the ruler measures it, give or take half a millimetre.
        const double h = MidpointUnitTwips(unit) * half;
        EXPECT_NEAR(std::hypot(m.middle.x - m.start.x, m.middle.y - m.start.y), h, 45) << at;
        EXPECT_NEAR(std::hypot(m.end.x - m.middle.x, m.end.y - m.middle.y), h, 45) << at;
      }
}

TEST(MidpointJudge, HalfAMillimetreRoundedToAWholeTwip) {
  struct Case {
    double dx, dy;
    bool right;
  };
  const Case cases[] = {
      {0, 0, true},   {30, 30, true},  // 42.43
      {15, 40, false},                 // 42.72 rounds to 43
      {42.5, 0, true},                 // halves go to the even neighbour: 42
      {43.5, 0, false}, {-42, 0, true}, {0, -43, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MidpointRight({1000 + c.dx, 2000 + c.dy}, {1000, 2000}), c.right) << c.dx << ", " << c.dy;
  // The snap takes a mark onto the dot when both axes are within the tolerance.
  EXPECT_TRUE(MarkSnaps({1045, 2000}, {1000, 2000}, 50));
  EXPECT_TRUE(MarkSnaps({950, 2050}, {1000, 2000}, 50));
  EXPECT_FALSE(MarkSnaps({1000, 2051}, {1000, 2000}, 50));
  EXPECT_FALSE(MarkSnaps({1021, 2000}, {1000, 2000}, 20));
}

TEST(MidpointRulerEdge, PressesAboveTheEdgePlaceTheMark) {
  const Edge falling = MidpointRulerEdge(2, 0), rising = MidpointRulerEdge(3, 0);
  struct Case {
    const Edge* edge;
    RulerPoint press;
    bool above;
  };
  const Case cases[] = {
      {&falling, {4000, 1500}, true},   // over the falling edge
      {&falling, {3000, 2500}, false},  // under it, on the body
      {&falling, {360, 0}, false},      // on the edge's upper end
      {&rising, {3000, 2000}, true},
      {&rising, {3000, 3000}, false},
      {&rising, {7260, 0}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(PressAboveEdge(*c.edge, c.press), c.above) << c.press.x << ", " << c.press.y;
  // No press lies above a level edge.
  EXPECT_FALSE(PressAboveEdge(MidpointRulerEdge(1, 8430), {4000, 100}));
}

TEST(MidpointRulerDrop, RulesInTheirOrder) {
  struct Case {
    ToolSpot dropped, expected;
  };
  const Case cases[] = {
      {{9000, -2000}, {7900, -1400}}, {{-5000, -2000}, {-3000, -1400}}, {{1000, -2000}, {1000, -1400}},
      {{9000, 4000}, {8200, 3255}},   {{-5000, 4000}, {-3000, 3255}},   {{1000, 4000}, {1000, 3255}},
      {{9000, 1000}, {7900, 1000}},   {{-5000, 1000}, {-3000, 1000}},
      {{8200, -1650}, {8200, -1650}},  // every bound is strict
      {{-4000, 3255}, {-4000, 3255}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MidpointRulerDrop(c.dropped), c.expected) << c.dropped.left << ", " << c.dropped.top;
}

// Dropped anywhere over and far beyond the board, in each of its three directions, the ruler
// ends with a drawn part of its picture on the board, not only the clear room beside its body.
TEST(MidpointRulerDrop, EveryDropLeavesTheRulerWithinReach) {
  files::SetAppPath(ARDELUNE_APP_DIR);
  for (const char* unit : {"cm", "dm"})
    for (int picture = 1; picture <= 3; ++picture) {
      ui::PicturePtr p = ui::LoadPicture(MidpointRulerPicture(unit, picture));
      ASSERT_TRUE(p) << unit << picture;
      std::vector<RulerPoint> drawn;
      for (int y = 0; y < p->HeightTwips(); y += 60)
        for (int x = 0; x < p->WidthTwips(); x += 60)
          if (p->IsOpaqueAt(x, y)) drawn.push_back({double(x), double(y)});
      ASSERT_GT(drawn.size(), 100u);
      for (int left = -20000; left <= 24000; left += 400)
        for (int top = -16000; top <= 18000; top += 400) {
          const ToolSpot at = KeepMidpointRulerOnBoard(MidpointRulerDrop({float(left), float(top)}), picture,
                                                       p->WidthTwips(), kBoardW, kBoardH);
          int inside = 0;
          for (RulerPoint d : drawn)
            inside += OnBoard({at.left + d.x, at.top + d.y}, 0) ? 1 : 0;
          ASSERT_GE(inside, 10) << unit << picture << " dropped at " << left << ", " << top;
        }
      // A ruler lying on the board is left where it is.
      EXPECT_EQ(KeepMidpointRulerOnBoard({480, 2950}, picture, p->WidthTwips(), kBoardW, kBoardH), (ToolSpot{480, 2950}));
    }
}

class MidpointScreenTest : public DrawingScreenTest {
 protected:
  void SetUp() override {
    StartScreens(7, &RegisterDrawingToolScreens, {"frmInputDiemDt"});
    gSettings.GiftDisplay = false;
  }
  // A press and release at (x, y) of the board on whatever the pupil reaches there: the ruler
  // where it lies over the point, else the board.
  void PressAt(frmDoveTrungDiem& s, double x, double y) { PressOnMidpointBoard(driver, s, x, y); }

  void DragRuler(frmDoveTrungDiem& s, float grabX, float grabY, float dx, float dy) {
    driver.MouseDown(s.ImgRulers, ui::kLeftButton, 0, grabX, grabY);
    driver.MouseMove(s.ImgRulers, ui::kLeftButton, 0, grabX + dx, grabY + dy);
    driver.MouseUp(s.ImgRulers, ui::kLeftButton, 0, grabX, grabY);
  }
  void Ask(frmDoveTrungDiem& s, const std::string& unit, int half) {
    GiveByDataButton(s, [=] {
      gProblem.UnitText = unit;
      gProblem.ProblemOption = static_cast<int16_t>(half);
    });
    ASSERT_EQ(openedMode, 29);
    ASSERT_EQ(s.ProblemUnit(), unit);
    ASSERT_EQ(s.HalfUnits(), half);
  }
};

TEST_F(MidpointScreenTest, MidpointsFoundFromTheActivityScoreAndContinue) {
  gActivity.ExerciseMode = 1;
  PlayCode<frmDoveTrungDiem>("G3202", [&](frmDoveTrungDiem& s) {
    std::set<int> kinds;
    for (int problem = 0; problem < 4 || (kinds.size() < 3 && problem < 15); ++problem) {
      kinds.insert(s.SegmentKind);
      EXPECT_EQ(s.ImgRulers.Left(), 480);
      EXPECT_EQ(s.ImgRulers.Top(), 2950);
      EXPECT_TRUE(s.btnClick[0].Visible());
      EXPECT_FALSE(s.HasMark());
      const int checks = gScore.CheckCount;
      Press(s, kCheck);  // nothing marked: nothing happens
      EXPECT_EQ(gScore.CheckCount, checks);
      if (problem < 3) Png(s, "midpoint_kind" + std::to_string(s.SegmentKind));
      PressAt(s, s.Layout().middle.x, s.Layout().middle.y);
      ASSERT_TRUE(s.shCham2.Visible());
      EXPECT_EQ(s.shCham2.Left(), s.MiddleDot().Left()) << "the mark snaps onto the midpoint";
      const int before = gScore.Score;
      Press(s, kCheck);
      EXPECT_TRUE(gScore.LastCheckRight);
      EXPECT_EQ(gScore.Score, before + gScore.PointsPerRight);
      EXPECT_FALSE(s.btnClick[0].Visible());
      EXPECT_FALSE(s.imgclick[1].Visible());
      // While the feedback shows, the board takes no mark.
      const int left = s.shCham2.Left();
      PressAt(s, 9000, 500);
      EXPECT_EQ(s.shCham2.Left(), left);
      Press(s, kContinue);
    }
    EXPECT_EQ(kinds.size(), 3u);
    ContinueUntilTheQuestion(s);
  });
  EXPECT_TRUE(ui::App::Get().Forms().empty());
}

TEST_F(MidpointScreenTest, WrongMarkSolutionHintEraseAndReset) {
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  gSettings.ShowSolutionFlag = true;
  Play<frmDoveTrungDiem>("frmDoveTrungDiem", [&](frmDoveTrungDiem& s) {
    Ask(s, "dm", 2);
    gScore.Score = 3;
    // A mark a centimetre short of the midpoint is wrong; the solution shows the midpoint E.
    const MidpointLayout& m = s.Layout();
    const double ux = (m.end.x - m.start.x) / std::hypot(m.end.x - m.start.x, m.end.y - m.start.y);
    const double uy = (m.end.y - m.start.y) / std::hypot(m.end.x - m.start.x, m.end.y - m.start.y);
    PressAt(s, m.middle.x - 840 * ux, m.middle.y - 840 * uy);
    ASSERT_TRUE(s.shCham2.Visible());
    Press(s, kCheck);
    EXPECT_FALSE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, 3);
    EXPECT_TRUE(s.MiddleDot().Visible());
    EXPECT_TRUE(s.LblName[7].Visible());
    EXPECT_EQ(s.LblName[7].Caption(), "E");
    EXPECT_EQ(s.shCham2.FillColor(), 0x80000001u);
    Png(s, "midpoint_wrong");

    // Reset brings the tools back and takes the marks away; the ruler stays.
    const int rulerLeft = s.ImgRulers.Left();
    Press(s, kReset);
    EXPECT_TRUE(s.btnClick[0].Visible());
    EXPECT_FALSE(s.HasMark());
    EXPECT_EQ(s.ImgRulers.Left(), rulerLeft);

    // The erase tool: the board takes no mark, a click on the mark erases it.
    PressAt(s, m.middle.x, m.middle.y);
    ASSERT_TRUE(s.shCham2.Visible());
    driver.Click(s.imgclick[1]);
    EXPECT_TRUE(s.EraseMode);
    EXPECT_TRUE(s.btnClick[1].Visible());
    EXPECT_FALSE(s.btnClick[0].Visible());
    driver.MouseDown(s.ImgTron);
    driver.MouseUp(s.ImgTron);
    EXPECT_FALSE(s.HasMark());
    PressAt(s, 9000, 500);
    EXPECT_FALSE(s.HasMark());
    driver.Click(s.imgclick[0]);
    EXPECT_FALSE(s.EraseMode);

    // The hint puts the mark on the midpoint once; every press costs a point; after it the
    // board takes no mark; the check is right but earns nothing, the hint having shown it.
    Press(s, kHint);
    EXPECT_EQ(gScore.Score, 2);
    EXPECT_TRUE(s.HintGiven);
    EXPECT_TRUE(s.MiddleDot().Visible());
    EXPECT_EQ(s.LblName[6].Caption(), "O");
    Press(s, kHint);
    EXPECT_EQ(gScore.Score, 1);
    PressAt(s, 9000, 500);
    EXPECT_EQ(s.shCham2.Left(), s.MiddleDot().Left());
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, 1);

    // On a fresh problem the hint before the first check shows the answer: no points for it.
    Press(s, kContinue);
    gScore.Score = 10;
    Press(s, kHint);
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);
    EXPECT_EQ(gScore.Score, 9);
  });
}

TEST_F(MidpointScreenTest, TheRulerTurnsAndMarksBesideItsSlantingEdge) {
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  Play<frmDoveTrungDiem>("frmDoveTrungDiem", [&](frmDoveTrungDiem& s) {
    // A falling segment of 2 x 3 cm; the problem is redrawn until its kind comes.
    for (int guard = 0; guard < 30 && (s.SegmentKind != 0 || guard == 0); ++guard) Ask(s, "cm", 3);
    ASSERT_EQ(s.SegmentKind, 0);
    const int level = s.ImgRulers.Width();
    // Pictures 2, 3 and 1 again, each double-click in its place.
    driver.DblClick(s.ImgRulers);
    EXPECT_EQ(s.RulerPictureNumber, 3);
    EXPECT_NE(s.ImgRulers.Width(), level);
    EXPECT_EQ(s.ImgRulers.Left(), 480);
    driver.DblClick(s.ImgRulers);
    driver.DblClick(s.ImgRulers);
    EXPECT_EQ(s.RulerPictureNumber, 2);
    EXPECT_EQ(s.ImgRulers.Width(), level);
    driver.DblClick(s.ImgRulers);  // the falling ruler
    // Without a drag the presses are tested against the edge the ruler had at its last drag
    // (here the one it has when the screen opens): a press above the new edge places nothing.
    // (The presses of the double-clicks themselves may have placed the mark.)
    const int markLeft = s.shCham2.Left(), markTop = s.shCham2.Top();
    driver.MouseDown(s.ImgRulers, ui::kLeftButton, 0, 3000, 600);
    driver.MouseUp(s.ImgRulers, ui::kLeftButton, 0, 3000, 600);
    EXPECT_EQ(s.shCham2.Left(), markLeft);
    EXPECT_EQ(s.shCham2.Top(), markTop);

    // Laid with its edge on the segment (the edge's upper end on the segment's start), a press
    // just above the edge at the midpoint marks it, lettered C.
    const MidpointLayout& m = s.Layout();
    const float dx = float(m.start.x - 360 - s.ImgRulers.Left()), dy = float(m.start.y - s.ImgRulers.Top());
    DragRuler(s, 3000, 2500, dx, dy);
    EXPECT_EQ(s.ImgRulers.Left(), 480 + int(std::lround(dx)));
    EXPECT_EQ(s.Line1.X2(), s.ImgRulers.Left() + 360);
    PressAt(s, m.middle.x, m.middle.y - 40);
    ASSERT_TRUE(s.shCham2.Visible());
    EXPECT_EQ(s.LblName[6].Caption(), "C");
    Png(s, "midpoint_falling_ruler");
    Press(s, kCheck);
    EXPECT_TRUE(gScore.LastCheckRight);

    // Dropped far beyond the board, the ruler comes back with its body in reach.
    DragRuler(s, 3000, 2500, 20000, -15000);
    EXPECT_LT(s.ImgRulers.Left(), kBoardW);
    EXPECT_GT(s.ImgRulers.Top() + s.ImgRulers.Height(), 0);
    EXPECT_EQ(s.Line1.X2(), s.ImgRulers.Left() + 360) << "the edge goes with the pulled-back ruler";
  });
}

}  // namespace
}  // namespace ard
