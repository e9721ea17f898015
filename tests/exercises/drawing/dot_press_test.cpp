// Presses on the points of every screen that takes them: the join boards (the 60-point grid, the
// figures to join, the outlines to cut, the points to join into two segments), the free point of
// the line through C, the centre of the circle and the midpoint mark. A press anywhere on a dot
// as the pupil sees it drawn hits its point and does what a press on the point does; the dot's
// pixels are read from the picture of the screen, at 100 % and at 180 %.
#include <gtest/gtest.h>

#include <SDL2/SDL_surface.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "exercises/drawing/DotGridScreens.h"
#include "exercises/drawing/JoinScreen.h"
#include "exercises/drawing/frmDoveTrungDiem.h"
#include "exercises/drawing/frmDrawCircle.h"
#include "exercises/drawing/frmKeThemDT.h"
#include "exercises/drawing/frmNoiHinhYC.h"
#include "exercises/drawing/frmVeDTVuongGocSongSong.h"
#include "platform/render/Png.h"
#include "platform/render/View.h"
#include "platform/ui/App.h"
#include "tests/exercises/drawing/drawing_support.h"

namespace ard {
namespace {

using namespace drawing;
using namespace drawingtest;

void RegisterScreensWithPoints() {
  RegisterDotGridScreens();
  RegisterDrawingToolScreens();
}

// A point the pupil presses: the dot that shows it, the control that takes its presses, and the
// screen's own number for it.
struct PressedDot {
  const ui::Shape* dot;
  const ui::Control* hit;
  int point = 0;
};

struct Spot {
  double x, y;  // work-area twips
};

// Where a spot lies from a dot's top-left corner, in twips.
std::string FromCorner(const Spot& p, const ui::Shape& dot) {
  return "(" + std::to_string(std::lround(p.x - dot.ScreenLeft())) + ", " + std::to_string(std::lround(p.y - dot.ScreenTop())) +
         ") from the dot's corner";
}

// The pixels of a dot as the picture shows it: those in and around its box that are at least
// half its red over the board, each by the work-area twips of its middle.
std::vector<Spot> DrawnPixels(SDL_Surface* picture, const render::View& view, const ui::Shape& dot) {
  std::vector<Spot> spots;
  const int margin = 4;
  const int x0 = int(view.X(dot.ScreenLeft())) - margin, x1 = int(view.X(dot.ScreenLeft() + dot.Width())) + margin;
  const int y0 = int(view.Y(dot.ScreenTop())) - margin, y1 = int(view.Y(dot.ScreenTop() + dot.Height())) + margin;
  const auto* pixels = static_cast<const uint8_t*>(picture->pixels);
  for (int py = std::max(0, y0); py <= std::min(picture->h - 1, y1); ++py)
    for (int px = std::max(0, x0); px <= std::min(picture->w - 1, x1); ++px) {
      uint32_t argb;
      std::memcpy(&argb, pixels + py * picture->pitch + px * 4, 4);
      const uint32_t r = (argb >> 16) & 255, g = (argb >> 8) & 255, b = argb & 255;
      // Red 255, 0, 0 over the lavender board (192, 192, 255) or its grid lines (208, 208, 232).
      if (r >= 200 && g <= 104 && b <= 128) spots.push_back({view.TwipsX(px + 0.5), view.TwipsY(py + 0.5)});
    }
  return spots;
}

class DotPressTest : public DrawingScreenTest {
 protected:
  void SetUp() override {
    StartScreens(5, &RegisterScreensWithPoints, {"frmInputDiemDt", "frmInputClock"});
    gSettings.GiftDisplay = false;
  }
  void PressBoard(ui::PictureBox& board, float x, float y) {
    driver.MouseMove(board, 0, 0, x, y);
    driver.MouseDown(board, ui::kLeftButton, 0, x, y);
    driver.MouseUp(board, ui::kLeftButton, 0, x, y);
  }
  // The shown points of a join board.
  static std::vector<PressedDot> JoinPoints(ExerciseForm& f) {
    auto& s = static_cast<JoinScreen&>(f);
    std::vector<PressedDot> dots;
    for (const ui::Shape& d : s.shCham)
      if (d.Visible() && s.Imgtron[d.Index()].Visible()) dots.push_back({&d, &s.Imgtron[d.Index()], d.Index()});
    return dots;
  }
};

TEST_F(DotPressTest, APressAnywhereOnADotHitsItsPoint) {
  struct Row {
    const char* what;
    const char* window;
    int layouts;
    // Puts layout k on the screen and gives the dots to press.
    std::function<std::vector<PressedDot>(ExerciseForm&, int k)> lay;
    std::function<bool(ExerciseForm&, const PressedDot&)> pressed;
    std::function<void(ExerciseForm&)> undo;  // back to before the press
  };
  const auto segmentStarted = [](ExerciseForm& f, const PressedDot& d) {
    const DotGrid& g = static_cast<JoinScreen&>(f).Board.Grid;
    return g.Drawing() && g.StartPoint() == d.point;
  };
  const auto cancelSegment = [](ExerciseForm& f) { static_cast<JoinScreen&>(f).Board.Cancel(); };
  const Row rows[] = {
      {"the 60-point grid", "frmNoiDiemDT", 3,
       [&](ExerciseForm& f, int k) {
         Give(f, [k] { gProblem.ProblemType = static_cast<int16_t>(k + 1); });
         return JoinPoints(f);
       },
       segmentStarted, cancelSegment},
      {"the figures to join", "frmNoiHinhYC", 4,
       [&](ExerciseForm& f, int k) {
         auto& s = static_cast<frmNoiHinhYC&>(f);
         const int kinds[] = {kTriangles, kTriangles, kSquares, kRhombuses}, counts[] = {8, 8, 6, 7};
         for (int guard = 0; guard < 50 && s.PointSet() != k + 1; ++guard)
           Give(f, [&] {
             gProblem.ProblemType = static_cast<int16_t>(kinds[k]);
             gProblem.ProblemOption = static_cast<int16_t>(counts[k]);
           });
         EXPECT_EQ(s.PointSet(), k + 1);
         return JoinPoints(f);
       },
       segmentStarted, cancelSegment},
      {"the outlines to cut", "frmKeThemDT", kCutFigures,
       [&](ExerciseForm& f, int k) {
         Give(f, [k] {
           gProblem.ProblemType = static_cast<int16_t>(k + 1);
           gProblem.ProblemOption = 1;
         });
         EXPECT_EQ(static_cast<frmKeThemDT&>(f).Figure(), k + 1);
         return JoinPoints(f);
       },
       segmentStarted, cancelSegment},
      {"the points to join into two segments", "frmVeDTVuongGocSongSong", 2,
       [&](ExerciseForm& f, int k) {
         Give(f, [k] {
           gProblem.ProblemOption = 2;
           gProblem.ProblemVariant = static_cast<int16_t>(k == 0 ? kPerpendicular : kParallel);
         });
         EXPECT_EQ(static_cast<frmVeDTVuongGocSongSong&>(f).TaskType(), 2);
         return JoinPoints(f);
       },
       segmentStarted, cancelSegment},
      {"the free point of the line through C", "frmVeDTVuongGocSongSong", 2,
       [&](ExerciseForm& f, int k) {
         auto& s = static_cast<frmVeDTVuongGocSongSong&>(f);
         Give(f, [k] {
           gProblem.ProblemOption = 1;
           gProblem.ProblemVariant = static_cast<int16_t>(k == 0 ? kPerpendicular : kParallel);
         });
         EXPECT_EQ(s.TaskType(), 1);
         // E well away from C: its dot stands where the press put it.
         PressBoard(s.Pic, 2020, 4060);
         EXPECT_TRUE(s.SHCham2.Exists(1));
         return std::vector<PressedDot>{{&s.SHCham2[1], &s.ImgTron2[1], 1}};
       },
       [](ExerciseForm& f, const PressedDot&) { return static_cast<frmVeDTVuongGocSongSong&>(f).Free().Begun(); },
       [&](ExerciseForm& f) {
         driver.MouseMove(f.btnFlash[kCheck]);  // off the board: the line is given up
         EXPECT_FALSE(static_cast<frmVeDTVuongGocSongSong&>(f).Free().Begun());
       }},
      {"the centre of the circle", "frmDrawCircle", 1,
       [](ExerciseForm& f, int) {
         auto& s = static_cast<frmDrawCircle&>(f);
         return std::vector<PressedDot>{{&s.shCham2[0], &s.ImgTron2[0], 0}};
       },
       [](ExerciseForm& f, const PressedDot&) { return static_cast<frmDrawCircle&>(f).RadiusStarted; },
       [&](ExerciseForm& f) {
         driver.MouseMove(static_cast<ui::Control&>(f), 0, 0, 200.0f, 4000.0f);  // off the board: dropped
         EXPECT_FALSE(static_cast<frmDrawCircle&>(f).RadiusStarted);
       }},
      {"the midpoint mark, to erase", "frmDoveTrungDiem", 1,
       [&](ExerciseForm& f, int) {
         auto& s = static_cast<frmDoveTrungDiem&>(f);
         PressBoard(s.Pic, 9000, 500);
         driver.Click(s.imgclick[1]);
         EXPECT_TRUE(s.EraseMode);
         return std::vector<PressedDot>{{&s.shCham2, &s.ImgTron, 0}};
       },
       [](ExerciseForm& f, const PressedDot&) { return !static_cast<frmDoveTrungDiem&>(f).shCham2.Visible(); },
       [&](ExerciseForm& f) {
         auto& s = static_cast<frmDoveTrungDiem&>(f);
         driver.Click(s.imgclick[0]);
         PressBoard(s.Pic, 9000, 500);
         driver.Click(s.imgclick[1]);
       }},
  };
  gActivity.ExerciseMode = static_cast<short>(ExerciseMode::Teacher);
  for (const Row& row : rows)
    Play<ExerciseForm>(row.window, [&](ExerciseForm& f) {
      for (int k = 0; k < row.layouts; ++k) {
        SCOPED_TRACE(::testing::Message() << row.what << ", layout " << k + 1);
        const std::vector<PressedDot> dots = row.lay(f, k);
        ASSERT_FALSE(dots.empty());
        for (double scale : {1.0, 1.8}) {
          const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> picture(render::RenderWorkArea(scale), SDL_FreeSurface);
          ASSERT_TRUE(picture);
          const ui::App& app = ui::App::Get();
          const render::View view = render::ScaledView(app.WorkAreaWidth(), app.WorkAreaHeight(), scale);
          for (const PressedDot& d : dots) {
            SCOPED_TRACE(::testing::Message() << "point " << d.point << " at " << scale * 100 << " %");
            const std::vector<Spot> drawn = DrawnPixels(picture.get(), view, *d.dot);
            ASSERT_GE(drawn.size(), scale == 1 ? 12u : 40u) << "the dot shows";
            // Every pixel of the dot is over its point.
            int missed = 0;
            std::string first;
            for (const Spot& p : drawn) {
              const ui::Control* c = app.HitTest(float(p.x), float(p.y));
              if (c != d.hit && missed++ == 0)
                first = FromCorner(p, *d.dot) + ", on " + (c ? c->Name() + "(" + std::to_string(c->Index()) + ")" : "nothing");
            }
            EXPECT_EQ(missed, 0) << "of " << drawn.size() << " pixels, first " << first;
            if (scale != 1) continue;
            // Pressed at its middle and at its top, bottom, left and right edges, it does its work.
            Spot edges[5] = {{d.dot->ScreenLeft() + d.dot->Width() / 2.0, d.dot->ScreenTop() + d.dot->Height() / 2.0},
                             drawn[0], drawn[0], drawn[0], drawn[0]};
            for (const Spot& p : drawn) {
              if (p.y < edges[1].y) edges[1] = p;
              if (p.y > edges[2].y) edges[2] = p;
              if (p.x < edges[3].x) edges[3] = p;
              if (p.x > edges[4].x) edges[4] = p;
            }
            for (const Spot& p : edges) {
              driver.ClickAt(float(p.x), float(p.y));
              EXPECT_TRUE(row.pressed(f, d)) << "pressed at " << FromCorner(p, *d.dot);
              row.undo(f);
            }
          }
        }
      }
    });
}

}  // namespace
}  // namespace ard
