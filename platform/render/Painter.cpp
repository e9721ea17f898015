#include "platform/render/Painter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string_view>
#include <unordered_map>

#include "platform/movie/Movie.h"
#include "platform/render/Controls.h"
#include "platform/render/Kinds.h"
#include "platform/render/Pixmap.h"
#include "platform/ui/App.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Color.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/Lists.h"
#include "platform/ui/Picture.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/RasterStore.h"
#include "platform/ui/Shapes.h"

namespace ard::render {

namespace {

using ui::kTwipsPerPixel;

// The parts a control or form may show, each its own cached item.
enum Slot : int {
  kBody = 0,
  kShadow,
  kOutline,
  kEdges,
  kTitle,
  kDropList,
  kCaret,
  kToolTip,
  kDrag,  // four bands
};

struct Key {
  const void* owner;
  int slot;
  bool operator==(const Key&) const = default;
};
struct KeyHash {
  size_t operator()(const Key& k) const { return std::hash<const void*>()(k.owner) * 31u + static_cast<size_t>(k.slot); }
};

bool Empty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }
bool Same(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}
SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  if (Empty(a)) return b;
  if (Empty(b)) return a;
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}
int64_t Area(const SDL_Rect& r) { return Empty(r) ? 0 : static_cast<int64_t>(r.w) * r.h; }

constexpr Rgba kLetterbox{32, 32, 36, 255};
// Items up to this many pixels are compared with what they showed before they are shown again.
constexpr int64_t kMaxComparedPixels = 256 * 256;
// Textures of a hidden window from this many pixels are kept packed (smaller ones are kept as
// they are: packing them saves little).
constexpr int64_t kPackedPixels = 128 * 128;
// A shown item from this many pixels that has not changed since it was first painted is kept
// packed once there is time to spare: the parts of it that a frame needs are drawn from its runs.
constexpr int64_t kRestingPixels = 256 * 256;

}  // namespace

struct Painter::Impl {
  struct Entry {
    SDL_Texture* tex = nullptr;
    int texW = 0, texH = 0;
    bool opaque = false;
    bool solid = false;
    Rgba color;
    uint32_t state = 0;
    uint64_t sig = 0;
    // Kinds with a drawing surface keep their pixels, so new drawings are added, not redone.
    Pixmap keep;
    const ui::Canvas* canvas = nullptr;
    uint64_t canvasVersion = 0, canvasGeneration = 0;
    size_t canvasOps = 0;
    SDL_Rect rect{}, clip{};
    uint64_t seen = 0;
    uint64_t pixels = 0;  // fingerprint of the texture's pixels (0: not taken)
    uint64_t placed = 0;  // where a surface-only item's drawing landed (0: not known)
    // It lay under a window above while it may have changed: painted again when it shows.
    bool covered = false;
    // The texture's pixels as runs (raster_store::Pack) in its place, while its window is
    // hidden beneath the one above it or while it shows unchanged (it rests): drawn from its
    // runs until it changes, a texture again then.
    std::vector<uint32_t> packed;
    bool packPending = false;  // listed in toPack
    // Unchanged since its first painting: it may rest.
    bool restable = false;
    uint64_t hiddenAt = 0;     // the last frame it was passed over in, its window hidden
  };
  struct Item {
    SDL_Rect rect, clip;
    SDL_Texture* tex;
    bool opaque;
    bool solid;
    Rgba color;
    const std::vector<uint32_t>* runs = nullptr;  // a packed item's pixels
  };

  SDL_Renderer* renderer;
  bool track;
  std::vector<SDL_Rect> covers;  // where the windows above the one being drawn lie
  View view;
  SDL_Rect target{};
  uint64_t frame = 0;
  std::unordered_map<Key, Entry, KeyHash> entries;
  std::vector<Item> items;
  std::vector<SDL_Rect> damage;
  std::vector<ui::Control*> visited;
  Overlays overlays;
  bool forceActive = false;  // a form drawn alone looks as it does in use
  // The form being visited lies wholly under another: its items keep their textures for when it
  // shows again, but nothing of it is painted, shown or marked clean.
  bool hidden = false;
  // It lies wholly under a window that is not the topmost, so it stays hidden when the topmost
  // goes (the window beneath a lesson's player while an exercise is open): its textures are let
  // go, and it is painted anew when it shows.
  bool buried = false;

  // The software renderer keeps a texture's pixels as plain memory: items are painted straight
  // into their textures, with no pixmap to fill, copy and free on the way.
  bool direct = false;

  Impl(SDL_Renderer* r, bool t) : renderer(r), track(t) {
    SDL_RendererInfo info{};
    direct = r && SDL_GetRendererInfo(r, &info) == 0 && info.name && std::string_view(info.name) == "software";
  }
  ~Impl() { Drop(); }

  void Drop() {
    for (auto& [k, e] : entries)
      if (e.tex) SDL_DestroyTexture(e.tex);
    entries.clear();
  }

  void Damage(SDL_Rect r) {
    r = Intersect(r, target);
    if (Empty(r)) return;
    // What changes under a window that hides it wholly (a decoration of the window beneath a
    // modal one) changes nothing on screen.
    for (const SDL_Rect& above : covers)
      if (Same(Intersect(r, above), r)) return;
    damage.push_back(r);
  }

  bool Dirty(const ui::Control& c) const { return track && c.DirtyBits() != 0; }

