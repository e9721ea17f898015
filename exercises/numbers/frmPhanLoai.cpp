#include "exercises/numbers/frmPhanLoai.h"

#include <string>

#include "exercises/numbers/ShapeScreens.h"
#include "platform/movie/Palette.h"
#include "shell/services/Layout.h"
#include "state/AppState.h"
#include "state/ProblemRecord.h"

namespace ard {
namespace {

using Area = numbers::ShapeSorting::Area;

constexpr int kPlace = 1455;
constexpr int kBoxLeft[2][3] = {{165, 1740, 3315}, {5055, 6660, 8265}};
constexpr int kBoxTop[2] = {60, 1560};
constexpr int kPoolLeft[6] = {165, 1755, 3375, 5025, 6675, 8280};
constexpr int kPoolTop[2] = {3165, 4665};
// The panel stands under the title and ends above the button bar; the line that parts the two
// boxes from the pool runs between their rows.
constexpr int kPanelTop = 1080, kPanelHeight = 6180, kPoolLine = 3090;
// Box places 0 and 1 are the first row's first two columns, 2 and 3 the second row's, 4 and 5
// the third column; pool places 0..3 and 4..7 the rows' first four columns, 8 and 9 the fifth
// column, 10 and 11 the sixth.
constexpr int kBoxColumn[6] = {0, 1, 0, 1, 2, 2}, kBoxRow[6] = {0, 0, 1, 1, 0, 1};
constexpr int kPoolColumn[12] = {0, 1, 2, 3, 0, 1, 2, 3, 4, 4, 5, 5}, kPoolRow[12] = {0, 0, 0, 0, 1, 1, 1, 1, 0, 1, 0, 1};

}  // namespace

frmPhanLoai::frmPhanLoai() : ExerciseForm(std::string(kWindowName), NarrowBarConfig("mangso.swf")) {
  using namespace movie::palette;
  PicAnh.SetBackColor(movie::Tint(kOrange, 0.75));  // the peach field
  PicAnh.SetBorderStyle(0);
  // The panel fills the work area left of the score; the feedback stands in the column beside it.
  PicAnh.Move(0, kPanelTop, 9945, kPanelHeight);
  swfWR.Move(10080, 1560, 1800, 1800);
  imgWR.Move(10000, 3600, 1950, 1252);
  // Thick red lines: box 1 | box 2 above, the pool across the bottom.
  const int points[2][4] = {{4935, 0, 4935, kPoolLine}, {0, kPoolLine, 9945, kPoolLine}};
  for (int i = 0; i < 2; ++i) {
    ui::Line& line = linPhanCach.Add(i);
    line.SetBorderColor(kRed);
    line.SetBorderWidth(5);
    line.SetPoints(points[i][0], points[i][1], points[i][2], points[i][3]);
  }
  for (int i = 0; i < numbers::ShapeSorting::kPool; ++i)
    imgAnh.Add(i).Move(kPoolLeft[kPoolColumn[i]], kPoolTop[kPoolRow[i]], kPlace, kPlace);
  for (int i = 0; i < numbers::ShapeSorting::kBox; ++i) {
    imgAnhD1.Add(i).Move(kBoxLeft[0][kBoxColumn[i]], kBoxTop[kBoxRow[i]], kPlace, kPlace);
    imgAnhD2.Add(i).Move(kBoxLeft[1][kBoxColumn[i]], kBoxTop[kBoxRow[i]], kPlace, kPlace);
  }
  for (Area area : {Area::Pool, Area::Box1, Area::Box2}) {
    ui::ControlArray<ui::Image>& places = Places(area);
    for (ui::Image& place : places) {
      place.SetStretch(true);
      place.SetDragMode(1);
    }
    places.On(&ui::Image::DragDrop, [this, area](int i, ui::Control& source, float, float) { Drop(area, i, source); });
  }
}

ui::ControlArray<ui::Image>& frmPhanLoai::Places(Area area) {
  return area == Area::Box1 ? imgAnhD1 : area == Area::Box2 ? imgAnhD2 : imgAnh;
}

void frmPhanLoai::MakeProblem() {
  // The first problem of the window is not counted.
  if (made_) gScore.ProblemCount += 1;
  made_ = true;
  sorting_.NewProblem(ShapePictureShown);
}

void frmPhanLoai::InputTeacherData() {
  teacherPair_ = true;
  ExerciseForm::InputTeacherData();
  teacherPair_ = false;
}

void frmPhanLoai::DrawProblem() {
  if (teacherPair_) sorting_.SetGroups(gProblem.LengthList[0], gProblem.LengthList[1], ShapePictureShown);
  swfdayso.SetVisible(false);
  locked_ = false;
  ShowPieces();
}

void frmPhanLoai::ShowPieces() {
  for (Area area : {Area::Pool, Area::Box1, Area::Box2})
    for (ui::Image& place : Places(area)) {
      const numbers::ShapePiece& piece = sorting_.At(area, place.Index());
      place.SetPicture(piece.Empty() ? nullptr : CommonPicture(numbers::ShapePicturePath(piece.group, piece.picture)));
      place.SetTag(piece.Empty() ? "" : std::to_string(piece.group));
    }
}

void frmPhanLoai::Drop(Area area, int index, ui::Control& source) {
  if (locked_) return;
  for (Area from : {Area::Pool, Area::Box1, Area::Box2}) {
    if (source.Name() != Places(from).Name() || !Places(from).Exists(source.Index())) continue;
    if (&Places(from)[source.Index()] != &source) return;
    if (sorting_.Move(from, source.Index(), area, index)) ShowPieces();
    return;
  }
}

bool frmPhanLoai::CompareAnswers() {
  locked_ = true;  // judged: nothing moves until the next deal
  return sorting_.IsRight();
}

void frmPhanLoai::RevealHint() {
  sorting_.Solve();
  ShowPieces();
}

void frmPhanLoai::ResetScreen() {
  locked_ = false;
  sorting_.Deal();
  ShowPieces();
}

}  // namespace ard
