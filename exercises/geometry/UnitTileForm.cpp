/*
 * Runs the drag-and-count exercise: a problem lays out a figure of cells, the pupil drops tiles on
 * them and types the count. DrawProblem and ResetScreen restart cells_, let the derived screen
 * paint it and bring the tile back; a drop goes through cells_.Drop and repaints just the cell it
 * filled. PrepareScreen must run before the tile is first shown, because ShowTile places it by the
 * offsets stored there.
 */
#include "exercises/geometry/UnitTileForm.h"

#include <cmath>
#include <string>

#include "platform/movie/Palette.h"
#include "shell/frame/ScreenLook.h"
#include "shell/services/Layout.h"
#include "state/AppState.h"
#include "state/ProblemRecord.h"

namespace ard {

using geometry::UnitCells;

namespace {

constexpr uint32_t kAnswerText = 12648447;  // light yellow
constexpr int kBoxLength = 2;

}  // namespace

// cells_ copies layout.cells before layout_ takes the layout by move. This holds because cells_ is
// declared first in the class; the other order would leave it without cells.
UnitTileForm::UnitTileForm(std::string name, FrameConfig config, UnitTileLayout layout)
    : ExerciseForm(std::move(name), [&config] {
        config.wrongColor = 16744703;  // pink
        return config;
      }()),
      cells_(layout.cells),
      layout_(std::move(layout)) {
  LayOutTiles();
}

void UnitTileForm::LayOutTiles() {
  using namespace movie::palette;
  const UnitTileLayout& l = layout_;
  for (int i = 0; i < 6; ++i) lblcauhoi.Add(i);
  lblcauhoi[0].SetCaption(l.question);
  lblcauhoi[1].SetCaption("Trả lời:");
  lblcauhoi[3].SetCaption(l.exponent);
  lblcauhoi[4].SetCaption(l.exponent);
  lblcauhoi[2].SetCaption("1" + l.tileUnitGap + l.unit);
  lblcauhoi[5].SetCaption(l.unit);
  for (int i = 0; i < cells_.Count(); ++i) {
    ui::Image& cell = imgVo.Add(i);
    cell.SetStretch(true);
    cell.Move(cells_.Place(i).left, cells_.Place(i).top, l.cellWidth, l.cellHeight);
  }
  shDrag.SetShape(ui::kShapeRectangle);
  shDrag.SetBorderColor(kGrey);
  imgDrag.SetStretch(true);
  imgDrag.SetPicture(CommonPicture(l.tilePicture));
  imgDrag.MouseDown = [this](int, int, int, float x, float y) { Tile_MouseDown(x, y); };
  imgDrag.MouseMove = [this](int, int, int, float x, float y) { Tile_MouseMove(x, y); };
  imgDrag.MouseUp = [this](int, int, int, float, float) { Tile_MouseUp(); };

  txtDA.SetBorderStyle(0);
  txtDA.SetBackColor(kNight);
  txtDA.SetForeColor(kAnswerText);
  txtDA.SetFont({kScreenFace, 16, true});
  txtDA.SetAlignment(ui::kAlignCenter);
  txtDA.SetMaxLength(kBoxLength);

  // Digits and Backspace while the pad shows; after a check nothing until Reset or the next problem.
  DeclareAnswerBox(txtDA, BoxKind::Digits(kBoxLength, KeyWait::AfterCheck), kAnswerText, &lblda);
}

void UnitTileForm::PrepareScreen() {
  // The screen's table has placed the tile, its home and the box.
  tileFromHomeX_ = imgDrag.Left() - shDrag.Left();
  tileFromHomeY_ = imgDrag.Top() - shDrag.Top();
  // "Trả lời:" ends just before the box, whatever its width in the font.
  lblcauhoi[1].SetLeft(txtDA.Left() - 90 - lblcauhoi[1].Width());
}

void UnitTileForm::DrawProblem() {
  cells_.Start(gProblem.ProblemOption);
  txtDA.SetText("");
  txtDA.SetForeColor(kAnswerText);
  // Size() is the option after Start has clamped it, so the expected count matches the cells laid
  // out: with 20 cells, an option of 25 gives "20".
  SetExpected(0, std::to_string(cells_.Size()));
  lblda.SetVisible(false);
  PaintCells();
  ShowTile(true);
}

void UnitTileForm::ResetScreen() {
  ExerciseForm::ResetScreen();
  if (gFrame.LockButtonsAfterCheck) ToggleImageButtons(*this, false, false);
  cells_.Start(cells_.Size());
  PaintCells();
  ShowTile(true);
  FocusBox(0);
}

void UnitTileForm::ShowTile(bool shown) {
  // Every finished drag comes through here, so a tile that missed goes back to its home too.
  imgDrag.Move(shDrag.Left() + tileFromHomeX_, shDrag.Top() + tileFromHomeY_);
  for (ui::Control* c : {static_cast<ui::Control*>(&imgDrag), static_cast<ui::Control*>(&lblcauhoi[2]),
                         static_cast<ui::Control*>(&lblcauhoi[3])})
    c->SetVisible(shown);
}

void UnitTileForm::Tile_MouseDown(float x, float y) {
  dragging_ = true;
  dragLeft_ = imgDrag.Left();
  dragTop_ = imgDrag.Top();
  imgDrag.ZOrder(0);
  grabX_ = x;
  grabY_ = y;
}

void UnitTileForm::Tile_MouseMove(float x, float y) {
  if (!dragging_) return;
  // x and y count from the tile's own corner, which moves with it, so the step is added to the
  // current position: grabbed at 100 and now at 130, the tile goes 30 right and the pointer is at
  // 100 on it again.
  imgDrag.Move(dragLeft_ + static_cast<int>(std::lround(x - grabX_)), dragTop_ + static_cast<int>(std::lround(y - grabY_)));
  dragLeft_ = imgDrag.Left();
  dragTop_ = imgDrag.Top();
}

void UnitTileForm::Tile_MouseUp() {
  if (!dragging_) return;
  dragging_ = false;
  // The reach is half the tile's width: a tile 1,095 wide gives 547, so of squares 1,095 apart no
  // drop can match two.
  const int cell = cells_.Drop(dragLeft_, dragTop_, imgDrag.Width() / 2);
  if (cell >= 0) PaintFilled(cell);
  ShowTile(!cells_.Complete());
}

void UnitTileForm::CheckFinished(bool right) {
  ExerciseForm::CheckFinished(right);
  ShowTile(false);
}

}  // namespace ard
