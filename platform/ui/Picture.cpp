#include "platform/ui/Picture.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <unordered_map>
#include <unordered_set>

#include "platform/files/Paths.h"
#include "platform/ui/Color.h"
#include "platform/ui/ImageCodec.h"
#include "platform/ui/RasterStore.h"

namespace ard::ui {
namespace fs = std::filesystem;

namespace {

constexpr int kMaxPixels = 16384;  // per side; larger asks are refused rather than allocated
constexpr size_t kMaxSizesPerPicture = 4;
// A small picture that grows and shrinks (a pulsing decoration) is asked for at a dozen sizes
// in turn: it keeps them all, for a few kilobytes each.
constexpr size_t kMaxSizesPerSmallPicture = 16;
constexpr long kSmallPicturePixels = 128 * 128;
constexpr size_t kSizedBudgetBytes = size_t{96} << 20;

uint64_t g_tick = 0;
size_t g_sizedBytes = 0;
std::unordered_set<const Picture*> g_withSized;

size_t SurfaceBytes(const SDL_Surface* s) { return static_cast<size_t>(s->pitch) * static_cast<size_t>(s->h); }

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

SDL_Surface* ToArgb8888(SDL_Surface* s) {
  if (!s) return nullptr;
  if (s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  return converted;
}

// --- SVG intrinsic size ------------------------------------------------------------------------

bool SvgAttribute(std::string_view tag, std::string_view name, std::string_view& value) {
  size_t pos = 0;
  while ((pos = tag.find(name, pos)) != std::string_view::npos) {
    const bool startOk = pos > 0 && std::isspace(static_cast<unsigned char>(tag[pos - 1]));
    size_t i = pos + name.size();
    while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
    if (startOk && i < tag.size() && tag[i] == '=') {
      ++i;
      while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
      if (i < tag.size() && (tag[i] == '"' || tag[i] == '\'')) {
        const size_t end = tag.find(tag[i], i + 1);
        if (end == std::string_view::npos) return false;
        value = tag.substr(i + 1, end - i - 1);
        return true;
      }
    }
    pos += name.size();
  }
  return false;
}

// A length in CSS pixels (96 dpi); 0 for percentages and what cannot be read.
double SvgLength(std::string_view text) {
  const std::string s(text);
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  if (end == s.c_str() || !(v > 0)) return 0;
  std::string unit = Lower(std::string_view(end));
  unit.erase(std::remove_if(unit.begin(), unit.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); }),
             unit.end());
  if (unit.empty() || unit == "px") return v;
  if (unit == "pt") return v * 96.0 / 72.0;
  if (unit == "pc") return v * 16.0;
  if (unit == "in") return v * 96.0;
  if (unit == "cm") return v * 96.0 / 2.54;
  if (unit == "mm") return v * 96.0 / 25.4;
  return 0;
}

bool SvgSize(std::string_view doc, double& w, double& h) {
  const size_t open = doc.find("<svg");
  if (open == std::string_view::npos) return false;
  const size_t close = doc.find('>', open);
  if (close == std::string_view::npos) return false;
  const std::string_view tag = doc.substr(open, close - open);
  std::string_view value;
  w = SvgAttribute(tag, "width", value) ? SvgLength(value) : 0;
  h = SvgAttribute(tag, "height", value) ? SvgLength(value) : 0;
  if ((w <= 0 || h <= 0) && SvgAttribute(tag, "viewBox", value)) {
    std::string box(value);
    std::replace(box.begin(), box.end(), ',', ' ');
    double vx = 0, vy = 0, vw = 0, vh = 0;
    if (std::sscanf(box.c_str(), "%lf %lf %lf %lf", &vx, &vy, &vw, &vh) == 4 && vw > 0 && vh > 0) {
      // One given side keeps the view box's aspect.
      if (w > 0) h = w * vh / vw;
      else if (h > 0) w = h * vw / vh;
      else w = vw, h = vh;
    }
  }
  return w > 0 && h > 0;
}

// `drawing`: the drawing `doc` was made from, when it is a stretched copy (see raster_store).
SDL_Surface* RasteriseSvg(const std::string& doc, int w, int h, std::string_view drawing = {}) {
  if (SDL_Surface* kept = raster_store::Find(doc, w, h, drawing)) return kept;
  SDL_RWops* rw = SDL_RWFromConstMem(doc.data(), static_cast<int>(doc.size()));
  if (!rw) return nullptr;
  SDL_Surface* s = ToArgb8888(image::LoadSvg(rw, w, h));
  SDL_RWclose(rw);
  // Kept only when the rasteriser gave the size asked (it keeps the drawing's aspect).
  if (s && s->w == w && s->h == h) raster_store::Keep(doc, s, drawing);
  return s;
}

// The document with its root told to fill exactly w x h pixels, stretching if it must: the
// rasteriser itself only scales uniformly, and drawing larger to reduce afterwards costs a
// second pass over every pixel. Empty when the root cannot be read.
std::string StretchedSvg(std::string_view doc, int w, int h) {
  const size_t open = doc.find("<svg");
  if (open == std::string_view::npos) return {};
  const size_t close = doc.find('>', open);
  if (close == std::string_view::npos) return {};
  std::string_view tag = doc.substr(open, close - open);
  const bool selfClosing = !tag.empty() && tag.back() == '/';
  if (selfClosing) tag.remove_suffix(1);
  double nw = 0, nh = 0;
  if (!SvgSize(doc, nw, nh)) return {};
  // Drop the attributes that are replaced; everything else of the root stays as written.
  std::string root(tag);
  for (std::string_view name : {"width", "height", "preserveAspectRatio"}) {
    std::string_view value;
    if (!SvgAttribute(root, name, value)) continue;
    size_t start = static_cast<size_t>(value.data() - root.data());
    const size_t end = start + value.size() + 1;  // the closing quote
    start = root.rfind(name, start);
    root.erase(start, end - start);
  }
  std::string_view box;
  char extra[160];
  if (SvgAttribute(root, "viewBox", box)) {
    std::snprintf(extra, sizeof extra, " width=\"%d\" height=\"%d\" preserveAspectRatio=\"none\"", w, h);
  } else {
    // Without a view box user units are pixels of the drawing's own size.
    std::snprintf(extra, sizeof extra, " width=\"%d\" height=\"%d\" viewBox=\"0 0 %.4f %.4f\" preserveAspectRatio=\"none\"", w, h,
                  nw, nh);
  }
  std::string out;
  out.reserve(doc.size() + sizeof extra);
  out.append(doc.substr(0, open)).append(root).append(extra);
  if (selfClosing) out.push_back('/');
  out.append(doc.substr(close));
  return out;
}

// Whether the rasteriser reads the document, found by drawing it one pixel square.
bool SvgReadable(const std::string& doc) {
  SDL_Surface* s = RasteriseSvg(doc, 1, 1);
  SDL_FreeSurface(s);
  if (s) raster_store::KeepReadable(doc);
  return s != nullptr;
}

// Copies src into a new w x h surface (cropping or leaving transparent edges): for the pixel
// that the rasteriser's rounding up may add.
SDL_Surface* FitExactly(SDL_Surface* src, int w, int h) {
  SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (dst) {
    SDL_FillRect(dst, nullptr, 0);
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(src, nullptr, dst, nullptr);
  }
  SDL_FreeSurface(src);
  return dst;
}

// --- Resampling --------------------------------------------------------------------------------

struct Tap {
  int first = 0;
  std::vector<float> weights;
};

std::vector<Tap> Taps(int srcN, int dstN) {
  std::vector<Tap> taps(static_cast<size_t>(dstN));
  const double ratio = static_cast<double>(srcN) / dstN;
  const double radius = std::max(1.0, ratio);  // wider than one source pixel when reducing
  for (int i = 0; i < dstN; ++i) {
    const double centre = (i + 0.5) * ratio - 0.5;
    const int lo = static_cast<int>(std::floor(centre - radius)) + 1;
    const int hi = static_cast<int>(std::ceil(centre + radius)) - 1;
    Tap& tap = taps[static_cast<size_t>(i)];
    tap.first = lo;
    double sum = 0;
    for (int j = lo; j <= hi; ++j) {
      const double w = std::max(0.0, 1.0 - std::abs(j - centre) / radius);
      tap.weights.push_back(static_cast<float>(w));
      sum += w;
    }
    if (sum <= 0) {
      tap.first = std::clamp(static_cast<int>(std::lround(centre)), 0, srcN - 1);
      tap.weights.assign(1, 1.0f);
    } else {
      for (float& w : tap.weights) w = static_cast<float>(w / sum);
    }
  }
  return taps;
}

}  // namespace

