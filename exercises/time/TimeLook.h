#pragma once
// Looks the clock and calendar screens give their controls through their layout tables.
#include <cstdint>

#include "platform/movie/Palette.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "shell/frame/ScreenLayout.h"
#include "shell/frame/ScreenLook.h"

namespace ard::clock {

// An answer box on `back`, its text in the row's colour, in the screens' bold face at the row's size.
template <uint32_t back>
void FilledBox(ui::Control& c, const LayoutRow& row) {
  auto& box = dynamic_cast<ui::TextBox&>(c);
  box.SetBackColor(back);
  box.SetForeColor(row.colour);
  box.SetFont({kScreenFace, row.size, true});
}

}  // namespace ard::clock
