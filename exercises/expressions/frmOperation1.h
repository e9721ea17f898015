#pragma once
// frmOperation1: the commutative and associative properties of addition. A commutative equality
// to complete, a sign between two sums that share a term, or a sum of three numbers computed the
// convenient way. The problems, their judge and hint are plain code (AdditionProperties); this
// screen lays them out on its board and takes the input.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "exercises/expressions/AdditionProperties.h"
#include "platform/ui/Label.h"
#include "shell/frame/ExerciseForm.h"

namespace ard {

class frmOperation1 : public ExerciseForm {
 public:
  static constexpr std::string_view kWindowName = "frmOperation1";
  frmOperation1();

  ui::ControlArray<ui::PictureBox> Pic{this, "Pic"};  // Pic(0): the board
  ui::Label Label1{this, "Label1"};
  ui::ControlArray<ui::Label> lblde{this, "lblde"};
  ui::ControlArray<ui::Label> lblda{this, "lblda"};
  ui::ControlArray<ui::TextBox> TxtNum{this, "TxtNum"};
  ui::ControlArray<ui::Label> LblDaD{this, "LblDaD"};

  int LastBox = 0;
  std::vector<int64_t> ExpectedValues;
  const addprops::Problem& Shown() const { return problem_; }

  void InputTeacherData() override;

 protected:
  void MakeProblem() override;
  void DrawProblem() override;
  bool CompareAnswers() override;
  void ShowSolution() override;
  void RevealHint() override;
  void ClearScreen() override;
  void ResetScreen() override;
  int NextInputBox(int box) const override;

 private:
  void Draw(bool teacher);
  void Lay();
  std::array<std::string, 3> Texts() const;
  void KeyDownIn(int i, int keyCode);

  addprops::Problem problem_;
  bool teacherProblem_ = false;
};

}  // namespace ard
