#pragma once
// What a pupil reads and presses, measured as the default window shows it: the program's window
// plays a 1024 x 768 work area at 100 %, one pixel for 15 twips, a font's em at Size x 96 / 72
// pixels. A text a pupil reads is at least 14 pixels high, a key at least 28 pixels on each side.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/movie/Movie.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"

namespace ard::screentest {

constexpr int kReadablePixels = 14;
constexpr int kPressablePixels = 28;

inline int TextPixels(const ui::Control& c) { return ui::FontPixelSize(c.Font()); }
inline int TextPixels(double points) { return ui::FontPixelSize(ui::FontSpec{"Kestrova Sans Serif", points, true}); }
inline int Pixels(int twips) { return twips / ui::kTwipsPerPixel; }

// On the screen: the control and every container above it are visible.
inline bool Showing(const ui::Control& c) {
  for (const ui::Control* at = &c; at; at = at->Parent())
    if (!at->Visible()) return false;
  return true;
}

// The labels (with a caption) and boxes showing on `root` whose text is under `pixels` high,
// one "name(index) "text" N px" each: empty when every text there reads.
inline std::vector<std::string> SmallTexts(const ui::Control& root, int pixels = kReadablePixels) {
  std::vector<std::string> out;
  auto visit = [&](auto& self, const ui::Control& c) -> void {
    if (!c.Visible()) return;
    const bool label = dynamic_cast<const ui::Label*>(&c) && !c.Caption().empty();
    const bool box = dynamic_cast<const ui::TextBox*>(&c) != nullptr;
    if ((label || box) && TextPixels(c) < pixels)
      out.push_back(c.Name() + "(" + std::to_string(c.Index()) + ") \"" + (box ? c.Text() : c.Caption()) + "\" " +
                    std::to_string(TextPixels(c)) + " px");
    if (c.IsContainer())
      for (const ui::Control* child : static_cast<const ui::Container&>(c).Children()) self(self, *child);
  };
  if (Showing(root)) visit(visit, root);
  return out;
}

// The labels showing on `root` whose words do not fit them, as the painter lays them out: a
// label of a fixed size wraps at its width and shows only the lines its height holds. One
// "name(index) "text"" each: empty when nothing is cut.
inline std::vector<std::string> CutTexts(const ui::Control& root) {
  std::vector<std::string> out;
  auto visit = [&](auto& self, const ui::Control& c) -> void {
    if (!c.Visible()) return;
    const auto* label = dynamic_cast<const ui::Label*>(&c);
    if (label && !c.Caption().empty() && !label->AutoSize()) {  // an auto-sized label grows to its words
      const int border = label->BorderStyle() == 1 ? 2 * ui::kTwipsPerPixel : 0;
      const std::vector<std::string> lines = ui::WrapText(c.Font(), c.Caption(), std::max(1, c.Width() - border));
      bool cut = static_cast<int>(lines.size()) * ui::TextHeightTwips(c.Font()) > c.Height() - border;
      for (const std::string& line : lines) cut = cut || ui::TextWidthTwips(c.Font(), line) > c.Width() - border;
      if (cut) out.push_back(c.Name() + "(" + std::to_string(c.Index()) + ") \"" + c.Caption() + "\"");
    }
    if (c.IsContainer())
      for (const ui::Control* child : static_cast<const ui::Container&>(c).Children()) self(self, *child);
  };
  if (Showing(root)) visit(visit, root);
  return out;
}

// The boxes showing on `root` under `side` pixels across or down, one "name(index) W x H px"
// each: an answer box takes a click and shows its digits whole.
inline std::vector<std::string> SmallBoxes(const ui::Control& root, int side = kPressablePixels) {
  std::vector<std::string> out;
  auto visit = [&](auto& self, const ui::Control& c) -> void {
    if (!c.Visible()) return;
    if (dynamic_cast<const ui::TextBox*>(&c) && (Pixels(c.Width()) < side || Pixels(c.Height()) < side))
      out.push_back(c.Name() + "(" + std::to_string(c.Index()) + ") " + std::to_string(Pixels(c.Width())) + " x " +
                    std::to_string(Pixels(c.Height())) + " px");
    if (c.IsContainer())
      for (const ui::Control* child : static_cast<const ui::Container&>(c).Children()) self(self, *child);
  };
  if (Showing(root)) visit(visit, root);
  return out;
}

// The keys of a pad as the pupil sees them: the side of each key and the height of its label.
struct PadKeyLook {
  std::string key;
  int width = 0, height = 0, labelPixels = 0;
};
inline std::vector<PadKeyLook> PadKeys(const movie::Movie& pad) {
  std::vector<PadKeyLook> out;
  const std::vector<movie::MovieCaption> labels = pad.Captions();
  for (const movie::HotSpot& spot : pad.HotSpots()) {
    PadKeyLook k{spot.name, Pixels(spot.width), Pixels(spot.height), 0};
    for (const movie::MovieCaption& label : labels) {
      if (label.left < static_cast<float>(spot.left) || label.top < static_cast<float>(spot.top) ||
          label.left + label.width > static_cast<float>(spot.left + spot.width) ||
          label.top + label.height > static_cast<float>(spot.top + spot.height))
        continue;
      k.labelPixels = TextPixels(label.points);
    }
    out.push_back(std::move(k));
  }
  return out;
}

// The keys of `pad` under the smallest key side or label height: empty when every key is big enough.
inline std::vector<std::string> SmallKeys(const movie::Movie& pad, int side = kPressablePixels,
                                          int label = kReadablePixels) {
  std::vector<std::string> out;
  for (const PadKeyLook& k : PadKeys(pad))
    if (k.width < side || k.height < side || k.labelPixels < label)
      out.push_back(k.key + " " + std::to_string(k.width) + " x " + std::to_string(k.height) + " px, label " +
                    std::to_string(k.labelPixels) + " px");
  return out;
}

}  // namespace ard::screentest
