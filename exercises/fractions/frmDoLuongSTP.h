#pragma once
// frmDoLuongSTP: a quantity written with two units of one kind, such as 5 m 7 cm, to be written
// as a decimal of the larger unit in one box: 5 m 7 cm = [5,07] m (DecimalMeasure). Lengths,
// areas, volumes and masses; after a wrong check the solution row stands under the problem.
#include <string_view>

#include "exercises/fractions/DecimalMeasure.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "shell/frame/ExerciseForm.h"

namespace ard {

class frmDoLuongSTP : public ExerciseForm {
 public:
  static constexpr std::string_view kWindowName = "frmDoLuongSTP";
  frmDoLuongSTP();

  ui::PictureBox picTable{this, "picTable"};
  ui::ControlArray<ui::Label> lblDe{&picTable, "lblDe"};      // larger value, smaller value, unit
  ui::ControlArray<ui::Label> LblBang{&picTable, "LblBang"};  // " = " of the problem and the solution
  ui::TextBox txtKetQua{&picTable, "txtKetQua"};
  ui::ControlArray<ui::Label> lblmu{&picTable, "lblmu"};      // exponents of the three units
  ui::PictureBox PicKQ{&picTable, "PicKQ"};                   // holds the solution row
  ui::ControlArray<ui::Label> lblDA{&PicKQ, "lblDA"};
  ui::ControlArray<ui::Label> lblmuDA{&PicKQ, "lblmuDA"};

  // Draws the smaller unit and both values for the kind and the larger unit.
  void FDoluongSTP(int16_t kind, int16_t larger, int16_t& smaller, int32_t& largerValue, int32_t& smallerValue);
  const decimals::DecimalMeasure& Measure() const { return measure_; }
  bool TakeTeacherProblem() override;
  void FocusTeacherProblem() override { txtKetQua.SetFocus(); }

 protected:
  void MakeProblem() override;
  void DrawProblem() override;
  bool IsRight(int box, const std::string& typed) const override;
  void ShowSolution() override;
  void RevealHint() override;
  void ClearScreen() override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByMode("frmInputClock", 11); }

 private:
  void ShowSolutionRow(bool shown);
  decimals::DecimalMeasure measure_;
};

}  // namespace ard
