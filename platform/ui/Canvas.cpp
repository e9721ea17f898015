#include "platform/ui/Canvas.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <numbers>
#include <utility>

#include "platform/ui/App.h"
#include "platform/ui/Color.h"
#include "platform/ui/FillPixels.h"
#include "platform/ui/PixelMemory.h"
#include "platform/ui/RasterStore.h"

namespace ard::ui {

// One drawing call as recorded for replay. Coordinates in twips.
struct Canvas::Op {
  enum class Kind : uint8_t { Dot, Segment, Box, FilledBox, Ellipse, Text, Image };
  Kind kind = Kind::Dot;
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // Ellipse: centre and radii; Image: left, top, width, height
  double start = 0, end = 0;             // Ellipse: arc angles as given
  uint32_t color = 0, fillColor = 0;     // 0x00BBGGRR
  int width = 1, style = kDrawSolid, mode = kDrawModeCopyPen, fill = kFillTransparent;
  std::string text;
  FontSpec font;
  PicturePtr picture;
  // The text rendered at the last replay's pixel size, kept while that size is asked for.
  mutable std::shared_ptr<SDL_Surface> textSurface;
  mutable int textPx = 0;

  bool SameDrawing(const Op& o) const {
    return kind == o.kind && x1 == o.x1 && y1 == o.y1 && x2 == o.x2 && y2 == o.y2 && start == o.start &&
           end == o.end && color == o.color && fillColor == o.fillColor && width == o.width &&
           style == o.style && mode == o.mode && fill == o.fill && text == o.text && font == o.font &&
           picture == o.picture;
  }
};

namespace {

constexpr float kTwips = static_cast<float>(kTwipsPerPixel);
constexpr int kMaxRasterPixels = 8192;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Coordinates beyond this many twips are held there: far off any surface, still exact in float.
constexpr float kMaxCoordinate = 1.0e7f;

struct V2 {
  float x = 0, y = 0;
};
V2 operator+(V2 a, V2 b) { return {a.x + b.x, a.y + b.y}; }
V2 operator-(V2 a, V2 b) { return {a.x - b.x, a.y - b.y}; }
V2 operator*(V2 a, float k) { return {a.x * k, a.y * k}; }
float Dot(V2 a, V2 b) { return a.x * b.x + a.y * b.y; }
float Length(V2 a) { return std::sqrt(Dot(a, a)); }
V2 Normalized(V2 a) {
  const float l = Length(a);
  return l > 0 ? a * (1.0f / l) : V2{0, 0};
}
V2 LeftNormal(V2 d) { return {-d.y, d.x}; }

float Clamped(float v) { return std::isfinite(v) ? std::clamp(v, -kMaxCoordinate, kMaxCoordinate) : 0.0f; }

// Canvas pixel space: raster pixel i spans [i, i + 1). A point given in twips stands for the
// pixel it rounds to, as on the platform, and is drawn through that pixel's centre: a scaled
// replay then shows the 100 % picture enlarged, crisp where the scale is whole.
V2 PointToPixels(float x, float y) {
  return {std::round(x / kTwips) + 0.5f, std::round(y / kTwips) + 0.5f};
}

struct Path {
  std::vector<V2> pts;
  bool closed = false;
};

enum class FillKind { None, Solid, Hatch };

// An operation turned into geometry in canvas pixel space.
struct Shape {
  FillKind fillKind = FillKind::None;
  int hatch = 0;  // FillStyle 2..7
  std::vector<V2> fill;
  uint32_t fillColor = 0;

