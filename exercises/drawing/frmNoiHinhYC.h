#pragma once
// frmNoiHinhYC: a fixed lettered figure, and the pupil joins its points so that exactly the
// asked number of triangles, squares, rectangles or rhombuses appears. A segment over a point in
// line joins it to both ends, and two pieces in line join their ends. The solution is shown on a
// small answer drawing beside the figure.
#include <string_view>

#include "exercises/drawing/JoinScreen.h"

namespace ard {

class frmNoiHinhYC : public drawing::JoinScreen {
 public:
  static constexpr std::string_view kWindowName = "frmNoiHinhYC";
  frmNoiHinhYC();

  ui::Shape ShDA{&Pic, "ShDA"};
  ui::ControlArray<ui::Line> LineDAEdge{this, "LineDAEdge"};  // the dark edges under LineDA
  ui::ControlArray<ui::Line> LineDA{this, "LineDA"};
  ui::ControlArray<ui::Shape> shChamDA{this, "shChamDA"};
  ui::ControlArray<ui::Label> LblDA{this, "LblDA"};

  int AskedKind() const { return kind_; }
  int Asked() const { return asked_; }
  int PointSet() const { return set_; }
  bool SolutionShown() const { return solutionShown_; }
  int Formed() const { return drawing::CountFormedFigures(Board.Grid, kind_, set_); }

 protected:
  void MakeProblem() override;
  void DrawProblem() override;
  bool CompareAnswers() override;
  void ShowSolution() override;
  void RevealHint() override;
  void ClearScreen() override;
  void ResetScreen() override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByMode("frmInputDiemDt", 1); }

 private:
  void DrawSolution();
  void HideSolution();
  int kind_ = 1, asked_ = 1, set_ = 1;
  bool solutionShown_ = false;
};

}  // namespace ard
