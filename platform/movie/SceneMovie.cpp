// Short animations made of pictures and words that move along the movie's timeline: the right
// and wrong feedback, the titles and logos, the stars and the other decorations, and the reward
// music (a scene that also plays a sound). Everything is a pure function of the frame, so the
// same frame always looks the same.
//
// Table keys: frames, frame_ms, loop, panel (a rounded background in a colour), sound (a file
// of the movie's folder), and any number of
//   item = <picture> <motion> x=0.5 y=0.5 size=0.3 count=1 radius=0.35 delay=0 cycles=1
//   text = <colour> <motion> x=0.5 y=0.5 size=0.3 width=0.92 delay=0 cycles=1 | the words
// x, y are fractions of the movie's width and height, size and radius fractions of the
// smaller side (a text's size is a fraction of the height; it shrinks to fit `width`, a
// fraction of the movie's width, taking two lines when that lets it be larger). A text may
// stand on its own rounded back (back=<colour>) or name the colour it stands on (on=<colour>;
// else the panel, else the movie's variable "backdrop", a colour number, else cream): its
// colour is darkened or lightened until it reads at 4.5:1 there. Words are drawn over the
// pictures, at their full size from the first frame they show on.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "platform/media/Media.h"
#include "platform/movie/Draw.h"
#include "platform/movie/Palette.h"
#include "platform/movie/StandIn.h"
#include "platform/ui/Fonts.h"

namespace ard::movie {

namespace {

constexpr double kPi = std::numbers::pi;
// What a scene leaves clear inside its edges (twips: a pixel at 100 %), so that a picture or a
// word's back at the edge shows its outline whole.
constexpr double kEdge = 15;
// The room a text's own back leaves round its words, a share of their line's height.
constexpr float kBackPad = 0.3f;

enum class Motion { Still, Pop, Bounce, Pulse, Twinkle, Burst, Rise, Fall, Sway, Slide, Orbit, Shake, Float };

Motion MotionOf(std::string_view name) {
  static const std::pair<std::string_view, Motion> kNames[] = {
      {"still", Motion::Still}, {"pop", Motion::Pop},     {"bounce", Motion::Bounce}, {"pulse", Motion::Pulse},
      {"twinkle", Motion::Twinkle}, {"burst", Motion::Burst}, {"rise", Motion::Rise}, {"fall", Motion::Fall},
      {"sway", Motion::Sway},   {"slide", Motion::Slide}, {"orbit", Motion::Orbit}, {"shake", Motion::Shake},
      {"float", Motion::Float},
  };
  for (const auto& [n, m] : kNames)
    if (n == name) return m;
  return Motion::Still;
}

struct Item {
  ui::PicturePtr picture;  // or a text
  std::string text;
  uint32_t color = 0;
  Motion motion = Motion::Still;
  double x = 0.5, y = 0.5, size = 0.3, radius = 0.35, delay = 0, cycles = 1, width = 0.92;
  int count = 1;
  uint32_t back = draw::kNone, on = draw::kNone;  // a text's own back, the colour it stands on
  // A text's size and lines as last fitted, for the box they were fitted in: the box stays the
  // same from frame to frame, and measuring the words is most of a frame's work.
  struct Fit {
    float boxW = -1, boxH = -1;
    double points = 0;
    std::vector<std::string> lines;
    float textW = 0, lineH = 0;
  };
  mutable Fit fit;
};

// "key=value" words of an item line after its first two words.
void ReadOptions(Item& item, const std::vector<std::string>& words, size_t from) {
  for (size_t i = from; i < words.size(); ++i) {
    const size_t eq = words[i].find('=');
    if (eq == std::string::npos) continue;
    const std::string key = words[i].substr(0, eq);
    if (key == "back" || key == "on") {
      if (auto c = ParseColor(std::string_view(words[i]).substr(eq + 1))) (key == "back" ? item.back : item.on) = *c;
      continue;
    }
    const double v = std::strtod(words[i].c_str() + eq + 1, nullptr);
    if (!std::isfinite(v)) continue;
    if (key == "x") item.x = v;
    else if (key == "y") item.y = v;
    else if (key == "size") item.size = v;
    else if (key == "radius") item.radius = v;
    else if (key == "delay") item.delay = v;
    else if (key == "cycles") item.cycles = v;
    else if (key == "width") item.width = v;
    else if (key == "count") item.count = std::clamp(static_cast<int>(v), 1, 40);
  }
}

double EaseOut(double t) { return 1 - (1 - t) * (1 - t); }

// A fixed scatter for the copies of an item: the same copy always takes the same place.
double Scatter(int i, int salt) {
  uint64_t z = static_cast<uint64_t>(i) * 0x9E3779B97F4A7C15ull + static_cast<uint64_t>(salt) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  return static_cast<double>(z % 1000) / 1000.0;
}

class SceneMovie : public StandIn {
 public:
  explicit SceneMovie(const MovieSpec& spec) : StandIn(spec) {
    frames_ = std::clamp(spec.Int("frames", 24), 1, 10000);
    frameMs_ = std::clamp(spec.Int("frame_ms", 80), 20, 2000);
    loop_ = spec.Flag("loop", false);
    panel_ = spec.Color("panel", draw::kNone);
    panelLine_ = spec.Color("panel_line", palette::kInk);
    const std::string sound = spec.Text("sound");
    if (!sound.empty()) soundPath_ = (spec.folder / sound).string();
    for (const std::string& line : spec.All("item")) {
      const auto words = SplitWords(line);
      if (words.size() < 2) continue;
      Item it;
      it.picture = spec.Art(words[0]);
      if (!it.picture) continue;
      it.motion = MotionOf(words[1]);
      ReadOptions(it, words, 2);
      items_.push_back(std::move(it));
    }
    for (const std::string& line : spec.All("text")) {
      const size_t bar = line.find('|');
      if (bar == std::string::npos) continue;
      const auto words = SplitWords(std::string_view(line).substr(0, bar));
      Item it;
      it.text = SplitOn(std::string_view(line).substr(bar + 1), '\n').front();
      if (it.text.empty()) continue;
      it.color = words.empty() ? palette::kInk : ParseColor(words[0]).value_or(palette::kInk);
      it.motion = words.size() > 1 ? MotionOf(words[1]) : Motion::Still;
      it.size = 0.3;
      ReadOptions(it, words, 2);
      items_.push_back(std::move(it));
    }
  }