  std::vector<Path> strokes;
  float strokeWidth = 1;
  int dash = 0;  // DrawStyle 1..4 on 1-pixel lines
  uint32_t strokeColor = 0;
  int mode = kDrawModeCopyPen;
};

// Dash patterns of 1-pixel pens, in pixels on/off.
const std::vector<float>& DashPattern(int style) {
  static const std::array<std::vector<float>, 5> kPatterns = {
      std::vector<float>{}, {18, 6}, {3, 3}, {9, 6, 3, 6}, {9, 3, 3, 3, 3, 3}};
  return kPatterns[static_cast<size_t>(std::clamp(style, 0, 4))];
}

int EllipseSegments(float rx, float ry, float scale, double sweep) {
  // Keeps the chord within a tenth of a pixel of the curve at the drawn size.
  const double r = std::max(0.25, static_cast<double>(std::max(rx, ry)) * scale);
  const double full = std::ceil(std::numbers::pi * std::sqrt(r / 0.2));
  const int n = static_cast<int>(std::clamp(full * sweep / kTwoPi, 4.0, 2048.0));
  return std::max(n, 4);
}

void AppendArc(std::vector<V2>& out, V2 c, float rx, float ry, double a0, double a1, int n, bool includeLast) {
  for (int i = 0; i <= n; ++i) {
    if (i == n && !includeLast) break;
    const double a = a0 + (a1 - a0) * i / n;
    out.push_back({c.x + rx * static_cast<float>(std::cos(a)), c.y - ry * static_cast<float>(std::sin(a))});
  }
}

std::vector<V2> RectPoints(float x0, float y0, float x1, float y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

// `scale` is target pixels per canvas pixel: it sets how finely curves are cut.
Shape BuildShape(const Canvas::Op& op, float scale) {
  using Kind = Canvas::Op::Kind;
  Shape s;
  s.mode = op.mode;
  s.strokeColor = op.color;
  s.strokeWidth = static_cast<float>(std::max(1, op.width));
  const float hw = s.strokeWidth / 2;
  const bool stroke = op.style != kDrawTransparent;
  s.dash = (op.width <= 1 && op.style >= kDrawDash && op.style <= kDrawDashDotDot) ? op.style : 0;
  const bool inside = op.style == kDrawInsideSolid;
  auto setFill = [&](std::vector<V2> poly, int fillStyle, uint32_t color) {
    if (fillStyle == kFillTransparent || fillStyle < 0 || fillStyle > kFillDiagonalCross) return;
    s.fillKind = fillStyle == kFillSolid ? FillKind::Solid : FillKind::Hatch;
    s.hatch = fillStyle;
    s.fill = std::move(poly);
    s.fillColor = color;
  };

  switch (op.kind) {
    case Kind::Dot: {
      const V2 c = PointToPixels(op.x1, op.y1);
      if (op.width <= 1) {
        setFill(RectPoints(c.x - 0.5f, c.y - 0.5f, c.x + 0.5f, c.y + 0.5f), kFillSolid, op.color);
      } else {
        std::vector<V2> disc;
        AppendArc(disc, c, hw, hw, 0, kTwoPi, EllipseSegments(hw, hw, scale, kTwoPi), false);
        setFill(std::move(disc), kFillSolid, op.color);
      }
      break;
    }
    case Kind::Segment: {
      const V2 a = PointToPixels(op.x1, op.y1), b = PointToPixels(op.x2, op.y2);
      if (stroke) s.strokes.push_back(Path{{a, b}, false});
      break;
    }
    case Kind::Box:
    case Kind::FilledBox: {
      const V2 a = PointToPixels(op.x1, op.y1), b = PointToPixels(op.x2, op.y2);
      const float x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
      const float y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
      if (op.kind == Kind::FilledBox) {
        const float grow = inside ? 0.5f : hw;
        setFill(RectPoints(x0 - grow, y0 - grow, x1 + grow, y1 + grow), kFillSolid, op.color);
        break;
      }
      setFill(RectPoints(x0 - 0.5f, y0 - 0.5f, x1 + 0.5f, y1 + 0.5f), op.fill, op.fillColor);
      if (!stroke) break;
      const float inset = inside ? hw - 0.5f : 0.0f;
      const float ix0 = x0 + inset, ix1 = x1 - inset, iy0 = y0 + inset, iy1 = y1 - inset;
      if (ix1 - ix0 <= 2 * hw || iy1 - iy0 <= 2 * hw) {
        // Too small for a hole: the pen covers the whole box, fill and all.
        s.fillKind = FillKind::None;
        setFill(RectPoints(ix0 - hw, iy0 - hw, std::max(ix1, ix0) + hw, std::max(iy1, iy0) + hw), kFillSolid,
                op.color);
        break;
      }
      s.strokes.push_back(Path{RectPoints(ix0, iy0, ix1, iy1), true});
      break;
    }
    case Kind::Ellipse: {
      const V2 c = PointToPixels(op.x1, op.y1);
      float rx = op.x2 / kTwips, ry = op.y2 / kTwips;
      const bool whole = op.start == 0 && op.end == 0;
      const bool pie = !whole && op.start < 0 && op.end < 0;
      double a0 = 0, a1 = kTwoPi;
      if (!whole) {
        a0 = std::fmod(std::abs(op.start), kTwoPi);
        a1 = std::fmod(std::abs(op.end), kTwoPi);
        if (a1 <= a0) a1 += kTwoPi;  // equal angles: the whole way round
      }
      if (whole || pie) {
        std::vector<V2> poly;
        if (pie) poly.push_back(c);
        AppendArc(poly, c, rx + 0.5f, ry + 0.5f, a0, a1, EllipseSegments(rx, ry, scale, a1 - a0), !whole);
        setFill(std::move(poly), op.fill, op.fillColor);
      }
      if (!stroke) break;
      if (inside) {
        rx = std::max(0.0f, rx - (hw - 0.5f));
        ry = std::max(0.0f, ry - (hw - 0.5f));
      }
      const int n = EllipseSegments(rx, ry, scale, a1 - a0);
      Path path;
      if (whole) {
        if (std::min(rx, ry) <= hw && s.strokeWidth > 1) {
          // The ring has no hole left: a dot of the pen's colour, over the fill too.
          std::vector<V2> disc;
          AppendArc(disc, c, rx + hw, ry + hw, 0, kTwoPi, EllipseSegments(rx + hw, ry + hw, scale, kTwoPi), false);
          s.fillKind = FillKind::None;
          setFill(std::move(disc), kFillSolid, op.color);
          break;
        }
        AppendArc(path.pts, c, rx, ry, 0, kTwoPi, n, false);
        path.closed = true;
      } else {
        if (op.start < 0) path.pts.push_back(c);
        AppendArc(path.pts, c, rx, ry, a0, a1, n, true);
        if (op.end < 0 && !pie) path.pts.push_back(c);
        path.closed = pie;
      }
      s.strokes.push_back(std::move(path));
      break;
    }
    case Kind::Text:
    case Kind::Image:
      break;
  }
  return s;
}

// Per-vertex offset directions of a polyline, scaled so that p + m * d lies at distance d from
// both adjoining edges (mitred joins, limited so that sharp corners do not spike).
void Miters(const std::vector<V2>& pts, bool closed, std::vector<V2>& out) {
  const size_t n = pts.size();
  out.assign(n, V2{0, 0});
  if (n < 2) return;
  auto segNormal = [&](size_t i) {  // normal of the edge from i to i + 1
    return LeftNormal(Normalized(pts[(i + 1) % n] - pts[i]));
  };
  for (size_t i = 0; i < n; ++i) {
    const bool hasPrev = closed || i > 0;
    const bool hasNext = closed || i + 1 < n;
    const V2 nPrev = hasPrev ? segNormal((i + n - 1) % n) : V2{};
    const V2 nNext = hasNext ? segNormal(i) : V2{};
    if (!hasPrev) {
      out[i] = nNext;
    } else if (!hasNext) {
      out[i] = nPrev;
    } else {
      V2 m = Normalized(nPrev + nNext);
      if (Length(m) == 0) m = nNext;
      const float cosHalf = Dot(m, nNext);
      const float k = cosHalf > 0.25f ? 1.0f / cosHalf : 4.0f;
      out[i] = m * k;
    }
  }
}

void RemoveDuplicates(std::vector<V2>& pts, bool closed) {
  auto same = [](V2 a, V2 b) { return std::abs(a.x - b.x) < 1e-4f && std::abs(a.y - b.y) < 1e-4f; };
  pts.erase(std::unique(pts.begin(), pts.end(), same), pts.end());
  if (closed && pts.size() > 1 && same(pts.front(), pts.back())) pts.pop_back();
}

// Splits a path into the "on" pieces of a dash pattern (lengths in the path's units), the
// pattern having run `phase` along before the path starts.
std::vector<Path> DashPieces(const Path& path, const std::vector<float>& pattern, float unit, float phase = 0) {
  std::vector<Path> pieces;
  std::vector<V2> pts = path.pts;
  if (path.closed && !pts.empty()) pts.push_back(pts.front());
  float period = 0;
  for (float p : pattern) period += p * unit;
  if (period <= 0 || pts.size() < 2) return {path};
  size_t index = 0;
  float left = pattern[0] * unit;
  bool on = true;
  for (float into = std::fmod(std::max(phase, 0.0f), period);;) {
    if (into < left) {
      left -= into;
      break;
    }
    into -= left;
    index = (index + 1) % pattern.size();
    left = pattern[index] * unit;
    on = !on;
  }
  Path current;
  current.pts.push_back(pts[0]);
  for (size_t i = 0; i + 1 < pts.size(); ++i) {
    V2 a = pts[i];
    const V2 b = pts[i + 1];
    float segment = Length(b - a);
    while (segment > 0) {
      if (segment < left) {
        left -= segment;
        if (on) current.pts.push_back(b);
        break;
      }
      const V2 cut = a + (b - a) * (left / segment);
      if (on) {
        current.pts.push_back(cut);
        pieces.push_back(std::move(current));
        current = Path{};
      } else {
        current.pts.assign(1, cut);
      }
      segment -= left;
      a = cut;
      on = !on;
      index = (index + 1) % pattern.size();
      left = pattern[index] * unit;
    }
  }
  if (on && current.pts.size() > 1) pieces.push_back(std::move(current));
  return pieces;
}

struct ClipBox {
  float x0, y0, x1, y1;
  bool Inside(V2 p) const { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
};

// Narrows [t0, t1] to the part of the segment a + t d inside the box (Liang-Barsky); false when
// none of it is inside.
bool ClipSegment(V2 a, V2 d, const ClipBox& box, float& t0, float& t1) {
  auto clip = [&](float p, float q) {
    if (p == 0) return q >= 0;
    const float r = q / p;
    if (p < 0) {
      if (r > t1) return false;
      t0 = std::max(t0, r);
    } else {
      if (r < t0) return false;
      t1 = std::min(t1, r);
    }
    return true;
  };
  return clip(-d.x, a.x - box.x0) && clip(d.x, box.x1 - a.x) && clip(-d.y, a.y - box.y0) && clip(d.y, box.y1 - a.y);
}

// The pieces of a path inside a box, each with the length along the path where it starts (for
// the dash pattern). A path wholly inside comes back as it is.
struct ClippedPath {
  Path path;
  float start = 0;
};
std::vector<ClippedPath> ClipPath(const Path& path, const ClipBox& box) {
  if (std::all_of(path.pts.begin(), path.pts.end(), [&](V2 p) { return box.Inside(p); })) return {{path, 0}};
  std::vector<V2> pts = path.pts;
  if (path.closed && !pts.empty()) pts.push_back(pts.front());
  std::vector<ClippedPath> out;
  ClippedPath current;
  float travelled = 0;
  auto finish = [&] {
    if (current.path.pts.size() > 1) out.push_back(std::move(current));
    current = ClippedPath{};
  };
  for (size_t i = 0; i + 1 < pts.size(); ++i) {
    const V2 a = pts[i], b = pts[i + 1], d = b - a;
    const float len = Length(d);
    float t0 = 0, t1 = 1;
    if (ClipSegment(a, d, box, t0, t1)) {
      if (t0 > 0 || current.path.pts.empty()) {
        finish();
        current.path.pts.push_back(a + d * t0);
        current.start = travelled + len * t0;
      }
      current.path.pts.push_back(a + d * t1);
      if (t1 < 1) finish();
    } else {
      finish();
    }
    travelled += len;
  }
  finish();
  return out;
}

// A polygon cut to a box (for fills that reach far beyond what is shown).
std::vector<V2> ClipPolygon(std::vector<V2> poly, const ClipBox& box) {
  if (std::all_of(poly.begin(), poly.end(), [&](V2 p) { return box.Inside(p); })) return poly;
  auto pass = [&](auto inside, auto cross) {
    std::vector<V2> out;
    for (size_t i = 0; i < poly.size(); ++i) {
      const V2 p = poly[i], q = poly[(i + 1) % poly.size()];
      const bool pin = inside(p), qin = inside(q);
      if (pin) out.push_back(p);
      if (pin != qin) out.push_back(cross(p, q));
    }
    poly = std::move(out);
  };
  auto atX = [](V2 p, V2 q, float x) { return V2{x, p.y + (q.y - p.y) * (x - p.x) / (q.x - p.x)}; };
  auto atY = [](V2 p, V2 q, float y) { return V2{p.x + (q.x - p.x) * (y - p.y) / (q.y - p.y), y}; };
  pass([&](V2 p) { return p.x >= box.x0; }, [&](V2 p, V2 q) { return atX(p, q, box.x0); });
  pass([&](V2 p) { return p.x <= box.x1; }, [&](V2 p, V2 q) { return atX(p, q, box.x1); });
  pass([&](V2 p) { return p.y >= box.y0; }, [&](V2 p, V2 q) { return atY(p, q, box.y0); });
  pass([&](V2 p) { return p.y <= box.y1; }, [&](V2 p, V2 q) { return atY(p, q, box.y1); });
  return poly;
}

// Hatch lines of a FillStyle clipped to a polygon, in canvas pixel space. They fall on the
// same pixel rows, columns and diagonals as the raster's 8-pixel pattern.
std::vector<std::pair<V2, V2>> HatchSegments(const std::vector<V2>& poly, int style) {
  std::vector<std::pair<V2, V2>> out;
  struct Family {
    V2 a;        // the lines are a . p = c
    float phase; // c = 8k + phase
  };
  std::vector<Family> families;
  if (style == kFillHorizontalLine || style == kFillCross) families.push_back({{0, 1}, 0.5f});
  if (style == kFillVerticalLine || style == kFillCross) families.push_back({{1, 0}, 0.5f});
  if (style == kFillUpwardDiagonal || style == kFillDiagonalCross) families.push_back({{1, 1}, 0.0f});
  if (style == kFillDownwardDiagonal || style == kFillDiagonalCross) families.push_back({{1, -1}, 0.0f});
  std::vector<V2> hits;
  for (const Family& f : families) {
    float lo = INFINITY, hi = -INFINITY;
    for (V2 p : poly) lo = std::min(lo, Dot(f.a, p)), hi = std::max(hi, Dot(f.a, p));
    if (!(hi - lo < 1e6f)) continue;
    const V2 along{-f.a.y, f.a.x};
    for (float c = std::ceil((lo - f.phase) / 8) * 8 + f.phase; c <= hi; c += 8) {
      hits.clear();
      for (size_t i = 0; i < poly.size(); ++i) {
        const V2 p = poly[i], q = poly[(i + 1) % poly.size()];
        const float fp = Dot(f.a, p), fq = Dot(f.a, q);
        if ((fp <= c) == (fq <= c)) continue;
        hits.push_back(p + (q - p) * ((c - fp) / (fq - fp)));
      }
      std::sort(hits.begin(), hits.end(), [&](V2 u, V2 v) { return Dot(along, u) < Dot(along, v); });
      for (size_t i = 0; i + 1 < hits.size(); i += 2) out.emplace_back(hits[i], hits[i + 1]);
    }
  }
  return out;
}

bool HatchAt(int style, int x, int y) {
  const bool h = (y & 7) == 0, v = (x & 7) == 0;
  const bool up = ((x + y) & 7) == 7, down = ((x - y) & 7) == 0;
  switch (style) {
    case kFillHorizontalLine: return h;
    case kFillVerticalLine: return v;
    case kFillUpwardDiagonal: return up;
    case kFillDownwardDiagonal: return down;
    case kFillCross: return h || v;
    case kFillDiagonalCross: return up || down;
    default: return true;
  }
}

// The platform's 16 binary raster operations on 0x..RRGGBB values: bit i of (mode - 1) gives
// the result for pen bit P and destination bit D at i = 2P + D.
uint32_t ApplyRop(int mode, uint32_t pen, uint32_t dst) {
  const unsigned t = static_cast<unsigned>(std::clamp(mode, 1, 16) - 1);
  auto all = [](bool b) { return b ? 0xFFFFFFFFu : 0u; };
  return ((pen & dst & all(t & 8)) | (pen & ~dst & all(t & 4)) | (~pen & dst & all(t & 2)) |
          (~pen & ~dst & all(t & 1))) &
         0x00FFFFFFu;
}

// --- the 1x raster -----------------------------------------------------------------------------

class Mask {
 public:
  // One shared buffer: each mask clears only the rows its predecessor touched.
  Mask(int w, int h) : w_(w), h_(h) {
    static std::vector<uint8_t> storage;
    static int storageW = 0, dirtyY0 = 0, dirtyY1 = -1;
    // The buffer is a canvas's size: it goes with the windows that drew.
    static const bool released = [] {
      App::Get().OnWindowsClosed([] {
        std::vector<uint8_t>().swap(storage);
        storageW = 0, dirtyY0 = 0, dirtyY1 = -1;
      });
      return true;
    }();
    (void)released;
    if (storageW != w || storage.size() != static_cast<size_t>(w) * h) {
      storage.assign(static_cast<size_t>(w) * h, 0);
      storageW = w;
    } else if (dirtyY0 <= dirtyY1) {
      std::fill(storage.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(dirtyY0) * w),
                storage.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(dirtyY1 + 1) * w), 0);
    }
    bits_ = &storage;
    dirtyY0_ = &dirtyY0;
    dirtyY1_ = &dirtyY1;
    dirtyY0 = 0, dirtyY1 = -1;
  }
  ~Mask() {
    *dirtyY0_ = y0_;
    *dirtyY1_ = y1_;
  }
  Mask(const Mask&) = delete;
  Mask& operator=(const Mask&) = delete;
  void Set(int x, int y) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    (*bits_)[static_cast<size_t>(y) * w_ + x] = 1;
    x0_ = std::min(x0_, x), y0_ = std::min(y0_, y), x1_ = std::max(x1_, x), y1_ = std::max(y1_, y);
  }
  void Span(int y, int xa, int xb) {  // inclusive
    xa = std::max(xa, 0), xb = std::min(xb, w_ - 1);
    if (y < 0 || y >= h_ || xa > xb) return;
    std::fill_n(bits_->begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y) * w_ + xa), xb - xa + 1, 1);
    x0_ = std::min(x0_, xa), y0_ = std::min(y0_, y), x1_ = std::max(x1_, xb), y1_ = std::max(y1_, y);
  }

  // Non-zero winding fill sampled at pixel centres.
  void Fill(const std::vector<const std::vector<V2>*>& contours) {
    float ymin = INFINITY, ymax = -INFINITY;
    for (const auto* c : contours)
      for (V2 p : *c) ymin = std::min(ymin, p.y), ymax = std::max(ymax, p.y);
    if (!(ymin <= ymax)) return;
    const int r0 = std::max(0, static_cast<int>(std::floor(ymin)));
    const int r1 = std::min(h_ - 1, static_cast<int>(std::ceil(ymax)));
    std::vector<std::pair<float, int>> xs;
    for (int y = r0; y <= r1; ++y) {
      const float yc = static_cast<float>(y) + 0.5f;
      xs.clear();
      for (const auto* c : contours) {
        const std::vector<V2>& pts = *c;
        for (size_t i = 0; i < pts.size(); ++i) {
          const V2 p = pts[i], q = pts[(i + 1) % pts.size()];
          if ((p.y <= yc) == (q.y <= yc)) continue;
          const float x = p.x + (yc - p.y) * (q.x - p.x) / (q.y - p.y);
          xs.emplace_back(std::isfinite(x) ? std::clamp(x, -1.0e9f, 1.0e9f) : p.x, q.y > p.y ? 1 : -1);
        }
      }
      std::sort(xs.begin(), xs.end());
      int winding = 0;
      float start = 0;
      for (const auto& [x, dir] : xs) {
        const int before = winding;
        winding += dir;
        if (before == 0 && winding != 0) start = x;
        if (before != 0 && winding == 0) {
          const float a = std::clamp(start, -1.0f, static_cast<float>(w_) + 1);
          const float b = std::clamp(x, -1.0f, static_cast<float>(w_) + 1);
          // The same small bias at both ends keeps a shape whose edge meets a pixel centre
          // up to rounding from gaining a pixel there.
          constexpr float kBias = 1e-3f;
          Span(y, static_cast<int>(std::ceil(a - 0.5f - kBias)), static_cast<int>(std::ceil(b - 0.5f - kBias)) - 1);
        }
      }
    }
  }

  // A 1-pixel line through pixel centres, both ends included; `dashPos` runs on along a path.
  void Line1(V2 a, V2 b, const std::vector<float>& pattern, float& dashPos, bool skipFirst) {
    // Clip to just beyond the surface so a far-off end costs nothing.
    float t0 = 0, t1 = 1;
    const V2 d = b - a;
    const ClipBox beyond{-2, -2, static_cast<float>(w_) + 2, static_cast<float>(h_) + 2};
    if (!ClipSegment(a, d, beyond, t0, t1)) {
      dashPos += std::max(std::abs(d.x), std::abs(d.y));
      return;
    }
    const V2 ca = a + d * t0, cb = a + d * t1;
    dashPos += std::max(std::abs(d.x), std::abs(d.y)) * t0;
    int x0 = static_cast<int>(std::floor(ca.x)), y0 = static_cast<int>(std::floor(ca.y));
    const int x1 = static_cast<int>(std::floor(cb.x)), y1 = static_cast<int>(std::floor(cb.y));
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    float period = 0;
    for (float p : pattern) period += p;
    bool first = true;
    while (true) {
      if (!(first && skipFirst)) {
        if (period <= 0 || DashOn(pattern, period, dashPos)) Set(x0, y0);
        dashPos += 1;
      }
      first = false;
      if (x0 == x1 && y0 == y1) break;
      const int e2 = 2 * err;
      if (e2 >= dy) err += dy, x0 += sx;
      if (e2 <= dx) err += dx, y0 += sy;
    }
  }

  // Puts the pen through the raster operation on every covered pixel (a hatch lets only its
  // lines through).
  void Apply(SDL_Surface* target, uint32_t winColor, int mode, int hatch) const {
    if (x0_ > x1_) return;
    const uint32_t pen = ToArgb(winColor) & 0x00FFFFFFu;
    for (int y = y0_; y <= y1_; ++y) {
      auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target->pixels) + y * target->pitch);
      const uint8_t* m = &(*bits_)[static_cast<size_t>(y) * w_];
      for (int x = x0_; x <= x1_; ++x) {
        if (!m[x] || (hatch && !HatchAt(hatch, x, y))) continue;
        row[x] = 0xFF000000u | (mode == kDrawModeCopyPen ? pen : ApplyRop(mode, pen, row[x]));
      }
    }
  }

 private:
  static bool DashOn(const std::vector<float>& pattern, float period, float pos) {
    float p = std::fmod(pos, period);
    for (size_t i = 0; i < pattern.size(); ++i) {
      if (p < pattern[i]) return i % 2 == 0;
      p -= pattern[i];
    }
    return true;
  }
  int w_, h_;
  std::vector<uint8_t>* bits_;
  int* dirtyY0_;
  int* dirtyY1_;
  int x0_ = INT32_MAX, y0_ = INT32_MAX, x1_ = -1, y1_ = -1;
};

