#pragma once
// frmPSHoc: the fraction of the coloured part of a picture, numerator over denominator. The
// picture of n/d is Common\PhanSo\<n><d>.jpg; the numerator box takes one digit and passes on.
#include <string_view>

#include "exercises/fractions/FractionScreen.h"
#include "platform/ui/ControlArray.h"

namespace ard::fractions {

class frmPSHoc : public FractionScreen {
 public:
  static constexpr std::string_view kWindowName = "frmPSHoc";
  frmPSHoc();

  ui::ControlArray<ui::Label> Label1{&PicTable, "Label1"};
  ui::Image imgHinh{&PicTable, "imgHinh"};
  ui::TextBox txtTu{&PicTable, "txtTu"};
  ui::PictureBox picLine{&PicTable, "picLine"};
  ui::TextBox txtMau{&PicTable, "txtMau"};
  ui::Label lblTu{&PicTable, "lblTu"};
  ui::Label lblMau{&PicTable, "lblMau"};
  ui::PictureBox picline2{&PicTable, "picline2"};

 protected:
  void DrawProblem() override;
  int NextBox(int) const override { return 1; }
  bool OneKeyBox(int box) const override { return box == 0; }
  std::optional<int> ArrowTarget(int box, int keyCode) const override;
  void ShowSolution() override;
  void ClearScreen() override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByCode("frmInputData", "44"); }
};

}  // namespace ard::fractions
