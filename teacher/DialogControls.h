#pragma once
// How the teacher dialogs set up their controls: labels, boxes, lists and options in the
// dialogs' one font, panels at their place, and the key filters of the number boxes. A panel's
// fixed places stand in one table of LayoutRow (shell/frame/ScreenLayout.h) whose rows take the
// looks below, applied with ApplyLayout on the dialog; the helpers that take a place serve the
// places a panel computes.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "platform/ui/Buttons.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/Lists.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "shell/frame/ScreenLayout.h"
#include "shell/frame/ScreenLook.h"

namespace ard::teacher::controls {

inline constexpr int kBoxHeight = 375, kRowHeight = 360, kLabelHeight = 300;
inline constexpr uint32_t kRefusalInk = 0x0000C0;  // dark red
inline constexpr uint32_t kPassedInk = 0x008000;   // dark green: a check that passed
inline constexpr uint32_t kTypedInk = 0xFF00FF;    // magenta: what the teacher typed

// The looks of the rows: a transparent label in the dialogs' font; the same for the panel's
// refusals, word-wrapped in the refusal ink and hidden until one comes; a number box; a drop-down
// list; a button or option in the dialogs' font; a borderless panel hidden until its mode shows it.
inline void PlainText(ui::Control& c, const LayoutRow& row) {
  auto& l = RowAs<ui::Label>(c, row);
  l.SetBackStyle(0);
  l.SetFontSize(11);
}
inline void RefusalText(ui::Control& c, const LayoutRow& row) {
  PlainText(c, row);
  auto& l = static_cast<ui::Label&>(c);
  l.SetWordWrap(true);
  l.SetForeColor(kRefusalInk);
  l.SetVisible(false);
}
inline void NumberBox(ui::Control& c, const LayoutRow& row) { RowAs<ui::TextBox>(c, row).SetFontSize(12); }
inline void DropList(ui::Control& c, const LayoutRow& row) {
  auto& list = RowAs<ui::ComboBox>(c, row);
  list.SetFontSize(11);
  list.SetStyle(2);
}
inline void DialogFont(ui::Control& c, const LayoutRow&) { c.SetFontSize(11); }
inline void PanelBox(ui::Control& c, const LayoutRow& row) {
  auto& p = RowAs<ui::PictureBox>(c, row);
  p.SetBorderStyle(0);
  p.SetVisible(false);
}

// Entries for a list, numbered 1, 2, ... in their order.
inline void AddNumbered(ui::ComboBox& c, std::initializer_list<std::string_view> items) {
  int value = 1;
  for (std::string_view item : items) {
    c.AddItem(item);
    c.SetItemData(c.NewIndex(), value++);
  }
}

// Entries for a list with their own numbers.
inline void AddEntries(ui::ComboBox& c, std::initializer_list<std::pair<std::string_view, int>> items) {
  for (const auto& [text, value] : items) {
    c.AddItem(text);
    c.SetItemData(c.NewIndex(), value);
  }
}

inline void PlainLabel(ui::Label& l, int left, int top, int width, int height, std::string_view caption = {}) {
  l.SetBackStyle(0);
  l.SetFontSize(11);
  l.Move(left, top, width, height);
  if (!caption.empty()) l.SetCaption(caption);
}

inline void PlainLabel(ui::Label& l, int left, int top, int width, std::string_view caption = {}) {
  PlainLabel(l, left, top, width, kLabelHeight, caption);
}

// A label for the panel's refusals, hidden until one comes.
inline void RefusalLabel(ui::Label& l, int left, int top, int width, int height) {
  PlainLabel(l, left, top, width, height);
  l.SetWordWrap(true);
  l.SetForeColor(kRefusalInk);
  l.SetVisible(false);
}

// A check's verdict in its message label: a pass in green, a refusal in the refusal ink.
inline void ShowVerdict(ui::Label& l, bool passed, std::string_view text) {
  l.SetForeColor(passed ? kPassedInk : kRefusalInk);
  l.SetCaption(text);
  l.SetVisible(true);
}

inline void Box(ui::TextBox& b, int left, int top, int width, int maxLength) {
  b.Move(left, top, width, kBoxHeight);
  b.SetFontSize(12);
  b.SetMaxLength(maxLength);
}

// A drop-down list whose entries carry the numbers 1, 2, ... in their order.
inline void List(ui::ComboBox& c, int left, int top, int width, std::initializer_list<std::string_view> items) {
  c.Move(left, top, width, kRowHeight);
  c.SetFontSize(11);
  c.SetStyle(2);
  AddNumbered(c, items);
}

// The number the chosen entry carries; `none` while no entry is chosen.
inline int ChosenNumber(const ui::ComboBox& c, int none = 0) {
  return c.ListIndex() < 0 ? none : c.ItemData(c.ListIndex());
}

// A drop-down list of entries with their own numbers.
inline void NumberedList(ui::ComboBox& c, int left, int top, int width,
                 std::initializer_list<std::pair<std::string_view, int>> items) {
  c.Move(left, top, width, kRowHeight);
  c.SetFontSize(11);
  c.SetStyle(2);
  AddEntries(c, items);
}

inline void Button(ui::CommandButton& b, int left, int top, int width, std::string_view caption, int height = 450) {
  b.Move(left, top, width, height);
  b.SetCaption(caption);
  b.SetFontSize(11);
}

inline void Option(ui::OptionButton& o, int left, int top, int width, std::string_view caption) {
  o.Move(left, top, width, kRowHeight);
  o.SetFontSize(11);
  o.SetCaption(caption);
}

// A panel of the dialog, hidden until its mode shows it.
inline void Panel(ui::PictureBox& p, int left, int top, int width, int height) {
  p.Move(left, top, width, height);
  p.SetBorderStyle(0);
  p.SetVisible(false);
}

using ard::IsDigitKey;  // the screens' digit test, for the number boxes below

// Digits (and the extra characters) and Backspace only; a typed digit shows in magenta.
inline void DigitsOnly(ui::TextBox& b, std::string_view extra = {}) {
  b.KeyPress = [&b, extra](int, int& key) {
    if (key == ui::VK_BACK) return;
    if (!IsDigitKey(key) && !(key > 0 && key < 128 && extra.find(static_cast<char>(key)) != extra.npos)) {
      key = 0;
      return;
    }
    b.SetForeColor(kTypedInk);
  };
}

// Digits (and the extra characters) up to the box's length, shown in magenta; Backspace always.
inline void NumberFilter(ui::TextBox& b, std::string_view extra) {
  b.KeyPress = [&b, extra](int, int& key) {
    if (key == ui::VK_BACK) return;
    const bool accepted = IsDigitKey(key) || (key > 0 && key < 128 && extra.find(static_cast<char>(key)) != extra.npos);
    if (!accepted || static_cast<int>(b.Text().size()) >= b.MaxLength()) {
      key = 0;
      return;
    }
    b.SetForeColor(kTypedInk);
  };
}

}  // namespace ard::teacher::controls