SDL_Surface* ResampleSurface(const SDL_Surface* src, int pxW, int pxH) {
  if (!src || pxW < 1 || pxH < 1 || src->w < 1 || src->h < 1) return nullptr;
  if (src->format->format != SDL_PIXELFORMAT_ARGB8888) return nullptr;
  SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, pxW, pxH, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!dst) return nullptr;
  const int sw = src->w, sh = src->h;
  // Premultiplied, so that a transparent pixel's colour never shows in a smooth edge.
  std::vector<float> pre(static_cast<size_t>(sw) * sh * 4);
  for (int y = 0; y < sh; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(src->pixels) + y * src->pitch);
    for (int x = 0; x < sw; ++x) {
      const uint32_t p = row[x];
      const float a = static_cast<float>(p >> 24) / 255.0f;
      float* o = &pre[(static_cast<size_t>(y) * sw + x) * 4];
      o[0] = static_cast<float>((p >> 16) & 0xFF) * a;
      o[1] = static_cast<float>((p >> 8) & 0xFF) * a;
      o[2] = static_cast<float>(p & 0xFF) * a;
      o[3] = a;
    }
  }
  const std::vector<Tap> tx = Taps(sw, pxW), ty = Taps(sh, pxH);
  std::vector<float> mid(static_cast<size_t>(pxW) * sh * 4, 0.0f);
  for (int y = 0; y < sh; ++y) {
    for (int x = 0; x < pxW; ++x) {
      const Tap& tap = tx[static_cast<size_t>(x)];
      float* o = &mid[(static_cast<size_t>(y) * pxW + x) * 4];
      for (size_t k = 0; k < tap.weights.size(); ++k) {
        const int sx = std::clamp(tap.first + static_cast<int>(k), 0, sw - 1);
        const float* s = &pre[(static_cast<size_t>(y) * sw + sx) * 4];
        const float w = tap.weights[k];
        o[0] += s[0] * w, o[1] += s[1] * w, o[2] += s[2] * w, o[3] += s[3] * w;
      }
    }
  }
  for (int y = 0; y < pxH; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + y * dst->pitch);
    const Tap& tap = ty[static_cast<size_t>(y)];
    for (int x = 0; x < pxW; ++x) {
      float acc[4] = {0, 0, 0, 0};
      for (size_t k = 0; k < tap.weights.size(); ++k) {
        const int sy = std::clamp(tap.first + static_cast<int>(k), 0, sh - 1);
        const float* s = &mid[(static_cast<size_t>(sy) * pxW + x) * 4];
        const float w = tap.weights[k];
        acc[0] += s[0] * w, acc[1] += s[1] * w, acc[2] += s[2] * w, acc[3] += s[3] * w;
      }
      const float a = std::clamp(acc[3], 0.0f, 1.0f);
      uint32_t out = 0;
      if (a > 0.0f) {
        auto channel = [&](float v) {
          return static_cast<uint32_t>(std::clamp(std::lround(v / a), 0L, 255L));
        };
        out = (static_cast<uint32_t>(std::lround(a * 255.0f)) << 24) | (channel(acc[0]) << 16) |
              (channel(acc[1]) << 8) | channel(acc[2]);
      }
      row[x] = out;
    }
  }
  return dst;
}

