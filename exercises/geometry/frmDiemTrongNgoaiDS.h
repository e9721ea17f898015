#pragma once
// frmDiemTrongNgoaiDS: a triangle, square or circle with five lettered points A to E around it
// and five statements such as "Điểm A ở trong tam giác?", each answered "Đúng" or "Sai" in the
// box beside it: typed (Vietnamese letters through the typing library, installed while the
// screen is open) or from the true/false pad. The points are five of the fixed candidates of
// the small layout (PointFigures).
#include <array>
#include <string>
#include <string_view>

#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Shapes.h"
#include "platform/ui/TextBox.h"
#include "shell/frame/ExerciseForm.h"

namespace ard {

class frmDiemTrongNgoaiDS : public ExerciseForm {
 public:
  static constexpr std::string_view kWindowName = "frmDiemTrongNgoaiDS";
  static constexpr int kStatements = 5;
  frmDiemTrongNgoaiDS();

  ui::PictureBox Pic{this, "Pic"};
  ui::ControlArray<ui::Line> Line1{&Pic, "Line1"};
  ui::Shape shpTron{&Pic, "shpTron"};
  ui::Label Label2{&Pic, "Label2"};
  ui::ControlArray<ui::Label> LblYc{&Pic, "LblYc"};
  ui::ControlArray<ui::TextBox> txtDA{&Pic, "txtDA"};
  ui::ControlArray<ui::Label> lblda{&Pic, "lblda"};
  ui::ControlArray<ui::Image> ImgDA{&Pic, "ImgDA"};
  ui::ControlArray<ui::Shape> shCham{&Pic, "shCham"};
  ui::ControlArray<ui::Label> lblPoint{&Pic, "lblPoint"};

  // The candidate shown as point j (A to E).
  int Chosen(int j) const { return chosen_[static_cast<size_t>(j)]; }
  void CheckFinished(bool right) override;
  void PadKey(const std::string& text) override;

 protected:
  void PrepareScreen() override;
  void MakeProblem() override;
  void DrawProblem() override;
  bool IsRight(int box, const std::string& typed) const override;
  void ShowSolution() override;
  void RevealHint() override;
  void ClearScreen() override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByMode("frmInputDiemDt", 7); }

 private:
  // Moves `letter` (of statement `statement`, naming `dot`) clear of a slanted side.
  void StepClearOf(const ui::Line& side, ui::Label& letter, const ui::Shape& dot, int statement);
  void Box_KeyDown(int box, int& keyCode);
  void FocusWithCaret(int box, int caret);

  std::array<int, kStatements> chosen_{};
};

}  // namespace ard