// The outline of a stroked path, as contours for the non-zero fill.
void StrokeContours(const Path& path, float width, bool squareCaps, std::vector<std::vector<V2>>& out) {
  std::vector<V2> pts = path.pts;
  RemoveDuplicates(pts, path.closed);
  const float hw = width / 2;
  if (pts.size() == 1) {
    const V2 p = pts[0];
    out.push_back(RectPoints(p.x - hw, p.y - hw, p.x + hw, p.y + hw));
    return;
  }
  if (pts.empty()) return;
  if (!path.closed && squareCaps) {
    pts.front() = pts.front() - Normalized(pts[1] - pts[0]) * hw;
    pts.back() = pts.back() + Normalized(pts.back() - pts[pts.size() - 2]) * hw;
  }
  std::vector<V2> mk;
  Miters(pts, path.closed, mk);
  std::vector<V2> left(pts.size()), right(pts.size());
  for (size_t i = 0; i < pts.size(); ++i) left[i] = pts[i] + mk[i] * hw, right[i] = pts[i] - mk[i] * hw;
  if (path.closed) {
    std::reverse(right.begin(), right.end());
    out.push_back(std::move(left));
    out.push_back(std::move(right));
  } else {
    left.insert(left.end(), right.rbegin(), right.rend());
    out.push_back(std::move(left));
  }
}

