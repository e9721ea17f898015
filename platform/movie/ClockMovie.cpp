// The clock movies and the time-of-day window. A clock shows the time of its variables "gio1"
// (hour, 1..24) and "phut1" (minute); when they change its hands sweep forward to the new time.
// The window shows one sky per frame (the screens pick the frame from the hour).
//
// Clock keys: face (picture), dial_x, dial_y (the dial's centre as fractions of the face),
// dial_r (its radius as a fraction of the face's width), numbers (yes/no), digital (yes: a
// digital clock, no face), hand (colour), digits (colour of a digital clock's figures).
// Window keys: frame0 .. frame5 = <sky colour> <sun|moon picture> <x> <y> [stars].
#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

#include "platform/movie/Draw.h"
#include "platform/movie/Palette.h"
#include "platform/movie/StandIn.h"

namespace ard::movie {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kSweepMs = 800;

std::optional<int> WholeNumber(const std::string& s) {
  int v = 0;
  const char* b = s.data();
  while (b < s.data() + s.size() && *b == ' ') ++b;
  auto [p, ec] = std::from_chars(b, s.data() + s.size(), v);
  if (ec != std::errc() || b == p) return std::nullopt;
  return v;
}

class ClockMovie : public StandIn {
 public:
  explicit ClockMovie(const MovieSpec& spec) : StandIn(spec) {
    face_ = spec.Art(spec.Text("face"));
    dialX_ = spec.Number("dial_x", 0.5);
    dialY_ = spec.Number("dial_y", 0.5);
    dialR_ = spec.Number("dial_r", 0.4);
    numbers_ = spec.Flag("numbers", true);
    digital_ = spec.Flag("digital", false);
    hand_ = spec.Color("hand", palette::kInk);
    digits_ = spec.Color("digits", palette::kGreen);
  }

  bool Animates() const override { return true; }

  bool VariableChanged(Movie& m, const std::string& name) override {
    if (name != "gio1" && name != "phut1") return false;
    const auto h = WholeNumber(m.GetVariable("gio1"));
    const auto mi = WholeNumber(m.GetVariable("phut1"));
    hour_ = h ? std::clamp(*h, 0, 24) : hour_;
    minute_ = mi ? std::clamp(*mi, 0, 59) : minute_;
    // The dial turns forward from where the hands stand to the new time.
    from_ = shown_;
    double target = (hour_ % 12) * 60.0 + minute_;
    while (target < from_) target += 720;
    to_ = target;
    sweepMs_ = 0;
    if (digital_) shown_ = to_;
    return true;
  }

  bool Advance(Movie&, int elapsedMs) override {
    if (shown_ == to_) return false;
    sweepMs_ += elapsedMs;
    const double k = std::min(1.0, static_cast<double>(sweepMs_) / kSweepMs);
    const double ease = 1 - (1 - k) * (1 - k);
    shown_ = k >= 1 ? to_ : from_ + (to_ - from_) * ease;
    if (k >= 1) {
      shown_ = to_ = std::fmod(to_, 720.0);
      from_ = shown_;
    }
    return true;
  }

  void Draw(const Movie& m, ui::Canvas& c, float w, float h) const override {
    if (digital_) {
      DrawDigital(c, w, h);
      return;
    }
    // The face fitted into the movie, keeping its shape.
    float fx = 0, fy = 0, fw = w, fh = h;
    if (face_ && face_->WidthTwips() > 0 && face_->HeightTwips() > 0) {
      const float k = std::min(w / static_cast<float>(face_->WidthTwips()), h / static_cast<float>(face_->HeightTwips()));
      fw = static_cast<float>(face_->WidthTwips()) * k;
      fh = static_cast<float>(face_->HeightTwips()) * k;
      fx = (w - fw) / 2;
      fy = (h - fh) / 2;
      c.PaintPicture(face_, fx, fy, fw, fh);
    } else {
      draw::Disc(c, w / 2, h / 2, std::min(w, h) * 0.45f, palette::kWhite, palette::kInk, 3);
    }
    const float cx = fx + static_cast<float>(dialX_) * fw, cy = fy + static_cast<float>(dialY_) * fh;
    const float r = static_cast<float>(dialR_) * fw;
    const int px = std::max(2, static_cast<int>(r / ui::kTwipsPerPixel / 14));
    for (int i = 0; i < 12; ++i) {
      const double a = kPi / 2 - i * kPi / 6;
      const float ca = static_cast<float>(std::cos(a)), sa = static_cast<float>(std::sin(a));
      if (numbers_) {
        const std::string n = std::to_string(i == 0 ? 12 : i);
        draw::CenteredText(c, n, cx + ca * r * 0.78f, cy - sa * r * 0.78f, draw::FitFontSize("12", r * 0.3f, r * 0.24f, true, 40),
                           palette::kInk, true);
      } else {
        draw::Segment(c, cx + ca * r * 0.8f, cy - sa * r * 0.8f, cx + ca * r * 0.95f, cy - sa * r * 0.95f, palette::kInk, px);
      }
    }
    const double minutes = std::fmod(shown_, 60.0);
    const double hours = shown_ / 60.0;
    const double am = kPi / 2 - minutes / 60.0 * 2 * kPi, ah = kPi / 2 - hours / 12.0 * 2 * kPi;
    draw::Segment(c, cx, cy, cx + static_cast<float>(std::cos(ah)) * r * 0.5f, cy - static_cast<float>(std::sin(ah)) * r * 0.5f,
                  hand_, px * 2);
    // The minute hand stops short of the numbers, which it would cross.
    const float minuteHand = numbers_ ? 0.62f : 0.72f;
    draw::Segment(c, cx, cy, cx + static_cast<float>(std::cos(am)) * r * minuteHand,
                  cy - static_cast<float>(std::sin(am)) * r * minuteHand,
                  hand_, std::max(2, px * 3 / 2));
    draw::Disc(c, cx, cy, r * 0.07f, palette::kRed, palette::kInk, 2);
  }

