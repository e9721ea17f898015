#pragma once
// frmDivide2593: the divisibility rules for 2, 5, 9 and 3 in eleven question kinds
// (DivisibilityQuestion.h). The pupil answers with digits in one or two boxes, with "có" or
// "không" typed in Vietnamese (the screen loads the typing library while it is open), or by
// ticking the divisible numbers of a list.
#include <string_view>
#include <array>
#include <string>

#include "exercises/arithmetic/DivisibilityQuestion.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "shell/frame/ExerciseForm.h"

namespace ard {

class frmDivide2593 : public ExerciseForm {
 public:
  static constexpr std::string_view kWindowName = "frmDivide2593";
  frmDivide2593();

  ui::Label Label2{this, "Label2"};
  ui::ControlArray<ui::Label> LblDeB{this, "LblDeB"};
  ui::Label LblTraLoi{this, "LblTraLoi"};
  ui::ControlArray<ui::TextBox> TxtSoHang{this, "TxtSoHang"};
  ui::ControlArray<ui::Label> LblDapAn{this, "LblDapAn"};
  ui::ControlArray<ui::Image> ImgCheck{this, "ImgCheck"};
  ui::ImageList ImgLists{this, "ImgLists"};  // picture 1 ticked, picture 2 empty

  const arith::DivisibilityQuestion& Question() const { return question_; }
  int QuestionKind() const { return question_.kind; }
  int32_t Divisor1() const { return question_.d; }
  int32_t Divisor2() const { return question_.e; }
  int32_t AskedNumber() const { return question_.asked; }
  bool Ticked() const { return ticked_; }
  bool IsTicked(int i) const { return i >= 0 && i < 5 && ticks_[static_cast<size_t>(i)]; }

  // The divisor and the question kind of the next problem from the record's choice fields;
  // keepRange keeps the teacher's lowest and highest numbers, else they become 10 and 9,999.
  void ChooseQuestion(bool keepRange);

  void Form_Load() override;
  void Form_Activate() override;
  void ResetScreen() override;
  void NextProblem() override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByMode("frmInputTQTimer", 8); }
  bool TakeTeacherProblem() override;
  void FocusTeacherProblem() override;
  void PadKey(const std::string& text) override;
  bool IsAnswered() const override;

 protected:
  void MakeProblem() override;
  void DrawProblem() override;
  bool CompareAnswers() override;
  void ShowSolution() override;
  void RevealHint() override;

 private:
  void ImgCheck_Click(int i);
  void ClearQuestion();
  void ListLayout();
  void TwoBoxes(int firstCaption, int firstLeft);
  void SolutionUnder(int box);
  void SetTick(int i, bool ticked);
  void SetStrike(ui::Label& label, bool on);
  int BoxesOfKind() const { return question_.boxes; }
  void Colour(int box, uint32_t colour);

  arith::DivisibilityQuestion question_;
  std::array<bool, 5> ticks_{};
  bool ticked_ = false;
};

}  // namespace ard
