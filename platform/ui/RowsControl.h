#pragma once
// What the list view, the tree view and the grid have in common: a bordered control of text rows
// on the window colour that draws itself into its own Canvas (redrawn only after a change), takes
// the focus, and shows a vertical scroll bar with a paging track when its rows do not fit.
#include <string>

#include "platform/ui/Canvas.h"
#include "platform/ui/Control.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Form.h"

namespace ard::ui {

class RowsControl : public Control {
 public:
  static constexpr int kScrollBarWidth = 255;

  // What the renderer replays: the whole control, drawn now if anything changed.
  Canvas& Surface();

  bool CanTakeFocus() const override { return true; }
  void OnGotFocus() override { Invalidate(); }
  void OnLostFocus() override { Invalidate(); }
  // Three rows a notch, as the platform's lists scroll.
  bool OnMouseWheel(int steps) override {
    ScrollRows(-3 * steps);
    return true;
  }

 protected:
  // Window colours and the thin sunken border.
  RowsControl(Container* parent, std::string name);

  void OnGeometryChanged(bool) override { Invalidate(); }
  void OnFontChanged() override { Invalidate(); }
  void OnEnabledChanged() override { Invalidate(); }

  void Invalidate();
  int Border() const;  // twips of the sunken border on each side (0 without one)
  // The width inside the border, less the scroll bar when there is one.
  int RowsWidth(bool scrollBar) const;

  // The first row to show so that `row` is in view, given the first row shown now and how many fit.
  static int TopToShow(int row, int top, int visible);
  // Where the thumb of a track starts when `above` of `count` scrolling rows are above the view.
  static float ThumbTop(float trackTop, float trackHeight, int above, int count);
  // The text of a cell cut with "..." so that it fits the width.
  static std::string Fit(const FontSpec& font, const std::string& text, int width);

  // Drawing pieces, in the order Draw uses them.
  void BeginDraw(Canvas& c) const;  // clears to the back colour, solid 1-pixel lines
  // The track from `trackTop` to the bottom border, right of `left`, and the thumb for `shown` rows.
  void DrawScrollBar(Canvas& c, float left, float trackTop, int above, int shown, int count) const;
  void DrawBorder(Canvas& c) const;

 private:
  virtual void Draw(Canvas& c) = 0;
  virtual void ScrollRows(int delta) = 0;  // moves the first row shown, clamped

  bool drawn_ = false;
  SurfaceSlot surface_;
};

}  // namespace ard::ui
