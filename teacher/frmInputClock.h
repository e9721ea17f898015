#pragma once
// The clock, time and measure data dialog: one panel per InputDataMode (1 to 12) for reading the
// clock, time quantities added, multiplied, divided or converted, a grade 1 picture story, a
// counted volume or area, a drawing exercise, decimal measures and relations between numbers.
// Each panel is a class of its own (teacher/PanelDialog.h); the checks are in
// teacher/ClockChecks.h. The dialog opens for any mode: one without a panel shows none and its
// OK takes nothing.
#include <string_view>

#include "teacher/PanelDialog.h"

namespace ard::teacher {

class frmInputClock : public ModePanelDialog {
 public:
  static constexpr std::string_view kWindowName = "frmInputClock";
  frmInputClock();

  // The panel of a selector, or null where there is none.
  static PanelMaker MakerFor(int mode);

 protected:
  std::unique_ptr<DialogPanel> MakePanel() override;
};

}  // namespace ard::teacher
