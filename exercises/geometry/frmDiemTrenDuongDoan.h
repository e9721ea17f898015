#pragma once
// frmDiemTrenDuongDoan: one of ten lines, drawn as a straight line or as a segment with end
// ticks, among 1 to 30 red dots; how many dots lie, or do not lie, on it ("Có" [box] "điểm").
// The screen draws its own problems from the fixed lines and dots of PointCounts.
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

class frmDiemTrenDuongDoan : public ExerciseForm {
 public:
  static constexpr std::string_view kWindowName = "frmDiemTrenDuongDoan";
  frmDiemTrenDuongDoan();

  ui::PictureBox Pic{this, "Pic"};
  ui::ControlArray<ui::Line> LDuongThang{&Pic, "LDuongThang"};
  ui::ControlArray<ui::Line> LDoanThang{&Pic, "LDoanThang"};
  ui::ControlArray<ui::Line> LGach{&Pic, "LGach"};
  ui::ControlArray<ui::Shape> ShpDiem{&Pic, "ShpDiem"};
  ui::Label lblCauHoi{&Pic, "lblCauHoi"};
  ui::Label lblCo{&Pic, "lblCo"};
  ui::Label lblDiem{&Pic, "lblDiem"};
  ui::TextBox txtDa{&Pic, "txtDa"};
  ui::ControlArray<ui::Label> lblDa{&Pic, "lblDa"};

  int LineIndex() const { return line_; }
  const std::vector<int>& Dots() const { return dots_; }
  int ExpectedCount() const { return expected_; }
  void CheckRefused() override;
  void CheckFinished(bool right) override;

 protected:
  void MakeProblem() override;
  void DrawProblem() override;
  bool IsRight(int box, const std::string& typed) const override;
  void RevealHint() override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByMode("frmInputDiemDt", 28); }

 private:
  int line_ = 0, expected_ = 0;
  std::vector<int> dots_;
};

}  // namespace ard
