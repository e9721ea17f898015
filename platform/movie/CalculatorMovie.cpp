// The pocket calculator a screen shows beside its problem: it works on its own (the screen does
// not talk to it). Digits, the comma, + - x :, = and C; numbers are shown with a decimal comma,
// and the display's text is the movie's variable "display".
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/movie/Draw.h"
#include "platform/movie/Palette.h"
#include "platform/movie/StandIn.h"

namespace ard::movie {

namespace {

constexpr uint32_t kClearFace = Rgb(0xC0, 0x30, 0x4F);

constexpr const char* kKeys[] = {"7", "8", "9", ":", "4", "5", "6", "x", "1", "2", "3", "-", "C", "0", ",", "+", "="};
constexpr int kColumns = 4;
constexpr size_t kMaxDigits = 10;

class CalculatorMovie : public StandIn {
 public:
  explicit CalculatorMovie(const MovieSpec& spec)
      : StandIn(spec), body_(spec.Color("body", palette::kTeal)), keyFace_(spec.Color("face", palette::kWhite)) {}

  bool Animates() const override { return false; }

  void Draw(const Movie& m, ui::Canvas& c, float w, float h) const override {
    const float side = std::min(w, h);
    draw::RoundBox(c, 0, 0, w, h, side * 0.08f, body_, palette::kInk, 3);
    const Rect d = Display(w, h);
    draw::RoundBox(c, d.x, d.y, d.w, d.h, side * 0.04f, palette::kCream, palette::kInk, 2);
    const double pts = draw::FitFontSize("0000000000", d.w * 0.9f, d.h * 0.8f, true, 36);
    ui::FontSpec font;
    font.Size = pts;
    font.Bold = true;
    const float tw = static_cast<float>(ui::TextWidthTwips(font, display_));
    draw::CenteredText(c, display_, d.x + d.w * 0.95f - tw / 2, d.y + d.h / 2, pts, palette::kInk, true);
    for (size_t i = 0; i < std::size(kKeys); ++i) {
      const Rect r = KeyRect(i, w, h);
      const bool down = static_cast<int>(i) == pressed_;
      // The clear key is a red deep enough for white letters.
      const bool clear = std::string_view(kKeys[i]) == "C";
      const uint32_t face = std::string_view(kKeys[i]) == "=" ? palette::kOrange : clear ? kClearFace : keyFace_;
      draw::RoundBox(c, r.x, r.y, r.w, r.h, std::min(r.w, r.h) * 0.25f, down ? Tint(face, -0.15) : face, palette::kInk, 2);
      const std::string_view key = kKeys[i];
      const char* label = key == "x" ? "×" : key == "-" ? "−" : kKeys[i];
      draw::FittedText(c, label, r.x + r.w * 0.2f, r.y + r.h * 0.15f, r.w * 0.6f, r.h * 0.7f,
                       clear ? palette::kWhite : palette::kInk, true, 24);
    }
  }

  std::vector<HotSpot> HotSpots(const Movie& m) const override {
    std::vector<HotSpot> out;
    for (size_t i = 0; i < std::size(kKeys); ++i) {
      const Rect r = KeyRect(i, static_cast<float>(m.Width()), static_cast<float>(m.Height()));
      out.push_back(HotSpot{kKeys[i], static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w), static_cast<int>(r.h)});
    }
    return out;
  }

  bool MouseDown(Movie& m, float x, float y) override {
    pressed_ = KeyAt(m, x, y);
    return pressed_ >= 0;
  }
  bool MouseUp(Movie& m, float x, float y) override {
    const int key = pressed_;
    pressed_ = -1;
    if (key < 0) return false;
    if (KeyAt(m, x, y) == key) {
      Press(kKeys[key]);
      m.SetVariable("display", display_);  // its own variable, as a movie's are
    }
    return true;
  }

 private:
  struct Rect {
    float x, y, w, h;
  };
  Rect Display(float w, float h) const { return Rect{w * 0.08f, h * 0.06f, w * 0.84f, h * 0.16f}; }
  Rect KeyRect(size_t i, float w, float h) const {
    const int rows = 5;
    const float top = h * 0.26f, left = w * 0.08f, gw = w * 0.84f, gh = h * 0.68f;
    const float gap = std::min(gw, gh) * 0.04f;
    const float kw = (gw - gap * (kColumns - 1)) / kColumns, kh = (gh - gap * (rows - 1)) / rows;
    const float col = static_cast<float>(i % kColumns), row = static_cast<float>(i / kColumns);
    // "=" fills the last row.
    if (i == std::size(kKeys) - 1) return Rect{left, top + row * (kh + gap), gw, kh};
    return Rect{left + col * (kw + gap), top + row * (kh + gap), kw, kh};
  }
  int KeyAt(const Movie& m, float x, float y) const {
    for (size_t i = 0; i < std::size(kKeys); ++i) {
      const Rect r = KeyRect(i, static_cast<float>(m.Width()), static_cast<float>(m.Height()));
      if (x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h) return static_cast<int>(i);
    }
    return -1;
  }

  // The display holds kMaxDigits digits: a result is rounded to as many decimal places as its
  // whole part leaves room for (0,333333333), then written without trailing zeros.
  static std::string Show(double v) {
    if (!std::isfinite(v) || std::abs(v) >= 1e10) return "Lỗi";
    int whole = 1;
    for (double w = std::abs(v); w >= 10 && whole < static_cast<int>(kMaxDigits); w /= 10) ++whole;
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.*f", static_cast<int>(kMaxDigits) - whole, v);
    std::string s = buf;
    if (s.find('.') != std::string::npos) {
      while (!s.empty() && s.back() == '0') s.pop_back();
      if (!s.empty() && s.back() == '.') s.pop_back();
    }
    if (s == "-0") s = "0";
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
  }
  double Value() const {
    std::string s = display_;
    std::replace(s.begin(), s.end(), ',', '.');
    return std::strtod(s.c_str(), nullptr);
  }
  void Apply() {
    const double v = Value();
    double r = v;
    if (op_ == '+') r = acc_ + v;
    if (op_ == '-') r = acc_ - v;
    if (op_ == 'x') r = acc_ * v;
    if (op_ == ':') r = v == 0 ? NAN : acc_ / v;  // division by zero shows the error
    display_ = Show(r);
    acc_ = std::isfinite(r) ? r : 0;
  }
  void Press(std::string_view k) {
    if (k == "C") {
      display_ = "0";
      acc_ = 0;
      op_ = 0;
      fresh_ = true;
      return;
    }
    if (display_ == "Lỗi" && k != "C") {
      display_ = "0";
      op_ = 0;
      fresh_ = true;
    }
    if ((k[0] >= '0' && k[0] <= '9') || k == ",") {
      if (fresh_) {
        display_ = k == "," ? "0" : "";
        fresh_ = false;
      }
      if (k == "," && display_.find(',') != std::string::npos) return;
      if (display_ == "0" && k != ",") display_.clear();
      if (display_.size() < kMaxDigits) display_ += k;
      return;
    }
    // An operator or "=".
    if (!fresh_ || k == "=") Apply();
    op_ = k == "=" ? 0 : k[0];
    acc_ = Value();
    fresh_ = true;
  }

  uint32_t body_, keyFace_;
  std::string display_ = "0";
  double acc_ = 0;
  char op_ = 0;
  bool fresh_ = true;
  int pressed_ = -1;
};

}  // namespace

std::unique_ptr<StandIn> MakeCalculator(const MovieSpec& spec) { return std::make_unique<CalculatorMovie>(spec); }

}  // namespace ard::movie
