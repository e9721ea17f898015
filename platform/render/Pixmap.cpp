/*
 * Rasterises shapes, lines, pictures and text in software into 32-bit ARGB surfaces with straight,
 * not premultiplied, alpha. Outlines become closed contours, which Cover turns into a coverage for
 * each pixel, row by row, and BlendPixel mixes the colour in by that amount. Pictures, packed runs
 * and rendered text bring their own pixels and skip the coverage pass. All drawing is cut to the
 * pixmap's clip rectangle, and a pixmap without a surface ignores it. Fills share one set of
 * scratch buffers, so two must never run at once.
 */
#include "platform/render/Pixmap.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numbers>
#include <string>
#include <utility>

#include "platform/ui/App.h"
#include "platform/ui/Color.h"
#include "platform/ui/FillPixels.h"

namespace ard::render {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Sub-rows a pixel for the coverage of edges; across a row coverage is exact.
constexpr int kSubRows = 8;

// Shoelace sum over the closed contour. With y pointing down, a positive area turns clockwise on
// screen: (0,0), (1,0), (1,1), (0,1) gives +1.
float SignedArea(const std::vector<Pt>& c) {
  float a = 0;
  for (size_t i = 0; i < c.size(); ++i) {
    const Pt p = c[i], q = c[(i + 1) % c.size()];
    a += p.x * q.y - q.x * p.y;
  }
  return a / 2;
}

// Pieces of a stroke are filled together: they must all turn the same way or overlaps cancel.
void Positive(std::vector<Pt>& c) {
  if (SignedArea(c) < 0) std::reverse(c.begin(), c.end());
}

// The count grows with the square root of the radius, which keeps the chords about 0.1 pixel from
// the true curve until the upper limit is reached. A radius of 20 gives 32 segments.
int ArcSegments(float r) {
  return std::clamp(static_cast<int>(std::ceil(kPi * std::sqrt(std::max(r, 0.25f) / 0.2f))), 8, 512);
}

// Adds n + 1 points, both ends included, so n must be above zero. Growing angles run clockwise on
// screen.
void AppendArc(std::vector<Pt>& out, float cx, float cy, float rx, float ry, float a0, float a1, int n) {
  for (int i = 0; i <= n; ++i) {
    const float a = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(n);
    out.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
  }
}

// Expects a positive width and height, otherwise the clamp's limits would cross. The corners
// follow clockwise from the top right, and the straight sides arise from joining one arc's end to
// the next one's start. A radius of 4 gives 5 segments a corner.
std::vector<Pt> RoundRectPoints(float x, float y, float w, float h, float r) {
  r = std::clamp(r, 0.0f, std::min(w, h) / 2);
  if (r <= 0.01f) return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
  std::vector<Pt> pts;
  const int n = std::clamp(static_cast<int>(std::ceil(r * 0.6f)) + 2, 3, 24);
  AppendArc(pts, x + w - r, y + r, r, r, -kPi / 2, 0, n);
  AppendArc(pts, x + w - r, y + h - r, r, r, 0, kPi / 2, n);
  AppendArc(pts, x + r, y + h - r, r, r, kPi / 2, kPi, n);
  AppendArc(pts, x + r, y + r, r, r, kPi, 3 * kPi / 2, n);
  return pts;
}

// Turns the same way as RoundRectPoints. The first point isn't repeated at the end because Cover
// closes each contour itself.
std::vector<Pt> EllipsePoints(float cx, float cy, float rx, float ry) {
  std::vector<Pt> pts;
  const int n = ArcSegments(std::max(rx, ry));
  for (int i = 0; i < n; ++i) {
    const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
    pts.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
  }
  return pts;
}

// How much of a pixel centred at (px, py) a hatch line covers.
float HatchCoverage(int style, float px, float py, float scale, Pt origin) {
  // Measured from the origin in unscaled units, so the pattern stays anchored there and grows with
  // the scale.
  const float ux = (px - origin.x) / scale, uy = (py - origin.y) / scale;
  // Half the line's thickness in target pixels; a line never gets thinner than one pixel.
  const float half = std::max(1.0f, scale) / 2;
  // Lines repeat every 8 units, centred on 0.5. The remainder is folded to the nearest line: u =
  // 7.5 leaves 7, which becomes -1, one unit before the next line. At scale 1 that gives no cover,
  // while u = 0.5 gives full cover.
  auto lineCover = [&](float u, float unitPx) {
    float d = std::fmod(u - 0.5f, 8.0f);
    if (d < 0) d += 8;
    if (d > 4) d -= 8;
    return std::clamp(half + 0.5f - std::abs(d) * unitPx, 0.0f, 1.0f);
  };
  // A step of one unit in ux + uy moves only 1/sqrt(2) of a unit across a diagonal line.
  const float diag = scale / std::numbers::sqrt2_v<float>;
  float c = 0;
  // Styles 6 and 7 combine two directions; taking the larger cover keeps crossings from counting
  // twice. The half-unit shifts below put the diagonals through pixel centres. A style outside 2
  // to 7 covers nothing.
  if (style == 2 || style == 6) c = std::max(c, lineCover(uy, scale));
  if (style == 3 || style == 6) c = std::max(c, lineCover(ux, scale));
  if (style == 4 || style == 7) c = std::max(c, lineCover(ux + uy - 0.5f, diag));
  if (style == 5 || style == 7) c = std::max(c, lineCover(ux - uy + 0.5f, diag));
  return c;
}

// Takes colour channels from 0 to 255 and a cover from 0 to 1. The early returns handle the common
// cases without a division.
inline void BlendPixel(uint32_t& d, float r, float g, float b, float a) {
  if (a <= 0.0f) return;
  if (a >= 0.999f) {
    d = 0xFF000000u | (static_cast<uint32_t>(r + 0.5f) << 16) | (static_cast<uint32_t>(g + 0.5f) << 8) |
        static_cast<uint32_t>(b + 0.5f);
    return;
  }
  const uint32_t dAlpha = d >> 24;
  if (dAlpha == 0) {
    // Over nothing: the colour itself, as opaque as the cover.
    d = (static_cast<uint32_t>(a * 255.0f + 0.5f) << 24) | (static_cast<uint32_t>(r + 0.5f) << 16) |
        (static_cast<uint32_t>(g + 0.5f) << 8) | static_cast<uint32_t>(b + 0.5f);
    return;
  }
  if (dAlpha == 255) {
    // Over an opaque pixel (most of them): a mix that stays opaque.
    const float keep = 1 - a;
    auto mix = [&](float sc, uint32_t dc) {
      return static_cast<uint32_t>(std::min(255.0f, sc * a + static_cast<float>(dc) * keep + 0.5f));
    };
    d = 0xFF000000u | (mix(r, (d >> 16) & 0xFF) << 16) | (mix(g, (d >> 8) & 0xFF) << 8) | mix(b, d & 0xFF);
    return;
  }
  // Both layers are translucent, so the mix must be divided by the resulting alpha to stay
  // straight. With both alphas at 0.5, keep is 0.25 and oa 0.75, and the new colour weighs two
  // thirds.
  const float da = static_cast<float>(dAlpha) * (1.0f / 255.0f);
  const float keep = da * (1 - a);
  const float oa = a + keep;
  const float inv = 1.0f / oa;
  const float dr = static_cast<float>((d >> 16) & 0xFF), dg = static_cast<float>((d >> 8) & 0xFF),
              db = static_cast<float>(d & 0xFF);
  auto ch = [&](float s, float dc) {
    return static_cast<uint32_t>(std::clamp((s * a + dc * keep) * inv + 0.5f, 0.0f, 255.0f));
  };
  d = (static_cast<uint32_t>(oa * 255.0f + 0.5f) << 24) | (ch(r, dr) << 16) | (ch(g, dg) << 8) | ch(b, db);
}

// One side of a contour, stored with top above bottom. x is its position at top, slope the change
// of x for each unit of y, and dir is 1 if the contour ran down it, -1 if up.
struct Edge {
  float top, bottom, x, slope;
  int dir;
};

// Scratch buffers shared by every fill (painting runs on one thread).
struct Scratch {
  std::vector<Edge> edges;
  // Indices into edges of those crossing the current sub-row.
  std::vector<size_t> active;
  std::vector<std::pair<float, int>> crossings;
  // partial holds cover that belongs to a single pixel; delta holds steps that are summed along
  // the row to cover the inside of spans. Both count from the fill's left bound and must be all
  // zero when a row starts.
  std::vector<float> partial, delta;
  std::vector<std::pair<int, int>> touched;
};
Scratch& TheScratch() {
  static Scratch s;
  // A fill of a long path grows them; what a closed window's fills left goes with it.
  static const bool released = [] {
    // Registered once, on the first fill. It must not run in the middle of a fill, because Cover
    // holds references into these buffers.
    ui::App::Get().OnWindowsClosed([] { s = Scratch{}; });
    return true;
  }();
  (void)released;
  return s;
}


}  // namespace

