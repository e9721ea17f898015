#pragma once
#include <string>

#include "shell/frame/ExerciseForm.h"

namespace ard {

// The teacher-demonstration boards: the sibling of the exercise screens on the shared frame,
// laid out by LayoutTeacherForm with the board lists (variant 2: close, reset, check, continue,
// recycle; 3: and a sound button), its buttons then standing on the frame's one bar
// (PlaceBarByFace), with no score, no hint, no reward and no teacher-data button.
// Presses: 0 close, 1 reset, 2 check, 3 continue (the continue question and re-dispatch), 4 and
// 5 the board's own actions. The check is the frame's (CheckAnswer, with the same hooks as on the
// exercise screens) with the feedback only: nothing is counted or scored, the board's comparison
// (CompareAnswers) judges, then the feedback (ShowCheckFeedback). Each board counts its problems
// itself: Continue counts one before making the next board (MakeProblem, which does nothing by
// default: a board builds its own problems).
class TeacherBoard : public ScreenFrame {
 public:
  // BoardConfig(2) or BoardConfig(3), with the board's own background, pad and gap.
  TeacherBoard(std::string name, FrameConfig config);
  static FrameConfig BoardConfig(int buttonVariant);

  void ButtonPress(int index) override;
  void NextProblem() override;

 protected:
  void MakeProblem() override {}
  void LayOutFrame() override;
  // The board's check sequence: CompareAnswers, CheckJudged, ShowCheckFeedback.
  bool RunCheck() final;
  // Buttons 4 and 5 (recycle and sound on the boards that have them).
  virtual void BoardAction(int index) {}
  // The word-problem board only closes after a No, without re-dispatch.
  bool CloseOnlyAfterNo = false;
};

}  // namespace ard
