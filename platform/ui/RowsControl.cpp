#include "platform/ui/RowsControl.h"

#include <algorithm>
#include <utility>

#include "platform/ui/Color.h"
#include "platform/ui/DrawnSurface.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/TextBox.h"  // CharCount, ByteOffset

namespace ard::ui {

namespace {
constexpr int kPx = kTwipsPerPixel;
}  // namespace

RowsControl::RowsControl(Container* parent, std::string name) : Control(parent, std::move(name)) {
  SetBackColor(kColorWindowBackground);
  SetForeColor(kColorWindowText);
  SetBorderStyle(1);
}

void RowsControl::Invalidate() {
  drawn_ = false;
  MarkDirty(kDirtyContent);
}

Canvas& RowsControl::Surface() {
  return RedrawnSurface(surface_, Width(), Height(), drawn_, [this](Canvas& c) { Draw(c); });
}

std::string RowsControl::Fit(const FontSpec& font, const std::string& text, int width) {
  if (width <= 0) return {};
  if (TextWidthTwips(font, text) <= width) return text;
  const std::string dots = "...";
  int n = CharCount(text);
  while (n > 0) {
    --n;
    std::string cut = text.substr(0, ByteOffset(text, n)) + dots;
    if (TextWidthTwips(font, cut) <= width) return cut;
  }
  return TextWidthTwips(font, dots) <= width ? dots : std::string();
}

int RowsControl::Border() const { return BorderStyle() == 1 ? 2 * kPx : 0; }

int RowsControl::RowsWidth(bool scrollBar) const {
  return Width() - 2 * Border() - (scrollBar ? kScrollBarWidth : 0);
}

int RowsControl::TopToShow(int row, int top, int visible) {
  if (row < top) return row;
  if (row >= top + visible) return row - visible + 1;
  return top;
}

float RowsControl::ThumbTop(float trackTop, float trackHeight, int above, int count) {
  return trackTop + trackHeight * static_cast<float>(above) / static_cast<float>(std::max(count, 1));
}

void RowsControl::BeginDraw(Canvas& c) const { BeginSurfaceDrawing(c, BackColor(), Width(), Height()); }

void RowsControl::DrawScrollBar(Canvas& c, float left, float trackTop, int above, int shown, int count) const {
  const float w = static_cast<float>(Width()), h = static_cast<float>(Height());
  const float b = static_cast<float>(Border());
  const float trackH = h - b - trackTop;
  c.Line(left, trackTop, w - b - 1, h - b - 1, kColor3DLight, 2);
  const float thumbTop = ThumbTop(trackTop, trackH, above, count);
  const float thumbH = std::max(trackH * static_cast<float>(shown) / static_cast<float>(std::max(count, 1)), 8.0f * kPx);
  c.Line(left + 2 * kPx, thumbTop, w - b - 2 * kPx - 1, std::min(thumbTop + thumbH, h - b) - 1, kColorButtonShadow, 2);
}

void RowsControl::DrawBorder(Canvas& c) const {
  if (Border() == 0) return;
  const float w = static_cast<float>(Width()), h = static_cast<float>(Height());
  c.Line(0, 0, w - kPx, 0, kColorButtonShadow);
  c.Line(0, 0, 0, h - kPx, kColorButtonShadow);
  c.Line(0, h - kPx, w - kPx, h - kPx, kColor3DHighlight);
  c.Line(w - kPx, 0, w - kPx, h - kPx, kColor3DHighlight);
}

}  // namespace ard::ui
