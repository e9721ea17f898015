#pragma once
// frmTQTimeDay: a short story about times of the day, with its picture, that asks when something
// ends or how long it lasted; the pupil answers in hours and minutes, or in minutes alone. A time
// after the half hour may be told and answered in the "kém" form (8 giờ kém 15 phút for 7:45).
// The story texts come from TimeStories (tested alone). The answer in the "kém" form is kept by
// the screen: the record keeps the end time as the generator or the teacher wrote it.
#include <string_view>

#include "exercises/units/TimeStories.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "shell/frame/ExerciseForm.h"

namespace ard {

class frmTQTimeDay : public ExerciseForm {
 public:
  static constexpr std::string_view kWindowName = "frmTQTimeDay";
  frmTQTimeDay();

  ui::PictureBox Pic{this, "Pic"};
  ui::Label lblcauhoi{&Pic, "lblcauhoi"};
  ui::Image ImgMinhHoa{&Pic, "ImgMinhHoa"};
  ui::ControlArray<ui::TextBox> txtda{&Pic, "txtda"};  // 0 hours, 1 minutes
  ui::ControlArray<ui::Label> lblda{&Pic, "lblda"};    // 0 "giờ"/"giờ kém", 1 "phút", 2..5 worked answer

  // The expected hours (box 0) and minutes (box 1); -1 where the box is not asked.
  int32_t ExpectedHours() const { return expectedHours_; }
  int32_t ExpectedMinutes() const { return expectedMinutes_; }
  void Form_Activate() override;
  void NextProblem() override;
  void TeacherDialogDone(bool taken) override;

 protected:
  void MakeProblem() override;
  void DrawProblem() override;
  bool CompareAnswers() override;
  void ShowSolution() override;
  void RevealHint() override;
  void ResetScreen() override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByMode("frmInputTQTimer", 1); }

 private:
  void Box_KeyDown(int box, int& keyCode);
  void MoveToBox(int box, int caret);
  int FirstBox() const { return txtda[0].Visible() ? 0 : 1; }

  int32_t expectedHours_ = -1, expectedMinutes_ = 0;
  bool loaded_ = false;
};

}  // namespace ard
