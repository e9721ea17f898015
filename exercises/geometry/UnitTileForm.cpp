#include "exercises/geometry/UnitTileForm.h"

#include <cmath>
#include <string>

#include "platform/movie/Palette.h"
#include "platform/ui/Keys.h"
#include "shell/frame/ScreenLook.h"
#include "shell/services/Layout.h"
#include "state/AppState.h"
#include "state/ProblemRecord.h"

namespace ard {

using geometry::UnitCells;

namespace {

constexpr uint32_t kAnswerText = 12648447;  // light yellow
constexpr int kBoxLength = 2;

void StyleText(ui::Label& label, double size) {
  label.SetAutoSize(true);
  label.SetBackStyle(0);
  label.SetForeColor(movie::palette::kInk);
  label.SetFont({kScreenFace, size, true});
}

}  // namespace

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
  for (int i = 0; i < 6; ++i) {
    ui::Label& label = lblcauhoi.Add(i);
    StyleText(label, i == 3 || i == 4 ? 10.5 : i == 1 ? 12 : 14);
    label.Move(l.labels[i].left, l.labels[i].top);
  }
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
  shDrag.Move(l.home.left, l.home.top, l.cellWidth, l.cellHeight);
  imgDrag.SetStretch(true);
  imgDrag.SetPicture(CommonPicture(l.tilePicture));
  imgDrag.Move(l.tile.left, l.tile.top, l.cellWidth, l.cellHeight);
  imgDrag.MouseDown = [this](int, int, int, float x, float y) { Tile_MouseDown(x, y); };
  imgDrag.MouseMove = [this](int, int, int, float x, float y) { Tile_MouseMove(x, y); };
  imgDrag.MouseUp = [this](int, int, int, float, float) { Tile_MouseUp(); };

  txtDA.SetBorderStyle(0);
  txtDA.SetBackColor(kNight);
  txtDA.SetForeColor(kAnswerText);
  txtDA.SetFont({kScreenFace, 16, true});
  txtDA.SetAlignment(ui::kAlignCenter);
  txtDA.SetMaxLength(kBoxLength);
  txtDA.Move(l.boxLeft, l.boxTop, l.boxWidth, l.boxHeight);
  txtDA.KeyPress = [this](int, int& k) { Box_KeyPress(k); };
  // "Trả lời:" ends just before the box, whatever its width in the font.
  lblcauhoi[1].SetLeft(txtDA.Left() - 90 - lblcauhoi[1].Width());
  StyleText(lblda, 14);
  lblda.SetForeColor(kRed);
  lblda.Move(l.solution.left, l.solution.top);
  lblda.SetVisible(false);

  AnswerBoxes = {&txtDA};
  AnswerLabels = {&lblda};
  AnswerForeColor = kAnswerText;
}

void UnitTileForm::DrawProblem() {
  cells_.Start(gProblem.ProblemOption);
  txtDA.SetText("");
  txtDA.SetForeColor(kAnswerText);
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
  imgDrag.Move(shDrag.Left() + layout_.tile.left - layout_.home.left, shDrag.Top() + layout_.tile.top - layout_.home.top);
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
  imgDrag.Move(dragLeft_ + static_cast<int>(std::lround(x - grabX_)), dragTop_ + static_cast<int>(std::lround(y - grabY_)));
  dragLeft_ = imgDrag.Left();
  dragTop_ = imgDrag.Top();
}

void UnitTileForm::Tile_MouseUp() {
  if (!dragging_) return;
  dragging_ = false;
  const int cell = cells_.Drop(dragLeft_, dragTop_, imgDrag.Width() / 2);
  if (cell >= 0) PaintFilled(cell);
  ShowTile(!cells_.Complete());
}

void UnitTileForm::CheckFinished(bool right) {
  ExerciseForm::CheckFinished(right);
  ShowTile(false);
}

void UnitTileForm::PadKey(const std::string& text) {
  if (KeysWait(KeyWait::AfterCheck) || text.size() != 1 || text[0] < '0' || text[0] > '9') return;
  DigitBoxPad(txtDA, kBoxLength, text, false);
}

// Digits and Backspace while the pad shows; after a check nothing.
void UnitTileForm::Box_KeyPress(int& keyAscii) {
  if (HoldKey(keyAscii, KeyWait::AfterCheck)) return;
  DigitBoxKey(txtDA, kBoxLength, keyAscii);
}

}  // namespace ard