void RasteriseShape(SDL_Surface* target, const Shape& s) {
  if (!target || s.mode == kDrawModeNop) return;
  if (s.fillKind != FillKind::None && s.fill.size() >= 3) {
    Mask mask(target->w, target->h);
    mask.Fill({&s.fill});
    mask.Apply(target, s.fillColor, s.mode, s.fillKind == FillKind::Hatch ? s.hatch : 0);
  }
  if (s.strokes.empty()) return;
  Mask mask(target->w, target->h);
  if (s.strokeWidth <= 1) {
    const std::vector<float>& pattern = DashPattern(s.dash);
    float dashPos = 0;
    for (const Path& path : s.strokes) {
      const size_t n = path.pts.size();
      if (n == 1) mask.Line1(path.pts[0], path.pts[0], pattern, dashPos, false);
      for (size_t i = 0; i + 1 < n; ++i) mask.Line1(path.pts[i], path.pts[i + 1], pattern, dashPos, i > 0);
      if (path.closed && n > 2) mask.Line1(path.pts[n - 1], path.pts[0], pattern, dashPos, true);
    }
  } else {
    std::vector<std::vector<V2>> contours;
    for (const Path& path : s.strokes) StrokeContours(path, s.strokeWidth, true, contours);
    std::vector<const std::vector<V2>*> refs;
    for (const auto& c : contours) refs.push_back(&c);
    mask.Fill(refs);
  }
  mask.Apply(target, s.strokeColor, s.mode, 0);
}

void BlitBlended(SDL_Surface* src, SDL_Surface* dst, int x, int y) {
  if (!src || !dst) return;
  SDL_Rect r{x, y, src->w, src->h};
  SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
  SDL_BlitSurface(src, nullptr, dst, &r);
}

// Runs of w x h pixels unpacked a band of rows at a time into a small buffer, each band handed
// to `draw` with its first row: a large picture is never unpacked whole into fresh memory.
// Nothing is drawn when the runs do not make w x h pixels. The bands of opaque runs are marked
// to be copied rather than blended: the same pixels, without the blending's work.
template <class DrawF>
void DrawUnpackedBands(const std::vector<uint32_t>& runs, int w, int h, bool opaque, DrawF&& draw) {
  const size_t wide = static_cast<size_t>(w), total = wide * static_cast<size_t>(h);
  if (!raster_store::Covers(runs, total)) return;
  constexpr size_t kBandPixels = 16 * 1024;
  const int bandRows = static_cast<int>(std::clamp<size_t>(kBandPixels / wide, 1, static_cast<size_t>(h)));
  std::vector<uint32_t> band(wide * static_cast<size_t>(bandRows));
  int top = 0;
  size_t bandEnd = std::min(total, wide * static_cast<size_t>(bandRows));
  const auto flush = [&] {
    const int rows = static_cast<int>(bandEnd / wide) - top;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(band.data(), w, rows, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    if (s) {
      SDL_SetSurfaceBlendMode(s, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      draw(s, top);
    }
    SDL_FreeSurface(s);
    top += rows;
    bandEnd = std::min(total, bandEnd + wide * static_cast<size_t>(bandRows));
  };
  size_t i = 0, o = 0;
  while (o < total) {
    const uint32_t head = runs[i++];
    const size_t count = head & 0x7FFFFFFFu;
    const bool repeat = (head & 0x80000000u) != 0;
    for (size_t done = 0; done < count;) {
      const size_t at = o + done, n = std::min(count - done, bandEnd - at);
      uint32_t* out = band.data() + (at - static_cast<size_t>(top) * wide);
      if (repeat)
        std::fill_n(out, n, runs[i]);
      else
        std::memcpy(out, runs.data() + i + done, n * sizeof(uint32_t));
      done += n;
      if (at + n == bandEnd) flush();
    }
    i += repeat ? 1 : count;
    o += count;
  }
}

// Draws the picture at w x h through `draw` (a surface, blended or copied as its blend mode
// says, and the picture row it starts at): from its runs where it keeps them at that size, else
// from its raster (which a large drawing then gives up for runs).
template <class DrawF>
void WithPicturePixels(const Picture& p, int w, int h, DrawF&& draw) {
  if (w < 1 || h < 1) return;
  bool opaque = false;
  if (const std::vector<uint32_t>* runs = p.RunsToDraw(w, h, &opaque)) {
    DrawUnpackedBands(*runs, w, h, opaque, draw);
    return;
  }
  SDL_Surface* raster = p.Raster(w, h);
  if (raster) SDL_SetSurfaceBlendMode(raster, SDL_BLENDMODE_BLEND);
  draw(raster, 0);
  if (p.IsVector() && static_cast<long>(w) * h >= kReleasedDrawingPixels) p.ReleaseRasters(w, h);
}

SDL_Surface* RenderText(const FontSpec& font, double scale, const std::string& text, uint32_t color) {
  if (text.empty()) return nullptr;
  TTF_Font* f = OpenFont(font, scale);
  if (!f) return nullptr;
  SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), ToSdl(color));
  if (!s) return nullptr;
  if (s->format->format != SDL_PIXELFORMAT_ARGB8888) {
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    s = c;
  }
  return s;
}

