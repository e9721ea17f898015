#pragma once
// frmGeomLines: the length of a polyline of 2 to 5 segments, drawn as a zigzag or a staircase
// with its segments named a to e and their lengths listed. The pupil types the sum of the
// lengths in any order and its result, then the answer, or only the answer (Polyline).
#include <string>
#include <string_view>
#include <vector>

#include "exercises/geometry/Polyline.h"
#include "platform/ui/Label.h"
#include "platform/ui/Shapes.h"
#include "shell/frame/ExerciseForm.h"

namespace ard {

class frmGeomLines : public ExerciseForm {
 public:
  static constexpr std::string_view kWindowName = "frmGeomLines";
  frmGeomLines();

  ui::PictureBox Pic{this, "Pic"};
  ui::ControlArray<ui::Label> lblcauhoi{&Pic, "lblcauhoi"};
  ui::Label LblQuestion{&Pic, "LblQuestion"};
  ui::ControlArray<ui::Label> lbNot{&Pic, "lbNot"};
  ui::ControlArray<ui::TextBox> TxtNum{&Pic, "TxtNum"};
  ui::ControlArray<ui::Label> lbldau{&Pic, "lbldau"};
  ui::ControlArray<ui::Label> lblda{&Pic, "lblda"};
  ui::PictureBox Picnen{&Pic, "Picnen"};
  ui::ControlArray<ui::Shape> Shpoint{&Picnen, "Shpoint"};
  ui::ControlArray<ui::Line> Line1{&Picnen, "Line1"};
  ui::ControlArray<ui::Label> lb{&Picnen, "lb"};

  const std::vector<int>& Lengths() const { return lengths_; }
  int Total() const;
  bool Full() const { return full_; }
  const geometry::PolylineFigure& Figure() const { return figure_; }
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
  int NextInputBox(int box) const override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByMode("frmInputDiemDt", 17); }

 private:
  int Count() const { return static_cast<int>(lengths_.size()); }
  int FirstBox() const { return full_ ? 0 : 6; }
  void DrawPolyline();
  void LayRows(const std::string& unit);
  geometry::PolylineTexts Texts() const;
  void KeyDownIn(int i, int& keyCode);

  std::vector<int> lengths_;
  bool full_ = true;
  geometry::PolylineFigure figure_;
  geometry::PolylineVerdict verdict_;
};

}  // namespace ard
