#include "shell/frame/TeacherBoard.h"

#include "platform/files/Paths.h"
#include "shell/services/Dialog.h"
#include "shell/services/Layout.h"
#include "state/AppState.h"
#include "state/DispatchState.h"

namespace ard {

FrameConfig TeacherBoard::BoardConfig(int buttonVariant) {
  FrameConfig config;
  config.background = 1;
  config.buttonVariant = buttonVariant;
  config.tipVariant = 2;  // the sound button's tip is the list's empty last item
  config.pictureSet = 2;
  config.counting = ProblemCounting::AfterFirst;  // the first board of a visit is not counted
  return config;
}

TeacherBoard::TeacherBoard(std::string name, FrameConfig config) : ScreenFrame(std::move(name), std::move(config)) {}

void TeacherBoard::LayOutFrame() {
  const auto& list = GetButtonMovies(static_cast<int>(Mode()), ButtonListVariant());
  const int n = UpperBound(list);
  // The boards' own rule: (8,500 - n x w) / (n - 1), 800 for six buttons.
  const int w = btnFlash[0].Width();
  const int gap = Config.gap ? *Config.gap : (n > 1 ? (Config.gapSpan - n * w) / (n - 1) : 0);
  LayoutTeacherForm(*this, list, Config.background, Config.padMovie, gap, Config.startLeft);
  // The frame's one bar: Close, Reset, Check and Continue where they stand on every exercise
  // screen, Recycle and Sound in the slots the board leaves free.
  const auto& ordinary = GetButtonMovies(static_cast<int>(Mode()), 0);
  PlaceBarByFace(*this, list, ordinary, ButtonGap(UpperBound(ordinary), 750), 960);
  gScore.RightInRow = 0;
  lblMark.SetVisible(false);
}

void TeacherBoard::ButtonPress(int index) {
  switch (index) {
    case 0: Unload(); break;
    case 1: ResetAnswers(); break;
    case 2: CheckAnswer(); break;
    case 3: NextProblem(); break;
    case 4:
    case 5: BoardAction(index); break;
    default: break;
  }
}

bool TeacherBoard::RunCheck() {
  const bool right = CompareAnswers();
  CheckJudged(right);
  ShowCheckFeedback(right);
  return right;
}

void TeacherBoard::NextProblem() {
  AskToGoOnWhenDue();
  if (!gDispatch.StayInForm) {
    if (CloseOnlyAfterNo)
      Unload();
    else
      Redispatch();
    return;
  }
  ClearProblem();
  MakeRoundProblem();
  ShowProblem();
  FocusBox(0);
}

}  // namespace ard
