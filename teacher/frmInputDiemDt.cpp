/*
 * Maps modes 1 to 32 to the panel classes of the points dialog, the word problems among them.
 * MakerFor returns a function and builds nothing; MakePanel calls that function with this dialog
 * as the form. HasPanel and MakePanel read gTeacherData.InputDataMode separately, so the mode must
 * stay the same between the two calls for their answers to agree.
 */
#include "teacher/frmInputDiemDt.h"

#include "state/TeacherData.h"
#include "teacher/ChoicePanels.h"
#include "teacher/FigureLinePanels.h"
#include "teacher/MeasurePanels.h"
#include "teacher/PhysicsPanel.h"
#include "teacher/PropertyPanels.h"
#include "teacher/SequencePanels.h"
#include "teacher/WordProblemPanels.h"

namespace ard::teacher {

namespace {

// The panel of a selector that shows none.
struct EmptyPanel : DialogPanel {
  // Takes a form so that MakePanelOf can build it like the other panels, and places nothing on it.
  // Check isn't overridden here, so the answer to OK is the one DialogPanel gives.
  explicit EmptyPanel(ui::Form&) {}
};

}  // namespace

frmInputDiemDt::frmInputDiemDt() : PanelDialog(std::string(kWindowName), "Nhập dữ liệu", kWideLeftOffset) {}

PanelMaker frmInputDiemDt::MakerFor(int mode) {
  switch (mode) {
    case 1: return &MakePanelOf<JoinFigurePanel>;
    case 2: return &MakePanelOf<JoinSegmentsPanel>;
    case 3: return &MakePanelOf<RulerMeasurePanel>;
    case 4: return &MakePanelOf<RulerDrawPanel>;
    case 5: return &MakePanelOf<SegmentLengthsPanel>;
    case 6: return &MakePanelOf<PointsInOutPanel>;
    case 7: return &MakePanelOf<InOutFigurePanel>;
    case 8: return &MakePanelOf<SegmentColourPanel>;
    case 9: return &MakePanelOf<PointCountPanel>;
    case 10: return &MakePanelOf<CountShapePanel>;
    case 11: return &MakePanelOf<AddLinePanel>;
    case 12: return &MakePanelOf<SequencePanel>;
    // Needs a case of its own: under default, HasPanel would be false for 13 and MakePanel would
    // return null instead of a panel object.
    case 13: return &MakePanelOf<EmptyPanel>;  // a selector without a panel: OK writes nothing
    case 14: return &MakePanelOf<ColourQuestionPanel>;
    case 15: return &MakePanelOf<RomanPanel>;
    case 16: return &MakePanelOf<SolidsPanel>;
    case 17: return &MakePanelOf<PolylinePanel>;
    case 18: return &MakePanelOf<TrianglePanel>;
    case 19: return &MakePanelOf<PercentPanel>;
    case 20: return &MakePanelOf<TwoNumberPanel>;
    case 21: return &MakePanelOf<AdditionPanel>;
    case 22: return &MakePanelOf<ProductPanel>;
    case 23: return &MakePanelOf<CirclePanel>;
    case 24: return &MakePanelOf<PhysicsPanel>;  // opened by no screen
    case 25: return &MakePanelOf<ClickImagePanel>;
    case 26: return &MakePanelOf<GroupImagePanel>;
    case 27: return &MakePanelOf<RadiusPanel>;
    case 28: return &MakePanelOf<PointOnLinePanel>;
    case 29: return &MakePanelOf<MidpointPanel>;
    case 30: return &MakePanelOf<CompassPanel>;
    case 31: return &MakePanelOf<ChainPanel>;
    case 32: return &MakePanelOf<LitrePanel>;
    default: return nullptr;
  }
}

bool frmInputDiemDt::HasPanel() { return MakerFor(gTeacherData.InputDataMode) != nullptr; }

std::unique_ptr<DialogPanel> frmInputDiemDt::MakePanel() {
  const PanelMaker make = MakerFor(gTeacherData.InputDataMode);
  // Null for a mode outside the table, such as 0 or 33.
  return make ? make(*this) : nullptr;
}

}  // namespace ard::teacher
