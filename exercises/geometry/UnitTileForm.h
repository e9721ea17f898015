#pragma once
// What the unit-square area screen and the unit-cube volume screen share: the cells of the figure
// (UnitCells), the unit tile the pupil drags onto them, and the answer box with its unit. The
// check hides the tile and the pad; Reset lays the same figure out again and keeps the check
// count, so a problem already judged does not score a second time. Each screen gives its layout
// and the pictures its cells show.
#include <string>

#include "exercises/geometry/UnitCells.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Shapes.h"
#include "platform/ui/TextBox.h"
#include "shell/frame/ExerciseForm.h"

namespace ard {

// What a screen gives the shared part beyond its design table: its cells (where each lies and
// their size) and its texts and tile picture. The table places lblcauhoi(0..5) (the question,
// "Trả lời:", the tile's unit and exponent, the answer's exponent and unit), the tile imgDrag on
// its home shDrag (the tile goes back to the same spot beside its home), txtDA and lblda.
struct UnitTileLayout {
  std::vector<geometry::CellPlace> cells;
  int cellWidth = 0, cellHeight = 0;
  std::string question, unit, exponent, tileUnitGap;  // tileUnitGap: between "1" and the unit
  std::string tilePicture;
};

class UnitTileForm : public ExerciseForm {
 public:
  ui::ControlArray<ui::Label> lblcauhoi{this, "lblcauhoi"};
  ui::ControlArray<ui::Image> imgVo{this, "imgVo"};  // the cells
  ui::Shape shDrag{this, "shDrag"};                  // the tile's home
  ui::Image imgDrag{this, "imgDrag"};                // the tile
  ui::TextBox txtDA{this, "txtDA"};
  ui::Label lblda{this, "lblda"};  // the count, after a wrong check with the solution shown

  const geometry::UnitCells& Cells() const { return cells_; }
  void CheckFinished(bool right) override;

 protected:
  UnitTileForm(std::string name, FrameConfig config, UnitTileLayout layout);

  void DrawProblem() override;  // the figure of gProblem.ProblemOption cells
  void ResetScreen() override;
  void PrepareScreen() override;
  // The cells' pictures for a figure laid out afresh, and for the cell a tile has just filled.
  virtual void PaintCells() = 0;
  virtual void PaintFilled(int cell) = 0;

  geometry::UnitCells cells_;

 private:
  void LayOutTiles();
  void ShowTile(bool shown);
  void Tile_MouseDown(float x, float y);
  void Tile_MouseMove(float x, float y);
  void Tile_MouseUp();

  UnitTileLayout layout_;
  int tileFromHomeX_ = 0, tileFromHomeY_ = 0;  // where the tile waits, from its home's corner
  bool dragging_ = false;
  int dragLeft_ = 0, dragTop_ = 0;
  float grabX_ = 0, grabY_ = 0;
};

}  // namespace ard
