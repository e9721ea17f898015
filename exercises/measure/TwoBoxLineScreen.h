#pragma once
// The conversion screens whose answer is one line with one or two boxes, the second shown only
// when the line needs it (frmChangeTimeUnit, frmchangeUnit). The boxes are the frame's answer
// boxes 0 and 1, both of the kind the screen gives (its keys go in at the end of the text, a full
// first box hands a key on to the second). Right arrow at the end of the first box and Left arrow
// at the start of the second walk between them. A hint writes the expected text into the current
// box in the hint colour and goes on to the second box when it is shown.
#include <cstdint>
#include <string>

#include "platform/ui/TextBox.h"
#include "shell/frame/ExerciseForm.h"
#include "shell/frame/ScreenLook.h"

namespace ard::measure {

class TwoBoxLineScreen : public ExerciseForm {
 protected:
  struct LineRules {
    uint32_t hintColor = kNormalText;  // the colour of the text a hint writes
  };
  TwoBoxLineScreen(std::string name, FrameConfig config, LineRules rules);
  // The line's boxes: the frame's answer boxes of `kind`, in the normal colour, their arrows and
  // focus wired.
  void BindBoxes(ui::TextBox& first, ui::TextBox& second, const BoxKind& kind);
  ui::TextBox& BoxAt(int box) { return box == 0 ? *first_ : *second_; }
  void MoveToBox(int box, bool caretAtEnd);
  void RevealHint() override;

 private:
  void Box_KeyDown(int box, int& keyCode);

  LineRules rules_;
  ui::TextBox* first_ = nullptr;
  ui::TextBox* second_ = nullptr;
};

}  // namespace ard::measure