// Private access for the shared eviction of scaled rasters.
struct PictureCacheAccess {
  static void Drop(const Picture& p, size_t index) {
    SDL_Surface* s = p.sized_[index].surface;
    g_sizedBytes -= SurfaceBytes(s);
    SDL_FreeSurface(s);
    p.sized_.erase(p.sized_.begin() + static_cast<std::ptrdiff_t>(index));
    if (p.sized_.empty()) g_withSized.erase(&p);
  }
  // Every raster made from the picture's drawing (a bitmap keeps its decoded pixels) but those
  // in `keep`.
  static void DropRasters(const Picture& p, const std::vector<const SDL_Surface*>& keep = {}) {
    const auto kept = [&](const SDL_Surface* s) { return std::find(keep.begin(), keep.end(), s) != keep.end(); };
    for (size_t i = p.sized_.size(); i-- > 0;)
      if (!kept(p.sized_[i].surface)) Drop(p, i);
    if (p.IsVector() && p.native_ && !kept(p.native_)) {
      SDL_FreeSurface(p.native_);
      p.native_ = nullptr;
    }
  }
  // The small rasters of the pictures nothing but the cache holds that stay: the last used
  // first, each while it fits in what is left of kKeptRasterPixels.
  static std::vector<const SDL_Surface*> KeptSmallRasters(const std::vector<const Picture*>& unheld) {
    struct Drawn {
      uint64_t lastUse;
      const SDL_Surface* surface;
    };
    std::vector<Drawn> drawn;
    for (const Picture* p : unheld) {
      for (const Picture::Sized& s : p->sized_) drawn.push_back({s.lastUse, s.surface});
      if (p->IsVector() && p->native_) drawn.push_back({p->nativeUse_, p->native_});
    }
    std::sort(drawn.begin(), drawn.end(), [](const Drawn& a, const Drawn& b) { return a.lastUse > b.lastUse; });
    std::vector<const SDL_Surface*> keep;
    long left = kKeptRasterPixels;
    for (const Drawn& d : drawn) {
      const long pixels = static_cast<long>(d.surface->w) * d.surface->h;
      if (pixels > left) continue;
      left -= pixels;
      keep.push_back(d.surface);
    }
    return keep;
  }
  // What an idle picture keeps in memory.
  static size_t KeptBytes(const Picture& p) {
    size_t bytes = p.svg_.size() + p.runs_.size() * sizeof(uint32_t);
    for (const Picture::Sized& s : p.sized_) bytes += SurfaceBytes(s.surface);
    if (p.native_) bytes += SurfaceBytes(p.native_);
    return bytes;
  }
  static size_t Oldest(const Picture& p) {
    size_t oldest = 0;
    for (size_t i = 1; i < p.sized_.size(); ++i) {
      if (p.sized_[i].lastUse < p.sized_[oldest].lastUse) oldest = i;
    }
    return oldest;
  }
  // Frees the least recently used scaled rasters of all pictures but `keep` until under budget.
  static void Trim(const SDL_Surface* keep) {
    while (g_sizedBytes > kSizedBudgetBytes) {
      const Picture* victim = nullptr;
      size_t index = 0;
      uint64_t best = UINT64_MAX;
      for (const Picture* p : g_withSized) {
        for (size_t i = 0; i < p->sized_.size(); ++i) {
          if (p->sized_[i].surface != keep && p->sized_[i].lastUse < best) {
            best = p->sized_[i].lastUse, victim = p, index = i;
          }
        }
      }
      if (!victim) return;
      Drop(*victim, index);
    }
  }
};

