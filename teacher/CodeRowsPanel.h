#pragma once
// The rows of the coded data dialog: a caption and a box per number or sign of the code, built at
// load from the code's layout (teacher/InputDataCodes.h) and centred in the dialog, the code's
// hint under them. Its check is the code's own, run on the trimmed texts.
#include <string>

#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"
#include "teacher/InputDataCodes.h"
#include "teacher/PanelDialog.h"

namespace ard::teacher {

// The client width of the coded data dialog: the rows are centred in it.
inline constexpr int kInputDataWidth = 6900;

class CodeRowsPanel : public DialogPanel {
 public:
  CodeRowsPanel(ui::Form& dialog, InputDataLayout layout);

  ui::ControlArray<ui::TextBox> txtValue;
  ui::ControlArray<ui::Label> lblName;
  ui::Label lblChuy;
  ui::Label lblMessage;

  void Load() override;
  bool Check(ProblemRecord& record, std::string& message) override;
  void ShowRefusal(const std::string& message) override;

  // The rows shown.
  int RowCount() const { return rows_; }

 private:
  InputDataLayout layout_;
  int rows_ = 0;
};

}  // namespace ard::teacher
