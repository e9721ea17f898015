#pragma once
// frmTQType1_General2: two-step word problems from the templates of debaitd2.gif. Step 1 finds a
// second quantity Y from X and D (+, -, x, :), step 2 adds X and Y or takes the smaller from the
// larger. The pupil writes the summary, both steps and the answer, or both equations and the
// answer, or the answer alone. The story comes from TellTwoStepStory (tested alone).
//
// Boxes as the frame counts them: 0..9 are TxtSoHang(0..9) (0 X and 1 D of the summary, 2 3 4
// step 1, 7 8 9 step 2; 5 and 6 belong to the one-row summary, which this screen has not), 10..12
// are txtKetQua(0..2) (R0 the result of step 1, R1 the answer, R2 the result of step 2), 13..21
// are txtSo(0..8) of the shorter layouts.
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

class frmTQType1_General2 : public StoryScreen {
 public:
  static constexpr std::string_view kWindowName = "frmTQType1_General2";
  frmTQType1_General2();

  static constexpr int kR0 = 10, kR1 = 11, kR2 = 12, kSo = 13;

  ui::PictureBox Pictt{this, "Pictt"};
  ui::PictureBox PicLoigiai{this, "PicLoigiai"};
  ui::PictureBox Pic2{this, "Pic2"};
  ui::ControlArray<ui::Label> LblTomTat{this, "LblTomTat"};
  ui::ControlArray<ui::Label> LblLoiTT{this, "LblLoiTT"};
  ui::ControlArray<ui::Label> LblTraLoi{this, "LblTraLoi"};
  ui::ControlArray<ui::Label> LblBang{this, "LblBang"};
  ui::ControlArray<ui::Label> lblnhan{this, "lblnhan"};
  ui::ControlArray<ui::TextBox> TxtSoHang{this, "TxtSoHang"};
  ui::ControlArray<ui::TextBox> txtKetQua{this, "txtKetQua"};
  ui::ControlArray<ui::TextBox> txtSo{this, "txtSo"};
  ui::ControlArray<ui::Label> lblDA{this, "lblDA"};

  const wordproblems::TwoStepStory& Story() const { return story_; }
  ui::TextBox& BoxAt(int box) const override;
  std::vector<int> LayoutBoxes() const override;
  // What a box of the layout expects (a sign box its sign).
  std::string ExpectedIn(int box) const;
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
  void PickTwoStepProblem();
  void LayOutRow(std::initializer_list<ui::Control*> row, int left, int top);
  bool IsSignBox(int box) const { return box == 3 || box == 8 || box == kSo + 1 || box == kSo + 5; }
  void BoxKeyDown(int box, int& keyCode);

  std::vector<int> wrong_;  // the boxes the last check found wrong
  wordproblems::TwoStepStory story_;
};

}  // namespace ard
