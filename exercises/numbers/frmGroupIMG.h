#pragma once
// Counting shapes in composite drawings: one of five drawings and the question how many
// squares, circles, rectangles or triangles it holds; the pupil types the number. The hint
// writes 1, 2, 3 ... onto the figures of the asked kind.
#include <array>
#include <memory>
#include <string_view>

#include "exercises/numbers/CompositeDrawings.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "shell/frame/ExerciseForm.h"

namespace ard {

class frmGroupIMG : public ExerciseForm {
 public:
  static constexpr std::string_view kWindowName = "frmGroupIMG";
  frmGroupIMG();

  ui::ControlArray<ui::PictureBox> picHome{this, "picHome"};  // drawing n is picHome(n - 1)
  ui::Label lblCauhoi{this, "lblCauhoi"};
  ui::TextBox Txtketqua{this, "Txtketqua"};
  ui::Label lblKQdung{this, "lblKQdung"};

  int DrawingNo() const { return drawing_; }
  int FigureKind() const { return kind_; }
  // The number labels of a drawing (1..5) and kind (0..3): lblVuong, lblTron, lblCN, lblTG and
  // the same names with 1..4 for drawings 2..5.
  ui::ControlArray<ui::Label>& Numbers(int drawing, int kind) { return *numbers_[static_cast<size_t>(drawing - 1)][static_cast<size_t>(kind)]; }
  void PadKey(const std::string& text) override;

 protected:
  void MakeProblem() override;
  void DrawProblem() override;
  bool IsRight(int box, const std::string& typed) const override;
  void RevealHint() override { ShowNumbers(drawing_, kind_, true); }
  void ResetScreen() override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByMode("frmInputDiemDt", 26); }

 private:
  void ShowNumbers(int drawing, int kind, bool shown);
  std::array<std::array<std::unique_ptr<ui::ControlArray<ui::Label>>, numbers::kCompositeKinds>,
             numbers::kCompositeDrawings>
      numbers_;
  int drawing_ = 1, kind_ = 0;
};

}  // namespace ard
