/*
 * Keeps CurrentBox, the focus and the arrow keys of a two-box answer line in step. BindBoxes has
 * to run first, since the other methods follow the box pointers it sets.
 */
#include "exercises/measure/TwoBoxLineScreen.h"

#include <utility>

#include "exercises/measure/MeasureLook.h"

namespace ard::measure {

TwoBoxLineScreen::TwoBoxLineScreen(std::string name, FrameConfig config, LineRules rules)
    : ExerciseForm(std::move(name), std::move(config)), rules_(rules) {}

void TwoBoxLineScreen::BindBoxes(ui::TextBox& first, ui::TextBox& second, const BoxKind& kind) {
  first_ = &first;
  second_ = &second;
  // The handlers capture `this`, so the screen must live as long as the boxes can raise events.
  first.KeyDown = [this](int, int& k, int) { Box_KeyDown(0, k); };
  second.KeyDown = [this](int, int& k, int) { Box_KeyDown(1, k); };
  first.GotFocus = [this](int) { CurrentBox = 0; };
  second.GotFocus = [this](int) { CurrentBox = 1; };
  AnswerBoxes = {&first, &second};
  AnswerKinds.assign(2, kind);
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
  // A hidden second box keeps the current box at 0, so focus never goes to it.
  if (CurrentBox == 0 && second_->Visible()) CurrentBox = 1;
  MoveToBox(CurrentBox, true);
}

void TwoBoxLineScreen::Box_KeyDown(int box, int& keyCode) {
  const int target = ArrowTarget(*first_, *second_, box, keyCode);
  if (target < 0) return;
  // Moving left enters box 0 at its end, next to the box just left.
  MoveToBox(target, target == 0);
  keyCode = 0;
}

}  // namespace ard::measure
