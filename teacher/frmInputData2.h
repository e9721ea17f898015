#pragma once
// The multi-panel data dialog: one panel per InputDataMode (1 to 13) for map scales, plane
// figures, cubes, charts, letter expressions, reduction to the unit, motion, number puzzles, the
// calculator, common denominators, averages, statistics and decimal fractions.
// Each panel is a class of its own (teacher/PanelDialog.h); the dialog opens for no other mode
// (HasPanel).
#include <string_view>

#include "teacher/PanelDialog.h"

namespace ard::teacher {

// Where every panel of the dialog stands.
inline constexpr int kData2PanelLeft = 210, kData2PanelTop = 510, kData2PanelWidth = 8055, kData2PanelHeight = 5100;

class frmInputData2 : public ModePanelDialog {
 public:
  static constexpr std::string_view kWindowName = "frmInputData2";
  frmInputData2();

  // The panel of a selector, or null where there is none.
  static PanelMaker MakerFor(int mode);
  // Whether the selector now set has a panel.
  static bool HasPanel();

 protected:
  std::unique_ptr<DialogPanel> MakePanel() override;
};

}  // namespace ard::teacher
