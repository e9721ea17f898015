#pragma once
// frmClockDisplay: the pupil reads the time on a clock (five faces, one of them digital) with a
// window that shows the part of the day, and writes it in numbers in one or two answer rows:
// the hour, the minutes, the 12-hour or 24-hour reading, "giờ kém" and "giờ rưỡi". What a
// reading shows and expects comes from ClockReading (tested alone).
#include <string_view>

#include "exercises/time/ClockReading.h"
#include "platform/movie/Movie.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "shell/frame/ExerciseForm.h"

namespace ard {

class frmClockDisplay : public ExerciseForm {
 public:
  static constexpr std::string_view kWindowName = "frmClockDisplay";
  frmClockDisplay();

  movie::Movie swfClock{this, "swfClock"};
  movie::Movie swfWindow{this, "swfWindow"};
  ui::PictureBox picPT{this, "picPT"};
  ui::PictureBox picdong1{&picPT, "picdong1"};
  ui::PictureBox picdong2{&picPT, "picdong2"};
  ui::ControlArray<ui::Label> lblCH{&picPT, "lblCH"};         // 0..2 on row 1, 3..5 on row 2
  ui::ControlArray<ui::PictureBox> picGio{&picPT, "picGio"};    // holders of boxes 0 and 2
  ui::ControlArray<ui::PictureBox> picPhut{&picPT, "picPhut"};  // holders of boxes 1 and 3
  ui::ControlArray<ui::TextBox> txtKQ{&picPT, "txtKQ"};
  ui::Label lblDA{&picPT, "lblDA"};

  int ReadingStyle = 0;
  const clock::ClockReading& Reading() const { return reading_; }
  bool IsOpen(int box) const;

  void Form_Activate() override;
  void PadKey(const std::string& text) override;
  void NextProblem() override;
  void FocusTeacherProblem() override;
  bool IsAnswered() const override;

 protected:
  void DrawProblem() override;
  bool CompareAnswers() override;
  void ShowSolution() override;
  void RevealHint() override;
  int HintCost() const override;
  void ResetScreen() override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByMode("frmInputClock", 1); }

 private:
  void ShowReading(int hour, int minute, int style);
  void MoveToNextBox();
  void FocusCurrent();
  void Box_KeyPress(int box, int& keyAscii);
  void Box_KeyDown(int box, int& keyCode);
  void Box_MouseUp(int box);
  ui::TextBox& HolderBox(int box, ui::PictureBox*& holder);

  clock::ClockReading reading_;
};

}  // namespace ard
