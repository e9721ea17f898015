#pragma once
// The Roman numeral screen: a number from 1 to 1000 into a Roman numeral or a numeral into a
// decimal number, on a blackboard, typed on the keyboard or on a pad of digits or of Roman
// letters. The answer box is exactly as long as the answer.
#include <string_view>

#include "exercises/numbers/RomanNumerals.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "shell/frame/ExerciseForm.h"

namespace ard {

class frmdoiLama : public ExerciseForm {
 public:
  static constexpr std::string_view kWindowName = "frmdoiLama";
  frmdoiLama();

  ui::PictureBox picTable{this, "picTable"};  // the blackboard
  ui::Label lblCauHoi{&picTable, "lblCauHoi"};
  ui::ControlArray<ui::Label> lblvalue{&picTable, "lblvalue"};
  ui::ControlArray<ui::TextBox> txtKetQua{&picTable, "txtKetQua"};
  ui::ControlArray<ui::Label> lblDapAn{&picTable, "lblDapAn"};

  void PadKey(const std::string& text) override;
  const numbers::RomanTask& Task() const { return task_; }

 protected:
  void DrawProblem() override;
  bool IsRight(int box, const std::string& typed) const override;
  void RevealHint() override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByMode("frmInputDiemDt", 15); }

 private:
  numbers::RomanTask task_;
};

}  // namespace ard
