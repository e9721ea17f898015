#pragma once
// The panels of the calculation data dialog where the teacher only chooses: the scales (mode 5),
// the two kinds of shape to sort (mode 10) and the figure to assemble (mode 11). They have
// nothing to check; their picks are written as they are made or at OK.
#include <cstdint>
#include <string>

#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/Lists.h"
#include "platform/ui/PictureBox.h"
#include "teacher/PanelDialog.h"

namespace ard::teacher {

class ScalesPanel : public BoxPanel {
 public:
  explicit ScalesPanel(ui::Form& dialog);

  ui::Label lblDvCan{&Pic, "lblDvCan"};
  ui::ControlArray<ui::OptionButton> Optdv{&Pic, "Optdv"};
  ui::Frame Frame14{&Pic, "Frame14"};
  ui::ControlArray<ui::OptionButton> OptThaoTacCan{&Frame14, "OptThaoTacCan"};
  ui::Label Label2{&Pic, "Label2"};

  void Load() override;
  // Writes the unit (0 kilograms, 1 grams) and whether the pupil operates the scale.
  bool Check(ProblemRecord& record, std::string& message) override;

 private:
  int16_t unit_ = 0, operating_ = 0;
};

// Choosing a pair writes its two shape kinds into LengthList at once.
class ShapePairPanel : public BoxPanel {
 public:
  explicit ShapePairPanel(ui::Form& dialog);

  ui::Label lblPhanLoai{&Pic, "lblPhanLoai"};
  ui::ComboBox CboPhanLoai{&Pic, "CboPhanLoai"};
  ui::Label lblErrPhanLoaiHinh{&Pic, "lblErrPhanLoaiHinh"};

  void Load() override;
};

// Choosing a figure writes it into ProblemOption at once and shows the screen's picture of it.
class FigurePuzzlePanel : public BoxPanel {
 public:
  explicit FigurePuzzlePanel(ui::Form& dialog);

  ui::Label lblXepHinh{&Pic, "lblXepHinh"};
  ui::ComboBox CboXepHinh{&Pic, "CboXepHinh"};
  ui::Image ImgXepHinh{&Pic, "ImgXepHinh"};
  ui::Label lblErrXepHinh{&Pic, "lblErrXepHinh"};

  void Load() override;

 private:
  void ChooseFigure();
};

}  // namespace ard::teacher
