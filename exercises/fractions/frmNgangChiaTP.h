#pragma once
// frmNgangChiaTP: one operation on decimals written on a line, a + b =, a - b =, a x b = or
// a : b =, with the result typed left to right in one-character boxes, the comma in a box of its
// own (DecimalLine). The comma is taken only when the result has one.
#include <string_view>

#include "exercises/fractions/DecimalLine.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Shapes.h"
#include "shell/frame/DigitBoxFrame.h"

namespace ard {

class frmNgangChiaTP : public DigitBoxFrame {
 public:
  static constexpr std::string_view kWindowName = "frmNgangChiaTP";
  frmNgangChiaTP();

  ui::Label Image1{&PicTable, "Image1"};  // "Thực hiện phép tính sau:"
  ui::Label lblTH1{&PicTable, "lblTH1"};
  ui::Label lblNhan{&PicTable, "lblNhan"};          // "x"
  ui::Label lblCongChia{&PicTable, "lblCongChia"};  // "+" or ":"
  ui::PictureBox lblTru{&PicTable, "lblTru"};       // the minus sign, a white bar
  ui::Label lblTH2{&PicTable, "lblTH2"};
  ui::Label lblDaubang{&PicTable, "lblDaubang"};
  ui::Shape shKe{&PicTable, "shKe"};                // under the boxes
  ui::Label lblKQDung{&PicTable, "lblKQDung"};      // the answer, after a wrong check
  ui::Image imgAnimal{this, "imgAnimal"};

  const decimals::DecimalLine& Line() const { return line_; }
  void PadKey(const std::string& text) override;

 protected:
  void DrawProblem() override;
  void RevealHint() override;
  void BoxKeyPress(int box, int& keyAscii) override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByCode("frmInputData", "21"); }

 private:
  void Fill(const std::string& text);
  decimals::DecimalLine line_;
};

}  // namespace ard
