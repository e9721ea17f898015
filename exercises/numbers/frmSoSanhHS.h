#pragma once
// frmSoSanhHS: two framed groups of pictures of one object with their counts; the pupil gives
// the sign between the counts, or says (by the sign or a click) which frame has more or fewer.
#include <string_view>

#include "exercises/numbers/ComparingScreen.h"

namespace ard {

class frmSoSanhHS : public ComparingScreen {
 public:
  static constexpr std::string_view kWindowName = "frmSoSanhHS";
  frmSoSanhHS();

  int ObjectKind() const { return kind_; }

 protected:
  void DrawGroups(long long a, long long b) override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByCode("frmInputData", "20"); }

 private:
  void DrawGroup(ui::ControlArray<ui::Image>& pictures, int count, numbers::GridShape grid, int size);
  int kind_ = 1;
};

}  // namespace ard
