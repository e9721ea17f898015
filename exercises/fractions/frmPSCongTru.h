#pragma once
// frmPSCongTru: a/b + c/d or a/b - c/d. The pupil writes the result over the least common
// denominator when it reduces or is zero, then the reduced fraction or the whole number
// (SumOrDifference, FractionText.h). Under "N5103" each problem draws its family and level anew.
#include <string_view>

#include "exercises/fractions/FractionStepRow.h"
#include "exercises/fractions/FractionText.h"
#include "platform/ui/ControlArray.h"

namespace ard::fractions {

class frmPSCongTru : public FractionStepRow {
 public:
  static constexpr std::string_view kWindowName = "frmPSCongTru";
  frmPSCongTru();

  ui::ControlArray<ui::Label> lblDauCong{&PicTable, "lblDauCong"};
  ui::ControlArray<ui::PictureBox> lblDauTru{&PicTable, "lblDauTru"};

  const SumSteps& Steps() const { return steps_; }

 protected:
  void MakeProblem() override;
  void DrawProblem() override;
  int FirstBox() const override;
  int NextBox(int box) const override;
  std::optional<int> ArrowTarget(int box, int keyCode) const override;
  void RevealHint() override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByCode("frmInputData", "15"); }

 private:
  SumSteps steps_;
};

}  // namespace ard::fractions
