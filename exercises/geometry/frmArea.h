#pragma once
// frmArea: area as the number of unit squares that cover a region. A region of 1 to 20 squares
// lies on a picture (a lawn or a park map); the pupil drags the one-square-metre tile onto it
// square by square (UnitCells, tested alone) and types how many square metres it measures.
#include <string>
#include <string_view>

#include "exercises/geometry/UnitCells.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Shapes.h"
#include "platform/ui/TextBox.h"
#include "shell/ExerciseForm.h"

namespace ard {

class frmArea : public ExerciseForm {
 public:
  static constexpr std::string_view kWindowName = "frmArea";
  frmArea();

  // 0 the question, 1 "Trả lời:", 2 and 3 the tile's unit and exponent, 4 and 5 the answer's.
  ui::ControlArray<ui::Label> lblcauhoi{this, "lblcauhoi"};
  ui::ControlArray<ui::Image> imgAnh{this, "imgAnh"};  // the two region pictures
  ui::ControlArray<ui::Image> imgVo{this, "imgVo"};    // the 20 cells, over the picture
  ui::Image imgXoa{this, "imgXoa"};                    // hidden: hides the picture outside the region
  ui::Image imgTrang{this, "imgTrang"};                // hidden: no picture, clears a cell
  ui::Shape shDrag{this, "shDrag"};                    // the tile's home
  ui::Image imgDrag{this, "imgDrag"};                  // the tile
  ui::TextBox txtDA{this, "txtDA"};
  ui::Label lblda{this, "lblda"};  // the count, after a wrong check with the solution shown

  const geometry::UnitCells& Cells() const { return cells_; }
  void PadKey(const std::string& text) override;
  void CheckAnswer() override;

 protected:
  void MakeProblem() override;
  void DrawProblem() override;
  bool IsRight(int box, const std::string& typed) const override;
  void ResetScreen() override;
  TeacherDialog TeacherDataDialog() const override { return TeacherDialog::ByMode("frmInputClock", 9); }

 private:
  void DrawCells();
  void ShowTile(bool shown);
  void Tile_MouseDown(float x, float y);
  void Tile_MouseMove(float x, float y);
  void Tile_MouseUp();
  void Box_KeyPress(int& keyAscii);

  geometry::UnitCells cells_{geometry::UnitCells::AreaPlaces()};
  bool opened_ = false;
  bool dragging_ = false;
  int dragLeft_ = 0, dragTop_ = 0;
  float grabX_ = 0, grabY_ = 0;
};

}  // namespace ard
