#pragma once
// The canvas of a control that draws itself (the lists, the grid, the chart): kept at the
// control's size and drawn again only when it was resized or the control marked it stale.
#include <cstdint>

#include "platform/ui/Canvas.h"
#include "platform/ui/Form.h"

namespace ard::ui {

// `drawn` is the control's flag: cleared by each change, set here once `draw` has run.
template <class Draw>
Canvas& RedrawnSurface(SurfaceSlot& slot, int width, int height, bool& drawn, Draw&& draw) {
  Canvas& c = slot.Get(width, height);
  if (c.WidthTwips() != width || c.HeightTwips() != height) {
    c.Resize(width, height);
    drawn = false;
  }
  if (!drawn) {
    draw(c);
    drawn = true;
  }
  return c;
}

// A fresh start of such a drawing: cleared, solid 1-pixel lines, no fill, and the back colour
// painted as a figure so that every replay shows it.
inline void BeginSurfaceDrawing(Canvas& c, uint32_t backColor, int width, int height) {
  c.Cls(backColor);
  c.DrawWidth = 1;
  c.DrawStyle = kDrawSolid;
  c.FillStyle = kFillTransparent;
  c.Line(0, 0, static_cast<float>(width) - 1, static_cast<float>(height) - 1, backColor, 2);
}

}  // namespace ard::ui
