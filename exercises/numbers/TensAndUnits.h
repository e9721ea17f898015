#pragma once
// The tens rods and unit cubes that the reading and place-value screens draw beside a number
// below a hundred: element 0 of each array is designed in place, the others are loaded for each
// problem and unloaded before the next.
#include "platform/ui/ControlArray.h"
#include "platform/ui/PictureBox.h"

namespace ard::numbers {

// Hides element 0 of both arrays and unloads every other element.
void ClearTensAndUnits(ui::ControlArray<ui::Image>& rods, ui::ControlArray<ui::Image>& cubes);

// Shows `tens` rods from element 0's place, at firstRodLeft, each next one 100 twips after the
// one before, and `units` cubes from their element 0, each next 200 after; the pictures are
// Common\AnhDem\100x100\<set>chuc.gif and <set>donvi.gif.
void DrawTensAndUnits(ui::ControlArray<ui::Image>& rods, ui::ControlArray<ui::Image>& cubes, int tens, int units,
                      int set, int firstRodLeft);

}  // namespace ard::numbers
