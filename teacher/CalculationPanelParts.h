#pragma once
// What the panels of the calculation data dialog share: their message label, borderless groups,
// option pairs and inner boxes, the key filters of their number boxes, the drop-down lists, how
// a list entry is picked and read, and the pictures they borrow from the screen under the dialog.
#include <cstdint>
#include <string_view>

#include "platform/ui/App.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/Lists.h"
#include "platform/ui/Picture.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "teacher/DialogControls.h"
#include "teacher/PanelDialog.h"

namespace ard::teacher::calculation {

// A drop-down list, its entries added by the panel.
inline void DropDown(ui::ComboBox& c, int left, int top, int width) {
  c.Move(left, top, width, controls::kRowHeight);
  c.SetFontSize(11);
  c.SetStyle(2);
}

// The four operations, numbered 1 to 4.
inline void OperationList(ui::ComboBox& c, int left, int top) {
  controls::List(c, left, top, 2500, {"Phép cộng(+)", "Phép trừ(-)", "Phép nhân(x)", "Phép chia(:)"});
}

// A panel's message label: "Chú ý" until a message comes.
inline void MessageLabel(ui::Label& l, int left, int top, int width, int height) {
  controls::PlainLabel(l, left, top, width, height);
  l.SetWordWrap(true);
  l.SetForeColor(controls::kRefusalInk);
  l.SetCaption("Chú ý");
}

inline void Group(ui::Frame& f, int left, int top, int width, int height, std::string_view caption = {}) {
  f.Move(left, top, width, height);
  f.SetCaption(caption);
  f.SetBorderStyle(0);
}

// Two options side by side in a borderless group.
inline void OptionPair(ui::Frame& group, ui::ControlArray<ui::OptionButton>& options, int left, int top,
                       std::string_view first, std::string_view second) {
  Group(group, left, top, 3400, 400);
  controls::Option(options.Add(0), 0, 0, 1500, first);
  controls::Option(options.Add(1), 1600, 0, 1500, second);
}

// A borderless box across the whole panel, for a row that is shown or hidden as one.
inline void Inner(ui::PictureBox& p, int top, int height) {
  p.Move(0, top, kPanelWidth, height);
  p.SetBorderStyle(0);
}

// Digits and the decimal marks "," and ".", Backspace always: a mark typed into a box of whole
// numbers stays there for the check to refuse by name, never dropped so that "2,5,5" reads 255.
inline void MarkedDigits(ui::TextBox& b) {
  b.KeyPress = [](int, int& key) {
    if (key != ui::VK_BACK && !controls::IsDigitKey(key) && key != ',' && key != '.') key = 0;
  };
}

// Backspace always; a digit or a decimal mark only while the box has room, shown in magenta;
// nothing else. The mark stays for the check to refuse, never dropped so that "2,5,5" reads 255.
inline void GuardedDigits(ui::TextBox& b) { controls::NumberFilter(b, ",."); }

// Shown on the screen: the control and every container up to the dialog are visible.
inline bool Shown(const ui::Control& c) {
  for (const ui::Control* p = &c; p; p = p->Parent())
    if (!p->Visible()) return false;
  return true;
}

// The number of the chosen entry, as the panels keep it; 0 when none is chosen.
inline int16_t ListNumber(const ui::ComboBox& c) { return static_cast<int16_t>(controls::ChosenNumber(c)); }

// Selects entry `i`, running its click even when it was selected already.
inline void Select(ui::ComboBox& c, int i) {
  if (c.ListIndex() == i && c.Click)
    c.Click(c.Index());
  else
    c.SetListIndex(i);
}

// A picture of the screen under the dialog, when that screen is open.
inline ui::PicturePtr ScreenPicture(std::string_view screen, const char* image, int index = -1) {
  for (ui::Form* f : ui::App::Get().Forms())
    if (f->Name() == screen)
      if (const ui::Image* found = f->Find<ui::Image>(image, index)) return found->Picture();
  return {};
}

}  // namespace ard::teacher::calculation
