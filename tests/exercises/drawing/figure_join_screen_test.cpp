// The figure-joining screen played as a pupil: every figure drawn from its own answer drawing,
// the check, the hint with its solution, reset, and the pictures of the four figures.
#include "tests/exercises/drawing/dot_support.h"

#include <SDL2/SDL_surface.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "exercises/drawing/frmNoiHinhYC.h"
#include "platform/render/Png.h"
#include "platform/render/View.h"
#include "tests/exercises/measure/measure_support.h"
#include "tests/support/FrameGeometry.h"
#include "tests/support/PupilAnswers.h"

namespace ard {
namespace {

// How far a rendered pixel (0xAARRGGBB) stands from white, as a contrast ratio.
double ContrastOnWhite(uint32_t c) {
  const auto linear = [](uint32_t v) {
    const double s = v / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  const double l = 0.2126 * linear((c >> 16) & 255u) + 0.7152 * linear((c >> 8) & 255u) + 0.0722 * linear(c & 255u);
  return 1.05 / (l + 0.05);
}

using namespace drawingtest;
using namespace drawing;

class FigureJoinTest : public DotScreenTest {
 protected:
  void SetUp() override { Start(3); }
  // The teacher's kind and number; a triangle problem is drawn again until it shows `set`.
  void Ask(frmNoiHinhYC& s, int kind, int n, int set) {
    for (int guard = 0; guard < 50; ++guard) {
      Give(s, [=] {
        gProblem.ProblemType = static_cast<int16_t>(kind);
        gProblem.ProblemOption = static_cast<int16_t>(n);
      });
      if (s.PointSet() == set) return;
    }
    FAIL() << "figure " << set << " never came";
  }
  static std::vector<std::pair<int, int>> AnswerSegments(const frmNoiHinhYC& s) { return FigureAnswerSegments(s); }
  struct Figure {
    int kind, n, set;
  };
  static std::vector<Figure> EveryFigure() {
    std::vector<Figure> all;
    for (int kind = 1; kind <= 4; ++kind)
      for (int n : RandomFigureCounts(kind))
        for (int set : kind == kTriangles ? std::vector<int>{1, 2} : std::vector<int>{kind == kSquares ? 3 : kind == kRectangles ? 1 : 4})
          all.push_back({kind, n, set});
    return all;
  }
};

// Seven segments drawn in a row at a natural pace: each starts with a quick second press where
// the last one ended, and none is lost.
TEST_F(FigureJoinTest, AQuickPressWhereTheLastSegmentEndedStartsTheNext) {
  Play<frmNoiHinhYC>("frmNoiHinhYC", [&](frmNoiHinhYC& s) {
    for (const Figure& f : {Figure{kSquares, 1, 3}, Figure{kRectangles, 1, 1}}) {
      SCOPED_TRACE(::testing::Message() << "set " << f.set);
      Ask(s, f.kind, f.n, f.set);
      const std::vector<int> chain = ChainOfSegments(s.Board.Grid, 7);
      ASSERT_EQ(chain.size(), 8u);
      JoinChainQuickly(s, chain);
      ExpectChainDrawn(s.Board.Grid, chain);
      EXPECT_FALSE(s.Board.Grid.Drawing());
    }
  });
}

TEST_F(FigureJoinTest, EveryFigureDrawnFromItsAnswerIsRightAndOneSegmentMoreOrLessIsWrong) {
  bool extraTried = false;
  Play<frmNoiHinhYC>("frmNoiHinhYC", [&](frmNoiHinhYC& s) {
    for (const Figure& f : EveryFigure()) {
      SCOPED_TRACE(::testing::Message() << "kind " << f.kind << " N " << f.n << " set " << f.set);
      Ask(s, f.kind, f.n, f.set);
      const auto segments = AnswerSegments(s);
      for (const auto& [p, q] : segments) Join(s, p, q);
      const int before = gScore.Score;
      Press(s, kCheck);
      EXPECT_TRUE(gScore.LastCheckRight);
      EXPECT_EQ(gScore.Score, before + gScore.PointsPerRight);
      // Any one segment left out.
      for (size_t skip = 0; skip < segments.size(); ++skip) {
        Ask(s, f.kind, f.n, f.set);
        for (size_t i = 0; i < segments.size(); ++i)
          if (i != skip) Join(s, segments[i].first, segments[i].second);
        Press(s, kCheck);
        EXPECT_FALSE(gScore.LastCheckRight) << "without segment " << skip;
      }
      // One more segment that makes one more figure (a segment that completes none is ignored).
      Ask(s, f.kind, f.n, f.set);
      for (const auto& [p, q] : segments) Join(s, p, q);
      const DotGrid& g = s.Board.Grid;
      bool extra = false;
      for (int p = 0; p < static_cast<int>(g.Points().size()) && !extra; ++p)
        for (int q = p + 1; q < static_cast<int>(g.Points().size()) && !extra; ++q) {
          if (!g.Point(p).shown || !g.Point(q).shown || g.Joined(p, q)) continue;
          DotGrid tried = g;
          tried.Join(p, q);
          if (CountFormedFigures(tried, f.kind, f.set) == f.n) continue;
          Join(s, p, q);
          extra = true;
        }
      const bool all = f.n == static_cast<int>(FigureList(f.kind, f.set).size());
      EXPECT_FALSE(all && extra) << "all are drawn already";
      if (!extra) continue;
      extraTried = true;
      Press(s, kCheck);
      EXPECT_FALSE(gScore.LastCheckRight) << "with one segment more";
    }
  });
  EXPECT_TRUE(extraTried);
}

// After a right and after a wrong check the score stands above the board and the feedback on
// it, away from the frame's icons: none of them covers anything but the board under the
// feedback.
TEST_F(FigureJoinTest, ScoreAndFeedbackCoverNothing) {
  gFrame.ShowScore = true;
  gSettings.ShowSolutionFlag = true;
  Play<frmNoiHinhYC>("frmNoiHinhYC", [&](frmNoiHinhYC& s) {
    for (const Figure& f : {Figure{kTriangles, 2, 1}, Figure{kSquares, 2, 3}}) {
      for (const bool right : {true, false}) {
        SCOPED_TRACE(::testing::Message() << "set " << f.set << (right ? " right" : " wrong"));
        Ask(s, f.kind, f.n, f.set);
        const auto segments = AnswerSegments(s);
        for (size_t i = right ? 0 : 1; i < segments.size(); ++i) Join(s, segments[i].first, segments[i].second);
        Press(s, kCheck);
        ASSERT_EQ(gScore.LastCheckRight, right);
        for (const ui::Control* c : std::initializer_list<const ui::Control*>{&s.lblMark, &s.swfWR, &s.imgWR}) {
          ASSERT_TRUE(c->IsShown()) << c->Name();
          std::vector<std::string> covered = screentest::CoveredBy(s, *c);
          if (c != &s.lblMark) std::erase(covered, "Pic(-1)");
          EXPECT_EQ(covered, std::vector<std::string>{}) << c->Name();
        }
        EXPECT_TRUE(screentest::RectOf(s.Pic).Holds(screentest::RectOf(s.imgWR))) << "the picture on the board";
      }
    }
  });
}

TEST_F(FigureJoinTest, PlayedFromBothActivityCodes) {
  for (const char* code : {"G2107", "G4107"}) {
    gScore = {};
    PlayCode<frmNoiHinhYC>(code, [&](frmNoiHinhYC& s) {
      EXPECT_GE(s.AskedKind(), 1);
      EXPECT_LE(s.AskedKind(), 3) << "rhombuses only come from the teacher";
      EXPECT_EQ(s.LblYc.Caption(), RequirementText(s.AskedKind(), s.Asked()));
      // Rectangles, one asked: the quarter AFIE and the diagonal AI is right.
      Ask(s, kRectangles, 1, 1);
      for (const char* seg : {"AF", "FI", "IE", "EA", "AI"}) Join(s, seg[0], seg[1]);
      Press(s, kCheck);
      EXPECT_TRUE(gScore.LastCheckRight);
      EXPECT_EQ(gScore.Score, gScore.PointsPerRight);
      EXPECT_FALSE(s.ShDA.Visible());
      // Triangles on the rectangle, two asked: AB, BC, CD, DA and the diagonal AC through I.
      Ask(s, kTriangles, 2, 1);
      for (const char* seg : {"AB", "BC", "CD", "DA", "AC"}) Join(s, seg[0], seg[1]);
      EXPECT_EQ(s.Formed(), 2);
      Join(s, 'B', 'D');
      EXPECT_EQ(s.Formed(), 8);
      // Wrong: marked, and the solution stands in the frame on the left.
      Press(s, kCheck);
      EXPECT_FALSE(gScore.LastCheckRight);
      EXPECT_TRUE(s.ShDA.Visible());
      EXPECT_TRUE(s.LineDA[0].Visible());
      EXPECT_FALSE(s.SolutionShown()) << "a check shows the solution but does not lock";
      EXPECT_EQ(s.swfWR.Left(), 765 + 8270);
      // The hint: shows the solution once, locks the drawing, costs on every press.
      Ask(s, kSquares, 4, 3);
      gScore.Score = 5;
      Press(s, kHint);
      EXPECT_TRUE(s.SolutionShown());
      EXPECT_EQ(gScore.Score, 4);
      for (int k : {0, 4, 7, 10}) EXPECT_TRUE(s.LineDA[k].Visible()) << k;
      EXPECT_FALSE(s.LineDA[14].Visible());
      PressOn(s.Imgtron[0]);
      EXPECT_FALSE(s.Board.Grid.Drawing());
      Press(s, kHint);
      EXPECT_EQ(gScore.Score, 3);
      // Reset: the solution goes and the drawing is free again.
      Press(s, kReset);
      EXPECT_FALSE(s.ShDA.Visible());
      EXPECT_FALSE(s.SolutionShown());
      PressOn(s.Imgtron[0]);
      EXPECT_TRUE(s.Board.Grid.Drawing());
      // A right drawing's hint shows nothing and still costs.
      Ask(s, kSquares, 1, 3);
      for (const char* seg : {"AF", "FI", "IE", "EA"}) Join(s, seg[0], seg[1]);
      Press(s, kHint);
      EXPECT_FALSE(s.ShDA.Visible());
      EXPECT_EQ(gScore.Score, 2);
      ContinueUntilTheQuestion(s);
    });
  }
}

TEST_F(FigureJoinTest, TheBoardMarginsAndButtonsEndASegment) {
  Play<frmNoiHinhYC>("frmNoiHinhYC", [&](frmNoiHinhYC& s) {
    Ask(s, kRhombuses, 3, 4);
    const struct {
      float x, y;
      bool stays;
    } moves[] = {{10280, 3000, true}, {10281, 3000, false}, {5000, 6000, true}, {5000, 6001, false}};
    for (const auto& m : moves) {
      PressOn(s.Imgtron[0]);
      driver.MouseMove(s.Pic, 0, 0, m.x, m.y);
      EXPECT_EQ(s.Board.Grid.Drawing(), m.stays) << m.x << "," << m.y;
      s.Board.Cancel();
    }
    PressOn(s.Imgtron[0]);
    driver.MouseMove(s.Pic, 0, 0, 3000, 3000);
    Press(s, kContinue);
    EXPECT_FALSE(s.Board.Grid.Drawing());
    EXPECT_EQ(LinesShown(s.Line1), 0);
    PressOn(s.Imgtron[0]);
    EXPECT_TRUE(s.Board.Grid.Drawing()) << "the next press starts a new segment";
  });
}

TEST_F(FigureJoinTest, RandomProblemsAreTheListedOnes) {
  gFrame.LimitProblems = false;
  Play<frmNoiHinhYC>("frmNoiHinhYC", [&](frmNoiHinhYC& s) {
    std::set<std::pair<int, int>> seen;
    for (int problem = 0; problem < 300; ++problem) {
      const auto& counts = RandomFigureCounts(s.AskedKind());
      ASSERT_LE(s.AskedKind(), 3);
      ASSERT_NE(std::find(counts.begin(), counts.end(), s.Asked()), counts.end());
      seen.insert({s.AskedKind(), s.PointSet()});
      Press(s, kContinue);
    }
    EXPECT_EQ(seen, (std::set<std::pair<int, int>>{{1, 1}, {1, 2}, {2, 3}, {3, 1}}));
  });
}

TEST_F(FigureJoinTest, PicturesOfTheFiguresWithTheirSolutions) {
  Play<frmNoiHinhYC>("frmNoiHinhYC", [&](frmNoiHinhYC& s) {
    for (const Figure& f : std::vector<Figure>{{1, 8, 1}, {1, 8, 2}, {2, 6, 3}, {3, 9, 1}, {4, 7, 4}}) {
      Ask(s, f.kind, f.n, f.set);
      Join(s, 0, 1);
      Press(s, kHint);
      Png(s, "frmNoiHinhYC_" + std::to_string(f.kind) + "_" + std::to_string(f.set));
      // Dots, letters and the problem text as the default window shows them, the answer
      // drawing's dots as large as the board's.
      EXPECT_EQ(DotsHardToSee(s), std::vector<std::string>{});
      EXPECT_EQ(SmallTexts(s), std::vector<std::string>{});
      EXPECT_EQ(CutTexts(s), std::vector<std::string>{});
      for (const ui::Shape& d : s.shChamDA)
        if (d.Visible()) {
          EXPECT_EQ(d.Width(), s.shCham[0].Width());
        }
      std::vector<const ui::Control*> labels = {&s.LblYc, &s.ShDA};
      for (const auto& l : s.lblPoint) labels.push_back(&l);
      EXPECT_EQ(measuretest::FirstOverlap(labels), "") << f.kind << " " << f.set;
      // Every answer line shows on the white board: its pale green is edged in a dark green.
      SDL_Surface* shot = render::RenderForm(s, 1.0);
      ASSERT_NE(shot, nullptr);
      render::View v = render::ScaledView(s.Width(), s.Height(), 1.0);
      v.originX = -render::RoundPx(s.Left() * v.PerTwip());
      v.originY = -render::RoundPx(s.Top() * v.PerTwip());
      for (const ui::Line& l : s.LineDA) {
        if (!l.Visible()) continue;
        const int mx = int(std::lround(v.X(s.Pic.ClientScreenLeft() + (l.X1() + l.X2()) / 2.0)));
        const int my = int(std::lround(v.Y(s.Pic.ClientScreenTop() + (l.Y1() + l.Y2()) / 2.0)));
        bool dark = false;
        for (int y = my - 2; y <= my + 2; ++y)
          for (int x = mx - 2; x <= mx + 2; ++x) {
            if (x < 0 || y < 0 || x >= shot->w || y >= shot->h) continue;
            const uint32_t c = static_cast<const uint32_t*>(shot->pixels)[y * (shot->pitch / 4) + x];
            dark = dark || ContrastOnWhite(c) >= 3;
          }
        EXPECT_TRUE(dark) << "answer line " << l.Index() << " hardly shows at " << mx << "," << my;
      }
      SDL_FreeSurface(shot);
    }
  });
}

}  // namespace
}  // namespace ard
