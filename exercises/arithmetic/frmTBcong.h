#pragma once
// frmTBcong: the average of two to seven whole numbers. "Tính trung bình cộng của các số sau:"
// and the numbers separated by "; "; the pupil types the average after "Đáp số:". Generated
// numbers always have a whole average; a teacher's list is averaged and rounded (halves to even).
#include <string_view>
#include <string>
#include <vector>

#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "shell/frame/ExerciseForm.h"

namespace ard {

namespace arith {
// The average of entries 1 to n of `values` (entry 0 holds no value), rounded to the nearest
// whole number with halves to even; 0 for a list without entries.
int32_t AverageOf(const std::vector<double>& values);
}  // namespace arith

class frmTBcong : public ExerciseForm {
 public:
  static constexpr std::string_view kWindowName = "frmTBcong";
  frmTBcong();

  ui::PictureBox picTable{this, "picTable"};
  ui::ControlArray<ui::Label> lblCH{&picTable, "lblCH"};
  ui::ControlArray<ui::Label> lbldayso{&picTable, "lbldayso"};
  ui::TextBox TxtKetQua{&picTable, "TxtKetQua"};
  ui::Label lblDapAnTK{&picTable, "lblDapAnTK"};

  // The numbers shown, entries 1 to count.
  const std::vector<double>& Values() const { return values_; }

  void ResetScreen() override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByMode("frmInputData2", 11); }
  void FocusTeacherProblem() override { TxtKetQua.SetFocus(); }
  void PadKey(const std::string& text) override;

 protected:
  void MakeProblem() override;
  void DrawProblem() override;
  bool IsRight(int box, const std::string& typed) const override;
  void ShowSolution() override;
  void RevealHint() override;

 private:
  void ShowNumbers(int count, double lowest, double highest, bool teacherList);

  std::vector<double> values_;
};

}  // namespace ard
