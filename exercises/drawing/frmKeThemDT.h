#pragma once
// frmKeThemDT: one of nine outlines on the dot board, and the pupil draws the one or two extra
// segments that cut it into the shapes the text names. The check and the hint mark the wrong
// segments with an "X" (a click on it takes the segment away) and draw the missing ones.
#include <string_view>

#include "exercises/drawing/JoinScreen.h"

namespace ard {

class frmKeThemDT : public drawing::JoinScreen {
 public:
  static constexpr std::string_view kWindowName = "frmKeThemDT";
  frmKeThemDT();


  int Figure() const { return figure_; }
  int Variant() const { return variant_; }
  bool SolutionShown() const { return solutionShown_; }
  // Segments on the figure besides its sides: the pupil's and the solution's.
  int ExtraSegmentCount() const { return Board.Grid.CountedSegments(); }
  bool IsAnswered() const override;

 protected:
  void MakeProblem() override;
  void DrawProblem() override;
  bool CompareAnswers() override;
  void ShowSolution() override;
  void RevealHint() override;
  void ClearScreen() override;
  void ResetScreen() override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByMode("frmInputDiemDt", 11); }

 private:
  void DrawGivenSides();
  void DrawSolution(bool fromCheck);
  int figure_ = 1, variant_ = 1;
  bool solutionShown_ = false;
};

}  // namespace ard