 private:
  void DrawDigital(ui::Canvas& c, float w, float h) const {
    const float side = std::min(w, h);
    const float bh = std::min(h * 0.6f, w * 0.42f), bw = bh * 2.2f;
    const float x = (w - bw) / 2, y = (h - bh) / 2;
    draw::RoundBox(c, x, y, bw, bh, side * 0.08f, palette::kBlue, palette::kInk, 3);
    draw::RoundBox(c, x + bw * 0.07f, y + bh * 0.14f, bw * 0.86f, bh * 0.72f, side * 0.05f, palette::kNight, palette::kInk, 2);
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", hour_ % 24, minute_);
    draw::FittedText(c, text, x + bw * 0.1f, y + bh * 0.18f, bw * 0.8f, bh * 0.64f, digits_, true, 96);
  }

  ui::PicturePtr face_;
  double dialX_ = 0.5, dialY_ = 0.5, dialR_ = 0.4;
  bool numbers_ = true, digital_ = false;
  uint32_t hand_ = 0, digits_ = 0;
  int hour_ = 12, minute_ = 0;
  double shown_ = 0, from_ = 0, to_ = 0;  // minutes on the 12-hour dial
  int sweepMs_ = 0;
};

class WindowView : public StandIn {
 public:
  explicit WindowView(const MovieSpec& spec) : StandIn(spec) {
    for (int i = 0;; ++i) {
      const std::string line = spec.Text("frame" + std::to_string(i));
      if (line.empty()) break;
      const auto words = SplitWords(line);
      Sky sky;
      sky.color = words.empty() ? palette::kSky : ParseColor(words[0]).value_or(palette::kSky);
      if (words.size() > 1) sky.body = spec.Art(words[1]);
      if (words.size() > 3) {
        sky.x = std::strtod(words[2].c_str(), nullptr);
        sky.y = std::strtod(words[3].c_str(), nullptr);
      }
      sky.stars = words.size() > 4 && words[4] == "stars";
      skies_.push_back(sky);
    }
    star_ = spec.Art("star");
    if (skies_.empty()) skies_.push_back(Sky{});
  }

  int TotalFrames() const override { return static_cast<int>(skies_.size()); }
  bool Animates() const override { return false; }

  void Draw(const Movie& m, ui::Canvas& c, float w, float h) const override {
    const Sky& sky = skies_[static_cast<size_t>(std::clamp(m.FrameNum(), 0, TotalFrames() - 1))];
    const float side = std::min(w, h);
    const float border = side * 0.08f;
    draw::RoundBox(c, 0, 0, w, h, side * 0.06f, palette::kBrown, palette::kInk, 3);
    draw::Box(c, border, border, w - 2 * border, h - 2 * border, sky.color);
    if (sky.stars && star_) {
      // Stars clear of the cross bars.
      static constexpr float kStars[][2] = {{0.12f, 0.62f}, {0.4f, 0.2f}, {0.66f, 0.15f}, {0.88f, 0.3f}, {0.62f, 0.7f}, {0.36f, 0.78f}};
      for (const auto& s : kStars)
        draw::PictureAt(c, star_, border + (w - 2 * border) * s[0], border + (h - 2 * border) * s[1], side * 0.08f);
    }
    if (sky.body)
      draw::PictureAt(c, sky.body, border + (w - 2 * border) * static_cast<float>(sky.x),
                      border + (h - 2 * border) * static_cast<float>(sky.y), side * 0.32f);
    // The window's cross bars.
    const float bar = side * 0.035f;
    draw::Box(c, w / 2 - bar / 2, border, bar, h - 2 * border, palette::kBrown);
    draw::Box(c, border, h / 2 - bar / 2, w - 2 * border, bar, palette::kBrown);
  }

 private:
  struct Sky {
    uint32_t color = palette::kSky;
    ui::PicturePtr body;
    double x = 0.5, y = 0.3;
    bool stars = false;
  };
  std::vector<Sky> skies_;
  ui::PicturePtr star_;
};

}  // namespace

std::unique_ptr<StandIn> MakeClock(const MovieSpec& spec) { return std::make_unique<ClockMovie>(spec); }
std::unique_ptr<StandIn> MakeWindowView(const MovieSpec& spec) { return std::make_unique<WindowView>(spec); }

}  // namespace ard::movie