uint64_t Picture::NextSerial() {
  static std::atomic<uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

Picture::~Picture() {
  while (!sized_.empty()) PictureCacheAccess::Drop(*this, sized_.size() - 1);
  SDL_FreeSurface(native_);
}

std::shared_ptr<const Picture> Picture::FromMemory(std::string bytes, fs::path path) {
  if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) return nullptr;
  std::shared_ptr<Picture> pic(new Picture());
  pic->path_ = std::move(path);
  if (image::IsSvg(bytes)) {
    double w = 0, h = 0;
    int pw = 0, ph = 0;
    if (SvgSize(bytes, w, h)) {
      pw = std::max(1, static_cast<int>(std::lround(w)));
      ph = std::max(1, static_cast<int>(std::lround(h)));
      if (pw > kMaxPixels || ph > kMaxPixels) return nullptr;
      // Only the size now: the drawing is rasterised at the sizes it is drawn at. A document the
      // rasteriser cannot read is refused here all the same, as a bitmap that cannot be decoded.
      pic->svg_ = std::move(bytes);
      pic->nativeW_ = pw;
      pic->nativeH_ = ph;
      // A drawing read whole in an earlier run (rasterised at some size, or found readable) is
      // not read again.
      if (!raster_store::KeptAtAnySize(pic->svg_) && !SvgReadable(pic->svg_)) return nullptr;
      return pic;
    } else {
      pic->svg_ = std::move(bytes);
      pic->native_ = RasteriseSvg(pic->svg_, 0, 0);  // no size given: the drawing's own bounds
    }
  } else {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return nullptr;
    pic->native_ = ToArgb8888(image::Load(rw));
  }
  if (!pic->native_ || pic->native_->w < 1 || pic->native_->h < 1) return nullptr;
  pic->nativeW_ = pic->native_->w;
  pic->nativeH_ = pic->native_->h;
  SDL_SetSurfaceBlendMode(pic->native_, SDL_BLENDMODE_BLEND);
  return pic;
}

