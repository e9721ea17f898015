#pragma once
#include <string_view>

#include "exercises/numbers/ComparingScreen.h"

namespace ard {

// frmSoSanh2So: two two-digit numbers as tens rods and unit cubes; the pupil gives the sign.
class frmSoSanh2So : public ComparingScreen {
 public:
  static constexpr std::string_view kWindowName = "frmSoSanh2So";
  frmSoSanh2So();

  int Rows() const { return rows_; }

 protected:
  void DrawGroups(long long a, long long b) override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByCode("frmInputData", "31"); }

 private:
  void DrawNumber(ui::ControlArray<ui::Image>& pictures, int n);
  int rows_ = 0;
};

}  // namespace ard
