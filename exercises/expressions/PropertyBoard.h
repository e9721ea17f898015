#pragma once
// The look shared by the screens on the properties of the operations, as the looks of their
// design tables' rows: a dark board (Look::DarkBoard) with a yellow serif heading (SerifLabel,
// kHeadingText), a white instruction that wraps, the statement in bold white with its answer
// boxes in dark green.
#include <cstdint>
#include <string>

#include "platform/ui/Label.h"
#include "shell/frame/ScreenLayout.h"

namespace ard::props {

inline constexpr uint32_t kHeadingText = 65535;  // &HFFFF
inline constexpr double kHeadingPoints = 20.25;

// The heading's caption: fitted to it, then a little wider (the serif heading grows by more than
// the scale when it is drawn large: its pixel size rounds up, its letters hint wider, and it
// would lose the tail of its last letter).
void CaptionHeading(ui::Label& heading, const std::string& caption);
// The instruction line: a long one wraps to a second line.
void InstructionLook(ui::Control& task, const LayoutRow& row);
// A label of the statement, in the row's colour.
void StatementLook(ui::Control& label, const LayoutRow& row);
// An answer box.
void AnswerBoxLook(ui::Control& box, const LayoutRow& row);

}  // namespace ard::props
