#pragma once
// frmTQType1_HS: the first word problems of addition and subtraction, with the two quantities as
// counted pictures of the story's object. A small choice asks first whether the pupil writes the
// summary ("Tóm tắt:") with the solution ("Giải:") or the solution alone; then the pupil types the
// summary numbers, the equation and the answer. The hint counts the pictures one by one with
// number marks (and crosses out what is taken away). The story comes from TellPictureStory
// (tested alone).
//
// The answer panels and their boxes are PictureAnswers, shared with the teacher's board.
#include <string_view>

#include "exercises/wordproblems/PictureAnswers.h"
#include "exercises/wordproblems/WordStories.h"
#include "platform/movie/Movie.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Timer.h"
#include "shell/frame/ExerciseForm.h"

namespace ard {

class frmTQType1_HS : public ExerciseForm {
 public:
  static constexpr std::string_view kWindowName = "frmTQType1_HS";
  frmTQType1_HS();

  ui::Label LblDeB{this, "LblDeB"};
  ui::PictureBox picTH1{this, "picTH1"};
  ui::PictureBox picTH2{this, "picTH2"};
  ui::Image Image1{this, "Image1"};
  ui::ControlArray<ui::Image> imgTH1{&picTH1, "imgTH1"};
  ui::ControlArray<ui::Image> imgTH2{&picTH2, "imgTH2"};
  ui::ControlArray<ui::Image> imgDem{&picTH1, "imgDem"};
  ui::ControlArray<ui::Image> imgDem2{&picTH2, "imgDem2"};
  movie::Movie SwfExe{this, "SwfExe"};
  PictureAnswers answers{*this, false};
  ui::Timer TimerDem{this, "TimerDem"};

  const wordproblems::PictureStory& Story() const { return story_; }
  // The choice of the movie: "D" summary and solution, "N" the solution alone.
  void Choose(const std::string& command);
  bool IsAnswered() const override;
  void PadKey(const std::string& text) override;
  void ButtonPress(int index) override;
  void Form_Activate() override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByMode("frmInputClock", 7); }
  void FocusTeacherProblem() override {}
  int MarkCount() const { return markCount_; }

 protected:
  void DrawProblem() override;
  bool CompareAnswers() override;
  void ShowSolution() override;
  void RevealHint() override;
  void ClearScreen() override;
  void ResetScreen() override;

 private:
  void BuildPictureProblem(bool teacherRecords);
  void LayoutPictureGroup(int32_t n, int width, ui::ControlArray<ui::Image>& pictures, ui::ControlArray<ui::Image>& marks);
  void CountStep();
  void Fail(const wordproblems::BrokenTemplate& broken);

  RecordList<DataStructure> objects_;
  RecordList<Datastructure1> templates_;
  wordproblems::PictureStory story_;
  std::vector<int> wrong_;
  int markCount_ = 0, secondMarks_ = 0;
};

}  // namespace ard
