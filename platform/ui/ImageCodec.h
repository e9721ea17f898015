#pragma once
// Decoding and writing picture files through the image library, which is opened when a picture
// first needs it, not linked: with its decoders (TIFF, JPEG, WebP and theirs) it brings seven
// libraries that every start would load before the first frame, which draws only drawings kept
// from an earlier run. Without the library every call fails as a damaged file does (nullptr or
// -1, with SDL's error set to say which library is missing).
#include <SDL.h>

#include <cstdint>
#include <string_view>

namespace ard::ui::image {

// Whether the bytes are a drawing (an "<svg" element within their first 4 KiB).
bool IsSvg(std::string_view bytes);
// A drawing rasterised at w x h (0 x 0: its own bounds; the aspect is kept); the source is
// not closed.
SDL_Surface* LoadSvg(SDL_RWops* source, int w, int h);
// A bitmap file (PNG, GIF, BMP, JPEG, ...); the source (nullptr: none) is closed in every case.
SDL_Surface* Load(SDL_RWops* source);
// How many pictures LoadSvg and Load have made in this process (drawings rasterised, bitmap
// files decoded): what the store of rasters spares.
uint64_t Decodes();
// 0 when the surface was written to `path` as PNG.
int SavePng(SDL_Surface* surface, const char* path);

}  // namespace ard::ui::image