// Lines of text as rendered, the most recently used kept: a decoration shows the same words on
// every frame of its animation, only elsewhere. When windows close, the last drawn stay while
// their pixels fit kKeptTextBytes (the words every screen draws, and the next frame's): the
// words of the screens closed before are not kept for the rest of the session.
std::shared_ptr<SDL_Surface> CachedText(const FontSpec& font, double scale, const std::string& text, uint32_t color) {
  struct Line {
    FontSpec font;
    int px;
    std::string text;
    uint32_t color;
    std::shared_ptr<SDL_Surface> surface;
  };
  static std::vector<Line> lines;  // the most recent last
  static const bool released = [] {
    App::Get().OnWindowsClosed([] {
      constexpr size_t kKeptTextBytes = 256 << 10;
      size_t bytes = 0, kept = 0;
      while (kept < lines.size()) {
        const SDL_Surface* s = lines[lines.size() - 1 - kept].surface.get();
        bytes += static_cast<size_t>(s->pitch) * static_cast<size_t>(s->h);
        if (bytes > kKeptTextBytes) break;
        ++kept;
      }
      lines.erase(lines.begin(), lines.end() - static_cast<std::ptrdiff_t>(kept));
      if (lines.empty()) std::vector<Line>().swap(lines);
    });
    return true;
  }();
  (void)released;
  constexpr size_t kKept = 48;
  const int px = FontSizeSteps(font, scale);
  for (size_t i = lines.size(); i-- > 0;) {
    const Line& l = lines[i];
    if (l.px == px && l.color == color && l.text == text && l.font == font) {
      std::shared_ptr<SDL_Surface> found = l.surface;
      if (i + 1 != lines.size()) {
        Line moved = std::move(lines[i]);
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
        lines.push_back(std::move(moved));
      }
      return found;
    }
  }
  std::shared_ptr<SDL_Surface> surface(RenderText(font, scale, text, color), SDL_FreeSurface);
  if (!surface) return surface;
  if (lines.size() >= kKept) lines.erase(lines.begin());
  lines.push_back({font, px, text, color, surface});
  return surface;
}

// --- replay: anti-aliased coverage at the target's resolution ----------------------------------
// SDL's own software renderer rounds geometry to whole pixels, so smooth edges are computed
// here: polygons are scan-converted with exact horizontal coverage on eight sub-rows a pixel,
// then blended in the pen's colour. The same code serves the window and the PNG writer.

constexpr int kSubRows = 8;

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  bool Empty() const { return w <= 0 || h <= 0; }
};

Rect Intersect(const Rect& a, const Rect& b) {
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect Union(const Rect& a, const Rect& b) {
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect Bounds(const std::vector<std::vector<V2>>& contours) {
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  for (const auto& c : contours)
    for (V2 p : c) x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  if (!(x0 <= x1 && y0 <= y1)) return {};
  auto lo = [](float v) { return static_cast<int>(std::floor(std::clamp(v, -1.0e8f, 1.0e8f))); };
  auto hi = [](float v) { return static_cast<int>(std::ceil(std::clamp(v, -1.0e8f, 1.0e8f))); };
  return {lo(x0), lo(y0), hi(x1) - lo(x0) + 1, hi(y1) - lo(y0) + 1};
}

// Non-zero winding coverage (0..1) of a set of contours over a rectangle of target pixels. Each
// row keeps the span of columns its contours reach: a thin line across a large picture costs
// its own pixels, not its bounding box's.
class Coverage {
 public:
  // The columns [lo, hi) of a row (relative to the area) that may be covered.
  struct Span {
    int lo = 0, hi = 0;
  };

  void Render(const std::vector<std::vector<V2>>& contours, const Rect& area) {
    area_ = area;
    // Only the rows' spans are written and read: the rest of the buffer is left as it was.
    const size_t n = static_cast<size_t>(area.w) * static_cast<size_t>(area.h);
    if (cov_.size() < n) cov_.resize(n);
    spans_.assign(static_cast<size_t>(area.h), Span{});
    edges_.clear();
    for (const auto& c : contours) {
      for (size_t i = 0; i < c.size(); ++i) {
        const V2 p = c[i], q = c[(i + 1) % c.size()];
        if (!(std::abs(q.y - p.y) > 1e-6f)) continue;  // flat (or not a number): crosses no row
        const bool down = q.y > p.y;
        const V2 top = down ? p : q, bottom = down ? q : p;
        edges_.push_back({top.y, bottom.y, top.x, (bottom.x - top.x) / (bottom.y - top.y), down ? 1 : -1});
      }
    }
    std::sort(edges_.begin(), edges_.end(), [](const Edge& a, const Edge& b) { return a.top < b.top; });
    partial_.assign(static_cast<size_t>(area.w) + 1, 0.0f);
    delta_.assign(static_cast<size_t>(area.w) + 1, 0.0f);
    size_t next = 0;
    active_.clear();
    constexpr float weight = 1.0f / kSubRows;
    for (int row = 0; row < area.h; ++row) {
      bool any = false;
      rowLo_ = area.w;
      rowLast_ = 0;
      for (int k = 0; k < kSubRows; ++k) {
        const float ys = static_cast<float>(area.y + row) + (static_cast<float>(k) + 0.5f) / kSubRows;
        while (next < edges_.size() && edges_[next].top <= ys) active_.push_back(&edges_[next++]);
        active_.erase(std::remove_if(active_.begin(), active_.end(), [&](const Edge* e) { return e->bottom <= ys; }),
                      active_.end());
        if (active_.empty()) continue;
        crossings_.clear();
        for (const Edge* e : active_) {
          if (e->top > ys) continue;
          const float x = e->x + (ys - e->top) * e->slope;
          crossings_.emplace_back(std::isfinite(x) ? std::clamp(x, -1.0e9f, 1.0e9f) : e->x, e->dir);
        }
        std::sort(crossings_.begin(), crossings_.end());
        int winding = 0;
        float start = 0;
        for (const auto& [x, dir] : crossings_) {
          const int before = winding;
          winding += dir;
          if (before == 0 && winding != 0) start = x;
          if (before != 0 && winding == 0) any |= AddSpan(start, x, weight);
        }
      }
      if (!any) continue;
      // Left of the span nothing was added; right of its last column the steps are back to 0.
      const int lo = rowLo_, hi = std::min(rowLast_ + 1, area.w);
      float running = 0;
      float* out = &cov_[static_cast<size_t>(row) * static_cast<size_t>(area.w)];
      for (int x = lo; x < hi; ++x) {
        running += delta_[static_cast<size_t>(x)];
        out[x] = std::min(1.0f, partial_[static_cast<size_t>(x)] + running);
      }
      spans_[static_cast<size_t>(row)] = {lo, hi};
      const auto from = static_cast<std::ptrdiff_t>(lo), to = static_cast<std::ptrdiff_t>(rowLast_) + 1;
      std::fill(partial_.begin() + from, partial_.begin() + to, 0.0f);
      std::fill(delta_.begin() + from, delta_.begin() + to, 0.0f);
    }
  }
  const Rect& Area() const { return area_; }
  // The coverage of row y (absolute) from the area's left edge, and its span.
  const float* Row(int y, Span& span) const {
    span = spans_[static_cast<size_t>(y - area_.y)];
    return &cov_[static_cast<size_t>(y - area_.y) * static_cast<size_t>(area_.w)];
  }

 private:
  struct Edge {
    float top, bottom, x, slope;
    int dir;
  };
  bool AddSpan(float xa, float xb, float weight) {
    const float a = std::max(xa - static_cast<float>(area_.x), 0.0f);
    const float b = std::min(xb - static_cast<float>(area_.x), static_cast<float>(area_.w));
    if (!(b > a)) return false;
    const int ia = static_cast<int>(a), ib = static_cast<int>(b);
    rowLo_ = std::min(rowLo_, ia);
    rowLast_ = std::max(rowLast_, ib);
    if (ia == ib) {
      partial_[static_cast<size_t>(ia)] += (b - a) * weight;
      return true;
    }
    partial_[static_cast<size_t>(ia)] += (static_cast<float>(ia + 1) - a) * weight;
    delta_[static_cast<size_t>(ia + 1)] += weight;
    delta_[static_cast<size_t>(ib)] -= weight;
    if (ib < area_.w) partial_[static_cast<size_t>(ib)] += (b - static_cast<float>(ib)) * weight;
    return true;
  }
  Rect area_;
  std::vector<float, pixel_memory::Allocator<float>> cov_;  // a large shape's is megabytes
  std::vector<Span> spans_;
  std::vector<float> partial_, delta_;
  int rowLo_ = 0, rowLast_ = 0;  // the row's first column reached and its last one touched
  std::vector<Edge> edges_;
  std::vector<const Edge*> active_;
  std::vector<std::pair<float, int>> crossings_;
};

bool IsXorMode(int mode) { return mode == kDrawModeInvert || mode == kDrawModeXorPen || mode == 10; }

// The colour a raster operation shows with, where the pixels below cannot be read (a layer
// that is composed before it meets the background): as it would look on a white surface.
uint32_t PenOnWhite(int mode, uint32_t color) {
  switch (mode) {
    case kDrawModeBlackness: return 0x000000u;
    case kDrawModeWhiteness: return 0xFFFFFFu;
    case 4: return ~color & 0xFFFFFFu;  // not copy pen
    case kDrawModeInvert: return 0x000000u;
    case kDrawModeXorPen: return ~color & 0xFFFFFFu;
    case 10: return color;  // not xor pen
    default: return color;
  }
}

// One coloured part of a shape in target pixels.
struct Part {
  std::vector<std::vector<V2>> contours;
  uint32_t color = 0;  // 0x00BBGGRR
  float opacity = 1;
  Rect bounds;
};

struct Transform {
  float ox, oy, s;
  V2 operator()(V2 u) const { return {ox + u.x * s, oy + u.y * s}; }
  std::vector<V2> operator()(const std::vector<V2>& us) const {
    std::vector<V2> out(us.size());
    for (size_t i = 0; i < us.size(); ++i) out[i] = (*this)(us[i]);
    return out;
  }
};

// The fill (first) and the pen (second) of a shape at the target's scale, cut to what can show.
void TargetParts(const Shape& s, const Transform& tf, const Rect& visible, std::vector<Part>& parts) {
  parts.clear();
  if (s.mode == kDrawModeNop) return;
  auto box = [&](float margin) {
    return ClipBox{static_cast<float>(visible.x) - margin, static_cast<float>(visible.y) - margin,
                   static_cast<float>(visible.x + visible.w) + margin, static_cast<float>(visible.y + visible.h) + margin};
  };
  if (s.fillKind != FillKind::None && s.fill.size() >= 3) {
    Part fill;
    fill.color = s.fillColor;
    if (s.fillKind == FillKind::Solid) {
      fill.contours.push_back(ClipPolygon(tf(s.fill), box(4)));
    } else {
      // Hatch lines one canvas pixel wide; thinner than a target pixel they fade instead.
      const float w = std::max(1.0f, tf.s);
      fill.opacity = std::min(1.0f, tf.s);
      const ClipBox t = box(4 + w);
      const ClipBox u{(t.x0 - tf.ox) / tf.s, (t.y0 - tf.oy) / tf.s, (t.x1 - tf.ox) / tf.s, (t.y1 - tf.oy) / tf.s};
      for (const auto& [a, b] : HatchSegments(ClipPolygon(s.fill, u), s.hatch)) {
        StrokeContours(Path{{tf(a), tf(b)}, false}, w, false, fill.contours);
      }
    }
    fill.bounds = Bounds(fill.contours);
    parts.push_back(std::move(fill));
  }
  if (!s.strokes.empty()) {
    Part pen;
    pen.color = s.strokeColor;
    float width = s.strokeWidth * tf.s;
    if (width < 1) pen.opacity = width, width = 1;
    for (const Path& path : s.strokes) {
      for (const ClippedPath& piece : ClipPath(Path{tf(path.pts), path.closed}, box(width + 4))) {
        if (s.dash) {
          for (const Path& dash : DashPieces(piece.path, DashPattern(s.dash), tf.s, piece.start)) {
            StrokeContours(dash, width, false, pen.contours);
          }
        } else {
          StrokeContours(piece.path, width, true, pen.contours);
        }
      }
    }
    pen.bounds = Bounds(pen.contours);
    parts.push_back(std::move(pen));
  }
}

// Blends a covered part into a 32-bit ARGB surface whose pixel (0, 0) is target pixel
// (originX, originY). `exact` applies the raster operation to the pixels there (they are the
// picture); otherwise the operation's look on white is laid over them.
void Composite(SDL_Surface* dst, int originX, int originY, bool opaque, bool exact, const Coverage& cov,
               uint32_t winColor, float opacity, int mode) {
  const Rect area = Intersect(cov.Area(), Rect{originX, originY, dst->w, dst->h});
  if (area.Empty()) return;
  const bool rop = exact && mode != kDrawModeCopyPen;
  const uint32_t pen = ToArgb(rop ? winColor : PenOnWhite(mode, winColor)) & 0x00FFFFFFu;
  const float pr = static_cast<float>((pen >> 16) & 0xFF), pg = static_cast<float>((pen >> 8) & 0xFF),
              pb = static_cast<float>(pen & 0xFF);
  const int coverX = cov.Area().x;
  for (int y = area.y; y < area.y + area.h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + (y - originY) * dst->pitch);
    Coverage::Span span;
    const float* covered = cov.Row(y, span);
    const int x0 = std::max(area.x, coverX + span.lo), x1 = std::min(area.x + area.w, coverX + span.hi);
    for (int x = x0; x < x1; ++x) {
      const float a = covered[x - coverX] * opacity;
      if (a <= 0.0f) continue;
      uint32_t& d = row[x - originX];
      if (a >= 1.0f && !rop) {
        d = 0xFF000000u | pen;
        continue;
      }
      const float dr = static_cast<float>((d >> 16) & 0xFF), dg = static_cast<float>((d >> 8) & 0xFF),
                  db = static_cast<float>(d & 0xFF);
      float sr = pr, sg = pg, sb = pb;
      if (rop) {
        const uint32_t r = ApplyRop(mode, pen, d);
        sr = static_cast<float>((r >> 16) & 0xFF), sg = static_cast<float>((r >> 8) & 0xFF), sb = static_cast<float>(r & 0xFF);
      }
      const float da = opaque ? 1.0f : static_cast<float>(d >> 24) / 255.0f;
      const float oa = a + da * (1 - a);
      auto mix = [&](float s, float dc) {
        return static_cast<uint32_t>(std::clamp((s * a + dc * da * (1 - a)) / oa + 0.5f, 0.0f, 255.0f));
      };
      d = (static_cast<uint32_t>(oa * 255.0f + 0.5f) << 24) | (mix(sr, dr) << 16) | (mix(sg, dg) << 8) | mix(sb, db);
    }
  }
}

void DrawSurface(SDL_Renderer* r, SDL_Surface* s, const SDL_Rect& dst) {
  if (!s || dst.w <= 0 || dst.h <= 0) return;
  SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
  if (!t) return;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_RenderCopy(r, t, nullptr, &dst);
  SDL_DestroyTexture(t);
}

int RoundPx(float v) { return static_cast<int>(std::lround(std::clamp(v, -1.0e8f, 1.0e8f))); }

// Where text and pictures of a replay land, and at what size.
SDL_Rect TextRect(const Canvas::Op& op, SDL_Surface* s, const Transform& tf) {
  return {RoundPx(tf.ox + op.x1 / kTwips * tf.s), RoundPx(tf.oy + op.y1 / kTwips * tf.s), s->w, s->h};
}
SDL_Rect ImageRect(float x, float y, float w, float h, const Transform& tf) {
  const int x0 = RoundPx(tf.ox + x / kTwips * tf.s), y0 = RoundPx(tf.oy + y / kTwips * tf.s);
  const int x1 = RoundPx(tf.ox + (x + w) / kTwips * tf.s), y1 = RoundPx(tf.oy + (y + h) / kTwips * tf.s);
  return {x0, y0, x1 - x0, y1 - y0};
}
SDL_Rect ImageRect(const Canvas::Op& op, const Transform& tf) { return ImageRect(op.x1, op.y1, op.x2, op.y2, tf); }
SDL_Surface* TextFor(const Canvas::Op& op, float scale) {
  const int px = FontSizeSteps(op.font, scale);
  if (!op.textSurface || op.textPx != px) {
    op.textSurface = CachedText(op.font, scale, op.text, op.color);
    op.textPx = px;
  }
  return op.textSurface.get();
}

}  // namespace