  ControlState StateOf(const ui::Control& c) const {
    const ui::App& app = ui::App::Get();
    ControlState st;
    const ui::Control* focus = app.ActiveControl();
    st.focused = focus == &c;
    st.hovered = app.Hover() == &c;
    st.enabled = c.IsEnabledChain();
    const ui::Form* form = c.ParentForm();
    st.active = form && (forceActive || app.ActiveForm() == form || app.ModalForm() == form);
    if (auto* b = ui::As<ui::CommandButton>(const_cast<ui::Control*>(&c)); b && b->Default()) {
      const bool otherButton = focus && focus != &c && focus->ParentForm() == form &&
                               ui::As<ui::CommandButton>(const_cast<ui::Control*>(focus));
      st.defaultLook = !otherButton && !st.focused;
    }
    return st;
  }

  // Makes the entry's texture w x h (new ones come cleared); false when it cannot be had.
  bool EnsureTexture(Entry& e, int w, int h, bool& created) {
    created = false;
    if (e.tex && e.texW == w && e.texH == h) return true;
    if (e.tex) SDL_DestroyTexture(e.tex);
    e.tex = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                              direct ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, w, h);
    e.texW = w;
    e.texH = h;
    created = e.tex != nullptr;
    return created;
  }

  // A pixmap over the entry's own texture, cleared to transparent, the texture locked until
  // Seal. Invalid where the renderer does not allow it (then a separate pixmap is uploaded).
  Pixmap OpenTexture(Entry& e, int w, int h) {
    if (!direct) return {};
    bool created = false;
    if (!EnsureTexture(e, w, h, created)) return {};
    Pixmap pm = LockTexture(e);
    if (pm.Valid() && !created) pm.Clear();
    return pm;
  }

  // The entry's texture as it is, locked for drawing more over it until Seal.
  Pixmap LockTexture(Entry& e) {
    if (!direct || !e.tex) return {};
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(e.tex, nullptr, &pixels, &pitch) != 0) return {};
    Pixmap pm = Pixmap::Over(pixels, e.texW, e.texH, pitch);
    if (!pm.Valid()) SDL_UnlockTexture(e.tex);
    return pm;
  }

  // Ends the painting of an opened texture; known: the painter said it is opaque.
  void Seal(Entry& e, const Pixmap& pm, bool knownOpaque = false) {
    if (knownOpaque) {
      e.opaque = true;
      SDL_SetTextureBlendMode(e.tex, SDL_BLENDMODE_NONE);
    } else {
      SetOpacity(e, pm);
    }
    SDL_UnlockTexture(e.tex);
  }

  // Turns a finished pixmap into the entry's texture.
  void Upload(Entry& e, const Pixmap& pm) {
    bool created = false;
    if (!EnsureTexture(e, pm.Width(), pm.Height(), created)) return;
    SDL_Surface* s = pm.Surface();
    SDL_UpdateTexture(e.tex, nullptr, s->pixels, s->pitch);
    SetOpacity(e, pm);
  }

  void SetOpacity(Entry& e, const Pixmap& pm) {
    const int w = pm.Width(), h = pm.Height();
    const SDL_Surface* s = pm.Surface();
    // Opaque textures are copied, not blended: much cheaper on the software renderer.
    bool opaque = true;
    for (int y = 0; y < h && opaque; ++y) {
      const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
      // The alpha bytes of a row ANDed together, four pixels a step.
      uint32_t all = 0xFFFFFFFFu;
      int x = 0;
      for (; x + 4 <= w; x += 4) all &= row[x] & row[x + 1] & row[x + 2] & row[x + 3];
      for (; x < w; ++x) all &= row[x];
      opaque = all >> 24 == 255;
    }
    e.opaque = opaque;
    SDL_SetTextureBlendMode(e.tex, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  }

  // Items of hidden windows to pack when there is time to spare (PackHidden).
  std::vector<Key> toPack;

  // The window of a hidden item shows again when the one above it goes (the lesson player
  // beneath an exercise): its pixels are kept, packed, rather than drawn again then. Drawings
  // are mostly flat colour, so a window's texture packs to a small part of its size.
  bool Hibernate(Entry& e) {
    if (!direct || !e.tex || e.solid || !e.packed.empty() || static_cast<int64_t>(e.texW) * e.texH < kPackedPixels)
      return false;
    Pixmap shown = LockTexture(e);
    if (!shown.Valid()) return false;
    const SDL_Surface* s = shown.Surface();
    const size_t n = static_cast<size_t>(e.texW) * static_cast<size_t>(e.texH);
    ui::raster_store::PackRows(s->pixels, e.texW, e.texH, s->pitch, e.packed);
    SDL_UnlockTexture(e.tex);
    if (e.packed.size() >= n / 2) {  // it does not pack: kept as it is
      std::vector<uint32_t>().swap(e.packed);
      return false;
    }
    e.packed.shrink_to_fit();
    SDL_DestroyTexture(e.tex);
    e.tex = nullptr;
    return true;
  }

  // An item shown unchanged since its first painting keeps runs instead of its texture; it is
  // tried once: if it does not pack, it stays as it is.
  bool Rest(Entry& e) {
    e.restable = false;
    return static_cast<int64_t>(e.texW) * e.texH >= kRestingPixels && !e.covered && Hibernate(e);
  }

  // The packed pixels back in a texture; without one the item is drawn again.
  void Wake(Entry& e) {
    std::vector<uint32_t> packed;
    packed.swap(e.packed);
    bool created = false;
    if (!EnsureTexture(e, e.texW, e.texH, created)) return;
    Pixmap pm = LockTexture(e);
    bool whole = false;
    if (pm.Valid()) {
      SDL_Surface* s = pm.Surface();
      whole = ui::raster_store::UnpackRows(packed.data(), packed.size(), s->pixels, e.texW, e.texH, s->pitch);
      SDL_UnlockTexture(e.tex);
    }
    if (!whole) {
      SDL_DestroyTexture(e.tex);
      e.tex = nullptr;
      return;
    }
    SDL_SetTextureBlendMode(e.tex, e.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  }

  // Registers an item for this frame, records what it damages.
  Entry* Begin(const Key& key, const SDL_Rect& rect, const SDL_Rect& clip, bool& fresh) {
    const SDL_Rect shows = Intersect(rect, clip);
    if (Empty(rect) || Empty(shows)) return nullptr;
    if (hidden) {
      if (auto it = entries.find(key); !buried && it != entries.end()) {
        Entry& e = it->second;
        e.seen = e.hiddenAt = frame;
        if (e.tex && e.packed.empty() && !e.packPending) {
          e.packPending = true;
          toPack.push_back(key);
        }
      }
      return nullptr;
    }
    // An item wholly under a window above (a label ticking on the window beneath a modal one)
    // is not painted; it is marked clean all the same, so it is painted when it shows again,
    // and its texture is not kept meanwhile.
    for (const SDL_Rect& above : covers)
      if (Same(Intersect(shows, above), shows)) {
        Entry& e = entries[key];
        e.seen = frame;
        e.covered = true;
        if (e.tex) SDL_DestroyTexture(e.tex);
        e.tex = nullptr;
        std::vector<uint32_t>().swap(e.packed);
        return nullptr;
      }
    Entry& e = entries[key];
    fresh = e.seen == 0;
    if (!fresh && (!Same(e.rect, rect) || !Same(e.clip, clip))) {
      Damage(Intersect(e.rect, e.clip));
      Damage(Intersect(rect, clip));
    }
    e.rect = rect;
    e.clip = clip;
    e.seen = frame;
    return &e;
  }

  void Solid(const Key& key, const SDL_Rect& rect, const SDL_Rect& clip, Rgba color) {
    bool fresh = false;
    Entry* e = Begin(key, rect, clip, fresh);
    if (!e) return;
    if (fresh || !e->solid || !(e->color == color)) Damage(Intersect(rect, clip));
    std::vector<uint32_t>().swap(e->packed);
    if (e->tex) {
      SDL_DestroyTexture(e->tex);
      e->tex = nullptr;
    }
    e->solid = true;
    e->color = color;
    items.push_back({rect, clip, nullptr, color.a == 255, true, color});
  }

  // A textured item painted by `paint` (called only when the cached texture is stale).
  template <class PaintF>
  void Textured(const Key& key, const SDL_Rect& rect, const SDL_Rect& clip, bool dirty, uint32_t state, uint64_t sig,
                PaintF&& paint) {
    bool fresh = false;
    Entry* e = Begin(key, rect, clip, fresh);
    if (!e) return;
    if (!e->packed.empty()) Wake(*e);
    const bool stale = fresh || e->solid || e->covered || dirty || !e->tex || e->state != state || e->sig != sig ||
                       e->texW != rect.w || e->texH != rect.h;
    if (stale) {
      if (Pixmap over = OpenTexture(*e, rect.w, rect.h); over.Valid()) {
        paint(over);
        Seal(*e, over);
      } else {
        Pixmap pm(rect.w, rect.h);
        if (!pm.Valid()) return;
        paint(pm);
        Upload(*e, pm);
      }
      e->solid = false;
      e->covered = false;
      e->state = state;
      e->sig = sig;
      Damage(Intersect(rect, clip));
    }
    if (e->tex) items.push_back({rect, clip, e->tex, e->opaque, false, {}});
  }

  // A control (or a form's client) through a paint function, with its drawing surface.
  void ControlItem(ui::Control& c, const Key& key, const SDL_Rect& rect, const SDL_Rect& clip, PaintFn paint,
                   SurfaceFn surface, float originX = 0, float originY = 0, float boxW = 0, float boxH = 0) {
    bool fresh = false;
    Entry* e = Begin(key, rect, clip, fresh);
    if (!e) return;
    const ControlState st = StateOf(c);
    const SurfacePlace place = surface ? surface(c) : SurfacePlace{};
    const ui::Canvas* canvas = place.canvas && !place.canvas->Empty() ? place.canvas : nullptr;
    if (!e->packed.empty()) {
      // Unchanged, it is drawn from its runs; changed, it is a texture again, drawn over.
      const bool same = !fresh && !e->covered && e->state == st.Bits() && e->texW == rect.w && e->texH == rect.h &&
                        e->canvas == canvas && !Dirty(c) &&
                        (!canvas || (canvas->Generation() == e->canvasGeneration && canvas->Version() == e->canvasVersion &&
                                     canvas->OperationCount() == e->canvasOps));
      if (same) {
        items.push_back({rect, clip, nullptr, e->opaque, false, {}, &e->packed});
        return;
      }
      Wake(*e);
    }
    // The texture shows this control as it looks now, drawing and properties aside.
    const bool fits = !fresh && !e->solid && !e->covered && e->tex && e->state == st.Bits() && e->texW == rect.w &&
                      e->texH == rect.h && e->canvas == canvas;
    bool stale = !fits || Dirty(c);
    size_t replayFrom = 0;
    if (!stale && canvas) {
      // Drawings added since are replayed over what the item shows, which its texture keeps
      // (or, where the texture cannot be drawn in, the kept pixmap).
      if (canvas->Generation() != e->canvasGeneration || canvas->OperationCount() < e->canvasOps ||
          (!direct && !e->keep.Valid())) {
        stale = true;
      } else if (canvas->Version() != e->canvasVersion) {
        replayFrom = e->canvasOps;  // only drawings were added: replay the new ones
      } else {
        replayFrom = SIZE_MAX;
      }
    }
    if (!stale && (!canvas || replayFrom == SIZE_MAX)) {
      if (e->tex) items.push_back({rect, clip, e->tex, e->opaque, false, {}});
      return;
    }
    // The surface's corner in the item's pixels; the replay stays inside its box.
    double ox = 0, oy = 0;
    SDL_Rect box{};
    uint64_t placed = 0;
    if (canvas) {
      ox = view.X(c.ScreenLeft() + place.left) - rect.x;
      oy = view.Y(c.ScreenTop() + place.top) - rect.y;
      box = {RoundPx(ox), RoundPx(oy), RoundPx(ox + place.width * view.PerTwip()) - RoundPx(ox),
             RoundPx(oy + place.height * view.PerTwip()) - RoundPx(oy)};
      if (paint == PaintNothing) {
        // An item that shows only its drawing, drawn anew where everything lands on the pixels
        // it did (a decoration whose figures moved by less than a pixel), shows as it was.
        placed = canvas->PlacedDigest(static_cast<float>(ox), static_cast<float>(oy), static_cast<float>(view.scale), box);
        if (stale && fits && (direct || e->keep.Valid()) && placed == e->placed) {
          e->canvasVersion = canvas->Version();
          e->canvasGeneration = canvas->Generation();
          e->canvasOps = canvas->OperationCount();
          items.push_back({rect, clip, e->tex, e->opaque, false, {}});
          return;
        }
      }
    }
    // A repaint that comes out as the texture already shows (a decoration ticking between its
    // moves) is neither uploaded nor shown again. Only small items are compared: large ones
    // change for other reasons and would pay for the comparison every time.
    const bool comparable = e->tex && !e->solid && e->texW == rect.w && e->texH == rect.h &&
                            static_cast<int64_t>(rect.w) * rect.h <= kMaxComparedPixels;
    // An item repainted for the first time has no fingerprint yet: it is taken from what the
    // texture shows, so that a repaint to the same pixels is not shown even the first time.
    if (comparable && e->pixels == 0) {
      if (direct) {
        if (Pixmap shown = LockTexture(*e); shown.Valid()) {
          e->pixels = Fingerprint(shown);
          SDL_UnlockTexture(e->tex);
        }
      } else if (e->keep.Valid() && e->keep.Width() == rect.w && e->keep.Height() == rect.h) {
        e->pixels = Fingerprint(e->keep);
      }
    }
    Pixmap over = direct ? (stale ? OpenTexture(*e, rect.w, rect.h) : LockTexture(*e)) : Pixmap();
    if (!over.Valid() && !stale && !e->keep.Valid()) {
      stale = true;  // nothing holds what the item showed: drawn again whole
      replayFrom = 0;
    }
    Pixmap own;
    Pixmap* pm = &over;
    if (!over.Valid()) {
      if (stale) {
        own = Pixmap(rect.w, rect.h);
        if (!own.Valid()) return;
        pm = &own;
      } else {
        pm = &e->keep;
      }
    }
    PaintContext ctx{c, view.scale, st, originX, originY, boxW, boxH};
    if (stale) {
      paint(*pm, ctx);
      replayFrom = 0;
    }
    if (canvas) {
      SDL_SetClipRect(pm->Surface(), &box);
      canvas->Replay(pm->Surface(), static_cast<float>(ox), static_cast<float>(oy), static_cast<float>(view.scale), replayFrom);
      SDL_SetClipRect(pm->Surface(), nullptr);
      e->canvasVersion = canvas->Version();
      e->canvasGeneration = canvas->Generation();
      e->canvasOps = canvas->OperationCount();
    }
    // The first drawing of an item takes no fingerprint: a cold frame pays nothing for this.
    const uint64_t pixels = comparable ? Fingerprint(*pm) : 0;
    const bool unchanged = comparable && pixels != 0 && pixels == e->pixels;
    if (over.Valid()) {
      // A drawing surface may leave pixels clear whatever the paint function said.
      Seal(*e, over, ctx.opaque && !canvas);
      e->keep = Pixmap();
    } else {
      if (!unchanged) Upload(*e, *pm);
      if (!canvas) e->keep = Pixmap();
      else if (stale) e->keep = std::move(own);
    }
    e->pixels = pixels;
    e->placed = placed;
    e->restable = fresh;  // painted again or drawn over: it changes, so it stays a texture
    e->canvas = canvas;
    e->solid = false;
    e->covered = false;
    e->state = st.Bits();
    e->sig = 0;
    if (!unchanged) Damage(Intersect(rect, clip));
    if (e->tex) items.push_back({rect, clip, e->tex, e->opaque, false, {}});
  }

  // Four independent lanes of two pixels each step, so the multiplications overlap.
  static uint64_t Fingerprint(const Pixmap& pm) {
    const SDL_Surface* s = pm.Surface();
    constexpr uint64_t kMul = 0x9E3779B97F4A7C15ull;
    uint64_t lane[4] = {1, 2, 3, 4};
    for (int y = 0; y < s->h; ++y) {
      const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
      int x = 0;
      for (; x + 8 <= s->w; x += 8)
        for (int k = 0; k < 4; ++k) {
          const uint64_t v = (static_cast<uint64_t>(row[x + 2 * k]) << 32) | row[x + 2 * k + 1];
          lane[k] = (lane[k] ^ v) * kMul;
          lane[k] ^= lane[k] >> 29;
        }
      for (; x < s->w; ++x) lane[0] = ((lane[0] ^ row[x]) * kMul) ^ (lane[0] >> 31);
      lane[1] = (lane[1] ^ static_cast<uint64_t>(y)) * kMul;  // rows of another width never line up
    }
    uint64_t h = 14695981039346656037ull;
    for (uint64_t l : lane) h = ((h ^ l) * kMul) ^ (h >> 27);
    return h | 1;  // never 0, which means "not taken"
  }

  SDL_Rect ScreenRect(const ui::Control& c) const {
    return view.Rect(c.ScreenLeft(), c.ScreenTop(), c.Width(), c.Height());
  }

  void Children(ui::Container& k, const SDL_Rect& clip) {
    for (ui::Control* c : k.Children()) {
      if (auto* img = ui::As<ui::Image>(c)) {
        NoteDrawingsToCome(*img, !c->Visible(), view);
      } else if (auto* pictureBox = ui::As<ui::PictureBox>(c); pictureBox && !c->Visible()) {
        NoteHiddenDrawing(pictureBox->Picture(), view.scale);
      } else if (auto* movie = ui::As<movie::Movie>(c); movie && !movie->LooksToCome().empty() && entries.count({c, kBody})) {
        // From the movie's second frame on, so that working its looks out does not delay its
        // first; placed as its surface is replayed.
        const SDL_Rect box = ScreenRect(*c);
        NoteMovieDrawingsToCome(*movie, view.scale, view.X(c->ScreenLeft()) - box.x, view.Y(c->ScreenTop()) - box.y);
      }
      if (!c->Visible()) continue;
      const KindPainter* p = PainterFor(c->Kind());
      if (!p) continue;
      if (!hidden) visited.push_back(c);
      SDL_Rect rect = ScreenRect(*c);
      float ox = 0, oy = 0, bw = 0, bh = 0;
      if (auto* line = ui::As<ui::Line>(c)) {
        // A line's box has no thickness: its pen and ends reach beyond it.
        const int pad = static_cast<int>(std::ceil(std::max(1, line->BorderWidth()) * view.scale / 2 + view.scale)) + 1;
        rect = {rect.x - pad, rect.y - pad, rect.w + 2 * pad, rect.h + 2 * pad};
        ox = oy = static_cast<float>(pad);
      } else if (c->BackStyle() == 0 && c->BorderStyle() == 0 && ui::As<ui::Label>(c)) {
        // Text drawn larger than 100 % may end a pixel past the box it was measured for; with
        // nothing to show the box's edge, the last glyph is not cut.
        bw = static_cast<float>(rect.w);
        bh = static_cast<float>(rect.h);
        const int pad = static_cast<int>(std::ceil(2 * view.scale));
        rect.w += pad;
        rect.h += pad;
      }
      ControlItem(*c, {c, kBody}, rect, clip, p->paint, p->surface, ox, oy, bw, bh);
      if (c->IsContainer()) {
        auto& kk = static_cast<ui::Container&>(*c);
        const SDL_Rect inner = view.Rect(kk.ClientScreenLeft(), kk.ClientScreenTop(), kk.ScaleWidth(), kk.ScaleHeight());
        const SDL_Rect childClip = Intersect(inner, clip);
        if (!Empty(childClip)) Children(kk, childClip);
      }
    }
  }

  // How far a window's shadow lies below and right of it.
  int ShadowOffset() const { return std::max(2, RoundPx(3 * view.scale)); }

  // Where the form shows anything: its window and the shadow beside it.
  SDL_Rect Footprint(const ui::Form& f) const {
    const SDL_Rect outer = ScreenRect(f);
    const int d = ShadowOffset();
    return f.BorderStyle() != 0 ? Union(outer, {outer.x + d, outer.y + d, outer.w, outer.h}) : outer;
  }

  void Form(ui::Form& f, const SDL_Rect& clip) {
    if (!hidden) visited.push_back(&f);
    const SDL_Rect outer = ScreenRect(f);
    ControlState st = StateOf(f);
    st.closeHover = overlays.closeHover == &f;
    const bool dirty = Dirty(f);
    if (f.BorderStyle() != 0) {
      const ui::App& app = ui::App::Get();
      const bool fills = f.Left() <= 0 && f.Top() <= 0 && f.Width() >= app.WorkAreaWidth() && f.Height() >= app.WorkAreaHeight();
      const int hair = std::max(1, RoundPx(view.scale));
      if (!fills) {
        const int d = ShadowOffset();
        Solid({&f, kShadow}, {outer.x + d, outer.y + d, outer.w, outer.h}, clip, Rgba{0, 0, 0, 46});
      }
      const Rgba outline = st.active ? Rgba{30, 80, 150, 255} : Rgba{140, 140, 150, 255};
      Solid({&f, kOutline}, outer, clip, outline);
      Solid({&f, kEdges}, {outer.x + hair, outer.y + hair, outer.w - 2 * hair, outer.h - 2 * hair}, clip, FromWin(f.BackColor()));
      if (f.HasTitleBar()) {
        const int stripBottom = RoundPx(view.Y(f.Top() + f.Frame().top));
        const SDL_Rect strip{outer.x + hair, outer.y + hair, outer.w - 2 * hair, stripBottom - outer.y - hair};
        const bool closeBox = f.ControlBox();
        Textured({&f, kTitle}, strip, clip, dirty, st.Bits(), closeBox ? 1 : 0, [&](Pixmap& pm) {
          PaintContext ctx{f, view.scale, st};
          PaintTitleBar(pm, ctx, closeBox);
        });
      }
    }
    const SDL_Rect client = view.Rect(f.ClientScreenLeft(), f.ClientScreenTop(), f.ScaleWidth(), f.ScaleHeight());
    if (FormClientNeedsPixmap(f)) {
      ControlItem(f, {&f, kBody}, client, clip, PaintFormClient, [](ui::Control& c) {
        auto& form = static_cast<ui::Form&>(c);
        if (!form.HasSurface()) return SurfacePlace{};
        return SurfacePlace{&form.Surface(), form.ClientLeft(), form.ClientTop(), form.ScaleWidth(), form.ScaleHeight()};
      });
    } else {
      Solid({&f, kBody}, client, clip, FromWin(f.BackColor()));
    }
    const SDL_Rect childClip = Intersect(client, clip);
    if (!Empty(childClip)) Children(f, childClip);
  }

  // What lies on top of every form.
  void Overlay(const SDL_Rect& clip, bool withToolTip) {
    ui::App& app = ui::App::Get();
    if (ui::ComboBox* cb = app.DroppedCombo(); cb && cb->IsShown()) {
      int l, t, w, h;
      cb->DropRect(l, t, w, h);
      const SDL_Rect rect = view.Rect(l, t, w, h);
      const ControlState st = StateOf(*cb);
      Textured({cb, kDropList}, rect, clip, Dirty(*cb), st.Bits(), 0, [&](Pixmap& pm) {
        PaintContext ctx{*cb, view.scale, st};
        PaintDropList(pm, ctx);
      });
    }
    if (const ui::DragState* d = app.Dragging(); d && d->source && !d->source->DragIcon()) {
      // Without a drag icon the platform showed the source's outline following the pointer.
      const ui::Control& s = *d->source;
      const SDL_Rect r = view.Rect(d->x - d->grabX, d->y - d->grabY, s.Width(), s.Height());
      const int b = std::max(2, RoundPx(2 * view.scale));
      const Rgba ink{50, 50, 50, 200};
      Solid({&app, kDrag}, {r.x, r.y, r.w, b}, clip, ink);
      Solid({&app, kDrag + 1}, {r.x, r.y + r.h - b, r.w, b}, clip, ink);
      Solid({&app, kDrag + 2}, {r.x, r.y + b, b, r.h - 2 * b}, clip, ink);
      Solid({&app, kDrag + 3}, {r.x + r.w - b, r.y + b, b, r.h - 2 * b}, clip, ink);
    }
    const ui::CaretState& caret = app.Caret();
    if (caret.owner && caret.visible && overlays.caretOn && caret.owner->IsShown()) {
      const ui::Control& o = *caret.owner;
      const bool k = o.IsContainer();
      const int ox = k ? static_cast<const ui::Container&>(o).ClientScreenLeft() : o.ScreenLeft();
      const int oy = k ? static_cast<const ui::Container&>(o).ClientScreenTop() : o.ScreenTop();
      SDL_Rect r = view.Rect(ox + caret.x, oy + caret.y, caret.width, caret.height);
      r.w = std::max(r.w, 1);
      // A caret scrolled out of its box (a multi-line box turned by the wheel) is not drawn.
      const SDL_Rect box = view.Rect(o.ScreenLeft(), o.ScreenTop(), o.Width(), o.Height());
      SDL_Rect inBox;
      const bool inside = SDL_IntersectRect(&r, &box, &inBox) == SDL_TRUE;
      // The platform's caret inverts what it covers: on the box's back colour that is the
      // opposite colour, so a caret stays visible on white and on black boxes alike.
      const Rgba back = FromWin(o.BackColor());
      const Rgba inverse{static_cast<uint8_t>(255 - back.r), static_cast<uint8_t>(255 - back.g),
                         static_cast<uint8_t>(255 - back.b), 255};
      if (inside && caret.bitmap) {
        // A bitmap caret inverts where it is white and leaves the rest.
        const ui::PicturePtr pic = caret.bitmap;
        const uint64_t sig = reinterpret_cast<uintptr_t>(pic.get()) ^ (static_cast<uint64_t>(ToArgbPixel(inverse)) << 32);
        Textured({&app, kCaret}, r, clip, false, 0, sig, [&](Pixmap& pm) {
          SDL_Surface* s = pic->Raster(pm.Width(), pm.Height());
          if (!s || s->format->format != SDL_PIXELFORMAT_ARGB8888) return;
          SDL_Surface* d = pm.Surface();
          for (int y = 0; y < pm.Height(); ++y) {
            const auto* in = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
            auto* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(d->pixels) + y * d->pitch);
            for (int x = 0; x < pm.Width(); ++x) {
              const uint32_t v = in[x];
              const uint32_t luma = (((v >> 16) & 0xFF) * 299 + ((v >> 8) & 0xFF) * 587 + (v & 0xFF) * 114) / 1000;
              const uint32_t a = luma * (v >> 24) / 255;
              out[x] = (a << 24) | (ToArgbPixel(inverse) & 0xFFFFFFu);
            }
          }
        });
      } else if (inside) {
        Solid({&app, kCaret}, r, clip, inverse);
      }
    }
    if (withToolTip && overlays.toolTipFor && !overlays.toolTipFor->ToolTipText().empty()) {
      const std::string& text = overlays.toolTipFor->ToolTipText();
      int w = 0, h = 0;
      ToolTipSize(view.scale, text, w, h);
      const SDL_Rect at = PlaceToolTip(view.Scene(), RoundPx(view.X(overlays.toolTipX)),
                                       RoundPx(view.Y(overlays.toolTipY)), w, h, view.scale);
      Textured({overlays.toolTipFor, kToolTip}, at, clip, false, 0, std::hash<std::string>()(text),
               [&](Pixmap& pm) { PaintToolTip(pm, view.scale, text); });
    }
  }

  void Evict() {
    for (auto it = entries.begin(); it != entries.end();) {
      if (it->second.seen != frame) {
        Damage(Intersect(it->second.rect, it->second.clip));
        if (it->second.tex) SDL_DestroyTexture(it->second.tex);
        it = entries.erase(it);
      } else {
        ++it;
      }
    }
  }

  void MergeDamage(bool everything) {
    if (everything) {
      damage.assign(1, target);
      return;
    }
    bool merged = true;
    while (merged && damage.size() > 1) {
      merged = false;
      for (size_t i = 0; i < damage.size() && !merged; ++i)
        for (size_t j = i + 1; j < damage.size(); ++j) {
          const SDL_Rect u = Union(damage[i], damage[j]);
          // Join rectangles that touch or nearly fill their union anyway.
          if (Area(u) <= (Area(damage[i]) + Area(damage[j])) * 5 / 4 || !Empty(Intersect(damage[i], damage[j]))) {
            damage[i] = u;
            damage.erase(damage.begin() + static_cast<std::ptrdiff_t>(j));
            merged = true;
            break;
          }
        }
    }
    int64_t total = 0;
    SDL_Rect all{};
    for (const SDL_Rect& d : damage) total += Area(d), all = Union(all, d);
    if (damage.size() > 12 || total * 10 > Area(target) * 6) damage.assign(1, all);
  }

  // The part of a packed item that the frame needs, unpacked from its runs.
  void DrawRuns(const Item& it, const SDL_Rect& part) {
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, part.w, part.h);
    if (!t) return;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(t, nullptr, &pixels, &pitch) == 0) {
      const bool whole = ui::raster_store::UnpackPart(it.runs->data(), it.runs->size(), it.rect.w, part.x - it.rect.x,
                                                      part.y - it.rect.y, part.w, part.h, pixels, pitch);
      SDL_UnlockTexture(t);
      if (whole) {
        SDL_SetTextureBlendMode(t, it.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderCopy(renderer, t, nullptr, &part);
      }
    }
    SDL_DestroyTexture(t);
  }

  void Draw(bool background) {
    const SDL_Rect scene = view.Scene();
    for (const SDL_Rect& d : damage) {
      // What lies under the topmost opaque item that covers the whole damage is never seen.
      size_t first = items.size();
      while (first > 0) {
        const Item& it = items[first - 1];
        if (it.opaque && Same(Intersect(Intersect(it.rect, it.clip), d), d)) break;
        --first;
      }
      const bool covered = first > 0;
      first = covered ? first - 1 : 0;
      if (background && !covered) {
        SDL_RenderSetClipRect(renderer, &d);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        const SDL_Rect w = Intersect(scene, d);
        // The letterbox only where the scene leaves the damage uncovered: each pixel filled once.
        SDL_SetRenderDrawColor(renderer, kLetterbox.r, kLetterbox.g, kLetterbox.b, 255);
        if (Empty(w)) {
          SDL_RenderFillRect(renderer, &d);
        } else {
          const SDL_Rect bands[4] = {{d.x, d.y, d.w, w.y - d.y},
                                     {d.x, w.y + w.h, d.w, d.y + d.h - (w.y + w.h)},
                                     {d.x, w.y, w.x - d.x, w.h},
                                     {w.x + w.w, w.y, d.x + d.w - (w.x + w.w), w.h}};
          for (const SDL_Rect& b : bands)
            if (!Empty(b)) SDL_RenderFillRect(renderer, &b);
          const Rgba work = FromWin(ui::kColorApplicationWorkspace);
          SDL_SetRenderDrawColor(renderer, work.r, work.g, work.b, 255);
          SDL_RenderFillRect(renderer, &w);
        }
      }
      for (size_t i = first; i < items.size(); ++i) {
        const Item& it = items[i];
        const SDL_Rect c = Intersect(it.clip, d);
        if (Empty(c) || Empty(Intersect(c, it.rect))) continue;
        SDL_RenderSetClipRect(renderer, &c);
        if (it.solid) {
          SDL_SetRenderDrawBlendMode(renderer, it.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
          SDL_SetRenderDrawColor(renderer, it.color.r, it.color.g, it.color.b, it.color.a);
          SDL_RenderFillRect(renderer, &it.rect);
        } else if (it.runs) {
          DrawRuns(it, Intersect(c, it.rect));
        } else {
          SDL_RenderCopy(renderer, it.tex, nullptr, &it.rect);
        }
      }
    }
    SDL_RenderSetClipRect(renderer, nullptr);
  }

  void Finish() {
    if (track)
      for (ui::Control* c : visited) c->ClearDirty();
    visited.clear();
  }
};

