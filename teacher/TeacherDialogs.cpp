#include "teacher/TeacherDialogs.h"

#include <memory>

#include "shell/ExerciseForm.h"
#include "state/TeacherData.h"
#include "teacher/frmInputClock.h"
#include "teacher/frmInputData.h"
#include "teacher/frmInputData2.h"
#include "teacher/frmInputTinhtoanDL.h"

namespace ard::teacher {

namespace {

template <class Dialog>
void RegisterDialog() {
  RegisterTeacherDialog(Dialog::kWindowName, [] { std::make_shared<Dialog>()->ShowModal(); });
}

}  // namespace

void RegisterTeacherDialogs() {
  RegisterDialog<frmInputData>();
  RegisterDialog<frmInputClock>();
  RegisterDialog<frmInputTinhtoanDL>();
  // A mode whose panel is not built yet opens nothing: its screen keeps drawing its own problems.
  RegisterTeacherDialog(frmInputData2::kWindowName, [] {
    if (frmInputData2::HasPanel(gTeacherData.InputDataMode))
      std::make_shared<frmInputData2>()->ShowModal();
    else
      gTeacherData.InputDataOk = false;
  });
}

}  // namespace ard::teacher
