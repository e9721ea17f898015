// The parallel and perpendicular drawing screen played as a pupil: free points and the free
// line through C, joined segments, the check, the hint and its cost, Reset, Continue, the
// teacher's data, the tools, and a line in progress that never outlives the board.
#include "tests/exercises/drawing/drawing_support.h"

#include <SDL2/SDL_surface.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "exercises/drawing/frmVeDTVuongGocSongSong.h"
#include "platform/render/Png.h"
#include "platform/render/View.h"
#include "shell/services/WordLists.h"
#include "state/AppState.h"
#include "state/DispatchState.h"
#include "tests/exercises/measure/measure_support.h"
#include "tests/support/PupilAnswers.h"

namespace ard {
namespace {

using namespace drawingtest;
using namespace drawing;

class ParallelDrawingTest : public DrawingScreenTest {
 protected:
  void SetUp() override {
    StartScreens(21, &RegisterDrawingToolScreens, {"frmInputClock"});
    gSettings.GiftDisplay = false;
  }
  void Ask(frmVeDTVuongGocSongSong& s, int task, int relation) {
    Give(s, [=] {
      gProblem.ProblemOption = static_cast<int16_t>(task);
      gProblem.ProblemVariant = static_cast<int16_t>(relation);
    });
    ASSERT_EQ(s.TaskType(), task);
    ASSERT_EQ(s.Relation(), relation);
  }
  // The texts and tools on the board, and the board and the feedback on the screen, keep apart.
  void ExpectApart(frmVeDTVuongGocSongSong& s) {
    using measuretest::FirstOverlap;
    EXPECT_EQ(FirstOverlap({&s.LblYc, &s.lblNote, &s.ImgRulers[0], &s.ImgRulers[1]}), "");
    EXPECT_EQ(FirstOverlap({&s.Pic, &s.swfWR, &s.imgWR, &s.lblMark, &s.ImgClose, &s.imgHelp, &s.imgInfor}), "");
  }
  // A click on the board where a free point's dot is to stand.
  void PlacePoint(frmVeDTVuongGocSongSong& s, DotPlace dot, bool second) { PlaceFreePoint(driver, s, dot, second); }
  // E on C, the line from E, and F where `f` says.
  void DrawFreeLine(frmVeDTVuongGocSongSong& s, DotPlace f) { ASSERT_TRUE(screentest::DrawFreeLine(driver, s, f)); }
  static DotPlace RightF(const frmVeDTVuongGocSongSong& s) { return RightFreeEnd(s); }
  void PressOn(ui::Control& c) {
    driver.MouseDown(c);
    driver.MouseUp(c);
  }
  void JoinPoints(frmVeDTVuongGocSongSong& s, int p, int q) { screentest::JoinPoints(driver, s, p, q); }
  static bool Reachable(const frmVeDTVuongGocSongSong& s, int position) { return ReachableGivenPoint(s, position); }
  // A join task whose hint finds two segments between points in reach.
  void AskJoinWithTwoSegments(frmVeDTVuongGocSongSong& s, int relation) {
    for (int guard = 0; guard < 200; ++guard) {
      Ask(s, 2, relation);
      const auto hint = HintSegments(relation, s.GivenPoints());
      if (hint.size() == 2 && Reachable(s, hint[0].first) && Reachable(s, hint[0].second) &&
          Reachable(s, hint[1].first) && Reachable(s, hint[1].second))
        return;
    }
    FAIL() << "no join task with two hint segments";
  }
  // Two points in reach that are not joined yet.
  static std::pair<int, int> OpenPair(const frmVeDTVuongGocSongSong& s) {
    const int n = int(s.GivenPoints().size());
    for (int p = 0; p < n; ++p)
      for (int q = p + 1; q < n; ++q)
        if (Reachable(s, p) && Reachable(s, q) && !s.Board.Grid.Joined(p, q)) return {p, q};
    return {0, 1};
  }
};

TEST_F(ParallelDrawingTest, ThroughAPointFromBothCodes) {
  for (auto [code, relation] : {std::pair{"G4106", kPerpendicular}, std::pair{"G4105", kParallel}}) {
    gScore = {};
    PlayCode<frmVeDTVuongGocSongSong>(code, [&](frmVeDTVuongGocSongSong& s) {
      EXPECT_EQ(s.Relation(), relation) << code;
      EXPECT_FALSE(s.swfdayso.Visible());
      Ask(s, 1, relation);
      EXPECT_EQ(s.LblYc.Caption(), relation == kPerpendicular ? "Vẽ đoạn thẳng đi qua điểm C và vuông góc với AB"
                                                              : "Vẽ đoạn thẳng đi qua điểm C và song song với AB");
      EXPECT_TRUE(s.ImgRulers2.Visible());
      for (const auto& h : s.Imgtron) EXPECT_FALSE(h.Visible()) << "no grid point takes a click";
      // A line still following the mouse is not judged: Check and Continue pass it by.
      PlacePoint(s, {2000, 4000}, false);
      PressOn(s.ImgTron2[1]);
      driver.MouseMove(s.Pic, 0, 0, 5000, 3000);
      ASSERT_TRUE(s.Line2.Exists(1));
      EXPECT_EQ(s.Line2[1].BorderColor(), kGivenMagenta);
      Press(s, kCheck);
      EXPECT_EQ(gScore.CheckCount, 0);
      EXPECT_FALSE(s.imgWR.Visible());
      Press(s, kReset);
      EXPECT_FALSE(s.SHCham2.Exists(1));

      DrawFreeLine(s, RightF(s));
      EXPECT_FALSE(s.lblPoint2[1].Visible()) << "E stands on C: no letter of its own";
      EXPECT_TRUE(s.lblPoint2[2].Visible());
      Png(s, relation == kPerpendicular ? "parallel_drawing_perpendicular_right" : "parallel_drawing_parallel_right");
      Press(s, kCheck);
      EXPECT_TRUE(gScore.LastCheckRight);
      EXPECT_EQ(gScore.Score, gScore.PointsPerRight);
      EXPECT_TRUE(s.imgButton[1].Visible());
      // While the feedback shows no point is placed.
      PlacePoint(s, {3000, 4500}, false);
      EXPECT_EQ(s.Free().Points().size(), 2u);
      // Reset takes the drawing away; only the first check scores.
      Press(s, kReset);
      EXPECT_FALSE(s.SHCham2.Exists(1));
      EXPECT_FALSE(s.Line2.Exists(1));
      EXPECT_TRUE(s.shCham[2].Visible()) << "C stays";

      // Wrong: F far from C's line. No solution is drawn.
      Press(s, kContinue);
      Ask(s, 1, relation);
      gSettings.ShowSolutionFlag = true;
      DotPlace wrong = RightF(s);
      (relation == kPerpendicular ? wrong.left : wrong.top) += 300;
      DrawFreeLine(s, wrong);
      Press(s, kCheck);
      EXPECT_FALSE(gScore.LastCheckRight);
      EXPECT_TRUE(s.imgWR.Visible());
      EXPECT_EQ(s.Line2[1].BorderColor(), kGivenMagenta);
      EXPECT_EQ(gScore.Score, gScore.PointsPerRight);
      // Continue on an unchecked right drawing scores it silently.
      Press(s, kContinue);
      Ask(s, 1, relation);
      DrawFreeLine(s, RightF(s));
      Press(s, kContinue);
      EXPECT_EQ(gScore.Score, 2 * gScore.PointsPerRight);
      EXPECT_FALSE(s.imgWR.Visible());
      ContinueUntilTheQuestion(s);
    });
  }
}

TEST_F(ParallelDrawingTest, FreeLineEndsWithTheBoardAndBeforeEveryButton) {
  Play<frmVeDTVuongGocSongSong>("frmVeDTVuongGocSongSong", [&](frmVeDTVuongGocSongSong& s) {
    Ask(s, 1, kPerpendicular);
    PlacePoint(s, {2000, 4000}, false);
    const auto start = [&] {
      PressOn(s.ImgTron2[1]);
      driver.MouseMove(s.Pic, 0, 0, 4000, 3000);
      ASSERT_TRUE(s.Free().Tracking());
    };
    // Out of the margins, off the board in one jump, and at every button.
    start();
    driver.MouseMove(s.Pic, 0, 0, 9300, 4000);
    EXPECT_FALSE(s.Line2.Exists(1));
    EXPECT_EQ(s.Free().Count(), 1);
    PlacePoint(s, {5000, 4000}, true);
    EXPECT_EQ(s.Free().Points().size(), 1u) << "no point until a line starts again";
    start();
    driver.MouseMove(s.btnFlash[kCheck]);
    EXPECT_FALSE(s.Line2.Exists(1));
    for (int button : {kCheck, kHint, kReset}) {
      if (!s.SHCham2.Exists(1)) PlacePoint(s, {2000, 4000}, false);
      start();
      s.ButtonCommand(button, "0");
      EXPECT_FALSE(s.Free().Tracking()) << button;
      EXPECT_EQ(gScore.CheckCount, 0) << button;
      Press(s, kReset);
    }
    // After the hint no free point is placed.
    Ask(s, 1, kPerpendicular);
    Press(s, kHint);
    PlacePoint(s, {2000, 4000}, false);
    EXPECT_TRUE(s.Free().Points().empty());
  });
}

TEST_F(ParallelDrawingTest, ThroughAPointHintDrawsDAndCosts) {
  Play<frmVeDTVuongGocSongSong>("frmVeDTVuongGocSongSong", [&](frmVeDTVuongGocSongSong& s) {
    for (int relation : {kPerpendicular, kParallel}) {
      Ask(s, 1, relation);
      gScore.Score = 10;
      PlacePoint(s, {2000, 4000}, false);
      Press(s, kHint);
      EXPECT_EQ(gScore.Score, 10 - gScore.HintPenalty);
      EXPECT_FALSE(s.SHCham2.Exists(1)) << "the free points go";
      ASSERT_TRUE(s.Line2.Exists(1));
      EXPECT_EQ(s.Line2[1].BorderColor(), kPupilOrange);
      // The hint's line DC and AB run clear of every letter.
      for (const auto& letter : s.lblPoint) {
        if (!letter.Visible()) continue;
        for (const ui::Line* line : {&s.Line1[1], &s.Line2[1]})
          EXPECT_FALSE(measuretest::StrokeCrossesWords(*line, letter)) << line->Name() << " through " << letter.Caption();
      }
      EXPECT_EQ(s.PointD(), HintPointD(relation, s.Through()));
      Press(s, kCheck);
      EXPECT_TRUE(gScore.LastCheckRight);
      EXPECT_EQ(gScore.Score, 10 - gScore.HintPenalty + gScore.PointsPerRight);
    }
    // C in column 0 below AB: the perpendicular hint names A "D"; Reset gives A its letter back.
    for (int guard = 0; guard < 400 && !(s.Through().c % 10 == 0 && s.Through().c >= 10); ++guard)
      Ask(s, 1, kPerpendicular);
    ASSERT_EQ(s.Through().c % 10, 0);
    Press(s, kHint);
    EXPECT_EQ(s.PointD(), s.Through().a);
    EXPECT_EQ(s.lblPoint[0].Caption(), "D");
    Png(s, "parallel_drawing_hint_on_a");
    Press(s, kReset);
    EXPECT_EQ(s.lblPoint[0].Caption(), "A");
    EXPECT_TRUE(s.lblPoint[0].Visible());
    EXPECT_TRUE(s.shCham[0].Visible());
    // With no score the hint takes nothing.
    gScore.Score = 0;
    Press(s, kHint);
    EXPECT_EQ(gScore.Score, 0);
  });
}

TEST_F(ParallelDrawingTest, JoinTwoSegments) {
  PlayCode<frmVeDTVuongGocSongSong>("G4106", [&](frmVeDTVuongGocSongSong& s) {
    for (int relation : {kPerpendicular, kParallel}) {
      AskJoinWithTwoSegments(s, relation);
      EXPECT_EQ(s.LblYc.Caption(), relation == kPerpendicular
                                       ? "Hãy nối các điểm để tạo thành hai đoạn thẳng vuông góc"
                                       : "Hãy nối các điểm để tạo thành hai đoạn thẳng song song");
      EXPECT_FALSE(s.ImgRulers2.Visible());
      const auto& given = s.GivenPoints();
      EXPECT_TRUE(std::is_sorted(given.begin(), given.end()));
      EXPECT_EQ(gProblem.ChoiceList.size(), given.size());
      const auto hint = HintSegments(relation, given);
      gScore = {};
      JoinPoints(s, hint[0].first, hint[0].second);
      Press(s, kCheck);
      EXPECT_EQ(gScore.CheckCount, 0) << "one segment is not a drawing yet";
      JoinPoints(s, hint[1].first, hint[1].second);
      // A third segment goes at once; the first two stay.
      const auto third = OpenPair(s);
      JoinPoints(s, third.first, third.second);
      EXPECT_TRUE(s.Board.Grid.Joined(third.first, third.second));
      EXPECT_EQ(s.Board.Grid.CountedSegments(), 2);
      EXPECT_EQ(s.Board.Grid.Segments()[0].from, hint[0].first);
      Png(s, relation == kPerpendicular ? "parallel_drawing_join_perpendicular" : "parallel_drawing_join_parallel");
      Press(s, kCheck);
      EXPECT_TRUE(gScore.LastCheckRight);
      EXPECT_EQ(gScore.Score, gScore.PointsPerRight);
      Press(s, kReset);
      EXPECT_EQ(s.Board.Grid.CountedSegments(), 0);
      // Two segments the judge refuses: wrong.
      Press(s, kContinue);
      Ask(s, 2, relation);
      const std::vector<int>& points = s.GivenPoints();
      const int n = int(points.size());
      bool drawnWrong = false;
      for (int p = 0; p + 3 < n && !drawnWrong; ++p) {
        if (!Reachable(s, p) || !Reachable(s, p + 1) || !Reachable(s, p + 2) || !Reachable(s, p + 3)) continue;
        const auto at = [&](int k) { return points[size_t(k)]; };
        if (HoldsOnGrid(relation, at(p), at(p + 1), at(p + 2), at(p + 3))) continue;
        JoinPoints(s, p, p + 1);
        JoinPoints(s, p + 2, p + 3);
        drawnWrong = true;
      }
      ASSERT_TRUE(drawnWrong);
      Press(s, kCheck);
      EXPECT_FALSE(gScore.LastCheckRight);
      EXPECT_EQ(gScore.Score, gScore.PointsPerRight);
    }
  });
}

// The second segment started at once where the first ended: the quick second press arrives as
// the platform delivers it, the second press of a double click, and starts it.
TEST_F(ParallelDrawingTest, AQuickPressWhereTheFirstSegmentEndedStartsTheSecond) {
  Play<frmVeDTVuongGocSongSong>("frmVeDTVuongGocSongSong", [&](frmVeDTVuongGocSongSong& s) {
    for (int relation : {kPerpendicular, kParallel}) {
      Ask(s, 2, relation);
      std::vector<int> three;
      for (int p = 0; p < int(s.GivenPoints().size()) && three.size() < 3; ++p)
        if (Reachable(s, p)) three.push_back(p);
      ASSERT_EQ(three.size(), 3u);
      PressOn(s.Imgtron[three[0]]);
      driver.MouseMove(s.Imgtron[three[1]]);
      driver.DblClick(s.Imgtron[three[1]]);
      driver.MouseMove(s.Imgtron[three[2]]);
      PressOn(s.Imgtron[three[2]]);
      const auto& segments = s.Board.Grid.Segments();
      ASSERT_EQ(segments.size(), 2u);
      EXPECT_EQ(segments[0].from, three[0]);
      EXPECT_EQ(segments[0].to, three[1]);
      EXPECT_EQ(segments[1].from, three[1]);
      EXPECT_EQ(segments[1].to, three[2]);
      EXPECT_TRUE(s.IsDrawingComplete());
    }
  });
}

// Slanted segments at a right angle (or alongside) on the grid as the pupil sees it, its cells
// square, are right; leaning ones are wrong.
TEST_F(ParallelDrawingTest, SlantedSegmentsJudgedOnSquareCells) {
  Play<frmVeDTVuongGocSongSong>("frmVeDTVuongGocSongSong", [&](frmVeDTVuongGocSongSong& s) {
    for (int relation : {kPerpendicular, kParallel})
      for (bool holds : {true, false}) {
        SCOPED_TRACE(::testing::Message() << "relation " << relation << (holds ? " holding" : " not holding"));
        bool drawn = false;
        for (int guard = 0; guard < 300 && !drawn; ++guard) {
          Ask(s, 2, relation);
          const std::vector<int>& g = s.GivenPoints();
          const int n = int(g.size());
          const auto slanted = [&](int a, int b) { return g[size_t(a)] % 10 != g[size_t(b)] % 10 && g[size_t(a)] / 10 != g[size_t(b)] / 10; };
          for (int p = 0; p < n && !drawn; ++p)
            for (int q = p + 1; q < n && !drawn; ++q)
              for (int u = p; u < n && !drawn; ++u)
                for (int v = u + 1; v < n && !drawn; ++v) {
                  if ((u == p && v == q) || !slanted(p, q) || !slanted(u, v)) continue;
                  if (!Reachable(s, p) || !Reachable(s, q) || !Reachable(s, u) || !Reachable(s, v)) continue;
                  if (HoldsOnGrid(relation, g[size_t(p)], g[size_t(q)], g[size_t(u)], g[size_t(v)]) != holds) continue;
                  JoinPoints(s, p, q);
                  JoinPoints(s, u, v);
                  drawn = true;
                }
        }
        ASSERT_TRUE(drawn);
        ASSERT_EQ(s.Board.Grid.CountedSegments(), 2);
        Press(s, kCheck);
        EXPECT_EQ(gScore.LastCheckRight, holds);
      }
  });
}

TEST_F(ParallelDrawingTest, JoinHintCostsOnlyForParallels) {
  Play<frmVeDTVuongGocSongSong>("frmVeDTVuongGocSongSong", [&](frmVeDTVuongGocSongSong& s) {
    for (int relation : {kPerpendicular, kParallel}) {
      AskJoinWithTwoSegments(s, relation);
      gScore.Score = 10;
      const auto pupil = OpenPair(s);
      JoinPoints(s, pupil.first, pupil.second);
      Press(s, kHint);
      EXPECT_EQ(gScore.Score, relation == kPerpendicular ? 10 : 10 - gScore.HintPenalty);
      EXPECT_EQ(s.Board.Grid.CountedSegments(), 2) << "the pupil's segment goes, the hint's two come";
      EXPECT_EQ(s.Line1[1].BorderColor(), kPupilOrange);
      // Joining is locked until Reset.
      const auto locked = OpenPair(s);
      JoinPoints(s, locked.first, locked.second);
      EXPECT_EQ(s.Board.Grid.CountedSegments(), 2);
      if (relation == kParallel) Png(s, "parallel_drawing_join_hint");
      ExpectApart(s);
      const int before = gScore.Score;
      Press(s, kCheck);
      EXPECT_TRUE(gScore.LastCheckRight);
      EXPECT_EQ(gScore.Score, before + gScore.PointsPerRight);
      Press(s, kReset);
      JoinPoints(s, locked.first, locked.second);
      EXPECT_EQ(s.Board.Grid.CountedSegments(), 1);
    }
  });
}

TEST_F(ParallelDrawingTest, TeacherDataAndTools) {
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  PlayCode<frmVeDTVuongGocSongSong>("G4105", [&](frmVeDTVuongGocSongSong& s) {
    GiveByDataButton(s, [] {
      gProblem.ProblemOption = 2;
      gProblem.ProblemVariant = 1;
    });
    EXPECT_EQ(openedMode, 10);
    EXPECT_EQ(s.TaskType(), 2);
    EXPECT_EQ(s.Relation(), kPerpendicular);
    const std::vector<int> given = s.GivenPoints();
    // A cancelled dialog leaves the problem as it is, whatever it wrote.
    gProblem.ProblemOption = 1;
    gProblem.ProblemVariant = 2;
    driver.Click(s.btnFlash[kTeacherData]);
    EXPECT_EQ(s.TaskType(), 2);
    EXPECT_EQ(s.Relation(), kPerpendicular);
    EXPECT_EQ(s.GivenPoints(), given);

    Ask(s, 1, kParallel);
    Png(s, "parallel_drawing_open");
    ExpectApart(s);
    // Pictures 5, 6, 1 for the set squares, 2, 3, 1 for the ruler; both start again with each
    // problem.
    const auto picture = [](const ui::Image& i) { return i.Picture()->Path().filename().string(); };
    driver.DblClick(s.ImgRulers[1]);
    EXPECT_EQ(picture(s.ImgRulers[1]), "eke5.svg");
    driver.DblClick(s.ImgRulers[1]);
    driver.DblClick(s.ImgRulers[1]);
    EXPECT_EQ(picture(s.ImgRulers[1]), "eke1.svg");
    // The ruler dropped below the board comes back up.
    ui::Image& ruler = s.ImgRulers2;
    for (const char* expected : {"thuoc2.svg", "thuoc3.svg", "thuoc1.svg"}) {
      driver.DblClick(ruler);
      EXPECT_EQ(picture(ruler), expected);
    }
    // Turned, the ruler was kept wholly on the board.
    EXPECT_GE(ruler.Top(), 0);
    EXPECT_LE(ruler.Top() + ruler.Height(), s.Pic.Height());
    const float down = 6500.f - float(ruler.Top());
    driver.MouseDown(ruler, ui::kLeftButton, 0, 300, 100);
    driver.MouseMove(ruler, ui::kLeftButton, 0, 300, 100 + down);
    driver.MouseUp(ruler, ui::kLeftButton, 0, 300, 100);
    EXPECT_EQ(ruler.Top(), 5500);
    driver.DblClick(ruler);
    Press(s, kContinue);
    Ask(s, 1, kParallel);
    EXPECT_EQ(s.ImgRulers[0].Left(), 6165);
    driver.DblClick(s.ImgRulers[0]);
    EXPECT_EQ(picture(s.ImgRulers[0]), "eke5.svg");
    // Upright from the last problem, the ruler stands wholly on the board.
    EXPECT_EQ(picture(ruler), "thuoc2.svg");
    EXPECT_LE(ruler.Top() + ruler.Height(), s.Pic.Height());
    Png(s, "parallel_drawing_upright_ruler");
    driver.DblClick(ruler);
    EXPECT_EQ(picture(ruler), "thuoc2.svg") << "the series starts again with the problem";
    // A set square dropped far right comes back.
    ui::Image& square = s.ImgRulers[1];
    driver.MouseDown(square, ui::kLeftButton, 0, 200, 200);
    driver.MouseMove(square, ui::kLeftButton, 0, 200 + 3000, 200);
    driver.MouseUp(square, ui::kLeftButton, 0, 200, 200);
    EXPECT_LE(square.Left(), 9495 - kToolGrip);
    // The tools change nothing of the problem.
    EXPECT_EQ(s.TaskType(), 1);
    EXPECT_TRUE(s.Free().Points().empty());
  });
}

// Problem after problem of both codes: each one can be shown and answered right.
TEST_F(ParallelDrawingTest, EveryProblemCanBeShownAndAnswered) {
  gFrame.LimitProblems = false;
  for (const char* code : {"G4105", "G4106"}) {
    PlayCode<frmVeDTVuongGocSongSong>(code, [&](frmVeDTVuongGocSongSong& s) {
      int tasks[3] = {};
      for (int k = 0; k < 120; ++k) {
        SCOPED_TRACE(k);
        ++tasks[s.TaskType()];
        if (s.TaskType() == 1) {
          const ThroughPointTask& t = s.Through();
          EXPECT_LT(t.c % 10, 9);
          EXPECT_LT(t.c / 10, 5);
          EXPECT_EQ(t.a, t.c < 10 ? 10 : 0);
          EXPECT_EQ(t.b, t.a + t.c % 10 + 1);
          for (int i = 0; i < 3; ++i) EXPECT_TRUE(s.shCham[i].Visible());
          EXPECT_EQ(s.lblPoint[2].Caption(), "C");
          const BoardSegment ab = GridSegment(t.a, t.b);
          EXPECT_EQ(s.Line1[1].X1(), ab.x1);
          EXPECT_EQ(s.Line1[1].X2(), ab.x2);
          for (int i = 0; i < 3; ++i)
            EXPECT_FALSE(measuretest::StrokeCrossesWords(s.Line1[1], s.lblPoint[i])) << "AB through " << s.lblPoint[i].Caption();
          DrawFreeLine(s, RightF(s));
        } else {
          const auto& given = s.GivenPoints();
          EXPECT_GE(given.size(), 10u);
          EXPECT_LE(given.size(), 20u);
          EXPECT_TRUE(std::adjacent_find(given.begin(), given.end(), std::greater_equal<int>()) == given.end());
          EXPECT_EQ(s.lblPoint[int(given.size()) - 1].Caption(), PointLetters()[given.size() - 1]);
          const auto hint = HintSegments(s.Relation(), given);
          if (hint.size() == 2 && Reachable(s, hint[0].first) && Reachable(s, hint[0].second) &&
              Reachable(s, hint[1].first) && Reachable(s, hint[1].second)) {
            JoinPoints(s, hint[0].first, hint[0].second);
            JoinPoints(s, hint[1].first, hint[1].second);
          } else {
            Press(s, kHint);
          }
        }
        EXPECT_TRUE(s.IsDrawingComplete() || (s.TaskType() == 2 && s.HintGiven()));
        if (s.IsDrawingComplete()) {
          EXPECT_TRUE(s.JudgeRelation());
        }
        Press(s, kContinue);
      }
      EXPECT_GT(tasks[1], 20);
      EXPECT_GT(tasks[2], 20);
    });
  }
}

// The set squares start clear of every point a problem shows (a B in the grid's last column
// too) and of the task's words, over many problems of both tasks; the board stays clear of the
// score and of the button bar.
TEST_F(ParallelDrawingTest, SetSquaresStartClearOfThePointsAndTheWords) {
  gFrame.LimitProblems = false;
  PlayCode<frmVeDTVuongGocSongSong>("G4106", [&](frmVeDTVuongGocSongSong& s) {
    bool lastColumnB = false, joinTask = false;
    for (int round = 0; round < 120; ++round) {
      SCOPED_TRACE("round " + std::to_string(round));
      std::vector<const ui::Control*> shown = {&s.LblYc, &s.lblNote};
      for (const ui::Shape& dot : s.shCham)
        if (dot.Visible()) shown.push_back(&dot);
      for (const auto& letter : s.lblPoint)
        if (letter.Visible() && !letter.Caption().empty()) shown.push_back(&letter);
      for (const ui::Image& square : s.ImgRulers) {
        ASSERT_TRUE(square.Visible());
        for (const ui::Control* c : shown)
          EXPECT_FALSE(RectOf(square).Meets(RectOf(*c))) << "a set square covers " << c->Name() << "(" << c->Index() << ")";
      }
      ExpectBoardClear(s, s.Pic);
      if (s.TaskType() == 1) lastColumnB = lastColumnB || s.Through().b % 10 == 9;
      joinTask = joinTask || s.TaskType() == 2;
      Press(s, kContinue);
      ASSERT_TRUE(s.Loaded());
    }
    EXPECT_TRUE(lastColumnB) << "a problem had B in the last column";
    EXPECT_TRUE(joinTask);
  });
}

// The board hides what of the background lies under it whole: no dark sliver of an outline the
// board all but covers shows along its left edge, at 100 % as at 125 %. An outline that runs on
// under the board (a hill's) shows a little further out too.
TEST_F(ParallelDrawingTest, NoSliverOfTheBackgroundShowsAlongTheBoardsLeftEdge) {
  PlayCode<frmVeDTVuongGocSongSong>("G4105", [&](frmVeDTVuongGocSongSong& s) {
    for (double scale : {1.0, 1.25}) {
      SCOPED_TRACE(::testing::Message() << "at " << scale * 100 << " %");
      SDL_Surface* shot = render::RenderForm(s, scale);
      ASSERT_NE(shot, nullptr);
      render::View v = render::ScaledView(s.Width(), s.Height(), scale);
      v.originX = -render::RoundPx(s.Left() * v.PerTwip());
      v.originY = -render::RoundPx(s.Top() * v.PerTwip());
      const int edge = int(std::lround(v.X(s.Pic.ClientScreenLeft())));
      const int top = int(std::lround(v.Y(s.Pic.ClientScreenTop()))), bottom = int(std::lround(v.Y(s.Pic.ClientScreenTop() + s.Pic.Height())));
      const auto dark = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= shot->w || y >= shot->h) return false;
        const uint32_t c = static_cast<const uint32_t*>(shot->pixels)[y * (shot->pitch / 4) + x];
        return std::max({(c >> 16) & 255u, (c >> 8) & 255u, c & 255u}) < 110;
      };
      for (int y = top + 2; y < bottom - 2; ++y) {
        bool atEdge = false, further = false;
        for (int x = edge - 3; x < edge; ++x) atEdge = atEdge || dark(x, y);
        for (int yy = y - 3; yy <= y + 3; ++yy)
          for (int x = edge - 9; x <= edge - 5; ++x) further = further || dark(x, yy);
        EXPECT_FALSE(atEdge && !further) << "a dark sliver beside the board at row " << y;
      }
      SDL_FreeSurface(shot);
    }
  });
}

}  // namespace
}  // namespace ard
