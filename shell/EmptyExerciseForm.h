#pragma once
#include <string_view>

#include "shell/frame/ExerciseForm.h"

namespace ard {

// The screen the dispatcher opens for a window whose screen is not built yet: the frame with
// its title, button bar and close button, and the activity's name from the catalogue (its hint
// has nothing to show and costs nothing). The shell binds it as the
// screen registry's fallback opener: SetFallbackScreenOpener(OpenEmptyExerciseFrame).
class EmptyExerciseForm : public ExerciseForm {
 public:
  explicit EmptyExerciseForm(std::string_view windowName);
  ui::Label lblName{this, "lblName"};
  void ButtonPress(int index) override;

 protected:
  void DrawProblem() override {}
};
void OpenEmptyExerciseFrame(std::string_view windowName);

}  // namespace ard
