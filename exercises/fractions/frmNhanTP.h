#pragma once
// frmNhanTP: written multiplication of two decimals. The statement a x b =, under it the factors
// as whole numbers with one row of boxes per partial product, the product under a second rule,
// and under "Kết quả là:" the result row, in which the comma goes by the places of both factors
// (DecimalProductSheet). After a wrong check the green solution stands left of the worksheet.
#include <string_view>

#include "exercises/fractions/DecimalProduct.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "shell/frame/DigitBoxFrame.h"

namespace ard {

class frmNhanTP : public DigitBoxFrame {
 public:
  static constexpr std::string_view kWindowName = "frmNhanTP";
  frmNhanTP();

  ui::Label imgText{&PicTable, "imgText"};  // "Thực hiện phép tính sau:"
  ui::ControlArray<ui::Label> lblNgang{&PicTable, "lblNgang"};  // the statement's factors
  ui::ControlArray<ui::Label> lblPT{&PicTable, "lblPT"};  // 0, 1 "x" of both panels; 2 "x", 3 "="
  // Index 0 on the worksheet, 1 in the solution panel.
  ui::ControlArray<ui::Label> lblTH1{&PicTable, "lblTH1"};
  ui::ControlArray<ui::Label> lblTH2{&PicTable, "lblTH2"};
  ui::ControlArray<ui::PictureBox> lblGach{&PicTable, "lblGach"};
  ui::ControlArray<ui::PictureBox> lblGach1{&PicTable, "lblGach1"};
  ui::ControlArray<ui::Label> ImgKQ{&PicTable, "ImgKQ"};  // "Kết quả là:"
  ui::PictureBox picUnder{&PicTable, "picUnder"};
  ui::ControlArray<ui::Label> lblKQDung{&PicTable, "lblKQDung"};  // the solution's rows
  ui::Image imgAnimal{this, "imgAnimal"};

  const decimals::DecimalProductSheet& Sheet() const { return sheet_; }
  void PadKey(const std::string& text) override;

 protected:
  void DrawProblem() override;
  void ShowSolution() override;
  void RevealHint() override;
  void ClearScreen() override;
  void ResetScreen() override;
  void BoxKeyPress(int box, int& keyAscii) override;
  void BoxKeyDown(int box, int& keyCode, int shift) override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByCode("frmInputData", "22"); }

 private:
  void LayoutSolutionRows();
  void BuildAnswerGrid();
  void ShowSolutionPanel(bool shown);
  void Fill(int box, const std::string& text);
  bool Locked() const { return !swfdayso.Visible() || FeedbackShown(); }
  decimals::DecimalProductSheet sheet_;
};

}  // namespace ard
