#pragma once
// Recognising plane and solid figures: four pictures, one to three of them of the kind named in
// the question; the pupil frames the right ones by clicking them. The check frames every right
// picture in magenta; the hint blinks stars on the right pictures for about four seconds.
#include <string_view>

#include "exercises/numbers/FigureKinds.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Shapes.h"
#include "platform/ui/Timer.h"
#include "shell/frame/ExerciseForm.h"

namespace ard {

class frmNhanbietHinh : public ExerciseForm {
 public:
  static constexpr std::string_view kWindowName = "frmNhanbietHinh";
  frmNhanbietHinh();

  ui::PictureBox PicTable{this, "PicTable"};
  ui::Label lblQuestion{&PicTable, "lblQuestion"};
  ui::ControlArray<ui::Shape> ShVien{&PicTable, "ShVien"};
  ui::ControlArray<ui::Image> imgHinh{&PicTable, "imgHinh"};
  ui::ControlArray<ui::Label> lblNhay{&PicTable, "lblNhay"};
  ui::Timer Timer1{this, "Timer1"};

  void Form_Load() override;
  // A check with nothing framed is a wrong check, not no check.
  bool CheckReady() const override { return true; }
  // At least one picture framed: what Continue scores silently when nothing was checked.
  bool IsAnswered() const override;

  int RightCount = 0;
  int BlinkCount = 0;

 protected:
  bool CompareAnswers() override;
  void MakeProblem() override;  // the kind from the sub-code, or any kind
  void DrawProblem() override;
  void RevealHint() override;
  void ResetScreen() override;
  void ShowSolution() override {}  // every check frames the right pictures itself
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByMode("frmInputTQTimer", 11); }

 private:
  void ImageClick(int index);
  void Blink();
  void HideStars();
};

}  // namespace ard