Painter::Painter(SDL_Renderer* renderer, bool trackChanges) : impl_(std::make_unique<Impl>(renderer, trackChanges)) {
  RegisterBuiltinPainters();
}

Painter::~Painter() = default;

void Painter::SetView(const View& view) {
  if (view.scale != view_.scale) impl_->Drop();
  view_ = view;
  impl_->view = view;
}

size_t Painter::CachedItems() const { return impl_->entries.size(); }

bool Painter::PackHidden() {
  Impl& m = *impl_;
  bool packed = false;
  for (const Key& key : m.toPack) {
    auto it = m.entries.find(key);
    if (it == m.entries.end()) continue;
    auto& e = it->second;
    e.packPending = false;
    if (e.hiddenAt == m.frame && m.Hibernate(e)) packed = true;  // still hidden in the last frame
  }
  m.toPack.clear();
  for (auto& [key, e] : m.entries)
    if (e.restable && e.seen == m.frame && m.Rest(e)) packed = true;
  return packed;
}

size_t Painter::HeldPixelBytes() const {
  size_t bytes = 0;
  for (const auto& [key, e] : impl_->entries) {
    if (e.tex) bytes += static_cast<size_t>(e.texW) * static_cast<size_t>(e.texH) * sizeof(uint32_t);
    bytes += e.packed.size() * sizeof(uint32_t);
    if (e.keep.Valid()) bytes += static_cast<size_t>(e.keep.Width()) * static_cast<size_t>(e.keep.Height()) * sizeof(uint32_t);
  }
  return bytes;
}
void Painter::DropCaches() { impl_->Drop(); }

