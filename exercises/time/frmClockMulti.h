#pragma once
// frmClockMulti: a quantity of time multiplied by 2 to 9 in columns (TimeColumnsForm).
#include <string_view>

#include "exercises/time/TimeColumnsForm.h"

namespace ard {

class frmClockMulti : public TimeColumnsForm {
 public:
  static constexpr std::string_view kWindowName = "frmClockMulti";
  frmClockMulti();

  ui::Label LblDaNhan{&picTable, "LblDaNhan"};  // the raw product
  ui::Label lblDA{&picTable, "lblDA"};          // the normalised product

 protected:
  clock::TimeColumns RecordProblem() const override;
  void MakeTimeProblem() override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByMode("frmInputClock", 3); }
};

}  // namespace ard
