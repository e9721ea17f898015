#pragma once
// frmtruLit: subtracting litres by pouring. The pupil may choose the big container's litres in
// the number column, drags the jug onto one of two buckets, double-clicks it to pour one litre at
// a time (the jug may move to the other bucket), and writes what is left in the big container,
// as the subtraction the pours write says. The screen makes its own problems.
#include <string_view>

#include "exercises/measure/MeasureLook.h"
#include "exercises/measure/Pouring.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Shapes.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Timer.h"
#include "shell/frame/ExerciseForm.h"

namespace ard {

class frmtruLit : public ExerciseForm {
 public:
  static constexpr std::string_view kWindowName = "frmtruLit";
  frmtruLit();

  ui::PictureBox Pic{this, "Pic"};
  ui::Shape Shape1{&Pic, "Shape1"};
  ui::Image Imgmau{&Pic, "Imgmau"};                      // the big container
  ui::Image Image2{&Pic, "Image2"};                      // changes the picture set
  ui::Label lblMax{&Pic, "lblMax"};
  ui::ControlArray<ui::Image> ImgMinhHoa{&Pic, "ImgMinhHoa"};  // the two buckets
  ui::ControlArray<ui::Label> lblnhan{&Pic, "lblnhan"};  // 0, 1 the buckets' litres; 2 the container's
  ui::ControlArray<ui::Image> Imgvo{&Pic, "Imgvo"};      // the jug's places above the buckets
  ui::Image Imgtrang{&Pic, "Imgtrang"};                  // the blank picture of an empty place
  ui::Shape Shdrag{&Pic, "Shdrag"};
  ui::Image Imgdrag{&Pic, "Imgdrag"};                    // the spare jug
  ui::ControlArray<ui::Label> lblNum{&Pic, "lblNum"};    // the number column, 1..5
  ui::ControlArray<ui::Image> Image4{&Pic, "Image4"};    // 0 the next five numbers, 1 the previous
  ui::ControlArray<ui::Label> lblda{&Pic, "lblda"};      // 1 the solution, 2 the subtraction
  ui::ControlArray<ui::TextBox> txtda{&Pic, "txtda"};
  ui::ControlArray<ui::Label> lblDvDA{&Pic, "lblDvDA"};  // 2 "lít" after the box, 3 after the solution
  ui::Timer Timer1{this, "Timer1"};

  int ContainerStyle = 1;
  bool JugFree = true;
  const litres::Pouring& Pour() const { return pouring_; }
  bool BucketPoured(int bucket) const { return ImgMinhHoa[bucket].Tag() == "2"; }
  bool SlotHoldsJug(int slot) const { return Imgvo[slot].Tag() == "1"; }
  static constexpr int kSlotHomes[2] = {5610, 2550};
  int SlotHome(int slot) const { return kSlotHomes[slot == 0 ? 0 : 1]; }

  void ButtonPress(int index) override;
  bool CheckReady() const override;
  void CheckRefused() override {}
  void CheckFinished(bool right) override;

 protected:
  void MakeProblem() override;
  void DrawProblem() override;
  void PrepareScreen() override;
  bool CompareAnswers() override;
  void CheckJudged(bool right) override;
  void ShowSolution() override;
  void RevealHint() override;
  void ResetScreen() override;
  void ClearScreen() override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByMode("frmInputDiemDt", 32); }

 private:
  bool AnyPoured() const { return BucketPoured(0) || BucketPoured(1); }
  void LoadPictures();
  void ChooseAmount(int label);
  void ScrollColumn(bool forward);
  void JugDown(float x, float y);
  void JugMove(float x, float y);
  void JugUp();
  void SlotDown(int slot, float x, float y);
  void SlotMove(int slot, float x, float y);
  void SlotUp(int slot);
  void PourInto(int slot);
  void EndPour();

  litres::Pouring pouring_;
  measure::DragGrip jug_;     // the spare jug being dragged onto a bucket
  measure::DragGrip moving_;  // the jug moved from one bucket to the other
};

}  // namespace ard
