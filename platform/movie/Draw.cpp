#include "platform/movie/Draw.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>
#include <string>

namespace ard::movie::draw {

namespace {

// Saves the pen and fill of a canvas and puts them back.
struct PenScope {
  explicit PenScope(ui::Canvas& canvas)
      : c(canvas), width(canvas.DrawWidth), style(canvas.DrawStyle), mode(canvas.DrawMode), fill(canvas.FillStyle),
        fillColor(canvas.FillColor) {
    c.DrawMode = ui::kDrawModeCopyPen;
  }
  ~PenScope() {
    c.DrawWidth = width;
    c.DrawStyle = style;
    c.DrawMode = mode;
    c.FillStyle = fill;
    c.FillColor = fillColor;
  }
  PenScope(const PenScope&) = delete;
  PenScope& operator=(const PenScope&) = delete;
  ui::Canvas& c;
  int width, style, mode, fill;
  uint32_t fillColor;
};

}  // namespace

void Box(ui::Canvas& c, float x, float y, float w, float h, uint32_t fill) {
  if (fill == kNone || w <= 0 || h <= 0) return;
  PenScope pen(c);
  c.DrawWidth = 1;
  c.DrawStyle = ui::kDrawInsideSolid;
  c.Line(x, y, x + w - ui::kTwipsPerPixel, y + h - ui::kTwipsPerPixel, fill, 2);
}

namespace {

std::string Hex(uint32_t winColor) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02X%02X%02X", winColor & 0xFF, (winColor >> 8) & 0xFF, (winColor >> 16) & 0xFF);
  return buf;
}

// Rounded shapes are made as small SVG drawings: the renderer draws those sharp and smooth at
// any scale, where figures of lines and arcs would meet with seams. One drawing per look and
// size, kept while the set of looks stays small.
ui::PicturePtr ShapePicture(const std::string& svg) {
  static std::map<std::string, ui::PicturePtr> cache;
  auto it = cache.find(svg);
  if (it != cache.end()) return it->second;
  if (cache.size() > 512) cache.clear();
  ui::PicturePtr p = ui::Picture::FromMemory(svg);
  cache.emplace(svg, p);
  return p;
}

// The size of a box in 100 % pixels, for the drawing's own coordinates.
double Px(float twips) { return std::max(1.0, std::round(static_cast<double>(twips) / ui::kTwipsPerPixel * 4) / 4); }

}  // namespace

void RoundBox(ui::Canvas& c, float x, float y, float w, float h, float radius, uint32_t fill, uint32_t outline,
              int outlineWidth) {
  if (w <= 0 || h <= 0 || (fill == kNone && outline == kNone)) return;
  const double pw = Px(w), ph = Px(h);
  const double sw = outline == kNone ? 0.0 : static_cast<double>(std::max(1, outlineWidth));
  const double r = std::clamp(static_cast<double>(radius) / ui::kTwipsPerPixel, 0.0, std::min(pw, ph) / 2);
  char svg[512];
  std::snprintf(svg, sizeof svg,
                "<svg xmlns='http://www.w3.org/2000/svg' width='%g' height='%g' viewBox='0 0 %g %g'>"
                "<rect x='%g' y='%g' width='%g' height='%g' rx='%g' fill='%s' stroke='%s' stroke-width='%g'/></svg>",
                pw, ph, pw, ph, sw / 2, sw / 2, std::max(0.0, pw - sw), std::max(0.0, ph - sw), std::max(0.0, r - sw / 2),
                fill == kNone ? "none" : Hex(fill).c_str(), outline == kNone ? "none" : Hex(outline).c_str(), sw);
  c.PaintPicture(ShapePicture(svg), x, y, w, h);
}

