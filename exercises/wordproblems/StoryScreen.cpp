/*
 * Moves a story screen between its template list, its boxes and its closing. TakeTemplates must
 * run before CloseWhenBroken, which either bounds the template index or unloads the screen;
 * Template() relies on that bound. Every focus move goes through MoveTo, which keeps CurrentBox
 * and focused_ in step with the real focus.
 */
#include "exercises/wordproblems/StoryScreen.h"

#include <algorithm>

#include "exercises/wordproblems/WordLook.h"
#include "platform/movie/Palette.h"
#include "problems/draw/Random.h"
#include "shell/services/DialogCom.h"
#include "state/DispatchState.h"
#include "state/ProblemRecord.h"
#include "state/TeacherData.h"

namespace ard {

StoryScreen::StoryScreen(std::string name, FrameConfig config, int teacherMode,
                         const wordproblems::BrokenTemplate& broken)
    : ExerciseForm(std::move(name), std::move(config)), teacherMode_(teacherMode), broken_template_(broken) {}

bool StoryScreen::IsAnswered() const {
  for (int box : LayoutBoxes())
    if (!BoxAt(box).Text().empty()) return true;
  return false;
}

void StoryScreen::TakeTemplates(RecordList<Datastructure1> templates) {
  templates_ = std::move(templates);
  broken_ = templates_.empty();
  if (broken_) wordproblems::ShowBroken(broken_template_);
}

bool StoryScreen::CloseWhenBroken() {
  // The index may come straight from ProblemType, so it is pulled into the list: with 3 templates
  // an index of 5 becomes 2.
  if (!broken_ && !templates_.empty()) {
    templateIndex_ = std::clamp(templateIndex_, 0, static_cast<int>(templates_.size()) - 1);
    return false;
  }
  gDispatch.StayInForm = false;
  Unload();
  return true;
}

void StoryScreen::Form_Activate() {
  if (!broken_) MoveTo(FirstBox());
}

void StoryScreen::NextProblem() {
  ExerciseForm::NextProblem();
  // The screen can unload itself when no template fits, hence the test before the focus moves.
  if (Loaded() && !broken_) MoveTo(FirstBox());
}

bool StoryScreen::TakeTeacherProblem() {
  TakeTemplates(TeacherTemplates());
  templateIndex_ = gProblem.ProblemType;
  return true;
}

void StoryScreen::FocusTeacherProblem() {
  if (Loaded()) MoveTo(FirstBox());
}

void StoryScreen::MoveTo(int box) {
  if (!Shown(box)) return;
  CurrentBox = box;
  focused_ = true;
  ui::TextBox& b = BoxAt(box);
  b.SetFocus();
  CaretToEnd(b);
}

int StoryScreen::NextInputBox(int box) const {
  const std::vector<int> order = LayoutBoxes();
  const auto it = std::find(order.begin(), order.end(), box);
  // Only the direct neighbour counts: if it is hidden the result is -1, even when a later box is
  // shown.
  return it != order.end() && it + 1 != order.end() && Shown(*(it + 1)) ? *(it + 1) : -1;
}

void StoryScreen::Next(int box) {
  if (const int next = NextInputBox(box); next >= 0) MoveTo(next);
}

}  // namespace ard
