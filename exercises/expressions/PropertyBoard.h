#pragma once
// The look shared by the screens on the properties of the operations, as the looks of their
// design tables' rows: a dark board (Look::DarkBoard) with a yellow serif heading (SerifLabel,
// kHeadingText), a white instruction that wraps, the statement in bold white with its answer
// boxes in dark green.
#include <cstdint>
#include <string>

#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"
#include "shell/frame/ExerciseForm.h"
#include "shell/frame/ScreenLayout.h"
#include "shell/frame/ScreenLook.h"

namespace ard::props {

inline constexpr uint32_t kHeadingText = 65535;  // &HFFFF
inline constexpr double kHeadingPoints = 20.25;

// The heading's caption: fitted to it, then a little wider (the serif heading grows by more than
// the scale when it is drawn large: its pixel size rounds up, its letters hint wider, and it
// would lose the tail of its last letter).
void CaptionHeading(ui::Label& heading, const std::string& caption);
// The instruction line: a long one wraps to a second line.
void InstructionLook(ui::Control& task, const LayoutRow& row);
// A label of the statement in `colour`, and an answer box: bold white in the screens' face, the
// boxes centred on dark green.
constexpr TextStyle StatementText(uint32_t colour) {
  return {.face = kScreenFace, .size = 18, .fore = colour, .transparent = true, .autoSize = true};
}
// The boxes' green, &H5000: a shade darker than &H8000, so that a wrong box's silver keeps its contrast.
inline constexpr uint32_t kBoxBack = 20480;
inline constexpr TextStyle kAnswerBox{
    .face = kScreenFace, .size = 18, .fore = 16777215, .back = kBoxBack, .alignment = ui::kAlignCenter};

// Hides the statement's labels, its answer boxes and their solution labels until a problem
// places them.
void HideStatement(ui::ControlArray<ui::Label>& labels, ui::ControlArray<ui::TextBox>& boxes,
                   ui::ControlArray<ui::Label>& solutions);

inline constexpr uint32_t kStatementText = 16777215;  // &HFFFFFF

// The rows of the design tables for statement label i, answer box k and solution label j (in
// `colour`), all placed when a problem is drawn.
constexpr LayoutRow StatementRow(int i) { return {"lblda", i, 0, 0, kKeep, kKeep, StatementText(kStatementText)}; }
constexpr LayoutRow BoxRow(int k) { return {"TxtNum", k, 0, 0, 300, 555, kAnswerBox}; }
constexpr LayoutRow SolutionRow(int j, uint32_t colour) {
  return {"LblDaD", j, 0, 0, kKeep, kKeep, StatementText(colour)};
}

// The frame of these screens: the black ground and the number pad, the given picture set and
// colour of a wrong box. Without the solution setting a wrong check shows no feedback: the
// marked boxes are the sign.
FrameConfig PropertyFrameConfig(int pictureSet, uint32_t wrongColor);

}  // namespace ard::props
