#include "tests/exercises/layout_check.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <utility>

#include "platform/movie/Movie.h"
#include "platform/render/Controls.h"
#include "platform/render/Kinds.h"
#include "platform/render/Painter.h"
#include "platform/render/Pixmap.h"
#include "platform/render/View.h"
#include "platform/ui/App.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Shapes.h"
#include "platform/ui/TextBox.h"

namespace ard::layoutcheck {

namespace {

using ui::kTwipsPerPixel;

// A pixel is ink (or paint) from half coverage on: the soft fringe of a glyph may be cut.
constexpr uint8_t kSolid = 128;
// Fewer pixels than this (at 100 %, growing with the area of a pixel) of a word cut or covered
// are a rounding at an edge, not a fault.
constexpr double kLeastFaultPixels = 3;

bool Empty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }
SDL_Rect Meet(const SDL_Rect& a, const SDL_Rect& b) {
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}
SDL_Rect Join(const SDL_Rect& a, const SDL_Rect& b) {
  if (Empty(a)) return b;
  if (Empty(b)) return a;
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}
bool Inside(const SDL_Rect& r, int x, int y) { return x >= r.x && y >= r.y && x < r.x + r.w && y < r.y + r.h; }

// The pixels a text inks, over `at`: the cover of its glyphs, 0 to 255.
struct Ink {
  SDL_Rect at{};
  std::vector<uint8_t> on;
  uint8_t Cover(int x, int y) const {
    return Inside(at, x, y) ? on[static_cast<size_t>((y - at.y) * at.w + (x - at.x))] : 0;
  }
  bool At(int x, int y) const { return Cover(x, y) >= kSolid; }
};

// The glyphs of lines drawn in `font`.
Ink GlyphsOf(const ui::FontSpec& font, const std::vector<PlacedLine>& lines, double scale) {
  Ink ink;
  if (lines.empty()) return ink;
  // Every line's box, with room for glyphs that reach past their advance.
  const int lineH = render::LineHeightPx(font, scale);
  const int slack = lineH / 2 + 2;
  SDL_Rect r{};
  for (const PlacedLine& l : lines) {
    const int w = render::TextWidthPx(font, scale, l.text);
    r = Join(r, SDL_Rect{static_cast<int>(std::floor(l.x)) - slack, static_cast<int>(std::floor(l.y)) - slack,
                         w + 2 * slack, lineH + 2 * slack});
  }
  render::Pixmap pm(r.w, r.h);
  if (!pm.Valid()) return ink;
  ink.at = r;
  pm.Clear();
  for (const PlacedLine& l : lines)
    pm.DrawText(font, scale, l.text, l.x - static_cast<float>(r.x), l.y - static_cast<float>(r.y),
                render::Rgba{0, 0, 0, 255});
  ink.on.resize(static_cast<size_t>(r.w * r.h));
  const SDL_Surface* s = pm.Surface();
  for (int y = 0; y < r.h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < r.w; ++x) ink.on[static_cast<size_t>(y * r.w + x)] = static_cast<uint8_t>(row[x] >> 24);
  }
  return ink;
}

// What a text inks as the rules of size, cuts, covering and crowding see it: its lines' glyphs,
// or all of the box a movie's caption fills.
Ink InkOf(const Text& t, double scale) {
  if (!t.lines.empty()) return GlyphsOf(t.font, t.lines, scale);
  Ink ink;
  ink.at = t.area;
  ink.on.assign(static_cast<size_t>(std::max(0, t.area.w * t.area.h)), 255);
  return ink;
}

// Where a text's ink lies (empty when it inks nothing).
SDL_Rect InkBox(const Ink& ink) {
  int x0 = ink.at.x + ink.at.w, y0 = ink.at.y + ink.at.h, x1 = ink.at.x - 1, y1 = ink.at.y - 1;
  for (int y = ink.at.y; y < ink.at.y + ink.at.h; ++y)
    for (int x = ink.at.x; x < ink.at.x + ink.at.w; ++x)
      if (ink.At(x, y)) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
      }
  if (x1 < x0) return {};
  return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

