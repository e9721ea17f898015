/*
 * Looks up the layout for the current code, sets the dialog's left offset from it and hands it to
 * the kind of panel it names.
 */
#include "teacher/frmInputData.h"

#include "state/DispatchState.h"
#include "state/TeacherData.h"
#include "teacher/CodeRowsPanel.h"
#include "teacher/CountingPanels.h"

namespace ard::teacher {

namespace {

constexpr int kClientHeight = 5100;

}  // namespace

frmInputData::frmInputData()
    : PanelDialog(std::string(kWindowName), "Nhập dữ liệu", kNarrowLeftOffset, kClientHeight, kInputDataWidth) {}

std::unique_ptr<DialogPanel> frmInputData::MakePanel() {
  InputDataLayout layout;
  if (!InputDataLayoutFor(gTeacherData.InputDataCode, gProblem, gDispatch.VariantCounter, layout)) {
    // A code no screen passes: no rows, and OK has nothing to accept.
    layout = {};
    // Leaves no captions, whatever a default layout starts with.
    layout.captions.clear();
  }
  // Must come before the returns below, which move the layout into the panel; its fields can't be
  // relied on afterwards.
  SetLeftOffset(layout.leftOffset);
  switch (layout.panel) {
    case InputPanel::Counting: return std::make_unique<CountingPanel>(*this, std::move(layout));
    case InputPanel::Analysis: return std::make_unique<AnalysisPanel>(*this, std::move(layout));
    case InputPanel::Rows: break;
  }
  return std::make_unique<CodeRowsPanel>(*this, std::move(layout));
}

}  // namespace ard::teacher
