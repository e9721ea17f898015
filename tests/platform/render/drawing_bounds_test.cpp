// Nothing a pixmap draws lands outside its own pixels, whatever the clip asks and wherever the
// figure lies: every kind of drawing, overhanging each edge, on a pixmap that lies inside a
// larger buffer whose margin must stay as it was.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/render/Pixmap.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/RasterStore.h"

using ard::render::Path;
using ard::render::Pixmap;
using ard::render::Pt;
using ard::render::Rgba;

namespace drawing_bounds {

constexpr int kW = 61, kH = 37;         // the pixmap
constexpr int kMargin = 24;             // buffer around it on every side
constexpr int kPitchPx = kW + 2 * kMargin;
constexpr int kRows = kH + 2 * kMargin;
constexpr uint32_t kGuard = 0x5A5A5A5Au;

// A buffer with the pixmap's pixels in its middle and a guard value everywhere around them.
struct Guarded {
  std::vector<uint32_t> buffer = std::vector<uint32_t>(static_cast<size_t>(kPitchPx) * kRows, kGuard);
  Pixmap pm;
  Guarded() {
    uint32_t* first = buffer.data() + kMargin * kPitchPx + kMargin;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) first[y * kPitchPx + x] = 0xFFFFFFFFu;
    pm = Pixmap::Over(first, kW, kH, kPitchPx * 4);
  }
  // Guard pixels that were written over.
  int Strays() const {
    int n = 0;
    for (int y = 0; y < kRows; ++y)
      for (int x = 0; x < kPitchPx; ++x) {
        const bool inside = y >= kMargin && y < kMargin + kH && x >= kMargin && x < kMargin + kW;
        n += !inside && buffer[static_cast<size_t>(y) * kPitchPx + x] != kGuard;
      }
    return n;
  }
  int Drawn() const {
    int n = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) n += buffer[static_cast<size_t>(y + kMargin) * kPitchPx + x + kMargin] != 0xFFFFFFFFu;
    return n;
  }
};

// An opaque picture of w x h with some transparent and some half-clear pixels, as runs and as
// a surface: long runs of one colour cross row ends, as a background's do.
struct PackedPicture {
  int w, h;
  std::vector<uint32_t> px, runs;
  SDL_Surface* surface = nullptr;
  PackedPicture(int pw, int ph) : w(pw), h(ph), px(static_cast<size_t>(pw) * ph, 0xFF3070A0u) {
    for (int i = 0; i < pw * ph; i += 7) px[static_cast<size_t>(i)] = 0x80FF0000u;
    for (int i = 3; i < pw * ph; i += 11) px[static_cast<size_t>(i)] = 0;
    ard::ui::raster_store::Pack(px.data(), px.size(), runs);
    surface = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), pw, ph, 32, pw * 4, SDL_PIXELFORMAT_ARGB8888);
  }
  ~PackedPicture() { SDL_FreeSurface(surface); }
};

}  // namespace drawing_bounds

using namespace drawing_bounds;

