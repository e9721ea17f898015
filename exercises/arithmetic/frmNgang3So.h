#pragma once
// frmNgang3So: a +- b +- c written on one line, "=" after it, and one answer box per character
// of the result (whole or decimal), typed left to right.
#include <string_view>
#include <optional>
#include <string>

#include "platform/ui/Label.h"
#include "platform/ui/Shapes.h"
#include "shell/frame/DigitBoxFrame.h"
#include "worksheets/HorizontalCalc.h"

namespace ard {

class frmNgang3So : public DigitBoxFrame {
 public:
  static constexpr std::string_view kWindowName = "frmNgang3So";
  frmNgang3So();

  ui::Label lblTH1{&PicTable, "lblTH1"};
  ui::Label lblTH2{&PicTable, "lblTH2"};
  ui::Label lblTH3{&PicTable, "lblTH3"};
  ui::ControlArray<ui::Label> lblDau1{&PicTable, "lblDau1"};  // the plus signs
  ui::ControlArray<ui::Label> lblDau2{&PicTable, "lblDau2"};  // the minus bars
  ui::Label lblDauBang{&PicTable, "lblDauBang"};
  ui::Shape shKe{&PicTable, "shKe"};
  ui::Label lblKQDung{&PicTable, "lblKQDung"};
  ui::Image Image1{&PicTable, "Image1"};

  // The line on the screen (its texts, signs and expected characters).
  const arith::ThreeTermLine& Line() const { return line_; }
  bool CommaAllowed() const { return line_.CommaAllowed(); }

  void Form_Load() override;
  void ResetScreen() override;
  void PadKey(const std::string& text) override;
  void ClearScreen() override;

 protected:
  void DrawProblem() override;
  bool CompareAnswers() override;
  void RevealHint() override;
  void ShowSolution() override { lblKQDung.SetVisible(true); }
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByCode("frmInputData", "08"); }
  void BoxKeyPress(int box, int& keyAscii) override;

 private:
  void SetBoxText(int box, const std::string& text);

  arith::ThreeTermLine line_;
};

}  // namespace ard
