#include "exercises/measure/TwoBoxLineScreen.h"

#include <utility>

#include "exercises/measure/MeasureLook.h"
#include "platform/ui/Keys.h"

namespace ard::measure {

TwoBoxLineScreen::TwoBoxLineScreen(std::string name, FrameConfig config, LineRules rules)
    : ExerciseForm(std::move(name), std::move(config)), rules_(rules) {}

void TwoBoxLineScreen::BindBoxes(ui::TextBox& first, ui::TextBox& second) {
  first_ = &first;
  second_ = &second;
  first.KeyPress = [this](int, int& k) { Box_KeyPress(0, k); };
  second.KeyPress = [this](int, int& k) { Box_KeyPress(1, k); };
  first.KeyDown = [this](int, int& k, int) { Box_KeyDown(0, k); };
  second.KeyDown = [this](int, int& k, int) { Box_KeyDown(1, k); };
  first.GotFocus = [this](int) { CurrentBox = 0; };
  second.GotFocus = [this](int) { CurrentBox = 1; };
  AnswerBoxes = {&first, &second};
  AnswerForeColor = kNormalText;
}

void TwoBoxLineScreen::MoveToBox(int box, bool caretAtEnd) {
  CurrentBox = box;
  FocusAt(BoxAt(box), caretAtEnd);
}

void TwoBoxLineScreen::RevealHint() {
  ui::TextBox& box = BoxAt(CurrentBox);
  box.SetForeColor(rules_.hintColor);
  box.SetText(ExpectedAnswers[static_cast<size_t>(CurrentBox)]);
  if (CurrentBox == 0 && second_->Visible()) CurrentBox = 1;
  MoveToBox(CurrentBox, true);
}

void TwoBoxLineScreen::Box_KeyPress(int box, int& keyAscii) {
  CurrentBox = box;
  if (HoldKey(keyAscii, KeyWait::AfterCheck)) return;  // after a check
  if (keyAscii == ui::VK_BACK) return;
  if (!IsDigitKey(keyAscii) && !(rules_.comma && keyAscii == ',')) {
    keyAscii = 0;
    return;
  }
  ui::TextBox& b = BoxAt(box);
  if (ui::CharCount(b.Text()) < b.MaxLength()) {
    b.SetForeColor(kNormalText);
    CaretToEnd(b);
    return;
  }
  keyAscii = 0;
  if (box == 0 && second_->Visible()) MoveToBox(1, rules_.caretAtEnd);
}

void TwoBoxLineScreen::Box_KeyDown(int box, int& keyCode) {
  const int target = ArrowTarget(*first_, *second_, box, keyCode);
  if (target < 0) return;
  MoveToBox(target, target == 0);
  keyCode = 0;
}

}  // namespace ard::measure
