/*
 * Fills the callback hosts of the dispatcher and the exercise frame with lambdas that capture
 * nothing and reach the program through globals and free functions, then hands each host over
 * whole. After the hosts come the registrations: exercise screens, teacher dialogs, the fallback
 * opener, authoring windows and the year-event source. Nothing is opened or drawn here; the bound
 * functions run when their subsystems call them.
 */
#include "app/BindProgram.h"

#include <memory>
#include <string>

#include "dispatch/DispatchHost.h"
#include "dispatch/Random.h"
#include "dispatch/ScreenRegistry.h"
#include "exercises/Screens.h"
#include "platform/ui/MsgBox.h"
#include "problems/draw/Random.h"
#include "problems/wordproblems/WordAndTime.h"
#include "shell/Authoring.h"
#include "shell/EmptyExerciseForm.h"
#include "shell/frame/ExerciseForm.h"
#include "shell/services/Settings.h"
#include "shell/services/WordLists.h"
#include "shell/services/frmAbout.h"
#include "state/AppState.h"
#include "teacher/TeacherDialogs.h"

namespace ard {
namespace {

// The launchers' RandomNumber(low, high), from the same generator as the problems.
int ProgramDraw(int low, int high) {
  // An inverted range answers low without a draw, so the shared generator does not advance: (5, 3)
  // gives 5.
  if (high < low) return low;
  return static_cast<int>(RandomNumber(low, high));
}

}  // namespace

void BindProgram() {
  DispatchHost dispatch;
  dispatch.ResetScore = [] {
    gScore.Score = 0;
    gScore.ScoreAtLastReward = 0;
  };
  dispatch.ShowMessage = [](const std::string& text, const std::string& title) {
    ui::MsgBox(text, ui::vbOKOnly, title);
  };
  SetDispatchHost(std::move(dispatch));
  SetDispatchRandomSource(&ProgramDraw);

  FrameHost frame;
  frame.OpenHelp = [] { OpenHelpFile(); };
  frame.ShowAbout = [] { std::make_shared<frmAbout>()->ShowModal(); };
  SetFrameHost(std::move(frame));

  RegisterExerciseScreens();
  teacher::RegisterTeacherDialogs();
  SetFallbackScreenOpener(OpenEmptyExerciseFrame);
  BindAuthoringWindows();
  SetYearEventsSource(&GetYearEvents);
}

}  // namespace ard
