#pragma once
// The points, figures and measures data dialog: one panel per InputDataMode (1 to 32) for the figure, point and picture choices, rulers, lengths, litres and compass, polylines,
// triangles and circles, number sequences, Roman numerals, percentages, two-number problems and
// the properties of the operations.
// Each panel is a class of its own (teacher/PanelDialog.h); the selectors whose panel is built
// are those MakerFor knows.
#include <string_view>

#include "teacher/PanelDialog.h"

namespace ard::teacher {

class frmInputDiemDt : public PanelDialog {
 public:
  static constexpr std::string_view kWindowName = "frmInputDiemDt";
  frmInputDiemDt();

  // The panel of a selector, or null where there is none.
  static PanelMaker MakerFor(int mode);
  // Whether the selector now set has a panel.
  static bool HasPanel();

 protected:
  std::unique_ptr<DialogPanel> MakePanel() override;
};

}  // namespace ard::teacher
