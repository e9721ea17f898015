#pragma once
// Sorting object pictures by shape: twelve pictures in the pool, six of each of two shape
// groups, dragged into two boxes of six so that each box holds one group. The hint puts every
// picture in its box; after a check nothing moves until the next deal.
#include <string_view>

#include "exercises/numbers/ShapeSorting.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Shapes.h"
#include "shell/frame/ExerciseForm.h"

namespace ard {

class frmPhanLoai : public ExerciseForm {
 public:
  static constexpr std::string_view kWindowName = "frmPhanLoai";
  frmPhanLoai();

  ui::PictureBox PicAnh{this, "PicAnh"};
  ui::ControlArray<ui::Line> linPhanCach{&PicAnh, "linPhanCach"};  // the red lines of the panel
  ui::ControlArray<ui::Image> imgAnh{&PicAnh, "imgAnh"};
  ui::ControlArray<ui::Image> imgAnhD1{&PicAnh, "imgAnhD1"};
  ui::ControlArray<ui::Image> imgAnhD2{&PicAnh, "imgAnhD2"};

  bool IsAnswered() const override { return sorting_.AllPlaced(); }
  const numbers::ShapeSorting& Sorting() const { return sorting_; }
  bool Locked() const { return locked_; }

 protected:
  bool CompareAnswers() override;
  void MakeProblem() override;
  void DrawProblem() override;
  void RevealHint() override;
  void ResetScreen() override;
  void ClearScreen() override {}
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByMode("frmInputTinhtoanDL", 10); }

 private:
  ui::ControlArray<ui::Image>& Places(numbers::ShapeSorting::Area area);
  void Drop(numbers::ShapeSorting::Area area, int index, ui::Control& source);
  void ShowPieces();
  numbers::ShapeSorting sorting_;
  bool locked_ = false;
};

}  // namespace ard
