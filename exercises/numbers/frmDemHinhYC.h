#pragma once
// Counting figures in a lettered drawing: one of 18 drawings whose corners carry capital letters
// and the question how many rectangles, squares, triangles or circles it holds; the pupil types
// the number. The hint lists the figures by their corner letters ("EKGH", "KHI") beside the
// board, or writes the number where the figures lie apart. The screen makes its problems itself.
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Shapes.h"
#include "platform/ui/TextBox.h"
#include "shell/frame/ExerciseForm.h"

namespace ard {

class frmDemHinhYC : public ExerciseForm {
 public:
  static constexpr std::string_view kWindowName = "frmDemHinhYC";
  frmDemHinhYC();

  ui::PictureBox Pic{this, "Pic"};  // the squared board
  ui::Label LblYc{&Pic, "LblYc"};
  ui::TextBox txtda{&Pic, "txtda"};
  ui::Label lbldaCheck{&Pic, "lbldaCheck"};
  ui::Image Imghinh{&Pic, "Imghinh"};
  ui::ControlArray<ui::Label> LblChu{&Pic, "LblChu"};  // the letters of the drawing's points
  ui::Shape Shape1{this, "Shape1"};
  ui::ControlArray<ui::Label> LblDaHelp{this, "LblDaHelp"};  // 0: the template of the list

  int DrawingNo() const { return drawing_; }
  int FigureKind() const { return kind_; }
  const std::vector<std::string>& FigureNames() const { return names_; }
  int FigureCount() const { return static_cast<int>(names_.size()); }
  bool HintUsed() const { return hintUsed_; }
  // The figure list beside the board is shown.
  bool ListShown() const { return LblDaHelp.Exists(1); }

 protected:
  void MakeProblem() override;
  void DrawProblem() override;
  bool IsRight(int box, const std::string& typed) const override;
  void RevealHint() override;
  void ShowSolution() override;
  void ClearScreen() override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByMode("frmInputDiemDt", 10); }

 private:
  int Expected() const;
  void ShowList();
  void RemoveList();
  void PlaceLetters();

  int drawing_ = 0, kind_ = 1;
  std::vector<std::string> names_;
  bool hintUsed_ = false;
};

}  // namespace ard
