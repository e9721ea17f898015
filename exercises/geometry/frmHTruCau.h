#pragma once
// frmHTruCau: cylinders ("hình trụ") and spheres ("hình cầu"). Five pictures in a row; the pupil
// selects those that are (or are not) of the asked shape, or counts the cylinders and the
// spheres and types both counts. The problems come from SolidsProblem.
#include <string>
#include <string_view>

#include "exercises/geometry/SolidsProblem.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Shapes.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Timer.h"
#include "shell/frame/ExerciseForm.h"

namespace ard {

class frmHTruCau : public ExerciseForm {
 public:
  static constexpr std::string_view kWindowName = "frmHTruCau";
  frmHTruCau();

  ui::PictureBox pic{this, "pic"};
  ui::Label lblcauhoi{&pic, "lblcauhoi"};
  ui::ControlArray<ui::Image> ImgMinhHoa{&pic, "ImgMinhHoa"};
  ui::ControlArray<ui::Label> lblminhhoa{&pic, "lblminhhoa"};
  ui::ControlArray<ui::Shape> ShBorder{&pic, "ShBorder"};
  ui::ControlArray<ui::Label> lblNhay{&pic, "lblNhay"};  // element 0: the hidden mark copied
  ui::Image ImgDapso{&pic, "ImgDapso"};
  ui::Label lblDapso{&pic, "lblDapso"};  // the plate's words, drawn over it
  ui::ControlArray<ui::Label> lblTraLoi{&pic, "lblTraLoi"};
  ui::ControlArray<ui::TextBox> txtTraLoi{&pic, "txtTraLoi"};
  ui::ControlArray<ui::Label> lblda{&pic, "lblda"};
  ui::Timer Timer1{this, "Timer1"};

  const geometry::SolidsProblem& Problem() const { return problem_; }
  bool Counting() const { return problem_.kind >= 5; }
  bool IsAnswered() const override;
  void ButtonPress(int index) override;
  void CheckFinished(bool right) override;
  void PadKey(const std::string& text) override;

 protected:
  void MakeProblem() override;
  void DrawProblem() override;
  bool CompareAnswers() override;
  void ShowSolution() override;
  void RevealHint() override;
  void ResetScreen() override;
  void ClearScreen() override {}
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByMode("frmInputDiemDt", 16); }

 private:
  void Picture_Click(int i);
  void RemoveMarks();
  void StopBlinking();
  void Blink();
  void Box_KeyDown(int box, int& keyCode);

  geometry::SolidsProblem problem_;
  int blinks_ = 0;
};

}  // namespace ard
