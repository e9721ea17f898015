#pragma once
// Own looks the number screens' design tables share (LayoutRow's OwnLook).
#include "shell/frame/ScreenLayout.h"

namespace ard::numbers {

// The blue frame, 3 pixels wide, around a board or a column; the rounded one.
void BlueFrame(ui::Control& shape, const LayoutRow& row);
void RoundedBlueFrame(ui::Control& shape, const LayoutRow& row);
// The night-blue panel with a border a problem is written on.
void NightPanel(ui::Control& box, const LayoutRow& row);
// A board pictures are dropped on (StyleBoardBox).
void DropBoard(ui::Control& box, const LayoutRow& row);

}  // namespace ard::numbers
