#pragma once
// The look shared by the screens on the properties of the operations: a dark board with a
// yellow heading, a white instruction that wraps, the statement in bold white with its answer
// boxes in dark green.
#include <cstdint>
#include <string>

#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"

namespace ard::props {

// The board (placed by the screen) and its heading, under the frame's title strip.
void DesignBoard(ui::PictureBox& board, ui::Label& heading, const std::string& caption);
// The instruction line: a long one wraps to a second line.
void DesignInstruction(ui::Label& task);
// A hidden label of the statement in `color`.
void DesignStatementLabel(ui::Label& label, uint32_t color);
// A hidden answer box.
void DesignAnswerBox(ui::TextBox& box);

}  // namespace ard::props
