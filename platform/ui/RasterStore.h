#pragma once
// Drawings rasterised in an earlier run, kept on disk so that a start or a screen opening reads
// their pixels instead of drawing them again: the backgrounds of the main window and of the
// exercise screens take the rasteriser longer than everything else on screen together, and a
// start that finds every drawing kept does not open the image library at all.
// A raster is found by the drawing's bytes and the pixel size, so a changed drawing or another
// window size never finds an old one. The store is $XDG_CACHE_HOME/Ardelune/rasters (or
// ~/.cache/Ardelune/rasters) and keeps the most recently used rasters only.
#include <SDL2/SDL_surface.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace ard::ui::raster_store {

// How many rasters the store keeps: every drawing of every screen with those their problems
// may show later (about 1,900 at 1024 x 768 and more maximised, the small ones too: a star of a
// few hundred pixels is read back no faster than drawn, but drawing it would open the image
// library before the first frame) at a few window sizes. About 14 KB each on disk.
constexpr int kMaxEntries = 6000;
// Past the limit, the least recently used entries go until this many are left.
constexpr int kTrimTo = kMaxEntries - kMaxEntries / 10;

// A new ARGB8888 surface with the stored raster of the document at w x h, or nullptr when
// there is none (or it cannot be read whole). `drawing`, when given, is the drawing the document
// was made from (the same drawing stretched to w x h): the entry is filed under it, so that a
// drawing kept at any size is known (KeptAtAnySize), and the document itself must match.
SDL_Surface* Find(std::string_view doc, int w, int h, std::string_view drawing = {});
// How many stored rasters Find has unpacked whole into a surface in this process.
uint64_t SurfacesFound();
// The stored raster of the document at w x h as the runs it is kept in (see Pack), for a
// picture drawn from runs without a surface of its size; false (and no runs) when there is none.
bool FindRuns(std::string_view doc, int w, int h, std::string_view drawing, std::vector<uint32_t>& runs);
// Whether the store has an entry of the document at w x h (filed under `drawing` as for Find),
// without reading it.
bool Has(std::string_view doc, int w, int h, std::string_view drawing = {});
// Whether a raster of the document is kept at some size, or the document was found readable
// (KeepReadable): the rasteriser read it whole once.
bool KeptAtAnySize(std::string_view doc);
// Notes that the rasteriser read the document whole, for a drawing drawn only too small for its
// raster to be kept: the next run need not read it again to know (an entry of no pixels).
void KeepReadable(std::string_view doc);
// Keeps the raster of the document at its size (filed under `drawing` as for Find); silently
// nothing when the store is unwritable.
void Keep(std::string_view doc, const SDL_Surface* argb, std::string_view drawing = {});

// Pixels as runs: (count | 0x80000000, pixel) for a run of one pixel, (count, pixels...) for
// other stretches. Drawings are mostly flat colour, so a background packs to a small part of
// its size. Unpack fills exactly n pixels, false when the runs do not make n.
void Pack(const uint32_t* px, size_t n, std::vector<uint32_t>& out);
bool Unpack(const uint32_t* in, size_t words, uint32_t* px, size_t n);
// The same for w x h pixels in rows `pitch` bytes apart (a surface's or a texture's).
void PackRows(const void* pixels, int w, int h, int pitch, std::vector<uint32_t>& out);
bool UnpackRows(const uint32_t* in, size_t words, void* pixels, int w, int h, int pitch);
// The part x, y, w x h of the image `width` pixels wide that the runs make, into rows `pitch`
// bytes apart; false when the runs end before it.
bool UnpackPart(const uint32_t* in, size_t words, int width, int x, int y, int w, int h, void* pixels, int pitch);
// Whether the runs make exactly n pixels.
bool Covers(const std::vector<uint32_t>& runs, size_t n);

// The store's folder (created on first use); empty when there is no home to put it in.
const std::filesystem::path& Folder();

}  // namespace ard::ui::raster_store
