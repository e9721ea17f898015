#pragma once
// frmGeomRectangle: the perimeter or area of a square, rectangle, parallelogram, rhombus or
// trapezoid. The sentence states the measures, the figure is drawn to scale beside it, and the
// pupil types the worked solution line and the answer box by box (SolutionLines). The measures
// come from the built-in ranges or, after the first problem, half of the time from a record of
// GeomRectangle.gif.
#include <string>
#include <string_view>
#include <vector>

#include "exercises/geometry/FigureProblems.h"
#include "exercises/geometry/SolutionLines.h"
#include "platform/ui/Label.h"
#include "platform/ui/Shapes.h"
#include "shell/frame/ExerciseForm.h"

namespace ard {

class frmGeomRectangle : public ExerciseForm {
 public:
  static constexpr std::string_view kWindowName = "frmGeomRectangle";
  frmGeomRectangle();

  ui::PictureBox Pic{this, "Pic"};  // the board
  ui::ControlArray<ui::Label> lblcauhoi{&Pic, "lblcauhoi"};
  ui::Label lblCTraLoi{&Pic, "lblCTraLoi"};
  ui::ControlArray<ui::Label> lblNgoac{&Pic, "lblNgoac"};
  ui::ControlArray<ui::Label> LblBang{&Pic, "LblBang"};
  ui::ControlArray<ui::Label> lbldau{&Pic, "lbldau"};
  ui::ControlArray<ui::Label> lblMu{&Pic, "lblMu"};
  ui::ControlArray<ui::Label> lblda{&Pic, "lblda"};
  ui::Line LinePChia{&Pic, "LinePChia"};
  ui::Line LinePChiaTrue{&Pic, "LinePChiaTrue"};
  ui::ControlArray<ui::TextBox> TxtNum{&Pic, "TxtNum"};
  // The figure panel.
  ui::PictureBox Picnen{&Pic, "Picnen"};
  ui::Shape Shape1{&Picnen, "Shape1"};
  ui::Shape ShpHinh{&Picnen, "ShpHinh"};
  ui::ControlArray<ui::Line> Line1{&Picnen, "Line1"};
  ui::ControlArray<ui::Label> lb{&Picnen, "lb"};

  const geometry::SolutionLines& Lines() const { return solution_.lines; }
  const geometry::FigureMeasures& Measures() const { return measures_; }

 protected:
  void MakeProblem() override;
  void DrawProblem() override;
  bool CompareAnswers() override;
  void ShowSolution() override;
  void RevealHint() override;
  void ResetScreen() override;
  int NextInputBox(int box) const override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByMode("frmInputData2", 2); }

 private:
  geometry::FigureKind Figure() const;
  geometry::Question Asked() const;
  bool FillMeasures();  // false: the template file has no record for the figure
  void LayLines();
  void DrawFigure();
  geometry::LineTexts Texts() const;
  void KeyDownIn(int i, int& keyCode);

  geometry::FigureSolution solution_;
  geometry::FigureMeasures measures_;
  std::vector<geometry::FigureRecord> records_;  // the records of the current figure and question
  int chosen_ = -1;
  bool opened_ = false;
  bool broken_ = false;
};

}  // namespace ard
