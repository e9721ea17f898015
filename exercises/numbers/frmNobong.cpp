#include "exercises/numbers/frmNobong.h"

#include "platform/text/Numbers.h"
#include "shell/services/Layout.h"
#include "shell/services/Speech.h"
#include "state/AppState.h"

namespace ard {
namespace {

// The design: the game's movie fills the screen below the score.
constexpr LayoutRow kLayout[] = {
    {"swfHinh", -1, 780, 1500, 10590, 5805},
};

}  // namespace

frmNobong::frmNobong() : ExerciseForm(std::string(kWindowName), {.background = 0, .counting = ProblemCounting::AfterFirst}) {
  LayOut(kLayout);
  swfHinh.FSCommand = [this](int, const std::string& command, const std::string&) { CountReached(command); };
  // A screen closed while a count is being said stops saying it.
  Unloading = [](int&) { gSpeech.MediaControl.reset(); };
}

// The game is read from the program's data, never written anywhere.
void frmNobong::PrepareScreen() {
  swfdayso.SetVisible(false);
  swfHinh.SetMovie(CommonPath("Flash\\Number\\Sound.dll"));
}

// No NewProblem: each new game after the first counts as a problem.
void frmNobong::MakeProblem() {
}

void frmNobong::DrawProblem() {
  // Only Close and Continue, where the frame's bar puts them: Reset, Check, Help and the
  // teacher's data button stay away, also when the frame brings covered buttons back.
  for (movie::Movie& b : btnFlash)
    if (b.Index() != 0 && b.Index() != 4) b.SetVisible(false);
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
  // Reaching 10 is a right answer, checked without feedback: the screen has no answer boxes, so
  // the frame's scoring finds it right.
  if (text::Val(count) == 10) ScoreCheck();
}

}  // namespace ard
