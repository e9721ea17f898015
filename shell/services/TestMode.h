#pragma once
// The test mode (ExerciseMode 4): a pupil has to give RightInRowNeeded right answers in a row.
// No window of the program enters it and nothing writes its two values, so it never runs; the
// frame keeps its branches so that a screen's test-mode steps have a place to stand.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace ard {

struct TestModeState {
  int16_t RightInRowNeeded = 0;
  bool RewardAfterTest = false;
};

inline TestModeState gTestMode;

inline void ResetTestMode() { gTestMode = TestModeState{}; }

// The action codes whose screens limit their problems in the test mode, by grade 1 to 5 (an
// empty list for any other grade).
std::span<const std::string_view> ProblemLimitCodes(int grade);

// LimitProblems := whether actionCode is in the list of the current ActivityClass; any other
// class leaves it unchanged. Screens call it at load in the test mode only.
void SetProblemLimitFlag(std::string_view actionCode);

// The message DialogCom shows after a wrong answer in the test mode.
std::string TestModeWrongMessage();

}  // namespace ard
