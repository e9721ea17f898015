#pragma once
// frmTinhToanDLDG: a calculation with measurement quantities written on one line
// ("25 km + 10 km = [ ] km", "3 m 5 dm x 4 = [ ] m [ ] dm"), answered with a number for each
// unit. The line and its expected numbers come from QuantityLine (tested alone); box 1 is asked
// only for two units with a smaller part that is not 0, but takes part in the comparison always
// (its empty text reads 0).
#include <string_view>

#include "exercises/units/QuantityLine.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "shell/frame/ExerciseForm.h"

namespace ard {

class frmTinhToanDLDG : public ExerciseForm {
 public:
  static constexpr std::string_view kWindowName = "frmTinhToanDLDG";
  frmTinhToanDLDG();

  ui::PictureBox picTable{this, "picTable"};
  ui::ControlArray<ui::Label> lblvaluenew{&picTable, "lblvaluenew"};  // 1..6
  ui::ControlArray<ui::Label> lblMu{&picTable, "lblMu"};              // exponents of labels 1..6
  ui::Label LblOp{&picTable, "LblOp"};
  ui::Label LblDBang{&picTable, "LblDBang"};
  ui::ControlArray<ui::TextBox> TxtKetQua{&picTable, "TxtKetQua"};
  ui::ControlArray<ui::Label> lbldapan{&picTable, "lbldapan"};

  const units::QuantityLine& Line() const { return line_; }
  void CheckRefused() override;
  void CheckFinished(bool right) override;

 protected:
  void DrawProblem() override;
  bool IsRight(int box, const std::string& typed) const override;
  void ShowSolution() override;
  void RevealHint() override;
  TeacherDialog TeacherDataDialog() const override;

 private:
  // Places the line for the current face; false when it is wider than the board.
  bool LayOutLine();
  void Box_KeyDown(int box, int& keyCode);
  void MoveToBox(int box, bool caretAtEnd);

  units::QuantityLine line_;
};

}  // namespace ard
