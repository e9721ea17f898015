#pragma once
// What the panels of the time, money and number dialog share: the key filters of their number
// boxes (digits, a decimal mark and Backspace pass, every other key, Enter too, is dropped; the
// box's length stops a key typed into a full box), how a box is read, and their bold headings.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ui/Color.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"
#include "teacher/DialogControls.h"

namespace ard::teacher {

// A digit, or a decimal mark: a mark stays in the box for the check to refuse, never dropped so
// that a typed 2,5 reads 25.
inline bool NumberKey(int key) { return controls::IsDigitKey(key) || key == ',' || key == '.'; }

// Digits and a decimal mark.
inline void DigitKeys(ui::TextBox& b) {
  b.KeyPress = [](int, int& key) {
    if (key != ui::VK_BACK && !NumberKey(key)) key = 0;
  };
}

// Digits and a decimal mark; an accepted key puts the box back in the window-text colour (after a
// box was marked).
inline void PlainDigitKeys(ui::TextBox& b) {
  b.KeyPress = [&b](int, int& key) {
    if (key == ui::VK_BACK) return;
    if (!NumberKey(key)) {
      key = 0;
      return;
    }
    b.SetForeColor(ui::kColorWindowText);
  };
}

// The leading whole number of a text ("" and "x" read 0; a very long one stays very large).
inline int64_t LeadingWhole(const std::string& text) {
  int64_t v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    if (v < 1000000000000LL) v = v * 10 + (c - '0');
  }
  return v;
}

// Digits only, leading zeros allowed, at least one.
inline bool AllDigits(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

inline void Heading(ui::Label& l, int left, int top, int width, std::string_view caption) {
  controls::PlainLabel(l, left, top, width, caption);
  l.SetFontBold(true);
}

}  // namespace ard::teacher
