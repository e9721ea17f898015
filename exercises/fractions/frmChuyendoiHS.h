#pragma once
// frmChuyendoiHS: an improper fraction written as a mixed number (variant 1: whole part,
// numerator, denominator) or a mixed number written as a fraction (variant 2: numerator,
// denominator).
#include <string_view>

#include "exercises/fractions/FractionScreen.h"
#include "platform/ui/ControlArray.h"

namespace ard::fractions {

class frmChuyendoiHS : public FractionScreen {
 public:
  static constexpr std::string_view kWindowName = "frmChuyendoiHS";
  frmChuyendoiHS();

  ui::Label lblQuestion{&PicTable, "lblQuestion"};
  ui::Label lblDiv{&PicTable, "lblDiv"};
  ui::Label lblTu{&PicTable, "lblTu"};
  ui::Label lblMau{&PicTable, "lblMau"};
  ui::ControlArray<ui::PictureBox> lblGach{&PicTable, "lblGach"};
  ui::Label lblDauBang{&PicTable, "lblDauBang"};
  ui::TextBox txtDiv{&PicTable, "txtDiv"};
  ui::TextBox txtTu{&PicTable, "txtTu"};
  ui::TextBox txtMau{&PicTable, "txtMau"};
  ui::Label lblDivKQ{&PicTable, "lblDivKQ"};
  ui::Label lblTuKQ{&PicTable, "lblTuKQ"};
  ui::Label lblMauKQ{&PicTable, "lblMauKQ"};

 protected:
  void MakeProblem() override;
  void DrawProblem() override;
  int FirstBox() const override { return BoxShown(0) ? 0 : 1; }
  int NextBox(int box) const override;
  std::optional<int> ArrowTarget(int box, int keyCode) const override;
  void RevealHint() override;
  void ShowSolution() override;
  void ClearScreen() override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByMode("frmInputTQTimer", 10); }
};

}  // namespace ard::fractions