// --- colours -------------------------------------------------------------------------------------

Rgba FromWin(uint32_t winColor, uint8_t alpha) {
  // The resolved value has red in its low byte and blue in its third, the reverse of ToArgbPixel,
  // so a resolved 0x0000FF is pure red.
  const uint32_t c = ui::ResolveColor(winColor);
  return {static_cast<uint8_t>(c & 0xFF), static_cast<uint8_t>((c >> 8) & 0xFF), static_cast<uint8_t>((c >> 16) & 0xFF),
          alpha};
}

Rgba Mix(Rgba a, Rgba b, float t) {
  auto m = [t](uint8_t x, uint8_t y) {
    return static_cast<uint8_t>(std::clamp(static_cast<float>(x) + (static_cast<float>(y) - x) * t + 0.5f, 0.0f, 255.0f));
  };
  return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

Rgba WithAlpha(Rgba c, uint8_t alpha) {
  c.a = alpha;
  return c;
}

uint32_t ToArgbPixel(Rgba c) {
  return (static_cast<uint32_t>(c.a) << 24) | (static_cast<uint32_t>(c.r) << 16) | (static_cast<uint32_t>(c.g) << 8) | c.b;
}

// --- paths ---------------------------------------------------------------------------------------

Path Path::Rect(float x, float y, float w, float h) {
  Path p;
  p.Add({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
  return p;
}

Path Path::RoundRect(float x, float y, float w, float h, float r) {
  Path p;
  if (w > 0 && h > 0) p.Add(RoundRectPoints(x, y, w, h, r));
  return p;
}

Path Path::Ellipse(float cx, float cy, float rx, float ry) {
  Path p;
  if (rx > 0 && ry > 0) p.Add(EllipsePoints(cx, cy, rx, ry));
  return p;
}

Path Path::RectRing(float x, float y, float w, float h, float r, float width) {
  Path p;
  if (w <= 0 || h <= 0) return p;
  p.Add(RoundRectPoints(x, y, w, h, r));
  // The inner outline runs the other way, so the windings cancel and the middle stays empty. A
  // border that leaves no hollow, such as width 5 in a box 10 wide, fills the whole shape.
  if (2 * width < w && 2 * width < h) {
    // Shrinking the radius by the width keeps the border equally thick round the corners.
    std::vector<Pt> inner = RoundRectPoints(x + width, y + width, w - 2 * width, h - 2 * width, std::max(0.0f, r - width));
    std::reverse(inner.begin(), inner.end());
    p.Add(std::move(inner));
  }
  return p;
}

Path Path::EllipseRing(float cx, float cy, float rx, float ry, float width) {
  Path p;
  if (rx <= 0 || ry <= 0) return p;
  p.Add(EllipsePoints(cx, cy, rx, ry));
  // Works as in RectRing: a width that reaches either radius gives a full ellipse.
  if (width < rx && width < ry) {
    std::vector<Pt> inner = EllipsePoints(cx, cy, rx - width, ry - width);
    std::reverse(inner.begin(), inner.end());
    p.Add(std::move(inner));
  }
  return p;
}

// Lengths alternate between drawn and skipped, starting with drawn, so every pattern needs an even
// count to repeat correctly. Styles outside 2 to 5 take the nearest pattern.
const std::vector<float>& DashPattern(int borderStyle) {
  static const std::array<std::vector<float>, 4> kPatterns = {
      std::vector<float>{18, 6}, {3, 3}, {9, 6, 3, 6}, {9, 3, 3, 3, 3, 3}};
  return kPatterns[static_cast<size_t>(std::clamp(borderStyle, 2, 5) - 2)];
}

// --- pixmap --------------------------------------------------------------------------------------

Pixmap::Pixmap(int w, int h) {
  // A size outside 1 to 16384 leaves no surface, and later drawing does nothing.
  if (w > 0 && h > 0 && w <= 16384 && h <= 16384) {
    // Created cleared to transparent black.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  }
  ResetClip();
}

// Draws straight into the caller's memory without copying or owning it, so the pixels must outlive
// the pixmap. pitch is in bytes.
Pixmap Pixmap::Over(void* pixels, int w, int h, int pitch) {
  Pixmap pm;
  if (pixels && w > 0 && h > 0) pm.surface_ = SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
  pm.ResetClip();
  return pm;
}

Pixmap::~Pixmap() { SDL_FreeSurface(surface_); }

// The source is left without a surface, so its destructor frees nothing.
Pixmap::Pixmap(Pixmap&& o) noexcept : surface_(std::exchange(o.surface_, nullptr)), clip_(o.clip_) {}

Pixmap& Pixmap::operator=(Pixmap&& o) noexcept {
  if (this != &o) {
    SDL_FreeSurface(surface_);
    surface_ = std::exchange(o.surface_, nullptr);
    clip_ = o.clip_;
  }
  return *this;
}

// Replaces the previous clip instead of narrowing it. Parts outside the surface are cut off: x =
// -10 with w = 30 leaves columns 0 to 19. A rectangle wholly outside becomes empty and stops all
// drawing.
void Pixmap::SetClip(int x, int y, int w, int h) {
  const int x0 = std::max(0, x), y0 = std::max(0, y);
  const int x1 = std::min(Width(), x + w), y1 = std::min(Height(), y + h);
  clip_ = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void Pixmap::ResetClip() { clip_ = {0, 0, Width(), Height()}; }

// Overwrites the pixels within the clip, alpha included, without blending.
void Pixmap::Clear(Rgba c) {
  if (!surface_ || clip_.w <= 0 || clip_.h <= 0) return;
  ui::FillPixels(surface_, &clip_, ToArgbPixel(c));
}

void Pixmap::FillRect(float x, float y, float w, float h, Rgba c) {
  if (!surface_ || !(w > 0) || !(h > 0)) return;
  // Whole-pixel rectangles (most backgrounds) skip the coverage pass.
  if (c.a == 255 && x == std::floor(x) && y == std::floor(y) && w == std::floor(w) && h == std::floor(h)) {
    SDL_Rect r{static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), static_cast<int>(h)};
    SDL_Rect clipped;
    if (SDL_IntersectRect(&r, &clip_, &clipped)) ui::FillPixels(surface_, &clipped, ToArgbPixel(c));
    return;
  }
  // Fractional edges and translucent colours need real coverage: a rectangle at x = 0.5 with w = 1
  // paints two columns at half strength.
  Cover(Path::Rect(x, y, w, h).contours, c, 0, 1, {});
}

// The border lies inside the given rectangle.
void Pixmap::StrokeRoundRect(float x, float y, float w, float h, float r, float width, Rgba c) {
  auto whole = [](float v) { return v == std::floor(v); };
  if (r <= 0 && c.a == 255 && whole(x) && whole(y) && whole(w) && whole(h) && whole(width) && 2 * width < w &&
      2 * width < h) {
    // Square borders on whole pixels (most boxes): four bands.
    FillRect(x, y, w, width, c);
    FillRect(x, y + h - width, w, width, c);
    // The side bands run only between the top and bottom ones, so corners are written once. A 10
    // by 8 box with width 1 has sides 6 high.
    FillRect(x, y + width, width, h - 2 * width, c);
    FillRect(x + w - width, y + width, width, h - 2 * width, c);
    return;
  }
  FillPath(Path::RectRing(x, y, w, h, r, width), c);
}

void Pixmap::FillPath(const Path& p, Rgba c, int hatch, float hatchScale, Pt hatchOrigin) {
  if (!surface_ || p.contours.empty()) return;
  Cover(p.contours, c, hatch, hatchScale, hatchOrigin);
}

// Fills all contours as one shape by the non-zero winding rule. Each row is sampled on kSubRows
// lines; every line adds its spans to partial and delta, and the row is blended once after that.
void Pixmap::Cover(const std::vector<std::vector<Pt>>& contours, Rgba c, int hatch, float hatchScale, Pt hatchOrigin) {
  if (c.a == 0 || clip_.w <= 0 || clip_.h <= 0) return;
  float fx0 = INFINITY, fy0 = INFINITY, fx1 = -INFINITY, fy1 = -INFINITY;
  for (const auto& ct : contours)
    for (Pt p : ct) fx0 = std::min(fx0, p.x), fy0 = std::min(fy0, p.y), fx1 = std::max(fx1, p.x), fy1 = std::max(fy1, p.y);
  // Contours without points leave the bounds infinite and end here.
  if (!(fx0 <= fx1 && fy0 <= fy1)) return;
  // Limited before the cast, since converting a float outside int's range is undefined.
  const int bx0 = std::max(clip_.x, static_cast<int>(std::floor(std::max(fx0, -1.0e6f))));
  const int by0 = std::max(clip_.y, static_cast<int>(std::floor(std::max(fy0, -1.0e6f))));
  const int bx1 = std::min(clip_.x + clip_.w, static_cast<int>(std::ceil(std::min(fx1, 1.0e6f))));
  const int by1 = std::min(clip_.y + clip_.h, static_cast<int>(std::ceil(std::min(fy1, 1.0e6f))));
  if (bx0 >= bx1 || by0 >= by1) return;
  const int w = bx1 - bx0;

  Scratch& s = TheScratch();
  s.edges.clear();
  for (const auto& ct : contours) {
    for (size_t i = 0; i < ct.size(); ++i) {
      const Pt p = ct[i], q = ct[(i + 1) % ct.size()];
      // Level sides never cross a sub-row, and their slope would divide by almost zero.
      if (!(std::abs(q.y - p.y) > 1e-6f)) continue;
      const bool down = q.y > p.y;
      const Pt top = down ? p : q, bottom = down ? q : p;
      s.edges.push_back({top.y, bottom.y, top.x, (bottom.x - top.x) / (bottom.y - top.y), down ? 1 : -1});
    }
  }
  // Sorted by top so that advance can take edges in order with a single index.
  std::sort(s.edges.begin(), s.edges.end(), [](const Edge& a, const Edge& b) { return a.top < b.top; });
  // A span that ends at the right bound writes to index w, so the arrays are longer than the row.
  s.partial.assign(static_cast<size_t>(w) + 2, 0.0f);
  s.delta.assign(static_cast<size_t>(w) + 2, 0.0f);
  s.active.clear();
  size_t next = 0;
  const float weight = 1.0f / kSubRows;
  const float left = static_cast<float>(bx0);
  // The pixel ranges a row's spans touched: only those are blended (a ring's hollow is skipped).
  std::vector<std::pair<int, int>>& touched = s.touched;
  // Adds one span to the row's sums. From 1.25 to 3.5 at weight 1, partial[1] gets 0.75 and
  // partial[3] gets 0.5, while delta[2] gains 1 and delta[3] loses 1, which makes pixel 2 fully
  // covered without visiting it.
  auto addSpan = [&](float xa, float xb, float spanWeight) {
    const float a = std::max(xa - left, 0.0f), b = std::min(xb - left, static_cast<float>(w));
    if (!(b > a)) return;
    const int ia = static_cast<int>(a), ib = static_cast<int>(b);
    touched.emplace_back(ia, std::min(ib + 1, w));
    if (ia == ib) {
      s.partial[static_cast<size_t>(ia)] += (b - a) * spanWeight;
      return;
    }
    s.partial[static_cast<size_t>(ia)] += (static_cast<float>(ia + 1) - a) * spanWeight;
    s.delta[static_cast<size_t>(ia + 1)] += spanWeight;
    s.delta[static_cast<size_t>(ib)] -= spanWeight;
    s.partial[static_cast<size_t>(ib)] += (b - static_cast<float>(ib)) * spanWeight;
  };
  const float cr = c.r, cg = c.g, cb = c.b, ca = static_cast<float>(c.a) / 255.0f;
  // Finds where the active edges cross height ys and adds the stretches between them, each
  // weighted by wt.
  auto spans = [&](float ys, float wt) {
    s.crossings.clear();
    for (size_t e : s.active) {
      const Edge& ed = s.edges[e];
      s.crossings.emplace_back(ed.x + (ys - ed.top) * ed.slope, ed.dir);
    }
    std::sort(s.crossings.begin(), s.crossings.end());
    int winding = 0;
    float start = 0;
    for (const auto& [x, dir] : s.crossings) {
      const int before = winding;
      winding += dir;
      // A span opens when the winding leaves zero and closes when it returns. Two overlapping
      // pieces give -1, -2, -1, 0 and so a single span, which is why overlaps don't count twice.
      if (before == 0 && winding != 0) start = x;
      if (before != 0 && winding == 0) addSpan(start, x, wt);
    }
  };
  auto advance = [&](float ys) {
    while (next < s.edges.size() && s.edges[next].top <= ys) s.active.push_back(next++);
    // An edge counts from its top up to, but not including, its bottom, so a corner shared by two
    // edges is crossed once. ys may only grow during a fill.
    s.active.erase(std::remove_if(s.active.begin(), s.active.end(), [&](size_t e) { return s.edges[e].bottom <= ys; }),
                   s.active.end());
  };
  for (int y = by0; y < by1; ++y) {
    touched.clear();
    // The centres of the first and last sub-rows, at y + 1/16 and y + 15/16.
    const float first = static_cast<float>(y) + 0.5f * weight, last = static_cast<float>(y) + (kSubRows - 0.5f) * weight;
    advance(first);
    // A row crossed only by upright edges that run through it looks the same on every sub-row
    // (the sides of boxes and buttons): one pass does.
    bool uniform = !s.active.empty() && (next >= s.edges.size() || s.edges[next].top > last);
    // Every active edge must be upright and last beyond the final sub-row; together with no edge
    // starting in between, this makes one pass at full weight equal to all the sub-rows.
    for (size_t e : s.active) uniform = uniform && s.edges[e].slope == 0 && s.edges[e].bottom > last;
    if (uniform) {
      spans(first, 1.0f);
    } else {
      for (int k = 0; k < kSubRows; ++k) {
        const float ys = static_cast<float>(y) + (static_cast<float>(k) + 0.5f) * weight;
        if (k > 0) advance(ys);
        if (!s.active.empty()) spans(ys, weight);
      }
    }
    if (touched.empty()) continue;
    std::sort(touched.begin(), touched.end());
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface_->pixels) + y * surface_->pitch);
    for (size_t t = 0; t < touched.size();) {
      const int from = touched[t].first;
      int to = touched[t].second;
      // Joins touching and overlapping ranges, so (2, 5) and (4, 9) become 2 to 9. Without this a
      // pixel in two ranges would have its sums read and cleared too early.
      for (++t; t < touched.size() && touched[t].first <= to; ++t) to = std::max(to, touched[t].second);
      // A range holds whole spans, so its sums start and end at zero.
      float running = 0;
      for (int i = from; i < to; ++i) {
        running += s.delta[static_cast<size_t>(i)];
        float cov = std::min(1.0f, s.partial[static_cast<size_t>(i)] + running);
        // Cleared while reading, so the next row starts from zero without wiping the whole width.
        s.partial[static_cast<size_t>(i)] = 0;
        s.delta[static_cast<size_t>(i)] = 0;
        if (cov <= 0.002f) continue;
        if (hatch) cov *= HatchCoverage(hatch, static_cast<float>(bx0 + i) + 0.5f, static_cast<float>(y) + 0.5f, hatchScale, hatchOrigin);
        BlendPixel(row[bx0 + i], cr, cg, cb, cov * ca);
      }
    }
    // The loop stops before index w, where spans reaching the right bound leave their closing
    // step.
    s.partial[static_cast<size_t>(w)] = s.delta[static_cast<size_t>(w)] = 0;
    s.partial[static_cast<size_t>(w) + 1] = s.delta[static_cast<size_t>(w) + 1] = 0;
  }
}

// Builds a rectangle for each segment and discs for joints and caps, then fills them all in one
// Cover call, so a translucent line isn't darker where its pieces overlap.
void Pixmap::StrokePolyline(const std::vector<Pt>& pts, float width, Rgba c, bool roundCaps, const std::vector<float>* dash) {
  if (!surface_ || pts.empty() || !(width > 0)) return;
  const float hw = width / 2;
  std::vector<std::vector<Pt>> contours;
  auto disc = [&](Pt p) {
    std::vector<Pt> d = EllipsePoints(p.x, p.y, hw, hw);
    Positive(d);
    contours.push_back(std::move(d));
  };
  auto piece = [&](const std::vector<Pt>& line, bool caps) {
    for (size_t i = 0; i + 1 < line.size(); ++i) {
      const Pt a = line[i], b = line[i + 1];
      const float dx = b.x - a.x, dy = b.y - a.y, len = std::sqrt(dx * dx + dy * dy);
      if (len < 1e-4f) continue;
      // The segment's normal, scaled to half the line's width.
      const float nx = -dy / len * hw, ny = dx / len * hw;
      std::vector<Pt> q = {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}};
      Positive(q);
      contours.push_back(std::move(q));
      // Fills the wedge that opens between two segments at a bend; on thin lines it is too small
      // to matter.
      if (i + 2 < line.size() && width > 1.2f) disc(b);
    }
    if (caps && width > 1.2f) {
      disc(line.front());
      disc(line.back());
    }
    // A single point, or a line without length, has no rectangle and is drawn as a square dot as
    // wide as the line.
    if (line.size() == 1 || (line.size() == 2 && std::abs(line[0].x - line[1].x) + std::abs(line[0].y - line[1].y) < 1e-4f)) {
      contours.push_back({{line[0].x - hw, line[0].y - hw}, {line[0].x + hw, line[0].y - hw}, {line[0].x + hw, line[0].y + hw},
                          {line[0].x - hw, line[0].y + hw}});
    }
  };
  if (!dash || dash->empty()) {
    piece(pts, roundCaps);
  } else {
    // Walk the line, cutting it into the "on" lengths of the pattern.
    float period = 0;
    // A pattern with no length would cut at the same spot forever, so it is drawn as a solid line.
    for (float d : *dash) period += d;
    if (period <= 0) {
      piece(pts, roundCaps);
    } else {
      size_t index = 0;
      // What remains of the current dash or gap; it carries on round corners. With the pattern 3,
      // 3 a segment of 10 is drawn from 0 to 3 and 6 to 9, and the next one starts with 2 left of
      // a gap.
      float left = (*dash)[0];
      bool on = true;
      std::vector<Pt> current{pts[0]};
      for (size_t i = 0; i + 1 < pts.size(); ++i) {
        Pt a = pts[i];
        const Pt b = pts[i + 1];
        float seg = std::hypot(b.x - a.x, b.y - a.y);
        while (seg > 0) {
          if (seg < left) {
            left -= seg;
            if (on) current.push_back(b);
            break;
          }
          const float t = left / seg;
          const Pt cut{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
          if (on) {
            current.push_back(cut);
            piece(current, false);
          }
          // Restarted at every cut, so the cut that ends a gap is the first point of the next
          // dash.
          current.assign(1, cut);
          seg -= left;
          a = cut;
          on = !on;
          index = (index + 1) % dash->size();
          left = (*dash)[index];
        }
      }
      // The line can end inside a dash, which no cut has drawn yet.
      if (on && current.size() > 1) piece(current, false);
    }
  }
  if (!contours.empty()) Cover(contours, c, 0, 1, {});
}

// Closes the outline by repeating the first point, on its own copy of the points.
void Pixmap::StrokePolygon(std::vector<Pt> pts, float width, Rgba c, const std::vector<float>* dash) {
  if (pts.size() < 2) return;
  pts.push_back(pts.front());
  StrokePolyline(pts, width, c, false, dash);
}

namespace {

// Pixels [x0, x1) of a row: from[px] blended over d[px].
void BlendRow(uint32_t* d, const uint32_t* from, int x0, int x1, float opacity) {
  for (int px = x0; px < x1;) {
    // Clear stretches (most of a line of text) are skipped whole.
    if ((from[px] >> 24) == 0) {
      // Or-ing four pixels gives a zero alpha only if all four are clear.
      ++px;
      while (px + 4 <= x1 && ((from[px] | from[px + 1] | from[px + 2] | from[px + 3]) >> 24) == 0) px += 4;
      continue;
    }
    // Opaque stretches (most of a picture) are copied whole.
    if (opacity >= 1) {
      int end = px;
      while (end + 4 <= x1 && (from[end] & from[end + 1] & from[end + 2] & from[end + 3]) >> 24 == 255) end += 4;
      while (end < x1 && (from[end] >> 24) == 255) ++end;
      if (end > px) {
        // Copying is exact here because an opaque pixel at full opacity replaces whatever is
        // below, alpha included.
        std::memcpy(d + px, from + px, static_cast<size_t>(end - px) * sizeof(uint32_t));
        px = end;
        continue;
      }
    }
    const uint32_t v = from[px];
    BlendPixel(d[px], static_cast<float>((v >> 16) & 0xFF), static_cast<float>((v >> 8) & 0xFF),
               static_cast<float>(v & 0xFF), static_cast<float>(v >> 24) / 255.0f * opacity);
    ++px;
  }
}

}  // namespace

void Pixmap::Blend(const SDL_Surface* src, int x, int y, float opacity) {
  if (!surface_ || !src || opacity <= 0) return;
  SDL_Surface* converted = nullptr;
  if (src->format->format != SDL_PIXELFORMAT_ARGB8888) {
    // Other formats go through a temporary copy, released at the end; if the conversion fails
    // nothing is drawn.
    converted = SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(src), SDL_PIXELFORMAT_ARGB8888, 0);
    if (!converted) return;
    src = converted;
  }
  const int x0 = std::max(x, clip_.x), y0 = std::max(y, clip_.y);
  const int x1 = std::min(x + src->w, clip_.x + clip_.w), y1 = std::min(y + src->h, clip_.y + clip_.h);
  for (int py = y0; py < y1; ++py) {
    const auto* s = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(src->pixels) + (py - y) * src->pitch);
    auto* d = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface_->pixels) + py * surface_->pitch);
    // The pointer is shifted so that source and target share one index: with x = 10, target column
    // 12 reads source column 2.
    BlendRow(d, s - x, x0, x1, opacity);
  }
  SDL_FreeSurface(converted);
}

