#pragma once
// frmOperation1: the commutative and associative properties of addition. A commutative equality
// to complete, a sign between two sums that share a term, or a sum of three numbers computed the
// convenient way. The problems, their judge and hint are plain code (AdditionProperties); this
// screen lays them out on its board and takes the input.
#include <array>
#include <string>
#include <string_view>

#include "exercises/expressions/AdditionProperties.h"
#include "exercises/expressions/PropertyScreen.h"

namespace ard {

class frmOperation1 : public PropertyScreen {
 public:
  static constexpr std::string_view kWindowName = "frmOperation1";
  frmOperation1();

  const addprops::Problem& Shown() const { return problem_; }

  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByMode("frmInputDiemDt", 21); }
  void FocusTeacherProblem() override;

 protected:
  void MakeProblem() override;
  void DrawProblem() override;
  bool CompareAnswers() override;
  void ShowSolution() override;
  void RevealHint() override;
  void ClearScreen() override;
  void ResetScreen() override;
  void KeyDownIn(int i, int keyCode) override;

 private:
  void Draw(bool teacher);
  void Lay();
  std::array<std::string, 3> Texts() const;

  addprops::Problem problem_;
};

}  // namespace ard
