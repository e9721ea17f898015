#include "teacher/TeacherDialogs.h"

#include <memory>

#include "shell/frame/ExerciseForm.h"
#include "state/TeacherData.h"
#include "teacher/frmInputCalenders.h"
#include "teacher/frmInputClock.h"
#include "teacher/frmInputData.h"
#include "teacher/frmInputData2.h"
#include "teacher/frmInputDiemDt.h"
#include "teacher/frmInputTQTimer.h"
#include "teacher/frmInputTinhtoanDL.h"

namespace ard::teacher {

namespace {

template <class Dialog>
void RegisterDialog() {
  RegisterTeacherDialog(Dialog::kWindowName, [] { std::make_shared<Dialog>()->ShowModal(); });
}

// A selector whose panel is not built yet opens nothing: its screen keeps drawing its own problems.
template <class Dialog>
void RegisterPanelDialog() {
  RegisterTeacherDialog(Dialog::kWindowName, [] {
    if (Dialog::HasPanel())
      std::make_shared<Dialog>()->ShowModal();
    else
      gTeacherData.InputDataOk = false;
  });
}

}  // namespace

void RegisterTeacherDialogs() {
  RegisterDialog<frmInputData>();
  RegisterDialog<frmInputClock>();
  RegisterDialog<frmInputTinhtoanDL>();
  RegisterPanelDialog<frmInputDiemDt>();
  RegisterPanelDialog<frmInputCalenders>();
  RegisterPanelDialog<frmInputTQTimer>();
  RegisterPanelDialog<frmInputData2>();
}

}  // namespace ard::teacher
