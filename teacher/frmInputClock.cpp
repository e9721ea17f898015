/*
 * Chooses the dialog's panel from the mode that KeepMode returns. MakerFor maps 1 to 12 to a
 * function that builds a panel, and MakePanel calls it with this dialog as the form. For other
 * modes MakerFor gives null and MakePanel puts in a NoDataPanel instead.
 */
#include "teacher/frmInputClock.h"

#include "teacher/ClockChoicePanels.h"
#include "teacher/ClockPanel.h"
#include "teacher/CountedMeasurePanels.h"
#include "teacher/PictureStoryPanel.h"
#include "teacher/TimeQuantityPanels.h"

namespace ard::teacher {

namespace {

constexpr int kClientHeight = 5600;

// The panel of a mode no screen passes: nothing shows and OK has nothing to accept.
struct NoDataPanel : DialogPanel {
  explicit NoDataPanel(ui::Form&) {}
  // Leaves the record untouched and refuses, with a message that not enough data was entered.
  bool Check(ProblemRecord&, std::string& message) override {
    message = "Chưa nhập đủ dữ liệu";
    return false;
  }
};

}  // namespace

frmInputClock::frmInputClock()
    : ModePanelDialog(std::string(kWindowName), "Nhập dữ liệu", kWideLeftOffset, kClientHeight) {}

PanelMaker frmInputClock::MakerFor(int mode) {
  switch (mode) {
    case 1: return &MakePanelOf<ClockPanel>;
    case 2: return &MakePanelOf<TimeSumPanel>;
    // Modes 3 to 5 share one class, told apart by the template argument, which repeats the case
    // number.
    case 3: return &MakePanelWith<TimeFactorPanel, 3>;
    case 4: return &MakePanelWith<TimeFactorPanel, 4>;
    case 5: return &MakePanelWith<TimeFactorPanel, 5>;
    case 6: return &MakePanelOf<TimeConversionPanel>;
    case 7: return &MakePanelOf<PictureStoryPanel>;
    case 8: return &MakePanelOf<VolumePanel>;
    case 9: return &MakePanelOf<AreaPanel>;
    case 10: return &MakePanelOf<DrawingChoicePanel>;
    case 11: return &MakePanelOf<DecimalMeasurePanel>;
    case 12: return &MakePanelOf<NumberRelationPanel>;
    default: return nullptr;
  }
}

std::unique_ptr<DialogPanel> frmInputClock::MakePanel() {
  const PanelMaker make = MakerFor(KeepMode());
  return make ? make(*this) : std::make_unique<NoDataPanel>(*this);
}

}  // namespace ard::teacher
