#pragma once
// The coded data dialog: the teacher types the numbers (and operator signs) of the next problem
// of a screen that names a code in InputDataCode. Most codes get rows of a caption and a box,
// built at load from the code table (teacher/InputDataCodes.h, teacher/CodeRowsPanel.h); the
// counting codes "45" and "46" and the place-value analysis "47" have panels of their own
// (teacher/CountingPanels.h). The dialog stands where the code says.
#include <string_view>

#include "teacher/PanelDialog.h"

namespace ard::teacher {

class frmInputData : public PanelDialog {
 public:
  static constexpr std::string_view kWindowName = "frmInputData";
  frmInputData();

 protected:
  std::unique_ptr<DialogPanel> MakePanel() override;
};

}  // namespace ard::teacher