const std::vector<SDL_Rect>& Painter::PaintWorkArea(const Overlays& overlays, bool everything) {
  Impl& m = *impl_;
  ++m.frame;
  m.items.clear();
  m.damage.clear();
  m.overlays = overlays;
  int tw = 0, th = 0;
  if (SDL_GetRendererOutputSize(m.renderer, &tw, &th) != 0) tw = th = 0;
  const SDL_Rect target{0, 0, tw, th};
  if (!Same(target, m.target)) everything = true;
  m.target = target;
  const SDL_Rect scene = Intersect(view_.Scene(), target);
  ui::App& app = ui::App::Get();
  std::vector<ui::Form*> shown;
  for (ui::Form* f : app.Forms())
    if (f->Loaded() && f->Visible() && f->WindowState() != 1) shown.push_back(f);
  for (size_t i = 0; i < shown.size(); ++i) {
    // Each window is drawn with the rectangles of the windows above it, which hide it there.
    m.covers.clear();
    for (size_t j = i + 1; j < shown.size(); ++j) m.covers.push_back(m.ScreenRect(*shown[j]));
    const SDL_Rect footprint = Intersect(m.Footprint(*shown[i]), scene);
    const auto hides = [&](const SDL_Rect& above) { return Same(Intersect(footprint, above), footprint); };
    m.hidden = std::any_of(m.covers.begin(), m.covers.end(), hides);
    m.buried = m.hidden && m.covers.size() > 1 && std::any_of(m.covers.begin(), m.covers.end() - 1, hides);
    m.Form(*shown[i], scene);
  }
  m.hidden = m.buried = false;
  m.covers.clear();
  m.Overlay(scene, true);
  m.Evict();
  if (!m.damage.empty() || everything) {
    m.MergeDamage(everything);
    m.Draw(true);
  }
  m.Finish();
  return m.damage;
}

void Painter::PaintForm(ui::Form& form) {
  Impl& m = *impl_;
  ++m.frame;
  m.items.clear();
  m.damage.clear();
  m.overlays = {};
  int tw = 0, th = 0;
  SDL_GetRendererOutputSize(m.renderer, &tw, &th);
  m.target = {0, 0, tw, th};
  m.forceActive = true;
  m.Form(form, m.target);
  m.forceActive = false;
  m.Evict();
  m.damage.assign(1, m.target);
  m.Draw(false);
  m.Finish();
}

bool Painter::CloseBoxRect(const ui::Form& f, float& left, float& top, float& width, float& height) {
  if (f.BorderStyle() == 0 || !f.HasTitleBar() || !f.ControlBox()) return false;
  const float px = kTwipsPerPixel;
  top = static_cast<float>(f.Top()) + px;
  height = static_cast<float>(f.Frame().top) - px;
  width = std::round(height / px * 1.4f) * px;
  left = static_cast<float>(f.Left() + f.Width()) - px - width;
  return height > 0;
}

}  // namespace ard::render
