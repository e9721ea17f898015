#pragma once
// frmGeomCircle: the circumference of a circle from its radius or its diameter, or its area from
// the radius. The circle is drawn with the given measure marked; the pupil types the measures
// and the result of the line between its fixed signs (CircleLine). The hint shows the formula,
// which fades away.
#include <string>
#include <string_view>

#include "exercises/geometry/CircleLine.h"
#include "platform/ui/Label.h"
#include "platform/ui/Shapes.h"
#include "platform/ui/Timer.h"
#include "shell/frame/ExerciseForm.h"

namespace ard {

class frmGeomCircle : public ExerciseForm {
 public:
  static constexpr std::string_view kWindowName = "frmGeomCircle";
  frmGeomCircle();

  ui::PictureBox Pic{this, "Pic"};
  ui::ControlArray<ui::Label> lblcauhoi{&Pic, "lblcauhoi"};
  ui::ControlArray<ui::Label> lbldau{&Pic, "lbldau"};
  ui::Label lblmu{&Pic, "lblmu"};
  ui::ControlArray<ui::TextBox> TxtNum{&Pic, "TxtNum"};
  ui::ControlArray<ui::Label> lblda{&Pic, "lblda"};
  ui::Label lblHelp{&Pic, "lblHelp"};
  ui::Timer Timer1{this, "Timer1"};
  ui::PictureBox Picnen{&Pic, "Picnen"};
  ui::Shape ShCircle{&Picnen, "ShCircle"};
  ui::Shape Shpoint{&Picnen, "Shpoint"};
  ui::Line Line1{&Picnen, "Line1"};
  ui::Label lb{&Picnen, "lb"};

  const geometry::CircleLine& Line() const { return line_; }

 protected:
  void MakeProblem() override;
  void DrawProblem() override;
  bool CompareAnswers() override;
  void ShowSolution() override;
  void RevealHint() override;
  void ResetScreen() override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByMode("frmInputDiemDt", 23); }

 private:
  void DrawCircle(double radius, geometry::CircleKind kind, const std::string& unit);
  void LayLine();
  void PlaceFeedback();
  void KeyDownIn(int i, int& keyCode);
  void FadeHint();

  geometry::CircleLine line_;
  geometry::CircleVerdict verdict_;
};

}  // namespace ard
