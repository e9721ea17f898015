#pragma once
// frmArea: area as the number of unit squares that cover a region. A region of 1 to 20 squares
// lies on a picture (a lawn or a park map); the pupil drags the one-square-metre tile onto it
// square by square and types how many square metres it measures.
#include <string>
#include <string_view>

#include "exercises/geometry/UnitTileForm.h"

namespace ard {

class frmArea : public UnitTileForm {
 public:
  static constexpr std::string_view kWindowName = "frmArea";
  frmArea();

  ui::ControlArray<ui::Image> imgAnh{this, "imgAnh"};  // the two region pictures, under the cells
  ui::Image imgXoa{this, "imgXoa"};                    // hidden: hides the picture outside the region
  ui::Image imgTrang{this, "imgTrang"};                // hidden: the look of a free square

 protected:
  void MakeProblem() override;
  void DrawProblem() override;
  bool IsRight(int box, const std::string& typed) const override;
  void PaintCells() override;
  void PaintFilled(int cell) override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByMode("frmInputClock", 9); }

 private:
  bool opened_ = false;
};

}  // namespace ard
