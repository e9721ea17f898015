#pragma once
// The number sequence screen: ten or twelve numbers growing by 1, 2 or 5, drawn into one of
// five pictures (a caterpillar of balls, stars, penguins, two rows of rosettes hanging from
// houses, two rows of round frames), one to five of them blanks to fill. Each picture is a pair
// of panels: the answer boxes over the picture, and the whole sequence over the same picture
// shown as the solution after a wrong check.
#include <string_view>

#include "exercises/numbers/BlankCellScreen.h"
#include "platform/ui/ControlArray.h"

namespace ard {

class frmDienSo : public BlankCellScreen {
 public:
  static constexpr std::string_view kWindowName = "frmDienSo";
  frmDienSo();

  // Layout 1 to 5: panel 0 holds the boxes, panel 1 the labels.
  ui::ControlArray<ui::PictureBox> PicSoBong{this, "PicSoBong"}, PicSoSao{this, "PicSoSao"}, Pic3{this, "Pic3"},
      Pic2Row{this, "Pic2Row"}, Pic2Row2{this, "Pic2Row2"};
  ui::ControlArray<ui::TextBox> TxtSoBong{this, "TxtSoBong"}, TxtSoSao{this, "TxtSoSao"}, txtSo{this, "txtSo"},
      TxtArr2{this, "TxtArr2"}, TxtArr3{this, "TxtArr3"};
  ui::ControlArray<ui::Label> LblSoBong{this, "LblSoBong"}, LblSoSao{this, "LblSoSao"}, lblso{this, "lblso"},
      LblArr2{this, "LblArr2"}, LblArr3{this, "LblArr3"};
  // The instruction above the one-row layouts.
  ui::PictureBox Picture1{this, "Picture1"};
  ui::Label lblHuongDan{&Picture1, "lblHuongDan"};

  int Layout() const { return layout_; }
  ui::PictureBox& Panel(int layout, int panel) const;

 protected:
  void MakeProblem() override;
  void DrawProblem() override;
  CellColours Colours() const override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByMode("frmInputDiemDt", 12); }
  // A wrong number that cannot read on its cell's ground (the light rosettes' numbers stand on
  // a dark heart) stands on a plain light plate until Reset, the hint or the next problem.
  bool CompareAnswers() override;
  void ResetScreen() override;
  void RevealHint() override;

 private:
  struct Cells {
    ui::ControlArray<ui::PictureBox>* panels;
    ui::ControlArray<ui::TextBox>* boxes;
    ui::ControlArray<ui::Label>* labels;
  };
  Cells LayoutCells(int layout);
  void PlainCells();
  void PlateWrongCells();
  int layout_ = 1;
};

}  // namespace ard
