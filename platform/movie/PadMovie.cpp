// The number pads (and the other key pads: signs, true/false, yes/no, weekdays, Roman letters,
// units, the choice of solution form). A grid of keys laid out from the table; a press on a key
// raises FSCommand with the key's text as both command and arguments.
//
// Table keys: keys (in reading order), columns, face, text (colours), panel (a rounded background
// behind the keys), label.<key>, face.<key>, text.<key> (a key's own look), span.<key> (how many
// columns a key is wide; a key that does not fit in what is left of a row starts the next),
// weight.<key> (how wide the key's column is against an ordinary one),
// columns.tall (the columns when the movie stands taller than it is wide), wrap (yes: a label
// with a blank takes two lines when that lets it be larger) and margin (the room left round a
// label, a fraction of the key's smaller side; 0.14 when not given).
#include <algorithm>
#include <cmath>

#include "platform/movie/Draw.h"
#include "platform/movie/Palette.h"
#include "platform/movie/StandIn.h"
#include "platform/ui/Fonts.h"

namespace ard::movie {

namespace {

struct Key {
  std::string command, label;
  uint32_t face = 0, text = 0;
  int span = 1;
  double weight = 1;  // the width of the key's column, against the others'
};

class PadMovie : public StandIn {
 public:
  explicit PadMovie(const MovieSpec& spec) : StandIn(spec) {
    const uint32_t face = spec.Color("face", palette::kYellow);
    const uint32_t text = spec.Color("text", palette::kInk);
    for (const std::string& k : SplitWords(spec.Text("keys"))) {
      Key key;
      key.command = k;
      key.label = spec.Text("label." + Lower(k), k);
      key.face = spec.Color("face." + Lower(k), face);
      key.text = spec.Color("text." + Lower(k), text);
      key.span = std::max(1, spec.Int("span." + Lower(k), 1));
      key.weight = std::clamp(spec.Number("weight." + Lower(k), 1.0), 0.5, 3.0);
      keys_.push_back(std::move(key));
    }
    const int columns = std::max(1, spec.Int("columns", static_cast<int>(keys_.size())));
    grids_[0] = Arrange(columns);
    grids_[1] = Arrange(std::max(1, spec.Int("columns.tall", columns)));
    panel_ = spec.Color("panel", draw::kNone);
    wrap_ = spec.Flag("wrap", false);
    margin_ = static_cast<float>(std::clamp(spec.Number("margin", 0.14), 0.0, 0.4));
  }

  bool Animates() const override { return false; }

  void Draw(const Movie& m, ui::Canvas& c, float w, float h) const override {
    if (panel_ != draw::kNone) draw::RoundBox(c, 0, 0, w, h, std::min(w, h) * 0.12f, panel_, palette::kInk, 2);
    Fit(w, h);
    for (size_t i = 0; i < keys_.size(); ++i) {
      const Cell r = CellOf(i, w, h);
      const Key& k = keys_[i];
      const bool down = static_cast<int>(i) == pressed_ && pressedInside_;
      const bool lit = static_cast<int>(i) == hover_ && !down;
      const float depth = Depth(r);
      const float radius = std::min(r.w, r.h - depth) * 0.22f;
      uint32_t face = k.face;
      if (lit) face = Tint(face, 0.25);
      if (down) face = Tint(face, -0.12);
      const float lift = down ? depth : 0.0f;
      draw::RoundBox(c, r.x, r.y + depth, r.w, r.h - depth, radius, Tint(k.face, -0.35));
      draw::RoundBox(c, r.x, r.y + lift, r.w, r.h - depth, radius, face, palette::kInk, 2);
      const Cell a = LabelArea(r);
      const Label& label = labels_[i];
      ui::FontSpec font;
      font.Size = label.points;
      font.Bold = true;
      const float lineH = static_cast<float>(ui::TextHeightTwips(font)) * kPitch;
      const float first = a.y + lift + a.h / 2 - lineH * static_cast<float>(label.lines.size() - 1) / 2;
      for (size_t n = 0; n < label.lines.size(); ++n)
        draw::CenteredText(c, label.lines[n], a.x + a.w / 2, first + lineH * static_cast<float>(n), label.points, k.text,
                           true);
    }
  }