  int TotalFrames() const override { return frames_; }
  int FrameMs() const override { return frameMs_; }
  bool Loops() const override { return loop_; }

  bool VariableChanged(Movie&, const std::string& name) override { return name == "backdrop"; }

  bool PlayStateChanged(Movie& m) override {
    if (soundPath_.empty()) return false;
    if (m.Playing()) {
      if (!sound_ || sound_->Ended()) sound_ = media::PlayFile(soundPath_);
    } else if (sound_) {
      sound_->Stop();
      sound_.reset();
    }
    return false;
  }

  void Draw(const Movie& m, ui::Canvas& c, float w, float h) const override {
    const double t = Progress(m);
    if (panel_ != draw::kNone) draw::RoundBox(c, 0, 0, w, h, std::min(w, h) * 0.12f, panel_, panelLine_, 2);
    int salt = 0;
    for (const Item& it : items_) {
      ++salt;
      if (it.picture) DrawItem(c, it, t, w, h, salt);
    }
    for (const MovieCaption& caption : Captions(m, w, h)) DrawCaption(c, caption);
  }

  std::vector<MovieCaption> Captions(const Movie& m, float w, float h) const override {
    std::vector<MovieCaption> out;
    const double t = Progress(m);
    for (const Item& it : items_)
      if (!it.picture)
        if (auto caption = Layout(it, t, w, h, m)) out.push_back(std::move(*caption));
    return out;
  }

 private:
  // Progress along the timeline: 0 at the first frame, 1 at the last.
  double Progress(const Movie& m) const {
    return frames_ > 1 ? static_cast<double>(m.FrameNum()) / (loop_ ? frames_ : frames_ - 1) : 1.0;
  }

  uint32_t Ground(const Item& it, const Movie& m) const {
    if (it.back != draw::kNone) return it.back;
    if (it.on != draw::kNone) return it.on;
    if (panel_ != draw::kNone) return panel_;
    const std::string backdrop = m.GetVariable("backdrop");
    if (!backdrop.empty()) return static_cast<uint32_t>(std::strtoul(backdrop.c_str(), nullptr, 10));
    return palette::kCream;
  }

