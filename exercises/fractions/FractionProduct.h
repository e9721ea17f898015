#pragma once
// The product or quotient of a fraction and a whole number (frmPSNguyen) and of two fractions
// (frmPSNhanChia): one screen with a whole-number label or a second fraction. The pupil writes
// the unreduced result when it reduces, then the lowest terms or the whole number (ProductOf,
// FractionText.h). Under "N5104" each Continue draws one of five sub-codes and the screen that
// owns it shows the problem: the other one is handed over through the dispatcher, at the same
// level.
#include <string_view>

#include "exercises/fractions/FractionStepRow.h"
#include "exercises/fractions/FractionText.h"
#include "platform/ui/ControlArray.h"

namespace ard::fractions {

class FractionProduct : public FractionStepRow {
 public:
  ui::Label lblSo{&PicTable, "lblSo"};  // the whole number (frmPSNguyen)
  ui::Label lblDauPT{&PicTable, "lblDauPT"};

  const ProductSteps& Steps() const { return steps_; }

 protected:
  FractionProduct(std::string name, bool twoFractions);
  void DrawProblem() override;
  int FirstBox() const override;
  int NextBox(int box) const override;
  std::optional<int> ArrowTarget(int box, int keyCode) const override;
  bool HandOverNextProblem() override;
  // A teacher's problem without a result (a division by 0) is refused: the problem stays.
  bool TakeTeacherProblem() override;
  TeacherDialog TeacherDataDialog() const override;

 private:
  ProductSteps StepsOfRecord() const;
  bool two_;
  ProductSteps steps_;
};

}  // namespace ard::fractions