std::shared_ptr<const Picture> Picture::FromDrawer(int w, int h, Drawer draw) {
  if (w < 1 || h < 1 || w > kMaxPixels || h > kMaxPixels || !draw) return nullptr;
  std::shared_ptr<Picture> pic(new Picture());
  pic->draw_ = std::move(draw);
  pic->nativeW_ = w;
  pic->nativeH_ = h;
  return pic;
}

const SDL_Surface* Picture::Native() const {
  if (!native_ && draw_) {
    native_ = ToArgb8888(draw_(nativeW_, nativeH_));
    if (native_ && (native_->w != nativeW_ || native_->h != nativeH_)) native_ = FitExactly(native_, nativeW_, nativeH_);
    if (native_) SDL_SetSurfaceBlendMode(native_, SDL_BLENDMODE_BLEND);
  }
  if (!native_ && !svg_.empty()) {
    native_ = RasteriseSvg(svg_, nativeW_, nativeH_);
    if (native_ && (native_->w != nativeW_ || native_->h != nativeH_)) native_ = FitExactly(native_, nativeW_, nativeH_);
    if (native_) SDL_SetSurfaceBlendMode(native_, SDL_BLENDMODE_BLEND);
  }
  return native_;
}

bool Picture::HasTransparency() const {
  if (hasTransparency_ >= 0) return hasTransparency_ == 1;
  const SDL_Surface* n = Native();
  if (!n) return true;  // a drawing that could not be rasterised shows nothing
  hasTransparency_ = 0;
  for (int y = 0; y < n->h && !hasTransparency_; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(n->pixels) + y * n->pitch);
    for (int x = 0; x < n->w; ++x) {
      if ((row[x] >> 24) != 0xFF) {
        hasTransparency_ = 1;
        break;
      }
    }
  }
  return hasTransparency_ == 1;
}

SDL_Surface* Picture::Render(int pxW, int pxH) const {
  if (draw_) {
    SDL_Surface* s = ToArgb8888(draw_(pxW, pxH));
    return s && (s->w != pxW || s->h != pxH) ? FitExactly(s, pxW, pxH) : s;
  }
  if (svg_.empty()) return ResampleSurface(native_, pxW, pxH);
  if (pxW == nativeW_ && pxH == nativeH_) return nullptr;  // Native() keeps that size
  const std::string stretched = StretchedSvg(svg_, pxW, pxH);
  SDL_Surface* s = stretched.empty() ? RasteriseSvg(svg_, pxW, pxH) : RasteriseSvg(stretched, pxW, pxH, svg_);
  if (!s) return nullptr;
  if (s->w == pxW && s->h == pxH) return s;
  if (std::abs(s->w - pxW) <= 1 && std::abs(s->h - pxH) <= 1) return FitExactly(s, pxW, pxH);
  SDL_Surface* out = ResampleSurface(s, pxW, pxH);
  SDL_FreeSurface(s);
  return out;
}

SDL_Surface* Picture::Raster(int pxW, int pxH) const {
  if (pxW < 1 || pxH < 1 || pxW > kMaxPixels || pxH > kMaxPixels) return nullptr;
  ++g_tick;
  if (pxW == nativeW_ && pxH == nativeH_) {
    nativeUse_ = g_tick;
    return const_cast<SDL_Surface*>(Native());
  }
  for (Sized& s : sized_) {
    if (s.surface->w == pxW && s.surface->h == pxH) {
      s.lastUse = g_tick;
      return s.surface;
    }
  }
  SDL_Surface* surface = Render(pxW, pxH);
  if (!surface) return nullptr;
  SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_BLEND);
  const size_t limit = static_cast<long>(pxW) * pxH <= kSmallPicturePixels ? kMaxSizesPerSmallPicture : kMaxSizesPerPicture;
  if (sized_.size() >= limit) PictureCacheAccess::Drop(*this, PictureCacheAccess::Oldest(*this));
  sized_.push_back(Sized{surface, g_tick});
  g_withSized.insert(this);
  g_sizedBytes += SurfaceBytes(surface);
  PictureCacheAccess::Trim(surface);
  return surface;
}

