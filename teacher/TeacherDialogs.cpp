#include "teacher/TeacherDialogs.h"

#include <memory>

#include "shell/ExerciseForm.h"
#include "teacher/frmInputClock.h"
#include "teacher/frmInputData.h"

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
}

}  // namespace ard::teacher
