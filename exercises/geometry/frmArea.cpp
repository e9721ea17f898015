#include "exercises/geometry/frmArea.h"

#include <cmath>
#include <string>

#include "platform/movie/Palette.h"
#include "platform/ui/Keys.h"
#include "problems/NewProblem.h"
#include "problems/draw/Random.h"
#include "shell/Layout.h"
#include "state/AppState.h"
#include "state/DispatchState.h"
#include "state/ProblemRecord.h"

namespace ard {

using geometry::UnitCells;

namespace {

constexpr uint32_t kAnswerText = 12648447;  // light yellow
constexpr uint32_t kWrongText = 16744703;   // pink
constexpr int kTileHomeLeft = 7785, kTileHomeTop = 1935;
constexpr int kBoxLength = 2;
constexpr const char* kUnit = "m";  // the unit of every region, also of the teacher's

FrameConfig AreaConfig() {
  FrameConfig config;
  config.background = 2;
  config.padMovie = "mangsoBe.swf";
  config.pictureSet = 1;
  config.wrongColor = kWrongText;
  return config;
}

void StyleText(ui::Label& label, double size, bool bold = true) {
  label.SetAutoSize(true);
  label.SetBackStyle(0);
  label.SetForeColor(movie::palette::kInk);
  label.SetFont({"Kestrova Sans Serif", size, bold});
}

}  // namespace

frmArea::frmArea() : ExerciseForm(std::string(kWindowName), AreaConfig()) {
  using namespace movie::palette;
  constexpr int kLabels[6][2] = {{1395, 1465}, {5040, 6570}, {7995, 3060}, {8505, 2970}, {6900, 6480}, {6660, 6570}};
  for (int i = 0; i < 6; ++i) {
    ui::Label& l = lblcauhoi.Add(i);
    StyleText(l, i == 3 || i == 4 ? 9 : 14);
    l.Move(kLabels[i][0], kLabels[i][1]);
  }
  lblcauhoi[1].SetFont({"Kestrova Sans Serif", 12, true});
  lblcauhoi[0].SetCaption("Đo diện tích của khu vực sau?");
  lblcauhoi[1].SetCaption("Trả lời:");
  lblcauhoi[3].SetCaption("2");
  lblcauhoi[4].SetCaption("2");

  for (int i = 0; i < 2; ++i) {
    ui::Image& a = imgAnh.Add(i);
    a.SetStretch(true);
    a.Move(1575, 1980, 5400, 4335);
  }
  imgAnh[0].SetPicture(CommonPicture("HinhHoc\\DienTich\\baico.gif"));
  imgAnh[1].SetPicture(CommonPicture("HinhHoc\\DienTich\\congvien.gif"));
  for (int i = 0; i < cells_.Count(); ++i) {
    ui::Image& cell = imgVo.Add(i);
    cell.SetStretch(true);
    cell.Move(cells_.Place(i).left, cells_.Place(i).top, UnitCells::kAreaCell, UnitCells::kAreaCell);
  }
  imgXoa.SetPicture(CommonPicture("HinhHoc\\DienTich\\ophu.gif"));
  imgXoa.SetVisible(false);
  // A free square shows its dashed outline over the picture, so the region's squares can be
  // counted before any tile lies on them.
  imgTrang.SetPicture(CommonPicture("HinhHoc\\DienTich\\okhung.gif"));
  imgTrang.SetVisible(false);

  shDrag.SetShape(ui::kShapeSquare);
  shDrag.SetBorderColor(kGrey);
  shDrag.Move(kTileHomeLeft, kTileHomeTop, UnitCells::kAreaCell, UnitCells::kAreaCell);
  imgDrag.SetStretch(true);
  imgDrag.SetPicture(CommonPicture("HinhHoc\\DienTich\\omet.gif"));
  imgDrag.Move(kTileHomeLeft, kTileHomeTop, UnitCells::kAreaCell, UnitCells::kAreaCell);
  imgDrag.MouseDown = [this](int, int, int, float x, float y) { Tile_MouseDown(x, y); };
  imgDrag.MouseMove = [this](int, int, int, float x, float y) { Tile_MouseMove(x, y); };
  imgDrag.MouseUp = [this](int, int, int, float, float) { Tile_MouseUp(); };

  txtDA.SetBorderStyle(0);
  txtDA.SetBackColor(kNight);
  txtDA.SetForeColor(kAnswerText);
  txtDA.SetFont({"Kestrova Sans Serif", 16, true});
  txtDA.SetAlignment(ui::kAlignCenter);
  txtDA.SetMaxLength(kBoxLength);
  txtDA.Move(6075, 6555, 525, 420);
  txtDA.KeyPress = [this](int, int& k) { Box_KeyPress(k); };
  // "Trả lời:" ends just before the box, whatever its width in the font.
  lblcauhoi[1].SetLeft(txtDA.Left() - 90 - lblcauhoi[1].Width());
  StyleText(lblda, 14);
  lblda.SetForeColor(kRed);
  lblda.Move(6165, 7020);
  lblda.SetVisible(false);

  swfdayso.Move(7785, 4560, 3300, 1320);
  AnswerBoxes = {&txtDA};
  AnswerLabels = {&lblda};
  AnswerForeColor = kAnswerText;
}

void frmArea::MakeProblem() {
  ExerciseForm::MakeProblem();  // counts the problem; its values are not used here
  gProblem.ProblemOption = static_cast<int16_t>(RandomNumber(opened_ ? 1 : 5, 20));
  gProblem.UnitText = kUnit;
  gProblem.ProblemMax = static_cast<int16_t>(RandomNumber(0, 1));
  opened_ = true;
}

void frmArea::DrawProblem() {
  const int picture = gProblem.ProblemMax == 1 ? 1 : 0;
  imgAnh[picture].SetVisible(true);
  imgAnh[1 - picture].SetVisible(false);
  cells_.Start(gProblem.ProblemOption);
  txtDA.SetText("");
  txtDA.SetForeColor(kAnswerText);
  lblcauhoi[2].SetCaption(std::string("1") + kUnit);
  lblcauhoi[5].SetCaption(kUnit);
  SetExpected(0, std::to_string(cells_.Size()));
  lblda.SetVisible(false);
  DrawCells();
}

void frmArea::DrawCells() {
  cells_.Start(cells_.Size());
  for (int i = 0; i < cells_.Count(); ++i)
    imgVo[i].SetPicture(cells_.TagOf(i) == UnitCells::kOutside ? imgXoa.Picture() : imgTrang.Picture());
  ShowTile(true);
}

void frmArea::ShowTile(bool shown) {
  imgDrag.Move(shDrag.Left(), shDrag.Top());
  for (ui::Control* c : {static_cast<ui::Control*>(&imgDrag), static_cast<ui::Control*>(&lblcauhoi[2]),
                         static_cast<ui::Control*>(&lblcauhoi[3])})
    c->SetVisible(shown);
}

// Reset lays the same region out again but keeps the check count: a problem already judged does
// not score a second time.
void frmArea::ResetScreen() {
  ExerciseForm::ResetScreen();
  txtDA.SetForeColor(kAnswerText);
  if (gFrame.LockButtonsAfterCheck) ToggleImageButtons(*this, false, false);
  DrawCells();
  FocusBox(0);
}

void frmArea::Tile_MouseDown(float x, float y) {
  dragging_ = true;
  dragLeft_ = imgDrag.Left();
  dragTop_ = imgDrag.Top();
  imgDrag.ZOrder(0);
  grabX_ = x;
  grabY_ = y;
}

void frmArea::Tile_MouseMove(float x, float y) {
  if (!dragging_) return;
  imgDrag.Move(dragLeft_ + static_cast<int>(std::lround(x - grabX_)), dragTop_ + static_cast<int>(std::lround(y - grabY_)));
  dragLeft_ = imgDrag.Left();
  dragTop_ = imgDrag.Top();
}

void frmArea::Tile_MouseUp() {
  if (!dragging_) return;
  dragging_ = false;
  const int cell = cells_.Drop(dragLeft_, dragTop_, imgDrag.Width() / 2);
  if (cell >= 0) imgVo[cell].SetPicture(imgDrag.Picture());
  ShowTile(!cells_.Complete());
}

bool frmArea::IsRight(int, const std::string& typed) const {
  // A number without a leading "0" whose value is the count: exactly the count's own digits.
  return typed == std::to_string(cells_.Size());
}

void frmArea::CheckAnswer() {
  const bool judged = IsAnswered();
  ExerciseForm::CheckAnswer();
  if (judged) ShowTile(false);
}

void frmArea::PadKey(const std::string& text) {
  if (!swfdayso.Visible() || text.size() != 1 || text[0] < '0' || text[0] > '9') return;
  DigitBoxPad(txtDA, kBoxLength, text, false);
}

// Digits and Backspace while the pad shows; after a check nothing.
void frmArea::Box_KeyPress(int& keyAscii) {
  if (!swfdayso.Visible()) {
    keyAscii = 0;
    return;
  }
  DigitBoxKey(txtDA, kBoxLength, keyAscii);
}

}  // namespace ard
