#pragma once
// The row the two calculation screens share (frmPSCongTru, frmPSNhanChia and frmPSNguyen): the
// given fractions on bars 0 and 1, then the unreduced result (boxes 0 over 3 on bar 2 after "="
// 0), "=" 1, the whole-number box 4 or the lowest terms (boxes 1 over 2 on bar 3), and under it
// the solution row that a wrong check reveals for the steps on the screen.
#include <array>
#include <string>

#include "exercises/fractions/FractionScreen.h"
#include "platform/ui/ControlArray.h"

namespace ard::fractions {

// The tops of the row's parts, as each screen's design has them.
struct StepRowTops {
  int numerator, denominator, bar, equals;
  std::array<int, 5> box, answer;
  int answerBar4, answerBar5, answerEquals;
};

class FractionStepRow : public FractionScreen {
 public:
  ui::Image imgText{&PicTable, "imgText"};
  ui::ControlArray<ui::Label> lblTu{&PicTable, "lblTu"};    // 1 first fraction, 0 second
  ui::ControlArray<ui::Label> lblMau{&PicTable, "lblMau"};
  ui::ControlArray<ui::PictureBox> lblGach{&PicTable, "lblGach"};  // 0..5
  ui::ControlArray<ui::Label> lblDauBang{&PicTable, "lblDauBang"};  // 0..3
  ui::ControlArray<ui::TextBox> txtSo{&PicTable, "txtSo"};          // 0..4
  ui::ControlArray<ui::Label> lblKQ{&PicTable, "lblKQ"};            // 0..4

 protected:
  static constexpr int kBoxPerDigit = kDigitWidth, kEquals = 315;
  FractionStepRow(std::string name, std::string tableName, int tableLeft, int tableTop, int tableHeight,
                  const StepRowTops& tops);
  // The solution row under the boxes, bars and signs of the row as placed.
  void PlaceSolutionRow();
  void ShowSolution() override;
  void ClearScreen() override;
};

}  // namespace ard::fractions
