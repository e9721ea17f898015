#include "platform/ui/ImageCodec.h"

#include <SDL_image.h>
#include <dlfcn.h>

#include <atomic>

namespace ard::ui::image {
namespace {

constexpr const char* kImageLibrary = "libSDL2_image-2.0.so.0";

struct Codec {
  void* library = nullptr;
  decltype(&IMG_LoadSizedSVG_RW) LoadSizedSVG_RW = nullptr;
  decltype(&IMG_Load_RW) Load_RW = nullptr;
  decltype(&IMG_SavePNG) SavePNG = nullptr;
};

template <typename F>
bool Bind(void* library, F& fn, const char* name) {
  fn = reinterpret_cast<F>(dlsym(library, name));
  return fn != nullptr;
}

// Opened once, by whichever thread first needs a picture decoded (a static's initialisation
// runs once even when two threads reach it together); never closed, as a linked library is not.
// Its functions and its decoders' are bound as they are first called: the screen that first
// needs a picture waits for the few it calls, not for every function of seven libraries.
const Codec* Library() {
  static const Codec codec = [] {
    Codec c;
    c.library = dlopen(kImageLibrary, RTLD_LAZY | RTLD_LOCAL);
    if (!c.library) return c;
    if (!Bind(c.library, c.LoadSizedSVG_RW, "IMG_LoadSizedSVG_RW") || !Bind(c.library, c.Load_RW, "IMG_Load_RW") ||
        !Bind(c.library, c.SavePNG, "IMG_SavePNG")) {
      dlclose(c.library);
      c = {};
    }
    return c;
  }();
  if (codec.library) return &codec;
  SDL_SetError("the image library %s could not be opened", kImageLibrary);
  return nullptr;
}

std::atomic<uint64_t> g_decodes{0};

}  // namespace

bool IsSvg(std::string_view bytes) { return bytes.substr(0, 4096).find("<svg") != std::string_view::npos; }

SDL_Surface* LoadSvg(SDL_RWops* source, int w, int h) {
  g_decodes.fetch_add(1, std::memory_order_relaxed);
  const Codec* codec = Library();
  return codec ? codec->LoadSizedSVG_RW(source, w, h) : nullptr;
}

uint64_t Decodes() { return g_decodes.load(std::memory_order_relaxed); }

SDL_Surface* Load(SDL_RWops* source) {
  if (!source) return nullptr;
  g_decodes.fetch_add(1, std::memory_order_relaxed);
  if (const Codec* codec = Library()) return codec->Load_RW(source, 1);
  SDL_RWclose(source);
  return nullptr;
}

int SavePng(SDL_Surface* surface, const char* path) {
  const Codec* codec = Library();
  return codec ? codec->SavePNG(surface, path) : -1;
}

}  // namespace ard::ui::image
