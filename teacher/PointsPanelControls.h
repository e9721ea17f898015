#pragma once
// Control set-up shared by the number, word-problem and operation panels of the points dialog:
// an option frame with its caption, and the key filter of their number boxes.
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/ui/Buttons.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "teacher/DialogControls.h"

namespace ard::teacher::controls {

inline void CaptionedFrame(ui::Frame& f, int left, int top, int width, int height, std::string_view caption) {
  f.Move(left, top, width, height);
  f.SetCaption(caption);
  f.SetFontSize(11);
}

// An option of a stacked group, a little lower than a list row.
inline void OptionRow(ui::OptionButton& o, int left, int top, int width, std::string_view caption) {
  Option(o, left, top, width, caption);
  o.SetHeight(270);
}

inline void PanelButton(ui::CommandButton& b, int left, int top, int width, std::string_view caption) {
  b.Move(left, top, width, 400);
  b.SetFontSize(11);
  b.SetCaption(caption);
}

// The captions of a crowded panel one point smaller: every control inside `c` but the boxes.
inline void SmallerCaptions(ui::Container& c) {
  for (ui::Control* child : c.Children()) {
    if (!dynamic_cast<ui::TextBox*>(child)) child->SetFontSize(10);
    if (child->IsContainer()) SmallerCaptions(static_cast<ui::Container&>(*child));
  }
}

// Digits (and the `extra` characters) and Backspace; a key beyond the box's length is dropped.
// An accepted key puts the caret at the end and, with an `ink`, shows the text in it.
inline void NumberKeys(ui::TextBox& b, std::optional<uint32_t> ink, std::string_view extra = {}) {
  b.KeyPress = [&b, ink, extra](int, int& key) {
    if (key == ui::VK_BACK) return;
    const bool accepted =
        IsDigitKey(key) || (key > 0 && key < 128 && extra.find(static_cast<char>(key)) != std::string_view::npos);
    if (!accepted || (b.MaxLength() > 0 && static_cast<int>(b.Text().size()) >= b.MaxLength())) {
      key = 0;
      return;
    }
    if (ink) b.SetForeColor(*ink);
    b.SetSelStart(static_cast<int>(b.Text().size()));
  };
}

}  // namespace ard::teacher::controls
