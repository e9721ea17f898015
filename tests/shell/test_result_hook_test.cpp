#include <gtest/gtest.h>

#include "shell/services/TestResultHook.h"
#include "state/AppState.h"
#include "state/DispatchState.h"
#include "state/ProgramState.h"

namespace ard {
namespace {

int gCalledGrade = 0;
std::string gCalledWith;

template <int Grade>
void Hook(std::string action, ProblemValue& results, int16_t& stored) {
  gCalledGrade = Grade;
  gCalledWith = action;
  results.v = std::string("seen");
  stored = -1;
}

TEST(TestResultHook, CallsTheHookOfTheActivitysGrade) {
  ResetProgramState();
  gDispatch.CurrentAction = "3217";
  // The hooks in place before the shell installs its own change nothing.
  gActivity.ActivityClass = 3;
  RecordTestResult();
  EXPECT_TRUE(gProblem.TestResults.IsEmpty());
  EXPECT_EQ(gProblem.ResultStored, 0);

  SetResultHooks({&Hook<1>, &Hook<2>, &Hook<3>, &Hook<4>, &Hook<5>});
  for (int grade : {0, 6, -1}) {
    gCalledGrade = 0;
    gActivity.ActivityClass = static_cast<short>(grade);
    RecordTestResult();
    EXPECT_EQ(gCalledGrade, 0) << grade;
  }
  EXPECT_EQ(gProblem.ResultStored, 0);
  gDispatch.CurrentAction = "S5203";
  for (int grade = 1; grade <= 5; ++grade) {
    gActivity.ActivityClass = static_cast<short>(grade);
    RecordTestResult();
    EXPECT_EQ(gCalledGrade, grade);
  }
  EXPECT_EQ(gCalledWith, "S5203");
  EXPECT_EQ(gProblem.TestResults.Text(), "seen");
  EXPECT_EQ(gProblem.ResultStored, -1);
  SetResultHooks({});
}

}  // namespace
}  // namespace ard
