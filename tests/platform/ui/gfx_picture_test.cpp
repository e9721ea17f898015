#include <gtest/gtest.h>

#include "platform/ui/ImageCodec.h"

#include <malloc.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/ui/Form.h"
#include "platform/ui/Picture.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/RasterStore.h"

using namespace ard::ui;
namespace fs = std::filesystem;

namespace {

// Left half red, right half blue, with a hard edge in the middle.
const char* kHalvesSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' width='50' height='40' viewBox='0 0 50 40'>"
    "<rect x='0' y='0' width='25' height='40' fill='#ff0000'/>"
    "<rect x='25' y='0' width='25' height='40' fill='#0000ff'/></svg>";

// 2 x 1 GIF: a red pixel and a transparent one.
const unsigned char kGif[] = {'G', 'I', 'F', '8', '9', 'a', 2, 0, 1, 0, 0x80, 0, 0,
                              0xFF, 0, 0, 0, 0xFF, 0,                          // palette: red, green
                              0x21, 0xF9, 4, 1, 0, 0, 1, 0,                    // index 1 transparent
                              0x2C, 0, 0, 0, 0, 2, 0, 1, 0, 0,                 // image
                              2, 2, 0x44, 0x0A, 0, 0x3B};

fs::path Dir(const std::string& name) {
  const fs::path dir = fs::path(ARDELUNE_TEST_TMP) / "gfx_picture" / name;
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

void Write(const fs::path& file, std::string_view bytes) {
  std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A PNG of the given ARGB pixels, one row.
void WritePng(const fs::path& file, std::vector<uint32_t> argb) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(argb.size()), 1, 32, SDL_PIXELFORMAT_ARGB8888);
  std::copy(argb.begin(), argb.end(), static_cast<uint32_t*>(s->pixels));
  ASSERT_EQ(ard::ui::image::SavePng(s, file.c_str()), 0);
  SDL_FreeSurface(s);
}

uint32_t At(const SDL_Surface* s, int x, int y) {
  return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[x];
}

// The program's way of naming a file: "\" separators and the case it likes.
std::string WindowsName(const fs::path& dir, const std::string& name) {
  std::string s = dir.string();
  for (char& c : s) c = c == '/' ? '\\' : c;
  return s + "\\" + name;
}

}  // namespace

TEST(GfxPicture, AskedBitmapNameIsServedByOurFileOfTheSameStem) {
  const fs::path dir = Dir("stems");
  Write(dir / "x.svg", kHalvesSvg);
  const PicturePtr x = LoadPicture(WindowsName(dir, "X.gif"));
  ASSERT_NE(x, nullptr);
  EXPECT_TRUE(x->IsVector());
  EXPECT_EQ(x->Path().filename(), "x.svg");
  EXPECT_EQ(x->WidthTwips(), 50 * kTwipsPerPixel);
  EXPECT_EQ(x->HeightTwips(), 40 * kTwipsPerPixel);
  EXPECT_EQ(LoadPicture(WindowsName(dir, "x.JPG")), x);  // one cache, same object

  // .svg before .png before the name as asked.
  Write(dir / "b.gif", std::string_view(reinterpret_cast<const char*>(kGif), sizeof kGif));
  EXPECT_EQ(ResolvePicturePath(WindowsName(dir, "B.GIF")).filename(), "b.gif");
  WritePng(dir / "B.png", {0xFF00FF00u});
  EXPECT_EQ(ResolvePicturePath(WindowsName(dir, "b.gif")).filename(), "B.png");
  Write(dir / "b.svg", kHalvesSvg);
  EXPECT_EQ(ResolvePicturePath(WindowsName(dir, "b.gif")).filename(), "b.svg");

  // Other names are taken as they are, whatever they hold (pictures written with odd names).
  Write(dir / "11.mp3", kHalvesSvg);
  const PicturePtr odd = LoadPicture(WindowsName(dir, "11.MP3"));
  ASSERT_NE(odd, nullptr);
  EXPECT_TRUE(odd->IsVector());
}

TEST(GfxPicture, MissingOrBrokenFilesGiveNothing) {
  const fs::path dir = Dir("missing");
  EXPECT_EQ(LoadPicture(WindowsName(dir, "nothing.gif")), nullptr);
  EXPECT_EQ(LoadPicture(WindowsName(dir / "nofolder", "nothing.gif")), nullptr);
  EXPECT_EQ(LoadPicture(""), nullptr);
  Write(dir / "text.gif", "1|2|3|not a picture\r\n");
  EXPECT_EQ(LoadPicture(WindowsName(dir, "text.gif")), nullptr);
  Write(dir / "empty.png", "");
  EXPECT_EQ(LoadPicture(WindowsName(dir, "empty.png")), nullptr);
}

