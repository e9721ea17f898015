#pragma once
// Own looks of the counting screens' design tables (LayoutRow's OwnLook): the paper the
// pictures are counted on, the green answer box and the centred answer label below it.
#include "shell/frame/ScreenLayout.h"

namespace ard::numbers {

// The light paper board, borderless or with its border.
void PaperBoard(ui::Control& box, const LayoutRow& row);
void FramedPaperBoard(ui::Control& box, const LayoutRow& row);
// The green answer box: centred bold text of the row's size in the row's colour.
void GreenAnswerBox(ui::Control& box, const LayoutRow& row);
// A transparent label centred in its rectangle: the row's size, colour and weight.
void CentredLabel(ui::Control& label, const LayoutRow& row);

}  // namespace ard::numbers