TEST(DrawingBounds, NoDrawingLeavesThePixmap) {
  const Rgba ink{20, 40, 200, 255}, soft{200, 40, 20, 128};
  // Pictures a row or a column larger than the pixmap (a background drawn at a rounded scale),
  // and much larger.
  PackedPicture justOver(kW + 1, kH + 1), large(3 * kW, 3 * kH);
  const ard::ui::FontSpec font{"Kestrova Sans Serif", 28};
  using Draw = std::function<void(Pixmap&, int, int)>;
  const struct {
    const char* what;
    Draw draw;
  } drawings[] = {
      {"clear", [&](Pixmap& p, int, int) { p.Clear(ink); }},
      {"whole-pixel rectangle", [&](Pixmap& p, int x, int y) { p.FillRect(float(x), float(y), 2.0f * kW, 2.0f * kH, ink); }},
      {"soft rectangle", [&](Pixmap& p, int x, int y) { p.FillRect(float(x) + 0.4f, float(y) + 0.3f, 2.0f * kW, 2.0f * kH, soft); }},
      {"hatched path", [&](Pixmap& p, int x, int y) { p.FillPath(Path::Ellipse(float(x), float(y), 50, 30), ink, 7, 1.5f); }},
      {"ring", [&](Pixmap& p, int x, int y) { p.StrokeRoundRect(float(x), float(y), 90, 70, 6, 3, ink); }},
      {"dashed line", [&](Pixmap& p, int x, int y) {
         const std::vector<float> dash{5, 3};
         p.StrokePolyline({{float(x), float(y)}, {float(x + 90), float(y + 60)}, {float(x - 40), float(y + 70)}}, 6, ink, true, &dash);
       }},
      {"polygon", [&](Pixmap& p, int x, int y) { p.StrokePolygon({{float(x), float(y)}, {float(x + 80), float(y)}, {float(x), float(y + 60)}}, 4, soft); }},
      {"picture a pixel larger", [&](Pixmap& p, int x, int y) { p.Blend(justOver.surface, x, y); }},
      {"runs a pixel larger", [&](Pixmap& p, int x, int y) { p.BlendRuns(justOver.runs, justOver.w, justOver.h, x, y); }},
      {"runs a pixel larger, half clear", [&](Pixmap& p, int x, int y) { p.BlendRuns(justOver.runs, justOver.w, justOver.h, x, y, 0.5f); }},
      {"large picture", [&](Pixmap& p, int x, int y) { p.Blend(large.surface, x - kW, y - kH, 0.7f); }},
      {"large runs", [&](Pixmap& p, int x, int y) { p.BlendRuns(large.runs, large.w, large.h, x - kW, y - kH); }},
      {"text", [&](Pixmap& p, int x, int y) { p.DrawText(font, 1.5, "Đúng rồi! Bài học", float(x), float(y), ink); }},
  };
  // Where the figure starts: at the corner, overhanging each edge, wholly outside.
  const struct {
    int x, y;
  } places[] = {{0, 0}, {-1, -1}, {kW - 5, kH - 5}, {-20, kH / 2}, {kW / 2, -20}, {kW - 1, 0}, {0, kH - 1}, {kW + 3, kH + 3}};
  // Clips larger than the pixmap and cut by it: the drawing stays inside both.
  const SDL_Rect clips[] = {{0, 0, kW, kH}, {-5, -5, kW + 10, kH + 10}, {0, 0, kW + 1, kH + 1}, {3, 2, kW, kH}};
  for (const auto& d : drawings)
    for (const auto& at : places)
      for (const SDL_Rect& clip : clips) {
        Guarded g;
        g.pm.SetClip(clip.x, clip.y, clip.w, clip.h);
        d.draw(g.pm, at.x, at.y);
        EXPECT_EQ(g.Strays(), 0) << d.what << " at " << at.x << "," << at.y << " clip " << clip.x << "," << clip.y << " "
                                 << clip.w << "x" << clip.h;
      }
  // The table draws something: a drawing that wrote nothing would pass it trivially.
  for (const auto& d : drawings) {
    Guarded g;
    d.draw(g.pm, 0, 0);
    EXPECT_GT(g.Drawn(), 0) << d.what;
  }
}

// A part of a packed picture comes out as those pixels of the whole, into exactly the part's
// pixels of the buffer: parts at each edge and corner, one pixel, one row, one column, the
// whole; and runs too short for the part say so.
TEST(DrawingBounds, APartOfPackedRunsIsThosePixelsAndNoOthers) {
  PackedPicture pic(kW, kH);
  const SDL_Rect parts[] = {{0, 0, kW, kH},          {0, 0, 1, 1},           {kW - 1, kH - 1, 1, 1}, {5, 3, 20, 9},
                            {0, kH / 2, kW, 1},      {kW / 2, 0, 1, kH},     {kW - 7, 0, 7, kH},     {0, kH - 4, 13, 4},
                            {17, 11, kW - 17, kH - 11}};
  for (const SDL_Rect& part : parts) {
    std::vector<uint32_t> buffer(static_cast<size_t>(kPitchPx) * kRows, kGuard);
    uint32_t* first = buffer.data() + kMargin * kPitchPx + kMargin;
    ASSERT_TRUE(ard::ui::raster_store::UnpackPart(pic.runs.data(), pic.runs.size(), kW, part.x, part.y, part.w, part.h,
                                                  first, kPitchPx * 4));
    int wrong = 0, strays = 0;
    for (int y = 0; y < kRows; ++y)
      for (int x = 0; x < kPitchPx; ++x) {
        const int px = x - kMargin, py = y - kMargin;
        const uint32_t got = buffer[static_cast<size_t>(y) * kPitchPx + x];
        if (px >= 0 && px < part.w && py >= 0 && py < part.h)
          wrong += got != pic.px[static_cast<size_t>(py + part.y) * kW + px + part.x];
        else
          strays += got != kGuard;
      }
    EXPECT_EQ(wrong, 0) << part.x << "," << part.y << " " << part.w << "x" << part.h;
    EXPECT_EQ(strays, 0) << part.x << "," << part.y << " " << part.w << "x" << part.h;
  }
  std::vector<uint32_t> out(static_cast<size_t>(kW) * kH);
  const std::vector<uint32_t> cut(pic.runs.begin(), pic.runs.begin() + static_cast<std::ptrdiff_t>(pic.runs.size() / 2));
  EXPECT_FALSE(ard::ui::raster_store::UnpackPart(cut.data(), cut.size(), kW, 0, kH - 2, kW, 2, out.data(), kW * 4));
  EXPECT_FALSE(ard::ui::raster_store::UnpackPart(pic.runs.data(), pic.runs.size(), kW, kW - 3, 0, 4, 1, out.data(), kW * 4));
}
