#include "teacher/frmInputTQTimer.h"

#include "state/TeacherData.h"
#include "teacher/TimeOperationPanel.h"
#include "teacher/TimeStoryPanels.h"

namespace ard::teacher {

frmInputTQTimer::frmInputTQTimer() : PanelDialog(std::string(kWindowName), "Nhập dữ liệu", kWideLeftOffset) {}

PanelMaker frmInputTQTimer::MakerFor(int mode) {
  switch (mode) {
    case 1: return &MakePanelOf<DayTimePanel>;
    case 2: return &MakePanelOf<DateStoryPanel>;
    case 3: return &MakePanelOf<YearStoryPanel>;
    case 4: return &MakePanelOf<TimeOperationPanel>;
    default: return nullptr;
  }
}

bool frmInputTQTimer::HasPanel() { return MakerFor(gTeacherData.InputDataMode) != nullptr; }

std::unique_ptr<DialogPanel> frmInputTQTimer::MakePanel() {
  const PanelMaker make = MakerFor(gTeacherData.InputDataMode);
  return make ? make(*this) : nullptr;
}

}  // namespace ard::teacher
