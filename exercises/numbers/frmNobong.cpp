#include "exercises/numbers/frmNobong.h"

#include "platform/text/Numbers.h"
#include "shell/Layout.h"
#include "shell/Speech.h"
#include "state/AppState.h"

namespace ard {
namespace {

FrameConfig GameConfig() {
  FrameConfig config;
  config.background = 0;
  config.gap = 812;  // (7000 - 750 x 5) / 4 for the five buttons of the pupil's bar
  return config;
}

}  // namespace

frmNobong::frmNobong() : ExerciseForm(std::string(kWindowName), GameConfig()) {
  swfHinh.Move(780, 1500, 10590, 5805);  // below the score
  swfHinh.FSCommand = [this](int, const std::string& command, const std::string&) { CountReached(command); };
  // A screen closed while a count is being said stops saying it.
  Unloading = [](int&) { gSpeech.MediaControl.reset(); };
}

// The pupil's bar also for a teacher: the game has no teacher data.
void frmNobong::LayOutFrame() {
  gScore.RightInRow = 0;
  const auto& list = GetButtonMovies(1, 0);
  LayoutExerciseForm(*this, list, Config.background, Config.padMovie, *Config.gap, Config.startLeft);
}

// Only Close and Continue; the game is read from the program's data, never written anywhere.
void frmNobong::PrepareScreen() {
  btnFlash[0].SetLeft(btnFlash[0].Left() + 2000);
  swfdayso.SetVisible(false);
  swfHinh.SetMovie(CommonPath("Flash\\Number\\Sound.dll"));
}

// No NewProblem: each new game after the first counts as a problem.
void frmNobong::MakeProblem() {
  if (started_) gScore.ProblemCount += 1;
  started_ = true;
}

void frmNobong::DrawProblem() {
  // Reset, Check and Help stay away, also when the frame brings covered buttons back.
  for (int i = 1; i <= 3; ++i) btnFlash[i].SetVisible(false);
  swfdayso.SetVisible(false);
  swfHinh.GotoFrame(1);
  swfHinh.Play();
}

void frmNobong::ButtonPress(int index) {
  if (index == 0) Unload();
  if (index == 4) NextProblem();
}

void frmNobong::CountReached(const std::string& count) {
  PlaySoundFile(count);
  if (text::Val(count) != 10) return;
  const bool first = gScore.CheckCount == 0;
  gScore.CheckCount += 1;
  if (gScore.CheckCount == 1 && first) {
    gScore.Score += gScore.PointsPerRight;
    ShowScoreLabel();
    gScore.RightInRow += 1;
  }
  gScore.LastCheckRight = true;
}

}  // namespace ard
