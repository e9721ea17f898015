#pragma once
// The two-page month screen: the asked month beside the following one, paged through the months,
// and a question about the month and its year.
#include <string>
#include <string_view>

#include "exercises/time/CalendarPages.h"

namespace ard {

class frmCalender2 : public CalendarPagesForm {
 public:
  static constexpr std::string_view kWindowName = "frmCalender2";
  frmCalender2() : CalendarPagesForm(std::string(kWindowName), true) {}
};

}  // namespace ard
