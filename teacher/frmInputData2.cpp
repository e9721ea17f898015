/*
 * Maps modes 1 to 13 to the functions that build their panels. HasPanel tests the mode in
 * gTeacherData, while MakePanel uses what KeepMode returns. A mode outside the table gives a null
 * panel, which a caller can rule out by asking HasPanel first.
 */
#include "teacher/frmInputData2.h"

#include "state/TeacherData.h"
#include "teacher/CalculatorPanels.h"
#include "teacher/ExpressionPanel.h"
#include "teacher/FigurePanels.h"
#include "teacher/MapChartPanels.h"
#include "teacher/ReductionPanels.h"
#include "teacher/RowPanels.h"
#include "teacher/TriplesPanel.h"

namespace ard::teacher {

namespace {

// Leaves room for the panel frame set in the header: 210 + 8055 = 8265 of the 8475 across, 510 +
// 5100 = 5610 of the 6400 down.
constexpr int kClientWidth = 8475, kClientHeight = 6400;

}  // namespace

frmInputData2::frmInputData2()
    : ModePanelDialog(std::string(kWindowName), "Nhập dữ liệu", kNarrowLeftOffset, kClientHeight, kClientWidth) {}

PanelMaker frmInputData2::MakerFor(int mode) {
  switch (mode) {
    case 1: return &MakePanelOf<MapScalePanel>;
    case 2: return &MakePanelOf<PlaneFigurePanel>;
    case 3: return &MakePanelOf<CubePanel>;
    case 4: return &MakePanelOf<ChartPanel>;
    case 5: return &MakePanelOf<ExpressionPanel>;
    case 6: return &MakePanelOf<UnitReductionPanel>;
    case 7: return &MakePanelOf<MotionPanel>;
    case 8: return &MakePanelOf<TriplesPanel>;
    case 9: return &MakePanelOf<CalculatorPanel>;
    case 10: return &MakePanelOf<CommonDenominatorPanel>;
    case 11: return &MakePanelOf<AveragePanel>;
    case 12: return &MakePanelOf<StatisticsPanel>;
    case 13: return &MakePanelOf<DecimalFractionPanel>;
    default: return nullptr;
  }
}

bool frmInputData2::HasPanel() { return MakerFor(gTeacherData.InputDataMode) != nullptr; }

std::unique_ptr<DialogPanel> frmInputData2::MakePanel() {
  // Cleared before the panel is constructed, so the constructor doesn't meet an earlier size and
  // one it sets itself is kept.
  gProblem.ProblemSize = 0;
  const PanelMaker make = MakerFor(KeepMode());
  return make ? make(*this) : nullptr;
}

}  // namespace ard::teacher
