#pragma once
// The test mode's result hook: a screen that has seen enough right answers in a row hands the
// result on to the hook of the running activity's grade. The program never enters the test mode,
// and the five grade hooks do nothing unless the shell installs hooks of its own.
#include <array>
#include <cstdint>
#include <string>

#include "state/ProblemRecord.h"

namespace ard {

// (action code, results, stored flag): the hook may fill the results and set the flag (-1).
using ResultHook = void (*)(std::string actionCode, ProblemValue& results, int16_t& stored);

// The hooks of grades 1 to 5, in that order; a null entry stands for a hook that does nothing.
void SetResultHooks(const std::array<ResultHook, 5>& hooks);

// Calls the hook of `ActivityClass` 1 to 5 with `CurrentAction` and the record's `TestResults`
// and `ResultStored`; any other class calls nothing.
void RecordTestResult();

}  // namespace ard
