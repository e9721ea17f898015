/*
 * Assigns a fresh default object to each process-wide state struct, which drops its texts, lists
 * and window references too.
 */
#include "state/ProgramState.h"

namespace ard {

void ResetProgramState() {
  gActivity = ActivityState{};
  gScore = ScoreState{};
  gSettings = Settings{};
  gFrame = FrameFlags{};
  gWindows = ShellWindows{};
  gHelpFile.clear();
  gProgramEnd = ProgramEndState{};
  gDispatch = DispatchState{};
  gTeacherData = TeacherDataState{};
  gProblem = ProblemRecord{};
}

}  // namespace ard