void Picture::ReleaseRasters(int keptW, int keptH) const {
  if (!IsVector()) return;
  const SDL_Surface* kept = nullptr;
  if (native_ && native_->w == keptW && native_->h == keptH) kept = native_;
  for (const Sized& s : sized_)
    if (s.surface->w == keptW && s.surface->h == keptH) kept = s.surface;
  if (kept && kept->format->format == SDL_PIXELFORMAT_ARGB8888 && !(runsW_ == keptW && runsH_ == keptH)) {
    runs_.clear();
    raster_store::PackRows(kept->pixels, keptW, keptH, kept->pitch, runs_);
    HoldRuns(keptW, keptH);
  }
  PictureCacheAccess::DropRasters(*this);
}

void Picture::HoldRuns(int pxW, int pxH) const {
  runsOpaque_ = true;
  for (size_t i = 0; i < runs_.size() && runsOpaque_;) {
    const uint32_t head = runs_[i++];
    const size_t count = head & 0x7FFFFFFFu;
    const size_t pixels = head & 0x80000000u ? 1 : count;
    for (size_t k = 0; k < pixels && i + k < runs_.size(); ++k) runsOpaque_ = runsOpaque_ && (runs_[i + k] >> 24) == 255;
    i += pixels;
  }
  runs_.shrink_to_fit();
  runsW_ = pxW;
  runsH_ = pxH;
}

const std::vector<uint32_t>* Picture::KeptRuns(int pxW, int pxH, bool* opaque) const {
  if (const std::vector<uint32_t>* runs = Runs(pxW, pxH, opaque)) return runs;
  if (svg_.empty() || pxW < 1 || pxH < 1 || pxW > kMaxPixels || pxH > kMaxPixels) return nullptr;
  // Drawn already at that size: ReleaseRasters packs that raster.
  const bool native = pxW == nativeW_ && pxH == nativeH_;
  if (native && native_) return nullptr;
  for (const Sized& s : sized_)
    if (s.surface->w == pxW && s.surface->h == pxH) return nullptr;
  // Filed as Native and Render file them: the drawing at its own size, or stretched to the size
  // under the drawing itself.
  const std::string stretched = native ? std::string() : StretchedSvg(svg_, pxW, pxH);
  std::vector<uint32_t> runs;
  if (!(stretched.empty() ? raster_store::FindRuns(svg_, pxW, pxH, {}, runs)
                          : raster_store::FindRuns(stretched, pxW, pxH, svg_, runs)))
    return nullptr;
  runs_ = std::move(runs);
  HoldRuns(pxW, pxH);
  return Runs(pxW, pxH, opaque);
}

const std::vector<uint32_t>* Picture::RunsToDraw(int pxW, int pxH, bool* opaque) const {
  if (IsVector() && static_cast<long>(pxW) * pxH >= kReleasedDrawingPixels) return KeptRuns(pxW, pxH, opaque);
  return Runs(pxW, pxH, opaque);
}

bool Picture::Prepare(int pxW, int pxH) const {
  if (svg_.empty() || pxW < 1 || pxH < 1 || pxW > kMaxPixels || pxH > kMaxPixels || Runs(pxW, pxH)) return false;
  const bool native = pxW == nativeW_ && pxH == nativeH_;
  if (native && native_) return false;
  for (const Sized& s : sized_)
    if (s.surface->w == pxW && s.surface->h == pxH) return false;
  // Filed as Native and Render file it.
  const std::string stretched = native ? std::string() : StretchedSvg(svg_, pxW, pxH);
  const std::string& doc = stretched.empty() ? svg_ : stretched;
  const std::string_view drawing = stretched.empty() ? std::string_view() : std::string_view(svg_);
  if (raster_store::Has(doc, pxW, pxH, drawing)) return false;
  SDL_Surface* s = RasteriseSvg(doc, pxW, pxH, drawing);
  SDL_FreeSurface(s);
  return s != nullptr;
}

const std::vector<uint32_t>* Picture::Runs(int pxW, int pxH, bool* opaque) const {
  if (runs_.empty() || pxW != runsW_ || pxH != runsH_) return nullptr;
  if (opaque) *opaque = runsOpaque_;
  return &runs_;
}

uint32_t Picture::PixelAt(int xTwips, int yTwips) const {
  if (xTwips < 0 || yTwips < 0) return 0;
  const int x = xTwips / kTwipsPerPixel, y = yTwips / kTwipsPerPixel;
  if (x >= nativeW_ || y >= nativeH_) return 0;
  const SDL_Surface* n = Native();
  if (!n) return 0;
  const uint32_t p = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(n->pixels) + y * n->pitch)[x];
  return (p & 0xFF000000u) | FromArgb(p);
}

