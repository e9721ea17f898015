#pragma once
// The time, money and number data dialog: one panel per InputDataMode (1 to 11) for time stories within a day, date and year stories, time quantities, money comparison and
// exchange, litres, divisibility, mixed numbers and shapes.
// Each panel is a class of its own (teacher/PanelDialog.h); the selectors whose panel is built
// are those MakerFor knows.
#include <string_view>

#include "teacher/PanelDialog.h"

namespace ard::teacher {

class frmInputTQTimer : public PanelDialog {
 public:
  static constexpr std::string_view kWindowName = "frmInputTQTimer";
  frmInputTQTimer();

  // The panel of a selector, or null where there is none.
  static PanelMaker MakerFor(int mode);
  // Whether the selector now set has a panel.
  static bool HasPanel();

 protected:
  std::unique_ptr<DialogPanel> MakePanel() override;
};

}  // namespace ard::teacher
