#include "platform/movie/Draw.h"

#include <SDL2/SDL_surface.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "platform/ui/App.h"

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

// Rounded shapes are drawn by code at the size they are shown, sharp and smooth at any scale,
// where figures of lines and arcs would meet with seams: each pixel is covered by how far its
// centre lies inside the outline (a signed distance, so an edge is one pixel of smooth
// coverage). One picture per look and size, kept while the set of looks stays small.
struct Shape {
  bool ellipse = false;
  double w = 0, h = 0;       // at the intrinsic size, in pixels
  double radius = 0;         // corner radius of a box
  double stroke = 0;         // outline width; 0 without an outline
  uint32_t fill = kNone, outline = kNone;  // Windows colours
};

// Signed distance from p to a box of half size (bx, by) with corners of radius r, centred at 0.
double BoxDistance(double px, double py, double bx, double by, double r) {
  r = std::clamp(r, 0.0, std::min(bx, by));
  const double qx = std::abs(px) - bx + r, qy = std::abs(py) - by + r;
  const double ox = std::max(qx, 0.0), oy = std::max(qy, 0.0);
  return std::hypot(ox, oy) + std::min(std::max(qx, qy), 0.0) - r;
}

// Distance from p to an ellipse of half axes (a, b), to first order (exact enough for one
// pixel of coverage at the edge).
double EllipseDistance(double px, double py, double a, double b) {
  if (a <= 0 || b <= 0) return 1e9;
  const double g = px * px / (a * a) + py * py / (b * b) - 1.0;
  const double gx = 2 * px / (a * a), gy = 2 * py / (b * b);
  const double len = std::hypot(gx, gy);
  return len > 1e-9 ? g / len : -std::min(a, b);
}

SDL_Surface* DrawShape(const Shape& shape, int pxW, int pxH) {
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, pxW, pxH, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  const double sx = pxW / shape.w, sy = pxH / shape.h, s = (sx + sy) / 2;
  const double bx = pxW / 2.0, by = pxH / 2.0;
  const double stroke = shape.outline == kNone ? 0.0 : shape.stroke * s;
  const double radius = shape.radius * s;
  auto rgb = [](uint32_t c) {
    return std::array<double, 3>{static_cast<double>(c & 0xFF), static_cast<double>((c >> 8) & 0xFF),
                                 static_cast<double>((c >> 16) & 0xFF)};
  };
  const auto fill = rgb(shape.fill), line = rgb(shape.outline);
  const bool hasFill = shape.fill != kNone;
  // Pixels a full pixel inside the outline's inner edge are plain fill: only the band along the
  // edge needs its coverage worked out. For a box that is the cross of two rectangles clear of
  // the corners; for an ellipse the largest square-cornered box inside it.
  const uint32_t plain = hasFill ? 0xFF000000u | static_cast<uint32_t>(fill[0]) << 16 |
                                       static_cast<uint32_t>(fill[1]) << 8 | static_cast<uint32_t>(fill[2])
                                 : 0u;
  const double ix = bx - stroke - 1, iy = by - stroke - 1;
  const double cornerIn = shape.ellipse ? 0.0 : std::max(radius, stroke) - stroke;
  const double ex = shape.ellipse ? ix * M_SQRT1_2 - 1 : ix, ey = shape.ellipse ? iy * M_SQRT1_2 - 1 : iy;
  auto plainAt = [&](double px, double py) {
    const double ax = std::abs(px), ay = std::abs(py);
    if (shape.ellipse) return ax < ex && ay < ey;
    return (ax < ix - cornerIn && ay < iy) || (ax < ix && ay < iy - cornerIn);
  };
  for (int y = 0; y < pxH; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + y * out->pitch);
    const double py = y + 0.5 - by;
    for (int x = 0; x < pxW; ++x) {
      const double px = x + 0.5 - bx;
      if (plainAt(px, py)) {
        row[x] = plain;
        continue;
      }
      const double outer = shape.ellipse ? EllipseDistance(px, py, bx, by) : BoxDistance(px, py, bx, by, radius);
      const double all = std::clamp(0.5 - outer, 0.0, 1.0);
      if (all <= 0) {
        row[x] = 0;
        continue;
      }
      double inside = all;
      if (stroke > 0) {
        const double inner = shape.ellipse ? EllipseDistance(px, py, bx - stroke, by - stroke)
                                           : BoxDistance(px, py, bx - stroke, by - stroke, radius - stroke);
        inside = std::min(all, std::clamp(0.5 - inner, 0.0, 1.0));
      }
      const double ring = stroke > 0 ? all - inside : 0.0;
      const double fa = hasFill ? inside : 0.0;
      const double a = fa + ring;
      if (a <= 0) {
        row[x] = 0;
        continue;
      }
      uint32_t p = static_cast<uint32_t>(std::lround(std::min(a, 1.0) * 255)) << 24;
      for (int k = 0; k < 3; ++k) {
        const double v = (fill[static_cast<size_t>(k)] * fa + line[static_cast<size_t>(k)] * ring) / a;
        p |= static_cast<uint32_t>(std::clamp(std::lround(v), 0L, 255L)) << (16 - 8 * k);
      }
      row[x] = p;
    }
  }
  return out;
}

