/*
 * Samples 32-bit surfaces pixel by pixel: Count walks a rectangle through At, and CountDark and
 * CountNot hand it their own tests. At answers a null surface or a place off it with -1 channels,
 * which those two leave out, while a predicate given straight to Count must allow for them.
 */
#pragma once
// Shared by the renderer tests: reading pixels of rendered pictures and counting what is drawn.
#include <SDL2/SDL.h>
#include "platform/ui/ImageCodec.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace rendertest {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct Rgb {
  int r = 0, g = 0, b = 0;
};

inline Rgb At(const SDL_Surface* s, int x, int y) {
  if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return {-1, -1, -1};
  // Pitch is in bytes, so the row is found on a byte pointer before x steps in whole pixels.
  const uint32_t v =
      reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[x];
  return {static_cast<int>((v >> 16) & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>(v & 0xFF)};
}

inline bool Near(Rgb a, Rgb b, int tolerance = 12) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// The weights sum to 1000, so white stays 255; pure red gives 76, dark under CountDark's default
// limit.
inline int Luma(Rgb c) { return (299 * c.r + 587 * c.g + 114 * c.b) / 1000; }

// Pixels in [x, x + w) x [y, y + h) for which pred holds.
template <class P>
int Count(const SDL_Surface* s, int x, int y, int w, int h, P pred) {
  int n = 0;
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) n += pred(At(s, i, j)) ? 1 : 0;
  return n;
}

inline int CountDark(const SDL_Surface* s, int x, int y, int w, int h, int below = 110) {
  // Off the surface Luma is -1, which would pass as dark without the sign test.
  return Count(s, x, y, w, h, [&](Rgb c) { return c.r >= 0 && Luma(c) < below; });
}

inline int CountNot(const SDL_Surface* s, int x, int y, int w, int h, Rgb background, int tolerance = 8) {
  return Count(s, x, y, w, h, [&](Rgb c) { return c.r >= 0 && !Near(c, background, tolerance); });
}

inline std::string TmpPath(const std::string& name) {
  std::filesystem::create_directories(ARDELUNE_TEST_TMP);
  return (std::filesystem::path(ARDELUNE_TEST_TMP) / name).string();
}

inline void Save(const SDL_Surface* s, const std::string& name) {
  if (s) ard::ui::image::SavePng(const_cast<SDL_Surface*>(s), TmpPath(name).c_str());
}

}  // namespace rendertest
