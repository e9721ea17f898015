#pragma once
// Pictures: bitmaps and SVG drawings, loaded once through one cache and rendered at any pixel
// size (SVG re-rasterised, bitmaps resampled smoothly) so that a scaled-up scene stays sharp.
#include <SDL2/SDL_surface.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Fonts.h"  // kTwipsPerPixel

namespace ard::ui {

class Picture {
 public:
  ~Picture();
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  // Intrinsic size: bitmap pixels x 15; an SVG's own width and height (or view box) at 96 dpi.
  int WidthTwips() const { return nativeW_ * kTwipsPerPixel; }
  int HeightTwips() const { return nativeH_ * kTwipsPerPixel; }
  int WidthPixels() const { return nativeW_; }
  int HeightPixels() const { return nativeH_; }
  bool IsVector() const { return !svg_.empty() || draw_ != nullptr; }
  const std::filesystem::path& Path() const { return path_; }
  // Tells this picture from every other made in this run, freed ones included.
  uint64_t Serial() const { return serial_; }

  // The picture at pxW x pxH pixels (32-bit ARGB, straight alpha). Cached per size: asking
  // again for the same size returns the same surface without work. The surface belongs to the
  // picture and stays valid until the next Raster call on any picture (older sizes may be
  // evicted then), so turn it into a texture at once. nullptr for a size below 1.
  SDL_Surface* Raster(int pxW, int pxH) const;

  // Frees what a drawing keeps of its rasters (a bitmap keeps its pixels): for a large
  // background once it is composed into its window, which holds it from then on. The raster
  // of keptW x keptH, if there is one, is kept as runs (see Runs).
  void ReleaseRasters(int keptW = 0, int keptH = 0) const;
  // The picture at pxW x pxH as runs of pixels (raster_store::Pack), kept by ReleaseRasters:
  // a window drawn again from scratch draws its background from these, a small part of the
  // raster's size, without rasterising or reading anything. nullptr when not kept. opaque:
  // whether every pixel of it is.
  const std::vector<uint32_t>* Runs(int pxW, int pxH, bool* opaque = nullptr) const;
  // Runs, or for a drawing with none at that size the raster kept from an earlier run, taken
  // as runs without making a surface of its size (a window-sized background is drawn once into
  // its window, so a surface would be made, filled and packed again only to be let go).
  const std::vector<uint32_t>* KeptRuns(int pxW, int pxH, bool* opaque = nullptr) const;
  // The runs to draw the picture from at that size: those held, or for a drawing large enough
  // to be kept as runs (kReleasedDrawingPixels), the store's, read as runs rather than through a
  // raster packed again once drawn; nullptr when it is to be drawn from a raster.
  const std::vector<uint32_t>* RunsToDraw(int pxW, int pxH, bool* opaque = nullptr) const;

  // Draws a drawing at pxW x pxH into the store of rasters (raster_store) unless the store, or
  // this picture, holds it at that size already; nothing of it stays in memory. For a drawing
  // shown later, drawn while the program is idle so that showing it reads the store. True when
  // it drew; a bitmap or a picture drawn by code has nothing to store.
  bool Prepare(int pxW, int pxH) const;

  bool HasTransparency() const;
  // The pixel under a point given in twips from the top-left corner, at the intrinsic size:
  // alpha in the high byte (0 transparent, 255 opaque), the Windows colour 0x00BBGGRR below it.
  // Outside the picture: 0 (transparent).
  uint32_t PixelAt(int xTwips, int yTwips) const;
  bool IsOpaqueAt(int xTwips, int yTwips) const { return (PixelAt(xTwips, yTwips) >> 24) >= 128; }

  // Decodes a picture from memory (PNG, GIF, JPEG, BMP, ICO, CUR, SVG: told by content).
  static std::shared_ptr<const Picture> FromMemory(std::string bytes, std::filesystem::path path = {});

  // A picture drawn by code at whatever size it is shown, as sharp as a drawing: draw(pxW, pxH)
  // returns a new ARGB8888 surface of exactly that size (nullptr when it cannot). w, h: the
  // intrinsic size in pixels.
  using Drawer = std::function<SDL_Surface*(int pxW, int pxH)>;
  static std::shared_ptr<const Picture> FromDrawer(int w, int h, Drawer draw);

 private:
  Picture() = default;
  struct Sized {
    SDL_Surface* surface = nullptr;
    uint64_t lastUse = 0;
  };
  SDL_Surface* Render(int pxW, int pxH) const;
  const SDL_Surface* Native() const;

