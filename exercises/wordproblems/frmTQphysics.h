#pragma once
// frmTQphysics: motion word problems (MotionProblem, tested alone). From two of distance, speed
// and time the pupil writes the worked operation and the answer with its unit, or the answer
// only; the time is asked as a whole number of units, as hours and minutes, or through minutes
// over 60. All boxes are one row of ids in AnswerBoxes: the one-line boxes TxtNum 0..7, then the
// fraction boxes TxtNumT3_Tt2 0..13 as 8..21, so that CurrentBox names any of them. A template
// that gives no problem (no record, no neighbouring time unit) gives a message and the screen
// goes back to the lesson; the teacher's numbers that make no problem are refused.
#include <optional>
#include <string_view>

#include "exercises/wordproblems/Motion.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Shapes.h"
#include "platform/ui/TextBox.h"
#include "shell/frame/ExerciseForm.h"
#include "shell/services/Records.h"

namespace ard {

class frmTQphysics : public ExerciseForm {
 public:
  static constexpr std::string_view kWindowName = "frmTQphysics";
  static constexpr int kFraction0 = 8;  // the id of TxtNumT3_Tt2(0)
  frmTQphysics();

  ui::ControlArray<ui::Label> lblcauhoi{this, "lblcauhoi"};  // 0..2
  ui::PictureBox Pic{this, "Pic"};
  ui::Label lblloigiai{&Pic, "lblloigiai"};
  ui::Label LblDapSo{&Pic, "LblDapSo"};
  ui::ControlArray<ui::TextBox> TxtNum{&Pic, "TxtNum"};             // 0..7
  ui::ControlArray<ui::Label> lblnhan{&Pic, "lblnhan"};             // 0..7
  ui::ControlArray<ui::Label> lblDA{&Pic, "lblDA"};                 // 0..5
  ui::ControlArray<ui::TextBox> TxtNumT3_Tt2{&Pic, "TxtNumT3_Tt2"};  // 0..13
  ui::ControlArray<ui::Label> lblnhanT3_2{&Pic, "lblnhanT3_2"};     // 0..7
  ui::ControlArray<ui::Line> Line1{&Pic, "Line1"};                  // 0..2
  ui::ControlArray<ui::Label> lbldaT3_2{&Pic, "lbldaT3_2"};         // 0..11

  const std::optional<wordproblems::MotionProblem>& Problem() const { return problem_; }
  bool AnswerOnly() const { return answerOnly_; }

  void Form_Activate() override;
  void PadKey(const std::string& text) override;
  bool IsAnswered() const override;
  void NextProblem() override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByMode("frmInputData2", 7); }
  bool TakeTeacherProblem() override;
  void FocusTeacherProblem() override { FocusFirstBox(); }
  // The first box of the layout takes the focus.
  void FocusFirstBox();

 protected:
  void MakeProblem() override;
  void DrawProblem() override;
  bool CompareAnswers() override;
  void ShowSolution() override;
  void RevealHint() override;
  void ClearScreen() override;
  void ResetScreen() override;
  int NextInputBox(int id) const override;

 private:
  ui::TextBox& BoxAt(int id);
  bool Shown(int id) const;
  void MoveTo(int id);
  // The box after `id` when a full box sends the input on, or `id` itself at the end.
  int AfterFull(int id) const;
  void BoxKeyDown(int id, int& keyCode);
  void PlaceOperationRow(int indent, int chars0, int chars2);
  void ShowSpeedPanel();
  void ShowDistancePanel();
  void ShowHoursMinutesPanel();
  void ShowFractionTimePanel();
  void PlaceFractionSolution();
  void Refuse();

  RecordList<TQphysics> records_;
  std::optional<wordproblems::MotionProblem> problem_;
  bool answerOnly_ = false;
};

}  // namespace ard
