#include <gtest/gtest.h>

#include "platform/ui/ImageCodec.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <malloc.h>
#include <memory>
#include <numbers>

#include "platform/ui/App.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Color.h"
#include "platform/ui/Form.h"

using namespace ard::ui;

namespace {

constexpr uint32_t kWhite = 0xFFFFFF, kRed = 0x0000FF, kBlue = 0xFF0000, kGreen = 0x00FF00, kBlack = 0;

// A 200 x 100 pixel canvas, cleared white. Coordinates below are in pixels times 15.
Canvas White() {
  Canvas c;
  c.Resize(200 * 15, 100 * 15);
  c.Cls(kWhite);
  return c;
}

float T(int px) { return static_cast<float>(px * kTwipsPerPixel); }
uint32_t At(const Canvas& c, int px, int py) { return c.Point(T(px), T(py)); }

int CountInRow(const Canvas& c, int y, int x0, int x1, uint32_t color) {
  int n = 0;
  for (int x = x0; x <= x1; ++x) n += At(c, x, y) == color;
  return n;
}

uint32_t Pixel(const SDL_Surface* s, int x, int y) {
  return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[x] & 0xFFFFFF;
}

}  // namespace

TEST(GfxCanvas, ClsPSetAndLineReadBackThroughPoint) {
  Canvas c = White();
  EXPECT_EQ(At(c, 0, 0), kWhite);
  EXPECT_EQ(At(c, 199, 99), kWhite);
  EXPECT_EQ(At(c, 200, 50), 0xFFFFFFFFu);  // outside: -1
  EXPECT_EQ(c.Point(-20, 10), 0xFFFFFFFFu);

  c.PSet(T(10), T(10), kRed);
  EXPECT_EQ(At(c, 10, 10), kRed);
  EXPECT_EQ(At(c, 11, 10), kWhite);
  EXPECT_EQ(c.CurrentX, T(10));

  c.Line(T(20), T(30), T(120), T(30), kBlue);
  EXPECT_EQ(CountInRow(c, 30, 20, 120, kBlue), 101);
  EXPECT_EQ(At(c, 19, 30), kWhite);
  EXPECT_EQ(At(c, 70, 29), kWhite);
  EXPECT_EQ(c.CurrentX, T(120));
  EXPECT_EQ(c.CurrentY, T(30));

  c.Line(T(0), T(40), T(50), T(90), kGreen);  // diagonal through its ends
  for (int i : {0, 25, 50}) EXPECT_EQ(At(c, i, 40 + i), kGreen) << i;

  c.DrawWidth = 3;
  c.Line(T(20), T(60), T(120), T(60), kBlack);
  EXPECT_EQ(At(c, 70, 59), kBlack);
  EXPECT_EQ(At(c, 70, 60), kBlack);
  EXPECT_EQ(At(c, 70, 61), kBlack);
  EXPECT_EQ(At(c, 70, 58), kWhite);
  EXPECT_EQ(At(c, 70, 62), kWhite);

  c.DrawWidth = 1;
  c.DrawStyle = kDrawDash;
  c.Line(T(0), T(80), T(199), T(80), kRed);
  const int dashed = CountInRow(c, 80, 0, 199, kRed);
  EXPECT_GT(dashed, 120);
  EXPECT_LT(dashed, 180);
  c.DrawStyle = kDrawTransparent;
  c.Line(T(0), T(85), T(199), T(85), kRed);
  EXPECT_EQ(CountInRow(c, 85, 0, 199, kRed), 0);

  // Cls forgets all of it.
  const uint64_t before = c.Version();
  c.Cls(kGreen);
  EXPECT_NE(c.Version(), before);
  EXPECT_TRUE(c.Empty());
  EXPECT_EQ(At(c, 10, 10), kGreen);
  EXPECT_EQ(c.CurrentX, 0);
}

