#pragma once
// frmDemDiemDT: how many points and how many segments a picture of named points shows. The
// pupil answers on the line "Có" [box] "điểm và " [box] "đoạn thẳng". The screen draws its own
// problems: 3 to 8 points, one of the pictures of that count (PointCounts).
#include <string>
#include <string_view>

#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "shell/frame/ExerciseForm.h"

namespace ard {

class frmDemDiemDT : public ExerciseForm {
 public:
  static constexpr std::string_view kWindowName = "frmDemDiemDT";
  frmDemDiemDT();

  ui::PictureBox Pic{this, "Pic"};
  ui::ControlArray<ui::Label> LblYc{&Pic, "LblYc"};    // element 1: the question
  ui::ControlArray<ui::Label> Label3{&Pic, "Label3"};  // "điểm và ", "đoạn thẳng", "Có"
  ui::ControlArray<ui::TextBox> Txtdiem{&Pic, "Txtdiem"};
  ui::Image Imganh{&Pic, "Imganh"};
  ui::ControlArray<ui::Image> Imgda{&Pic, "Imgda"};
  ui::Label lblDAdiem{&Pic, "lblDAdiem"};
  ui::Label lblDAdoanthang{&Pic, "lblDAdoanthang"};

  int PointCount() const { return points_; }
  int PictureVariant() const { return variant_; }
  int ExpectedSegments() const { return segments_; }

 protected:
  void MakeProblem() override;
  void DrawProblem() override;
  bool IsRight(int box, const std::string& typed) const override;
  void ShowSolution() override;
  void ClearScreen() override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByMode("frmInputDiemDt", 9); }

 public:
  void CheckFinished(bool right) override;

 private:
  void Box_KeyDown(int box, int& keyCode);

  bool opened_ = false;
  int points_ = 3, variant_ = 1, segments_ = 3;
};

}  // namespace ard
