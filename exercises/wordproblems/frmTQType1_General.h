#pragma once
// frmTQType1_General: one-step word problems of the four operations, from the templates of
// ContentQ.gif. Below the story the pupil writes the summary ("Tóm tắt:", in two rows or one),
// the solution ("Giải:": a sentence and one equation) and the answer ("Đáp số:"), or the solution
// and the answer, or the answer alone. The story itself comes from TellOneStepStory (tested
// alone).
//
// Boxes are numbered as the frame counts them: 0..6 are TxtSoHang(0..6) (0, 1 the two-row
// summary, 2 operand, 3 sign, 4 operand, 5, 6 the one-row summary), 7 and 8 are txtKetQua(0)
// (the result of the equation) and txtKetQua(1) (the answer).
#include <string_view>
#include <vector>

#include "exercises/wordproblems/WordStories.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Shapes.h"
#include "platform/ui/TextBox.h"
#include "exercises/wordproblems/StoryScreen.h"

namespace ard {

class frmTQType1_General : public StoryScreen {
 public:
  static constexpr std::string_view kWindowName = "frmTQType1_General";
  frmTQType1_General();

  static constexpr int kResult = 7, kAnswer = 8;

  ui::PictureBox Pictt{this, "Pictt"};
  ui::PictureBox Pictt1{this, "Pictt1"};
  ui::PictureBox PicLoigiai{this, "PicLoigiai"};
  ui::ControlArray<ui::Label> LblTomTat{this, "LblTomTat"};
  ui::ControlArray<ui::Label> LblLoiTT{this, "LblLoiTT"};
  ui::ControlArray<ui::Label> LblTraLoi{this, "LblTraLoi"};
  ui::ControlArray<ui::TextBox> TxtSoHang{this, "TxtSoHang"};
  ui::ControlArray<ui::TextBox> txtKetQua{this, "txtKetQua"};
  ui::ControlArray<ui::Label> lblDA{this, "lblDA"};
  ui::Label LblBang{&PicLoigiai, "LblBang"};
  ui::ControlArray<ui::Line> Line1{this, "Line1"};

  const wordproblems::OneStepStory& Story() const { return story_; }
  ui::TextBox& BoxAt(int box) const override;
  std::vector<int> LayoutBoxes() const override;
  bool IsAnswered() const override;  // the sign box alone does not count
  void PadKey(const std::string& text) override;

 protected:
  void MakeProblem() override;
  void DrawProblem() override;
  bool CompareAnswers() override;
  void ShowSolution() override;
  void RevealHint() override;
  void ResetScreen() override;
  bool Shown(int box) const override;
  RecordList<Datastructure1> TeacherTemplates() const override;

 private:
  void PickOneStepProblem();
  void MarkBoxes(std::vector<int>& wrong) const;
  void BoxKeyDown(int box, int& keyCode);
  void SetBoxLimits();

  int group_ = 0;  // the object group of the previous problem
  wordproblems::OneStepStory story_;
};

}  // namespace ard