TEST(GfxCanvas, BoxesAndFills) {
  Canvas c = White();
  c.Line(T(10), T(10), T(50), T(40), kRed, 1);  // 'B', transparent fill
  EXPECT_EQ(At(c, 10, 25), kRed);
  EXPECT_EQ(At(c, 50, 25), kRed);
  EXPECT_EQ(At(c, 30, 10), kRed);
  EXPECT_EQ(At(c, 30, 40), kRed);
  EXPECT_EQ(At(c, 30, 25), kWhite);
  EXPECT_EQ(At(c, 51, 25), kWhite);

  c.FillStyle = kFillSolid;
  c.FillColor = kGreen;
  c.Line(T(60), T(10), T(100), T(40), kRed, 1);
  EXPECT_EQ(At(c, 60, 25), kRed);
  EXPECT_EQ(At(c, 80, 25), kGreen);

  c.Line(T(110), T(10), T(150), T(40), kBlue, 2);  // 'BF' in the line's colour
  EXPECT_EQ(At(c, 130, 25), kBlue);
  EXPECT_EQ(At(c, 110, 10), kBlue);
  EXPECT_EQ(At(c, 150, 40), kBlue);
  EXPECT_EQ(At(c, 151, 25), kWhite);
}

TEST(GfxCanvas, HatchFillLeavesItsPattern) {
  struct Case {
    int style;
    int minPerRow, maxPerRow;  // fill pixels in a row of 64 inside pixels
    bool sameEveryRow;
  };
  const Case cases[] = {
      {kFillHorizontalLine, 0, 64, false},
      {kFillVerticalLine, 8, 8, true},
      {kFillUpwardDiagonal, 8, 8, true},
      {kFillDownwardDiagonal, 8, 8, true},
      {kFillCross, 8, 64, false},
      {kFillDiagonalCross, 16, 16, true},
  };
  for (const Case& k : cases) {
    Canvas c = White();
    c.FillStyle = k.style;
    c.FillColor = kBlue;
    c.Line(T(10), T(10), T(90), T(90), kRed, 1);
    int total = 0;
    int full = 0;
    for (int y = 20; y < 84; ++y) {
      const int n = CountInRow(c, y, 20, 83, kBlue);
      EXPECT_GE(n, k.minPerRow) << k.style << " row " << y;
      EXPECT_LE(n, k.maxPerRow) << k.style << " row " << y;
      total += n;
      full += n == 64;
    }
    EXPECT_GT(total, 0) << k.style;
    EXPECT_LT(total, 64 * 64 / 2) << k.style;  // a pattern, not a solid fill
    if (k.style == kFillHorizontalLine) {
      EXPECT_EQ(full, 8);
    }
    EXPECT_EQ(At(c, 10, 50), kRed) << k.style;  // the border is drawn over the hatch
  }
}

TEST(GfxCanvas, CirclesEllipsesArcsAndPies) {
  Canvas c = White();
  c.Circle(T(50), T(50), T(30), kRed);
  EXPECT_EQ(At(c, 80, 50), kRed);  // angle 0
  EXPECT_EQ(At(c, 50, 20), kRed);  // a quarter turn counter-clockwise is up
  EXPECT_EQ(At(c, 20, 50), kRed);
  EXPECT_EQ(At(c, 50, 80), kRed);
  EXPECT_EQ(At(c, 50, 50), kWhite);
  EXPECT_EQ(At(c, 82, 50), kWhite);

  c.FillStyle = kFillSolid;
  c.FillColor = kGreen;
  c.Circle(T(150), T(50), T(20), kRed);
  EXPECT_EQ(At(c, 150, 50), kGreen);
  EXPECT_EQ(At(c, 170, 50), kRed);

  // Aspect 0.5: half as high as wide; aspect 2: the radius is the height.
  Canvas e = White();
  e.Circle(T(50), T(50), T(40), kBlue, 0, 0, 0.5);
  EXPECT_EQ(At(e, 90, 50), kBlue);
  EXPECT_EQ(At(e, 50, 30), kBlue);
  EXPECT_EQ(At(e, 50, 10), kWhite);
  e.Circle(T(150), T(50), T(40), kBlue, 0, 0, 2);
  EXPECT_EQ(At(e, 150, 10), kBlue);
  EXPECT_EQ(At(e, 170, 50), kBlue);

  // An arc from 0 to a quarter turn is the upper right only; negative angles add radii, and
  // two of them make a filled pie.
  Canvas a = White();
  a.FillStyle = kFillSolid;
  a.FillColor = kGreen;
  const double q = std::numbers::pi / 2;
  a.Circle(T(50), T(50), T(30), kRed, 0.0001, q);
  EXPECT_EQ(At(a, 71, 29), kRed);   // 45 degrees on the arc
  EXPECT_EQ(At(a, 29, 71), kWhite); // 225 degrees is not
  EXPECT_EQ(At(a, 65, 50), kWhite); // no radius
  a.Circle(T(150), T(50), T(30), kRed, -0.0001, -q);
  EXPECT_EQ(At(a, 165, 50), kRed);  // the radius at angle 0
  EXPECT_EQ(At(a, 150, 35), kRed);  // and at a quarter turn
  EXPECT_EQ(At(a, 160, 40), kGreen);  // filled inside the pie
  EXPECT_EQ(At(a, 140, 60), kWhite);
}

