#pragma once
// frmMathExpress2: the value of an expression with letters for given values of the letters. The
// pupil writes the expression again with the numbers put in, then (for three numbers) one step
// done, then the value, in boxes for numbers and boxes for signs. The types, their judge and their
// hint are plain code (LetterExpression); this screen lays the lines out and takes the input.
//
// CurrentBox is the place of the focused box in the problem's writing order (AnswerBoxes holds
// the boxes in that order, so that the frame's box 0 is the first box of line 1).
#include <string>
#include <string_view>

#include "exercises/expressions/LetterExpression.h"
#include "platform/ui/Label.h"
#include "shell/frame/ExerciseForm.h"

namespace ard {

class frmMathExpress2 : public ExerciseForm {
 public:
  static constexpr std::string_view kWindowName = "frmMathExpress2";
  frmMathExpress2();

  ui::Label LblYc{this, "LblYc"};
  ui::ControlArray<ui::Label> LblDeBG{this, "LblDeBG"};
  ui::ControlArray<ui::Label> lblDe{this, "lblDe"};
  ui::ControlArray<ui::Label> Lblbang{this, "Lblbang"};
  ui::ControlArray<ui::Label> lblNgoac{this, "lblNgoac"};
  ui::ControlArray<ui::TextBox> Txtketqua1{this, "Txtketqua1"};
  ui::ControlArray<ui::TextBox> Txtdau{this, "Txtdau"};
  ui::ControlArray<ui::Label> lblGiai{this, "lblGiai"};
  // The heading of the worked solution: the words "Kết quả là:" light green on dark green.
  ui::Label PicKQ{this, "PicKQ"};

  const letters::Problem& Shown() const { return problem_; }
  // The box of a slot (number boxes N0..N5, sign boxes S0..S2).
  ui::TextBox& SlotBox(int slot);
  const ui::TextBox& SlotBox(int slot) const;

  bool TakeTeacherProblem() override;
  void FocusTeacherProblem() override;

 protected:
  void MakeProblem() override;
  void DrawProblem() override;
  bool CompareAnswers() override;
  void ShowSolution() override;
  void RevealHint() override;
  void ClearScreen() override;
  void ResetScreen() override;
  int NextInputBox(int place) const override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByMode("frmInputData2", 5); }

 private:
  letters::Boxes Texts() const;
  int SlotAt(int place) const;  // -1 past the end
  int PlaceOf(int slot) const;  // -1 when the slot is not shown
  void MoveTo(int place, bool caretAtEnd);
  void KeyDownIn(int slot, int keyCode);
  void LayLine(std::initializer_list<ui::Control*> items, int left);

  letters::Problem problem_;
};

}  // namespace ard