TEST(GfxPicture, ChangedFileIsReadAgain) {
  const fs::path dir = Dir("changed");
  WritePng(dir / "c.png", {0xFFFF0000u});
  const PicturePtr first = LoadPicture(WindowsName(dir, "c.png"));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->WidthTwips(), kTwipsPerPixel);
  WritePng(dir / "c.png", {0xFFFF0000u, 0xFFFF0000u});
  const PicturePtr second = LoadPicture(WindowsName(dir, "c.png"));
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->WidthTwips(), 2 * kTwipsPerPixel);
  EXPECT_EQ(first->WidthTwips(), kTwipsPerPixel);  // still valid where it is held
}

TEST(GfxPicture, SvgIsRedrawnSharpAtTheAskedSize) {
  const fs::path dir = Dir("sharp");
  Write(dir / "h.svg", kHalvesSvg);
  const PicturePtr p = LoadPicture(WindowsName(dir, "h.gif"));
  ASSERT_NE(p, nullptr);
  SDL_Surface* twice = p->Raster(100, 80);
  ASSERT_NE(twice, nullptr);
  EXPECT_EQ(twice->w, 100);
  EXPECT_EQ(twice->h, 80);
  // The edge stays one pixel wide: an enlarged 50-pixel raster would blend two columns.
  EXPECT_EQ(At(twice, 49, 40), 0xFFFF0000u);
  EXPECT_EQ(At(twice, 50, 40), 0xFF0000FFu);
  EXPECT_EQ(p->Raster(100, 80), twice);  // cached per size
  EXPECT_EQ(p->Raster(50, 40), p->Raster(50, 40));
  // A stretched size is honoured exactly.
  SDL_Surface* wide = p->Raster(200, 40);
  ASSERT_NE(wide, nullptr);
  EXPECT_EQ(wide->w, 200);
  EXPECT_EQ(wide->h, 40);
  EXPECT_EQ(At(wide, 10, 20), 0xFFFF0000u);
  EXPECT_EQ(At(wide, 190, 20), 0xFF0000FFu);
  EXPECT_EQ(p->Raster(0, 10), nullptr);
  EXPECT_FALSE(p->HasTransparency());

  // A view box alone gives the size too.
  Write(dir / "v.svg", "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 30 20'><circle cx='15' cy='10' r='5'/></svg>");
  const PicturePtr v = LoadPicture(WindowsName(dir, "v.svg"));
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->WidthTwips(), 30 * kTwipsPerPixel);
  EXPECT_EQ(v->HeightTwips(), 20 * kTwipsPerPixel);
  EXPECT_TRUE(v->HasTransparency());
}

// Rasters belong to the windows that show them: once only the cache holds a picture they go,
// and the picture draws again as sharp; a picture still held keeps its own.
TEST(GfxPicture, RastersGoWithTheirLastHolder) {
  const fs::path dir = Dir("release");
  Write(dir / "h.svg", kHalvesSvg);
  Write(dir / "k.svg", kHalvesSvg);
  const PicturePtr held = LoadPicture(WindowsName(dir, "k.svg"));
  ASSERT_NE(held, nullptr);
  SDL_Surface* kept = held->Raster(100, 80);
  ASSERT_NE(LoadPicture(WindowsName(dir, "h.svg"))->Raster(100, 80), nullptr);
  ReleaseUnheldPictureRasters();
  EXPECT_EQ(held->Raster(100, 80), kept);
  const PicturePtr again = LoadPicture(WindowsName(dir, "h.svg"));
  ASSERT_NE(again, nullptr);
  SDL_Surface* redrawn = again->Raster(100, 80);
  ASSERT_NE(redrawn, nullptr);
  EXPECT_EQ(At(redrawn, 49, 40), 0xFFFF0000u);
  EXPECT_EQ(At(redrawn, 50, 40), 0xFF0000FFu);
  // The intrinsic size, made only when asked for, answers hit tests.
  EXPECT_EQ(again->PixelAt(10 * kTwipsPerPixel, 10 * kTwipsPerPixel) >> 24, 0xFFu);
  EXPECT_EQ(again->Raster(50, 40)->w, 50);
}

