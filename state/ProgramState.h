#pragma once
// The program's process-wide state in one place, below every subsystem that reads or writes it:
// the activity, score and settings (AppState.h), the dispatch state (DispatchState.h), the
// teacher-data selectors (TeacherData.h) and the current-problem record (ProblemRecord.h).
#include "state/AppState.h"
#include "state/DispatchState.h"
#include "state/ProblemRecord.h"
#include "state/TeacherData.h"

namespace ard {

// Every struct above back to its start-up value, as a fresh process has it. Tests call it before
// each case; the registrations and hosts BindProgram made stay as they are.
void ResetProgramState();

}  // namespace ard
