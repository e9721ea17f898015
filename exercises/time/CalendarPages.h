#pragma once
// What the two month-page screens share (frmCalender1.h, frmCalender2.h): the asked month on one
// page, or beside the following month with paging through the months, and the question about
// the month (and its year). The questions come from MakeMonthQuestion (tested alone); the window
// name and the pages are the parameters.
#include <memory>
#include <string_view>
#include <vector>

#include "exercises/time/WordAnswerForm.h"
#include "exercises/time/CalendarPageView.h"
#include "platform/ui/ControlArray.h"

namespace ard {

class CalendarPagesForm : public WordAnswerForm {
 public:
  ui::ControlArray<ui::Label> LblQuestion{this, "LblQuestion"};
  ui::TextBox txtanser{this, "txtanser"};
  ui::Label LblAnser{this, "LblAnser"};

  bool TwoPages() const { return twoPages_; }
  // The page of the asked month, and the page after it (frmCalender2).
  CalendarPageView& AskedPage() { return *pages_[0]; }
  CalendarPageView& NextPage() { return *pages_.back(); }

  // Shows one problem from its arguments (frmCalender1's FContinue; frmCalender2 draws its pages
  // with DrawMonthPages and asks with ShowCalendarQuestion).
  void FContinue(int calendarKind, int month, int year, int questionKind, int day, const std::string& weekday);
  void DrawMonthPages(int month, int year);
  void ShowCalendarQuestion(int calendarKind, int month, int year, int questionKind, int day,
                            const std::string& weekday);
  // frmCalender2: one month back (-1) or on (+1); the question stays, its answer and check go.
  void Page(int direction);

 protected:
  CalendarPagesForm(std::string name, bool twoPages);

  void DrawProblem() override;
  void ShowSolution() override;
  TeacherDialog TeacherDataDialog() const override {
    return TeacherDialog::ByCode("frmInputCalenders", twoPages_ ? "02" : "01");
  }

 private:
  void FillPages(int month, int year);
  void Recolour(CalendarPageView& page, int hovered);

  const bool twoPages_;
  std::vector<std::unique_ptr<CalendarPageView>> pages_;
};

}  // namespace ard