  // Each key's label, at the size it is drawn, over the part of the face it may fill.
  std::vector<MovieCaption> Captions(const Movie&, float w, float h) const override {
    Fit(w, h);
    std::vector<MovieCaption> out;
    for (size_t i = 0; i < keys_.size(); ++i) {
      const Cell a = LabelArea(CellOf(i, w, h));
      MovieCaption c{"", labels_[i].points, keys_[i].text, keys_[i].face, false, a.x, a.y, a.w, a.h};
      for (const std::string& line : labels_[i].lines) c.text += (c.text.empty() ? "" : "\n") + line;
      out.push_back(std::move(c));
    }
    return out;
  }

  std::vector<HotSpot> HotSpots(const Movie& m) const override {
    std::vector<HotSpot> out;
    const float w = static_cast<float>(m.Width()), h = static_cast<float>(m.Height());
    for (size_t i = 0; i < keys_.size(); ++i) {
      const Cell r = CellOf(i, w, h);
      out.push_back(HotSpot{keys_[i].command, static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y)),
                            static_cast<int>(std::lround(r.w)), static_cast<int>(std::lround(r.h))});
    }
    return out;
  }

  bool MouseDown(Movie& m, float x, float y) override {
    pressed_ = KeyAt(m, x, y);
    pressedInside_ = pressed_ >= 0;
    return pressed_ >= 0;
  }
  bool MouseMove(Movie& m, float x, float y, bool held) override {
    const int at = KeyAt(m, x, y);
    bool changed = at != hover_;
    hover_ = at;
    if (pressed_ >= 0 && (at == pressed_) != pressedInside_) {
      pressedInside_ = at == pressed_;
      changed = true;
    }
    return changed;
  }
  bool MouseLeave(Movie&) override {
    const bool changed = hover_ >= 0;
    hover_ = -1;
    return changed;
  }
  bool MouseUp(Movie& m, float x, float y) override {
    const int key = pressed_;
    pressed_ = -1;
    pressedInside_ = false;
    if (key < 0) return false;
    if (KeyAt(m, x, y) == key) {
      const std::string text = keys_[static_cast<size_t>(key)].command;  // the handler may reload the pad
      m.RaiseCommand(text, text);
    }
    return true;
  }

