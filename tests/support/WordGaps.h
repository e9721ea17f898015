#pragma once
// Words on one line a pupil reads as two: between a shown text and the texts beside it on its
// line, a blank of the later one's font at least.
#include <string>
#include <vector>

#include "platform/ui/Fonts.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "tests/support/FrameGeometry.h"

namespace ard::screentest {

// The shown labels of `form` on the line of `word` (sharing half the height of the lower one)
// with less than a blank between it and them: "name(index)" each.
inline std::vector<std::string> TooClose(const ui::Form& form, const ui::Label& word) {
  std::vector<std::string> out;
  const FormRect w = RectOf(word);
  for (ui::Control* c : form.AllControls()) {
    auto* other = ui::As<ui::Label>(c);
    if (!other || other == &word || !other->IsShown() || other->Caption().empty()) continue;
    const FormRect o = RectOf(*other);
    const int shared = std::min(w.b, o.b) - std::max(w.t, o.t);
    if (shared * 2 < std::min(w.b - w.t, o.b - o.t)) continue;
    const bool before = o.r <= w.l + (w.r - w.l) / 2;
    const ui::Label& later = before ? word : *other;
    const int gap = before ? w.l - o.r : o.l - w.r;
    if (gap < ui::TextWidthTwips(later.Font(), " ")) out.push_back(other->Name() + "(" + std::to_string(other->Index()) + ")");
  }
  return out;
}

}  // namespace ard::screentest
