#pragma once
// frmQuanheSo: short word problems on "times as many", "decreased so many times" and "what
// fraction of" (NumberRelation.h). The pupil writes the calculation in four boxes (a x b = c or
// a : b = c) and the answer in a fifth, followed by its unit.
#include <string_view>

#include "exercises/numbers/NumberRelation.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "shell/frame/ExerciseForm.h"

namespace ard {

class frmQuanheSo : public ExerciseForm {
 public:
  static constexpr std::string_view kWindowName = "frmQuanheSo";
  frmQuanheSo();

  ui::PictureBox Pic{this, "Pic"};
  // The headings "Giải bài toán sau:", "Giải:" and "Đáp số:", written in the program's face.
  ui::ControlArray<ui::Label> Image1{&Pic, "Image1"};
  ui::Label Image3{&Pic, "Image3"};
  ui::Label lblcauhoi{&Pic, "lblcauhoi"};
  ui::ControlArray<ui::TextBox> txtda{&Pic, "txtda"};
  ui::Label lbldaubang{&Pic, "lbldaubang"};
  ui::Label lbldonvi{&Pic, "lbldonvi"};
  ui::ControlArray<ui::Label> lblda{&Pic, "lblda"};

  const numbers::RelationProblem& Problem() const { return problem_; }

  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByMode("frmInputClock", 12); }
  bool TakeTeacherProblem() override;
  void FocusTeacherProblem() override { FocusAt(0, true); }

 protected:
  void PrepareScreen() override;
  void MakeProblem() override;
  void DrawProblem() override;
  bool CompareAnswers() override;
  void ShowSolution() override;
  void RevealHint() override;
  void ResetScreen() override;

 private:
  void BoxKeyDown(int box, int& keyCode);
  void MakeNumbers();
  numbers::RelationBoxes Typed() const;
  void FocusAt(int box, bool atEnd);

  numbers::RelationProblem problem_;
};

}  // namespace ard
