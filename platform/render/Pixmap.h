#pragma once
// An ARGB picture (straight alpha) that the painters draw controls into at the target's real
// resolution: anti-aliased figures, text in the mapped fonts, pictures blended over what is
// there. The renderer turns each finished pixmap into one texture.
#include <SDL2/SDL_surface.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/ui/Fonts.h"

namespace ard::render {

struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 255;
  bool operator==(const Rgba&) const = default;
};
// A Windows colour number (system colours resolved) with an alpha.
Rgba FromWin(uint32_t winColor, uint8_t alpha = 255);
Rgba Mix(Rgba a, Rgba b, float t);  // t = 0: a, 1: b
Rgba WithAlpha(Rgba c, uint8_t alpha);
uint32_t ToArgbPixel(Rgba c);

struct Pt {
  float x = 0, y = 0;
};

// Closed contours filled with the non-zero rule (a contour running the other way cuts a hole).
struct Path {
  std::vector<std::vector<Pt>> contours;
  void Add(std::vector<Pt> contour) { contours.push_back(std::move(contour)); }
  static Path Rect(float x, float y, float w, float h);
  static Path RoundRect(float x, float y, float w, float h, float r);
  static Path Ellipse(float cx, float cy, float rx, float ry);
  // The band of the given width just inside a rectangle, rounded rectangle or ellipse.
  static Path RectRing(float x, float y, float w, float h, float r, float width);
  static Path EllipseRing(float cx, float cy, float rx, float ry, float width);
};

class Pixmap {
 public:
  Pixmap() = default;
  Pixmap(int w, int h);
  // Draws into memory owned by someone else (a texture's pixels), left as they are.
  static Pixmap Over(void* pixels, int w, int h, int pitch);
  ~Pixmap();
  Pixmap(const Pixmap&) = delete;
  Pixmap& operator=(const Pixmap&) = delete;
  Pixmap(Pixmap&& o) noexcept;
  Pixmap& operator=(Pixmap&& o) noexcept;

  int Width() const { return surface_ ? surface_->w : 0; }
  int Height() const { return surface_ ? surface_->h : 0; }
  SDL_Surface* Surface() const { return surface_; }
  bool Valid() const { return surface_ != nullptr; }

  // Every drawing call below stays inside the clip (the whole pixmap by default).
  void SetClip(int x, int y, int w, int h);
  void ResetClip();
  SDL_Rect Clip() const { return clip_; }

  void Clear(Rgba c = {0, 0, 0, 0});
  void FillRect(float x, float y, float w, float h, Rgba c);  // soft at fractional edges
  // hatch: a FillStyle 2..7 drawn as lines 8 * hatchScale pixels apart; 0 fills solid.
  void FillPath(const Path& p, Rgba c, int hatch = 0, float hatchScale = 1, Pt hatchOrigin = {});
  void FillRoundRect(float x, float y, float w, float h, float r, Rgba c) { FillPath(Path::RoundRect(x, y, w, h, r), c); }
  void StrokeRoundRect(float x, float y, float w, float h, float r, float width, Rgba c);
  void FillEllipse(float cx, float cy, float rx, float ry, Rgba c) { FillPath(Path::Ellipse(cx, cy, rx, ry), c); }
  // An open line through the points; round joins, round (or flat) ends; an optional dash
  // pattern of on/off lengths in pixels.
  void StrokePolyline(const std::vector<Pt>& pts, float width, Rgba c, bool roundCaps = true,
                      const std::vector<float>* dash = nullptr);
  // A closed outline stroked along its middle (dashed borders).
  void StrokePolygon(std::vector<Pt> pts, float width, Rgba c, const std::vector<float>* dash = nullptr);

  // Blends an ARGB8888 straight-alpha surface with its top-left corner at (x, y).
  void Blend(const SDL_Surface* src, int x, int y, float opacity = 1);
  // The same for a w x h picture kept as runs (ui::raster_store::Pack): runs of one colour are
  // filled or skipped whole. Nothing is drawn past where the runs stop making sense.
  void BlendRuns(const std::vector<uint32_t>& runs, int w, int h, int x, int y, float opacity = 1);

  // Text in a font at `scale` target pixels per 100 % pixel, its top-left corner at (x, y).
  // Returns the width drawn, in pixels.
  int DrawText(const ui::FontSpec& font, double scale, std::string_view utf8, float x, float y, Rgba c);

 private:
  void Cover(const std::vector<std::vector<Pt>>& contours, Rgba c, int hatch, float hatchScale, Pt hatchOrigin);
  SDL_Surface* surface_ = nullptr;
  SDL_Rect clip_{0, 0, 0, 0};
};

// Width and height of text at a scale, in target pixels (the fonts of platform/ui).
int TextWidthPx(const ui::FontSpec& font, double scale, std::string_view utf8);
int LineHeightPx(const ui::FontSpec& font, double scale);

// Dash patterns of BorderStyle/DrawStyle 2..5 in pixels at 100 %.
const std::vector<float>& DashPattern(int borderStyle);

}  // namespace ard::render