void Disc(ui::Canvas& c, float cx, float cy, float r, uint32_t fill, uint32_t outline, int outlineWidth,
          double aspect) {
  if (r <= 0 || (fill == kNone && outline == kNone)) return;
  const float rx = aspect > 1 ? r / static_cast<float>(aspect) : r;
  const float ry = aspect > 1 ? r : r * static_cast<float>(aspect);
  const double pw = Px(2 * rx), ph = Px(2 * ry);
  const double sw = outline == kNone ? 0.0 : static_cast<double>(std::max(1, outlineWidth));
  char svg[512];
  std::snprintf(svg, sizeof svg,
                "<svg xmlns='http://www.w3.org/2000/svg' width='%g' height='%g' viewBox='0 0 %g %g'>"
                "<ellipse cx='%g' cy='%g' rx='%g' ry='%g' fill='%s' stroke='%s' stroke-width='%g'/></svg>",
                pw, ph, pw, ph, pw / 2, ph / 2, std::max(0.0, pw / 2 - sw / 2), std::max(0.0, ph / 2 - sw / 2),
                fill == kNone ? "none" : Hex(fill).c_str(), outline == kNone ? "none" : Hex(outline).c_str(), sw);
  c.PaintPicture(ShapePicture(svg), cx - rx, cy - ry, 2 * rx, 2 * ry);
}

void Segment(ui::Canvas& c, float x1, float y1, float x2, float y2, uint32_t color, int width) {
  PenScope pen(c);
  c.DrawStyle = ui::kDrawSolid;
  c.DrawWidth = std::max(1, width);
  c.Line(x1, y1, x2, y2, color);
}

double FitFontSize(std::string_view text, float w, float h, bool bold, double maxPoints) {
  ui::FontSpec f;
  f.Bold = bold;
  f.Size = maxPoints;
  if (text.empty() || w <= 0 || h <= 0) return maxPoints;
  // Text scales with its size: one measurement at the largest size tells the rest.
  const double tw = ui::TextWidthTwips(f, text), th = ui::TextHeightTwips(f);
  double k = 1.0;
  if (tw > 0) k = std::min(k, w / tw);
  if (th > 0) k = std::min(k, h / th);
  return std::max(4.0, std::floor(maxPoints * k * 2) / 2);
}

void CenteredText(ui::Canvas& c, std::string_view text, float cx, float cy, double points, uint32_t color,
                  bool bold) {
  if (text.empty()) return;
  const ui::FontSpec saved = c.Font;
  const uint32_t savedColor = c.ForeColor;
  c.Font = ui::FontSpec{};
  c.Font.Size = points;
  c.Font.Bold = bold;
  c.ForeColor = color;
  c.CurrentX = cx - static_cast<float>(ui::TextWidthTwips(c.Font, text)) / 2;
  c.CurrentY = cy - static_cast<float>(ui::TextHeightTwips(c.Font)) / 2;
  c.PrintNoNewline(text);
  c.Font = saved;
  c.ForeColor = savedColor;
}

void FittedText(ui::Canvas& c, std::string_view text, float x, float y, float w, float h, uint32_t color, bool bold,
                double maxPoints) {
  CenteredText(c, text, x + w / 2, y + h / 2, FitFontSize(text, w, h, bold, maxPoints), color, bold);
}

void Picture(ui::Canvas& c, const ui::PicturePtr& p, float x, float y, float w, float h) {
  if (!p || w <= 0 || h <= 0 || p->WidthTwips() <= 0 || p->HeightTwips() <= 0) return;
  const float k = std::min(w / static_cast<float>(p->WidthTwips()), h / static_cast<float>(p->HeightTwips()));
  const float pw = static_cast<float>(p->WidthTwips()) * k, ph = static_cast<float>(p->HeightTwips()) * k;
  c.PaintPicture(p, x + (w - pw) / 2, y + (h - ph) / 2, pw, ph);
}

void PictureAt(ui::Canvas& c, const ui::PicturePtr& p, float cx, float cy, float s) {
  Picture(c, p, cx - s / 2, cy - s / 2, s, s);
}

}  // namespace ard::movie::draw
