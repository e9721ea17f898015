#pragma once
// frmSoSanhTVN: two amounts of money compared with one sign, "<", "=" or ">": the coins or the
// notes of two children (drawn at random, the left child's from the problem's level), the goods
// of two children with their prices, or two amounts written in figures. A hint before the first
// check takes the points of that check: the hint shows the sign.
#include <string_view>
#include <vector>

#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Shapes.h"
#include "platform/ui/TextBox.h"
#include "shell/frame/ExerciseForm.h"

namespace ard {

namespace money {
// The money one side of a coins (kind 1) or notes (kind 2) problem draws from; the right side
// always from the full list.
std::vector<double> ComparedMoney(int16_t kind, bool left, int16_t level);
// "<", "=" or ">" for left against right.
std::string CompareSign(double left, double right);
}  // namespace money

class frmSoSanhTVN : public ExerciseForm {
 public:
  static constexpr std::string_view kWindowName = "frmSoSanhTVN";
  frmSoSanhTVN();

  ui::PictureBox Picture1{this, "Picture1"};
  ui::ControlArray<ui::Label> lblHoi{&Picture1, "lblHoi"};  // 0, 1 the two children; 2 the question
  ui::Shape ShapeL{&Picture1, "ShapeL"};
  ui::Shape ShapeR{&Picture1, "ShapeR"};
  ui::ControlArray<ui::Image> ImgL{&Picture1, "ImgL"};
  ui::ControlArray<ui::Image> ImgR{&Picture1, "ImgR"};
  ui::ControlArray<ui::Label> LblGiaL{&Picture1, "LblGiaL"};
  ui::ControlArray<ui::Label> LblGiaR{&Picture1, "LblGiaR"};
  ui::ControlArray<ui::Label> lblvalueTien{&Picture1, "lblvalueTien"};
  ui::TextBox txtda{&Picture1, "txtda"};
  ui::Label lblda{&Picture1, "lblda"};

  double LeftTotal() const { return left_; }
  double RightTotal() const { return right_; }

 protected:
  void DrawProblem() override;
  void RevealHint() override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByMode("frmInputTQTimer", 5); }

 private:
  // One side's pictures: money of `kind` or goods, `count` of them; returns the side's total.
  double ShowSide(bool left, int16_t kind, int count, const std::vector<double>& prices);

  double left_ = 0, right_ = 0;
};

}  // namespace ard
