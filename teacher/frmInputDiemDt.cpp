#include "teacher/frmInputDiemDt.h"

#include "state/TeacherData.h"
#include "teacher/FigureLinePanels.h"
#include "teacher/MeasurePanels.h"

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
    case 3: return &MakePanelOf<RulerMeasurePanel>;
    case 4: return &MakePanelOf<RulerDrawPanel>;
    case 5: return &MakePanelOf<SegmentLengthsPanel>;
    case 13: return &MakePanelOf<EmptyPanel>;  // a selector without a panel: OK writes nothing
    case 17: return &MakePanelOf<PolylinePanel>;
    case 18: return &MakePanelOf<TrianglePanel>;
    case 23: return &MakePanelOf<CirclePanel>;
    case 27: return &MakePanelOf<RadiusPanel>;
    case 29: return &MakePanelOf<MidpointPanel>;
    case 30: return &MakePanelOf<CompassPanel>;
    case 32: return &MakePanelOf<LitrePanel>;
    default: return nullptr;
  }
}

bool frmInputDiemDt::HasPanel() { return MakerFor(gTeacherData.InputDataMode) != nullptr; }

std::unique_ptr<DialogPanel> frmInputDiemDt::MakePanel() {
  const PanelMaker make = MakerFor(gTeacherData.InputDataMode);
  return make ? make(*this) : nullptr;
}

}  // namespace ard::teacher