  static uint64_t NextSerial();
  uint64_t serial_ = NextSerial();
  std::filesystem::path path_;
  std::string svg_;                  // the document, for rasterising at the sizes it is drawn
  Drawer draw_;                      // or the code that draws it
  // At the intrinsic size: a bitmap's pixels, always kept; a drawing's only once asked for.
  mutable SDL_Surface* native_ = nullptr;
  mutable uint64_t nativeUse_ = 0;  // when Raster last gave native_
  int nativeW_ = 0, nativeH_ = 0;
  mutable int hasTransparency_ = -1;  // -1: not looked yet
  mutable std::vector<Sized> sized_;  // other sizes, a few at a time
  // Takes runs_ as the picture at pxW x pxH (its opacity worked out).
  void HoldRuns(int pxW, int pxH) const;
  mutable std::vector<uint32_t> runs_;  // one released raster as runs, of runsW_ x runsH_
  mutable int runsW_ = 0, runsH_ = 0;
  mutable bool runsOpaque_ = false;
  friend struct PictureCacheAccess;
};

using PicturePtr = std::shared_ptr<const Picture>;

// Loads a picture named by a program path ("C:\...\Common\AnhDem\50x50\apple.gif", or built from
// the program folder with "\" and any letter case). A .gif/.jpg/.jpeg/.bmp/.png/.ico/.cur name is
// served by our own file of the same stem, preferring .svg, then .png, then the name as asked.
// One cache keyed by the file found (a file changed on disk is read again); nullptr when the
// file is missing or unreadable, silently.
PicturePtr LoadPicture(const std::string& windowsOrRealPath);

// The file LoadPicture would read for a name (empty when none).
std::filesystem::path ResolvePicturePath(std::string_view windowsOrRealPath);

// A drawing drawn at least this large is kept as runs once drawn (ReleaseRasters), not as a
// raster besides the texture that shows it; smaller ones cost little and are drawn most.
inline constexpr long kReleasedDrawingPixels = 128 * 128;

// Drawings a window will show later (a hidden picture, the pictures a control is to show),
// drawn into the store one at a time while the program is idle: the file (as LoadPicture takes
// it) at pxW x pxH. A file and size asked for again in a run is not drawn again.
void PrepareWhenIdle(const std::string& file, int pxW, int pxH);
// The same at the picture's own size at `scale` (target pixels per 100 % pixel), known once it is read.
void PrepareWhenIdleAtOwnSize(const std::string& file, double scale);
// The same for a drawing made in memory, drawn if a window still holds it by then.
void PrepareWhenIdle(PicturePtr drawing, int pxW, int pxH);
void PrepareWhenIdleAtOwnSize(PicturePtr drawing, double scale);
// Prepares the next drawing waiting (Picture::Prepare); false when none was waiting.
bool PrepareNextDrawing();
bool DrawingsWaiting();

// Forgets every cached picture (pictures still held elsewhere stay alive).
void ClearPictureCache();

// Frees the rasters of the cached pictures that nothing but the cache holds any more (called
// when windows close). Small rasters stay for the next window (the frame's icons, drawn by every
// screen): the last used first, each while it fits in what is left of kKeptRasterPixels. Of the
// pictures themselves the last used stay, to be drawn again without a file read, while what they
// keep fits in kKeptPictureBytes; the others leave the cache.
void ReleaseUnheldPictureRasters();

// Of a cache's entries ({picture, lastUse}) whose picture nothing but the cache holds, the last
// used stay while their sizes (size(picture)) fit in `budget`; the others leave the cache.
template <typename Cache, typename Size>
void KeepLastUsedUnheld(Cache& cache, double budget, Size size) {
  std::vector<typename Cache::iterator> unheld;
  for (auto it = cache.begin(); it != cache.end(); ++it)
    if (it->second.picture.use_count() == 1) unheld.push_back(it);
  std::sort(unheld.begin(), unheld.end(), [](auto a, auto b) { return a->second.lastUse > b->second.lastUse; });
  for (auto it : unheld) {
    const double taken = size(*it->second.picture);
    if (taken <= budget)
      budget -= taken;
    else
      cache.erase(it);
  }
}

inline constexpr long kKeptRasterPixels = 64 * 1024;
inline constexpr size_t kKeptPictureBytes = 512 << 10;

// Straight-alpha resampling with a tent filter (bilinear when enlarging, area-weighted when
// reducing); transparent pixels do not bleed their colour into the edges. src must be ARGB8888.
SDL_Surface* ResampleSurface(const SDL_Surface* src, int pxW, int pxH);

}  // namespace ard::ui