// A closed window's small rasters serve the next window: the last drawn stay while each fits in
// what is left of the budget; a large one goes. A raster kept shows the mark written into it.
TEST(GfxPicture, SmallRastersOutliveTheirWindowLargeOnesGo) {
  const fs::path dir = Dir("small-kept");
  for (const char* name : {"big.svg", "older.svg", "last.svg"}) Write(dir / name, kHalvesSvg);
  constexpr uint32_t kMark = 0x12345678u;
  const auto mark = [&](SDL_Surface* s) {
    ASSERT_NE(s, nullptr);
    static_cast<uint32_t*>(s->pixels)[0] = kMark;
  };
  const auto marked = [&](SDL_Surface* s) { return s && static_cast<const uint32_t*>(s->pixels)[0] == kMark; };
  // 300 x 300 is more than the budget; 240 x 240 fits it alone, not beside the last one drawn.
  static_assert(300 * 300 > kKeptRasterPixels && 240 * 240 < kKeptRasterPixels && 240 * 240 + 100 * 80 > kKeptRasterPixels);
  mark(LoadPicture(WindowsName(dir, "big.svg"))->Raster(300, 300));
  mark(LoadPicture(WindowsName(dir, "older.svg"))->Raster(240, 240));
  mark(LoadPicture(WindowsName(dir, "last.svg"))->Raster(100, 80));
  ReleaseUnheldPictureRasters();
  EXPECT_TRUE(marked(LoadPicture(WindowsName(dir, "last.svg"))->Raster(100, 80)));
  EXPECT_FALSE(marked(LoadPicture(WindowsName(dir, "older.svg"))->Raster(240, 240)));
  EXPECT_FALSE(marked(LoadPicture(WindowsName(dir, "big.svg"))->Raster(300, 300)));
  ClearPictureCache();
}

// A session meets hundreds of pictures: of those no window holds, only the last used stay in the
// cache, within its budget; the others are read again when asked for, and a held one stays.
TEST(GfxPicture, UnheldPicturesStayOnlyWithinTheBudget) {
  const fs::path dir = Dir("picture-budget");
  // Each drawing is about 64 KiB: three dozen are more than twice the budget.
  const std::string padding = "<!--" + std::string(64 * 1024, ' ') + "-->";
  constexpr int kPictures = 36;
  static_assert(kPictures * 64 * 1024 > 2 * kKeptPictureBytes);
  for (int i = 0; i < kPictures; ++i) Write(dir / ("p" + std::to_string(i) + ".svg"), std::string(kHalvesSvg) + padding);
  const auto name = [&](int i) { return WindowsName(dir, "p" + std::to_string(i) + ".svg"); };
  const PicturePtr held = LoadPicture(name(0));
  std::vector<uint64_t> serials;
  for (int i = 0; i < kPictures; ++i) serials.push_back(LoadPicture(name(i))->Serial());
  ReleaseUnheldPictureRasters();
  int kept = 0;
  for (int i = 1; i < kPictures; ++i) kept += LoadPicture(name(i))->Serial() == serials[static_cast<size_t>(i)];
  EXPECT_EQ(LoadPicture(name(0)).get(), held.get());
  EXPECT_GT(kept, 0);
  EXPECT_LE(static_cast<size_t>(kept) * 64 * 1024, kKeptPictureBytes);
  ReleaseUnheldPictureRasters();
  // The last used are those kept.
  EXPECT_EQ(LoadPicture(name(kPictures - 1))->Serial(), serials.back());
  ClearPictureCache();
}

// A window's painter asks for the drawings it will show at every frame, at every size it is shown
// at: over a long session of resized windows, what the asks leave stays bounded once the drawings
// asked for are drawn.
TEST(GfxPicture, AsksForDrawingsToComeLeaveABoundedHeap) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's allocator keeps its own books";
#endif
  const auto heapInUse = [] { return static_cast<double>(mallinfo2().uordblks); };
  const std::string file = (Dir("asks") / "none.svg").string();
  const double before = heapInUse();
  for (int i = 0; i < 30000; ++i) PrepareWhenIdle(file, 1 + i % 300, 1 + i / 300);
  while (PrepareNextDrawing()) {
  }
  EXPECT_FALSE(DrawingsWaiting());
  EXPECT_LT(heapInUse() - before, 0.4e6);
  ClearPictureCache();
}

// A picture box given a source reads it when the picture is first asked for, once; a picture
// set later wins over a source not yet read.
TEST(GfxPicture, APictureBoxSourceIsReadOnFirstUse) {
  const fs::path dir = Dir("source");
  Write(dir / "h.svg", kHalvesSvg);
  Form form("frmStore");
  PictureBox box(&form, "picAnimal");
  box.SetBorderStyle(0);
  box.SetAutoSize(true);
  int reads = 0;
  box.SetPictureSource([&] {
    ++reads;
    return LoadPicture(WindowsName(dir, "h.gif"));
  });
  EXPECT_EQ(reads, 0);
  ASSERT_NE(box.Picture(), nullptr);
  EXPECT_EQ(box.Picture()->WidthPixels(), 50);
  EXPECT_EQ(reads, 1);
  EXPECT_EQ(box.Width(), 50 * kTwipsPerPixel);

  PictureBox other(&form, "picBG");
  other.SetPictureSource([&] {
    ++reads;
    return nullptr;
  });
  other.SetPicture(box.Picture());
  EXPECT_EQ(other.Picture(), box.Picture());
  EXPECT_EQ(reads, 1);
}

