#pragma once
// frmWeekDisplay: the week of a date (today, or the teacher's date) as a strip of seven day
// numbers from Monday to Sunday, with one of six questions about it: the weekday of today, of a
// day of the strip, tomorrow or yesterday, the day number of a weekday, today's day of the
// month. The screen makes its problems itself; the questions come from MakeWeekQuestion.
#include <string_view>

#include "exercises/time/WordAnswerForm.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/PictureBox.h"

namespace ard {

class frmWeekDisplay : public WordAnswerForm {
 public:
  static constexpr std::string_view kWindowName = "frmWeekDisplay";
  frmWeekDisplay();

  ui::PictureBox Lich{this, "Lich"};
  ui::ControlArray<ui::Label> lblThu{&Lich, "lblThu"};  // the weekday heads
  ui::ControlArray<ui::Label> lblDate{&Lich, "lblDate"};
  ui::Label lblNam{this, "lblNam"};
  ui::PictureBox Picture1{this, "Picture1"};
  ui::Label lblCauhoi{&Picture1, "lblCauhoi"};
  ui::Label lblTraloi{&Picture1, "lblTraloi"};
  ui::TextBox txtKetQua{&Picture1, "txtKetQua"};
  ui::Label lblDA{&Picture1, "lblDA"};

  // Shows one problem of the week of `date`.
  void FContinue(const CalendarDate& date, int questionKind, int weekdayNumber, int day, bool fromTeacher);
  void CheckRefused() override;
  void CheckFinished(bool right) override;

 protected:
  void MakeProblem() override;
  void DrawProblem() override;
  void CheckJudged(bool right) override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByCode("frmInputCalenders", "03"); }

 private:
  void ShowWeek(const CalendarDate& date);
};

// Today's date on the computer's clock.
CalendarDate TodayDate();

}  // namespace ard
