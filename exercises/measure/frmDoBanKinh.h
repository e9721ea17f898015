#pragma once
// frmDoBanKinh: a circle with its centre O on the board; the pupil lays the ruler on it (dragged,
// turned by a double-click) and writes its radius or its diameter in millimetres, centimetres or
// decimetres. The screen makes its own problems.
#include <string>
#include <string_view>

#include "exercises/measure/RulerBoard.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Shapes.h"
#include "platform/ui/TextBox.h"
#include "shell/frame/ExerciseForm.h"

namespace ard {

class frmDoBanKinh : public ExerciseForm {
 public:
  static constexpr std::string_view kWindowName = "frmDoBanKinh";
  frmDoBanKinh();

  ui::PictureBox Pic{this, "Pic"};
  ui::Label LblYc{&Pic, "LblYc"};
  ui::ControlArray<ui::Shape> shChamDo{&Pic, "shChamDo"};
  ui::ControlArray<ui::Label> LblName{&Pic, "LblName"};
  ui::Image ImgRulers{&Pic, "ImgRulers"};
  ui::ControlArray<ui::Label> lblda{&Pic, "lblda"};  // 0 the question, 1 the solution, 2 and 3 the unit
  ui::TextBox TxtDo{&Pic, "TxtDo"};

  int Question = 1;
  measure::MeasuringRuler Ruler{ImgRulers, Pic};
  std::string Unit() const { return unit_; }
  int Radius() const { return radius_; }


 protected:
  void MakeProblem() override;
  void DrawProblem() override;
  bool IsRight(int box, const std::string& typed) const override;
  void CheckJudged(bool right) override;
  void RevealHint() override;
  void ResetScreen() override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByMode("frmInputDiemDt", 27); }

 private:
  void BoxKeyDown(int& keyCode);

  std::string unit_ = "cm";
  int radius_ = 1;
};

}  // namespace ard