// --- Canvas ------------------------------------------------------------------------------------

Canvas::Canvas() : backColor_(kColorButtonFace) {}

Canvas::~Canvas() { SDL_FreeSurface(raster_); }

Canvas::Canvas(const Canvas& other)
    : CurrentX(other.CurrentX), CurrentY(other.CurrentY), DrawWidth(other.DrawWidth), DrawStyle(other.DrawStyle),
      DrawMode(other.DrawMode), FillStyle(other.FillStyle), FillColor(other.FillColor), ForeColor(other.ForeColor),
      Font(other.Font), widthTwips_(other.widthTwips_), heightTwips_(other.heightTwips_),
      raster_(other.raster_ ? SDL_DuplicateSurface(other.raster_) : nullptr), backColor_(other.backColor_),
      ops_(other.ops_), version_(other.version_), generation_(other.generation_) {}

Canvas& Canvas::operator=(const Canvas& other) {
  if (this != &other) {
    Canvas copy(other);
    *this = std::move(copy);
  }
  return *this;
}

Canvas::Canvas(Canvas&& other) noexcept
    : CurrentX(other.CurrentX), CurrentY(other.CurrentY), DrawWidth(other.DrawWidth), DrawStyle(other.DrawStyle),
      DrawMode(other.DrawMode), FillStyle(other.FillStyle), FillColor(other.FillColor), ForeColor(other.ForeColor),
      Font(std::move(other.Font)), widthTwips_(other.widthTwips_), heightTwips_(other.heightTwips_),
      raster_(std::exchange(other.raster_, nullptr)), backColor_(other.backColor_), ops_(std::move(other.ops_)),
      version_(other.version_), generation_(other.generation_) {
  ++other.version_;
  ++other.generation_;
}

