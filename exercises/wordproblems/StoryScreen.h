#pragma once
// What the one-step and the two-step story screens share on top of the exercise frame: the
// template list of the current problem, its layout (QuestionKind 0 summary and solution, 1 the
// solution, 2 the answer alone) with its boxes in their order, the moves between them, the focus
// on the layout's first box, the teacher's dialog, and the way back to the lesson when the
// template file holds nothing that fits.
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Label.h"
#include "exercises/wordproblems/WordStories.h"
#include "shell/frame/ExerciseForm.h"
#include "shell/services/Records.h"

namespace ard {

class StoryScreen : public ExerciseForm {
 public:
  ui::Label lblTitle{this, "lblTitle"};  // "Giải bài toán sau:"
  ui::Label LblDeB{this, "LblDeB"};      // the story
  virtual ui::TextBox& BoxAt(int box) const = 0;
  // The boxes of the shown layout, in their order.
  virtual std::vector<int> LayoutBoxes() const = 0;
  int FirstBox() const { return LayoutBoxes().front(); }
  int QuestionKind() const { return questionKind_; }
  bool IsAnswered() const override;
  void Form_Activate() override;
  void NextProblem() override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByMode("frmInputTinhtoanDL", teacherMode_); }
  bool TakeTeacherProblem() override;
  void FocusTeacherProblem() override;

 protected:
  StoryScreen(std::string name, FrameConfig config, int teacherMode, const wordproblems::BrokenTemplate& broken);

  virtual bool Shown(int box) const = 0;
  // The template list the teacher's dialog chose from (it writes the index into ProblemType).
  virtual RecordList<Datastructure1> TeacherTemplates() const = 0;
  // With no template the message has been shown: the activity goes back to the lesson. True
  // when the screen has closed.
  bool CloseWhenBroken();
  // Shows the template list's message when it is empty.
  void TakeTemplates(RecordList<Datastructure1> templates);
  const Datastructure1& Template() const { return *templates_[static_cast<size_t>(templateIndex_)]; }
  void MoveTo(int box);  // the cursor after its text; a box not shown is no move
  void Next(int box);    // the following box of the layout's order, if any
  // Where a box's input goes on: the following box of the layout's order when it is shown.
  int NextInputBox(int box) const override;

  RecordList<Datastructure1> templates_;
  int templateIndex_ = 0;
  int questionKind_ = 0;
  bool broken_ = false;
  bool focused_ = false;  // a box had the focus since the last build or reset

 private:
  int teacherMode_;
  wordproblems::BrokenTemplate broken_template_;
};

}  // namespace ard