  // Where a text stands on this frame and how large: one line, or two split at the blank that
  // gives the largest letters; inside the movie, clear of its edges.
  std::optional<MovieCaption> Layout(const Item& it, double t, float w, float h, const Movie& m) const {
    if (t < it.delay && it.motion != Motion::Still) return std::nullopt;
    const double span = std::max(1e-6, 1.0 - it.delay);
    const double lt = std::clamp((t - it.delay) / span, 0.0, 1.0);
    const double side = std::min(w, h);
    double x = it.x * w, y = it.y * h;
    if (it.motion == Motion::Bounce) y -= std::abs(std::sin(kPi * it.cycles * lt)) * side * 0.12;
    const bool backed = it.back != draw::kNone;
    // A back leaves a margin round the words.
    const float boxW = static_cast<float>(it.width * w) * (backed ? 0.86f : 1.0f);
    const float boxH = static_cast<float>(it.size * h) * (backed ? 0.8f : 1.0f);
    Item::Fit& fit = it.fit;
    if (fit.boxW != boxW || fit.boxH != boxH) {
      fit.boxW = boxW;
      fit.boxH = boxH;
      fit.lines = {it.text};
      fit.points = std::floor(draw::FitFontSize(it.text, boxW, boxH, true, 72));
      for (size_t i = it.text.find(' '); i != std::string::npos; i = it.text.find(' ', i + 1)) {
        std::vector<std::string> two{it.text.substr(0, i), it.text.substr(i + 1)};
        const double p2 = std::floor(std::min(draw::FitFontSize(two[0], boxW, boxH / 2, true, 72),
                                              draw::FitFontSize(two[1], boxW, boxH / 2, true, 72)));
        if (p2 > fit.points) {
          fit.points = p2;
          fit.lines = std::move(two);
        }
      }
      ui::FontSpec f;
      f.Size = fit.points;
      f.Bold = true;
      fit.textW = 0;
      for (const std::string& l : fit.lines) fit.textW = std::max(fit.textW, static_cast<float>(ui::TextWidthTwips(f, l)));
      fit.lineH = static_cast<float>(ui::TextHeightTwips(f));
    }
    const std::vector<std::string>& lines = fit.lines;
    const double pts = fit.points;
    const float textW = fit.textW, lineH = fit.lineH;
    const float pad = backed ? lineH * kBackPad : 0;
    MovieCaption c;
    for (const std::string& l : lines) c.text += (c.text.empty() ? "" : "\n") + l;
    c.points = pts;
    c.ground = Ground(it, m);
    c.color = LegibleOn(it.color, c.ground);
    c.backed = backed;
    const float edge = static_cast<float>(kEdge);
    c.width = std::min(w - 2 * edge, textW + 2 * pad);
    c.height = std::min(h - 2 * edge, lineH * static_cast<float>(lines.size()) + 2 * pad);
    c.left = std::clamp(static_cast<float>(x) - c.width / 2, edge, std::max(edge, w - edge - c.width));
    c.top = std::clamp(static_cast<float>(y) - c.height / 2, edge, std::max(edge, h - edge - c.height));
    return c;
  }

  // The words, on their back when they have one: as round at its corners as the room round the
  // words, which keeps its outline clear of the letters.
  void DrawCaption(ui::Canvas& c, const MovieCaption& caption) const {
    const std::vector<std::string> lines = SplitOn(caption.text, '\n');
    const float rows = static_cast<float>(lines.size());
    const float lineH = caption.backed ? caption.height / (rows + 2 * kBackPad) : caption.height / rows;
    const float pad = caption.backed ? lineH * kBackPad : 0;
    if (caption.backed)
      draw::RoundBox(c, caption.left, caption.top, caption.width, caption.height, pad, caption.ground, palette::kInk, 1);
    for (size_t i = 0; i < lines.size(); ++i)
      draw::CenteredText(c, lines[i], caption.left + caption.width / 2,
                         caption.top + pad + lineH * (static_cast<float>(i) + 0.5f), caption.points, caption.color, true);
  }

