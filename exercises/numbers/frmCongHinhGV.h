#pragma once
// The teacher's addition and subtraction board (grade 1): two boards side by side filled from a
// palette of four, pictures moved from one board to the other, and an expression row that
// follows the boards (a + b, or for a subtraction all the pictures minus those on the left
// board) with the class's result checked. No speech on this board.
#include <string_view>

#include "exercises/numbers/TwoBoardScreen.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"

namespace ard {

class frmCongHinhGV : public TwoBoardScreen {
 public:
  static constexpr std::string_view kWindowName = "frmCongHinhGV";
  frmCongHinhGV();

  ui::Image imgVien{this, "imgVien"};
  ui::ControlArray<ui::Shape> shVien{this, "shVien"};
  ui::Image imgVienSelect{this, "imgVienSelect"};
  ui::PictureBox Picture1{this, "Picture1"};  // the expression row
  ui::Label lblSS{&Picture1, "lblSS"};
  ui::Label lblDau{&Picture1, "lblDau"};
  ui::Label lblTru{&Picture1, "lblTru"};  // a bar drawn as the minus sign
  ui::Label lblSS1{&Picture1, "lblSS1"};
  ui::Label Label2{&Picture1, "Label2"};
  ui::TextBox txtKetQua{&Picture1, "txtKetQua"};
  ui::Label lblTitle{this, "lblTitle"};

  bool IsAnswered() const override;
  int Operation() const { return operation_; }

 protected:
  void MakeProblem() override;
  void DrawProblem() override;
  void AfterDrop(int board) override;
  // The class's result: a + b, or for a subtraction the pictures on the right board.
  bool IsRight(int box, const std::string& typed) const override;
  bool RecycleBlocked() const override { return FeedbackShown(); }

 private:
  int operation_ = 0;
};

}  // namespace ard
