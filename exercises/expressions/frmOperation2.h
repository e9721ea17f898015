#pragma once
// frmOperation2: the properties of multiplication and division. Each problem is one of fifteen
// statements (a x b with its factors swapped, a product of three, a number times a sum or a
// difference, a sum or a difference divided by a number, a number divided by a product, a
// product divided by a number), written as a calculation chain whose numbers the pupil fills
// into answer boxes. The statements, their judge and their hints are plain code
// (PropertyStatement, PropertyJudge); this screen draws them on its board and takes the input.
#include <string_view>

#include "exercises/expressions/PropertyScreen.h"
#include "exercises/expressions/PropertyStatement.h"

namespace ard {

class frmOperation2 : public PropertyScreen {
 public:
  static constexpr std::string_view kWindowName = "frmOperation2";
  frmOperation2();

  const props::Statement& Statement() const { return statement_; }
  const props::Numbers& Numbers() const { return numbers_; }

  bool TakeTeacherProblem() override;
  void FocusTeacherProblem() override;

 protected:
  void MakeProblem() override;
  void DrawProblem() override;
  bool CompareAnswers() override;
  void RevealHint() override;
  void ClearScreen() override;
  void ResetScreen() override;
  void KeyDownIn(int i, int keyCode) override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByMode("frmInputDiemDt", 22); }

 private:
  // The statement type by group and type as the sub-code or the teacher gave them.
  static int ChooseType(int group, int type);
  bool Clear(int left, int top, int width, int height, bool solutions) const;
  void PlacePad();
  void PlaceFeedback();
  props::Metrics Measure(const props::Statement& s, const props::Numbers& n);
  bool Fits(int type, const props::Numbers& n);
  int Limit(int box) const;

  props::Numbers numbers_;
  props::Statement statement_;
};

}  // namespace ard
