#pragma once
// The persistent drawing surface of a form or picture box, in twips. It keeps a 1x raster
// (1 pixel = 15 twips) for Point() and a list of the operations since the last Cls, which the
// renderer replays sharply at any scale: text re-rendered, lines and circles smooth at their
// scaled width.
#include <SDL2/SDL_render.h>
#include <SDL2/SDL_surface.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Fonts.h"
#include "platform/ui/Picture.h"

namespace ard::ui {

// DrawStyle
constexpr int kDrawSolid = 0, kDrawDash = 1, kDrawDot = 2, kDrawDashDot = 3, kDrawDashDotDot = 4,
              kDrawTransparent = 5, kDrawInsideSolid = 6;
// DrawMode (the 16 raster operations; 13 copies the pen)
constexpr int kDrawModeBlackness = 1, kDrawModeInvert = 6, kDrawModeXorPen = 7, kDrawModeNop = 11,
              kDrawModeCopyPen = 13, kDrawModeWhiteness = 16;
// FillStyle
constexpr int kFillSolid = 0, kFillTransparent = 1, kFillHorizontalLine = 2, kFillVerticalLine = 3,
              kFillUpwardDiagonal = 4, kFillDownwardDiagonal = 5, kFillCross = 6, kFillDiagonalCross = 7;

class Canvas {
 public:
  Canvas();
  ~Canvas();
  Canvas(const Canvas& other);
  Canvas& operator=(const Canvas& other);
  Canvas(Canvas&& other) noexcept;
  Canvas& operator=(Canvas&& other) noexcept;

  // Grows or shrinks the raster, keeping what is drawn; new parts take the last Cls colour.
  void Resize(int wTwips, int hTwips);
  int WidthTwips() const { return widthTwips_; }
  int HeightTwips() const { return heightTwips_; }

  // Clears the drawings and moves CurrentX/CurrentY to 0. The raster takes the back colour and,
  // when given, the control's own picture at its natural size in the top-left corner, so Point
  // reads what is shown; the renderer paints those two itself, they are not replayed.
  void Cls(uint32_t backColor, const PicturePtr& background = nullptr);

  void PSet(float x, float y, uint32_t color);  // a dot DrawWidth pixels across
  // boxMode 0 line, 1 box 'B' (filled by FillStyle/FillColor), 2 filled box 'BF' in `color`.
  void Line(float x1, float y1, float x2, float y2, uint32_t color, int boxMode = 0);
  // Radius in twips along x (along y when aspect > 1). start/end in radians counter-clockwise
  // from 3 o'clock, 0 and 0 for the whole ellipse; a negative angle also draws the radius there,
  // two negative ones make a pie filled by FillStyle/FillColor (as the whole ellipse is).
  void Circle(float x, float y, float radius, uint32_t color, double start = 0, double end = 0,
              double aspect = 1);
  // Text at CurrentX/CurrentY in Font and ForeColor; then CurrentX = 0 and CurrentY one line
  // lower for each line printed. PrintNoNewline leaves the position just after the text.
  void Print(std::string_view utf8);
  void PrintNoNewline(std::string_view utf8);
  // w/h -1: the picture's own size.
  void PaintPicture(const PicturePtr& p, float x, float y, float w = -1, float h = -1);

  // The colour 0x00BBGGRR at a point; 0xFFFFFFFF (-1) outside the surface.
  uint32_t Point(float x, float y) const;

  float CurrentX = 0, CurrentY = 0;
  int DrawWidth = 1;  // pixels
  int DrawStyle = kDrawSolid;
  int DrawMode = kDrawModeCopyPen;
  int FillStyle = kFillTransparent;
  uint32_t FillColor = 0, ForeColor = 0;
  FontSpec Font;

  uint64_t Version() const { return version_; }  // changes with every drawing operation
  // Changes when recorded operations are dropped (Cls, an XOR drawing undone by drawing it
  // again). While it stays the same, operations are only appended, so a renderer that keeps
  // its own picture of the canvas can replay just the new ones (firstOperation below).
  uint64_t Generation() const { return generation_; }
  size_t OperationCount() const;
  bool Empty() const;
  // Whether both hold the same drawing: the same size, background and recorded operations.
  bool SameDrawing(const Canvas& other) const;
  // A canvas of the same size, background and drawing state with nothing drawn and no raster:
  // it records what is drawn on it for a look (SameDrawing) at little cost.
  Canvas Sketch() const;

  // Draws the recorded operations from firstOperation on, anti-aliased. (originX, originY) is
  // where the canvas' top-left corner lands in target pixels; scale is target pixels per canvas
  // pixel (1 at 100 %). Only the renderer's viewport and clip rectangle are drawn. Through a
  // renderer, runs of figures are composed into one texture each and the XOR modes show as
  // they would on white; onto an ARGB8888/RGB888 surface every raster operation meets the
  // pixels there, as in the raster. (A canvas never resized records and replays all the same:
  // a way to draw one figure sharply at any scale.)
  void Replay(SDL_Renderer* renderer, float originX, float originY, float scale, size_t firstOperation = 0) const;
  void Replay(SDL_Surface* target, float originX, float originY, float scale, size_t firstOperation = 0) const;
  // A digest of what Replay onto a surface clipped to `clip` draws at this origin and scale:
  // two canvases with the same digest draw the same pixels there. Pictures and text count
  // where they land, in whole pixels (a figure moved by less than a pixel draws as before),
  // other figures exactly as recorded. Never 0.
  uint64_t PlacedDigest(float originX, float originY, float scale, const SDL_Rect& clip) const;

  // The words and the pictures the recorded operations draw, in drawing order, in twips (words
  // at the top-left corner of their line; colours 0x00BBGGRR): for a look at what a drawing shows.
  struct PlacedWords {
    std::string text;
    FontSpec font;
    uint32_t color = 0;
    float x = 0, y = 0;
  };
  struct PlacedPicture {
    PicturePtr picture;
    float x = 0, y = 0, w = 0, h = 0;
    // Where a Replay at this origin and scale draws it, in target pixels: its raster's size.
    SDL_Rect PixelRect(float originX, float originY, float scale) const;
  };
  std::vector<PlacedWords> Words() const;
  std::vector<PlacedPicture> Pictures() const;

  // The 1x raster (ARGB8888), nullptr before the first Resize to a non-empty size.
  const SDL_Surface* Raster() const { return raster_; }

  struct Op;  // one recorded operation (defined in Canvas.cpp)

 private:
  void Record(Op&& op);
  void PrintLines(std::string_view utf8, bool newline);

  int widthTwips_ = 0, heightTwips_ = 0;
  SDL_Surface* raster_ = nullptr;
  uint32_t backColor_;
  std::vector<Op> ops_;
  uint64_t version_ = 1, generation_ = 1;
};

}  // namespace ard::ui
