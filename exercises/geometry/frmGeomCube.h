#pragma once
// frmGeomCube: the lateral area, total area or volume of a cube from its edge or of a cuboid
// from its length, width and height. The solid is drawn in an oblique view with its measures
// beside the edges; the pupil types the worked solution into the boxes between fixed signs, or
// in the short form only the answer (CuboidSolution).
#include <string>
#include <string_view>

#include "exercises/geometry/CuboidDrawing.h"
#include "exercises/geometry/CuboidSolution.h"
#include "platform/ui/Label.h"
#include "platform/ui/Shapes.h"
#include "shell/frame/ExerciseForm.h"

namespace ard {

class frmGeomCube : public ExerciseForm {
 public:
  static constexpr std::string_view kWindowName = "frmGeomCube";
  frmGeomCube();

  ui::PictureBox Pic{this, "Pic"};  // the board
  ui::ControlArray<ui::Label> lblcauhoi{&Pic, "lblcauhoi"};
  ui::ControlArray<ui::Label> lbldau{&Pic, "lbldau"};
  ui::ControlArray<ui::Label> lblmu{&Pic, "lblmu"};
  ui::ControlArray<ui::TextBox> TxtNum{&Pic, "TxtNum"};
  ui::ControlArray<ui::Label> lblda{&Pic, "lblda"};
  ui::PictureBox Picnen{&Pic, "Picnen"};  // the drawing
  ui::ControlArray<ui::Label> lb{&Picnen, "lb"};
  ui::ControlArray<ui::Line> Line1{&Picnen, "Line1"};

  const geometry::CuboidSolution& Solution() const { return solution_; }
  const geometry::CuboidPicture& Picture() const { return picture_; }
  void Form_Activate() override;
  void NextProblem() override;
  void TeacherDialogDone(bool taken) override;

 protected:
  void MakeProblem() override;
  void DrawProblem() override;
  bool CompareAnswers() override;
  void ShowSolution() override;
  void RevealHint() override;
  void ResetScreen() override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByMode("frmInputData2", 3); }

 private:
  void DrawSolid();
  void Chain(int left, int top, int firstBox, int count, int firstSign);
  void LayFactorRows();
  void LayAreaRows();
  void LayShortForm();
  void FocusFirstBox();
  void MoveTo(int box);
  geometry::CubeTexts Texts() const;
  void KeyDownIn(int i, int& keyCode);

  geometry::CuboidSolution solution_;
  geometry::CuboidPicture picture_;
  geometry::CubeVerdict verdict_;
};

}  // namespace ard
