#pragma once
// The look shared by the boards of the geometry screens: where a board stands on the frame,
// their fonts, a clear label of the board, and the right edge that the next element of a line
// starts from.
#include <cstdint>
#include <utility>

#include "platform/ui/Control.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"
#include "shell/frame/ExerciseForm.h"
#include "shell/frame/ScreenLook.h"

namespace ard::geometry {

// A board that spans the frame starts under the score label (below the icons) and ends at the
// top of the button bar's plate, which the frame's background draws 486 of its 600 pixels down.
inline int BoardTopUnderScore(const ScreenFrame& frame) { return frame.lblMark.Top() + frame.lblMark.Height(); }
constexpr int kBarPlateTop = 7290;

inline ui::FontSpec BoardFont(double size, bool bold = true) {
  return {kScreenFace, size, bold, false, false, false};
}

inline void StyleBoardLabel(ui::Label& l, int left, int top, int width, int height, uint32_t colour,
                            ui::FontSpec font) {
  l.SetBackStyle(0);
  l.SetForeColor(colour);
  l.SetFont(std::move(font));
  l.Move(left, top, width, height);
}

// An answer box of the solution lines, hidden until its line is laid out.
inline void StyleAnswerBox(ui::TextBox& box, uint32_t back, uint32_t typed, double points) {
  box.SetBackColor(back);
  box.SetForeColor(typed);
  box.SetAlignment(ui::kAlignCenter);
  box.SetFont(BoardFont(points));
  box.SetVisible(false);
}

}  // namespace ard::geometry