  void DrawItem(ui::Canvas& c, const Item& it, double t, float w, float h, int salt) const {
    const double side = std::min(w, h);
    // Local time of the item, after its delay, 0..1.
    const double span = std::max(1e-6, 1.0 - it.delay);
    const double lt = std::clamp((t - it.delay) / span, 0.0, 1.0);
    if (t < it.delay && it.motion != Motion::Still) return;
    const double wave = std::sin(2 * kPi * it.cycles * lt);
    for (int i = 0; i < it.count; ++i) {
      double x = it.x * w, y = it.y * h, s = it.size * side;
      const double r1 = Scatter(i, salt), r2 = Scatter(i, salt + 7);
      switch (it.motion) {
        case Motion::Still:
          break;
        case Motion::Pop: {
          const double k = lt < 0.35 ? 0.2 + EaseOut(lt / 0.35) * 0.95 : 1.15 - 0.15 * std::min(1.0, (lt - 0.35) / 0.2);
          s *= k;
          break;
        }
        case Motion::Bounce:
          y -= std::abs(std::sin(kPi * it.cycles * lt)) * side * 0.12;
          break;
        case Motion::Pulse:
          s *= 1 + 0.12 * wave;
          break;
        case Motion::Twinkle:
          s *= 0.7 + 0.3 * std::abs(std::sin(kPi * it.cycles * lt + i * 1.3));
          break;
        case Motion::Burst: {
          const double a = 2 * kPi * i / it.count + salt;
          const double d = EaseOut(lt) * it.radius * side;
          x += std::cos(a) * d;
          y -= std::sin(a) * d;
          // The sparks fade away at the end, leaving the middle of the scene clear.
          s *= lt < 0.6 ? 1.0 : std::max(0.0, 1.0 - (lt - 0.6) / 0.4);
          break;
        }
        case Motion::Rise: {
          // Looping: round and round; once: each copy sets off a little later and all are gone
          // by the end.
          const double start = loop_ ? std::fmod(lt * it.cycles + r1, 1.0) : lt * it.cycles * 1.6 - r1 * 0.6;
          x = (0.08 + 0.84 * (it.count > 1 ? (i + 0.5) / it.count : it.x)) * w + std::sin(start * 2 * kPi + i) * side * 0.04;
          y = h + s / 2 - start * (h + s);
          break;
        }
        case Motion::Fall: {
          const double start = loop_ ? std::fmod(lt * it.cycles + r1, 1.0) : lt * it.cycles * 1.6 - r1 * 0.6;
          x = (it.count > 1 ? r2 : it.x) * w + std::sin(start * 2 * kPi * 2 + i) * side * 0.05;
          y = -s / 2 + start * (h + s);
          break;
        }
        case Motion::Sway:
          x += wave * side * 0.06;
          break;
        case Motion::Slide:
          x = -s + (x + s) * EaseOut(std::min(1.0, lt / 0.4));
          break;
        case Motion::Orbit: {
          const double a = 2 * kPi * (it.cycles * lt + static_cast<double>(i) / it.count);
          x += std::cos(a) * it.radius * side;
          y -= std::sin(a) * it.radius * side * 0.8;
          break;
        }
        case Motion::Shake:
          // A gentle shake of the head at the start, then rest.
          x += lt < 0.5 ? std::sin(lt * 2 * kPi * 3) * side * 0.05 * (1 - lt * 2) : 0;
          break;
        case Motion::Float:
          y += wave * side * 0.04;
          break;
      }
      if (s <= 0) continue;
      const bool passes = it.motion == Motion::Rise || it.motion == Motion::Fall || it.motion == Motion::Slide;
      if (passes && !loop_ && (y < -s / 2 || y > h + s / 2)) continue;
      // A picture that stays in the scene stays whole inside the movie: one a motion would carry
      // past an edge (a spark of a burst, a copy of an orbit near the top) stops at it. Only
      // those rising, falling or sliding through the scene cross its edges.
      if (!passes) {
        const double in = s / 2 + kEdge;
        x = std::clamp(x, in, std::max(in, w - in));
        y = std::clamp(y, in, std::max(in, h - in));
      }
      draw::PictureAt(c, it.picture, static_cast<float>(x), static_cast<float>(y), static_cast<float>(s));
    }
  }

  int frames_ = 24, frameMs_ = 80;
  bool loop_ = false;
  uint32_t panel_ = draw::kNone, panelLine_ = palette::kInk;
  std::string soundPath_;
  std::unique_ptr<media::MediaControl> sound_;
  std::vector<Item> items_;
};

}  // namespace

std::unique_ptr<StandIn> MakeScene(const MovieSpec& spec) { return std::make_unique<SceneMovie>(spec); }

}  // namespace ard::movie
