#pragma once
// frmPSRutGon: a fraction simplified to lowest terms (the whole number when the denominator
// divides the numerator), or under the mixed-number sub-codes simplified and then written as a
// mixed number (Simplify, FractionText.h). Boxes: 0 txtDiv, 1 txtTu, 2 txtMau, 3 txtTu1, 4 txtMau1.
#include <string_view>

#include "exercises/fractions/FractionScreen.h"
#include "exercises/fractions/FractionText.h"
#include "platform/ui/ControlArray.h"

namespace ard::fractions {

class frmPSRutGon : public FractionScreen {
 public:
  static constexpr std::string_view kWindowName = "frmPSRutGon";
  frmPSRutGon();

  ui::Label lblHeading{&PicTable, "lblHeading"};
  ui::Label lblTu{&PicTable, "lblTu"};
  ui::Label lblMau{&PicTable, "lblMau"};
  ui::ControlArray<ui::PictureBox> lblGach{&PicTable, "lblGach"};  // 0..4
  ui::Label lblDauBang1{&PicTable, "lblDauBang1"};
  ui::Label lblDauBang{&PicTable, "lblDauBang"};
  ui::Label lblDauBangKQ{&PicTable, "lblDauBangKQ"};
  ui::TextBox txtDiv{&PicTable, "txtDiv"};
  ui::TextBox txtTu{&PicTable, "txtTu"};
  ui::TextBox txtMau{&PicTable, "txtMau"};
  ui::TextBox txtTu1{&PicTable, "txtTu1"};
  ui::TextBox txtMau1{&PicTable, "txtMau1"};
  ui::Label lblDivKQ{&PicTable, "lblDivKQ"};
  ui::Label lblTuKQ{&PicTable, "lblTuKQ"};
  ui::Label lblMauKQ{&PicTable, "lblMauKQ"};
  ui::Label lblTuKQ1{&PicTable, "lblTuKQ1"};
  ui::Label lblMauKQ1{&PicTable, "lblMauKQ1"};

  bool ReduceStepShown() const { return steps_.reduceStep; }

 protected:
  void DrawProblem() override;
  int FirstBox() const override;
  int NextBox(int box) const override;
  std::optional<int> ArrowTarget(int box, int keyCode) const override;
  void ShowSolution() override;
  void ClearScreen() override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByCode("frmInputData", "13"); }

 private:
  SimplifySteps steps_;
};

}  // namespace ard::fractions
