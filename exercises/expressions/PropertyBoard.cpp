/*
 * Sets the colours, fonts, sizes and visibility of controls that the property screens hand in, and
 * builds their frame settings, keeping no state of its own.
 */
#include "exercises/expressions/PropertyBoard.h"

#include "platform/ui/TextBox.h"
#include "shell/frame/ScreenLook.h"

namespace ard::props {
namespace {
constexpr uint32_t kWhiteText = 16777215;  // &HFFFFFF
}  // namespace

FrameConfig PropertyFrameConfig(int pictureSet, uint32_t wrongColor) {
  return {.background = 0,
          .padMovie = "mangso.swf",
          .pictureSet = pictureSet,
          .wrongColor = wrongColor,
          .wrongFeedbackWithSolutionOnly = true};
}

void HideStatement(ui::ControlArray<ui::Label>& labels, ui::ControlArray<ui::TextBox>& boxes,
                   ui::ControlArray<ui::Label>& solutions) {
  for (ui::Label& l : labels) l.SetVisible(false);
  for (ui::TextBox& box : boxes) box.SetVisible(false);
  for (ui::Label& l : solutions) l.SetVisible(false);
}

void CaptionHeading(ui::Label& heading, const std::string& caption) {
  heading.SetCaption(caption);
  // Automatic sizing ends before the width is set by hand; the last line then adds a fortieth, so
  // a width of 400 becomes 410.
  heading.SetAutoSize(false);
  heading.SetWidth(heading.Width() + heading.Width() / 40);
}

void InstructionLook(ui::Control& c, const LayoutRow&) {
  // The row's control must be a label: the reference cast throws std::bad_cast for another kind.
  auto& task = dynamic_cast<ui::Label&>(c);
  task.SetBackStyle(0);
  task.SetForeColor(kWhiteText);
  task.SetFont({kScreenFace, 13.5f, true});
  task.SetWordWrap(true);
  task.SetAutoSize(true);
}

}  // namespace ard::props