bool Digits(const std::string& s) {
  return !s.empty() && s.size() <= 2 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Whether text `e` (inked over `eb`) is the raised exponent of the word of text `w` (one line,
// inked over `wb`): one line of one or two digits in a smaller font, starting no further than
// half of the word's line past the word's right end and not left of it, the middle of its ink
// above the middle of the word's and its foot inside the word's line (a superscript may stand
// on the top of small letters, as the "2" of m²).
bool RaisedOn(const Text& e, const SDL_Rect& eb, const Text& w, const SDL_Rect& wb, double scale) {
  if (e.lines.size() != 1 || !Digits(e.lines[0].text) || w.lines.size() != 1 || Empty(eb) || Empty(wb)) return false;
  if (ui::FontPixelSize(e.font, 1.0) >= ui::FontPixelSize(w.font, 1.0)) return false;
  const int reach = render::LineHeightPx(w.font, scale) / 2;
  if (eb.x < wb.x || eb.x > wb.x + wb.w + reach) return false;
  return 2 * eb.y + eb.h < 2 * wb.y + wb.h && static_cast<float>(eb.y + eb.h) > w.lines[0].y;
}

bool Paints(const Cover& c, int x, int y) {
  if (!Inside(Meet(c.at, c.shown), x, y)) return false;
  if (c.alpha.empty()) return true;
  return c.alpha[static_cast<size_t>((y - c.at.y) * c.at.w + (x - c.at.x))] >= kSolid;
}

std::string Px(const SDL_Rect& r) {
  char b[64];
  std::snprintf(b, sizeof b, "%d,%d %dx%d", r.x, r.y, r.w, r.h);
  return b;
}

std::string PlaceText(const Place& p) {
  char b[80];
  std::snprintf(b, sizeof b, "#%d at %d,%d %dx%d", p.index, p.left, p.top, p.width, p.height);
  return b;
}

// Findings of one rule and control are one finding; their details are joined.
void Add(std::vector<Finding>& out, Rule rule, const std::string& control, const std::string& detail) {
  for (Finding& f : out)
    if (f.rule == rule && f.control == control) {
      if (f.detail.find(detail) == std::string::npos) f.detail += "; " + detail;
      return;
    }
  out.push_back({rule, control, detail});
}

SDL_Rect Grow(const SDL_Rect& r, int by) { return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by}; }

int Distance(uint32_t a, uint32_t b) {
  int d = 0;
  for (int shift = 0; shift < 24; shift += 8)
    d = std::max(d, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
  return d;
}

std::string Hex(uint32_t rgb) {
  char b[16];
  std::snprintf(b, sizeof b, "#%06x", rgb & 0xFFFFFFu);
  return b;
}

// A pixel of a word drawn by its movie lies this near the word's colour (its glyphs are known only
// as the box they fill); pixels of a word's ground lie this near one colour, the soft edge of a
// box's rounded corner or a gentle shading included.
constexpr int kNearInk = 24;
constexpr int kGroundSpread = 40;

// What stands behind text `n` on the shot: the pixels of its ground box within the least gap of
// its glyphs, less the glyphs of every word and their soft fringe (widened by a pixel at 100 %).
// `glyphs` are the words' glyphs; a word known only as its box (`inks`) inks the pixels there
// near its colour.
std::vector<std::pair<int, int>> Behind(const Scene& scene, const std::vector<Ink>& inks, const std::vector<Ink>& glyphs,
                                        const std::vector<SDL_Rect>& inkBoxes, size_t n, int gap) {
  const SDL_Rect& inkBox = inkBoxes[n];
  const Text& t = scene.texts[n];
  const SDL_Rect ground = Empty(t.ground) ? t.own : t.ground;
  const SDL_Rect r =
      Meet(Meet(Grow(inkBox, gap), Meet(ground, t.shown)), SDL_Rect{0, 0, scene.shotW, scene.shotH});
  if (Empty(r)) return {};
  const int by = std::max(1, static_cast<int>(std::lround(scene.scale)));
  const SDL_Rect wide = Grow(r, by);
  std::vector<uint8_t> lettered(static_cast<size_t>(wide.w * wide.h), 0);
  const auto shotAt = [&](int x, int y) { return scene.shot[static_cast<size_t>(y * scene.shotW + x)] & 0xFFFFFFu; };
  for (size_t m = 0; m < scene.texts.size(); ++m) {
    const Text& o = scene.texts[m];
    const bool boxed = o.lines.empty() && o.drawn.empty();
    // The soft fringe of a glyph reaches a pixel past its solid ink.
    const SDL_Rect reach = boxed ? inks[m].at : Grow(inkBoxes[m], 1);
    const SDL_Rect over = Meet(Meet(reach, wide), SDL_Rect{0, 0, scene.shotW, scene.shotH});
    for (int y = over.y; y < over.y + over.h; ++y)
      for (int x = over.x; x < over.x + over.w; ++x) {
        const bool on = boxed ? Distance(shotAt(x, y), o.color) <= kNearInk : glyphs[m].Cover(x, y) > 0;
        if (!on) continue;
        for (int yy = std::max(wide.y, y - by); yy <= std::min(wide.y + wide.h - 1, y + by); ++yy)
          for (int xx = std::max(wide.x, x - by); xx <= std::min(wide.x + wide.w - 1, x + by); ++xx)
            lettered[static_cast<size_t>((yy - wide.y) * wide.w + (xx - wide.x))] = 1;
      }
  }
  std::vector<std::pair<int, int>> out;
  for (int y = r.y; y < r.y + r.h; ++y)
    for (int x = r.x; x < r.x + r.w; ++x)
      if (!lettered[static_cast<size_t>((y - wide.y) * wide.w + (x - wide.x))]) out.push_back({x, y});
  return out;
}

// Whether two texts' solid ink, as much of it as shows (`aSeen`, `bSeen`), comes nearer than
// `gap` blank pixels; `where` takes a pixel of `b` that does.
bool Crowds(const Ink& a, const SDL_Rect& aSeen, const Ink& b, const SDL_Rect& bSeen, int gap, SDL_Point& where) {
  const SDL_Rect near = Meet(Grow(aSeen, gap), bSeen);
  for (int y = near.y; y < near.y + near.h; ++y)
    for (int x = near.x; x < near.x + near.w; ++x) {
      if (!b.At(x, y)) continue;
      for (int yy = y - gap; yy <= y + gap; ++yy)
        for (int xx = x - gap; xx <= x + gap; ++xx)
          if (Inside(aSeen, xx, yy) && a.At(xx, yy)) {
            where = {x, y};
            return true;
          }
    }
  return false;
}

// Whether a picture drawn over `at` keeps the shape of its drawing of width x height: within the
// tolerance of one of the shapes a box of this size may take from rounding, a pixel more or less
// either way.
bool KeepsShape(const SDL_Rect& at, int width, int height) {
  if (width <= 0 || height <= 0 || Empty(at)) return true;
  const double own = static_cast<double>(width) / height;
  const double widest = (at.w + 1.0) / std::max(1, at.h - 1), narrowest = (at.w - 1.0) / (at.h + 1);
  return widest * (1 + kShapeTolerance) >= own && narrowest <= own * (1 + kShapeTolerance);
}

}  // namespace

const char* RuleName(Rule rule) {
  switch (rule) {
    case Rule::Cut: return "cut";
    case Rule::Covered: return "covered";
    case Rule::Place: return "place";
    case Rule::Small: return "small";
    case Rule::Contrast: return "contrast";
    case Rule::Crossed: return "crossed";
    case Rule::Crowded: return "crowded";
    case Rule::Shape: return "shape";
  }
  return "?";
}

double Luminance(uint32_t rgb) {
  // The linear value of each 8-bit sRGB channel.
  static const std::array<double, 256> kLinear = [] {
    std::array<double, 256> t{};
    for (size_t i = 0; i < t.size(); ++i) {
      const double v = static_cast<double>(i) / 255;
      t[i] = v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    }
    return t;
  }();
  return 0.2126 * kLinear[(rgb >> 16) & 0xFF] + 0.7152 * kLinear[(rgb >> 8) & 0xFF] + 0.0722 * kLinear[rgb & 0xFF];
}

double ContrastRatio(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

std::vector<Finding> Measure(const Scene& scene, const std::map<std::string, Place>& places) {
  std::vector<Finding> out;
  const int least = static_cast<int>(std::ceil(kLeastFaultPixels * scene.scale * scene.scale));
  const int gap = std::max(1, static_cast<int>(std::lround(kLeastGapPixels * scene.scale)));
  std::vector<Ink> inks;
  std::vector<SDL_Rect> inked;
  for (const Text& t : scene.texts) {
    inks.push_back(InkOf(t, scene.scale));
    inked.push_back(InkBox(inks.back()));
  }
  // Where a text's ink may show, and whether some of it does: words nothing of which shows are
  // no one's to read.
  std::vector<SDL_Rect> inView;
  std::vector<bool> shown(scene.texts.size());
  for (size_t n = 0; n < scene.texts.size(); ++n) {
    inView.push_back(Meet(Meet(scene.texts[n].own, scene.texts[n].shown), inked[n]));
    const SDL_Rect& visible = inView.back();
    for (int y = visible.y; y < visible.y + visible.h && !shown[n]; ++y)
      for (int x = visible.x; x < visible.x + visible.w && !shown[n]; ++x) shown[n] = inks[n].At(x, y);
  }
  // The glyphs whose ground is judged: a text's lines, or the lines a movie draws for its words.
  std::vector<Ink> glyphs;
  std::vector<SDL_Rect> glyphed;
  for (size_t n = 0; n < scene.texts.size(); ++n) {
    const Text& t = scene.texts[n];
    glyphs.push_back(t.lines.empty() ? GlyphsOf(t.font, t.drawn, scene.scale) : inks[n]);
    glyphed.push_back(t.lines.empty() ? InkBox(glyphs.back()) : inked[n]);
  }
  // Words against what stands behind their glyphs on the rendered screen: their contrast with
  // it, and anything but their plain ground drawn across them.
  const auto judgeGround = [&](size_t n) {
    const Text& t = scene.texts[n];
    const std::vector<std::pair<int, int>> behind = Behind(scene, inks, glyphs, glyphed, n, gap);
    if (static_cast<int>(behind.size()) < least) return;
    const auto at = [&](const std::pair<int, int>& p) {
      return scene.shot[static_cast<size_t>(p.second * scene.shotW + p.first)] & 0xFFFFFFu;
    };
    // The worst contrast behind the letters, fewer than `least` pixels aside.
    const double own = Luminance(t.color);
    std::vector<std::pair<double, size_t>> ratios;
    ratios.reserve(behind.size());
    for (size_t i = 0; i < behind.size(); ++i) ratios.push_back({ContrastRatio(own, Luminance(at(behind[i]))), i});
    std::nth_element(ratios.begin(), ratios.begin() + (least - 1), ratios.end());
    const auto [worst, wi] = ratios[static_cast<size_t>(least - 1)];
    const bool large = ui::FontPixelSize(t.font, 1.0) >= kLargeTextPixels && t.font.Bold;
    const double needs = large ? kLeastLargeContrast : kLeastContrast;
    if (worst < needs) {
      char b[160];
      std::snprintf(b, sizeof b, "%s on %s at %d,%d: %.1f:1, needs %.1f:1", Hex(t.color).c_str(),
                    Hex(at(behind[wi])).c_str(), behind[wi].first, behind[wi].second, worst, needs);
      Add(out, Rule::Contrast, t.control, b);
    }
    // Its ground: the colour most of what stands behind it has; anything else is drawn across it.
    std::vector<uint32_t> colours;
    colours.reserve(behind.size());
    for (const auto& p : behind) colours.push_back(at(p));
    std::sort(colours.begin(), colours.end());
    uint32_t plain = colours[0];
    for (size_t i = 0, most = 0; i < colours.size();) {
      size_t j = i;
      while (j < colours.size() && colours[j] == colours[i]) ++j;
      if (j - i > most) most = j - i, plain = colours[i];
      i = j;
    }
    int across = 0;
    std::pair<int, int> first{};
    for (const auto& p : behind)
      if (Distance(at(p), plain) > kGroundSpread && across++ == 0) first = p;
    if (across >= least)
      Add(out, Rule::Crossed, t.control,
          std::to_string(across) + " of " + std::to_string(behind.size()) + " px behind it are not its ground " +
              Hex(plain) + " (" + Hex(at(first)) + " at " + std::to_string(first.first) + "," +
              std::to_string(first.second) + ")");
  };
  for (size_t n = 0; n < scene.texts.size(); ++n) {
    const Text& t = scene.texts[n];
    const Ink& ink = inks[n];
    // Words some of whose glyphs show, against the rendered screen.
    if (!scene.shot.empty() && !Empty(glyphed[n])) {
      const SDL_Rect seen = Meet(Meet(t.own, t.shown), glyphed[n]);
      bool any = false;
      for (int y = seen.y; y < seen.y + seen.h && !any; ++y)
        for (int x = seen.x; x < seen.x + seen.w && !any; ++x) any = glyphs[n].At(x, y);
      if (any) judgeGround(n);
    }
    const SDL_Rect visible = Meet(t.own, t.shown);
    int total = 0, shows = 0, byOwn = 0;
    bool sides[4] = {};  // the cut ink lies left, right, above, below what shows
    for (int y = ink.at.y; y < ink.at.y + ink.at.h; ++y)
      for (int x = ink.at.x; x < ink.at.x + ink.at.w; ++x) {
        if (!ink.At(x, y)) continue;
        ++total;
        if (Inside(visible, x, y)) {
          ++shows;
          continue;
        }
        if (!Inside(t.own, x, y)) ++byOwn;
        sides[0] |= x < visible.x;
        sides[1] |= x >= visible.x + visible.w;
        sides[2] |= y < visible.y;
        sides[3] |= y >= visible.y + visible.h;
      }
    // Words nothing of which shows (scrolled away, outside the scene) are no one's to read.
    if (total == 0 || shows == 0) continue;
    if (total - shows >= least) {
      std::string where;
      static const char* const kSides[] = {"left", "right", "top", "bottom"};
      for (int i = 0; i < 4; ++i)
        if (sides[i]) where += where.empty() ? kSides[i] : std::string("+") + kSides[i];
      Add(out, Rule::Cut, t.control,
          std::to_string(total - shows) + " of " + std::to_string(total) + " px cut at the " + where + " by " +
              (byOwn >= least ? "its own box " : "its container ") + Px(visible));
    }
    for (const Cover& c : scene.covers) {
      if (c.z <= t.z) continue;
      const SDL_Rect over = Meet(Meet(Meet(c.at, c.shown), visible), ink.at);
      if (Empty(over)) continue;
      int covered = 0;
      for (int y = over.y; y < over.y + over.h; ++y)
        for (int x = over.x; x < over.x + over.w; ++x)
          if (ink.At(x, y) && Paints(c, x, y)) ++covered;
      if (covered >= least)
        Add(out, Rule::Covered, t.control,
            "under " + c.control + " (" + std::to_string(covered) + " of " + std::to_string(shows) + " px)");
    }
    const int px = t.lines.empty() ? static_cast<int>(std::lround(t.points * 96 / 72)) : ui::FontPixelSize(t.font, 1.0);
    for (size_t j = 0; j < n && scene.closely; ++j) {
      SDL_Point where{};
      if (shown[j] && !RaisedOn(t, inked[n], scene.texts[j], inked[j], scene.scale) &&
          !RaisedOn(scene.texts[j], inked[j], t, inked[n], scene.scale) &&
          Crowds(inks[j], inView[j], ink, inView[n], gap, where))
        Add(out, Rule::Crowded, t.control,
            "within " + std::to_string(gap) + " px of " + scene.texts[j].control + " at " + std::to_string(where.x) +
                "," + std::to_string(where.y));
    }
    bool raised = false;
    for (size_t j = 0; j < scene.texts.size() && !raised; ++j)
      raised = j != n && RaisedOn(t, inked[n], scene.texts[j], inked[j], scene.scale);
    if (px < (raised ? kLeastExponentPixels : kLeastTextPixels)) {
      const double points = t.lines.empty() ? t.points : t.font.Size;
      char b[48];
      std::snprintf(b, sizeof b, raised ? "%g pt = %d px, raised" : "%g pt = %d px", points, px);
      Add(out, Rule::Small, t.control, b);
    }
  }
  // The pixels two covers both paint where both show.
  const auto shared = [](const Cover& a, const Cover& b) {
    const SDL_Rect over = Meet(Meet(a.at, a.shown), Meet(b.at, b.shown));
    int both = 0;
    for (int y = over.y; y < over.y + over.h; ++y)
      for (int x = over.x; x < over.x + over.w; ++x)
        if (Paints(a, x, y) && Paints(b, x, y)) ++both;
    return both;
  };
  for (const Picture& picture : scene.pictures)
    for (const Cover& c : scene.covers) {
      if (c.z <= picture.paint.z || !(picture.feedback || c.panel)) continue;
      if (const int covered = shared(picture.paint, c); covered >= least)
        Add(out, Rule::Covered, picture.paint.control,
            "picture under " + c.control + " (" + std::to_string(covered) + " px)");
    }
  for (const Drawing& d : scene.drawings) {
    if (!scene.closely || Empty(Meet(d.at, d.shown)) || KeepsShape(d.at, d.width, d.height)) continue;
    const double own = static_cast<double>(d.width) / d.height;
    char b[160];
    std::snprintf(b, sizeof b, "drawn %d x %d px (%.2f:1), its drawing %d x %d (%.2f:1)", d.at.w, d.at.h,
                  static_cast<double>(d.at.w) / d.at.h, d.width / kTwipsPerPixel, d.height / kTwipsPerPixel, own);
    Add(out, Rule::Shape, d.control, b);
  }
  for (const Cover& g : scene.guarded)
    for (const Cover& c : scene.covers)
      if (const int covered = c.z > g.z ? shared(g, c) : 0; covered >= least)
        Add(out, Rule::Covered, g.control, "under " + c.control + " (" + std::to_string(covered) + " px)");
  for (const Key& k : scene.keys) {
    const int w = k.width / kTwipsPerPixel, h = k.height / kTwipsPerPixel;
    if (std::min(w, h) < kLeastKeyPixels)
      Add(out, Rule::Small, k.control, "key " + k.face + " " + std::to_string(w) + " x " + std::to_string(h) + " px");
  }
  for (const Button& b : scene.buttons) {
    auto it = places.find(b.face);
    if (it == places.end() || it->second == b.place) continue;
    Add(out, Rule::Place, b.control, b.face + " " + PlaceText(b.place) + ", its place " + PlaceText(it->second));
  }
  return out;
}

// --- taking a form apart -------------------------------------------------------------------------

namespace {

std::string ControlName(const ui::Control& c) {
  return c.Index() >= 0 ? c.Name() + "(" + std::to_string(c.Index()) + ")" : c.Name();
}

std::string Lower(std::string s) {
  for (char& ch : s)
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
  return s;
}

bool Blank(const std::string& s) { return s.find_first_not_of(" \t\r\n") == std::string::npos; }


std::vector<std::string> SplitAtBreaks(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (;;) {
    const size_t nl = text.find('\n', start);
    std::string_view line = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  return lines;
}

// One control as the renderer visits it.
struct Visit {
  ui::Control* control;
  const render::KindPainter* painter;
  int z;
  SDL_Rect rect, clip;
  float originX = 0, originY = 0, boxW = 0, boxH = 0;
};

class Describer {
 public:
  Describer(const ui::Form& form, double scale)
      : form_(const_cast<ui::Form&>(form)),
        view_(render::ScaledView(ui::App::Get().WorkAreaWidth(), ui::App::Get().WorkAreaHeight(), scale)) {}

  Scene Run(bool closely) {
    scene_.scale = view_.scale;
    scene_.closely = closely;
    const SDL_Rect client =
        view_.Rect(form_.ClientScreenLeft(), form_.ClientScreenTop(), form_.ScaleWidth(), form_.ScaleHeight());
    const SDL_Rect clip = Meet(client, view_.Scene());
    if (!Empty(clip)) Walk(form_, clip);
    for (const Visit& v : visits_) {
      AddTexts(v);
      AddPicture(v);
      AddDrawings(v);
      AddGuarded(v);
    }
    for (const Visit& v : visits_) {
      AddCover(v);
      AddKeysAndButtons(v);
    }
    if (closely) Shoot();
    return std::move(scene_);
  }

 private:
  float Px(double twips) const { return static_cast<float>(twips * view_.PerTwip()); }
  float Hair() const { return std::max(1.0f, static_cast<float>(std::round(view_.scale))); }

  // The renderer's walk: containers before what they hold, children back to front.
  void Walk(ui::Container& k, const SDL_Rect& clip) {
    for (ui::Control* c : k.Children()) {
      if (!c->Visible()) continue;
      const render::KindPainter* p = render::PainterFor(c->Kind());
      if (!p) continue;
      Visit v{c, p, next_++, view_.Rect(c->ScreenLeft(), c->ScreenTop(), c->Width(), c->Height()), clip};
      if (auto* line = ui::As<ui::Line>(c)) {
        const int pad =
            static_cast<int>(std::ceil(std::max(1, line->BorderWidth()) * view_.scale / 2 + view_.scale)) + 1;
        v.rect = {v.rect.x - pad, v.rect.y - pad, v.rect.w + 2 * pad, v.rect.h + 2 * pad};
        v.originX = v.originY = static_cast<float>(pad);
      } else if (c->BackStyle() == 0 && c->BorderStyle() == 0 && ui::As<ui::Label>(c)) {
        // A transparent label may ink a little past its box, as the renderer allows.
        v.boxW = static_cast<float>(v.rect.w);
        v.boxH = static_cast<float>(v.rect.h);
        const int pad = static_cast<int>(std::ceil(2 * view_.scale));
        v.rect.w += pad;
        v.rect.h += pad;
      }
      visits_.push_back(v);
      if (c->IsContainer()) {
        auto& kk = static_cast<ui::Container&>(*c);
        const SDL_Rect inner =
            view_.Rect(kk.ClientScreenLeft(), kk.ClientScreenTop(), kk.ScaleWidth(), kk.ScaleHeight());
        const SDL_Rect childClip = Meet(inner, clip);
        if (!Empty(childClip)) Walk(kk, childClip);
      }
    }
  }

  Text NewText(const Visit& v, SDL_Rect own) const {
    Text t;
    t.control = ControlName(*v.control);
    t.z = v.z;
    t.font = v.control->Font();
    t.own = own;
    t.shown = v.clip;
    // As the painters colour words: the fore colour, grey while disabled.
    const render::Rgba c =
        v.control->IsEnabledChain() ? render::FromWin(v.control->ForeColor()) : render::look::kDisabledText;
    t.color = (static_cast<uint32_t>(c.r) << 16) | (static_cast<uint32_t>(c.g) << 8) | c.b;
    return t;
  }

  // Lines laid out in a block as the painters lay them: one line height apart, aligned in the
  // block, the block's top or middle.
  void Block(Text& t, const SDL_Rect& rect, const std::vector<std::string>& lines, float x, float y, float w, float h,
             int alignment, bool middle) const {
    const float lineH = Px(ui::TextHeightTwips(t.font));
    float top = y;
    if (middle) top = y + std::round((h - lineH * static_cast<float>(lines.size())) / 2);
    for (size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].empty()) continue;
      const float ly = std::round(top + lineH * static_cast<float>(i));
      float lx = x;
      if (alignment == ui::kAlignRight || alignment == ui::kAlignCenter) {
        const float lw = static_cast<float>(render::TextWidthPx(t.font, view_.scale, lines[i]));
        lx = alignment == ui::kAlignRight ? x + w - lw : x + std::round((w - lw) / 2);
      }
      t.lines.push_back({lines[i], static_cast<float>(rect.x) + lx, static_cast<float>(rect.y) + ly});
    }
  }

  void AddTexts(const Visit& v) {
    ui::Control& c = *v.control;
    if (Empty(Meet(v.rect, v.clip))) return;
    const float w = v.boxW > 0 ? v.boxW : static_cast<float>(v.rect.w);
    const float h = v.boxH > 0 ? v.boxH : static_cast<float>(v.rect.h);
    if (auto* l = ui::As<ui::Label>(&c)) {
      if (Blank(l->Caption())) return;
      const float inset = l->BorderStyle() == 1 ? Hair() : 0;
      const int border = l->BorderStyle() == 1 ? 2 * kTwipsPerPixel : 0;
      const auto lines = l->AutoSize() && !l->WordWrap()
                             ? SplitAtBreaks(l->Caption())
                             : ui::WrapText(l->Font(), l->Caption(), std::max(1, l->Width() - border));
      Text t = NewText(v, v.rect);
      const int in = static_cast<int>(inset);
      t.ground = {v.rect.x + in, v.rect.y + in, v.rect.w - 2 * in, v.rect.h - 2 * in};
      Block(t, v.rect, lines, inset, inset, w - 2 * inset, h - 2 * inset, l->Alignment(), false);
      scene_.texts.push_back(std::move(t));
    } else if (auto* box = ui::As<ui::TextBox>(&c)) {
      const std::string shown = box->DisplayText();
      if (Blank(shown)) return;
      const int edge = box->BorderStyle() == 1 ? static_cast<int>(std::ceil(Hair())) : 0;
      Text t = NewText(v, {v.rect.x + edge, v.rect.y + edge, v.rect.w - 2 * edge, v.rect.h - 2 * edge});
      // A focused box draws a second line inside its border.
      t.ground = {v.rect.x + 2 * edge, v.rect.y + 2 * edge, v.rect.w - 4 * edge, v.rect.h - 4 * edge};
      // Every line where the box puts it: lines scrolled away or below the last one the box has
      // room for are words the box holds but does not show, and so are cut.
      const auto& lines = box->Lines();
      for (size_t i = 0; i < lines.size(); ++i) {
        const std::string text = shown.substr(lines[i].start, lines[i].length);
        if (text.empty()) continue;
        t.lines.push_back({text, static_cast<float>(v.rect.x) + Px(box->LineX(lines[i])),
                           static_cast<float>(v.rect.y) + Px(box->LineY(static_cast<int>(i)))});
      }
      if (!t.lines.empty()) scene_.texts.push_back(std::move(t));
    } else if (auto* b = ui::As<ui::CommandButton>(&c)) {
      if (Blank(b->Caption())) return;
      const float hair = Hair(), pad = Px(4 * kTwipsPerPixel);
      float textTop = 0, textH = h;
      if (b->Style() == 1 && b->Picture()) {
        const float lineH = static_cast<float>(render::LineHeightPx(b->Font(), view_.scale));
        textTop = h - lineH - pad / 2;
        textH = lineH;
      }
      const auto lines =
          ui::WrapText(b->Font(), render::WithoutMnemonic(b->Caption()), std::max(1, b->Width() - 8 * kTwipsPerPixel));
      const int in = static_cast<int>(hair);
      Text t = NewText(v, {v.rect.x + in, v.rect.y + in, v.rect.w - 2 * in, v.rect.h - 2 * in});
      Block(t, v.rect, lines, pad, textTop, w - 2 * pad, textH, ui::kAlignCenter, true);
      scene_.texts.push_back(std::move(t));
    } else if (ui::As<ui::OptionButton>(&c) || ui::As<ui::CheckBox>(&c)) {
      if (Blank(c.Caption())) return;
      const int alignment = ui::As<ui::OptionButton>(&c) ? ui::As<ui::OptionButton>(&c)->Alignment()
                                                         : ui::As<ui::CheckBox>(&c)->Alignment();
      const float size = std::round(Px(13 * kTwipsPerPixel)), gap = Px(5 * kTwipsPerPixel);
      float textX = 0, textW = 0;
      if (alignment == 1) {
        textW = w - size - Px(kTwipsPerPixel) - gap;
      } else {
        textX = std::round(Px(kTwipsPerPixel)) + size + gap;
        textW = w - textX;
      }
      const int widthTwips = std::max(1, static_cast<int>(textW / view_.scale * kTwipsPerPixel));
      const auto lines = ui::WrapText(c.Font(), render::WithoutMnemonic(c.Caption()), widthTwips);
      Text t = NewText(v, v.rect);
      Block(t, v.rect, lines, textX, 0, textW, h, alignment == 1 ? ui::kAlignRight : ui::kAlignLeft, true);
      scene_.texts.push_back(std::move(t));
    } else if (ui::As<ui::Frame>(&c)) {
      if (Blank(c.Caption())) return;
      Text t = NewText(v, v.rect);
      t.lines.push_back({render::WithoutMnemonic(c.Caption()), static_cast<float>(v.rect.x) + Px(8 * kTwipsPerPixel),
                         static_cast<float>(v.rect.y)});
      scene_.texts.push_back(std::move(t));
    } else if (auto* m = ui::As<movie::Movie>(&c)) {
      AddMovieWords(v, *m);
    }
  }

  // Where a point of a control's drawing surface (twips from the surface's corner) lands, as the
  // renderer replays it: target pixels from the control's box, and the box the replay is kept in.
  struct OnSurface {
    double ox = 0, oy = 0;
    SDL_Rect box{};
  };
  OnSurface SurfaceOf(const Visit& v, const render::SurfacePlace& place) const {
    ui::Control& c = *v.control;
    OnSurface on;
    on.ox = view_.X(c.ScreenLeft() + place.left) - v.rect.x;
    on.oy = view_.Y(c.ScreenTop() + place.top) - v.rect.y;
    on.box = {v.rect.x + render::RoundPx(on.ox), v.rect.y + render::RoundPx(on.oy),
              render::RoundPx(on.ox + place.width * view_.PerTwip()) - render::RoundPx(on.ox),
              render::RoundPx(on.oy + place.height * view_.PerTwip()) - render::RoundPx(on.oy)};
    return on;
  }

  // The words a movie draws: each caption as the box it fills, with the lines the movie draws in
  // it; words drawn outside every caption (a clock's numbers) as those lines alone.
  void AddMovieWords(const Visit& v, const movie::Movie& m) {
    ui::Control& c = *v.control;
    const auto rgb = [](uint32_t win) {
      const render::Rgba color = render::FromWin(win);
      return (static_cast<uint32_t>(color.r) << 16) | (static_cast<uint32_t>(color.g) << 8) | color.b;
    };
    const std::vector<movie::MovieCaption> captions = m.Captions();
    std::vector<Text> texts(captions.size());
    for (size_t i = 0; i < captions.size(); ++i) {
      const movie::MovieCaption& cap = captions[i];
      Text& t = texts[i];
      t = NewText(v, v.rect);
      t.color = rgb(cap.color);
      t.points = cap.points;
      t.area = view_.Rect(c.ScreenLeft() + static_cast<double>(cap.left), c.ScreenTop() + static_cast<double>(cap.top),
                          cap.width, cap.height);
    }
    std::vector<Text> alone;
    const render::SurfacePlace place = v.painter->surface ? v.painter->surface(c) : render::SurfacePlace{};
    if (place.canvas) {
      const OnSurface on = SurfaceOf(v, place);
      const auto px = static_cast<float>(view_.scale / kTwipsPerPixel);
      for (const ui::Canvas::PlacedWords& w : place.canvas->Words()) {
        if (Blank(w.text)) continue;
        const PlacedLine line{w.text, static_cast<float>(v.rect.x + on.ox) + w.x * px,
                              static_cast<float>(v.rect.y + on.oy) + w.y * px};
        // The caption whose box holds the middle of the line.
        const float mx = w.x + static_cast<float>(ui::TextWidthTwips(w.font, w.text)) / 2;
        const float my = w.y + static_cast<float>(ui::TextHeightTwips(w.font)) / 2;
        const auto in = std::find_if(captions.begin(), captions.end(), [&](const movie::MovieCaption& cap) {
          return mx >= cap.left && mx <= cap.left + cap.width && my >= cap.top && my <= cap.top + cap.height;
        });
        if (in != captions.end()) {
          Text& t = texts[static_cast<size_t>(in - captions.begin())];
          t.font = w.font;
          t.drawn.push_back(line);
          continue;
        }
        Text t = NewText(v, v.rect);
        t.font = w.font;
        t.color = rgb(w.color);
        t.points = w.font.Size;
        t.drawn = {line};
        alone.push_back(std::move(t));
      }
    }
    for (size_t i = 0; i < captions.size(); ++i)
      if (!Blank(captions[i].text)) scene_.texts.push_back(std::move(texts[i]));
    for (Text& t : alone) scene_.texts.push_back(std::move(t));
  }

  // Where every picture of an image, of a picture box and of a movie lands, and its drawing's size.
  void AddDrawings(const Visit& v) {
    ui::Control& c = *v.control;
    const SDL_Rect shows = Meet(v.rect, v.clip);
    if (Empty(shows)) return;
    const render::PaintContext ctx{c, view_.scale, {}};
    const auto add = [&](const ui::Picture& p, const SDL_Rect& at, const SDL_Rect& shown) {
      scene_.drawings.push_back({ControlName(c), at, shown, p.WidthTwips(), p.HeightTwips()});
    };
    // Pictures are drawn at whole pixels, from the rounded corner at the rounded size.
    const auto drawn = [&](float x, float y, float w, float h) {
      return SDL_Rect{v.rect.x + static_cast<int>(std::lround(x)), v.rect.y + static_cast<int>(std::lround(y)),
                      std::max(1, static_cast<int>(std::lround(w))), std::max(1, static_cast<int>(std::lround(h)))};
    };
    if (auto* image = ui::As<ui::Image>(&c)) {
      if (const ui::PicturePtr& p = image->Picture()) {
        const SDL_FRect box = render::ImagePictureBox(*image, *p, ctx, static_cast<float>(v.rect.w),
                                                      static_cast<float>(v.rect.h));
        const SDL_Rect at = drawn(box.x, box.y, box.w, box.h);
        // A picture that paints nothing (a clear area to click) shows no shape to keep.
        Cover paint;
        if (KeepsShape(at, p->WidthTwips(), p->HeightTwips()) || PaintAlone(v, paint)) add(*p, at, shows);
      }
    } else if (auto* box = ui::As<ui::PictureBox>(&c)) {
      if (const ui::PicturePtr& p = box->Picture()) {
        const float inset = ctx.Px(box->ClientLeft());
        add(*p, drawn(inset, inset, ctx.Px(p->WidthTwips()), ctx.Px(p->HeightTwips())), shows);
      }
    } else if (ui::As<movie::Movie>(&c) && v.painter->surface) {
      const render::SurfacePlace place = v.painter->surface(c);
      if (!place.canvas) return;
      const OnSurface on = SurfaceOf(v, place);
      const double px = view_.scale / kTwipsPerPixel;
      for (const ui::Canvas::PlacedPicture& p : place.canvas->Pictures()) {
        if (!p.picture) continue;
        const int x0 = render::RoundPx(on.ox + p.x * px), y0 = render::RoundPx(on.oy + p.y * px);
        const int x1 = render::RoundPx(on.ox + (p.x + p.w) * px), y1 = render::RoundPx(on.oy + (p.y + p.h) * px);
        add(*p.picture, {v.rect.x + x0, v.rect.y + y0, x1 - x0, y1 - y0}, Meet(shows, on.box));
      }
    }
  }

  // The feedback picture and movie, and every picture shown in an image: what a pupil looks at.
  void AddPicture(const Visit& v) {
    ui::Control& c = *v.control;
    const auto* image = ui::As<ui::Image>(&c);
    const bool feedback = ui::As<movie::Movie>(&c) && Lower(c.Name()) == "swfwr";
    if (!(image && image->Picture()) && !feedback) return;
    if (Empty(Meet(v.rect, v.clip))) return;
    Picture picture;
    picture.feedback = feedback || Lower(c.Name()) == "imgwr";
    if (PaintAlone(v, picture.paint)) scene_.pictures.push_back(std::move(picture));
  }

  // The score box and the buttons of the frame's bar, which nothing may cover.
  void AddGuarded(const Visit& v) {
    ui::Control& c = *v.control;
    if (!scene_.closely || c.Parent() != &form_ || Empty(Meet(v.rect, v.clip))) return;
    const std::string name = Lower(c.Name());
    Cover cover;
    if ((name == "lblmark" || name == "btnflash") && PaintAlone(v, cover)) scene_.guarded.push_back(std::move(cover));
  }

  // The work area as the window shows it at this scale, without the caret's blink.
  void Shoot() {
    const SDL_Rect scene = view_.Scene();
    const int w = scene.x + scene.w, h = scene.y + scene.h;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return;
    SDL_FillRect(s, nullptr, 0xFFFFFFFFu);
    if (SDL_Renderer* r = SDL_CreateSoftwareRenderer(s)) {
      {
        render::Painter painter(r, false);
        painter.SetView(view_);
        render::Overlays overlays;
        overlays.caretOn = false;
        painter.PaintWorkArea(overlays, true);
        SDL_RenderPresent(r);
      }
      SDL_DestroyRenderer(r);
      scene_.shotW = w;
      scene_.shotH = h;
      scene_.shot.reserve(static_cast<size_t>(w * h));
      for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        scene_.shot.insert(scene_.shot.end(), row, row + w);
      }
    }
    SDL_FreeSurface(s);
  }

  // What the control paints by itself, where some word or picture painted before it could lie
  // beneath.
  void AddCover(const Visit& v) {
    const SDL_Rect shows = Meet(v.rect, v.clip);
    if (Empty(shows)) return;
    const auto beneath = [&](int z, const SDL_Rect& at) { return z < v.z && !Empty(Meet(at, shows)); };
    const bool over = std::any_of(scene_.texts.begin(), scene_.texts.end(),
                                  [&](const Text& t) { return beneath(t.z, Meet(t.own, t.shown)); }) ||
                      std::any_of(scene_.guarded.begin(), scene_.guarded.end(),
                                  [&](const Cover& g) { return beneath(g.z, Meet(g.at, g.shown)); }) ||
                      std::any_of(scene_.pictures.begin(), scene_.pictures.end(),
                                  [&](const Picture& p) { return beneath(p.paint.z, Meet(p.paint.at, p.paint.shown)); });
    if (!over) return;
    Cover cover;
    if (PaintAlone(v, cover)) scene_.covers.push_back(std::move(cover));
  }

  // What the control paints by itself, children aside; false when it paints nothing.
  bool PaintAlone(const Visit& v, Cover& cover) {
    render::Pixmap pm(v.rect.w, v.rect.h);
    if (!pm.Valid()) return false;
    pm.Clear();
    ui::Control& c = *v.control;
    render::ControlState st;
    st.focused = ui::App::Get().ActiveControl() == &c;
    st.enabled = c.IsEnabledChain();
    render::PaintContext ctx{c, view_.scale, st, v.originX, v.originY, v.boxW, v.boxH};
    v.painter->paint(pm, ctx);
    if (v.painter->surface) {
      const render::SurfacePlace place = v.painter->surface(c);
      if (place.canvas && !place.canvas->Empty()) {
        const OnSurface on = SurfaceOf(v, place);
        SDL_Rect box{on.box.x - v.rect.x, on.box.y - v.rect.y, on.box.w, on.box.h};
        SDL_SetClipRect(pm.Surface(), &box);
        place.canvas->Replay(pm.Surface(), static_cast<float>(on.ox), static_cast<float>(on.oy),
                             static_cast<float>(view_.scale), 0);
        SDL_SetClipRect(pm.Surface(), nullptr);
      }
    }
    cover = {ControlName(c), v.z, v.rect, v.clip, {}, c.IsContainer() || ui::As<movie::Movie>(&c) != nullptr};
    cover.alpha.resize(static_cast<size_t>(v.rect.w * v.rect.h));
    const SDL_Surface* s = pm.Surface();
    bool any = false;
    for (int y = 0; y < v.rect.h; ++y) {
      const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
      for (int x = 0; x < v.rect.w; ++x) {
        const uint8_t a = static_cast<uint8_t>(row[x] >> 24);
        cover.alpha[static_cast<size_t>(y * v.rect.w + x)] = a;
        any = any || a >= kSolid;
      }
    }
    return any;
  }

  void AddKeysAndButtons(const Visit& v) {
    ui::Control& c = *v.control;
    if (Empty(Meet(v.rect, v.clip))) return;
    auto* m = ui::As<movie::Movie>(&c);
    if (m && m->StandInKind() == "pad")
      for (const movie::HotSpot& spot : m->HotSpots())
        scene_.keys.push_back({ControlName(c), spot.name, spot.width, spot.height});
    if (c.Parent() != &form_) return;
    const std::string name = Lower(c.Name());
    std::string face;
    if (name == "btnflash" && m) {
      const std::string& movieName = m->MovieName();
      face = Lower(movieName.substr(movieName.find_last_of("\\/") + 1));
    } else if (name == "imghelp" || name == "imginfor" || name == "imgclose" || name == "imgbutton") {
      face = ControlName(c);
    } else {
      return;
    }
    const Place place{c.Index(), c.Left(), c.Top(), c.Width(), c.Height()};
    scene_.buttons.push_back({ControlName(c), face, place});
  }

  ui::Form& form_;
  render::View view_;
  Scene scene_;
  std::vector<Visit> visits_;
  int next_ = 1;  // the form itself is painted first, at 0
};

}  // namespace

Scene Describe(const ui::Form& form, double scale, bool closely) { return Describer(form, scale).Run(closely); }

}  // namespace ard::layoutcheck
