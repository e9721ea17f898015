#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "platform/movie/Draw.h"
#include "platform/ui/App.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Form.h"

namespace ard::movie {
namespace {

// Draws a rounded box and a disc of the given sizes (twips) on a canvas, as a window's movie
// does, onto pixels; then a window closes.
void DrawThenCloseAWindow(float boxW, float boxH, float discR, uint32_t fill) {
  {
    ui::Canvas c;
    draw::RoundBox(c, 0, 0, boxW, boxH, 120, fill, 0xFFFFFF, 2);
    draw::Disc(c, 2000, 2000, discR, fill);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(target, nullptr);
    c.Replay(target, 0, 0, 1);
    SDL_FreeSurface(target);
  }
  auto f = std::make_shared<ui::Form>("frmShapes");
  f->Show();
  f->Unload();
  f.reset();
  ui::App::Get().CollectGarbage();
}

// The frame's buttons are the same shapes on every screen: those of a closed window serve the
// next one undrawn, while one as large as a board goes with its window.
TEST(MovieShapes, AClosedWindowsSmallShapesServeTheNextAndLargeOnesGo) {
  struct Case {
    const char* what;
    float boxW, boxH, discR;
    uint64_t drawnAgain;
  };
  const Case cases[] = {
      {"a button and a dot", 1200, 1200, 300, 0},
      {"a board and a dot", 9000, 6000, 310, 1},
  };
  // Colours no other drawing of this process has, each time the test runs.
  static uint32_t fill = 0x3366C0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ++fill;
    const uint64_t before = draw::ShapesDrawn();
    DrawThenCloseAWindow(c.boxW, c.boxH, c.discR, fill);
    const uint64_t first = draw::ShapesDrawn() - before;
    EXPECT_EQ(first, 2u);
    DrawThenCloseAWindow(c.boxW, c.boxH, c.discR, fill);
    EXPECT_EQ(draw::ShapesDrawn() - before - first, c.drawnAgain);
  }
}

}  // namespace
}  // namespace ard::movie
