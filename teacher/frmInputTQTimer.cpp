/*
 * Picks the panel for modes 1 to 11 through the table in MakerFor, which HasPanel and MakePanel
 * both consult.
 */
#include "teacher/frmInputTQTimer.h"

#include "state/TeacherData.h"
#include "teacher/TimeOperationPanel.h"
#include "teacher/TimeStoryPanels.h"
#include "teacher/MoneyExchangePanels.h"
#include "teacher/NumberShapePanels.h"

namespace ard::teacher {

frmInputTQTimer::frmInputTQTimer() : PanelDialog(std::string(kWindowName), "Nhập dữ liệu", kWideLeftOffset) {}

PanelMaker frmInputTQTimer::MakerFor(int mode) {
  switch (mode) {
    case 1: return &MakePanelOf<DayTimePanel>;
    case 2: return &MakePanelOf<DateStoryPanel>;
    case 3: return &MakePanelOf<YearStoryPanel>;
    case 4: return &MakePanelOf<TimeOperationPanel>;
    case 5: return &MakePanelOf<MoneyComparisonPanel>;
    case 6: return &MakePanelOf<MoneyChangePanel>;
    case 7: return &MakePanelOf<LitreKindPanel>;
    case 8: return &MakePanelOf<DivisibilityPanel>;
    case 9: return &MakePanelOf<MixedPairPanel>;
    case 10: return &MakePanelOf<MixedConversionPanel>;
    case 11: return &MakePanelOf<ShapePanel>;
    default: return nullptr;
  }
}

// Looks up the function without calling it, so asking creates no panel and can be repeated freely.
bool frmInputTQTimer::HasPanel() { return MakerFor(gTeacherData.InputDataMode) != nullptr; }

std::unique_ptr<DialogPanel> frmInputTQTimer::MakePanel() {
  const PanelMaker make = MakerFor(gTeacherData.InputDataMode);
  // The mode was read afresh just above; had it become 0 or 12 since HasPanel answered, the result
  // here would be null.
  return make ? make(*this) : nullptr;
}

}  // namespace ard::teacher
