#pragma once
// frmTQTimeYear: six kinds of questions about years (the century of a year, the n-th year of a
// century, whether a year is a leap year with the February page of that year beside it, the
// century of an event, how long ago an event was, how many years lie between two events),
// answered in one box with a number, or "Có"/"Không" for the leap year (typed, or with the yes/no
// pad). The screen draws its own problems (RandomTQTimeYear1); texts come from TimeStories.
#include <string_view>

#include "exercises/units/MonthPageView.h"
#include "exercises/units/TimeStories.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "shell/frame/ExerciseForm.h"

namespace ard {

class frmTQTimeYear : public ExerciseForm {
 public:
  static constexpr std::string_view kWindowName = "frmTQTimeYear";
  frmTQTimeYear();

  ui::PictureBox Pic{this, "Pic"};
  ui::Label lblcauhoi{&Pic, "lblcauhoi"};
  ui::ControlArray<ui::TextBox> txtda{&Pic, "txtda"};
  ui::ControlArray<ui::Label> lblda{&Pic, "lblda"};  // 0 the box label, 1 the worked answer
  units::MonthPageView PicCalender{&Pic, "PicCalender", 5760, 180};

  const units::YearQuestion& Question() const { return question_; }
  void PadKey(const std::string& text) override;

 protected:
  void MakeProblem() override;
  void DrawProblem() override;
  bool IsRight(int box, const std::string& typed) const override;
  void ShowSolution() override;
  void RevealHint() override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByMode("frmInputTQTimer", 3); }

 private:
  units::YearQuestion question_;
};

}  // namespace ard
