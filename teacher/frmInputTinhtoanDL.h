#pragma once
// The calculation data dialog: one panel per InputDataMode. 0 to 3 measure quantities (the mode
// is the screen's operation); 4 money; 5 the scales; 6 two-step and 8 one-step word problems from
// templates; 7 an equation with an unknown; 9 a numerical expression; 10 the two shapes to sort;
// 11 the figure to assemble. Any other mode opens the measure-quantity panel, so every screen
// that opens this dialog gets a panel.
// Each panel is a class of its own (teacher/PanelDialog.h); the checks are in
// teacher/CalculationChecks.h.
#include <string_view>

#include "teacher/PanelDialog.h"

namespace ard::teacher {

class frmInputTinhtoanDL : public ModePanelDialog {
 public:
  static constexpr std::string_view kWindowName = "frmInputTinhtoanDL";
  frmInputTinhtoanDL();

  // The panel of a selector.
  static PanelMaker MakerFor(int mode);

 protected:
  std::unique_ptr<DialogPanel> MakePanel() override;
};

}  // namespace ard::teacher