// --- Finding the file --------------------------------------------------------------------------

namespace {

bool IsPictureExtension(std::string_view lowerExt) {
  static constexpr std::array<std::string_view, 7> kExts = {".gif", ".jpg", ".jpeg", ".bmp", ".png", ".ico", ".cur"};
  return std::find(kExts.begin(), kExts.end(), lowerExt) != kExts.end();
}

struct CacheEntry {
  PicturePtr picture;
  fs::file_time_type time;
  uintmax_t size = 0;
  uint64_t lastUse = 0;
};

uint64_t g_pictureUses = 0;

// Screens ask for the same names again and again: a name's file is remembered while its folder
// is unchanged (a file added or removed there changes the folder's time). The names of the last
// screen or two are enough: a session meets thousands, and each kept costs a few hundred bytes.
constexpr size_t kRememberedNames = 256;
struct Found {
  fs::path file;
  fs::file_time_type folderTime;
};

std::unordered_map<std::string, Found>& FoundNames() {
  static std::unordered_map<std::string, Found> found;
  return found;
}

std::unordered_map<std::string, CacheEntry>& Cache() {
  static std::unordered_map<std::string, CacheEntry> cache;
  return cache;
}

}  // namespace

fs::path ResolvePicturePath(std::string_view windowsOrRealPath) {
  if (windowsOrRealPath.empty()) return {};
  const fs::path asked = files::Resolve(windowsOrRealPath);
  std::error_code ec;
  const std::string ext = Lower(asked.extension().string());
  if (!IsPictureExtension(ext)) return fs::is_regular_file(asked, ec) ? asked : fs::path();
  // Our own drawings stand in for the program's bitmaps under the same stem.
  // Names are found without regard to case through the folder listings the path module keeps,
  // so that the pictures of one folder cost one reading of it.
  const std::array<std::string, 3> preference = {".svg", ".png", ext};
  const fs::path dir = asked.parent_path().empty() ? fs::path(".") : asked.parent_path();
  for (const std::string& e : preference) {
    const fs::path found = files::Resolve((dir / (asked.stem().string() + e)).string());
    if (fs::is_regular_file(found, ec)) return asked.parent_path() / found.filename();
  }
  return {};
}

PicturePtr LoadPicture(const std::string& windowsOrRealPath) {
  auto& found = FoundNames();
  std::error_code ec;
  fs::path path;
  if (auto it = found.find(windowsOrRealPath); it != found.end()) {
    const auto folderTime = fs::last_write_time(it->second.file.parent_path(), ec);
    if (!ec && folderTime == it->second.folderTime) path = it->second.file;
  }
  if (path.empty()) {
    path = ResolvePicturePath(windowsOrRealPath);
    if (path.empty()) return nullptr;
    const auto folderTime = fs::last_write_time(path.parent_path(), ec);
    if (!ec) {
      if (found.size() >= kRememberedNames) found.clear();
      found[windowsOrRealPath] = Found{path, folderTime};
    }
  }
  const auto time = fs::last_write_time(path, ec);
  if (ec) return nullptr;
  const uintmax_t size = fs::file_size(path, ec);
  if (ec) return nullptr;
  auto& cache = Cache();
  const std::string key = path.string();
  if (auto it = cache.find(key); it != cache.end() && it->second.time == time && it->second.size == size) {
    it->second.lastUse = ++g_pictureUses;
    return it->second.picture;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) return nullptr;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  PicturePtr picture = Picture::FromMemory(std::move(bytes), path);
  if (!picture) {
    cache.erase(key);
    return nullptr;
  }
  cache[key] = CacheEntry{picture, time, size, ++g_pictureUses};
  return picture;
}