 private:
  struct Cell {
    float x, y, w, h;
  };
  struct Label {
    std::vector<std::string> lines;
    double points = 0;
  };
  // Where each key stands in a grid of so many columns: keys fill the rows in reading order.
  struct Grid {
    int columns = 1, rows = 1;
    std::vector<int> row, column, span;
    std::vector<float> left;  // where each column starts, in widths of an even column; one more for the end
  };
  Grid Arrange(int columns) const {
    Grid g;
    g.columns = columns;
    int row = 0, column = 0;
    for (const Key& k : keys_) {
      const int span = std::min(k.span, columns);
      if (column + span > columns) {
        ++row;
        column = 0;
      }
      g.row.push_back(row);
      g.column.push_back(column);
      g.span.push_back(span);
      column += span;
    }
    g.rows = keys_.empty() ? 1 : row + 1;
    // A column is as wide as the widest of its keys asks, the whole shared out in proportion.
    std::vector<double> weight(static_cast<size_t>(columns), 1.0);
    for (size_t i = 0; i < keys_.size(); ++i)
      if (g.span[i] == 1) weight[static_cast<size_t>(g.column[i])] = std::max(weight[static_cast<size_t>(g.column[i])], keys_[i].weight);
    double total = 0;
    for (double w : weight) total += w;
    g.left.push_back(0);
    for (double w : weight) g.left.push_back(g.left.back() + static_cast<float>(w * columns / total));
    return g;
  }
  const Grid& GridFor(float w, float h) const { return grids_[h > w ? 1 : 0]; }
  static std::string Lower(std::string s) {
    for (char& ch : s)
      if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    return s;
  }
  static int LengthGroup(const std::string& s) {
    size_t chars = 0;
    for (unsigned char ch : s) chars += (ch & 0xC0) != 0x80;
    return chars <= 1 ? 0 : chars <= 3 ? 1 : 2;
  }
  // The step from one line of a label to the next, a fraction of the font's line height: the
  // second line's marks stand in the first's blank foot.
  static constexpr float kPitch = 0.8f;
  static float Depth(const Cell& r) { return std::max(static_cast<float>(ui::kTwipsPerPixel), std::min(r.w, r.h) / 14); }
  // The face of a key less its margins: where its label stands. Whatever the margin, a label
  // keeps clear of the key's outline: by its advance beside it, by the blank top and foot of its
  // lines above and below.
  Cell LabelArea(const Cell& r) const {
    const float depth = Depth(r), pad = std::min(r.w, r.h) * margin_;
    const float px = static_cast<float>(ui::kTwipsPerPixel);
    const float side = std::max(pad, 5 * px), end = std::max(pad, 4 * px);
    return Cell{r.x + side, r.y + end, r.w - 2 * side, r.h - depth - 2 * end};
  }
  // The largest size of a label in its area: on one line, or on two split at a blank (only
  // two lines when `twoLines`, for a label that has a blank).
  Label Fitted(const std::string& text, const Cell& a, bool twoLines = false) const {
    Label best{{text}, draw::FitFontSize(text, a.w, a.h, true, 28)};
    if (!wrap_) return best;
    bool split = false;
    for (size_t at = text.find(' '); at != std::string::npos; at = text.find(' ', at + 1)) {
      std::vector<std::string> two{text.substr(0, at), text.substr(at + 1)};
      const double points = std::min(draw::FitFontSize(two[0], a.w, a.h / (1 + kPitch), true, 28),
                                     draw::FitFontSize(two[1], a.w, a.h / (1 + kPitch), true, 28));
      if (points > best.points || (twoLines && !split)) {
        best = Label{std::move(two), points};
        split = true;
      }
    }
    return best;
  }
  // Labels of a like length share one size (single signs, short words, long words), so that a
  // row of keys reads evenly, and take two lines together when one of them does; measured once
  // per movie size.
  void Fit(float w, float h) const {
    if (w == fittedW_ && h == fittedH_) return;
    fittedW_ = w;
    fittedH_ = h;
    labels_.clear();
    bool split[3] = {false, false, false};
    for (size_t i = 0; i < keys_.size(); ++i) {
      labels_.push_back(Fitted(keys_[i].label, LabelArea(CellOf(i, w, h))));
      split[LengthGroup(keys_[i].label)] |= labels_.back().lines.size() > 1;
    }
    double group[3] = {28, 28, 28};
    for (size_t i = 0; i < keys_.size(); ++i) {
      const int g = LengthGroup(keys_[i].label);
      if (split[g] && labels_[i].lines.size() == 1) labels_[i] = Fitted(keys_[i].label, LabelArea(CellOf(i, w, h)), true);
      group[g] = std::min(group[g], labels_[i].points);
    }
    for (size_t i = 0; i < keys_.size(); ++i)
      labels_[i].points = std::min(labels_[i].points, group[LengthGroup(keys_[i].label)]);
  }
  Cell CellOf(size_t i, float w, float h) const {
    const Grid& g = GridFor(w, h);
    const float columns = static_cast<float>(g.columns), rows = static_cast<float>(g.rows);
    const float inset = panel_ != draw::kNone ? std::min(w, h) * 0.06f : 0.0f;
    const float gap = std::max(static_cast<float>(ui::kTwipsPerPixel) * 2, std::min(w / columns, h / rows) * 0.08f);
    const float cw = (w - 2 * inset - gap * (columns - 1)) / columns;
    const float ch = (h - 2 * inset - gap * (rows - 1)) / rows;
    const float span = static_cast<float>(g.span[i]);
    const auto column = static_cast<size_t>(g.column[i]);
    const float from = g.left[column], to = g.left[column + static_cast<size_t>(g.span[i])];
    return Cell{inset + from * cw + static_cast<float>(column) * gap, inset + static_cast<float>(g.row[i]) * (ch + gap),
                std::max(0.0f, (to - from) * cw + (span - 1) * gap), std::max(0.0f, ch)};
  }
  int KeyAt(const Movie& m, float x, float y) const {
    const float w = static_cast<float>(m.Width()), h = static_cast<float>(m.Height());
    for (size_t i = 0; i < keys_.size(); ++i) {
      const Cell r = CellOf(i, w, h);
      if (x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h) return static_cast<int>(i);
    }
    return -1;
  }

  std::vector<Key> keys_;
  Grid grids_[2];  // the movie wider than tall, and taller than wide
  uint32_t panel_ = draw::kNone;
  bool wrap_ = false;
  float margin_ = 0.14f;
  int hover_ = -1, pressed_ = -1;
  bool pressedInside_ = false;
  mutable float fittedW_ = -1, fittedH_ = -1;
  mutable std::vector<Label> labels_;
};

}  // namespace

std::unique_ptr<StandIn> MakePad(const MovieSpec& spec) { return std::make_unique<PadMovie>(spec); }

}  // namespace ard::movie
