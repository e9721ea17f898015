#pragma once
// The calendar and measures data dialog: one panel per InputDataCode ("01" to "10") for the calendar and week pages, unit conversion, comparison of measures, money, line pairs and
// angles.
// Each panel is a class of its own (teacher/PanelDialog.h); the selectors whose panel is built
// are those MakerFor knows.
#include <string_view>

#include "teacher/PanelDialog.h"

namespace ard::teacher {

class frmInputCalenders : public PanelDialog {
 public:
  static constexpr std::string_view kWindowName = "frmInputCalenders";
  frmInputCalenders();

  // The panel of a selector, or null where there is none.
  static PanelMaker MakerFor(std::string_view code);
  // Whether the selector now set has a panel.
  static bool HasPanel();

 protected:
  std::unique_ptr<DialogPanel> MakePanel() override;
};

}  // namespace ard::teacher
