#pragma once
// frmTQUnitReduction: word problems solved through one unit (UnitProblem, tested alone). The
// pupil writes a summary, two worked lines and the answer, or the lines and the answer, or the
// answer only (QuestionKind 0, 1, 2); the texts come from the template records, the numbers from
// the generators or the teacher. The boxes are one row of ids (summary boxes 0..2, then txtso
// 0..8) in AnswerBoxes, so that CurrentBox names any of them. A problem whose numbers cannot be
// shared evenly gives a message and the screen goes back to the lesson; the teacher's is refused.
#include <optional>
#include <string_view>

#include "exercises/wordproblems/UnitReduction.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "shell/frame/ExerciseForm.h"
#include "shell/services/Records.h"

namespace ard {

class frmTQUnitReduction : public ExerciseForm {
 public:
  static constexpr std::string_view kWindowName = "frmTQUnitReduction";
  frmTQUnitReduction();

  ui::Label lblTitle{this, "lblTitle"};
  ui::Label LblDeB{this, "LblDeB"};
  ui::PictureBox Pictt{this, "Pictt"};
  ui::PictureBox Pic2{this, "Pic2"};
  ui::PictureBox PicDA{this, "PicDA"};
  ui::ControlArray<ui::Label> LblTomTat{this, "LblTomTat"};      // 3, 4, 5: the panel captions
  ui::ControlArray<ui::TextBox> txtTT{&Pictt, "txtTT"};          // 0..2
  ui::ControlArray<ui::Label> LblLoiTT{&Pictt, "LblLoiTT"};      // 0..2
  ui::ControlArray<ui::Label> LblDaTT{&Pictt, "LblDaTT"};        // 0..2
  ui::ControlArray<ui::Label> LblTraLoi{&Pic2, "LblTraLoi"};     // 0, 1
  ui::ControlArray<ui::TextBox> txtso{&Pic2, "txtso"};           // 0..7, 8 on PicDA
  ui::ControlArray<ui::Label> LblBang{&Pic2, "LblBang"};         // 2, 3: "="
  ui::ControlArray<ui::Label> Lblnhan{&Pic2, "Lblnhan"};         // 0, 1; 2 on PicDA
  ui::ControlArray<ui::Label> LblPhepTinh{&Pic2, "LblPhepTinh"};  // 0, 1; 2 on PicDA

  const std::optional<wordproblems::UnitProblem>& Problem() const { return problem_; }
  // Kind of the problem shown: 1 multiplying, 2 dividing.
  int ProblemKind() const { return kind_; }

  void Form_Activate() override;
  bool IsAnswered() const override;
  void NextProblem() override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByMode("frmInputData2", 6); }
  bool TakeTeacherProblem() override;
  void FocusTeacherProblem() override { MoveTo(Walk().First()); }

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
  wordproblems::UnitBoxWalk Walk() const;
  ui::TextBox& BoxAt(int id);
  void MoveTo(int id, bool caretAtEnd = true);
  void BoxKeyDown(int id, int& keyCode);
  void Place();
  void Refuse();

  RecordList<Datastructure1> records_;
  std::optional<wordproblems::UnitProblem> problem_;
  int kind_ = 1;
};

}  // namespace ard
