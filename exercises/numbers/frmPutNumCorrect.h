#pragma once
// Fill the blank of a comparison chain (grade 2): a < [ ] < c with five candidates in an arc over
// it, plain numbers or additions and subtractions; the pupil types the value of the one that
// fits. The hint blinks the right candidate.
#include <string_view>

#include "exercises/numbers/ComparisonChain.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/Shapes.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Timer.h"
#include "shell/frame/ExerciseForm.h"

namespace ard {

class frmPutNumCorrect : public ExerciseForm {
 public:
  static constexpr std::string_view kWindowName = "frmPutNumCorrect";
  frmPutNumCorrect();

  ui::ControlArray<ui::Shape> Shape1{this, "Shape1"};
  ui::ControlArray<ui::Label> LblNum{this, "LblNum"};
  ui::TextBox TxtNum{this, "TxtNum"};
  ui::Label lblcauhoi{this, "lblcauhoi"};
  ui::Timer tmrTimer{this, "tmrTimer"};

  void PadKey(const std::string& text) override;
  const numbers::ComparisonChain& Chain() const { return chain_; }

 protected:
  void DrawProblem() override;
  bool IsRight(int box, const std::string& typed) const override;
  void RevealHint() override;
  void ResetScreen() override;
  void ShowSolution() override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByMode("frmInputDiemDt", 31); }

 private:
  void StartBlinking();
  void Blink();
  ui::Label& RightCandidate() { return LblNum[chain_.right]; }
  numbers::ComparisonChain chain_;
  int blinks_ = 0;
};

}  // namespace ard
