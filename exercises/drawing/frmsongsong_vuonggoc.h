#pragma once
// frmsongsong_vuonggoc: one or two figures of two named lines each (d1 and d2 on the left half
// of the board, d3 and d4 on the right), and for each a sentence to complete: are the lines
// perpendicular (or parallel) or not. The pupil picks the answer with a button or types it in
// Vietnamese through the typing library, which is on while the screen is open; two set squares
// lie on the board to check the lines with.
#include <string_view>

#include "exercises/drawing/LinePairs.h"
#include "exercises/drawing/SetSquare.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Shapes.h"
#include "platform/ui/TextBox.h"
#include "shell/frame/ExerciseForm.h"

namespace ard {

class frmsongsong_vuonggoc : public ExerciseForm {
 public:
  static constexpr std::string_view kWindowName = "frmsongsong_vuonggoc";
  frmsongsong_vuonggoc();

  ui::PictureBox Pic{this, "Pic"};
  ui::Label Lblcauhoi{&Pic, "Lblcauhoi"};
  ui::ControlArray<ui::Line> Linev{this, "Linev"};
  ui::ControlArray<ui::Label> LblNamev{this, "LblNamev"};
  ui::ControlArray<ui::Line> Lines{this, "Lines"};
  ui::ControlArray<ui::Label> LblNames{this, "LblNames"};
  ui::ControlArray<ui::Label> Label3{this, "Label3"};
  ui::ControlArray<ui::TextBox> Txtda{this, "Txtda"};
  ui::ControlArray<ui::Label> Lblda{this, "Lblda"};
  ui::ControlArray<ui::CommandButton> Cmdda{this, "Cmdda"};
  ui::ControlArray<ui::Image> ImgRulers{this, "ImgRulers"};

  // The problem: perpendicular (mode not 0) or parallel lines, one or two figures.
  void ShowLinePairs(int mode, int figures);
  int LeftFigure = 0, RightFigure = 0;
  int Relation() const { return mode_; }
  int Figures() const { return figures_; }

  void Form_Activate() override;
  void CheckStarting() override;
  void NextProblem() override;
  void FocusTeacherProblem() override;
  void NextToolPicture(int index);

  ToolDrag Tools{Pic, &drawing::LinePairBoardDrop};
  int ToolPictureNumber = 4;

 protected:
  void PrepareScreen() override;
  void MakeProblem() override;
  void DrawProblem() override;
  bool CompareAnswers() override;
  void ShowSolution() override;
  void RevealHint() override;
  void ResetScreen() override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByCode("frmInputCalenders", "09"); }

 private:
  void FocusVisibleBox();
  void BoxKeyDown(int index, int& keyCode);
  bool BoxRight(int box) const;

  int mode_ = 0, figures_ = 1;
};

}  // namespace ard