// A decoration that draws its frame again tells whether anything differs from the last one.
TEST(GfxCanvas, SameDrawingComparesSizeBackgroundAndOperations) {
  auto draw = [](Canvas& c, uint32_t color, float x, const char* text) {
    c.Cls(0xFFFFFF);
    c.Line(0, 0, x, 300, color);
    c.CurrentX = 30;
    c.Print(text);
  };
  Canvas a, b;
  a.Resize(600, 600);
  b.Resize(600, 600);
  draw(a, 0xFF, 300, "Số 7");
  draw(b, 0xFF, 300, "Số 7");
  EXPECT_TRUE(a.SameDrawing(b));
  struct Case {
    uint32_t color;
    float x;
    const char* text;
  };
  for (const Case& k : {Case{0xFF00, 300, "Số 7"}, Case{0xFF, 301, "Số 7"}, Case{0xFF, 300, "Số 8"}}) {
    draw(b, k.color, k.x, k.text);
    EXPECT_FALSE(a.SameDrawing(b)) << k.color << " " << k.x << " " << k.text;
  }
  draw(b, 0xFF, 300, "Số 7");
  b.Resize(600, 615);
  EXPECT_FALSE(a.SameDrawing(b));
}

TEST(GfxCanvas, XorDrawingUndoesItself) {
  Canvas c = White();
  c.Line(T(10), T(50), T(190), T(50), kBlue);
  const size_t ops = c.OperationCount();
  const uint64_t generation = c.Generation();
  c.DrawMode = kDrawModeXorPen;
  c.Line(T(100), T(10), T(100), T(90), kRed);  // crosses the blue line
  EXPECT_EQ(At(c, 100, 20), kRed ^ kWhite);
  EXPECT_EQ(At(c, 100, 50), kRed ^ kBlue);
  EXPECT_EQ(c.OperationCount(), ops + 1);
  c.Line(T(100), T(10), T(100), T(90), kRed);
  EXPECT_EQ(At(c, 100, 20), kWhite);
  EXPECT_EQ(At(c, 100, 50), kBlue);
  EXPECT_EQ(c.OperationCount(), ops);
  EXPECT_NE(c.Generation(), generation);

  c.DrawMode = kDrawModeInvert;
  c.PSet(T(5), T(5), kRed);
  EXPECT_EQ(At(c, 5, 5), kBlack);

  // Replayed onto a surface, the exclusive or meets the pixels below as in the raster.
  c.DrawMode = kDrawModeXorPen;
  c.Line(T(150), T(10), T(150), T(90), kRed);
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 400, 200, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(target, nullptr, 0xFFFFFFFFu);
  c.Replay(target, 0, 0, 2);
  EXPECT_EQ(Pixel(target, 301, 101), ToArgb(kRed ^ kBlue) & 0xFFFFFF);
  EXPECT_EQ(Pixel(target, 301, 41), ToArgb(kRed ^ kWhite) & 0xFFFFFF);
  EXPECT_EQ(Pixel(target, 201, 41), 0xFFFFFFu);  // the undone line is not replayed
  SDL_FreeSurface(target);
}

