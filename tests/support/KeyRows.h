#pragma once
// A table of a screen's key rules: each row sets the answer boxes' texts, puts the input in one
// box with its caret, types keys or presses pad keys, and says the texts after and where the
// input is then, with its caret.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing/Driver.h"
#include "platform/ui/TextBox.h"
#include "shell/frame/ExerciseForm.h"

namespace ard::screentest {

struct KeyRow {
  const char* what;
  std::vector<std::string> before;  // missing boxes are empty
  int box, caret;
  const char* keys;
  bool pad;  // the keys are pad keys, one a character
  std::vector<std::string> after;
  int current, caretAfter;
};

inline void ExpectKeyRows(ard::testing::Driver& driver, ScreenFrame& s, const std::vector<ui::TextBox*>& boxes,
                          const std::vector<KeyRow>& rows) {
  auto text = [](const std::vector<std::string>& texts, size_t i) { return i < texts.size() ? texts[i] : ""; };
  for (const KeyRow& r : rows) {
    SCOPED_TRACE(r.what);
    for (size_t i = 0; i < boxes.size(); ++i) boxes[i]->SetText(text(r.before, i));
    ui::TextBox& box = *boxes[static_cast<size_t>(r.box)];
    box.SetFocus();
    box.SetSelStart(r.caret);
    if (r.pad)
      for (const char* k = r.keys; *k; ++k) s.PadKey(std::string(1, *k));
    else
      driver.TypeHere(r.keys);
    for (size_t i = 0; i < boxes.size(); ++i) EXPECT_EQ(boxes[i]->Text(), text(r.after, i)) << "box " << i;
    EXPECT_EQ(s.CurrentBox, r.current);
    ui::TextBox& now = *boxes[static_cast<size_t>(r.current)];
    EXPECT_TRUE(now.HasFocus());
    EXPECT_EQ(now.SelStart(), r.caretAfter);
  }
}

// Types `keys` into `box` holding `text` with `length` characters selected from `start`; returns
// the box's text then.
inline std::string TypeOverSelection(ard::testing::Driver& driver, ui::TextBox& box, const std::string& text, int start,
                                     int length, const char* keys) {
  box.SetText(text);
  box.SetFocus();
  box.SetSelStart(start);
  box.SetSelLength(length);
  driver.TypeHere(keys);
  return box.Text();
}

}  // namespace ard::screentest
