#pragma once
// frmTQPercentRation: percentage problems (PercentProblem, tested alone), bare questions or word
// problems from the template records. The pupil writes the worked line in boxes txtso 0..5 and
// the answer in txtso(6), or the answer only; numbers are judged by value.
#include <optional>
#include <string_view>

#include "exercises/wordproblems/Percent.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "shell/frame/ExerciseForm.h"
#include "shell/services/Records.h"

namespace ard {

class frmTQPercentRation : public ExerciseForm {
 public:
  static constexpr std::string_view kWindowName = "frmTQPercentRation";
  frmTQPercentRation();

  ui::Label lblTitle{this, "lblTitle"};
  ui::Label LblDeB{this, "LblDeB"};
  ui::PictureBox Pic2{this, "Pic2"};
  ui::Label LblGiai{&Pic2, "LblGiai"};
  ui::Label LblTraLoi{&Pic2, "LblTraLoi"};
  ui::ControlArray<ui::TextBox> txtso{&Pic2, "txtso"};         // 0..5; 6 on the form
  ui::Label LblBang2{&Pic2, "LblBang2"};
  ui::Label LblBang{&Pic2, "LblBang"};
  ui::ControlArray<ui::Label> Lblnhan{&Pic2, "Lblnhan"};        // 0; 1 on the form
  ui::ControlArray<ui::Label> LblPhepTinh{&Pic2, "LblPhepTinh"};  // 0; 1 on the form
  ui::ControlArray<ui::Label> LblTomTat{this, "LblTomTat"};     // 5: "Đáp số:"

  const std::optional<wordproblems::PercentProblem>& Problem() const { return problem_; }
  bool AnswerOnly() const { return !Pic2.Visible(); }

  void Form_Activate() override;
  bool IsAnswered() const override;
  void NextProblem() override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByMode("frmInputDiemDt", 19); }
  bool TakeTeacherProblem() override;
  void FocusTeacherProblem() override { MoveTo(CurrentBox); }

 protected:
  void MakeProblem() override;
  void DrawProblem() override;
  bool CompareAnswers() override;
  void ShowSolution() override;
  void RevealHint() override;
  void ClearScreen() override;
  void ResetScreen() override;
  int NextInputBox(int box) const override;

 private:
  // What the next drawing shows: the source (1 bare, 2 template record `record` of records_),
  // the kind, the layout (0 worked line and answer, else the answer only) and the numbers.
  struct Args {
    int source = 1, kind = 1, layout = 0, record = 0;
    wordproblems::PercentNumbers numbers;
  };
  std::optional<wordproblems::PercentProblem> Build(const Args& a) const;
  void MoveTo(int box, bool caretAtEnd = true);
  int AfterFull(int box) const;
  void BoxKeyDown(int box, int& keyCode);
  void Place(int layout);

  RecordList<PercentRatio> records_;
  std::optional<wordproblems::PercentProblem> problem_;
  Args args_;
};

}  // namespace ard