// Draws a w by h picture from runs that follow each other in row order and may cross row ends.
// Each starts with a head word whose low 31 bits are the count. With the top bit set, one pixel
// value follows for the whole run; otherwise count separate pixels follow. 0x80000005, 0xFF0000FF
// means five opaque blue pixels.
void Pixmap::BlendRuns(const std::vector<uint32_t>& runs, int w, int h, int x, int y, float opacity) {
  if (!surface_ || opacity <= 0 || w <= 0 || h <= 0) return;
  const int x0 = std::max(x, clip_.x), y0 = std::max(y, clip_.y);
  const int x1 = std::min(x + w, clip_.x + clip_.w), y1 = std::min(y + h, clip_.y + clip_.h);
  if (x0 >= x1 || y0 >= y1) return;
  // Counted in 64 bits so that large pictures don't overflow. end is the position after the last
  // visible row, where decoding can stop.
  const int64_t total = static_cast<int64_t>(w) * h, end = static_cast<int64_t>(y1 - y) * w;
  // Pixels [col, col + n) of picture row `row`, each `one` or taken from `lit`.
  auto span = [&](int row, int col, int n, const uint32_t* lit, uint32_t one) {
    const int py = y + row;
    const int a = std::max(x + col, x0), b = std::min(x + col + n, x1);
    if (py < y0 || py >= y1 || a >= b) return;
    auto* d = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface_->pixels) + py * surface_->pitch);
    if (lit) {
      BlendRow(d, lit - (x + col), a, b, opacity);
    } else if ((one >> 24) == 255 && opacity >= 1) {
      std::fill(d + a, d + b, one);
    } else if ((one >> 24) != 0) {
      const float alpha = static_cast<float>(one >> 24) / 255.0f * opacity;
      for (int px = a; px < b; ++px)
        BlendPixel(d[px], static_cast<float>((one >> 16) & 0xFF), static_cast<float>((one >> 8) & 0xFF),
                   static_cast<float>(one & 0xFF), alpha);
    }
  };
  int64_t pos = 0;
  size_t i = 0;
  while (i < runs.size() && pos < end) {
    const uint32_t head = runs[i++];
    const int64_t count = head & 0x7FFFFFFFu;
    // An empty run, or one longer than the rest of the picture, ends the drawing; what is already
    // painted stays.
    if (count == 0 || count > total - pos) return;
    const uint32_t* lit = nullptr;
    uint32_t one = 0;
    if (head & 0x80000000u) {
      if (i >= runs.size()) return;
      one = runs[i++];
    } else {
      // The pixels must all be present in the data before lit may point at them.
      if (static_cast<size_t>(count) > runs.size() - i) return;
      lit = runs.data() + i;
      i += static_cast<size_t>(count);
    }
    // A run that goes on past the clip's last row is drawn only as far as that row.
    const int64_t drawn = std::min(count, end - pos);
    for (int64_t done = 0; done < drawn;) {
      // Splits the run at row ends: in a picture 4 wide, a run of 5 from the start paints four
      // pixels in row 0 and one in row 1.
      const int row = static_cast<int>((pos + done) / w), col = static_cast<int>((pos + done) % w);
      const int n = static_cast<int>(std::min<int64_t>(drawn - done, w - col));
      span(row, col, n, lit ? lit + done : nullptr, one);
      done += n;
    }
    pos += count;
  }
}

