#pragma once
// Paints the App's forms onto an SDL_Renderer at a view's scale: every form back to front at
// its place in the work area, each control through the painter of its kind, then what lies on
// top of everything (an open combo list, a drag outline, the caret, a tool tip).
//
// Each control is rasterised once into a texture at the target's resolution and kept until it
// changes (its dirty bits, its focus/hover/enabled state, its size, its drawing surface); a
// frame then only composes textures. With change tracking the painter also redraws only the
// rectangles where something changed, so its target must keep its pixels between frames.
#include <SDL2/SDL_render.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/View.h"

namespace ard::ui {
class Control;
class Form;
}  // namespace ard::ui

namespace ard::render {

// What the window adds to the model's scene.
struct Overlays {
  bool caretOn = true;                       // the caret's blink phase
  const ui::Control* toolTipFor = nullptr;   // shows this control's ToolTipText
  float toolTipX = 0, toolTipY = 0;          // the pointer, work-area twips
  const ui::Form* closeHover = nullptr;      // the pointer is over this form's close box
};

class Painter {
 public:
  // trackChanges: this painter is the model's only observer of dirty bits (the window's);
  // it clears them once it has drawn them. A one-shot painter (a PNG) leaves them alone.
  Painter(SDL_Renderer* renderer, bool trackChanges);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // A new scale throws the rasterised textures away; a new origin only moves them.
  void SetView(const View& view);
  const View& GetView() const { return view_; }

  // The App's loaded, visible forms and the overlays. Returns the target rectangles drawn
  // (empty: nothing changed). `everything` redraws the whole target.
  const std::vector<SDL_Rect>& PaintWorkArea(const Overlays& overlays, bool everything = false);
  // One form alone at its place in the view, shown or not, on nothing else.
  void PaintForm(ui::Form& form);

  // Packs the textures of the windows hidden in the last frame under the one above them (they
  // show again when it goes), and of large items shown unchanged since their first painting
  // (drawn from their runs until they change): for a moment with time to spare, after a frame.
  // True when any texture gave up its pixels.
  bool PackHidden();
  size_t CachedItems() const;
  // The bytes of pixels the cached items hold (textures, packed and kept pixels).
  size_t HeldPixelBytes() const;
  void DropCaches();

  // The close box of a form's title strip, in work-area twips; false when it has none.
  static bool CloseBoxRect(const ui::Form& f, float& left, float& top, float& width, float& height);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  View view_;
};

}  // namespace ard::render
