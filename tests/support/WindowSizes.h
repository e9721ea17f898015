#pragma once
// The sizes the program's window takes: every width from 800 to 1920 pixels in steps of 8 at
// the work area's own aspect, and the sizes a maximised window takes on common screens once a
// panel or a title bar has taken its share (the height then decides the scale).
#include <SDL2/SDL_surface.h>

#include <string>
#include <vector>

#include "platform/render/Png.h"
#include "platform/render/View.h"
#include "platform/ui/App.h"

namespace ard::sizetest {

struct Size {
  int w, h;
};

inline std::vector<Size> WindowSizes() {
  std::vector<Size> sizes;
  for (int w = 800; w <= 1920; w += 8) sizes.push_back({w, w * 3 / 4});
  for (Size s : {Size{1216, 912}, {1216, 1000}, {1300, 912}, {1480, 912}, {1280, 994}, {1280, 1024}, {1366, 738},
                 {1440, 870}, {1600, 870}, {1680, 1020}, {1920, 1050}, {1920, 1080}})
    sizes.push_back(s);
  return sizes;
}

// Draws the work area at every window size; returns the sizes whose picture could not be made
// or shows nothing of the scene. A drawing that writes past its pixels is the sanitizer's to
// report.
inline std::vector<std::string> DrawAtEverySize() {
  std::vector<std::string> bad;
  for (Size s : WindowSizes()) {
    SDL_Surface* pic = render::RenderWorkAreaInWindow(s.w, s.h);
    const std::string at = std::to_string(s.w) + "x" + std::to_string(s.h);
    if (!pic) {
      bad.push_back(at);
      continue;
    }
    // The scene's middle is drawn (not the white the picture starts as).
    const auto* px = static_cast<const uint32_t*>(pic->pixels);
    const uint32_t mid = px[static_cast<size_t>(s.h / 2) * static_cast<size_t>(pic->pitch / 4) + static_cast<size_t>(s.w / 2)];
    if (mid == 0xFFFFFFFFu && px[0] == 0xFFFFFFFFu) bad.push_back(at + " (nothing drawn)");
    SDL_FreeSurface(pic);
  }
  return bad;
}

}  // namespace ard::sizetest