// x and y give the top left corner of the rendered text, rounded to whole pixels. Returns the
// text's full width, even where the clip cuts it, or 0 if nothing could be rendered.
int Pixmap::DrawText(const ui::FontSpec& font, double scale, std::string_view utf8, float x, float y, Rgba c) {
  if (!surface_ || utf8.empty() || c.a == 0) return 0;
  TTF_Font* f = ui::OpenFont(font, scale);
  if (!f) return 0;
  const std::string text(utf8);
  // Rendered opaque; the colour's alpha is applied once, as Blend's opacity.
  SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{c.r, c.g, c.b, 255});
  if (!s) return 0;
  const int w = s->w;
  Blend(s, static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), static_cast<float>(c.a) / 255.0f);
  SDL_FreeSurface(s);
  return w;
}

int TextWidthPx(const ui::FontSpec& font, double scale, std::string_view utf8) {
  if (utf8.empty()) return 0;
  TTF_Font* f = ui::OpenFont(font, scale);
  // Without an opened font the width is worked out from twips and scaled to target pixels.
  if (!f) return static_cast<int>(std::lround(ui::TextWidthTwips(font, utf8) * scale / ui::kTwipsPerPixel));
  const std::string text(utf8);
  int w = 0, h = 0;
  if (TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return 0;
  return w;
}

int LineHeightPx(const ui::FontSpec& font, double scale) {
  TTF_Font* f = ui::OpenFont(font, scale);
  // Without an opened font the line is taken as 1.17 times the font size: 16 pixels at scale 2
  // gives 37.
  if (!f) return static_cast<int>(std::lround(ui::FontPixelSize(font, 1.0) * scale * 1.17));
  return TTF_FontHeight(f);
}

}  // namespace ard::render
