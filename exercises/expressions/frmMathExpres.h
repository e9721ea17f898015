#pragma once
// frmMathExpres: the value of a numerical expression of two or three whole numbers, with or
// without brackets. For two numbers the pupil writes the value; for three, an intermediate line
// (number, sign, number) and then the value. The shapes, their judge and their step hint are
// plain code (ExpressionJudge); this screen draws the expression and takes the input.
#include <string>
#include <string_view>

#include "exercises/expressions/ExpressionJudge.h"
#include "platform/ui/Label.h"
#include "shell/frame/ExerciseForm.h"

namespace ard {

class frmMathExpres : public ExerciseForm {
 public:
  static constexpr std::string_view kWindowName = "frmMathExpres";
  frmMathExpres();

  ui::Label LblYc{this, "LblYc"};
  ui::Label LblDeBG{this, "LblDeBG"};
  ui::Label lblDe{this, "lblDe"};
  ui::ControlArray<ui::Label> Lblbang{this, "Lblbang"};
  ui::ControlArray<ui::TextBox> Txtketqua1{this, "Txtketqua1"};
  ui::ControlArray<ui::Label> lblGiai{this, "lblGiai"};
  ui::Image PicKQ{this, "PicKQ"};

  const expr::Expression& Shown() const { return expression_; }

  bool TakeTeacherProblem() override;
  void FocusTeacherProblem() override;

 protected:
  void MakeProblem() override;
  void DrawProblem() override;
  bool CompareAnswers() override;
  void ShowSolution() override;
  // The step hint: a box the hint has filled and the pupil left alone costs nothing.
  void RevealHint() override;
  int HintCost() const override;
  void ClearScreen() override;
  void ResetScreen() override;
  int NextInputBox(int box) const override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByMode("frmInputTinhtoanDL", 9); }

 private:
  expr::Boxes Texts() const;
  bool HintHasNothing() const;
  int LastBox() const { return expression_.TwoTerms() ? 0 : 3; }
  int Limit(int box) const { return box == 1 ? 1 : 7; }
  void MoveTo(int box, bool caretAtEnd);
  void KeyDownIn(int i, int keyCode);

  expr::Expression expression_;
};

}  // namespace ard
