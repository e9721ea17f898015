#pragma once
// frmFind2number: find two numbers from their sum and difference, their sum and ratio, or their
// difference and ratio. The problem text stands at the top of the board; below it one of two
// panels (pic1 for the sum and difference, Pic2 for the ratios) holds the segment diagram when
// the full solution is asked, three solution lines of number boxes and the two answers. The
// problem, what each box expects, the judge and the diagram's geometry are plain code
// (TwoNumbers); this screen lays them out and takes the keys, the pad and the hint.
#include <optional>
#include <string_view>

#include "exercises/wordproblems/TwoNumbers.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Shapes.h"
#include "platform/ui/TextBox.h"
#include "shell/frame/ExerciseForm.h"

namespace ard {

class frmFind2number : public ExerciseForm {
 public:
  static constexpr std::string_view kWindowName = "frmFind2number";
  frmFind2number();

  ui::PictureBox Pic{this, "Pic"};
  ui::ControlArray<ui::Label> lblcauhoi{&Pic, "lblcauhoi"};
  ui::Label LblDe{&Pic, "LblDe"};
  ui::PictureBox pic1{&Pic, "pic1"};
  ui::PictureBox Pic2{&Pic, "Pic2"};
  // The sum-and-difference panel.
  ui::ControlArray<ui::TextBox> TxtNum{&pic1, "TxtNum"};              // 0..10
  ui::ControlArray<ui::Label> lblgiai{&pic1, "lblgiai"};              // 0..8
  ui::ControlArray<ui::Label> lblda{&pic1, "lblda"};                  // 0..2
  ui::ControlArray<ui::Label> lbldonvi{&pic1, "lbldonvi"};            // 0..4
  ui::ControlArray<ui::Label> lbldapandung{&pic1, "lbldapandung"};    // 0..4
  ui::ControlArray<ui::Label> lblSolut{&pic1, "lblSolut"};            // 2
  ui::ControlArray<ui::Label> lblchuthich{&pic1, "lblchuthich"};      // 0..1
  ui::PictureBox Picnen{&pic1, "Picnen"};
  ui::ControlArray<ui::Line> Line1{&Picnen, "Line1"};
  ui::ControlArray<ui::Line> Line2{&Picnen, "Line2"};
  ui::ControlArray<ui::Label> lb{&Picnen, "lb"};
  ui::Image Img{&Picnen, "Img"};
  // The ratio panel.
  ui::ControlArray<ui::TextBox> TxtNum_2{&Pic2, "TxtNum_2"};          // 0..11
  ui::ControlArray<ui::Label> lblgiai2{&Pic2, "lblgiai2"};            // 0..9
  ui::ControlArray<ui::Label> lblda2{&Pic2, "lblda2"};                // 0..2
  ui::ControlArray<ui::Label> lbldonvi2{&Pic2, "lbldonvi2"};          // 0..4
  ui::ControlArray<ui::Label> lbldaD{&Pic2, "lbldaD"};                // 0..4
  ui::ControlArray<ui::Label> lblSolut2{&Pic2, "lblSolut2"};          // 2
  ui::ControlArray<ui::Label> lblchuthich2{&Pic2, "lblchuthich2"};    // 0..1
  ui::PictureBox Picnen2{&Pic2, "Picnen2"};
  ui::ControlArray<ui::Line> Line1_2{&Picnen2, "Line1_2"};
  ui::ControlArray<ui::Line> Line2_2{&Picnen2, "Line2_2"};
  ui::ControlArray<ui::Label> lb_2{&Picnen2, "lb_2"};
  ui::Image Img2{&Picnen2, "Img2"};

  const twonum::Problem& Problem() const { return problem_; }
  ui::TextBox& BoxAt(int box) const;
  bool BoxShown(int box) const;
  // The box the pupil starts with: the first answer box when only the answers are asked.
  int FirstBox() const { return problem_.LinesShown() ? 0 : problem_.FirstAnswerBox(); }
  twonum::Boxes Typed() const;

  void Form_Activate() override {}
  void PadKey(const std::string& text) override;
  bool IsAnswered() const override;
  void NextProblem() override;
  void TeacherDialogDone(bool taken) override;
  void FocusFirstBox();

 protected:
  void PrepareScreen() override;
  void MakeProblem() override;
  void DrawProblem() override;
  bool CompareAnswers() override;
  void ShowSolution() override;
  void RevealHint() override;
  void ClearScreen() override;
  void ResetScreen() override;
  int NextInputBox(int box) const override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByMode("frmInputDiemDt", 20); }

 private:
  ui::ControlArray<ui::Label>& Worked() { return problem_.kind == 1 ? lbldapandung : lbldaD; }
  void LayOutLines();
  void DrawDiagramOf();
  void UnloadDiagram();
  void KeyDownIn(int box, int& keyCode);
  void MoveTo(int box);
  void MoveOn();  // to the next box, when there is one
  bool Full(int box) const;
  bool PadShown() const { return swfdayso.Visible(); }

  twonum::Problem problem_;
  std::optional<twonum::Story> story_;
  bool broken_ = false;
  bool made_ = false;  // a problem was made: later ones may take a new sub-code
};

}  // namespace ard
