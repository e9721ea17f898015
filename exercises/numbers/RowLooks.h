#pragma once
// Own looks and text styles the number screens' design tables share.
#include "platform/movie/Palette.h"
#include "platform/ui/Label.h"
#include "shell/frame/ScreenLayout.h"

namespace ard::numbers {

// The blue frame, 3 pixels wide, around a board or a column; the rounded one.
void BlueFrame(ui::Control& shape, const LayoutRow& row);
void RoundedBlueFrame(ui::Control& shape, const LayoutRow& row);
// A board without its border.
inline constexpr TextStyle kBorderless{.border = 0};
// The night-blue panel with a border a problem is written on.
inline constexpr TextStyle kNightPanel{.back = movie::palette::kNight, .border = 1};
// A board pictures are dropped on (StyleBoardBox).
void DropBoard(ui::Control& box, const LayoutRow& row);
// An auto-sized label on a plain backing of `back`, fitted to its caption anew and then 4 pixels
// wider: the last letter's tail stays on the backing at every size.
void FitOnBacking(ui::Label& label, uint32_t back);

}  // namespace ard::numbers
