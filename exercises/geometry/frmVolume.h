#pragma once
// frmVolume: volume as the number of unit cubes that fill a solid. A solid of 1 to 15 cubes is
// drawn as pale cube outlines in a wall five cubes wide; the pupil drags the one-cubic-centimetre
// cube into it cube by cube and types how many cubic centimetres the solid measures.
#include <string>
#include <string_view>

#include "exercises/geometry/UnitTileForm.h"

namespace ard {

class frmVolume : public UnitTileForm {
 public:
  static constexpr std::string_view kWindowName = "frmVolume";
  frmVolume();

  // Hidden sources of the cells' pictures: 0 to 4 outlines, 5 to 8 placed cubes (CubePiece).
  ui::ControlArray<ui::Image> imgGoc{this, "imgGoc"};

 protected:
  void MakeProblem() override;
  bool IsRight(int box, const std::string& typed) const override;
  void PaintCells() override;
  void PaintFilled(int cell) override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByMode("frmInputClock", 8); }

 private:
};

}  // namespace ard
