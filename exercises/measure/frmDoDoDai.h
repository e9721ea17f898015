#pragma once
// frmDoDoDai: six horizontal segments on squared paper; as the example at the top shows, the
// pupil counts the squares of each and writes its length in the box above it. The screen makes
// its own problems.
#include <string>
#include <string_view>

#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Shapes.h"
#include "platform/ui/TextBox.h"
#include "shell/frame/ExerciseForm.h"

namespace ard {

class frmDoDoDai : public ExerciseForm {
 public:
  static constexpr std::string_view kWindowName = "frmDoDoDai";
  static constexpr int kSegments = 6;
  frmDoDoDai();

  ui::PictureBox Pic{this, "Pic"};
  ui::Label LblYc{&Pic, "LblYc"};
  ui::ControlArray<ui::Line> LineMau{&Pic, "LineMau"};
  ui::ControlArray<ui::Shape> shChamMau{&Pic, "shChamMau"};
  ui::ControlArray<ui::Label> Label3{&Pic, "Label3"};
  ui::ControlArray<ui::Label> LblMau{&Pic, "LblMau"};
  ui::ControlArray<ui::Line> LineDo{&Pic, "LineDo"};
  ui::ControlArray<ui::Shape> shChamDo{&Pic, "shChamDo"};
  ui::ControlArray<ui::Label> LblName{&Pic, "LblName"};
  ui::ControlArray<ui::TextBox> TxtDo{&Pic, "TxtDo"};
  ui::ControlArray<ui::Image> Imgdo{&Pic, "Imgdo"};
  ui::ControlArray<ui::Label> Lbldo{&Pic, "Lbldo"};

  void PadKey(const std::string& text) override;
  bool IsAnswered() const override;

 protected:
  void MakeProblem() override;
  void DrawProblem() override;
  bool IsRight(int box, const std::string& typed) const override;
  void ShowSolution() override;
  void RevealHint() override;
  void ResetScreen() override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByMode("frmInputDiemDt", 5); }

 private:
  void DrawSquaredPaper();
  void GoToBox(int box, bool caretAtEnd);
  void ClearQuestionMark(int box);
  void BoxKeyDown(int box, int& keyCode);

};

}  // namespace ard
