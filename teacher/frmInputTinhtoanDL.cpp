/*
 * Picks the calculation dialog's panel by mode, from a table that never yields null, so that
 * MakePanel can call its result at once.
 */
#include "teacher/frmInputTinhtoanDL.h"

#include "teacher/CalculationChoicePanels.h"
#include "teacher/FindXPanel.h"
#include "teacher/MoneyOperationPanel.h"
#include "teacher/NumericalExpressionPanel.h"
#include "teacher/QuantityOperationPanel.h"
#include "teacher/StoryTemplatePanels.h"

namespace ard::teacher {

namespace {

constexpr int kClientHeight = 5600;

}  // namespace

frmInputTinhtoanDL::frmInputTinhtoanDL()
    : ModePanelDialog(std::string(kWindowName), "Nhập dữ liệu", kWideLeftOffset, kClientHeight) {}

PanelMaker frmInputTinhtoanDL::MakerFor(int mode) {
  switch (mode) {
    case 4: return &MakePanelOf<MoneyOperationPanel>;
    case 5: return &MakePanelOf<ScalesPanel>;
    case 6: return &MakePanelOf<TwoStepStoryPanel>;
    case 7: return &MakePanelOf<FindXPanel>;
    case 8: return &MakePanelOf<OneStepStoryPanel>;
    case 9: return &MakePanelOf<NumericalExpressionPanel>;
    case 10: return &MakePanelOf<ShapePairPanel>;
    case 11: return &MakePanelOf<FigurePuzzlePanel>;
    // Negative modes and those above 11 land here too: 2 and 12 get the same panel class.
    default: return &MakePanelOf<QuantityOperationPanel>;  // 0 to 3: the screen's operation
  }
}

std::unique_ptr<DialogPanel> frmInputTinhtoanDL::MakePanel() {
  // No null test stands before the call, so a case added to MakerFor must return a real function
  // as well.
  return MakerFor(KeepMode())(*this);
}

}  // namespace ard::teacher
