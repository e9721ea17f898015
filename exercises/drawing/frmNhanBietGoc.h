#pragma once
// frmNhanBietGoc: one to three angles of a fixed drawing of nine, with lettered points, and one
// of three questions: is each angle a right angle ("Có" / "Không"), which of them are right and
// which are not (the pupil types their three-letter names into two rows), or which kind each
// is ("vuông", "nhọn", "tù", "bẹt"). Two set squares lie on the board to check the angles with.
#include <string_view>
#include <vector>

#include "exercises/drawing/AngleSets.h"
#include "exercises/drawing/SetSquare.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Shapes.h"
#include "platform/ui/TextBox.h"
#include "shell/frame/ExerciseForm.h"

namespace ard {

class frmNhanBietGoc : public ExerciseForm {
 public:
  static constexpr std::string_view kWindowName = "frmNhanBietGoc";
  frmNhanBietGoc();

  ui::PictureBox Pic{this, "Pic"};
  ui::Label Label2{&Pic, "Label2"};
  ui::ControlArray<ui::Line> Line1{this, "Line1"};
  ui::ControlArray<ui::Line> Line2{this, "Line2"};
  ui::ControlArray<ui::Shape> shCham{this, "shCham"};
  ui::ControlArray<ui::Label> lblPoint{this, "lblPoint"};
  ui::ControlArray<ui::Label> LblYc{this, "LblYc"};
  ui::ControlArray<ui::TextBox> txtDA{this, "txtDA"};
  ui::ControlArray<ui::Label> lblda{this, "lblda"};
  ui::ControlArray<ui::CommandButton> CmdGoc{this, "CmdGoc"};
  ui::ControlArray<ui::Label> LblHoi3{this, "LblHoi3"};
  ui::ControlArray<ui::TextBox> txtHoi3{this, "txtHoi3"};
  ui::ControlArray<ui::Label> lblDA3{this, "lblDA3"};
  ui::ControlArray<ui::Image> ImgEke{this, "ImgEke"};

  // The problem on the board: angle set 1 or 2, question kind 1..3, 1..3 angles.
  void ShowAngles(int set, int kind, int count);
  // The name of the angle of slot i, and the names the two rows of kind 2 expect.
  const drawing::NamedAngle& SlotName(int slot) const { return names_[static_cast<size_t>(slot)]; }
  int AskedKind() const { return kind_; }
  int AngleCount() const { return count_; }

  void Form_Activate() override;
  void NextToolPicture(int index);

  ToolDrag Tools{Pic, &drawing::AngleBoardDrop};
  float ToolPictureNumber = 2;

 protected:
  void MakeProblem() override;
  void DrawProblem() override;
  bool CompareAnswers() override;
  void CheckJudged(bool right) override;
  void ShowSolution() override;
  void RevealHint() override;
  void ResetScreen() override;
  int NextInputBox(int box) const override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByCode("frmInputCalenders", "10"); }

 private:
  ui::Line& AngleLine(int set, int i);
  void AnswerKeyDown(int index, int& keyCode);
  void NameKeyDown(int index, int& keyCode);
  void FocusAt(ui::TextBox& box, bool atEnd);
  bool NameBoxShown(int index) const;
  void ShowAnswerButtons();

  int set_ = 1, kind_ = 1, count_ = 1;
  std::vector<drawing::NamedAngle> names_;
  std::vector<drawing::NamedAngle> rightNames_, otherNames_;
};

}  // namespace ard
