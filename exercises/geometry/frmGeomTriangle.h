#pragma once
// frmGeomTriangle: the perimeter of a triangle or of a quadrilateral from its sides, or the area
// of a triangle from its base and height. The figure is drawn to scale with its sides lettered
// and its measures listed (TriangleFigure); the pupil types only the answer. The hint shows the
// formula, which fades away.
#include <string>
#include <string_view>

#include "exercises/geometry/TriangleFigure.h"
#include "platform/ui/Label.h"
#include "platform/ui/Shapes.h"
#include "platform/ui/Timer.h"
#include "shell/frame/ExerciseForm.h"

namespace ard {

class frmGeomTriangle : public ExerciseForm {
 public:
  static constexpr std::string_view kWindowName = "frmGeomTriangle";
  frmGeomTriangle();

  ui::PictureBox Pic{this, "Pic"};
  ui::ControlArray<ui::Label> lblcauhoi{&Pic, "lblcauhoi"};
  ui::ControlArray<ui::Label> lbNot{&Pic, "lbNot"};
  ui::TextBox TxtNum{&Pic, "TxtNum"};
  ui::Label lbldau{&Pic, "lbldau"};
  ui::ControlArray<ui::Label> Lblmu{&Pic, "Lblmu"};
  ui::Label lblda{&Pic, "lblda"};
  ui::ControlArray<ui::Label> lblHelp{&Pic, "lblHelp"};
  ui::Timer Timer1{this, "Timer1"};
  ui::PictureBox Picnen{&Pic, "Picnen"};
  ui::Shape Shape1{&Picnen, "Shape1"};
  ui::ControlArray<ui::Shape> Shpoint{&Picnen, "Shpoint"};
  ui::ControlArray<ui::Line> Line1{&Picnen, "Line1"};
  ui::ControlArray<ui::Label> lb{&Picnen, "lb"};

  const geometry::PlaneFigure& Figure() const { return figure_; }

 protected:
  void MakeProblem() override;
  void DrawProblem() override;
  bool CompareAnswers() override;
  void ShowSolution() override;
  void RevealHint() override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByMode("frmInputDiemDt", 18); }

 private:
  void BuildFigure();
  void DrawFigure();
  void ShowMeasures(const std::string& unit);
  void Side(int from, int to, const char* letter, bool lettered);
  void PlaceLetters();
  void FadeHint();

  geometry::PlaneFigure figure_;
};

}  // namespace ard
