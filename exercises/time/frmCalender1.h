#pragma once
// The month-page screen: the asked month on one page, and a question about the month.
#include <string>
#include <string_view>

#include "exercises/time/CalendarPages.h"

namespace ard {

class frmCalender1 : public CalendarPagesForm {
 public:
  static constexpr std::string_view kWindowName = "frmCalender1";
  frmCalender1() : CalendarPagesForm(std::string(kWindowName), false) {}
};

}  // namespace ard
