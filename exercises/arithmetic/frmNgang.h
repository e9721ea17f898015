#pragma once
// frmNgang: one calculation on a line, a + b, a - b, a x b or a : b, "=", and a row of digit
// boxes for the result (and, after "dư", for the remainder of a division), typed left to right.
// Small problems are drawn on pictures; a hint on a small sum or difference opens a counting
// picture instead of giving a digit away.
#include <string_view>
#include <string>

#include "exercises/arithmetic/CountingPicture.h"
#include "platform/ui/Label.h"
#include "platform/ui/Shapes.h"
#include "shell/frame/DigitBoxFrame.h"
#include "worksheets/HorizontalCalc.h"

namespace ard {

class frmNgang : public DigitBoxFrame {
 public:
  static constexpr std::string_view kWindowName = "frmNgang";
  frmNgang();

  // The problem panel (PicTable, from the base) holds these, down to the pad.
  ui::ControlArray<ui::Image> imgBGNumber{&PicTable, "imgBGNumber"};
  ui::Label lblTH1{&PicTable, "lblTH1"};
  ui::Label lblTH2{&PicTable, "lblTH2"};
  ui::Label lblPT{&PicTable, "lblPT"};
  ui::Label lblTru{&PicTable, "lblTru"};  // the minus sign, shown in lblPT's place
  ui::Label lblDauBang{&PicTable, "lblDauBang"};
  ui::ControlArray<ui::Shape> shKe{&PicTable, "shKe"};
  ui::Label lblDu{&PicTable, "lblDu"};
  ui::Label lblKQDung{&PicTable, "lblKQDung"};
  ui::Label lblDuDung{&PicTable, "lblDuDung"};
  ui::Image Image1{&PicTable, "Image1"};
  // The counting picture, over the problem while it is open.
  ui::PictureBox PicDem{this, "PicDem"};
  ui::Label lblSS{&PicDem, "lblSS"};
  ui::Label lblHCong{&PicDem, "lblHCong"};
  ui::Label lblHTru{&PicDem, "lblHTru"};
  ui::Label lblSS1{&PicDem, "lblSS1"};
  ui::Label Label1{&PicDem, "Label1"};
  ui::ControlArray<ui::Image> imgDem{&PicDem, "imgDem"};
  ui::ControlArray<ui::Image> picNumber{&PicDem, "picNumber"};
  ui::PictureBox PicCusor2{this, "PicCusor2"};  // the caret of the picture style
  ui::Image imgAnimal{this, "imgAnimal"};

  // 1 picture style, 2 plain style.
  int BoxStyle() const { return boxStyle_; }
  const arith::HorizontalProblem& Problem() const { return problem_; }

  void ShowCountingPanel(int a, int b, int operation);
  void CloseCountingPanel();
  void ResetScreen() override;
  void ClearScreen() override;

 protected:
  void PrepareScreen() override;
  void DrawProblem() override;
  void RevealHint() override;
  void ShowSolution() override;
  bool CompareAnswers() override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByCode("frmInputData", "07"); }
  ui::PicturePtr CaretPicture() const override;

 private:
  void ClearAnswers();
  void RevealDigit();
  void LayoutPlain();
  void LayoutPictures();
  uint32_t NormalTextColour() const;

  arith::HorizontalProblem problem_;
  int boxStyle_ = 2;
};

}  // namespace ard
