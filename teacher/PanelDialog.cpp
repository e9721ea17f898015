/*
 * Keeps the dialog's one panel and hands it the load, the activation, the OK check and the
 * refusal. Each call allows for there being no panel.
 */
#include "teacher/PanelDialog.h"

#include "state/TeacherData.h"

namespace ard::teacher {

BoxPanel::BoxPanel(ui::Form& dialog, std::string boxName) : Pic(&dialog, std::move(boxName)) {
  Pic.Move(kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight);
  Pic.SetBorderStyle(0);
  Pic.SetVisible(true);
}

PanelDialog::PanelDialog(std::string name, std::string caption, int leftOffset, int clientHeight, int clientWidth)
    : DialogFrame(std::move(name), std::move(caption), clientWidth, clientHeight),
      leftOffset_(leftOffset) {
  Activate = [this] {
    if (panel_) panel_->Activate();
  };
}

void PanelDialog::LoadPanel() {
  panel_ = MakePanel();
  if (panel_) panel_->Load();
}

// With no panel there is nothing to refuse, so OK passes and the record stays as it came.
bool PanelDialog::CheckPanel(ProblemRecord& record, std::string& message) {
  return !panel_ || panel_->Check(record, message);
}

void PanelDialog::ShowRefusal(const std::string& message) {
  if (panel_) panel_->ShowRefusal(message);
}

int ModePanelDialog::KeepMode() {
  mode_ = gTeacherData.InputDataMode;
  return mode_;
}

}  // namespace ard::teacher
