#pragma once
// One month page of the calendar screens: a Sunday-first grid of 39 day labels under the weekday
// heads, the month and year labels over it and, on a page that pages, its arrow. The day labels
// take the page's own array name (Lblngay, lblngay1, lblngay2) and are filled by FillMonthGrid.
#include <string>

#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/PictureBox.h"

namespace ard {

class CalendarPageView {
 public:
  // `days` names the day labels, `heading` the month and year labels (index 1 month, 2 year).
  CalendarPageView(ui::Container* container, const std::string& name, const std::string& days,
                   const std::string& heading, const std::string& arrow, int left, int top);

  ui::PictureBox Pic;
  ui::ControlArray<ui::Label> Days;
  ui::ControlArray<ui::Label> Heading;
  ui::ControlArray<ui::Label> Heads;  // CN, T2 .. T7
  ui::Image Arrow;                    // hidden on a page that does not page

  void Fill(int month, int year);
};

}  // namespace ard