TEST(GfxCanvas, PrintWritesAndMovesDownALine) {
  Canvas c = White();
  c.Font.Name = "Kestrova Sans Serif";
  c.Font.Size = 14;
  c.ForeColor = kBlack;
  const int line = TextHeightTwips(c.Font);
  c.CurrentX = T(10);
  c.CurrentY = T(5);
  c.Print("Tiếng Việt");
  EXPECT_EQ(c.CurrentX, 0);
  EXPECT_EQ(c.CurrentY, T(5) + static_cast<float>(line));
  const int w = TextWidthTwips(c.Font, "Tiếng Việt") / kTwipsPerPixel;
  int ink = 0;
  for (int y = 5; y < 5 + line / kTwipsPerPixel; ++y) ink += w + 1 - CountInRow(c, y, 10, 10 + w, kWhite);
  EXPECT_GT(ink, 40);
  for (int y = 0; y < 100; ++y) EXPECT_EQ(At(c, 12 + w, y), kWhite) << y;  // nothing beyond the text

  c.PrintNoNewline("ab");
  EXPECT_EQ(c.CurrentX, static_cast<float>(TextWidthTwips(c.Font, "ab")));
  EXPECT_EQ(c.CurrentY, T(5) + static_cast<float>(line));
  c.Print("a\r\nb");
  EXPECT_EQ(c.CurrentY, T(5) + static_cast<float>(3 * line));
  c.Print("");
  EXPECT_EQ(c.CurrentY, T(5) + static_cast<float>(4 * line));
}

// The words a window printed are rendered once for the frames that show them again, and go with
// the window: once it has closed, what stays of them is a small part of the heap they took.
TEST(GfxCanvas, PrintedWordsGoAfterTheirWindowCloses) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's allocator keeps its own books";
#endif
  const auto heapInUse = [] { return static_cast<double>(mallinfo2().uordblks); };
  const auto closeAWindow = [] {
    {
      auto f = std::make_shared<Form>("frmClosed");
      f->Show();
      f->Unload();
    }
    App::Get().CollectGarbage();
  };
  FontSpec font;
  font.Name = "Kestrova Sans Serif";
  font.Size = 40;
  const auto print = [&](int from, int to) {
    Canvas c;
    c.Resize(200 * 15, 100 * 15);
    c.Font = font;
    for (int i = from; i < to; ++i) c.Print("Bài " + std::to_string(i) + ": hai mươi ba cộng mười chín");
  };
  print(0, 1);  // the font opened
  closeAWindow();
  closeAWindow();
  const double before = heapInUse();
  print(1, 21);  // some 150 KB a line
  EXPECT_GT(heapInUse() - before, 2.0e6) << "the lines are kept for the next frame";
  closeAWindow();
  EXPECT_LT(heapInUse() - before, 0.3e6);
}

TEST(GfxCanvas, ResizeKeepsTheDrawing) {
  Canvas c = White();
  c.PSet(T(5), T(5), kRed);
  c.Resize(300 * kTwipsPerPixel, 150 * kTwipsPerPixel);
  EXPECT_EQ(At(c, 5, 5), kRed);
  EXPECT_EQ(At(c, 250, 120), kWhite);  // the new part takes the back colour
  Canvas copy = c;
  copy.PSet(T(6), T(5), kBlue);
  EXPECT_EQ(At(c, 6, 5), kWhite);
  EXPECT_EQ(At(copy, 5, 5), kRed);
  EXPECT_EQ(copy.OperationCount(), 2u);
}

TEST(GfxCanvas, PaintPictureShowsInTheRaster) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, 0xFF00FF00u);
  const std::filesystem::path dir = std::filesystem::path(ARDELUNE_TEST_TMP) / "gfx_canvas";
  std::filesystem::create_directories(dir);
  ASSERT_EQ(ard::ui::image::SavePng(s, (dir / "g.png").c_str()), 0);
  SDL_FreeSurface(s);
  const PicturePtr p = LoadPicture((dir / "g.png").string());
  ASSERT_NE(p, nullptr);
  Canvas c = White();
  c.PaintPicture(p, T(10), T(10));
  EXPECT_EQ(At(c, 11, 11), kGreen);
  EXPECT_EQ(At(c, 14, 11), kWhite);
  c.PaintPicture(p, T(50), T(10), T(20), T(20));
  EXPECT_EQ(At(c, 69, 29), kGreen);
  c.Cls(kWhite, p);  // the control's own picture under the drawings
  EXPECT_EQ(At(c, 0, 0), kGreen);
  EXPECT_EQ(At(c, 4, 0), kWhite);
}

