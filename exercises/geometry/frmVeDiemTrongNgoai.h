#pragma once
// frmVeDiemTrongNgoai: "Hãy vẽ 3 điểm ở trong tam giác và 2 điểm ở ngoài tam giác?" The pupil
// clicks lettered points onto the drawing area (clicks near the outline are refused), may erase
// them with the hand, and checks; the hint greys the superfluous points and adds orange example
// points for the missing ones. The points live in DrawnPoints; this screen shows them.
#include <string>
#include <string_view>

#include "exercises/geometry/DrawnPoints.h"
#include "platform/movie/Movie.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Shapes.h"
#include "shell/frame/ExerciseForm.h"

namespace ard {

class frmVeDiemTrongNgoai : public ExerciseForm {
 public:
  static constexpr std::string_view kWindowName = "frmVeDiemTrongNgoai";
  frmVeDiemTrongNgoai();

  ui::PictureBox Pic{this, "Pic"};
  ui::ControlArray<ui::Line> Line1{&Pic, "Line1"};
  ui::Shape shpTron{&Pic, "shpTron"};  // the circle
  ui::Label lblcauhoi{&Pic, "lblcauhoi"};
  // Element 0 of each array is the hidden template; the pupil's point i is element i of the
  // three arrays of pupil points, an example k element k of its kind's two arrays.
  ui::ControlArray<ui::Shape> shCham{&Pic, "shCham"};
  ui::ControlArray<ui::Label> lblPoint{&Pic, "lblPoint"};
  ui::ControlArray<ui::Image> Imgtron{&Pic, "Imgtron"};
  ui::ControlArray<ui::Shape> shChamCheck{&Pic, "shChamCheck"};
  ui::ControlArray<ui::Label> lblPointCheck{&Pic, "lblPointCheck"};
  ui::ControlArray<ui::Shape> shChamOut{&Pic, "shChamOut"};
  ui::ControlArray<ui::Label> lblPointOut{&Pic, "lblPointOut"};
  ui::ControlArray<movie::Movie> OptChon{this, "OptChon"};
  ui::ControlArray<ui::Image> imgChon{this, "imgChon"};

  const geometry::DrawnPoints& Drawing() const { return drawing_; }
  bool DrawOn() const { return drawOn_; }
  bool EraseOn() const { return eraseOn_; }
  void CheckRefused() override {}  // nothing drawn: the tools stay as they are
  void CheckStarting() override;
  void CheckFinished(bool right) override;
  bool IsAnswered() const override { return drawing_.Anything(); }

 protected:
  void MakeProblem() override;
  void DrawProblem() override;
  bool CompareAnswers() override { return drawing_.Right(); }
  void RevealHint() override;
  void ShowSolution() override;
  void ResetScreen() override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByMode("frmInputDiemDt", 6); }

 private:
  void ChooseTool(int tool);
  void ShowTools(bool shown);
  void ShowPoints();
  void Pic_Click();
  void Point_Click(int id);

  geometry::DrawnPoints drawing_;
  bool opened_ = false, drawOn_ = true, eraseOn_ = false;
  float pointerX_ = 0, pointerY_ = 0;
};

}  // namespace ard
