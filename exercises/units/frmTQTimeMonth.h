#pragma once
// frmTQTimeMonth: date stories (a business trip, a touring troupe, a space shuttle) that give a
// start date and either a number of days (the pupil finds the end date) or the end date (the
// pupil finds the number of days), with the month page of the start date beside the story when
// the problem asks for it. The sub-code picks the date generator; the story, the question type
// and the month page are drawn by the screen.
#include <string_view>

#include "exercises/units/MonthPageView.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "shell/frame/ExerciseForm.h"

namespace ard {

class frmTQTimeMonth : public ExerciseForm {
 public:
  static constexpr std::string_view kWindowName = "frmTQTimeMonth";
  frmTQTimeMonth();

  ui::PictureBox picTable{this, "picTable"};
  ui::Label lblCH{&picTable, "lblCH"};
  // The page ends above the answer line.
  units::MonthPageView PicCalendar{&picTable, "PicCalendar", 5760, 120};
  ui::ControlArray<ui::TextBox> txtValue{&picTable, "txtValue"};  // 0..2
  ui::ControlArray<ui::Label> lblChu{&picTable, "lblChu"};        // 0..3
  ui::Label lblDA{&picTable, "lblDA"};

  void PadKey(const std::string& text) override;
  void Form_Activate() override;
  void NextProblem() override;
  void TeacherDialogDone(bool taken) override;
  // Draws the story number, the question type and whether the month page is shown.
  static void RandomStoryChoice();

 protected:
  void MakeProblem() override;
  void DrawProblem() override;
  bool IsRight(int box, const std::string& typed) const override;
  void RevealHint() override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByMode("frmInputTQTimer", 2); }

 private:
  void Box_KeyDown(int box, int& keyCode);
  void MoveToBox(int box, int caret);
  // The next or previous shown box, or -1.
  int Neighbour(int box, int direction) const;
};

}  // namespace ard