Canvas& Canvas::operator=(Canvas&& other) noexcept {
  if (this == &other) return *this;
  SDL_FreeSurface(raster_);
  CurrentX = other.CurrentX, CurrentY = other.CurrentY;
  DrawWidth = other.DrawWidth, DrawStyle = other.DrawStyle, DrawMode = other.DrawMode;
  FillStyle = other.FillStyle, FillColor = other.FillColor, ForeColor = other.ForeColor;
  Font = std::move(other.Font);
  widthTwips_ = other.widthTwips_, heightTwips_ = other.heightTwips_;
  raster_ = std::exchange(other.raster_, nullptr);
  backColor_ = other.backColor_;
  ops_ = std::move(other.ops_);
  // Stay ahead of both histories so a renderer's cached picture of either is seen as stale.
  version_ = std::max(version_, other.version_) + 1;
  generation_ = std::max(generation_, other.generation_) + 1;
  ++other.version_;
  ++other.generation_;
  return *this;
}

size_t Canvas::OperationCount() const { return ops_.size(); }
bool Canvas::Empty() const { return ops_.empty(); }

void Canvas::Resize(int wTwips, int hTwips) {
  wTwips = std::max(0, wTwips);
  hTwips = std::max(0, hTwips);
  if (wTwips == widthTwips_ && hTwips == heightTwips_) return;
  widthTwips_ = wTwips;
  heightTwips_ = hTwips;
  const int pw = std::min(kMaxRasterPixels, (wTwips + kTwipsPerPixel - 1) / kTwipsPerPixel);
  const int ph = std::min(kMaxRasterPixels, (hTwips + kTwipsPerPixel - 1) / kTwipsPerPixel);
  ++version_;
  if (raster_ && raster_->w == pw && raster_->h == ph) return;
  SDL_Surface* next = nullptr;
  if (pw > 0 && ph > 0) {
    next = SDL_CreateRGBSurfaceWithFormat(0, pw, ph, 32, SDL_PIXELFORMAT_ARGB8888);
    if (next) {
      FillPixels(next, nullptr, ToArgb(backColor_));
      if (raster_) {
        SDL_SetSurfaceBlendMode(raster_, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(raster_, nullptr, next, nullptr);
      }
    }
  }
  SDL_FreeSurface(raster_);
  raster_ = next;
}

Canvas Canvas::Sketch() const {
  Canvas out;
  out.CurrentX = CurrentX;
  out.CurrentY = CurrentY;
  out.DrawWidth = DrawWidth;
  out.DrawStyle = DrawStyle;
  out.DrawMode = DrawMode;
  out.FillStyle = FillStyle;
  out.FillColor = FillColor;
  out.ForeColor = ForeColor;
  out.Font = Font;
  out.widthTwips_ = widthTwips_;
  out.heightTwips_ = heightTwips_;
  out.backColor_ = backColor_;
  return out;
}

bool Canvas::SameDrawing(const Canvas& other) const {
  if (widthTwips_ != other.widthTwips_ || heightTwips_ != other.heightTwips_ || backColor_ != other.backColor_ ||
      ops_.size() != other.ops_.size())
    return false;
  for (size_t i = 0; i < ops_.size(); ++i)
    if (!ops_[i].SameDrawing(other.ops_[i])) return false;
  return true;
}

void Canvas::Cls(uint32_t backColor, const PicturePtr& background) {
  backColor_ = backColor;
  if (raster_) {
    FillPixels(raster_, nullptr, ToArgb(backColor));
    if (background) {
      BlitBlended(background->Raster(background->WidthPixels(), background->HeightPixels()), raster_, 0, 0);
    }
  }
  ops_.clear();
  CurrentX = CurrentY = 0;
  ++version_;
  ++generation_;
}

void Canvas::Record(Op&& op) {
  ++version_;
  if (op.kind == Op::Kind::Text || op.kind == Op::Kind::Image) {
    if (op.kind == Op::Kind::Text && raster_) {
      BlitBlended(CachedText(op.font, 1.0, op.text, op.color).get(), raster_, RoundPx(op.x1 / kTwips), RoundPx(op.y1 / kTwips));
    } else if (op.kind == Op::Kind::Image && raster_) {
      const int px = RoundPx(op.x1 / kTwips), py = RoundPx(op.y1 / kTwips);
      const int pw = RoundPx((op.x1 + op.x2) / kTwips) - px, ph = RoundPx((op.y1 + op.y2) / kTwips) - py;
      BlitBlended(op.picture->Raster(pw, ph), raster_, px, py);
    }
    ops_.push_back(std::move(op));
    return;
  }
  RasteriseShape(raster_, BuildShape(op, 1.0f));
  if (IsXorMode(op.mode)) {
    // Drawing the same XOR figure again takes it away (a rubber band): drop both from the list
    // so the replay, which cannot XOR exactly, shows what the raster shows.
    const size_t lookBack = std::min<size_t>(ops_.size(), 64);
    for (size_t i = ops_.size(); i > ops_.size() - lookBack; --i) {
      if (ops_[i - 1].SameDrawing(op)) {
        ops_.erase(ops_.begin() + static_cast<std::ptrdiff_t>(i - 1));
        ++generation_;
        return;
      }
    }
  }
  ops_.push_back(std::move(op));
}

void Canvas::PSet(float x, float y, uint32_t color) {
  Op op;
  op.kind = Op::Kind::Dot;
  op.x1 = Clamped(x), op.y1 = Clamped(y);
  op.color = ResolveColor(color);
  op.width = std::max(1, DrawWidth);
  op.mode = DrawMode;
  Record(std::move(op));
  CurrentX = x, CurrentY = y;
}

namespace {

// A line, box or circle takes the pen and the fill the canvas has when it is drawn.
void TakePenAndFill(const Canvas& canvas, Canvas::Op& op, uint32_t color) {
  op.color = ResolveColor(color);
  op.fillColor = ResolveColor(canvas.FillColor);
  op.width = std::max(1, canvas.DrawWidth);
  op.style = canvas.DrawStyle;
  op.mode = canvas.DrawMode;
  op.fill = canvas.FillStyle;
}

}  // namespace

void Canvas::Line(float x1, float y1, float x2, float y2, uint32_t color, int boxMode) {
  Op op;
  op.kind = boxMode == 2 ? Op::Kind::FilledBox : boxMode == 1 ? Op::Kind::Box : Op::Kind::Segment;
  op.x1 = Clamped(x1), op.y1 = Clamped(y1), op.x2 = Clamped(x2), op.y2 = Clamped(y2);
  TakePenAndFill(*this, op, color);
  Record(std::move(op));
  CurrentX = x2, CurrentY = y2;
}

void Canvas::Circle(float x, float y, float radius, uint32_t color, double start, double end, double aspect) {
  Op op;
  op.kind = Op::Kind::Ellipse;
  op.x1 = Clamped(x), op.y1 = Clamped(y);
  const float r = std::abs(Clamped(radius));
  if (!std::isfinite(aspect) || aspect <= 0) aspect = 1;
  // The radius is the longer axis: along x for a flat ellipse, along y for a tall one.
  op.x2 = aspect <= 1 ? r : static_cast<float>(r / aspect);
  op.y2 = aspect <= 1 ? static_cast<float>(r * aspect) : r;
  op.start = std::isfinite(start) ? start : 0;
  op.end = std::isfinite(end) ? end : 0;
  TakePenAndFill(*this, op, color);
  Record(std::move(op));
  CurrentX = x, CurrentY = y;
}

void Canvas::PrintLines(std::string_view utf8, bool newline) {
  const int lineHeight = TextHeightTwips(Font);
  size_t start = 0;
  while (true) {
    const size_t nl = utf8.find('\n', start);
    const bool last = nl == std::string_view::npos;
    std::string_view line = utf8.substr(start, last ? std::string_view::npos : nl - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!line.empty()) {
      Op op;
      op.kind = Op::Kind::Text;
      op.x1 = Clamped(CurrentX), op.y1 = Clamped(CurrentY);
      op.text = std::string(line);
      op.font = Font;
      op.color = ResolveColor(ForeColor);
      Record(std::move(op));
    }
    if (last && !newline) {
      CurrentX += static_cast<float>(TextWidthTwips(Font, line));
      return;
    }
    CurrentX = 0;
    CurrentY += static_cast<float>(lineHeight);
    if (last) return;
    start = nl + 1;
  }
}

void Canvas::Print(std::string_view utf8) { PrintLines(utf8, true); }
void Canvas::PrintNoNewline(std::string_view utf8) { PrintLines(utf8, false); }

void Canvas::PaintPicture(const PicturePtr& p, float x, float y, float w, float h) {
  if (!p) return;
  Op op;
  op.kind = Op::Kind::Image;
  op.x1 = Clamped(x), op.y1 = Clamped(y);
  op.x2 = w < 0 ? static_cast<float>(p->WidthTwips()) : Clamped(w);
  op.y2 = h < 0 ? static_cast<float>(p->HeightTwips()) : Clamped(h);
  op.picture = p;
  Record(std::move(op));
}

std::vector<Canvas::PlacedWords> Canvas::Words() const {
  std::vector<PlacedWords> out;
  for (const Op& op : ops_)
    if (op.kind == Op::Kind::Text) out.push_back({op.text, op.font, op.color, op.x1, op.y1});
  return out;
}

SDL_Rect Canvas::PlacedPicture::PixelRect(float originX, float originY, float scale) const {
  return ImageRect(x, y, w, h, Transform{originX, originY, scale});
}

std::vector<Canvas::PlacedPicture> Canvas::Pictures() const {
  std::vector<PlacedPicture> out;
  for (const Op& op : ops_)
    if (op.kind == Op::Kind::Image) out.push_back({op.picture, op.x1, op.y1, op.x2, op.y2});
  return out;
}

uint32_t Canvas::Point(float x, float y) const {
  if (!raster_ || !std::isfinite(x) || !std::isfinite(y)) return 0xFFFFFFFFu;
  const V2 u = PointToPixels(Clamped(x), Clamped(y));
  const int px = static_cast<int>(std::floor(u.x)), py = static_cast<int>(std::floor(u.y));
  if (px < 0 || py < 0 || px >= raster_->w || py >= raster_->h) return 0xFFFFFFFFu;
  const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(raster_->pixels) + py * raster_->pitch);
  return FromArgb(row[px]);
}

