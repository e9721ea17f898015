#pragma once
// Fills a rectangle of a 32-bit surface with one pixel value through the cache. The library's
// fill streams past the cache, which is slower for what is drawn over and read again at once.
#include <SDL2/SDL_surface.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace ard::ui {

inline void FillPixels(SDL_Surface* s, const SDL_Rect* rect, uint32_t pixel) {
  if (!s || !s->pixels || s->format->BytesPerPixel != 4) {
    if (s) SDL_FillRect(s, rect, pixel);
    return;
  }
  SDL_Rect r{0, 0, s->w, s->h};
  if (rect && !SDL_IntersectRect(rect, &r, &r)) return;
  const SDL_Rect& clip = s->clip_rect;
  if (!SDL_IntersectRect(&r, &clip, &r)) return;
  for (int y = r.y; y < r.y + r.h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch) + r.x;
    if (pixel == 0) {
      std::memset(row, 0, static_cast<size_t>(r.w) * sizeof(uint32_t));
    } else {
      std::fill_n(row, r.w, pixel);
    }
  }
}

}  // namespace ard::ui