TEST(GfxCanvas, ReplayDrawsSmoothlyAtTheScale) {
  Canvas c = White();
  c.DrawWidth = 2;
  c.Line(T(10), T(10), T(40), T(30), kRed, 1);
  c.Circle(T(100), T(50), T(30), kBlue);
  c.Font.Size = 12;
  c.CurrentX = T(130);
  c.CurrentY = T(10);
  c.Print("12");

  const float scale = 3;
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 600, 300, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(target, nullptr, 0xFFFFFFFFu);
  c.Replay(target, 0, 0, scale);
  // The box's left edge: 2 canvas pixels wide, so 6 target pixels around x = 3 * 10.5.
  EXPECT_EQ(Pixel(target, 31, 60), 0xFF0000u);
  EXPECT_EQ(Pixel(target, 29, 60), 0xFF0000u);
  EXPECT_EQ(Pixel(target, 36, 60), 0xFFFFFFu);
  EXPECT_EQ(Pixel(target, 80, 60), 0xFFFFFFu);
  // The circle at angle 0 is solid, and its slanted parts have soft, blended edge pixels.
  EXPECT_EQ(Pixel(target, static_cast<int>(3 * 130.5), static_cast<int>(3 * 50.5)), 0x0000FFu);
  int blended = 0;
  for (int y = 0; y < 300; ++y) {
    for (int x = 180; x < 420; ++x) {
      const uint32_t p = Pixel(target, x, y);
      const int r = (p >> 16) & 0xFF, b = p & 0xFF;
      blended += b >= 0xF0 && r > 20 && r < 235;
    }
  }
  EXPECT_GT(blended, 50);
  // The text is drawn at the scaled size.
  int ink = 0;
  for (int y = 30; y < 30 + 3 * 16; ++y)
    for (int x = 390; x < 390 + 3 * 16; ++x) ink += Pixel(target, x, y) != 0xFFFFFFu;
  EXPECT_GT(ink, 40);
  // Through a renderer (composed in layers) the picture is the same.
  SDL_Surface* viaRenderer = SDL_CreateRGBSurfaceWithFormat(0, 600, 300, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(viaRenderer, nullptr, 0xFFFFFFFFu);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(viaRenderer);
  ASSERT_NE(renderer, nullptr);
  c.Replay(renderer, 0, 0, scale);
  SDL_RenderFlush(renderer);
  int worst = 0;
  for (int y = 0; y < 300; ++y) {
    for (int x = 0; x < 600; ++x) {
      const uint32_t a = Pixel(target, x, y), b = Pixel(viaRenderer, x, y);
      for (int shift : {0, 8, 16}) worst = std::max(worst, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
    }
  }
  EXPECT_LE(worst, 3);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(viaRenderer);

  // Replaying only the new operations leaves the old ones alone.
  SDL_FillRect(target, nullptr, 0xFFFFFFFFu);
  c.Replay(target, 0, 0, scale, c.OperationCount() - 1);
  EXPECT_EQ(Pixel(target, 31, 60), 0xFFFFFFu);
  SDL_FreeSurface(target);
}

// Each pixel of a replayed figure shows the share of it that the figure covers, worked out from
// the figure's edges: a box filled, and a box outlined (two strokes a row, white between them),
// at scales that put the edges inside pixels.
TEST(GfxCanvas, ReplayedPixelsShowTheShareOfThemThatIsCovered) {
  // The part of pixel [x, x + 1) that lies in [a, b).
  auto share = [](int x, double a, double b) { return std::clamp(std::min(b, x + 1.0) - std::max(a, static_cast<double>(x)), 0.0, 1.0); };
  struct Case {
    float scale;
    int boxMode;
  };
  for (const Case k : {Case{1.3f, 2}, Case{1.7f, 2}, Case{2.45f, 2}, Case{1.3f, 1}, Case{2.45f, 1}}) {
    SCOPED_TRACE(testing::Message() << "scale " << k.scale << " box mode " << k.boxMode);
    Canvas c = White();
    c.Line(T(10), T(10), T(60), T(40), kBlack, k.boxMode);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 200, 120, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(target, nullptr);
    SDL_FillRect(target, nullptr, 0xFFFFFFFFu);
    c.Replay(target, 0, 0, k.scale);
    // The pen is a canvas pixel wide, centred on the pixels the box names: x from 10 to 61.
    const double s = k.scale, left = 10 * s, right = 61 * s;
    const int y = static_cast<int>(25 * s);  // a row well inside the box's height
    int worst = 0;
    for (int x = 0; x < 200; ++x) {
      double covered = share(x, left, right);
      if (k.boxMode == 1) covered -= share(x, left + s, right - s);  // the outline only
      const int expected = static_cast<int>(std::lround(255 * (1 - covered)));
      worst = std::max(worst, std::abs(static_cast<int>(Pixel(target, x, y) & 0xFF) - expected));
    }
    EXPECT_LE(worst, 2);
    SDL_FreeSurface(target);
  }
}

// A large drawing, once packed, is replayed from its runs a band of rows at a time: every row
// lands where the drawing's own raster puts it, straight into a surface and through a renderer,
// whether the drawing has clear pixels (blended) or none (copied).
TEST(GfxCanvas, ALargeDrawingReplayedFromItsRunsShowsItsRasterEveryWay) {
  const std::filesystem::path dir = std::filesystem::path(ARDELUNE_TEST_TMP) / "gfx_canvas";
  std::filesystem::create_directories(dir);
  for (const bool opaque : {false, true}) {
    SCOPED_TRACE(opaque ? "opaque" : "with clear pixels");
    // 160 x 150, more rows than one band: stripes three rows high, each of its own colour and
    // place, every other one half clear; on a grey ground when opaque.
    std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='160' height='150' viewBox='0 0 160 150'>";
    if (opaque) svg += "<rect x='0' y='0' width='160' height='150' fill='#808080'/>";
    for (int y = 0; y < 150; y += 3) {
      char stripe[160];
      std::snprintf(stripe, sizeof stripe, "<rect x='%d' y='%d' width='100' height='3' fill='#%02x40%02x' fill-opacity='%s'/>",
                    y % 60, y, y, 255 - y, y % 2 ? "0.5" : "1");
      svg += stripe;
    }
    svg += "</svg>";
    const std::filesystem::path file = dir / (opaque ? "stripes-opaque.svg" : "stripes.svg");
    {
      std::FILE* out = std::fopen(file.c_str(), "wb");
      ASSERT_NE(out, nullptr);
      std::fwrite(svg.data(), 1, svg.size(), out);
      std::fclose(out);
    }
    const PicturePtr p = LoadPicture(file.string());
    ASSERT_NE(p, nullptr);
    // Under the drawing, columns of changing colour: a copy and a blend differ wherever a
    // drawing's pixel is not opaque.
    const auto ground = [] {
      SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 200, 170, 32, SDL_PIXELFORMAT_ARGB8888);
      for (int y = 0; y < 170; ++y)
        for (int x = 0; x < 200; ++x)
          reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch)[x] = 0xFF000000u | static_cast<uint32_t>(x * 0x010203);
      return s;
    };
    SDL_Surface* expected = ground();
    SDL_Rect at{20, 10, 160, 150};
    SDL_Surface* raster = p->Raster(160, 150);
    ASSERT_NE(raster, nullptr);
    SDL_SetSurfaceBlendMode(raster, SDL_BLENDMODE_BLEND);
    ASSERT_EQ(SDL_BlitSurface(raster, nullptr, expected, &at), 0);
    p->ReleaseRasters(160, 150);
    bool packedOpaque = !opaque;
    ASSERT_NE(p->Runs(160, 150, &packedOpaque), nullptr);
    EXPECT_EQ(packedOpaque, opaque);

    Canvas c;
    c.Resize(200 * kTwipsPerPixel, 170 * kTwipsPerPixel);
    c.PaintPicture(p, T(20), T(10), T(160), T(150));
    SDL_Surface* direct = ground();
    c.Replay(direct, 0, 0, 1);
    SDL_Surface* viaRenderer = ground();
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(viaRenderer);
    ASSERT_NE(renderer, nullptr);
    c.Replay(renderer, 0, 0, 1);
    SDL_RenderFlush(renderer);
    int wrongDirect = 0, worstRenderer = 0;
    for (int y = 0; y < 170; ++y) {
      for (int x = 0; x < 200; ++x) {
        const uint32_t e = Pixel(expected, x, y), a = Pixel(direct, x, y), b = Pixel(viaRenderer, x, y);
        wrongDirect += a != e;
        for (int shift : {0, 8, 16})
          worstRenderer = std::max(worstRenderer, std::abs(static_cast<int>((e >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
      }
    }
    EXPECT_EQ(wrongDirect, 0);
    EXPECT_LE(worstRenderer, 3);
    SDL_DestroyRenderer(renderer);
    for (SDL_Surface* s : {expected, direct, viaRenderer}) SDL_FreeSurface(s);
  }
}
