#pragma once
// frmdoluongLit: litres on pictured containers. Kind 1: the pupil reads the label of each of 2 to
// 4 containers; kind 2: compares the litres of two groups with "<", "=" or ">"; kind 3: writes the
// total of each of two groups as a written sum; kind 4: what is left after pouring out. Kinds 1
// and 2 come from the activity, 3 and 4 only from the teacher's data. The screen draws its own
// containers and amounts; the record gives only the kind.
#include <string_view>

#include "exercises/measure/Litres.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Shapes.h"
#include "platform/ui/TextBox.h"
#include "shell/frame/ExerciseForm.h"

namespace ard {

class frmdoluongLit : public ExerciseForm {
 public:
  static constexpr std::string_view kWindowName = "frmdoluongLit";
  static constexpr int kPictures = 12, kBoxes = 4;
  frmdoluongLit();

  ui::PictureBox Pic{this, "Pic"};
  ui::ControlArray<ui::Image> ImgMinhHoa{&Pic, "ImgMinhHoa"};
  ui::ControlArray<ui::Label> lblnhan{&Pic, "lblnhan"};  // the litres of each picture
  ui::ControlArray<ui::Shape> Shape1{&Pic, "Shape1"};    // the two groups of kinds 2 and 3
  ui::Shape Shape2{&Pic, "Shape2"};                      // the pouring of kind 4
  ui::ControlArray<ui::TextBox> txtda{&Pic, "txtda"};
  ui::ControlArray<ui::Label> lblda{&Pic, "lblda"};      // the expected answers, after a wrong check
  ui::ControlArray<ui::Label> lblDvDA{&Pic, "lblDvDA"};  // "lít" after a box
  ui::ControlArray<ui::Label> lblDBang{&Pic, "lblDBang"};
  ui::ControlArray<ui::Label> lblcauhoi{&Pic, "lblcauhoi"};

  const litres::LitreProblem& Problem() const { return problem_; }
  int GroupCount1 = 0, GroupCount2 = 0;

  void PadKey(const std::string& text) override;

 protected:
  void PrepareScreen() override;
  void DrawProblem() override;
  bool IsRight(int box, const std::string& typed) const override;
  void ShowSolution() override;
  void RevealHint() override;
  void ResetScreen() override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByMode("frmInputTQTimer", 7); }

 private:
  int LitreKind() const { return problem_.kind; }
  bool BoxShown(int box) const;
  int BoxLength(int box) const;
  void ShowPicture(int index, const litres::LitrePicture& p, int left, int top);
  void PlaceBox(int box, int left, int top, int width);
  void ShowGroup(int group, const std::vector<litres::LitrePicture>& pictures, int firstIndex);
  void ShowSum(int group, int left, int top, int boxTop, int unitTop, int solutionGap);
  void KeyDownIn(int box, int& keyCode);

  litres::LitreProblem problem_;
};

}  // namespace ard
