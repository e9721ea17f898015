#pragma once
// frmCongHinhHS: a grade-1 addition or subtraction as two boxes of pictures and the written line
// "3 con chim + 2 con chim = [ ]". The hint counts along: an addition numbers the pictures of
// both boxes one after another; a subtraction crosses out the pictures taken away (the first
// box) and numbers those that remain (the second box), one badge every 600 ms.
#include <string>
#include <string_view>
#include <vector>

#include "exercises/numbers/PictureCounting.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Shapes.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Timer.h"
#include "shell/frame/CountingHint.h"
#include "shell/frame/ExerciseForm.h"

namespace ard {

class frmCongHinhHS : public ExerciseForm {
 public:
  static constexpr std::string_view kWindowName = "frmCongHinhHS";
  frmCongHinhHS();

  ui::PictureBox picTH1{this, "picTH1"};
  ui::PictureBox picTH2{this, "picTH2"};
  ui::ControlArray<ui::Image> imgTH1{&picTH1, "imgTH1"};
  ui::ControlArray<ui::Image> imgTH2{&picTH2, "imgTH2"};
  ui::ControlArray<ui::Image> imgDem{&picTH1, "imgDem"};
  ui::ControlArray<ui::Image> imgDem2{&picTH2, "imgDem2"};
  ui::Label lblSS{this, "lblSS"};
  ui::ControlArray<ui::Label> lblText{this, "lblText"};
  ui::Label lblPT{this, "lblPT"};
  ui::Shape shPT{this, "shPT"};
  ui::Label lblSS1{this, "lblSS1"};
  ui::Label lblDauBang{this, "lblDauBang"};
  ui::TextBox txtKetQua{this, "txtKetQua"};
  ui::Label lblKQDung{this, "lblKQDung"};
  ui::Timer TimerDem{this, "TimerDem"};

  int BadgeCounter = 0;  // the next step of the counting hint
  const std::vector<numbers::CountStep>& HintSteps() const { return steps_; }


 protected:
  void DrawProblem() override;
  void RevealHint() override;
  void ClearScreen() override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByCode("frmInputData", "26"); }

 private:
  bool ShowStep(int n);
  void LayoutLine();
  void DrawGroup(int n, ui::ControlArray<ui::Image>& pictures, ui::ControlArray<ui::Image>& badges);

  ui::PicturePtr picture_;
  std::vector<numbers::CountStep> steps_;
  CountingHint counting_{TimerDem, BadgeCounter, [this](int n) { return ShowStep(n); }};
};

}  // namespace ard
