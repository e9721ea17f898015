#pragma once
// One paint function per control kind, looked up by the control's kind name. The platform's own
// kinds register themselves (the list view, tree view and grid among them); a kind defined in
// another module registers its own with RegisterPainter and draws through the same Pixmap and look.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Pixmap.h"
#include "platform/ui/Control.h"

namespace ard::ui {
class Canvas;
}

namespace ard::render {

// What a painter may show beyond the control's own properties.
struct ControlState {
  bool focused = false;   // it has the focus
  bool hovered = false;   // the pointer is over it
  bool enabled = true;    // it and its containers are enabled
  bool active = true;     // its form is the active one
  bool defaultLook = false;  // a Default button while no other button has the focus
  bool closeHover = false;   // a form: the pointer is over its close box
  uint32_t Bits() const {
    return (focused ? 1u : 0u) | (hovered ? 2u : 0u) | (enabled ? 4u : 0u) | (active ? 8u : 0u) |
           (defaultLook ? 16u : 0u) | (closeHover ? 32u : 0u);
  }
};

struct PaintContext {
  ui::Control& control;
  double scale = 1;              // target pixels per 100 % pixel
  ControlState state;
  float originX = 0, originY = 0;  // where the control's top-left corner lies in the pixmap
  // The control's own box in the pixmap; 0: the whole pixmap. A pixmap may reach beyond the box
  // (a line's pen, the last glyph of a transparent caption).
  float boxWidth = 0, boxHeight = 0;
  // Set by a paint function that left every pixel of its pixmap opaque (a form's client, which
  // is its back colour or an opaque picture under everything): its texture need not be looked
  // through to know that.
  mutable bool opaque = false;

  // Twips to pixels at this scale (lengths; positions add the origin).
  float Px(double twips) const { return static_cast<float>(twips * scale / ui::kTwipsPerPixel); }
  // One 100 % pixel, at least one target pixel (hairlines stay visible when scaled down).
  float Hair() const;
};

// Paints the control into a pixmap of the control's size in target pixels (cleared to
// transparent). A kind with a drawing surface also names it: the renderer replays the surface
// over what the paint function drew, at (left, top) twips from the control's corner.
using PaintFn = void (*)(Pixmap& pm, const PaintContext& ctx);
struct SurfacePlace {
  const ui::Canvas* canvas = nullptr;
  int left = 0, top = 0, width = 0, height = 0;  // twips; the replay is clipped to this box
};
using SurfaceFn = SurfacePlace (*)(ui::Control& c);
// The paint function of a kind that shows nothing but its drawing surface, its own background
// included (a movie, a list view, a chart).
void PaintNothing(Pixmap& pm, const PaintContext& ctx);

void RegisterPainter(std::string_view kind, PaintFn paint, SurfaceFn surface = nullptr);
struct KindPainter {
  PaintFn paint = nullptr;
  SurfaceFn surface = nullptr;
};
// nullptr for a kind nobody paints (a timer).
const KindPainter* PainterFor(ui::KindId kind);

// The shared look: a calm flat style with one accent colour.
namespace look {
inline constexpr Rgba kAccent{0, 120, 215, 255};
inline constexpr Rgba kBorder{138, 138, 138, 255};
inline constexpr Rgba kBorderSoft{200, 200, 200, 255};
inline constexpr Rgba kDisabledText{150, 150, 150, 255};
inline constexpr Rgba kWhite{255, 255, 255, 255};
inline constexpr Rgba kGlyph{70, 70, 70, 255};  // arrows and marks on neutral parts
inline constexpr float kRadius = 4;              // corners of buttons, at 100 %
Rgba TextColor(const PaintContext& ctx);         // ForeColor, or grey when disabled
}  // namespace look

// Text helpers for painters: lines laid out in twips (as the model measures them) and drawn
// at the pixmap's scale.
enum class VAlign { Top, Middle };
void DrawTextBlock(Pixmap& pm, const PaintContext& ctx, const std::vector<std::string>& lines, float x, float y,
                   float w, float h, int alignment, VAlign valign, Rgba color);

}  // namespace ard::render
