#pragma once
// The table drills frmBangNhan (five rows m x n = [ ]) and frmBangChia (five rows m x n : m = [ ]):
// one screen with the operation as its parameter. The pupil types the whole answer of each row
// into the row's box; the frame's CurrentBox is the row that takes the next digit from the
// keyboard, the pad or the hint.
#include <string>

#include "exercises/arithmetic/TableDrill.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "shell/frame/ExerciseForm.h"

namespace ard {

class TableDrillScreen : public ExerciseForm {
 public:
  static constexpr int kRows = 5;

  TableDrillScreen(std::string windowName, arith::TableOperation operation);

  ui::PictureBox Pictable{this, "Pictable"};
  ui::ControlArray<ui::Label> lblSH1{&Pictable, "lblSH1"};
  ui::ControlArray<ui::Label> lblNhan{&Pictable, "lblNhan"};
  ui::ControlArray<ui::Label> lblSH2{&Pictable, "lblSH2"};
  ui::ControlArray<ui::Label> lblDauBang{&Pictable, "lblDauBang"};
  ui::ControlArray<ui::TextBox> txtKQ{&Pictable, "txtKQ"};
  ui::ControlArray<ui::Label> lblKQ{&Pictable, "lblKQ"};
  ui::ControlArray<ui::PictureBox> PicGach{&Pictable, "PicGach"};
  ui::Image imgAnimal{this, "imgAnimal"};
  ui::Image imgbtnOut{this, "imgbtnOut"};

  arith::TableOperation Operation() const { return operation_; }
  const arith::TableDrill& Rows() const { return rows_; }

 protected:
  void DrawProblem() override;
  void RevealHint() override;
  TeacherDialog TeacherDataDialog() const override;

 private:
  void txtKQ_KeyDown(int row, int& keyCode);

  const arith::TableOperation operation_;
  arith::TableDrill rows_{};
};

}  // namespace ard
