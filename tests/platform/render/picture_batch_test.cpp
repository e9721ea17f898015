// A window's first frame with several drawings no store holds yet rasterises them together: the
// frame shows every one of them, each rasterised once, and what keeps pixels once given (a
// canvas's own raster) still gets the drawing.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Painter.h"
#include "platform/render/View.h"
#include "platform/ui/ImageCodec.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Ui.h"

using namespace ard::ui;

namespace {

constexpr int Tw(int px) { return px * kTwipsPerPixel; }

uint32_t ColourAt(const SDL_Surface* s, int x, int y) {
  return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[x] & 0xFFFFFFu;
}

// One flat colour over the whole drawing, and a mark that no other run of the tests draws, so
// that neither the pictures nor the store of rasters hold it yet.
PicturePtr Flat(uint32_t rgb) {
  static const auto run = std::chrono::steady_clock::now().time_since_epoch().count();
  static int serial = 0;
  char colour[8];
  std::snprintf(colour, sizeof colour, "%06X", rgb);
  const std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='30' viewBox='0 0 40 30'><!-- " +
                          std::to_string(run) + "-" + std::to_string(++serial) +
                          " --><rect width='40' height='30' fill='#" + colour + "'/></svg>";
  return Picture::FromMemory(svg);
}

}  // namespace

TEST(PictureBatch, AFramesNewDrawingsAllShowInItAndAreEachRasterisedOnce) {
  App::Get().Reset();
  App::Get().SetWorkArea(Tw(800), Tw(600));
  auto f = std::make_shared<Form>("frmPictures");
  f->SetBorderStyle(0);
  f->Move(0, 0, Tw(800), Tw(600));
  f->SetBackColor(0x00FFFFFF);
  const uint32_t colours[] = {0xC03020, 0x20A040, 0x2050D0, 0xD0A010, 0x8020A0, 0x10A0A0};
  std::vector<std::unique_ptr<Image>> images;
  for (size_t i = 0; i < std::size(colours); ++i) {
    auto img = std::make_unique<Image>(f.get(), "img" + std::to_string(i));
    img->SetStretch(true);
    img->Move(Tw(20 + 120 * static_cast<int>(i)), Tw(40), Tw(100 + 3 * static_cast<int>(i)), Tw(80));
    img->SetPicture(Flat(colours[i]));
    images.push_back(std::move(img));
  }
  // The same drawing at the same size a second time: noted once, shown twice.
  Image twin{f.get(), "imgTwin"};
  twin.SetStretch(true);
  twin.Move(Tw(400), Tw(200), Tw(100), Tw(80));
  twin.SetPicture(images[0]->Picture());
  PictureBox board{f.get(), "picBoard"};
  board.SetBorderStyle(0);
  board.Move(Tw(20), Tw(200), Tw(300), Tw(200));
  board.Surface().PaintPicture(Flat(0x404040), Tw(10), Tw(10), Tw(150), Tw(90));
  f->Show();

  // At 125 %, where nothing was drawn before: the board's drawing too is new at that size. Then
  // at 150 %, the window's first frame past: nothing is marked changed, every drawing is new.
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 1200, 900, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
  {
    ard::render::Painter painter(r, true);
    for (const int percent : {125, 150}) {
      SCOPED_TRACE(percent);
      painter.SetView(ard::render::FitView(Tw(800), Tw(600), 800 * percent / 100, 600 * percent / 100));
      const uint64_t before = image::Decodes();
      painter.PaintWorkArea({}, true);
      SDL_RenderFlush(r);
      EXPECT_EQ(image::Decodes() - before, std::size(colours) + 1);
      const auto at = [&](int x, int y) { return ColourAt(target, x * percent / 100, y * percent / 100); };
      for (size_t i = 0; i < std::size(colours); ++i) {
        SCOPED_TRACE(i);
        const int x = 20 + 120 * static_cast<int>(i);
        EXPECT_EQ(at(x + 2, 42), colours[i]);
        EXPECT_EQ(at(x + 50, 80), colours[i]);
        EXPECT_EQ(at(x + 97, 118), colours[i]);
      }
      EXPECT_EQ(at(20 + 10 + 75, 200 + 10 + 45), 0x404040u);
      EXPECT_EQ(at(450, 240), colours[0]);
    }
  }
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(target);
  f->Unload();
  App::Get().Reset();
}

// A canvas draws each figure into its own raster once, when it is drawn, and a picture is read
// whole when it is loaded: a drawing that comes to either while a frame is painted is drawn at
// once, not left for later.
TEST(PictureBatch, ACanvasRasterGetsItsDrawingWhileABatchIsOpen) {
  Canvas c;
  c.Resize(Tw(200), Tw(100));
  c.Cls(0xFFFFFF);
  const PicturePtr drawing = Flat(0x2050D0);
  picture_batch::Open();
  c.PaintPicture(drawing, Tw(10), Tw(10), Tw(80), Tw(60));
  picture_batch::Close();
  picture_batch::Discard();
  EXPECT_EQ(c.Point(Tw(50), Tw(40)), 0xD05020u);  // the colour as the platform numbers it, 0xBBGGRR

  picture_batch::Open();
  const PicturePtr loaded = Flat(0x20A040);
  picture_batch::Close();
  EXPECT_NE(loaded, nullptr);
}