TEST(GfxPicture, TransparencyIsKeptForHitTests) {
  const fs::path dir = Dir("transparent");
  Write(dir / "t.gif", std::string_view(reinterpret_cast<const char*>(kGif), sizeof kGif));
  const PicturePtr gif = LoadPicture(WindowsName(dir, "t.gif"));
  ASSERT_NE(gif, nullptr);
  EXPECT_FALSE(gif->IsVector());
  EXPECT_EQ(gif->WidthTwips(), 2 * kTwipsPerPixel);
  EXPECT_TRUE(gif->HasTransparency());
  EXPECT_EQ(gif->PixelAt(7, 7), 0xFF0000FFu);  // opaque red (0x00BBGGRR below the alpha)
  EXPECT_EQ(gif->PixelAt(20, 7) >> 24, 0u);
  EXPECT_TRUE(gif->IsOpaqueAt(0, 0));
  EXPECT_FALSE(gif->IsOpaqueAt(29, 14));
  EXPECT_EQ(gif->PixelAt(30, 0), 0u);  // outside
  EXPECT_EQ(gif->PixelAt(-1, 0), 0u);

  // Enlarged smoothly without the hidden colour of transparent pixels leaking into the edge.
  WritePng(dir / "edge.png", {0xFFFF0000u, 0xFFFF0000u, 0x0000FF00u, 0x0000FF00u});
  const PicturePtr png = LoadPicture(WindowsName(dir, "edge.png"));
  ASSERT_NE(png, nullptr);
  SDL_Surface* big = png->Raster(16, 4);
  ASSERT_NE(big, nullptr);
  bool sawSoftEdge = false;
  for (int x = 0; x < 16; ++x) {
    const uint32_t p = At(big, x, 2);
    if ((p >> 24) == 0) continue;
    EXPECT_EQ(p & 0x00FFFFFFu, 0xFF0000u) << "column " << x;
    if ((p >> 24) < 255) sawSoftEdge = true;
  }
  EXPECT_TRUE(sawSoftEdge);
  // Reduced, the colour averages.
  WritePng(dir / "mix.png", {0xFFFF0000u, 0xFF0000FFu});
  SDL_Surface* one = LoadPicture(WindowsName(dir, "mix.png"))->Raster(1, 1);
  ASSERT_NE(one, nullptr);
  EXPECT_NEAR(static_cast<int>((At(one, 0, 0) >> 16) & 0xFF), 128, 2);
  EXPECT_NEAR(static_cast<int>(At(one, 0, 0) & 0xFF), 128, 2);
}

