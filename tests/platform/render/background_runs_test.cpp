// A large background, once composed into its window, is kept as runs of pixels: drawn from the
// runs it must come out exactly as drawn from its raster, and a window drawn again from scratch
// must look as it did the first time.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Painter.h"
#include "platform/render/Pixmap.h"
#include "platform/render/View.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Ui.h"

using namespace ard::ui;
using ard::render::Pixmap;
using ard::render::Rgba;

namespace {

constexpr int P(int px) { return px * kTwipsPerPixel; }

uint32_t At(const SDL_Surface* s, int x, int y) {
  return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[x];
}

// Flat colour, soft edges, a half-transparent band and a hole: every kind of run.
PicturePtr Drawing(int w, int h, bool opaque) {
  std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(w) + "' height='" +
                    std::to_string(h) + "'>";
  const std::string W = std::to_string(w), H = std::to_string(h);
  svg += opaque ? "<rect width='" + W + "' height='" + H + "' fill='#3a7'/>"
                : "<rect x='10' y='5' width='" + std::to_string(w * 7 / 10) + "' height='" + std::to_string(h * 8 / 10) + "' fill='#3a7'/>";
  svg += "<circle cx='" + std::to_string(w * 4 / 10) + "' cy='" + std::to_string(h / 2) + "' r='20' fill='#c33'/>";
  svg += "<rect x='0' y='30' width='" + W + "' height='9' fill='#00f' fill-opacity='0.4'/>";
  svg += "</svg>";
  return Picture::FromMemory(svg);
}

// A backdrop that is not one colour, so that any blending mistake shows.
Pixmap Backdrop() {
  Pixmap pm(160, 120);
  pm.Clear({250, 240, 200, 255});
  pm.FillRect(0, 60, 160, 60, {20, 30, 40, 180});
  return pm;
}

}  // namespace

TEST(BackgroundRuns, DrawExactlyAsTheRaster) {
  const PicturePtr pic = Drawing(120, 90, false);
  ASSERT_NE(pic, nullptr);
  SDL_Surface* raster = pic->Raster(120, 90);
  ASSERT_NE(raster, nullptr);
  SDL_Surface* copy = SDL_ConvertSurfaceFormat(raster, SDL_PIXELFORMAT_ARGB8888, 0);
  pic->ReleaseRasters(120, 90);
  bool opaque = true;
  const std::vector<uint32_t>* runs = pic->Runs(120, 90, &opaque);
  ASSERT_NE(runs, nullptr);
  EXPECT_FALSE(opaque);
  EXPECT_LT(runs->size(), size_t{120 * 90} / 2);
  EXPECT_EQ(pic->Runs(121, 90), nullptr);

  struct Case {
    int x, y;
    SDL_Rect clip;
    float opacity;
  } cases[] = {
      {0, 0, {0, 0, 160, 120}, 1.0f},     {17, 11, {0, 0, 160, 120}, 1.0f},  {-30, -8, {0, 0, 160, 120}, 1.0f},
      {60, 50, {0, 0, 160, 120}, 1.0f},   {5, 5, {20, 15, 70, 40}, 1.0f},    {9, 3, {0, 0, 160, 120}, 0.5f},
      {200, 0, {0, 0, 160, 120}, 1.0f},
  };
  for (const Case& c : cases) {
    Pixmap fromRaster = Backdrop(), fromRuns = Backdrop();
    fromRaster.SetClip(c.clip.x, c.clip.y, c.clip.w, c.clip.h);
    fromRuns.SetClip(c.clip.x, c.clip.y, c.clip.w, c.clip.h);
    fromRaster.Blend(copy, c.x, c.y, c.opacity);
    fromRuns.BlendRuns(*runs, 120, 90, c.x, c.y, c.opacity);
    int differ = 0;
    for (int y = 0; y < 120; ++y)
      for (int x = 0; x < 160; ++x) differ += At(fromRaster.Surface(), x, y) != At(fromRuns.Surface(), x, y);
    EXPECT_EQ(differ, 0) << "at " << c.x << "," << c.y << " opacity " << c.opacity;
  }

  // Runs cut short draw what they hold and stop: each pixel as drawn whole or as it was. Runs
  // that claim more pixels than the picture has draw nothing.
  std::vector<uint32_t> cut(runs->begin(), runs->begin() + static_cast<std::ptrdiff_t>(runs->size() / 2));
  Pixmap partial = Backdrop(), whole = Backdrop(), before = Backdrop();
  partial.BlendRuns(cut, 120, 90, 0, 0);
  whole.BlendRuns(*runs, 120, 90, 0, 0);
  int strays = 0, drawn = 0;
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 160; ++x) {
      const uint32_t v = At(partial.Surface(), x, y);
      strays += v != At(whole.Surface(), x, y) && v != At(before.Surface(), x, y);
      drawn += v != At(before.Surface(), x, y);
    }
  EXPECT_EQ(strays, 0);
  EXPECT_GT(drawn, 0);
  const std::vector<uint32_t> bogus = {0x80000000u | 50000u, 0xFF00FF00u};
  Pixmap over = Backdrop();
  over.BlendRuns(bogus, 120, 90, 0, 0);
  EXPECT_EQ(At(over.Surface(), 0, 0), At(Backdrop().Surface(), 0, 0));
  SDL_FreeSurface(copy);

  const PicturePtr full = Drawing(120, 90, true);
  ASSERT_NE(full->Raster(120, 90), nullptr);
  full->ReleaseRasters(120, 90);
  ASSERT_NE(full->Runs(120, 90, &opaque), nullptr);
  EXPECT_TRUE(opaque);
}

// The window's first drawing and a drawing from scratch after its pictures were released show
// the same pixels, with an opaque background and with one the back colour shows through.
TEST(BackgroundRuns, AWindowDrawnAgainLooksTheSame) {
  App::Get().Reset();
  App::Get().SetWorkArea(P(800), P(600));
  for (bool opaque : {true, false}) {
    auto f = std::make_shared<Form>("frmBack");
    f->SetBorderStyle(0);
    f->Move(0, 0, P(800), P(600));
    f->SetBackColor(0x00CC8844);
    f->SetPicture(Drawing(800, 600, opaque));
    Label lbl{f.get(), "lblTitle"};
    lbl.Move(P(100), P(100), P(200), P(40));
    lbl.SetCaption("Phép cộng");
    f->Show();
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
    SDL_Surface* first = nullptr;
    {
      ard::render::Painter painter(r, false);
      painter.SetView(ard::render::FitView(P(800), P(600), 800, 600));
      painter.PaintWorkArea({}, true);
      SDL_RenderFlush(r);
      first = SDL_ConvertSurfaceFormat(target, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FillRect(target, nullptr, 0);
      painter.DropCaches();
      painter.PaintWorkArea({}, true);
      SDL_RenderFlush(r);
    }
    EXPECT_NE(f->Picture()->Runs(800, 600), nullptr);
    int differ = 0;
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800; ++x) differ += At(first, x, y) != At(target, x, y);
    EXPECT_EQ(differ, 0) << (opaque ? "opaque" : "with transparency");
    // Where the drawing leaves the window clear, its back colour shows.
    if (!opaque) {
      EXPECT_EQ(At(target, 795, 595) & 0xFFFFFFu, 0x4488CCu);
    }
    SDL_FreeSurface(first);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(target);
    f->Unload();
  }
  App::Get().Reset();
}
