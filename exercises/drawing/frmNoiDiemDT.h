#pragma once
// frmNoiDiemDT: three to six lettered points on the dot grid, and the pupil joins them into the
// asked number of segments; any pairs will do, only the count matters. The hint adds the missing
// segments or strikes the extra ones, which the pupil can then take away by their "X" marks.
#include <string_view>

#include "exercises/drawing/JoinScreen.h"

namespace ard {

class frmNoiDiemDT : public drawing::JoinScreen {
 public:
  static constexpr std::string_view kWindowName = "frmNoiDiemDT";
  frmNoiDiemDT();


  int Required() const { return required_; }
  bool HintGiven() const { return hintGiven_; }
  // The grid places of the given points, in the order they were drawn (lettered A, B, ...).
  const std::vector<int>& GivenPlaces() const { return places_; }

 protected:
  void MakeProblem() override;
  void DrawProblem() override;
  bool CompareAnswers() override;
  void ShowSolution() override;
  void RevealHint() override;
  void ClearScreen() override;
  void ResetScreen() override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByMode("frmInputDiemDt", 2); }

 private:
  void AddMissing(int count, uint32_t colour);
  int required_ = 1;
  bool hintGiven_ = false;
  std::vector<int> places_;
};

}  // namespace ard