// Large drawings are kept on disk once drawn: a later run reads back the very pixels, a changed
// drawing or another size finds nothing, a damaged entry is drawn again, and the store keeps
// only its most recent entries.
TEST(GfxPicture, RastersAreKeptBetweenRuns) {
  namespace store = ard::ui::raster_store;
  ASSERT_FALSE(store::Folder().empty());
  EXPECT_EQ(store::Folder().string().rfind(std::getenv("XDG_CACHE_HOME"), 0), 0u);
  const fs::path dir = Dir("kept");
  Write(dir / "big.svg", kHalvesSvg);
  const PicturePtr p = LoadPicture(WindowsName(dir, "big.svg"));
  ASSERT_NE(p, nullptr);
  SDL_Surface* drawn = p->Raster(400, 320);
  ASSERT_NE(drawn, nullptr);
  bool kept = false;
  for (const auto& e : fs::directory_iterator(store::Folder()))
    kept = kept || e.path().filename().string().find("-400x320.raster") != std::string::npos;
  ASSERT_TRUE(kept);
  ClearPictureCache();
  const PicturePtr again = LoadPicture(WindowsName(dir, "big.svg"));
  SDL_Surface* read = again->Raster(400, 320);
  ASSERT_NE(read, nullptr);
  ASSERT_EQ(read->w, 400);
  for (int y = 0; y < 320; y += 7)
    for (int x = 0; x < 400; x += 3) ASSERT_EQ(At(read, x, y), At(drawn, x, y)) << x << "," << y;
  // Taken as runs without a raster of that size: the same pixels.
  ClearPictureCache();
  const PicturePtr asRuns = LoadPicture(WindowsName(dir, "big.svg"));
  bool opaque = false;
  const std::vector<uint32_t>* runs = asRuns->KeptRuns(400, 320, &opaque);
  ASSERT_NE(runs, nullptr);
  EXPECT_EQ(asRuns->Runs(400, 320), runs);
  EXPECT_TRUE(opaque);  // the two halves cover every pixel
  std::vector<uint32_t> px(400 * 320);
  ASSERT_TRUE(store::Unpack(runs->data(), runs->size(), px.data(), px.size()));
  for (int y = 0; y < 320; y += 7)
    for (int x = 0; x < 400; x += 3) ASSERT_EQ(px[static_cast<size_t>(y) * 400 + x], At(drawn, x, y)) << x << "," << y;
  EXPECT_EQ(asRuns->KeptRuns(401, 320), nullptr);  // no raster of that size kept

  // Round trip of flat runs, single pixels and edges; a small raster is never kept.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 200, 150, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < 150; ++y)
    for (int x = 0; x < 200; ++x)
      reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch)[x] =
          x < 100 ? 0xFF112233u : (x % 3 == 0 ? 0x80FFFFFFu : static_cast<uint32_t>(x * y));
  store::Keep("doc one", s);
  SDL_Surface* back = store::Find("doc one", 200, 150);
  ASSERT_NE(back, nullptr);
  for (int y = 0; y < 150; ++y)
    for (int x = 0; x < 200; ++x) ASSERT_EQ(At(back, x, y), At(s, x, y)) << x << "," << y;
  SDL_FreeSurface(back);
  EXPECT_EQ(store::Find("doc two", 200, 150), nullptr);
  EXPECT_EQ(store::Find("doc one", 201, 150), nullptr);
  // Kept at one size, the drawing is known to be readable at any other (no second parse).
  EXPECT_TRUE(store::KeptAtAnySize("doc one"));
  EXPECT_TRUE(store::KeptAtAnySize(kHalvesSvg));
  EXPECT_FALSE(store::KeptAtAnySize("doc two"));
  // A small raster is kept as well: drawing it again would open the image library.
  SDL_Surface* small = SDL_CreateRGBSurfaceWithFormat(0, 20, 20, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(small, nullptr, 0xFF336699u);
  store::Keep("small", small);
  SDL_Surface* smallBack = store::Find("small", 20, 20);
  ASSERT_NE(smallBack, nullptr);
  EXPECT_EQ(At(smallBack, 19, 19), 0xFF336699u);
  SDL_FreeSurface(smallBack);
  SDL_FreeSurface(small);
  // A drawing only found readable is known as read, and has no raster to find.
  EXPECT_FALSE(store::KeptAtAnySize("doc three"));
  store::KeepReadable("doc three");
  EXPECT_TRUE(store::KeptAtAnySize("doc three"));
  EXPECT_EQ(store::Find("doc three", 1, 1), nullptr);

  // A damaged entry: cut short, then its last word changed.
  fs::path entry;
  for (const auto& e : fs::directory_iterator(store::Folder()))
    if (e.path().filename().string().find("-200x150.raster") != std::string::npos) entry = e.path();
  ASSERT_FALSE(entry.empty());
  const auto size = fs::file_size(entry);
  fs::resize_file(entry, size - 4);
  EXPECT_EQ(store::Find("doc one", 200, 150), nullptr);
  fs::resize_file(entry, size + 40);
  EXPECT_EQ(store::Find("doc one", 200, 150), nullptr);

  // Past the limit the oldest entries go, down to a margin below it; never more than the limit.
  SDL_Surface* tile = SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_ARGB8888);
  const int total = store::kMaxEntries + 50;
  const auto count = [] {
    int n = 0;
    for (const auto& e : fs::directory_iterator(store::Folder())) n += e.path().extension() == ".raster";
    return n;
  };
  int most = 0;
  for (int i = 0; i < total; ++i) {
    store::Keep("tile " + std::to_string(i), tile);
    if (i % 97 == 0 || i + 1 == total) most = std::max(most, count());
  }
  SDL_FreeSurface(tile);
  const int entries = count();
  EXPECT_LE(most, store::kMaxEntries);
  EXPECT_GE(entries, store::kTrimTo);
  EXPECT_LE(entries, store::kMaxEntries);
  SDL_Surface* newest = store::Find("tile " + std::to_string(total - 1), 40, 40);
  EXPECT_NE(newest, nullptr);
  SDL_FreeSurface(newest);
  SDL_FreeSurface(s);
}
