#pragma once
// What the two expression screens (numbers only, and with letters) share: the look of their
// answer boxes and labels (as the looks of their design tables' rows), their frame settings and
// the keys their boxes take.
#include <cstdint>

#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"
#include "shell/frame/ExerciseForm.h"
#include "shell/frame/ScreenLayout.h"
#include "shell/frame/ScreenLook.h"

namespace ard::expr {

inline constexpr uint32_t kBoxBack = 32768;       // &H8000, dark green
inline constexpr uint32_t kTypedText = 12648447;  // &HC0FFFF
inline constexpr uint32_t kWrongText = 12632319;  // &HC0C0FF
inline constexpr uint32_t kHintText = 12648384;   // &HC0FFC0
inline constexpr uint32_t kWhiteText = 16777215;

// An auto-sized transparent label in the serif face (the instructions and headings).
inline void SerifLabel(ui::Control& c, const LayoutRow& row) {
  StyleLabel(dynamic_cast<ui::Label&>(c), ui::FontSpec{kSerifFace, row.size, row.bold}, row.colour);
}
// A transparent label of fixed size in the screens' face, its text centred (the "=" signs).
inline void CentredLook(ui::Control& c, const LayoutRow& row) {
  auto& label = dynamic_cast<ui::Label&>(c);
  label.SetBackStyle(0);
  label.SetForeColor(row.colour);
  label.SetFont({kScreenFace, row.size, row.bold});
  label.SetAlignment(ui::kAlignCenter);
}
// An answer box: centred text on the boxes' dark green.
inline void BoxLook(ui::Control& c, const LayoutRow& row) {
  auto& box = dynamic_cast<ui::TextBox&>(c);
  box.SetBackColor(kBoxBack);
  box.SetForeColor(row.colour);
  box.SetFont({kScreenFace, row.size, row.bold});
  box.SetAlignment(ui::kAlignCenter);
}

inline FrameConfig ExpressionFrameConfig() {
  return {.background = 3, .padMovie = "SoDauNgang.swf", .wrongColor = kWrongText};
}

}  // namespace ard::expr
