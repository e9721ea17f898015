#pragma once
// frmClockAdd: two quantities of time added or subtracted in columns (TimeColumnsForm), with the
// first quantity rewritten over the column when the subtraction borrows.
#include <string_view>

#include "exercises/time/TimeColumnsForm.h"

namespace ard {

class frmClockAdd : public TimeColumnsForm {
 public:
  static constexpr std::string_view kWindowName = "frmClockAdd";
  frmClockAdd();

  ui::PictureBox picPT{&picTable, "picPT"};          // the subtraction sign
  ui::ControlArray<ui::Label> lblDA{&picTable, "lblDA"};  // 0 normalised, 1 raw result

 protected:
  clock::TimeColumns RecordProblem() const override;
  void MakeTimeProblem() override;
  ui::PictureBox* MinusBar() override { return &picPT; }
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByMode("frmInputClock", 2); }
};

}  // namespace ard