std::atomic<uint64_t> g_shapesDrawn{0};

// The shapes no window holds any more stay for the next window up to this many pixels at
// their own size: the frame's buttons and pads are the same shapes on every screen, a few
// dozen of them, each drawn pixel by pixel.
constexpr double kUnheldShapePixels = 64 * 1024;

ui::PicturePtr ShapePicture(const Shape& shape) {
  struct Kept {
    ui::PicturePtr picture;
    uint64_t lastUse = 0;
  };
  static std::map<std::string, Kept> cache;
  static uint64_t uses = 0;
  // When windows close, the shapes only the cache still holds are kept, the last used first,
  // as long as each fits in what is left of the budget; the rest go with the windows (drawn
  // again, at the same pixels, if a later window asks for them).
  static const bool released = [] {
    ui::App::Get().OnWindowsClosed([] {
      ui::KeepLastUsedUnheld(cache, kUnheldShapePixels, [](const ui::Picture& p) {
        return static_cast<double>(p.WidthPixels()) * p.HeightPixels();
      });
    });
    return true;
  }();
  (void)released;
  char key[128];
  std::snprintf(key, sizeof key, "%d %g %g %g %g %08X %08X", shape.ellipse ? 1 : 0, shape.w, shape.h, shape.radius,
                shape.stroke, shape.fill, shape.outline);
  auto it = cache.find(key);
  if (it != cache.end()) {
    it->second.lastUse = ++uses;
    return it->second.picture;
  }
  if (cache.size() > 512) cache.clear();
  const int w = std::max(1, static_cast<int>(std::lround(shape.w))), h = std::max(1, static_cast<int>(std::lround(shape.h)));
  ui::PicturePtr p = ui::Picture::FromDrawer(w, h, [shape](int pxW, int pxH) {
    g_shapesDrawn.fetch_add(1, std::memory_order_relaxed);
    return DrawShape(shape, pxW, pxH);
  });
  cache.emplace(key, Kept{p, ++uses});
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
  c.PaintPicture(ShapePicture(Shape{false, pw, ph, r, sw, fill, outline}), x, y, w, h);
}

void Disc(ui::Canvas& c, float cx, float cy, float r, uint32_t fill, uint32_t outline, int outlineWidth,
          double aspect) {
  if (r <= 0 || (fill == kNone && outline == kNone)) return;
  const float rx = aspect > 1 ? r / static_cast<float>(aspect) : r;
  const float ry = aspect > 1 ? r : r * static_cast<float>(aspect);
  const double pw = Px(2 * rx), ph = Px(2 * ry);
  const double sw = outline == kNone ? 0.0 : static_cast<double>(std::max(1, outlineWidth));
  c.PaintPicture(ShapePicture(Shape{true, pw, ph, 0, sw, fill, outline}), cx - rx, cy - ry, 2 * rx, 2 * ry);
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

uint64_t ShapesDrawn() { return g_shapesDrawn.load(std::memory_order_relaxed); }

void PictureAt(ui::Canvas& c, const ui::PicturePtr& p, float cx, float cy, float s) {
  Picture(c, p, cx - s / 2, cy - s / 2, s, s);
}

}  // namespace ard::movie::draw
