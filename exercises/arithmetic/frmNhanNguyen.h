#pragma once
// frmNhanNguyen: written multiplication a x b. The two numbers stand one above the other with
// "x" and a bar; under the bar the pupil writes one partial product per digit of b, each row
// one column further left, and, when b has two digits or more, the product under a second bar.
// Every digit has its own box, described by an AnswerCell of ProductSheet, which also knows the
// caret's walk and the arrow keys; the screen draws the sheet and binds its boxes to it.
#include <string_view>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "shell/frame/ExerciseForm.h"
#include "worksheets/AnswerCell.h"
#include "worksheets/ProductRows.h"

namespace ard {

// The worksheet of a x b, without controls. Rows 0 .. m-1 are the partial products (row i for
// the digit of b of place i), row m the product (only when b has m >= 2 digits). The cells are
// in box order: row after row, each from its rightmost digit leftwards, the product row last;
// Position is the column counted from the row's rightmost digit, Next -1 marks the leftmost.
class ProductSheet : public ProductRows {
 public:
  ProductSheet(int32_t a, int32_t b);

  int64_t Product() const { return product_; }  // in 64 bits: teacher data may pass a large pair
  int MultiplierDigits() const { return m_; }
  bool HasProductRow() const { return m_ >= 2; }
  // Where box k stands, from box 0's place: partial row i starts i columns further left; the
  // product row starts under box 0, below the second bar.
  struct Spot {
    int left = 0, top = 0;
  };
  Spot BoxSpot(int k, int box0Left, int box0Top, int boxWidth, int boxHeight) const;
  // The top of the second bar, over the product row.
  int SecondBarTop(int box0Top, int boxHeight) const { return box0Top + m_ * boxHeight + 20; }

  // Where a key pressed in box k takes the input; nothing when the key is swallowed or the
  // input stays.
  std::optional<int> KeyTarget(int k, Key key) const;

 private:
  int LeftmostOfRow(int row) const;

  int64_t product_ = 0;
  int m_ = 1;
};

class frmNhanNguyen : public ExerciseForm {
 public:
  static constexpr std::string_view kWindowName = "frmNhanNguyen";
  frmNhanNguyen();

  // The board, and on it the pupil's copy of the problem (index 0, white, on the right) and the
  // worked solution (index 1, green, on the left, shown after a wrong check).
  ui::PictureBox PicTable{this, "PicTable"};
  ui::Label imgText{&PicTable, "imgText"};
  ui::ControlArray<ui::Label> lblTH1{&PicTable, "lblTH1"};
  ui::ControlArray<ui::Label> lblTH2{&PicTable, "lblTH2"};
  ui::ControlArray<ui::Label> lblPT{&PicTable, "lblPT"};
  ui::ControlArray<ui::Label> lblGach{&PicTable, "lblGach"};
  ui::ControlArray<ui::Label> lblGach1{&PicTable, "lblGach1"};
  ui::ControlArray<ui::Label> lblKQDung{&PicTable, "lblKQDung"};
  ui::ControlArray<ui::TextBox> txtKetQua{&PicTable, "txtKetQua"};
  ui::PictureBox PicCusor{this, "PicCusor"};
  ui::Image imgAnimal{this, "imgAnimal"};
  ui::Image imgbtnOut{this, "imgbtnOut"};

  const ProductSheet& Sheet() const { return sheet_; }
  int MultiplierDigits() const { return sheet_.MultiplierDigits(); }

  void ShowSolutionSet(bool visible);
  void ClearRows();
  void ResetScreen() override;
  void PadKey(const std::string& text) override;

 protected:
  void DrawProblem() override;
  bool CompareAnswers() override;
  void ShowSolution() override;
  void RevealHint() override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByCode("frmInputData", "09"); }

 private:
  void LayoutProduct();
  void MakeProductCells();
  void NextBox(int k);
  void MoveTo(int k);
  void PlaceCaret(int k);
  bool IsEmpty(int k) const;

  void Box_KeyPress(int k, int& keyAscii);
  void Box_KeyDown(int k, int& keyCode);

  ProductSheet sheet_{0, 0};
};

}  // namespace ard
