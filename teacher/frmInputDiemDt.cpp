#include "teacher/frmInputDiemDt.h"

#include "state/TeacherData.h"
#include "teacher/PropertyPanels.h"
#include "teacher/SequencePanels.h"
#include "teacher/WordProblemPanels.h"

namespace ard::teacher {

namespace {

// The panel of a selector that shows none.
struct EmptyPanel : DialogPanel {
  explicit EmptyPanel(ui::Form&) {}
};

}  // namespace

frmInputDiemDt::frmInputDiemDt() : PanelDialog(std::string(kWindowName), "Nhập dữ liệu", kWideLeftOffset) {}

PanelMaker frmInputDiemDt::MakerFor(int mode) {
  switch (mode) {
    case 12: return &MakePanelOf<SequencePanel>;
    case 13: return &MakePanelOf<EmptyPanel>;  // a selector without a panel: OK writes nothing
    case 15: return &MakePanelOf<RomanPanel>;
    case 19: return &MakePanelOf<PercentPanel>;
    case 20: return &MakePanelOf<TwoNumberPanel>;
    case 21: return &MakePanelOf<AdditionPanel>;
    case 22: return &MakePanelOf<ProductPanel>;
    case 31: return &MakePanelOf<ChainPanel>;
    default: return nullptr;
  }
}

bool frmInputDiemDt::HasPanel() { return MakerFor(gTeacherData.InputDataMode) != nullptr; }

std::unique_ptr<DialogPanel> frmInputDiemDt::MakePanel() {
  const PanelMaker make = MakerFor(gTeacherData.InputDataMode);
  return make ? make(*this) : nullptr;
}

}  // namespace ard::teacher
