#include "shell/services/TestResultHook.h"

#include "state/AppState.h"
#include "state/DispatchState.h"

namespace ard {
namespace {

std::array<ResultHook, 5>& Hooks() {
  static std::array<ResultHook, 5> hooks{};
  return hooks;
}

}  // namespace

void SetResultHooks(const std::array<ResultHook, 5>& hooks) { Hooks() = hooks; }

void RecordTestResult() {
  const int grade = gActivity.ActivityClass;
  if (grade < 1 || grade > 5) return;
  if (ResultHook hook = Hooks()[static_cast<size_t>(grade - 1)])
    hook(gDispatch.CurrentAction, gProblem.TestResults, gProblem.ResultStored);
}

}  // namespace ard
