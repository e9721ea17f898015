/*
 * Carries a teacher dialog from load to close and decides whether its changes stay. LoadDialog
 * takes a snapshot of the shared state, PressOk replaces the record after a passed check, and
 * closing by another way brings the snapshot back. done_ tells the two endings apart.
 */
#include "teacher/DialogFrame.h"

#include <memory>

#include "state/AppState.h"
#include "state/DispatchState.h"
#include "state/TeacherData.h"

namespace ard::teacher {

namespace {

constexpr int kButtonWidth = 1455, kButtonHeight = 450, kButtonGap = 150, kMargin = 240;

}  // namespace

DialogFrame::DialogFrame(std::string name, std::string caption, int clientWidth, int clientHeight)
    : Form(std::move(name)) {
  SetCaption(caption);
  SetBorderStyle(3);
  SetStartUpPosition(0);
  SetMinButton(false);
  SetMaxButton(false);
  SetKeyPreview(true);
  const FrameMetrics f = FrameFor(3, true);
  Move(0, 0, clientWidth + f.left + f.right, clientHeight + f.top + f.bottom);

  const int top = clientHeight - kMargin - kButtonHeight;
  const int right = clientWidth - kMargin;
  // For a client width of 6900, right is 6660: OK spans 3600 to 5055 and Cancel 5205 to 6660.
  Command1.Move(right - 2 * kButtonWidth - kButtonGap, top, kButtonWidth, kButtonHeight);
  Command1.SetCaption("Đồng ý");
  Command1.SetFontSize(11);
  Command1.SetDefault(true);
  Command2.Move(right - kButtonWidth, top, kButtonWidth, kButtonHeight);
  Command2.SetCaption("Bỏ qua");
  Command2.SetFontSize(11);
  Command2.SetCancel(true);

  Load = [this] { LoadDialog(); };
  Command1.Click = [this](int) { PressOk(); };
  Command2.Click = [this](int) { Unload(); };
  Unloading = [this](int&) {
    if (!done_) Restore();
  };
}

void DialogFrame::LoadDialog() {
  gTeacherData.InputDataOk = false;
  kept_ = gProblem;
  keptSubCode_ = gDispatch.CurrentSubCode;
  keptDirectEntry_ = gTeacherData.DirectEntry;
  done_ = false;
  int left = 0, top = 0;
  if (std::shared_ptr<ui::Form> launcher = gWindows.LauncherForm.lock()) {
    left = launcher->Left();
    top = launcher->Top();
  }
  // Runs after the snapshot, so that whatever the panel writes to the kept state can be undone.
  LoadPanel();
  Move(left + LeftOffset(), top + kDialogTopOffset);
}

void DialogFrame::PressOk() {
  // Raised before the check, so CheckPanel runs with the flag set; a refusal lowers it again.
  gTeacherData.InputDataOk = true;
  ProblemRecord record = gProblem;
  std::string message;
  if (!CheckPanel(record, message)) {
    gTeacherData.InputDataOk = false;
    ShowRefusal(message);
    return;
  }
  gProblem = std::move(record);
  // Must precede Unload, or the Unloading handler would restore the old record over the new one.
  done_ = true;
  Unload();
}

void DialogFrame::Restore() {
  gTeacherData.InputDataOk = false;
  gProblem = kept_;
  gDispatch.CurrentSubCode = keptSubCode_;
  gTeacherData.DirectEntry = keptDirectEntry_;
}

}  // namespace ard::teacher