void Canvas::Replay(SDL_Renderer* renderer, float originX, float originY, float scale, size_t firstOperation) const {
  if (!renderer || !(scale > 0) || !std::isfinite(scale)) return;
  // Only what can show is computed: the viewport, narrowed by the clip rectangle.
  SDL_Rect view{};
  SDL_RenderGetViewport(renderer, &view);
  Rect visible{0, 0, view.w, view.h};
  if (SDL_RenderIsClipEnabled(renderer)) {
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer, &clip);
    visible = Intersect(visible, Rect{clip.x, clip.y, clip.w, clip.h});
  }
  const Transform tf{originX, originY, scale};
  std::vector<std::vector<Part>> run;  // the parts of consecutive shapes, drawn as one layer
  std::vector<int> modes;
  Rect runBounds;
  Coverage cov;
  auto flush = [&] {
    const Rect area = Intersect(runBounds, visible);
    if (!area.Empty()) {
      SDL_Surface* layer = SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, SDL_PIXELFORMAT_ARGB8888);
      if (layer) {
        FillPixels(layer, nullptr, 0);
        for (size_t i = 0; i < run.size(); ++i) {
          for (const Part& part : run[i]) {
            const Rect r = Intersect(part.bounds, area);
            if (r.Empty()) continue;
            cov.Render(part.contours, r);
            Composite(layer, area.x, area.y, false, false, cov, part.color, part.opacity, modes[i]);
          }
        }
        DrawSurface(renderer, layer, SDL_Rect{area.x, area.y, area.w, area.h});
        SDL_FreeSurface(layer);
      }
    }
    run.clear();
    modes.clear();
    runBounds = {};
  };
  for (size_t i = firstOperation; i < ops_.size(); ++i) {
    const Op& op = ops_[i];
    if (op.kind == Op::Kind::Text || op.kind == Op::Kind::Image) {
      flush();
      if (op.kind == Op::Kind::Text) {
        if (SDL_Surface* s = TextFor(op, scale)) DrawSurface(renderer, s, TextRect(op, s, tf));
      } else {
        const SDL_Rect r = ImageRect(op, tf);
        WithPicturePixels(*op.picture, r.w, r.h, [&](SDL_Surface* px, int top) {
          if (px) DrawSurface(renderer, px, SDL_Rect{r.x, r.y + top, r.w, px->h});
        });
      }
      continue;
    }
    run.emplace_back();
    TargetParts(BuildShape(op, scale), tf, visible, run.back());
    modes.push_back(op.mode);
    for (const Part& part : run.back()) runBounds = Union(runBounds, part.bounds);
  }
  flush();
}

namespace {
// Mixes words into a 64-bit digest.
struct Digest {
  uint64_t h = 14695981039346656037ull;
  void Add(uint64_t v) {
    h = (h ^ v) * 0x9E3779B97F4A7C15ull;
    h ^= h >> 29;
  }
  void Add(float v) { Add(static_cast<uint64_t>(std::bit_cast<uint32_t>(v))); }
  void Add(int a, int b) { Add(static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32 | static_cast<uint32_t>(b)); }
  void Add(double v) { Add(std::bit_cast<uint64_t>(v)); }
  void Add(std::string_view s) {
    Add(static_cast<uint64_t>(s.size()));
    for (unsigned char ch : s) h = (h ^ ch) * 1099511628211ull;
  }
};
}  // namespace

uint64_t Canvas::PlacedDigest(float originX, float originY, float scale, const SDL_Rect& clip) const {
  Digest d;
  d.Add(clip.x, clip.y);
  d.Add(clip.w, clip.h);
  d.Add(static_cast<uint64_t>(ops_.size()));
  const Transform tf{originX, originY, scale};
  for (const Op& op : ops_) {
    d.Add(static_cast<uint64_t>(op.kind));
    if (op.kind == Op::Kind::Text) {
      // What TextFor renders and where TextRect puts it.
      d.Add(op.font.Name);
      d.Add(static_cast<uint64_t>(op.font.Bold) | static_cast<uint64_t>(op.font.Italic) << 1 |
            static_cast<uint64_t>(op.font.Underline) << 2 | static_cast<uint64_t>(op.font.Strikethrough) << 3);
      d.Add(static_cast<uint64_t>(FontSizeSteps(op.font, scale)));
      d.Add(op.text);
      d.Add(static_cast<uint64_t>(op.color));
      d.Add(RoundPx(tf.ox + op.x1 / kTwips * tf.s), RoundPx(tf.oy + op.y1 / kTwips * tf.s));
    } else if (op.kind == Op::Kind::Image) {
      const SDL_Rect r = ImageRect(op, tf);
      d.Add(op.picture ? op.picture->Serial() : 0);
      d.Add(r.x, r.y);
      d.Add(r.w, r.h);
    } else {
      for (float v : {op.x1, op.y1, op.x2, op.y2, originX, originY, scale}) d.Add(v);
      d.Add(op.start);
      d.Add(op.end);
      d.Add(static_cast<uint64_t>(op.color) << 32 | op.fillColor);
      d.Add(op.width, op.style);
      d.Add(op.mode, op.fill);
    }
  }
  return d.h | 1;
}

void Canvas::Replay(SDL_Surface* target, float originX, float originY, float scale, size_t firstOperation) const {
  if (!target || !(scale > 0) || !std::isfinite(scale)) return;
  const Uint32 format = target->format->format;
  if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888) {
    // Other layouts go through a renderer of their own, which composes in ARGB layers.
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
    if (!r) return;
    Replay(r, originX, originY, scale, firstOperation);
    SDL_RenderFlush(r);
    SDL_DestroyRenderer(r);
    return;
  }
  const bool opaque = format == SDL_PIXELFORMAT_RGB888;
  Rect visible{0, 0, target->w, target->h};
  visible = Intersect(visible, Rect{target->clip_rect.x, target->clip_rect.y, target->clip_rect.w, target->clip_rect.h});
  const Transform tf{originX, originY, scale};
  std::vector<Part> parts;
  Coverage cov;
  const bool mustLock = SDL_MUSTLOCK(target);
  for (size_t i = firstOperation; i < ops_.size(); ++i) {
    const Op& op = ops_[i];
    if (op.kind == Op::Kind::Text) {
      if (SDL_Surface* s = TextFor(op, scale)) {
        SDL_Rect r = TextRect(op, s, tf);
        BlitBlended(s, target, r.x, r.y);
      }
      continue;
    }
    if (op.kind == Op::Kind::Image) {
      SDL_Rect r = ImageRect(op, tf);
      WithPicturePixels(*op.picture, r.w, r.h, [&](SDL_Surface* px, int top) {
        SDL_Rect at{r.x, r.y + top, 0, 0};
        if (px) SDL_BlitSurface(px, nullptr, target, &at);
      });
      continue;
    }
    TargetParts(BuildShape(op, scale), tf, visible, parts);
    if (mustLock && SDL_LockSurface(target) != 0) return;
    for (const Part& part : parts) {
      const Rect r = Intersect(part.bounds, visible);
      if (r.Empty()) continue;
      cov.Render(part.contours, r);
      Composite(target, 0, 0, opaque, true, cov, part.color, part.opacity, op.mode);
    }
    if (mustLock) SDL_UnlockSurface(target);
  }
}

}  // namespace ard::ui
