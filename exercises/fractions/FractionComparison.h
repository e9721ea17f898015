#pragma once
// The comparison of two fractions (frmPSSoSanh) and of two mixed numbers (frmSoSanhHonSo): one
// screen with or without whole parts. The pupil types "=", ">" or "<" into the box between them
// or presses it on the sign pad; the right sign comes from the exact cross products.
#include <string_view>

#include "exercises/fractions/FractionScreen.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Shapes.h"

namespace ard::fractions {

class FractionComparison : public FractionScreen {
 public:
  ui::Label lblHeading{&PicTable, "lblHeading"};
  ui::ControlArray<ui::Label> lblDiv{&PicTable, "lblDiv"};  // whole parts (mixed numbers)
  ui::ControlArray<ui::Label> lblTu{&PicTable, "lblTu"};
  ui::ControlArray<ui::Label> lblMau{&PicTable, "lblMau"};
  ui::ControlArray<ui::PictureBox> lblGach{&PicTable, "lblGach"};
  ui::Shape Shape1{&PicTable, "Shape1"};  // the outline round the sign box
  ui::TextBox txtDau{&PicTable, "txtDau"};
  ui::Label lblDau{&PicTable, "lblDau"};

 protected:
  FractionComparison(std::string name, bool mixed);
  void MakeProblem() override;
  void DrawProblem() override;
  TeacherDialog TeacherDataDialog() const override;

 private:
  bool mixed_;
};

}  // namespace ard::fractions