namespace {

struct Waiting {
  std::string file;
  int w, h;      // 0 x 0: the picture's own size at `scale`
  double scale;
  // A drawing made in memory, instead of the file (which is then empty): drawn only while a
  // window still holds it.
  std::weak_ptr<const Picture> picture;
  bool InMemory() const { return file.empty(); }
};

struct Preparing {
  std::vector<Waiting> queue;  // drawn from the front
  size_t next = 0;
  // The files and sizes asked for in this run, by hash: a window's painter asks again at
  // every frame, so asking must cost no more than a look-up.
  std::unordered_set<uint64_t> asked;
};

constexpr size_t kMaxAsked = 4096;

Preparing& Prepared() {
  static Preparing p;
  return p;
}

void Wait(const std::string& file, int pxW, int pxH, double scale, PicturePtr picture = nullptr) {
  Preparing& p = Prepared();
  uint64_t size = (static_cast<uint64_t>(static_cast<uint32_t>(pxW)) << 32) | static_cast<uint32_t>(pxH);
  if (pxW == 0) std::memcpy(&size, &scale, sizeof size);
  const uint64_t named = picture ? picture->Serial() * 0xC2B2AE3D27D4EB4Full : std::hash<std::string>{}(file);
  const uint64_t key = named ^ (size * 0x9E3779B97F4A7C15ull);
  // Every size a window is shown at adds its drawings' asks: a long session forgets them now and
  // then (a drawing asked again is found in the store, not drawn again).
  if (p.asked.size() >= kMaxAsked && !p.asked.count(key)) std::unordered_set<uint64_t>().swap(p.asked);
  if (!p.asked.insert(key).second) return;
  // The drawings of windows closed before the program idled go first.
  if (picture)
    p.queue.erase(std::remove_if(p.queue.begin() + static_cast<ptrdiff_t>(p.next), p.queue.end(),
                                 [](const Waiting& w) { return w.InMemory() && w.picture.expired(); }),
                  p.queue.end());
  p.queue.push_back({file, pxW, pxH, scale, std::move(picture)});
}

}  // namespace

void PrepareWhenIdle(const std::string& file, int pxW, int pxH) {
  if (!file.empty() && pxW >= 1 && pxH >= 1) Wait(file, pxW, pxH, 0);
}

void PrepareWhenIdleAtOwnSize(const std::string& file, double scale) {
  if (!file.empty() && scale > 0) Wait(file, 0, 0, scale);
}

void PrepareWhenIdle(PicturePtr drawing, int pxW, int pxH) {
  if (drawing && drawing->IsVector() && pxW >= 1 && pxH >= 1) Wait({}, pxW, pxH, 0, std::move(drawing));
}

void PrepareWhenIdleAtOwnSize(PicturePtr drawing, double scale) {
  if (drawing && drawing->IsVector() && scale > 0) Wait({}, 0, 0, scale, std::move(drawing));
}

bool DrawingsWaiting() {
  const Preparing& p = Prepared();
  return p.next < p.queue.size();
}

bool PrepareNextDrawing() {
  Preparing& p = Prepared();
  if (p.next >= p.queue.size()) return false;
  const Waiting w = std::move(p.queue[p.next++]);
  if (p.next == p.queue.size()) {
    std::vector<Waiting>().swap(p.queue);
    p.next = 0;
  }
  if (const PicturePtr pic = w.InMemory() ? w.picture.lock() : LoadPicture(w.file)) {
    // Its own size as a painter works it out (a length in pixels as a float, rounded).
    const auto own = [&](int twips) {
      return std::max(1, static_cast<int>(std::lround(static_cast<float>(twips * w.scale / kTwipsPerPixel))));
    };
    if (w.w > 0) pic->Prepare(w.w, w.h);
    else pic->Prepare(own(pic->WidthTwips()), own(pic->HeightTwips()));
  }
  return true;
}

void ClearPictureCache() {
  Prepared() = Preparing{};
  Cache().clear();
  FoundNames().clear();
}

void ReleaseUnheldPictureRasters() {
  std::vector<const Picture*> unheld;
  for (auto& [key, entry] : Cache())
    if (entry.picture.use_count() == 1) unheld.push_back(entry.picture.get());
  const std::vector<const SDL_Surface*> keep = PictureCacheAccess::KeptSmallRasters(unheld);
  for (const Picture* p : unheld) PictureCacheAccess::DropRasters(*p, keep);
  // A session meets hundreds of pictures; of those no window holds, the last used stay while
  // what they keep (the drawing, its packed pixels, a bitmap's pixels) fits kKeptPictureBytes,
  // and the others are read again from their files if a later window asks for them.
  KeepLastUsedUnheld(Cache(), static_cast<double>(kKeptPictureBytes),
                     [](const Picture& p) { return static_cast<double>(PictureCacheAccess::KeptBytes(p)); });
}

}  // namespace ard::ui
