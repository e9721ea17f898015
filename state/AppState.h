#pragma once
// Process-wide activity, score and settings state, read and written by every subsystem. The
// settings are read from the settings file at start-up (shell/services/Settings.h); the defaults below are
// those of a new settings file.
#include <cstdint>
#include <memory>
#include <string>

namespace ard {

namespace ui {
class Form;
}

struct ActivityState {
  short ActivityClass = 1;  // grade 1..5 of the running activity
  short ActivityKind = 1;   // 1 pupil practice, 2 teacher-guided
  short ExerciseMode = 1;   // 1 pupil, 3 teacher
};

struct ScoreState {
  int Score = 0;
  int PointsPerRight = 5;  // fixed at start-up, never read from a file
  int HintPenalty = 1;
  int ScoreAtLastReward = 0;
  int ProblemCount = 0;
  int CheckCount = 0;
  bool LastCheckRight = false;
  int RightInRow = 0;
};

// The nine user settings, with the types the settings file's values are read into.
struct Settings {
  bool GiftDisplay = true;         // reward screen on
  int16_t RewardPoints = 30;       // points between two rewards
  bool ShowSolutionFlag = true;    // expected answers shown after a wrong check
  uint8_t FeedbackStyle = 1;       // 1 movie and picture, 2 picture, 3 movie, 0 none
  int16_t ProblemsBeforeAsk = 4;   // a screen asks whether to go on once more were made
  int16_t DefaultMinutes = 10;     // minutes of a newly picked activity
  uint8_t ListColouring = 2;       // 2: lesson-player rows coloured by kind; else white
  uint8_t DefaultKind = 2;         // 1 pupil practice, anything else teacher-guided
  bool ShowDetails = false;        // the player shows the selected activity's details
};

// How the exercise frame behaves, set by whoever starts activities (the main window sets all
// three true; the test mode changes LimitProblems per action code).
struct FrameFlags {
  bool LimitProblems = true;          // ask whether to go on after ProblemsBeforeAsk problems
  bool ShowScore = true;              // the score label is shown
  bool LockButtonsAfterCheck = true;  // Check and Help rest until the next problem
};

// The windows that own an activity: the one that started it (main window, lesson editor,
// action-list editor) and the lesson player or editor. Quitting closes them in order.
struct ShellWindows {
  std::weak_ptr<ui::Form> LauncherForm;
  std::weak_ptr<ui::Form> PlayerForm;
};

// How the program is to end: the status main returns and, for an end the user did not ask for,
// the one line that names its cause on stderr (shell/services/Program.h lists the statuses).
// The first cause holds: what its end brings about later does not replace it.
struct ProgramEndState {
  int Status = 0;
  std::string Line;
};

inline ActivityState gActivity;
inline ScoreState gScore;
inline Settings gSettings;
inline FrameFlags gFrame;
inline ShellWindows gWindows;
// The help file, AppPath & "\Ardelune.chm" (served by our own guide), set by the start window.
inline std::string gHelpFile;
inline ProgramEndState gProgramEnd;

}  // namespace ard
