#pragma once
// Colouring: two or five lamp posts, or two or three pencils, of different sizes on a
// chalkboard, and a question to colour the taller, shorter, tallest or shortest one with a
// named colour. The pupil picks a colour from three paint splashes and clicks objects to paint
// them; the asked colour stays on one object at a time.
#include <string_view>

#include "exercises/numbers/Colouring.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Shapes.h"
#include "shell/frame/ExerciseForm.h"

namespace ard {

class frmToMau : public ExerciseForm {
 public:
  static constexpr std::string_view kWindowName = "frmToMau";
  frmToMau();

  ui::PictureBox Picture1{this, "Picture1"};
  ui::Label lblcauhoi{&Picture1, "lblcauhoi"};
  ui::ControlArray<ui::Shape> Shape2{&Picture1, "Shape2"};  // the posts' bodies
  ui::ControlArray<ui::Image> imgbongden{&Picture1, "imgbongden"};
  ui::ControlArray<ui::Shape> Shape1{&Picture1, "Shape1"};  // the pencils' bodies
  ui::ControlArray<ui::Image> imgchi{&Picture1, "imgchi"};
  ui::ControlArray<ui::Image> Imgcotden{&Picture1, "Imgcotden"};
  ui::ControlArray<ui::Image> imgbutchi{&Picture1, "imgbutchi"};
  ui::Image imggachcheo{&Picture1, "imggachcheo"};
  ui::Image Imgmaudo{this, "Imgmaudo"};
  ui::Image Imgmauvang{this, "Imgmauvang"};
  ui::Image Imgmauxanh{this, "Imgmauxanh"};
  ui::PictureBox PicColorSelect{this, "PicColorSelect"};
  ui::Label LblMau{&PicColorSelect, "LblMau"};

  const numbers::Colouring& Colouring() const { return colouring_; }
  uint32_t PaintColour() const { return paint_; }
  // The body of object i of the question (a post or a pencil).
  ui::Shape& Body(int i) { return colouring_.Posts() ? Shape2[i] : Shape1[i]; }
  ui::Image& ClickArea(int i) { return colouring_.Posts() ? Imgcotden[i] : imgbutchi[i]; }

  bool IsAnswered() const override { return true; }  // the painting is judged as it stands
  void CheckRefused() override;
  void CheckFinished(bool right) override;

 protected:
  void MakeProblem() override;
  void DrawProblem() override;
  bool CompareAnswers() override { return colouring_.Right(); }
  void ShowSolution() override;
  void RevealHint() override;
  void ResetScreen() override;
  void ClearScreen() override {}
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByMode("frmInputDiemDt", 14); }

 private:
  void PickColour(uint32_t colour, const char* name);
  void ClickObject(bool post, int i);
  void PaintBodies();
  void ShowPaints(bool shown);

  numbers::Colouring colouring_;
  uint32_t paint_ = 0;  // 0: no colour chosen yet
};

}  // namespace ard
